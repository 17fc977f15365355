// The first-generation crossbow: bolts from a pool every SHOT_TIME steps while the aim stick is
// held, a sight and a bowstring that brighten as the next bolt nears, and a power hit that fires
// one of two special bolts, drawn at random after each use.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class arbalet : public Behaviour<arbalet> {
 public:
  static constexpr int kReload = 220;
  static constexpr int kBombBolt = 0, kMultiBolt = 1;
  static constexpr float kPoolFillDelay = 0.1f;  // seconds

  LegacySkeleton sk;
  int CooldownUlt = 0;
  int CoolDownShoot = 0;
  int power = 0;  // the special bolt loaded: 0 the bomb bolt, 1 the multi bolt
  std::vector<Ref<GameObject>> SuperBullet;
  float Speed = 0;
  int SHOT_TIME = 1;
  Ref<Rigidbody2D> BulletUlt, BulletUlt2;
  std::array<Ref<GameObject>, 4> AttachFil;  // the bow's two ends, the nock at rest and fully drawn
  Ref<LineRenderer> ArcFil;
  Ref<GameObject> viseurPoint;
  Ref<SpriteRenderer> viseur;
  float angleRot = 0;
  std::vector<Ref<GameObject>> remove;
  std::shared_ptr<AudioClip> shot, bomb, mult;
  Ref<SpriteRenderer> gunsprite;

  void start() override;
  void fixed_update() override;
  void late_update() override;
  void init();

 private:
  void tint_loaded();
  float charge() const;
};

}  // namespace hf
