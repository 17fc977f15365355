// The first-generation bow: arrows from a pool while the aim stick is held, a bowstring that
// draws back with the shot counter, and a power hit that is a flurry: the fighter's balance is
// off, an arrow flies every 15 steps whatever the stick does, and downward shots lift the
// fighter up and back.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class Arc : public Behaviour<Arc> {
 public:
  static constexpr int kReload = 220;        // CooldownUlt at the release
  static constexpr int kHoldAbove = 210;     // the fighter is held still while above
  static constexpr int kFlurryEnd = 150;     // the flurry's last count
  static constexpr double kShotCounts = 50;  // CoolDownShoot / reduce that shoots
  static constexpr double kFlurryReduce = 0.3;
  static constexpr float kFlurryKnockback = 5, kAfterKnockback = 1.5f;
  static constexpr double kDrawFrom = 30, kDrawTo = 55, kStringDrawnAbove = 35;
  static constexpr float kPoolFillDelay = 0.1f;  // seconds

  LegacySkeleton sk;
  int CooldownUlt = 0;
  int CoolDownShoot = 0;
  std::vector<Ref<GameObject>> SuperBullet;
  float Speed = 0;
  Ref<LineRenderer> ArcFil;
  Ref<PlayerDirection> dir;
  Ref<Rigidbody2D> AvantBras, AvantBras2, Bras;
  Ref<HingeJoint2D> BrasCorrection;
  Ref<GameObject> AttachFil1, AttachFil2;
  float dash = 0;
  std::shared_ptr<AudioClip> PowerAbility;
  Ref<SpriteRenderer> gunsprite;
  // Kept in double precision: 15 / 0.3 must reach 50.
  double reduce = 1;
  float knockback = 1;
  bool multishot = false;

  void start() override;
  void fixed_update() override;
  void late_update() override;
  void init();
  void setBalanceScripts(bool on);

 private:
  bool flurry_switched_off_ = false;  // the flurry switched the balance off and owes it back
  void hop(Vec2 delta);
  void hold_torso(bool on);
  bool owner_alive() const;
};

}  // namespace hf
