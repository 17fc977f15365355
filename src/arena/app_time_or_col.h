// An object that turns into another, in its place, on its first contact or 30 physics steps
// after it was switched on.
#pragma once

#include "platform/engine/component.h"

namespace hf {

class appTimeOrCol : public Behaviour<appTimeOrCol> {
 public:
  static constexpr int kSteps = 30;
  Ref<GameObject> ObjectApparaitre;
  int time = 0;

  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
  void on_disable() override;

 private:
  void appear();
};

}  // namespace hf
