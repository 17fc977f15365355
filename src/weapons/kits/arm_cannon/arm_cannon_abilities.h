// The arm cannon's own abilities: a single shot from the muzzle and a charged laser that
// holds the fighter still while it aims and then fires one heavy bolt.
#pragma once

#include "weapons/framework/behaviour_of.h"
#include "weapons/framework/instante_projectil.h"
#include "weapons/framework/kit_ability.h"

namespace hf {

// One pooled bullet (template 0), moved back to the muzzle on every use even when still in
// flight, and a muzzle flash (template 1).
class ArmCannonGreen : public BehaviourOf<ArmCannonGreen, InstanteProjectil> {
 public:
  static constexpr float kVolume = 0.4f;

  Ref<GameObject> effectShot;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
};

class ArmCannonRedLaser : public BehaviourOf<ArmCannonRedLaser, KitAbility> {
 public:
  static constexpr int kChargeSteps = 40;  // steps 1 to 40 steer and hold the fighter
  static constexpr int kShotStep = 39;
  static constexpr float kHold = 1.5f;     // the owner's velocities are divided by it while charging
  static constexpr float kKick = -0.5f;    // recoil of the shot, x recoilForce
  static constexpr float kShotVolume = 0.7f;

  Ref<GameObject> arme;
  Ref<Rigidbody2D> rb;
  int timeMax = 0;
  Ref<GameObject> SpawnPoint;
  ClipRef shot = nullptr, prep = nullptr;
  Ref<Rigidbody2D> Laser;
  Ref<GameObject> LaserPrep;
  Ref<GameObject> LaserEffect;
  float SpeedBullet = 0;  // impulse, newton-seconds
  float recoilForce = 0;  // newtons per unit of aim while charging

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void fixed_update() override;

 private:
  Vec2 spawn_position() const;
  float aim_angle() const;
};

}  // namespace hf
