// The first-generation lance, knife, paintbrush and yo-yo: one layout of fields and one step,
// whose aim is `YoyoMoove` and whose remembered aim `YoyoPower` stays locked while the stick is
// pushed in the first steps of a reload.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/physics/effector.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

// What the four share: the aim under its lock, and the side tint of the indicator.
struct StickThrust {
  static constexpr int kAimLock = 150;  // at this count and above a pushed stick changes nothing

  LegacySkeleton sk;
  int Cooldown = 0;
  Ref<SpriteRenderer> ImageIsReady;
  bool IsBlue = false;
  std::shared_ptr<AudioClip> PowerAbility;

  Vec2& YoyoMoove() { return sk.direction; }
  Vec2& YoyoPower() { return sk.Power; }
  Color side() const { return IsBlue ? Color{0, 1, 1, 1} : Color{1, 1, 0, 1}; }
  // Counters first.
  void count() {
    ++sk.timeFirsAtt;
    --Cooldown;
  }
  // Input, normalisation, then the remembered aim and the arming and release unless locked.
  void aim();
};

class Lance : public Behaviour<Lance>, public StickThrust {
 public:
  static constexpr int kReload = 200;
  static constexpr float kMeleeAnchorSpeed = 0.08f, kChargedAnchorSpeed = 0.16f;
  static constexpr float kMeleeReach = 0.65f, kChargedReach = 2.0f, kBack = -0.1f;

  float speed = 0;
  Ref<HingeJoint2D> JointManche;
  float NewAnchorSpeed = kMeleeAnchorSpeed, NewAnchorSpeedReturn = kMeleeAnchorSpeed;
  bool AvantArriere = false, avant = false;
  bool AbilityMelee = false;
  Ref<Rigidbody2D> corps1, corps2;
  Ref<GameObject> bras;

  void start() override;
  void fixed_update() override;

 private:
  void still_torso();
  void freeze(bool on);
  void slide(float dy);
};

class Knife : public Behaviour<Knife>, public StickThrust {
 public:
  static constexpr int kBetweenDashes = 20, kReload = 200;
  static constexpr float kFirstDash = 35, kSecondDash = 60;
  static constexpr float kKnockBack = 1006, kKnockBackRadius = 1.2f;

  Ref<Rigidbody2D> corps;
  Ref<GameObject> PlayerParent;
  std::vector<Ref<Rigidbody2D>> rigid;
  int numberOfUlt = 0;
  bool Dash = false;
  Ref<GameObject> Trace;
  Ref<PointEffector2D> KnockBack;
  Ref<CircleCollider2D> KnockBackTaille;

  void start() override;
  void fixed_update() override;

 private:
  void set_speeds(Vec2 v);
  void scale_speeds(float f);
};

class Pinceau : public Behaviour<Pinceau>, public StickThrust {
 public:
  static constexpr int kReload = 225;
  static constexpr float kThrow = 140, kVolume = 0.5f;

  float speed = 0;
  Ref<GameObject> Encre;
  Ref<ParticleSystem> TrailBaguette;

  void start() override;
  void fixed_update() override;
};

class Yoyo : public Behaviour<Yoyo>, public StickThrust {
 public:
  static constexpr int kReload = 200, kThrowSteps = 30;
  static constexpr float kTetherSquared = 60, kTether = 70;
  static constexpr Vec2 kSwing{75, 159};

  float speed = 0, speedUlt = 0;
  Ref<GameObject> Bras;
  Ref<GameObject> YOYO;
  Ref<GameObject> ExplosionYoyo, ExplosionYoyoCollider;
  Ref<LineRenderer> filDuYoyo;
  Ref<Rigidbody2D> Corps;
  int yoyoPower = 0;
  int stopCounter = 0;
  float distyoyo = 0;

  void start() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;

 private:
  void trail(Color c);
};

}  // namespace hf
