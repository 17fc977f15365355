// The first-generation katana: one power, a fire mode that makes the blade nine times as quick
// for 148 steps, and a dragon sent along the released aim.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/ult_launcher.h"

namespace hf {

class katana : public Behaviour<katana>, public UltLauncher {
 public:
  static constexpr int kReload = 375;
  static constexpr int kFire = 150;      // FireCooldown at the release
  static constexpr int kFireEndsAt = 2;  // the fire mode ends as FireCooldown reaches this
  static constexpr float kQuicker = 9;   // handling factor of the fire mode
  static constexpr float kDragonSpeed = 1;

  Ref<GameObject> fire, Dragon;
  Ref<SpriteRenderer> symboleUlt;
  bool isBlue = false;
  int FireCooldown = 0;
  std::shared_ptr<AudioClip> PowerAbility;

  void start() override;
  void fixed_update() override;
};

}  // namespace hf
