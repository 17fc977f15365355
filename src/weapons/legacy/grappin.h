// The first-generation grappling hook: the hook is shot along the aim on a rope, grips what it
// hits, hauls the arm toward it and flies home. While home it lies on its side's thrown-part
// layer; it takes the weapon layer only while it grips.
#pragma once

#include <memory>

#include "platform/audio/audio_clip.h"
#include "platform/render/line_renderer.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

class grappin : public Behaviour<grappin> {
 public:
  static constexpr int kFlightSteps = 60;      // without a grip, the hook is home after these
  static constexpr int kHoldSteps = 30;        // a gripping hook starts home after these
  static constexpr int kWeaponHoldSteps = 10;  // on a weapon part
  static constexpr float kHomeSquared = 4;     // square metres from the arm: home
  static constexpr float kShotBoost = 1.2f;    // the launch impulse, x `shoot`
  static constexpr float kRopeZ = -2;

  LegacySkeleton sk;  // its remembered aim is `power`; `rb` is the hook's own body
  int Cooldown = 0;
  float speed = 0;  // steering factor and haul factor (negative: the arm toward the hook)
  float shoot = 0;  // launch factor
  Ref<GameObject> bras;  // the arm, hauled
  Ref<GameObject> GrabStatic, GrabShoot;
  Ref<LineRenderer> filDuGrappin;
  // Holds the hook in the hand while it is home; off while it flies.
  Ref<HingeJoint2D> BrasJoint;
  std::shared_ptr<AudioClip> PowerAbility;

  bool isGrab = true;
  bool Contact = false;
  bool BGrabReturn = false;
  int timeGrab = -2, timeReturnGrab = -2;
  float Distance = 0;

  Vec2 power() const { return sk.Power; }

  void start() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
  void launchHook();
  void resetHook();

 private:
  Rigidbody2D* arm_body() const;
  void rope_at_weapon();
  void show_static(bool on);
  void show_shoot(bool on);
  void swap_layers(bool away);
};

}  // namespace hf
