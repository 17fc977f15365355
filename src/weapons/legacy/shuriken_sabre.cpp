/*
 * Runs two weapons as step counters driven from fixed_update. The shuriken spends three releases
 * on pooled stars and the fourth on a dash, during which the fighter's sprites are hidden and
 * later restored from a saved list. The sabre draws a power by timer, fires it a few steps after
 * the release, and stays locked until the next draw. Its thrown form leaves the hand joint, flies
 * out and back under fly, and is joined again by recup. In both, Cooldown runs on below zero, so a
 * test for an exact value fires once per reload.
 */
#include "weapons/legacy/shuriken_sabre.h"

#include <cmath>

#include "core/layers.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"

namespace hf {

// ---- shuriken ----

namespace {
constexpr int kDashEndsAt = 2;  // the dash ends in the step FireCooldown goes from 3 to 2
constexpr float kTorqueSpan = 200;
}  // namespace

void Shuriken::start() {
  powerLevel = kLevel;
  sk.set_up(*this, true);
  // The pool: element 0 is the template's own star, the others copies of it; only those are thrown.
  Shuriks.clear();
  if (GameObject* first = Shurik.get()) {
    // With poolSize 4 this makes three copies, one for each of the kThrows throws. The template is
    // detached after the loop because its parent is needed for the cloning.
    Shuriks.emplace_back(first->get_component<Rigidbody2D>());
    for (int i = 1; i < poolSize; ++i) {
      GameObject* copy = engine().clone(first, first->parent_object());
      LegacySkeleton::detach(copy);
      copy->set_active(false);
      Shuriks.emplace_back(copy->get_component<Rigidbody2D>());
    }
    LegacySkeleton::detach(first);
    for (auto& s : Shuriks)
      if (s)
        if (auto* star = s->get_component<ColPerfect>()) star->shuriken = this;
  }
}

void Shuriken::throw_star() {
  Rigidbody2D* star = nullptr;
  for (size_t i = 1; i < Shuriks.size() && !star; ++i)
    if (Rigidbody2D* s = Shuriks[i].get(); s && !s->game_object()->active_self()) star = s;
  // With no idle star NumberShuriken stays unchanged, so the failed throw does not bring the dash
  // closer; the reload is still spent.
  if (!star) return;
  sk.play(PowerAbility);
  for (SpriteRenderer* s : {symboleUlt.get(), PowerIndic.get()})
    if (s) s->set_enabled(false);
  GameObject& o = *star->game_object();
  LegacySkeleton::launch_at(o, transform().position2(), transform().rotation() + 180, {});
  // Levels 1 and 2 both give scale 1; level 3 gives 1.5.
  const float scale = powerLevel == 1 ? 1.0f : powerLevel * 0.5f;
  o.transform().set_local_scale(Vec3{scale, scale, scale});
  star->add_force(sk.Power * kThrow, ForceMode::Impulse);
  star->add_torque(static_cast<float>(rng().range(-static_cast<int>(kTorqueSpan), static_cast<int>(kTorqueSpan))),
                   ForceMode::Impulse);
  ++NumberShuriken;
}

// The fighter vanishes: every sprite of it goes see-through on the untouchable layer, and
// what each had is kept to give back.
void Shuriken::vanish() {
  sk.play(PowerAbilityUltime);
  LegacySkeleton::show(FireCooldownIndic.get(), false);
  // At level 2 this is 60, and reappear runs when it reaches 2, 58 steps later. Cooldown is set to
  // 100, so the fighter is visible again before the next release can be armed.
  FireCooldown = powerLevel * 20 + 20;
  sk.maniment *= static_cast<float>(powerLevel * 10);
  Cooldown = powerLevel * 10 + 80;
  LegacySkeleton::show(fire.get(), true);
  if (auto* own = get_component<Collider2D>()) own->set_enabled(false);
  // Filled only when empty: a second dash during the first would otherwise save alpha 0 and the
  // vanished layer as the values to give back.
  if (hidden_.empty())
    if (GameObject* root = PlayerParent.get())
      for (SpriteRenderer* s : root->get_components_in_children<SpriteRenderer>(true)) {
        hidden_.push_back({s, s->color.a, s->game_object()->layer()});
        s->color.a = 0;
        s->game_object()->set_layer(kVanishedLayer);
      }
  if (Rigidbody2D* b = sk.rb.get()) b->add_force(sk.Power * kDashBlade, ForceMode::Impulse);
  if (Rigidbody2D* b = corps1.get()) b->add_force(sk.Power * (static_cast<float>(powerLevel - 1) * kDashBody), ForceMode::Impulse);
  NumberShuriken = 0;
}

void Shuriken::reappear() {
  // A fixed value, not the one held before vanish multiplied it.
  sk.maniment = kManimentAfterDash;
  LegacySkeleton::show(fire.get(), false);
  for (const Hidden& h : hidden_)
    if (SpriteRenderer* s = h.sprite.get()) {
      s->color.a = h.alpha;
      s->game_object()->set_layer(h.layer);
    }
  hidden_.clear();
  if (auto* own = get_component<Collider2D>()) own->set_enabled(true);
}

void Shuriken::fixed_update() {
  ++sk.timeFirsAtt;
  --Cooldown;
  LegacySkeleton::push(sk.rb.get(), sk.direction, sk.maniment);
  sk.aim();
  if (Cooldown <= 0) {
    // The exact zero shows the right indicator once: the star's while throws remain, the dash's
    // after the third. At level 2 the dash indicator is scaled by 2 / 3 + 1, about 1.67.
    if (Cooldown == 0) {
      if (NumberShuriken < kThrows) {
        for (SpriteRenderer* s : {symboleUlt.get(), PowerIndic.get()})
          if (s) s->set_enabled(true);
      } else if (GameObject* f = FireCooldownIndic.get()) {
        f->set_active(true);
        const float k = powerLevel / 3.0f + 1;
        f->transform().set_local_scale(Vec3{k, k, 1});
      }
    }
    sk.arm(true);
    sk.release(true, !sk.aiming());
  }
  if (SpriteRenderer* p = PowerIndic.get()) {
    const float k = powerLevel / 1.5f;
    p->transform().set_local_scale(Vec3{k, k, k});
  }
  if (FireCooldown > 0)
    if (--FireCooldown == kDashEndsAt) reappear();
  if (sk.take_release()) {
    Cooldown = kThrowReload;
    if (NumberShuriken < kThrows) throw_star();
    else vanish();
  }
}

// ---- light sabre ----

void lightsab::start() {
  sk.set_up(*this, true);
  tele = get_component<teleportable>();
  mainHing = get_component<HingeJoint2D>();
  if (Rigidbody2D* arm = autreBras.get())
    for (GameObject* o : {forceEclair.get(), forcePunch.get()})
      if (o) o->transform().set_parent(&arm->transform(), true);
  invoke("PowerRandom", kFirstDraw, [this] { PowerRandom(); });
}

// Clearing both flags is what lets the sabre be aimed and released again, so each use must
// schedule another draw.
void lightsab::PowerRandom() {
  power = rng().range(0, 3);
  if (power == kLightning) {
    LegacySkeleton::show(forceEclair.get(), true);
    sk.play(PowerAbilityElectric, 0.2f);
  } else if (power == kPunch) {
    LegacySkeleton::show(forcePunch.get(), true);
    sk.play(PowerAbilityForcePunch, 0.6f);
  } else {
    LegacySkeleton::show(forcethrow.get(), true);
  }
  powerAcitavtion = false;
  active = false;
}

void lightsab::use_power() {
  Rigidbody2D* arm = autreBras.get();
  const Vec2 hand = arm ? arm->position() : transform().position2();
  const float a = LegacySkeleton::angle_of(ab) - 90;
  if (power == kLightning) {
    LegacySkeleton::show(forceEclair.get(), false);
    if (GameObject* bolt = forceEclairPower.get()) LegacySkeleton::launch_at(*bolt, hand, a, {});
    sk.play(PowerAbilityElectric, 0.7f);
  } else if (power == kPunch) {
    LegacySkeleton::show(forcePunch.get(), false);
    if (Rigidbody2D* punch = forcePunchPower.get()) LegacySkeleton::launch_at(*punch->game_object(), hand, a, ab * kPunchImpulse);
    sk.play(PowerAbilityForcePunch, 0.8f);
  } else {
    // The sabre leaves the hand: with its hinge off and no gravity, fly alone sets its course.
    // Arrival and recup undo these changes.
    trow = kFlight;
    if (Rigidbody2D* b = sk.rb.get()) {
      b->set_gravity_scale(0);
      b->set_velocity(ab * kThrowSpeed);
    }
    if (HingeJoint2D* h = mainHing.get()) h->set_enabled(false);
    if (teleportable* t = tele.get()) t->set_enabled(true);
  }
  // Blocks arming until the next draw, 4.5 seconds later, even if Cooldown has run out by then.
  active = true;
  invoke("PowerRandom", kNextDraw, [this] { PowerRandom(); });
}

void lightsab::fly() {
  Rigidbody2D* b = sk.rb.get();
  Rigidbody2D* arm = autreBras.get();
  if (!b || !arm) return;
  --trow;
  b->move_rotation(b->rotation() + (ab.x > 0 ? 1 : -1) * kTurn * LegacySkeleton::kStep);
  const Vec2 to_arm = arm->position() - b->position();
  dist = to_arm.sqr_length();
  // From 69 down to 20 the sabre keeps the released course; below 20 it heads for the arm's
  // current position, so it follows a moving fighter.
  b->set_velocity(trow < kReturnFrom ? to_arm.normalized() * kFlightSpeed : ab * kFlightSpeed);
  if (Stab > 0) {
    --Stab;
    // The struck body is moved onto the sabre each step for 30 steps, then let go with a tenth of
    // its speed.
    if (Rigidbody2D* held = stabObject.get()) held->move_position(b->position());
    b->set_constraints(Constraints::FreezeRotation);
    if (Stab == 0) {
      b->set_constraints(Constraints::None);
      if (Rigidbody2D* held = stabObject.get()) held->set_velocity(held->velocity() * 0.1f);
    }
  }
  // Both conditions are needed: the sabre starts out close to the arm, so distance alone would end
  // the throw at once. If the count runs out while it is still far away, fixed_update keeps
  // calling fly until it is within about 4.5 metres.
  if (dist < kArrivedSquared && trow <= 0) {
    // The call is scheduled before the object is switched off below; recup has to run while it is
    // inactive, since recup switches it on again.
    invoke("recup", kBack, [this] { recup(); });
    trow = 0;
    Stab = 0;
    b->set_gravity_scale(1.5f);
    const float turned = arm->rotation() + 180;
    b->set_position(arm->position());
    b->set_rotation(turned);
    transform().set_position(Vec3{arm->position(), transform().position().z});
    transform().set_rotation(turned);
    stabMem = false;
    b->set_constraints(Constraints::None);
    if (BoxCollider2D* c = bc.get()) c->set_enabled(true);
    LegacySkeleton::show(forcethrow.get(), false);
    game_object()->set_active(false);
  }
}

void lightsab::recup() {
  HingeJoint2D* h = mainHing.get();
  if (h) h->set_enabled(true);
  if (teleportable* t = tele.get()) t->set_enabled(false);
  game_object()->set_active(true);
  Rigidbody2D* b = sk.rb.get();
  if (!h || !b) return;
  const float angle = h->joint_angle();
  // Angles from -40 to 40 are left alone. Beyond that the excess over 30 is applied to the
  // rotation: 50 adds 20 degrees, -50 takes 20 off.
  if (angle > 40) b->set_rotation(b->rotation() + (angle - 30));
  else if (angle < -40) b->set_rotation(b->rotation() + (angle + 30));
}

void lightsab::fixed_update() {
  ++sk.timeFirsAtt;
  --Cooldown;
  if (trow <= 0) LegacySkeleton::push(sk.rb.get(), sk.direction, sk.maniment);
  sk.aim();
  sk.arm(Cooldown <= 0 && !active);
  sk.release(Cooldown <= 0 && !active, !sk.aiming());
  if (powerAcitavtion) {
    if (Cooldown == kPowerAt) use_power();
    // The release sets 100 and the count drops before this test, so the push lasts the five steps
    // from 99 to 95, the last of them being the step in which the power fires.
    if (Cooldown > kPowerAt - 1) {
      if (Rigidbody2D* arm = autreBras.get()) arm->add_force(sk.Power * kPush);
      if (Rigidbody2D* b = sk.rb.get()) b->add_force(sk.Power * -kPush);
    }
  }
  if (trow > 0 || dist >= kArrivedSquared) fly();
  if (sk.directionChosen && !powerAcitavtion) {
    sk.take_release();
    sk.play(PowerAbility);
    Cooldown = kReload;
    // Keeps the released aim, so that moving the stick before the power fires does not change its
    // direction.
    ab = sk.Power;
    powerAcitavtion = true;
  }
}

void lightsab::on_collision_enter(const Collision2D& c) {
  GameObject* o = c.game_object;
  // stabMem holds until the sabre is back, which limits a throw to one carried fighter.
  if (!o || !layers::is_body_layer(o->layer()) || trow <= 0 || Stab > 0 || stabMem) return;
  Stab = kCarry;
  stabObject = c.rigidbody ? c.rigidbody : o->get_component<Rigidbody2D>();
  stabMem = true;
  if (BoxCollider2D* b = bc.get()) b->set_enabled(false);
  // Halves the outward speed from 30 to 15 while carrying; the return uses a unit vector and keeps
  // its full speed.
  ab = ab * 0.5f;
}

}  // namespace hf
