// The first-generation axe, lancer and circular saw: they steer the carrying arm, and their
// power hits throw the fighter's own body about.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "weapons/legacy/legacy_skeleton.h"

namespace hf {

// The axe: a jump, a slam, and a spike raised where it lands.
class Hache : public Behaviour<Hache> {
 public:
  static constexpr int kReload = 270;

  LegacySkeleton sk;
  int Cooldown = 0;
  Ref<Rigidbody2D> Bras, Corps;
  Ref<GameObject> Montagne;
  bool Impact = false;
  Ref<SpriteRenderer> symboleUlt;
  bool isBlue = false;
  std::shared_ptr<AudioClip> PowerAbility;

  Color side() const { return isBlue ? Color{0, 0.3f, 1, 1} : Color{1, 0.3f, 0, 1}; }
  void start() override;
  void fixed_update() override;
  void on_trigger_enter(Collider2D& other) override;
};

// The lancer: a spike launched from its tip or an electric spin, drawn at random.
class Lancier : public Behaviour<Lancier> {
 public:
  static constexpr int kReload = 200, kSpinReload = 350, kSpinUntil = 250;
  static constexpr float kSpike = 25;

  LegacySkeleton sk;
  int Cooldown = 0;
  Ref<Rigidbody2D> Bras, AutreBras;
  float ReculLance = 0;
  Ref<GameObject> Montagne;
  Ref<SpriteRenderer> symboleUlt, symboleUlt2;
  Ref<GameObject> ElectricIndic, ElectricPatch;
  bool isBlue = false;
  int PowerDiff = 0;  // 0 spike, 1 electric spin
  bool rot = false;
  Ref<PlayerDirection> DirPlayer2;
  std::shared_ptr<AudioClip> PowerAbility;

  Color side() const { return isBlue ? Color{0, 1, 1, 1} : Color{1, 1, 0, 1}; }
  void start() override;
  void fixed_update() override;

 private:
  void ready_tint();
};

// The circular saw: a motorised blade that bares its teeth, drops the fighter onto it and
// drives along the walls it grips.
class SCi : public Behaviour<SCi> {
 public:
  static constexpr int kReload = 220, kRetract = 135, kDriveEnd = 70, kRefuse = 10;
  static constexpr float kMotor = 1000;

  LegacySkeleton sk;
  int Cooldown = 0;
  Ref<Rigidbody2D> Bras, Corps, Corps2, Manche;
  Ref<SpriteRenderer> symboleUlt, symboleUltLame;
  bool isBlue = false;
  Ref<PlayerDirection> DirPlayer2;
  std::vector<Ref<GameObject>> DentDeScie;
  Ref<HingeJoint2D> joint;
  Ref<CircleCollider2D> circle;
  Ref<BoxCollider2D> box;
  Vec2 aderance{};
  int secondControl = 0;
  int unable = 0;
  float lastReleaseAngle = 0;
  std::shared_ptr<AudioClip> PowerAbility;

  Color side() const { return isBlue ? Color{0, 1, 1, 1} : Color{1, 1, 0, 1}; }
  // The angle of `power` below the +x axis in degrees (negative above it, 0 for no aim).
  static float release_angle(Vec2 power);
  void start() override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;

 private:
  void drop();
  void drop_test();
  void teeth(bool out);
  void torso_balance(bool on);
  void drive();
  bool balance_off_ = false;
};

}  // namespace hf
