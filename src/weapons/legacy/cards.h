// The first-generation card thrower: one card from a pool at each power hit, spinning by the
// side it is thrown to; the indicator hides while it reloads.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class Cards : public Behaviour<Cards> {
 public:
  static constexpr int kReload = 50;
  static constexpr float kNewPowerDelay = 0.1f;  // seconds

  LegacySkeleton sk;
  int Cooldown = 0;
  int StatePower = 0;  // the indicator's colour
  std::vector<Ref<GameObject>> Cardstr;
  Ref<GameObject> CardOne;
  float speed = 0;
  Ref<SpriteRenderer> image;
  std::shared_ptr<AudioClip> shoot;

  void start() override;
  void fixed_update() override;
  void newPower();
};

}  // namespace hf
