// The first-generation gauntlet of five stones: a protection, a black hole, meteors, a slow-down
// field or a ray, drawn at random after each use; its crystal glows while it is ready. A template
// may also make the first use drift every other fighter's input for a while.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/ult_launcher.h"

namespace hf {

class MeteoreApparition;
class PlayerDirection;

class InfinityGauntlet : public Behaviour<InfinityGauntlet>, public UltLauncher {
 public:
  static constexpr int kReload = 200;
  static constexpr int kProtection = 0, kBlackHole = 1, kMeteors = 2, kSlowDown = 3, kRay = 4;
  static constexpr int kMeteorsEnd = 30, kDriftEnd = 150;
  static constexpr float kHoleSpeed = 10, kRaySpeed = 300;
  static constexpr float kVolume = 0.4f, kGlowAlpha = 0.3f;

  Ref<GameObject> Protection, TrouNoir, Ralentissement, Rayon;
  Ref<SpriteRenderer> ImageCrystale, ImageReflet;
  Ref<MeteoreApparition> MeteorLOL;
  bool ChangePlayer = false;
  Ref<PlayerDirection> DirCode;
  float DirxLol = 0, DiryLol = 0;
  std::shared_ptr<AudioClip> PowerAbility;

  void start() override;
  void fixed_update() override;

 private:
  void power();
  void drift();
  // The drift's fighters and the offsets each had before it, given back at its end.
  std::vector<std::pair<Ref<PlayerDirection>, Vec2>> drifted_;
};

}  // namespace hf
