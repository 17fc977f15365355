// The first-generation pickaxe: TNT, a rock or a piston, whose icon shows once the reload has
// run out exactly; the reload shows its own symbol.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/ult_launcher.h"

namespace hf {

class Pioche : public Behaviour<Pioche>, public UltLauncher {
 public:
  static constexpr int kReload = 170;
  static constexpr int kTnt = 0, kRock = 1, kPiston = 2;
  static constexpr float kTntSpeed = 15;
  static constexpr float kBack = -2;  // metres along its own x that the rock and the piston start
  static constexpr Vec3 kPistonOut{0.04f, 0, 0};

  Ref<GameObject> Tnt, Rock, Piston, PistonMovible;
  Ref<GameObject> Logo, TntLogo, RockLogo, PistonLogo;
  Ref<GameObject> symboleUlt;
  std::shared_ptr<AudioClip> PowerAbility;

  void start() override;
  void fixed_update() override;

 private:
  void draw();
  void power();
  GameObject* icon(int p) const;
};

}  // namespace hf
