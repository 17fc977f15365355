// The first-generation guitar: a laser along the neck that holds the guitar's turn, an up-blast
// and a note, drawn at random after each use; the laser and the blast ride with the guitar while
// the reload is young.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/ult_launcher.h"

namespace hf {

class Guitarre : public Behaviour<Guitarre>, public UltLauncher {
 public:
  static constexpr int kReload = 150;
  static constexpr int kLaser = 0, kUpBlast = 1, kNote = 2;
  static constexpr int kRideAbove = 60;   // the laser and the blast follow while Cooldown is above
  static constexpr int kLaserHold = 80;   // CountLaserBlock at the laser
  static constexpr float kTurn = -90;

  Ref<GameObject> Laser, UpSouffle, RandomAttackNote;
  Ref<SpriteRenderer> symboleUlt;
  int CountLaserBlock = 0;
  std::shared_ptr<AudioClip> PowerAbilityATTACK, PowerAbilityMONTE, PowerAbilitySTAGNE;

  void start() override;
  void fixed_update() override;

  // The power after `last`: never the up-blast nor the note twice in a row.
  static int next_power(int last);

 private:
  void tint_ready();
  void power();
};

}  // namespace hf
