/*
 * Plays three power hits off one countdown, each release acting on the current PowerChoice and
 * drawing the next. The throw frees the handle's joint and holds the countdown still until
 * bring_back catches the axe, puts handle and head in their rest pose and leaves ActivateAxe to
 * switch them on again. The punch and the wind run on exact counts of Cooldown, under the flags
 * rage and Wind. Manche is the handle's object and manche its body, while rbSword is the body of
 * the head.
 */
#include "weapons/legacy/double_axe.h"

#include <algorithm>
#include <cmath>

#include "fighter/player_direction.h"
#include "platform/engine/random.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/legacy/thrown_part.h"

namespace hf {

namespace {
constexpr Color kChoiceTint[] = {{1, 0, 0, 1}, {1, 0, 1, 1}, {0, 1, 0, 1}};
constexpr int kRecupFrom = 30;
constexpr float kThrowImpulse = 20;
constexpr float kReturnDelay = 0.5f, kActivateDelay = 0.02f;  // seconds
constexpr int kThrowReload = 50, kWindReload = 250, kPunchReload = 150;
// Cooldown is a float, but each hit sets it to a whole number and it falls by exactly 1, so
// equality tests against these counts hold.
constexpr int kWindUpAbove = 148, kHitAt = 128, kWindGrowsBelow = 235, kWindEnds = 10;
constexpr float kWindUp = -200, kSwing = 500, kWindOnset = -40, kWindDivisor = 7;
constexpr float kMaxPull = 3, kCatchSquared = 20, kMaxSquaredSpeed = 10000, kNearSquared = 1000;
constexpr float kHandleLimit = 40, kHandleBack = 30;
}  // namespace

void DoubleAxe::start() {
  set_teleportable(false);
  lameChar = get_component<CollisionWeapon>();
  PowerChoice = rng().range(0, 3);
  tint_choice();
  sk.set_up(*this, false);
  if (!sk.rb) sk.rb = rbSword;
}

void DoubleAxe::tint_choice() { LegacySkeleton::tint(IndicColor.get(), kChoiceTint[PowerChoice]); }

void DoubleAxe::set_damage(float head, float handle) {
  if (CollisionWeapon* cw = lameChar.get()) cw->DAMAGE = head;
  if (GameObject* m = Manche.get())
    if (auto* cw = m->get_component<CollisionWeapon>()) cw->DAMAGE = handle;
}

void DoubleAxe::set_teleportable(bool away) {
  ThrownPart::set_teleportable(Manche.get(), away);
  ThrownPart::set_teleportable(game_object(), away);
}

void DoubleAxe::fixed_update() {
  if (!Throw) Cooldown -= 1.0f;
  ++sk.timeFirsAtt;

  if (sk.PlayerOneOrTwo) {
    if (RecupHit < kRecupFrom)
      sk.read_input();
    else
      sk.direction = Powerhit * 0.5f;
    // Taken before normalise, so it keeps the raw length, and left alone when the aim is zero, so
    // a release still has a direction to use.
    if (sk.aiming()) Powerhit = sk.direction * 2;
  }
  sk.normalise();

  if (Cooldown <= 0) {
    sk.arm(true);
    sk.release(true, !sk.aiming());
    tint_choice();
  }
  // The punch drives the bodies with forces of its own, so the steering push pauses while it
  // lasts.
  if (!rage) LegacySkeleton::push(rbSword.get(), sk.direction, sk.maniment);
  if (sk.take_release()) release();
  if (rage) punch();
  if (Wind) wind();
  if (Return) bring_back();
  if (Collider2D* wave = electricChocWave.get(); wave && wave->enabled() && !Throw) wave->set_enabled(false);
}

void DoubleAxe::release() {
  // Read before the redraw below, where an upper bound of 2 leaves only 0 and 1, throw or punch.
  const bool after_wind = PowerChoice == kWind;
  switch (PowerChoice) {
    case kThrow:
      Throw = true;
      // No body and no impulse are passed: this lets go of the joint, and the head gets its
      // impulse separately.
      ThrownPart::throw_off(nullptr, jointArme.get(), {}, 0);
      if (Rigidbody2D* head = rbSword.get()) head->add_force(Powerhit * kThrowImpulse, ForceMode::Impulse);
      invoke("ReturnAxe", kReturnDelay, [this] { ReturnAxe(); });
      Cooldown = kThrowReload;
      set_damage(kThrownHead, kThrownHandle);
      set_teleportable(true);
      sk.play(PowerAbility);
      break;
    case kWind:
      Wind = true;
      Cooldown = kWindReload;
      windPower = 0;
      if (AreaEffector2D* e = WindParam.get()) e->set_force_magnitude(0);
      if (GameObject* v = Vent.get()) {
        v->transform().set_rotation(LegacySkeleton::angle_of(Powerhit) + 90);
        v->transform().set_position(Vec3{transform().position2(), v->transform().position().z});
        v->set_active(true);
      }
      sk.play(PowerWind);
      break;
    case kPunch:
      Cooldown = kPunchReload;
      rage = true;
      break;
    default: break;
  }
  PowerChoice = rng().range(0, after_wind ? 2 : 3);  // never two winds in a row
  sk.directionChosen = false;
  LegacySkeleton::tint(IndicColor.get(), Color::white());
}

void DoubleAxe::punch() {
  auto both = [this](Vec2 f) {
    if (Rigidbody2D* m = manche.get()) m->add_force(f);
    if (Rigidbody2D* h = rbSword.get()) h->add_force(f);
  };
  // The release step counts too: 150 and 149 pull back, 148 is idle, 147 to 129 swing for 19
  // steps, and 128 ends the punch.
  if (Cooldown > kWindUpAbove) {
    both(Powerhit * kWindUp);
  } else if (Cooldown > kHitAt && Cooldown < kWindUpAbove) {
    both(Powerhit * kSwing);
  } else if (Cooldown == kHitAt) {
    if (GameObject* p = axePunch.get()) {
      p->transform().set_position(Vec3{transform().position2(), p->transform().position().z});
      p->set_active(true);
    }
    rage = false;
    sk.play(PowerPunch, 0.6f);
  }
}

void DoubleAxe::wind() {
  // Counting starts at 234, so windPower reaches -41 at count 194 and the effector first gets -41
  // / 7, about -5.9. By count 11 it gets -224 / 7 = -32.
  if (Cooldown < kWindGrowsBelow) windPower -= 1;
  if (windPower < kWindOnset)
    if (AreaEffector2D* e = WindParam.get()) e->set_force_magnitude(windPower / kWindDivisor);
  if (Cooldown == kWindEnds) {
    windPower = 0;
    if (AreaEffector2D* e = WindParam.get()) e->set_force_magnitude(0);
    Wind = false;
  }
}

void DoubleAxe::bring_back() {
  Rigidbody2D* head = rbSword.get();
  const Vec2 to_arm = ThrownPart::toward(game_object(), bras.get());
  const float d2 = to_arm.sqr_length();
  // A squared distance capped at 3. The catch comes below 20, so until then the pull is 3 times
  // the offset to the arm, for example 30 at 10 units.
  Distance = std::min(d2, kMaxPull);
  if (head) head->add_force(to_arm * Distance);
  ThrownPart::limit_speed(head, kMaxSquaredSpeed);
  // Brakes the head within about 32 units so that it does not race past the arm: a speed of 55
  // falls to 50, then to about 45.5.
  if (head && d2 < kNearSquared) head->set_velocity(head->velocity() * (1 / 1.1f));
  if (d2 >= kCatchSquared) return;
  set_teleportable(false);
  // With Throw off, Cooldown starts to count down again from 50.
  Throw = Return = false;
  LegacySkeleton::show(Manche.get(), false);
  game_object()->set_active(false);
  if (HingeJoint2D* j = jointArme.get()) {
    j->set_use_limits(false);
    // The handle goes back into the hand in its rest pose, not to where the head was caught:
    // a joint closed over metres, or far past its limits, would fling the fighter.
    GameObject* holder = j->game_object();
    const Rigidbody2D* hand = j->connected_body();
    // Adding the reference angle to the hand's rotation brings the joint to angle 0. With no
    // connected body, the axe's own rotation plus half a turn is used.
    const float turned = hand ? hand->rotation() + j->reference_angle() : transform().rotation() + 180;
    const Vec2 at = bras ? bras->transform().position2() : transform().position2();
    holder->transform().set_position(Vec3{at, holder->transform().position().z});
    holder->transform().set_rotation(turned);
    if (auto* b = holder->get_component<Rigidbody2D>()) {
      b->set_position(at);
      b->set_rotation(turned);
    }
    // The head comes along on its own joint's place on the handle.
    if (HingeJoint2D* l = jointLame.get(); l && rbSword) {
      const float r = turned / 57.29578f;
      const Vec2 a = l->connected_anchor();
      // The anchor is turned with the handle: at turned = 90, an anchor of (0, 2) puts the head at
      // (-2, 0) from the handle.
      const Vec2 head_at = at + Vec2{a.x * std::cos(r) - a.y * std::sin(r), a.x * std::sin(r) + a.y * std::cos(r)};
      rbSword->set_position(head_at);
      rbSword->set_rotation(turned);
      transform().set_position(Vec3{head_at, transform().position().z});
      transform().set_rotation(turned);
    }
    j->set_enabled(true);
  }
  invoke("ActivateAxe", kActivateDelay, [this] { ActivateAxe(); });
}

void DoubleAxe::ActivateAxe() {
  set_damage(kHeldHead, kHeldHandle);
  LegacySkeleton::show(Manche.get(), true);
  game_object()->set_active(true);
  if (HingeJoint2D* j = jointArme.get()) {
    j->set_enabled(true);
    j->set_use_limits(true);
  }
  for (Rigidbody2D* b : {rbSword.get(), manche.get()})
    if (b) {
      b->set_velocity({});
      b->set_angular_velocity(0);
    }
  // The handle comes back within its limits, and the head square on it.
  if (HingeJoint2D* j = jointArme.get(); j && manche) {
    // Past 40 degrees either way the handle is brought to 30 on the same side: at 70 it turns back
    // by 40, at -50 forward by 20.
    const float a = j->joint_angle();
    if (a > kHandleLimit) manche->set_rotation(manche->rotation() - (a - kHandleBack));
    if (a < -kHandleLimit) manche->set_rotation(manche->rotation() - (a + kHandleBack));
  }
  if (HingeJoint2D* l = jointLame.get(); l && rbSword) rbSword->set_rotation(rbSword->rotation() - l->joint_angle());
}

}  // namespace hf
