// What the bow and the crossbow share. A two-hand controller holds the weapon in one hand and a
// string between fixed points and the other hand; its draw counter rises until a shot ability
// pulls the arms back and looses one projectile from a pool each time the counter, divided by
// `reduce`, reaches 50. Holding the aim stick shoots again and again (the constant shot); the
// power runs a shot ability as a burst: the counter three and a third times faster, the arms
// recoiling five times harder, shots with the stick at rest, and downward shots lifting the
// fighter. The kits differ in when the counter rises, which ability the power runs, the string
// and the moment of the shot sound. All counters are physics steps.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/weapon_controller.h"

namespace hf {

class DrawnShotCont : public WeaponController {
 public:
  static constexpr double kShootAt = 50;       // r = CoolDownShoot / reduce that shoots
  static constexpr double kPowerReduce = 0.3;  // reduce while the power runs
  static constexpr float kPowerKnockback = 5;  // factor of the arm recoil while the power runs
  static constexpr float kEndKnockback = 1.5f; // ... after every end of the shot ability
  static constexpr float kWristLimit = 1;      // degrees either way of the holding hand's hinge
  static constexpr float kStringZ = -2;
  static constexpr Color kUsedTint{0.2f, 0.2f, 0.2f, 1};

  Ref<FixedJoint2D> fj;          // to the holding hand
  Ref<LineRenderer> ArcFil;      // the string
  Ref<SpriteRenderer> spIndic;   // ready colour, or the used tint while cooling down
  Ref<Rigidbody2D> Rb;           // the weapon body the handling force pushes
  float maniement = 0;           // newtons per unit of stick, times the step length
  int CoolDownShoot = 0;         // the draw counter
  bool multishot = false;        // the power runs
  // Kept in double precision so that 15 / 0.3 reaches 50.
  double reduce = 1;
  float knockback = 1;
  float dash = 0;                // metres per unit of aim, times the step length, of the lift
  Ref<Rigidbody2D> Bras;         // the drawing hand
  Ref<Rigidbody2D> BrasCorrection;  // the holding limb
  Ref<Rigidbody2D> AvantBras;    // the drawing arm
  Ref<Rigidbody2D> AvantBras2;   // the holding arm

  DrawnShotCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void start() override;
  void late_update() override;

  double drawn() const { return CoolDownShoot / reduce; }
  // The string as the controller (`shooting` clear) or a running shot ability draws it; `at`
  // is the drawer's position.
  virtual void draw_string(bool shooting, Vec2 at) = 0;
  // Every end of a shot ability: the torso's balance back, the counter's pace and recoil reset.
  virtual void shot_ended();

 protected:
  // The shot ability the constant shot runs.
  virtual ABILITY_CLASS* constant_ability() const = 0;
  // What InitWeapon does after the common steps.
  virtual void init_more() {}
  // The constant shot: once r reaches `mark` with the owner's stick pushed and the start delay
  // over, (re)starts the constant ability for ActiveDuration[0]; also while it runs.
  void constant_draw_shot(double mark);
  // activePower, before and after the kit's own start of the ability: the cooldown and the
  // used tint; then the owner held (ground timer, the body's velocities, torso balance) and the
  // power's pace and recoil.
  void begin_power(int numAbility);
  void hold_owner_for_power();
  // A dead owner loses the string.
  void hide_string_if_dead();
  Vec3 string_point(const GameObject* o) const;
};

class DrawnShot : public KitAbility {
 public:
  static constexpr double kPullFrom = 30, kPullTo = 55;  // r above the first, up to the second
  static constexpr float kPullAim = 0.2f;  // squared aim that pulls outside the power
  static constexpr float kSlowWalk = 5;    // the owner's direction.x is divided by it while pulling
  static constexpr float kPullDrawingArm = 100, kPullDrawingHand = 100.0f / 3, kPullHoldingArm = 25;  // newtons
  static constexpr Vec2 kDrawingArmLift{0, 0.2f}, kHandLift{0, 0.4f};
  static constexpr int kLiftAt = 10;       // time left on the step of the lift
  static constexpr float kSpawnAhead = 0.5f;  // metres along the ability's own y
  static constexpr float kPowerShiftX = 0.6f;  // share of the aim's x in the power's lift

  Ref<GameObject> arme;  // parent of the projectiles
  Ref<Rigidbody2D> rb;   // the weapon body: linked to the projectiles, lifted with the fighter
  ClipRef shot = nullptr;
  std::vector<Ref<Rigidbody2D>> bullets;  // the pool; its length is set on the template
  float SpeedBullet = 0;  // newton-seconds per unit of aim
  float defaultRot = 90;  // carried without effect

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
  void late_update() override;

 protected:
  virtual DrawnShotCont* controller() const = 0;
  // The crossbow plays the shot before it looks for a free projectile, so also with none.
  bool soundBeforeSearch = false;

 private:
  void pull_arms(DrawnShotCont& c, PlayerDirection& owner, Vec2 aim);
  // Moves the weapon body and the owner's head, middle and torso by `delta` within the step.
  void shift_owner(PlayerDirection& owner, Vec2 delta);
  void loose(DrawnShotCont& c, PlayerDirection& owner, Vec2 aim);
};

}  // namespace hf
