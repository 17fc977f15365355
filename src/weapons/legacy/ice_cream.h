// The first-generation ice cream: one power, a spike sent along the released aim.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/ult_launcher.h"

namespace hf {

class IceCream : public Behaviour<IceCream>, public UltLauncher {
 public:
  static constexpr int kReload = 180;
  static constexpr float kSpikeSpeed = 30;
  static constexpr float kTurn = 180;

  Ref<GameObject> Montagne;
  Ref<SpriteRenderer> symboleUlt;
  bool isBlue = false;
  std::shared_ptr<AudioClip> PowerAbility;

  void start() override;
  void fixed_update() override;
};

}  // namespace hf
