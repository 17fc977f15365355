// The first-generation staff: its power hit stretches it to several times its length, harder
// hitting as it grows, pushing the fighter off the ground it meets; then it shrinks back.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/framework/staff_stretch.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class CollisionWeapon;

class baton : public Behaviour<baton>, public StaffStretch {
 public:
  static constexpr int kReload = 200;
  static constexpr float kRestLength = 5.01f;  // the staff's x scale after every stretch

  LegacySkeleton sk;  // its aim is `YoyoMoove`, its remembered aim `YoyoPower`
  int Cooldown = 0;
  float speed = 0;
  Ref<Rigidbody2D> main1, main2, corps1, corps2, tete;
  Ref<HingeJoint2D> jointMain1;
  Ref<CollisionWeapon> dataWeapon;
  float elargeTime = 130;
  float pushForce = 0;
  std::shared_ptr<AudioClip> PowerAbility;
  Ref<SpriteRenderer> ImageIsReady;
  bool IsBlue = false;

  bool abilityElarg = false;

  void start() override;
  void fixed_update() override;
  void on_collision_stay(const Collision2D& c) override;

 private:
  void stretch();
  void set_length(float x);
  float length() const;
};

}  // namespace hf
