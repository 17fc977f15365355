/*
 * Throws the sword and draws it back to the hand. activated opens the hinge and launches the sword
 * without gravity; fixed_update then strengthens the pull step by step until catch_sword closes
 * the hinge and disables the ability. Collisions in flight either stick the sword into a body or
 * jolt it back off a weapon. The distance tests read LaserswordCont::Distance, which the
 * controller refreshes while it has a hand.
 */
#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "weapons/framework/thrown_part.h"
#include "weapons/kits/laser_sword/laser_sword_cont.h"

namespace hf {

// The hinge's state doubles as the flight flag: disabled means out of the hand, so no separate
// flag has to be kept in step.
bool LaserswordLaunch::thrown() const { return lasersword && lasersword->hj && !lasersword->hj->enabled(); }

// The pull grows with distance and with time: 50 steps into a throw returnSpeed is 0.5, so a hand
// 10 m away gives a pull of 5. Without a hand it is zero.
Vec2 LaserswordLaunch::pull() const {
  Rigidbody2D* hand = lasersword ? lasersword->rbAttached.get() : nullptr;
  return hand ? (hand->position() - transform().position2()) * returnSpeed : Vec2{};
}

void LaserswordLaunch::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  returnSpeed = 0;
  TimeLaunched = 0;
  TotalTime = static_cast<float>(time);
  play_clip(source.get(), launch);
  FirstTime = true;
  if (lasersword && lasersword->hj) lasersword->hj->set_enabled(false);
  if (Rigidbody2D* sword = lasersword ? lasersword->Rb.get() : nullptr) {
    // Clearing the swing's velocity makes the throw depend on the aim alone.
    sword->set_velocity({});
    sword->add_force(PowerHit * LaunchSpeed * kThrowFactor, ForceMode::Impulse);
    sword->set_gravity_scale(0);
  }
  thrown::mark_flying(telep.get(), true);
  Contact = false;
}

// The throw has no time limit: `time` counts down but ends nothing.
void LaserswordLaunch::fixed_update() {
  --time;
  returnSpeed += kPullGrowth;
  TimeLaunched += 1;
  if (!lasersword) return;
  Rigidbody2D* sword = lasersword->Rb.get();
  // The limit is squared: 20 means about 4.47 m from the hand.
  if (sword && lasersword->Distance > kSpinSquared)
    sword->move_rotation(sword->rotation() +
                         (PowerHit.x > 0 ? 1.0f : -1.0f) * RotSpeed * game_time().fixed_delta_time);
  // The first possible catch is at step 21 and nearer than 5 m, whose square is 25. Without the
  // wait the sword would be caught as it leaves the hand.
  if (TimeLaunched > kNoCatchSteps && lasersword->Distance < kCatchSquared) catch_sword();
  if (sword) sword->add_force(pull());
  thrown::cap_speed(sword, kSquaredSpeedCap);
}

void LaserswordLaunch::catch_sword() {
  Rigidbody2D* hand = lasersword->rbAttached.get();
  if (rbLasersword && hand) {
    // The sword takes the hand's angle before the hinge closes on it again.
    rbLasersword->set_rotation(hand->rotation());
    rbLasersword->move_rotation(hand->rotation());
    rbLasersword->move_rotation(hand->rotation());
  }
  if (lasersword->hj) lasersword->hj->set_enabled(true);
  if (rbLasersword && hand) rbLasersword->set_position(hand->position());
  thrown::mark_flying(telep.get(), false);
  set_enabled(false);
  if (lasersword->Rb) lasersword->Rb->set_gravity_scale(kHeldGravity);
}

void LaserswordLaunch::on_collision_enter(const Collision2D& c) {
  // Past this test lasersword is known to be set, which the weapon branch below relies on.
  if (!thrown() || !c.game_object) return;
  if (layers::is_body_layer(c.game_object->layer()) && !Contact) {
    Contact = true;
    // Stuck into the body part it hit.
    if (rbLasersword) rbLasersword->move_position(c.game_object->transform().position2());
    invoke("removeSaber", kPullOutDelay, [this] { removeSaber(); });
  } else if (c.game_object->tag() == strings::kTagWeapon && lasersword->Rb) {
    lasersword->Rb->add_force(pull() * kWeaponBounce, ForceMode::Impulse);
  }
}

void LaserswordLaunch::removeSaber() {
  // A new throw clears Contact, so a call left over from the previous one does nothing unless the
  // sword has struck a body again.
  if (!Contact || !rbLasersword || !playDir || !playDir->rb2) return;
  rbLasersword->move_position((rbLasersword->position() + playDir->rb2->position()) * 0.5f);
}

}  // namespace hf
