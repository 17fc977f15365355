// The laser sword: held in one hand, with three abilities, one loaded at random when the kit
// starts and after every cooldown and shown by its own indicator: a force shot and an electric
// shot from the blade, and the throw, after which the sword is pulled back to the hand harder
// every step until it is caught. It is not steered at all while its cooldown runs.
#pragma once

#include <array>

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"
#include "weapons/framework/teleportable.h"

namespace hf {

class LaserswordCont : public BehaviourOf<LaserswordCont, KitController> {
 public:
  static constexpr int kAbilities = 3;
  static constexpr Color kUsedTint{1, 1, 1, 1};
  static constexpr float kImpactForce = 1035;   // newtons
  static constexpr float kImpactRadius = 1.07f;  // metres

  std::array<Ref<GameObject>, kAbilities> Indic;  // the indicator of each ability
  float Distance = 0;  // squared metres from the hand to the sword, every step

  LaserswordCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void fixed_update() override;

 protected:
  // Exactly the loaded ability's indicator shows.
  void show_ready() override;

 private:
  void indicators_off();
};

// The two shots from the blade: bullets[n] for ability n, aimed along the aim turned by
// defaultRot.
class LaserswordAbilities : public BehaviourOf<LaserswordAbilities, KitAbility> {
 public:
  Ref<GameObject> SpawnPoint;
  Ref<Rigidbody2D> rb;
  std::array<Ref<Rigidbody2D>, 2> bullets;
  ClipRef force = nullptr, electric = nullptr;
  float speedLaunch = 0;  // newton-seconds per unit of aim
  float defaultRot = 0;   // degrees added to the aim's angle

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override { count_step(); }
};

class LaserswordLaunch : public BehaviourOf<LaserswordLaunch, KitAbility> {
 public:
  static constexpr float kThrowFactor = 1.3f;
  static constexpr float kPullGrowth = 0.01f;   // returnSpeed gained each step
  static constexpr float kSpinSquared = 20;     // squared metres from the hand beyond which it spins
  static constexpr int kNoCatchSteps = 20;      // a catch needs more steps of flight than these
  static constexpr float kCatchSquared = 25;    // squared metres from the hand
  static constexpr float kHeldGravity = 1.5f;   // gravity scale once caught
  static constexpr float kSquaredSpeedCap = 2500;
  static constexpr float kWeaponBounce = 0.5f;  // the pull's share given at once on a weapon hit
  static constexpr float kPullOutDelay = 2;     // seconds stuck in a fighter before it is pulled out

  Ref<LaserswordCont> lasersword;
  Ref<Rigidbody2D> rbLasersword;
  Ref<teleportable> telep;
  ClipRef launch = nullptr;
  float TotalTime = 0;
  float LaunchSpeed = 0;  // newton-seconds per unit of aim
  float returnSpeed = 0;  // pull per metre from the hand
  float TimeLaunched = 0;  // steps
  float RotSpeed = 0;     // degrees per second
  bool Contact = false;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;
  void on_collision_enter(const Collision2D& c) override;
  void removeSaber();

 private:
  bool thrown() const;
  void catch_sword();
  Vec2 pull() const;  // from the sword to the hand, x returnSpeed
};

}  // namespace hf
