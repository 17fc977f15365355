// The first-generation magic lamp: a red orb, a green jet or a violet orb; the next use keeps
// the same power unless that power's object is still out.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/ult_launcher.h"

namespace hf {

class Lamp : public Behaviour<Lamp>, public UltLauncher {
 public:
  static constexpr int kReload = 140, kJetReload = 100;
  static constexpr int kRed = 0, kGreen = 1, kViolet = 2;
  static constexpr float kKick = 30;          // the lamp's own impulse per unit of aim at the red orb
  static constexpr float kVioletDivide = 1.2f;
  static constexpr float kTurn = -90;

  Ref<GameObject> red, green, violet;
  Ref<SpriteRenderer> Indic;
  float speed1 = 0, speed2 = 0;
  float vol = 1;
  std::shared_ptr<AudioClip> PowerAbilityFire, PowerAbilityFly, PowerAbilityLaser;

  void start() override;
  void fixed_update() override;

  // The power after a use of `p`, moved off a power whose object is still out.
  int next_power(int p) const;

 private:
  void power();
};

}  // namespace hf
