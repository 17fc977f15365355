// The first-generation boomerang: thrown along the aim, pulled back harder the longer it is
// away, knocked back toward the arm by each hit, and caught once it is near the arm again.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class CollisionWeapon;

class Boomerang : public Behaviour<Boomerang> {
 public:
  static constexpr float kAwayDamage = 0.13f, kAwayPush = 13;
  static constexpr float kHeldDamage = 0.07f, kHeldPush = 11.5f;
  static constexpr int kHitLayer = 20;

  LegacySkeleton sk;  // its remembered aim is `power`
  Ref<GameObject> bras;
  float speed = 0, retrunspeed = 0;
  Ref<HingeJoint2D> BoomGrab;
  Ref<GameObject> AutreBoomerang;
  Ref<GameObject> explosion;
  std::shared_ptr<AudioClip> PowerAbility;

  Ref<CollisionWeapon> BoomStat;
  int InitialLayer = 0;
  float SpeedReturnFactor = 1;
  int timeToRetakeBoomerang = 0;
  int TimeRepear = 0;
  int timeRecoverBoomerang = 0;
  float Distance = 0;

  bool held() const;
  void start() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;

 private:
  void set_layers(int layer);
  Vec2 to_arm() const;
};

}  // namespace hf
