/*
 * Moves one body with two scripts. BoomerangCont supplies the steady pull and stores the squared
 * distance to the hand, which BoomerangLaunch reads to judge catching and homing. The hinge's
 * enabled flag is their shared state: activated() turns it off to let go, and the catch turns it
 * on again and disables the launch. A flight therefore ends by distance, not when its running time
 * is used up.
 */
#include "weapons/kits/boomerang/boomerang_cont.h"

#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "weapons/framework/thrown_part.h"

namespace hf {

BoomerangCont::BoomerangCont() { initShape.switch_off_first = false; }

// Shortens colWeap to its first detector while the base class does its work, then puts the full
// list back; an empty list stays empty. set_hit() later writes to that same first detector.
void BoomerangCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                               int equipedPart) {
  std::vector<Ref<CollisionWeapon>> all = colWeap;
  colWeap.resize(colWeap.empty() ? 0 : 1);  // only the first detector is bound
  WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  colWeap = all;
  InitialLayer = game_object()->layer();
  if (Rb) Rb->set_constraints(Constraints::None);
}

void BoomerangCont::start() {
  WeaponController::start();
  SpeedReturnFactor = 1;
}

Vec2 BoomerangCont::to_hand() const {
  return (rbAttached ? rbAttached->position() : Vec2{}) - transform().position2();
}

void BoomerangCont::fixed_update() {
  count_down();
  take_direction();
  const Vec2 d = to_hand();
  Distance = d.sqr_length();
  if (LaunchGrappin && !LaunchGrappin->enabled() && hj) {
    if (direction.x > kFacing) {
      hj->set_anchor(kGripRight);
      hj->set_limits(kAngleRight, kAngleRight);
    } else if (direction.x < -kFacing) {
      hj->set_anchor({-kGripRight.x, kGripRight.y});
      hj->set_limits(kAngleLeft, kAngleLeft);
    }
  }
  // d grows with the distance and Distance with its square, so the pull goes by the cube. With a
  // retrunspeed of 10 and a factor of 1 it is 2 * 10 * 4 / 60 = 1.3 N at 2 m and 6 * 10 * 36 / 60
  // = 36 N at 6 m.
  if (Rb) Rb->add_force(d * (SpeedReturnFactor * retrunspeed * Distance / 60));
  arm_and_fire(0);
}

void BoomerangCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  game_object()->set_layer(InitialLayer);
  fire(LaunchGrappin.get(), numAbility);
}

void BoomerangLaunch::set_hit(float push, float damage) {
  if (!boomerang || boomerang->colWeap.empty() || !boomerang->colWeap[0]) return;
  boomerang->colWeap[0]->chocpowerWeapon = push;
  boomerang->colWeap[0]->DAMAGE = damage;
}

void BoomerangLaunch::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = static_cast<float>(timeAb);
  play_clip(source.get(), launchBoomerang);
  if (!FirstTime) {
    FirstTime = true;
    MiniExplose = make_effect(numAbility, nullptr, rbBoomer.get());
    if (MiniExplose) MiniExplose->transform().set_position(kExplosionAt);
  }
  if (MiniExplose) MiniExplose->set_active(false);
  if (!boomerang) return;
  if (boomerang->hj) boomerang->hj->set_enabled(false);
  if (Rigidbody2D* rb = boomerang->Rb.get()) {
    // Clearing the old velocity first lets the impulse alone set the speed: 3.5 * 1.3 = 4.55
    // newton-seconds on 0.3 kg give about 15 m/s for a PowerHit of length 1.
    rb->set_velocity({});
    rb->add_force(PowerHit * LaunchSpeed * kThrowFactor, ForceMode::Impulse);
    rb->add_torque(LaunchSpeed * kSpinFactor);
  }
  timeRecoverBoomerang = 0;
  set_hit(kFlightPush, kFlightDamage);
  thrown::mark_flying(telep.get(), true);
  boomerang->SpeedReturnFactor = 1;
}

void BoomerangLaunch::bounce(Vec2 at, int recall, float pull) {
  game_object()->set_layer(layers::kUntouchable);
  TimeRepear = kBounceLayerSteps;
  if (MiniExplose) {
    MiniExplose->set_active(false);
    MiniExplose->transform().set_position(at);
    MiniExplose->set_active(true);
  }
  timeRecoverBoomerang = recall;
  if (boomerang && boomerang->Rb)
    boomerang->Rb->add_force(boomerang->to_hand() * boomerang->retrunspeed * pull, ForceMode::Impulse);
  // The count is only ever raised here. An early bounce allows a catch on the third step after it
  // (19, 20, 21 > 20), and a late one does not put the catch off.
  if (timeToRetakeBoomerang < kRetakeAfterBounce) timeToRetakeBoomerang = kRetakeAfterBounce;
}

void BoomerangLaunch::on_collision_enter(const Collision2D& c) {
  if (!boomerang || boomerang->in_hand() || !c.game_object) return;
  const Vec2 at = c.contact_count > 0 ? c.get_contact(0).point : transform().position2();
  const int layer = c.game_object->layer();
  if (layer == layers::kTeamBody[0] || layer == layers::kTeamBody[1])
    bounce(at, kRecallAfterBody, 1 / 2.5f);
  else if (c.game_object->compare_tag(strings::kTagWeapon))
    bounce(at, kRecallAfterWeapon, 0.5f);
}

void BoomerangLaunch::fixed_update() {
  --time;
  BoomerangCont* cont = boomerang.get();
  if (!cont) return;
  Rigidbody2D* rb = cont->Rb.get();
  if (!cont->in_hand()) {
    ++timeToRetakeBoomerang;
    if (timeToRetakeBoomerang > kNoCatchSteps) {
      if (cont->Distance < kCatchSquared) {
        if (cont->hj) cont->hj->set_enabled(true);
        if (rb && cont->rbAttached) rb->set_rotation(cont->rbAttached->rotation());
        cont->TimeAbilityActive = 0;
        // Zero also keeps the speed-up test below from passing in this same call, and gives the
        // next throw a fresh count, which activated() does not reset.
        timeToRetakeBoomerang = 0;
        set_hit(kHeldPush, kHeldDamage);
        thrown::mark_flying(telep.get(), false);
        // Back in hand it hits again at once, even when caught right after a bounce.
        TimeRepear = 0;
        game_object()->set_layer(cont->InitialLayer);
        set_enabled(false);
      }
      if (timeToRetakeBoomerang > kSpeedUpAfter) cont->SpeedReturnFactor += kSpeedUp;
    }
  }
  // Makes up for the standing pull fading near the hand: at 6 m with a factor of 1 this adds 6 *
  // 10 * (150 - 36) / 30 = 228 N to the other's 36 N. Below 10 m the bracket stays above 50, so
  // the force cannot turn outwards.
  if (!cont->in_hand() && cont->Distance < kHomingSquared && timeToRetakeBoomerang > kHomingAfter && rb)
    rb->add_force(cont->to_hand() * (cont->SpeedReturnFactor * cont->retrunspeed * (150 - cont->Distance) / 30));
  if (rb) {
    Veloce = rb->velocity().sqr_length();
    thrown::cap_speed(rb, kSquaredSpeedCap);
  }
  if (TimeRepear > 0) {
    --TimeRepear;
    if (TimeRepear <= kBackOnLayerAt) game_object()->set_layer(cont->InitialLayer);
  }
  if (timeRecoverBoomerang > 0) {
    // A count of 40 pulls on its 38th step, when it has come down to 3, and is then set to 40
    // again, so the tugs repeat every 38 steps while the boomerang is out.
    const bool pull = timeRecoverBoomerang == 3;
    --timeRecoverBoomerang;
    if (pull) {
      if (rb) rb->add_force(cont->to_hand() * (cont->retrunspeed / 1.5f), ForceMode::Impulse);
      if (!cont->in_hand()) timeRecoverBoomerang = kRecallEvery;
    }
  }
}

}  // namespace hf
