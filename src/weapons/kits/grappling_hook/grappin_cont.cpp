/*
 * Runs the hook through its states: home, flying, gripping and returning. GrappinShot::activated
 * launches it, on_collision_enter turns flight into a grip, and fixed_update hauls the hand,
 * counts the steps and brings the hook home. The state lies in isGrab, Contact, BGrabReturn and
 * two countdowns, for which -2 means not running. Every way home ends in resetHook, which makes
 * the next launch possible.
 */
#include "weapons/kits/grappling_hook/grappin_cont.h"

#include <algorithm>
#include <cmath>

#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "weapons/effects/endgame.h"
#include "weapons/framework/team.h"

namespace hf {

GrappinCont::GrappinCont() {
  handling = Handling::None;
  tintsReady = false;
}

// The base class goes first, because the drop is taken from the position the kit has after that
// call. The parts are authored 3.25 above the origin, so on an upright kit the drop brings the
// grip back to that position.
void GrappinCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                             int equipedPart) {
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  Transform& t = transform();
  t.set_position(t.position() - Vec3{0, kDrop, 0});
  if (Rb) Rb->set_constraints(Constraints::None);
}

void GrappinShot::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  // The hook's object is built switched off, and the first activation wakes it. The rope is found
  // as child 0, so it must stay the hook's first child.
  if (!FirstTime) {
    FirstTime = true;
    game_object()->set_active(true);
    if (auto* e = get_component<EFFECT_CLASS>()) e->Init(rbStaticGrappin.get(), playDir.get(), TeamAbi);
    if (transform().child_count() > 0)
      filDuGrappin = transform().child(0)->game_object()->get_component<LineRenderer>();
  }
  // While the hook is out isGrab is false, and nothing is launched.
  if (isGrab) {
    timeGrab = kFlightSteps;
    // Must come before the impulse: it unfreezes the body and clears its velocity. With shootForce
    // 2.5 and an aim of length 1, the impulse is 2.5 x 1.2 = 3, which gives the 0.1 kg hook 30
    // metres per second.
    launchHook();
    if (rbShotGrappin) rbShotGrappin->add_force(PowerHit * shootForce * kShotBoost, ForceMode::Impulse);
  }
  isGrab = false;
  play_clip(source.get(), LaunchGrab);
}

Vec2 GrappinShot::hook_position() const {
  return rbShotGrappin ? rbShotGrappin->position() : transform().position2();
}

// Draws the rope with no length, so that its old points don't show before late_update stretches it
// to the base.
void GrappinShot::rope_at_hook() {
  if (!filDuGrappin) return;
  const Vec3 at{hook_position(), kRopeDepth};
  filDuGrappin->set_position_count(2);
  filDuGrappin->set_position(0, at);
  filDuGrappin->set_position(1, at);
}

// Swaps the resting hook for the flying one. It leaves timeGrab alone, since activated has just
// set it.
void GrappinShot::launchHook() {
  if (colGrabStatic) colGrabStatic->set_enabled(false);
  if (spGrabStatic) spGrabStatic->set_enabled(false);
  if (filDuGrappin) filDuGrappin->set_enabled(false);
  if (Rigidbody2D* h = rbShotGrappin.get()) {
    h->set_linear_drag(0.05f);
    h->set_angular_drag(1);
    // A grip sets gravity to 0 and resetHook doesn't touch it, so it is restored here.
    h->set_gravity_scale(2);
    h->set_mass(0.1f);
    h->set_constraints(Constraints::FreezeRotation);
    // Where the resting hook sits on the weapon.
    if (colGrabStatic) {
      h->set_position(colGrabStatic->transform().position2());
      h->set_rotation(colGrabStatic->transform().rotation());
    }
    h->set_velocity({});
    // Turns the hook's +y to the aim: for (1, 0) the angle is 0 - 90 = -90 degrees.
    h->set_rotation(std::atan2(PowerHit.y, PowerHit.x) * kRad2Deg - 90);
  }
  if (colGrabShoot) colGrabShoot->set_enabled(true);
  if (spGrabShoot) spGrabShoot->set_enabled(true);
  timeReturnGrab = -2;
  BGrabReturn = false;
  rope_at_hook();
  if (filDuGrappin) filDuGrappin->set_enabled(true);
}

// Freezes the flying body where it is; launchHook moves it to the resting hook before the next
// shot.
void GrappinShot::resetHook() {
  timeGrab = timeReturnGrab = -2;
  if (colGrabStatic) colGrabStatic->set_enabled(true);
  if (spGrabStatic) spGrabStatic->set_enabled(true);
  if (Rigidbody2D* h = rbShotGrappin.get()) {
    h->set_mass(0.1f);
    h->set_linear_drag(0.05f);
    h->set_constraints(Constraints::FreezeAll);
  }
  if (colGrabShoot) colGrabShoot->set_enabled(false);
  if (spGrabShoot) spGrabShoot->set_enabled(false);
  rope_at_hook();
  if (filDuGrappin) filDuGrappin->set_enabled(false);
  isGrab = true;
  GrabCount = 0;
  game_object()->set_layer(team::to_wall_layer(game_object()->layer()));
  Contact = BGrabReturn = false;
}

void GrappinShot::home() {
  resetHook();
  if (grappin) grappin->TimeAbilityActive = 0;
}

void GrappinShot::fixed_update() {
  Rigidbody2D* hand = grappin ? grappin->rbAttached.get() : nullptr;
  const Vec2 hook = hook_position();
  if (BaseGrappin) {
    const Vec3 d = BaseGrappin->transform().position() - Vec3{hook, transform().position().z};
    // Squared, and compared with kHomeSquared: 4 means 2 metres. Without a base it stays 0, which
    // counts as home.
    Distance = d.x * d.x + d.y * d.y + d.z * d.z;
  }
  if (Contact && hand) {
    const Vec2 to_hand = hand->position() - hook;
    const float len = to_hand.length();
    const Vec2 unit = len < 0.00001f ? Vec2{} : to_hand / len;
    // unit points from the hook to the hand, so a negative speed pulls the hand to the hook. With
    // speed -9 and the hook 5 metres off, Distance 25 is clamped to 3 and the hand moves at 27
    // metres per second.
    hand->move_position(hand->position() +
                        unit * (speed * std::clamp(Distance, 1.0f, 3.0f) * game_time().fixed_delta_time));
    if (Distance < kHomeSquared) home();
  }
  // Contact stays set during the return, so the distance test above is also what ends it. If home
  // ran in this step, BGrabReturn is already false.
  if (BGrabReturn && hand && rbShotGrappin)
    rbShotGrappin->move_position(
        hook + (hand->position() - hook) * (std::clamp(Distance, 1.0f, 2.0f) * game_time().fixed_delta_time));
  // Each countdown acts once, on the step it reaches 0.
  if (timeGrab > 0 && --timeGrab == 0) home();
  if (timeReturnGrab > 0 && --timeReturnGrab == 0) BGrabReturn = true;
}

void GrappinShot::late_update() {
  if (!filDuGrappin) return;
  filDuGrappin->set_position_count(2);
  filDuGrappin->set_position(0, Vec3{hook_position(), kRopeDepth});
  if (BaseGrappin) filDuGrappin->set_position(1, Vec3{BaseGrappin->transform().position2(), kRopeDepth});
}

void GrappinShot::on_collision_enter(const Collision2D& c) {
  GameObject* o = c.game_object;
  if (!o) return;
  const int layer = o->layer();
  const bool lava = layer == layers::kLava;
  const bool tagged = o->compare_tag(strings::kTagBlock) || o->compare_tag(strings::kTagBounceGround) ||
                      o->compare_tag(strings::kTagGround) || o->compare_tag(strings::kTagWeapon) ||
                      o->compare_tag(strings::kTagGrip) || o->compare_tag(strings::kTagGripHold);
  const bool grippable = layers::is_body_layer(layer) || layer == layers::kProp;
  if (!Contact && !o->get_component<endgame>() && !lava && (tagged || grippable)) {
    // Stops the flight limit, which would otherwise call a gripping hook home.
    timeGrab = -2;
    timeReturnGrab = kHoldSteps;
    // No joint ties the hook to what it hit. Stopping it, removing gravity and raising mass and
    // drag is what holds it there.
    if (Rigidbody2D* h = rbShotGrappin.get()) {
      h->set_velocity({});
      h->set_angular_velocity(0);
      h->set_gravity_scale(0);
      h->set_mass(0.5f);
      h->set_linear_drag(3.5f);
    }
    rope_at_hook();
    game_object()->set_layer(team::from_wall_layer(game_object()->layer()));
    Contact = true;
    if (o->compare_tag(strings::kTagWeapon)) timeReturnGrab = kWeaponHoldSteps;
    if (o->compare_tag(strings::kTagBlock) || o->compare_tag(strings::kTagBounceGround) ||
        o->compare_tag(strings::kTagGround))
      play_clip(source.get(), ImpactGrab);
  }
  // Tested after the grip, so a prop tagged kTagNonGrip grips and is released within the same
  // call.
  if (o->compare_tag(strings::kTagNonGrip) || lava) home();
}

}  // namespace hf
