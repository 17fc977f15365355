/*
 * Drives the cannon from one reload counter, Cooldown. At zero or below, the colour shows the
 * loaded power hit and a release may fire it; fire() sets the counter to 190, and the later phases
 * hang on the counts it passes. The laser is the long case: RedAbility stays set from the release
 * to count 100 and blocks steering and pellets, while laser_charge runs down to count 150.
 */
#include "weapons/legacy/arm_cannon.h"

#include "platform/engine/random.h"

namespace hf {

namespace {
constexpr Color kReloadTint{0, 0, 0, 1};
constexpr Color kAbilityTint[] = {{0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}};
constexpr int kNoSteerFrom = 150;  // the cannon does not steer above this count
constexpr int kLaserEnd = 150, kLaserShot = 151, kLaserHold = 185, kRedOff = 100, kGrenadeOff = 2;
constexpr float kFighterBrake = 1.5f;
}  // namespace

void ArmCannon::start() {
  Ability = rng().range(1, 4);
  tint_ability();
  sk.set_up(*this, true);
}

// Ability runs from 1 to 3, so grenade, laser and missile map to green, red and yellow.
void ArmCannon::tint_ability() { LegacySkeleton::tint(gunsprite.get(), kAbilityTint[(Ability - 1) % 3]); }

void ArmCannon::fixed_update() {
  sk.count(Cooldown, &CoolDownShoot, speed);
  sk.aim_steered(!RedAbility && Cooldown <= kNoSteerFrom);


  const bool gate = Cooldown <= 0;
  if (gate) {
    tint_ability();
    sk.arm(true);
    sk.release(true, !sk.aiming());
  } else {
    LegacySkeleton::tint(gunsprite.get(), kReloadTint);
  }
  // Fired before the phase checks below, so a laser's charge already begins in the step of its
  // release, at count 190.
  if (sk.take_release()) fire(sk.Power);

  if (Cooldown == kGrenadeOff) {
    LegacySkeleton::show(SuperBullet.get(), false);
    RedAbility = false;
  } else if (Cooldown == kRedOff) {
    RedAbility = false;
  } else if (Cooldown >= kLaserEnd && RedAbility) {
    laser_charge();
  }

  if (sk.timeFirsAtt > LegacySkeleton::kWarmUpSteps && sk.aiming() && CoolDownShoot >= kShotPeriod && !RedAbility) {
    // Reset before the pool is asked: with no free pellet the shot is lost, without sound or
    // recoil.
    CoolDownShoot = 0;
    if (GameObject* pellet = LegacySkeleton::free_element(arrow)) {
      sk.play(PowerShotsS);
      LegacySkeleton::launch(*pellet, transform(), 0, sk.Power * -Speed);
      LegacySkeleton::shift(sk.rb.get(), sk.Power * (speed * 0.5f * LegacySkeleton::kStep));
    }
  }
}

void ArmCannon::fire(Vec2 along) {
  Cooldown = kReload;
  // Grenade and missile share this strength, 0.75 times speed; the laser beam gets 37.5 times
  // speed, fifty times as much.
  const Vec2 thrown = along * (-1.5f * speed * 0.5f);
  switch (Ability) {
    case kGrenade:
      if (GameObject* g = SuperBullet.get()) {
        LegacySkeleton::show(PlasmaLaunch.get(), true);
        LegacySkeleton::launch(*g, transform(), 0, thrown);
      }
      sk.play(PowerPlasmaGrenad, 0.4f);
      break;
    case kLaser:
      RedAbility = true;
      // Kept apart from the live aim, so moving the stick during the charge does not turn the pull
      // or the beam.
      PowerRed = along;
      LegacySkeleton::show(PlasmaRedLaunch.get(), true);
      sk.play(PowerLaserPrepS);
      break;
    case kMissile:
      if (GameObject* m = SuperBullet2.get())
        LegacySkeleton::launch_at(*m, transform().position2(), LegacySkeleton::angle_of(along) + 90, thrown);
      sk.play(PowerMonteS, 0.4f);
      break;
    default: break;
  }
  // Drawn after the switch has used the old value. The reload tint hides the result until the
  // cannon is ready.
  Ability = rng().range(1, 4);
}

void ArmCannon::laser_charge() {
  if (Rigidbody2D* body = sk.rb.get()) body->add_force(PowerRed * (speed * -4));
  // Each step leaves two thirds of the velocity, so after three steps about 30 % remains. The
  // cannon's own body is pulled and not braked.
  for (Rigidbody2D* b : {corps.get(), corps2.get(), tete.get()})
    if (b) b->set_velocity(b->velocity() * (1 / kFighterBrake));
  if (Cooldown == kLaserShot) {
    if (GameObject* beam = SuperBullet1.get())
      LegacySkeleton::launch_at(*beam, transform().position2(), LegacySkeleton::angle_of(PowerRed) + 90,
                                PowerRed * (-1.5f * speed * 25));
    // Rotation is locked at count 185 and freed at 151 as the beam leaves. Only that one bit
    // changes, so other constraints on the body survive.
    if (Rigidbody2D* body = sk.rb.get()) body->set_constraints(body->constraints() & ~Constraints::FreezeRotation);
    LegacySkeleton::show(PlasmaRedLaunchExpl.get(), true);
    sk.play(PowerLaserS, 0.7f);
  } else if (Cooldown == kLaserHold) {
    if (Rigidbody2D* body = sk.rb.get()) body->set_constraints(body->constraints() | Constraints::FreezeRotation);
  }
}

}  // namespace hf
