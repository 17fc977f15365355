// The swing part of a lollipop weapon: it throws the weapons it strikes and recoils its holder
// from struck bodies; a timed drag can pull a struck body along for 14 physics steps.
#pragma once

#include "platform/engine/component.h"

namespace hf {

class CharHP;
class Rigidbody2D;

class LollipopHit : public Behaviour<LollipopHit> {
 public:
  static constexpr int kDragSteps = 14;

  Ref<Rigidbody2D> rb;
  Ref<Rigidbody2D> corps;
  float powerArme = 5;
  bool touch = false;
  Ref<CharHP> corpAutre;
  Ref<Rigidbody2D> contactRb;
  Ref<LollipopHit> suc;
  int32_t time = 0;

  void start() override;
  void on_trigger_enter(Collider2D& other) override;
  void fixed_update() override;
  void on_disable() override;
};

}  // namespace hf
