/*
 * Drives the hook through home, flight, grip and return with isGrab, Contact, BGrabReturn and two
 * step counters. A release at home calls launchHook, which frees the hand joint and shows the
 * flying part, and fixed_update then adds the impulse. Touching something grippable sets Contact,
 * after which fixed_update hauls the arm and, once the hold time is up, also pulls the hook back.
 * Gripping near the arm, running out of flight steps, or touching lava or a non-grip surface all
 * end in resetHook, which restores the home state.
 */
#include "weapons/legacy/grappin.h"

#include <algorithm>

#include "core/layers.h"
#include "core/names.h"
#include "weapons/effects/endgame.h"
#include "weapons/legacy/thrown_part.h"

namespace hf {

namespace {
constexpr float kFlightMass = 0.1f, kFlightDrag = 0.05f, kFlightAngularDrag = 1, kFlightGravity = 2;
constexpr float kGripMass = 0.5f, kGripDrag = 3.5f;

// A surface, block, weapon or fighter the hook holds on to.
bool grippable(const GameObject& o) {
  const int layer = o.layer();
  return o.compare_tag(strings::kTagBlock) || o.compare_tag(strings::kTagBounceGround) ||
         o.compare_tag(strings::kTagGround) || o.compare_tag(strings::kTagWeapon) || o.compare_tag(strings::kTagGrip) ||
         o.compare_tag(strings::kTagGripHold) || layer == layers::kTeamBody[0] || layer == layers::kTeamBody[1] ||
         layer == layers::kProp;
}

void show(GameObject* o, bool on) {
  if (!o) return;
  if (auto* c = o->get_component<Collider2D>()) c->set_enabled(on);
  if (auto* s = o->get_component<SpriteRenderer>()) s->set_enabled(on);
}

// The squared distance between two objects, depth counted.
float squared(const GameObject& a, const GameObject& b) {
  const Vec3 d = a.transform().position() - b.transform().position();
  return d.x * d.x + d.y * d.y + d.z * d.z;
}
}  // namespace

void grappin::start() {
  sk.set_up(*this, true);
  show_shoot(false);
  if (GameObject* rope = filDuGrappin ? filDuGrappin->game_object() : nullptr) rope->set_active(false);
  if (GameObject* s = GrabShoot.get())
    if (auto* b = s->get_component<Rigidbody2D>()) b->set_constraints(Constraints::FreezeAll);
  isGrab = true;
}

Rigidbody2D* grappin::arm_body() const { return bras ? bras->get_component<Rigidbody2D>() : nullptr; }

void grappin::show_static(bool on) { show(GrabStatic.get(), on); }
void grappin::show_shoot(bool on) { show(GrabShoot.get(), on); }

// The hook's parts go with it between the weapon layer and the thrown-part layer.
void grappin::swap_layers(bool away) {
  for (GameObject* o : {game_object(), GrabStatic.get(), GrabShoot.get()}) ThrownPart::swap_layer(o, away);
}

// Collapses the rope to a point at the hook, so it does not show its old ends before the next
// fixed_update stretches it again.
void grappin::rope_at_weapon() {
  LineRenderer* line = filDuGrappin.get();
  if (!line || line->position_count() < 2) return;
  const Vec3 at{transform().position2(), kRopeZ};
  line->set_position(0, at);
  line->set_position(1, at);
}

void grappin::fixed_update() {
  // 1. Counters.
  --Cooldown;
  ++sk.timeFirsAtt;
  GameObject* arm = bras.get();
  // 2. The rope from the weapon to the arm.
  if (LineRenderer* line = filDuGrappin.get(); line && line->position_count() >= 2 && arm) {
    line->set_position(0, Vec3{transform().position2(), kRopeZ});
    line->set_position(1, Vec3{arm->transform().position2(), kRopeZ});
  }
  // 3.
  if (arm) Distance = squared(*arm, *game_object());
  // 4. Aim and steering.
  sk.read_input();
  sk.normalise();
  sk.remember_aim();
  LegacySkeleton::push(sk.rb.get(), sk.direction, speed);
  // 5. The script never sets its cooldown: once the template's value has run out it always arms.
  sk.arm(Cooldown <= 0);
  sk.release(Cooldown <= 0, !sk.aiming());
  // 6. A release launches only a hook that is home; one made while it is out waits for it.
  if (sk.directionChosen) {
    if (isGrab) {
      // The launch step already counts one down, so a hook that grips nothing resets on the 60th
      // step, this one included.
      timeGrab = kFlightSteps;
      sk.play(PowerAbility);
      sk.directionChosen = false;
      launchHook();
      // The impulse has to follow launchHook, which calls stop on the body and sets the light mass
      // the impulse acts on.
      if (Rigidbody2D* b = sk.rb.get()) b->add_force(power() * (shoot * kShotBoost), ForceMode::Impulse);
    }
    isGrab = false;
  }
  Rigidbody2D* hand = arm_body();
  // 7. The grip hauls the arm along the rope.
  if (Contact && hand) {
    const Vec2 to_arm = hand->position() - transform().position2();
    const float len = to_arm.length();
    const Vec2 unit = len < LegacySkeleton::kZeroLength ? Vec2{} : to_arm * (1 / len);
    // Distance is squared and a value under 4 resets the hook just below, so the clamp gives 3 on
    // every haul except possibly the last.
    LegacySkeleton::shift(hand, unit * (speed * std::clamp(Distance, 1.0f, 3.0f) * LegacySkeleton::kStep));
    if (Distance < kHomeSquared) resetHook();
  }
  // 8. Flying home.
  if (BGrabReturn && hand)
    LegacySkeleton::shift(sk.rb.get(), (hand->position() - transform().position2()) *
                                           (std::clamp(Distance, 1.0f, 2.0f) * LegacySkeleton::kStep));
  // 9-10.
  if (timeGrab > 0 && --timeGrab == 0) resetHook();
  // Contact stays set, so from the next step the arm is still hauled while the hook flies back.
  if (timeReturnGrab > 0 && --timeReturnGrab == 0) BGrabReturn = true;
}

void grappin::on_collision_enter(const Collision2D& c) {
  GameObject* o = c.game_object;
  if (!o) return;
  const bool lava = o->layer() == layers::kLava;
  if (!Contact && !o->get_component<endgame>() && !lava && grippable(*o)) {
    // Cancels the flight limit; both counters run only above 0, so -2 means off.
    timeGrab = -2;
    timeReturnGrab = o->compare_tag(strings::kTagWeapon) ? kWeaponHoldSteps : kHoldSteps;
    Rigidbody2D* b = sk.rb.get();
    LegacySkeleton::stop(b);
    rope_at_weapon();
    swap_layers(false);
    Contact = true;
    if (b) {
      b->set_gravity_scale(0);
      b->set_mass(kGripMass);
      b->set_linear_drag(kGripDrag);
    }
  }
  // Tested after the grip, so an object that also passed grippable, say by its layer, is let go at
  // once.
  if (o->compare_tag(strings::kTagNonGrip) || lava) resetHook();
}

void grappin::launchHook() {
  timeReturnGrab = -2;
  if (HingeJoint2D* j = BrasJoint.get()) j->set_enabled(false);
  if (Rigidbody2D* b = sk.rb.get()) {
    b->set_linear_drag(0);
    b->set_angular_drag(kFlightAngularDrag);
    b->set_gravity_scale(kFlightGravity);
    b->set_mass(kFlightMass);
    b->set_linear_drag(kFlightDrag);
  }
  rope_at_weapon();
  show_static(false);
  if (GameObject* s = GrabShoot.get()) {
    if (auto* body = s->get_component<Rigidbody2D>()) body->set_constraints(Constraints::FreezeRotation);
    show_shoot(true);
    if (GameObject* at = GrabStatic.get()) {
      // The flying part takes over the pose of the held one, so the shot starts where the hook was
      // last seen.
      s->transform().set_position(at->transform().position());
      s->transform().set_rotation(at->transform().rotation());
    }
  }
  LegacySkeleton::stop(sk.rb.get());
  if (GameObject* rope = filDuGrappin ? filDuGrappin->game_object() : nullptr) rope->set_active(true);
  BGrabReturn = false;
}

void grappin::resetHook() {
  timeGrab = timeReturnGrab = -2;
  show_static(true);
  if (Rigidbody2D* b = sk.rb.get()) {
    b->set_mass(kFlightMass);
    b->set_linear_drag(kFlightDrag);
  }
  if (GameObject* s = GrabShoot.get())
    if (auto* body = s->get_component<Rigidbody2D>()) body->set_constraints(Constraints::FreezeAll);
  show_shoot(false);
  rope_at_weapon();
  if (GameObject* rope = filDuGrappin ? filDuGrappin->game_object() : nullptr) rope->set_active(false);
  // Drops a release still pending from while the hook was out, so it does not launch the hook once
  // it is home.
  sk.directionChosen = false;
  isGrab = true;
  swap_layers(true);
  Contact = BGrabReturn = false;
  // Home is the hand: the hook goes back to its grip there.
  if (HingeJoint2D* j = BrasJoint.get(); j && !j->enabled()) {
    if (Rigidbody2D* hand = arm_body(); hand && sk.rb)
      sk.rb->set_position(hand->position());
    LegacySkeleton::stop(sk.rb.get());
    j->set_enabled(true);
  }
}

}  // namespace hf
