/*
 * Runs two arm cannon abilities that build their objects on the first activation and reuse them
 * afterwards. The green one does its work inside activated: it restarts the flash, relaunches its
 * single bullet and shifts the arm. The laser's activated only prepares; fixed_update then
 * compares time with timeMax to hold the aim during the charge and to shoot on one chosen step.
 */
#include "weapons/kits/arm_cannon/arm_cannon_abilities.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace hf {

void ArmCannonGreen::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  play_clip(source.get(), shot, kVolume);
  if (!FirstTime) {
    // Set before the objects are made, so a failed creation is not tried again; the null checks
    // below then skip the missing bullet or flash.
    FirstTime = true;
    GameObject* b = make_effect(0, arme.get(), rb.get());
    bullets.assign(1, b ? b->get_component<Rigidbody2D>() : nullptr);
    effectShot = make_effect(1, nullptr, rb.get());
  }
  Transform* spawn = SpawnPoint ? &SpawnPoint->transform() : &transform();
  if (effectShot) {
    // Made without a parent, the flash does not follow the arm and has to be placed at the muzzle
    // for each shot.
    effectShot->transform().set_position(spawn->position());
    effectShot->transform().set_rotation(spawn->rotation());
    effectShot->set_active(false);  // a flash still showing starts over
    effectShot->set_active(true);
  }
  if (!bullets.empty() && bullets[0]) {
    // The one bullet is taken back from wherever it flies; its lifetime starts over.
    bullets[0]->game_object()->set_active(false);
    launch(*bullets[0]);
  }
  // A single shift of position per activation, not a force.
  if (Recoil && rb) rb->move_position(rb->position() + PowerHit * recoilForce * game_time().fixed_delta_time);
}

Vec2 ArmCannonRedLaser::spawn_position() const {
  return SpawnPoint ? SpawnPoint->transform().position2() : transform().position2();
}

// The laser flies along -PowerHit, and the angle is offset to match: PowerHit (0, -1) gives -90 +
// 90 = 0 degrees, (1, 0) gives 90.
float ArmCannonRedLaser::aim_angle() const { return std::atan2(PowerHit.y, PowerHit.x) * kRad2Deg + 90; }

void ArmCannonRedLaser::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  timeMax = timeAb;
  play_clip(source.get(), prep);
  if (!FirstTime) {
    FirstTime = true;
    GameObject* l = make_effect(0, arme.get(), rb.get());
    Laser = l ? l->get_component<Rigidbody2D>() : nullptr;
    LaserPrep = make_effect(1, arme.get(), rb.get());
    if (LaserPrep && LaserPrep->transform().child_count() > 0) {
      LaserEffect = LaserPrep->transform().child(0)->game_object();
      // Detached so that switching LaserPrep off and on below does not switch the flash with it;
      // it stays off until the shot.
      LaserEffect->transform().set_parent(nullptr);
      LaserEffect->set_active(false);
    }
  }
  if (LaserPrep) {
    LaserPrep->transform().set_position(spawn_position());
    LaserPrep->set_active(false);
    LaserPrep->set_active(true);
  }
  if (LaserEffect) {
    LaserEffect->transform().set_position(spawn_position());
    log::debug(game_object()->name(), ": laser flash ", LaserEffect->active_self() ? "on" : "off");
  }
}

void ArmCannonRedLaser::fixed_update() {
  count_step();  // the step on which the ability ends still charges and shoots
  if (time >= timeMax - kChargeSteps) {
    if (rb) {
      rb->set_rotation(aim_angle());
      rb->add_force(PowerHit * recoilForce);
    }
    // The division repeats on each charging step, so the slowing of the owner's three bodies
    // compounds.
    if (PlayerDirection* owner = playDir.get())
      for (Rigidbody2D* b : {owner->AvanceCorps.get(), owner->rb2.get(), owner->tete.get()})
        if (b) b->set_velocity(b->velocity() / kHold);
    if (LaserPrep) LaserPrep->transform().set_position(spawn_position());
  }
  // Equality rather than a range keeps the shot to one value of time, while the charge above spans
  // many.
  if (time == timeMax - kShotStep) {
    if (Laser) {
      Transform& t = Laser->transform();
      t.set_position(transform().position2());
      t.set_rotation(aim_angle());
      // Clears the speed left from the previous shot, so the impulse below starts from rest.
      Laser->set_velocity({});
      Laser->game_object()->set_active(false);
      Laser->game_object()->set_active(true);
      Laser->add_force(-PowerHit * SpeedBullet, ForceMode::Impulse);
    }
    // Pushes the arm along PowerHit, against the laser's flight, as one impulse on top of the
    // charge's steady force.
    if (rb) rb->add_force(PowerHit * recoilForce * kKick, ForceMode::Impulse);
    if (LaserEffect && SpawnPoint) {
      LaserEffect->transform().set_position(spawn_position());
      LaserEffect->transform().set_rotation(SpawnPoint->transform().rotation());
      LaserEffect->set_active(true);
    }
    play_clip(source.get(), shot, kShotVolume);
  }
}

}  // namespace hf
