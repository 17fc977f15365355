// The gauntlet: worn on one hand, with five powers, one loaded at random when the kit starts
// and after every cooldown and shown by the gauntlet's colour. One ability fires them all:
// two projectiles shot against the aim, and three effects placed at the fist.
#pragma once

#include <array>

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/kit_ability.h"
#include "weapons/framework/kit_controller.h"

namespace hf {

class GauntletCont : public BehaviourOf<GauntletCont, KitController> {
 public:
  static constexpr int kPowers = 5;
  static constexpr Color kUsedTint{1, 1, 1, 1};

  GauntletCont();
  // Fires the loaded power through the one ability, with the cooldown and duration of entry 0.
  void activePower(int numAbility, int NumTeam) override;
};

// The colours of powers 0 to 4: red, cyan, magenta, green, orange.
const ColorSheme& gauntlet_power_colours();

class GauntletPower : public BehaviourOf<GauntletPower, KitAbility> {
 public:
  static constexpr Vec3 kOverFist{0, 1.3f, 0};  // where power 0 appears, in the kit's frame
  static constexpr float kVolume = 0.4f;
  static constexpr int kSlots = 5;

  Ref<GameObject> arme;
  Ref<Rigidbody2D> rb;  // linked to the effects and moved by the recoil
  Ref<GameObject> SpawnPoint;
  ClipRef ability = nullptr;
  std::array<Ref<Rigidbody2D>, kSlots> bullets;  // entries 1 and 4: the projectiles
  std::array<Ref<GameObject>, kSlots> Champ;     // entries 0, 2 and 3: the placed effects
  float SpeedBullet = 0, SpeedRay = 0;  // impulses, newton-seconds
  float recoilForce = 0;                // metres per second of aim, moved over one step
  bool Recoil = false;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;

 private:
  void place(GameObject* o, Vec3 at, bool local);
  void shoot(Rigidbody2D* shot, float impulse);
};

}  // namespace hf
