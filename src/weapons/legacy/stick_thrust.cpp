/*
 * Drives four melee weapons from a shared aim step and a falling Cooldown whose values mark the
 * phases of each attack. A release sets Cooldown high, and the thresholds at the top of the file
 * then start, slow and end the move as the count passes them. The code after the release in each
 * fixed_update sees the new count in the same step. Tests for an exact value are one-time events,
 * so a reload that starts below such a value would skip its event.
 */
#include "weapons/legacy/stick_thrust.h"

#include "platform/engine/engine.h"
#include "weapons/effects/ink.h"

namespace hf {

namespace {
constexpr Color kGrey{0.7f, 0.7f, 0.7f, 1};
constexpr float kLunge = 20, kThrust = 5, kCharge = 5;
constexpr int kLungeUntil = 195, kThrustUntil = 130, kChargedHalving = 193, kChargeAfter = 110;
constexpr int kChargedAfterReady = -150;
constexpr float kReturnSlowdown = 1.5f;
constexpr float kDashPush = 5;
constexpr int kDashStart = 19, kDashHalve = 10, kDashEnd = 5, kDashPushAbove = 9;
constexpr int kYoyoAnchored = 195, kYoyoFree = 150, kYoyoThrown = 196;
constexpr float kYoyoSteer = 1.2f;
}  // namespace

void StickThrust::aim() {
  sk.read_input();
  sk.normalise();
  // While the stick is held early in the reload, the remembered aim and the arming stay as they
  // were; letting go of the stick passes this test.
  if (sk.aiming() && Cooldown >= kAimLock) return;
  sk.remember_aim();
  sk.arm(Cooldown <= 0);
  sk.release(Cooldown <= 0, !sk.aiming());
}

// ---- lance ----

void Lance::start() {
  AbilityMelee = true;
  LegacySkeleton::tint(ImageIsReady.get(), side());
  sk.set_up(*this, false);
  // The anchor slides along the lance; the hand end of the joint stays where it is.
  if (HingeJoint2D* j = JointManche.get()) j->set_auto_configure_connected_anchor(false);
}

// Called at the release and at both ends of a stroke, so the torso does not carry speed from one
// stroke into the next.
void Lance::still_torso() {
  LegacySkeleton::stop(corps1.get());
  LegacySkeleton::stop(corps2.get());
}

void Lance::freeze(bool on) {
  const unsigned c = on ? Constraints::FreezeRotation : Constraints::None;
  LegacySkeleton::constrain(sk.rb.get(), c);
  if (GameObject* arm = bras.get()) LegacySkeleton::constrain(arm->get_component<Rigidbody2D>(), c);
}

// Moving the joint's anchor along the lance is what thrusts it: the hand end stays put and the
// shaft slides past it.
void Lance::slide(float dy) {
  if (HingeJoint2D* j = JointManche.get()) j->set_anchor({0, j->anchor().y + dy});
}

void Lance::fixed_update() {
  count();
  LegacySkeleton::push(sk.rb.get(), YoyoMoove(), speed);
  aim();
  if (sk.take_release()) {
    sk.play(PowerAbility);
    Cooldown = kReload;
    LegacySkeleton::tint(ImageIsReady.get(), kGrey);
    still_torso();
    // The mode is read at the release and AbilityMelee then holds until Cooldown reaches 0, so
    // speed, reach and pushes agree for the whole attack.
    NewAnchorSpeed = NewAnchorSpeedReturn = AbilityMelee ? kMeleeAnchorSpeed : kChargedAnchorSpeed;
    avant = true;
  }
  Rigidbody2D* body = sk.rb.get();
  if (Cooldown > kLungeUntil) LegacySkeleton::push(body, YoyoPower(), speed * kLunge);
  if (Cooldown == kLungeUntil) freeze(true);
  // The strokes can be cut off at any point, so the anchor is put back to its rest place before
  // rotation is freed.
  if (Cooldown == kThrustUntil) {
    if (HingeJoint2D* j = JointManche.get()) j->set_anchor({0, kBack});
    freeze(false);
  }
  if (Cooldown > kThrustUntil) {
    // The halving repeats each step, so three steps leave an eighth of the torso's speed, apart
    // from other forces.
    if (!AbilityMelee && Cooldown > kChargedHalving) {
      for (Rigidbody2D* t : {corps1.get(), corps2.get()})
        if (t) t->set_velocity(t->velocity() * 0.5f);
    }
    // The lance strokes back and forth until kThrustUntil. The return is slower: a forward step of
    // 0.3 would come back at 0.2. avant drops on the way back, so the sound plays once at the
    // start of each new forward stroke.
    if (AvantArriere) {
      slide(-NewAnchorSpeedReturn / kReturnSlowdown);
      avant = false;
    } else {
      slide(NewAnchorSpeed);
      LegacySkeleton::push(body, YoyoPower(), kThrust * speed);
      if (!avant) {
        sk.play(PowerAbility);
        avant = true;
      }
    }
    if (HingeJoint2D* j = JointManche.get()) {
      if (j->anchor().y > (AbilityMelee ? kMeleeReach : kChargedReach)) {
        AvantArriere = true;
        still_torso();
      } else if (j->anchor().y < kBack) {
        AvantArriere = false;
        still_torso();
      }
    }
  }
  if (!AbilityMelee && Cooldown > kChargeAfter && Cooldown < kThrustUntil)
    LegacySkeleton::push(body, YoyoPower(), speed * kCharge);
  if (Cooldown == 0) {
    AbilityMelee = true;
    LegacySkeleton::tint(ImageIsReady.get(), side());
  } else if (Cooldown == kChargedAfterReady) {
    AbilityMelee = false;
    LegacySkeleton::tint(ImageIsReady.get(), IsBlue ? Color{0, 0.3f, 1, 1} : Color{1, 0.3f, 0, 1});
  }
}

// ---- knife ----

void Knife::start() {
  Dash = false;
  rigid.clear();
  // Collects the bodies of the whole fighter, inactive ones included, because the dash sets and
  // scales all their speeds together.
  if (GameObject* p = PlayerParent.get())
    for (Rigidbody2D* b : p->get_components_in_children<Rigidbody2D>(true)) rigid.emplace_back(b);
  if (PointEffector2D* k = KnockBack.get()) k->set_force_magnitude(kKnockBack);
  if (CircleCollider2D* c = KnockBackTaille.get()) c->set_radius(kKnockBackRadius);
  sk.set_up(*this, true);
  LegacySkeleton::tint(ImageIsReady.get(), side());
}

void Knife::set_speeds(Vec2 v) {
  for (auto& b : rigid)
    if (b) b->set_velocity(v);
}

void Knife::scale_speeds(float f) {
  for (auto& b : rigid)
    if (b) b->set_velocity(b->velocity() * f);
}

void Knife::fixed_update() {
  count();
  if (Rigidbody2D* c = corps.get()) c->add_force(c->velocity());
  if (Rigidbody2D* b = sk.rb.get()) b->add_force(YoyoMoove() * sk.maniment);
  aim();
  if (sk.take_release()) {
    sk.play(PowerAbility);
    LegacySkeleton::tint(ImageIsReady.get(), Color::white());
    // Must not be below kDashStart, or the burst at 19 would be passed over.
    Cooldown = kBetweenDashes;
    Dash = true;
    set_speeds({});
    if (GameObject* t = Trace.get()) {
      // Switching it off first makes the next line a fresh activation even if the trace of the
      // last dash is still on.
      t->set_active(false);
      t->set_active(true);
    }
  }
  if (Dash) {
    if (Cooldown > kDashPushAbove)
      if (Rigidbody2D* b = sk.rb.get()) b->add_force(YoyoPower() * (sk.maniment * kDashPush));
    if (Cooldown == kDashStart) set_speeds(YoyoPower() * (numberOfUlt == 0 ? kFirstDash : kSecondDash));
    // Two halvings, at 10 and at 5, leave a quarter of the speed, other forces aside.
    if (Cooldown == kDashHalve || Cooldown == kDashEnd) scale_speeds(0.5f);
    if (Cooldown == kDashEnd) {
      // After the first dash Cooldown simply runs on from 5 to 0, so the second is ready almost at
      // once. The second dash starts the full reload and resets the pair.
      if (++numberOfUlt >= 2) {
        LegacySkeleton::tint(ImageIsReady.get(), Color::white());
        Cooldown = kReload;
        numberOfUlt = 0;
      }
      Dash = false;
    }
  }
  if (Cooldown == 0) LegacySkeleton::tint(ImageIsReady.get(), IsBlue ? Color{0, 0.7f, 1, 1} : Color{1, 0.7f, 0, 1});
}

// ---- paintbrush ----

void Pinceau::start() {
  sk.set_up(*this, false);
  // The blob has no thrower of the new family: it is tied to this brush itself.
  if (GameObject* blob = Encre.get())
    if (auto* ink = blob->get_component<hf::Encre>()) {
      ink->encreOrigin = ink->Pinceau = game_object();
      ink->dj = get_component<DistanceJoint2D>();
    }
}

void Pinceau::fixed_update() {
  count();
  LegacySkeleton::push(sk.rb.get(), YoyoMoove(), speed);
  aim();
  if (sk.take_release()) {
    // Alpha 0 hides the trail for the reload; the branch for Cooldown at or below 0 gives the side
    // colour back.
    if (ParticleSystem* t = TrailBaguette.get()) t->config.start_color = Color{1, 1, 1, 0};
    if (GameObject* blob = Encre.get())
      LegacySkeleton::launch_at(*blob, transform().position2(), transform().rotation(), YoyoPower() * kThrow);
    LegacySkeleton::tint(ImageIsReady.get(), Color::white());
    Cooldown = kReload;
    sk.play(PowerAbility, kVolume);
  }
  if (Cooldown <= 0) {
    if (ParticleSystem* t = TrailBaguette.get()) t->config.start_color = side();
    LegacySkeleton::tint(ImageIsReady.get(), side());
  }
}

// ---- yo-yo ----

void Yoyo::start() { sk.set_up(*this, false); }

void Yoyo::trail(Color c) {
  if (GameObject* y = YOYO.get())
    if (auto* ps = y->get_component<ParticleSystem>()) ps->config.start_color = c;
}

void Yoyo::fixed_update() {
  count();
  --yoyoPower;
  Rigidbody2D* yoyo = sk.rb.get();
  GameObject* arm = Bras.get();
  // The cord needs at least two points, since its ends are written as points 0 and 1.
  if (LineRenderer* cord = filDuYoyo.get(); cord && yoyo && arm && cord->position_count() >= 2) {
    cord->set_position(0, Vec3{yoyo->position(), 0});
    cord->set_position(1, Vec3{arm->transform().position2(), 0});
  }
  Rigidbody2D* torso = Corps.get();
  if (torso && yoyo) {
    const Vec2 to = yoyo->position() - torso->position();
    distyoyo = to.sqr_length();
    // The offset is not normalised, so the pull on the torso grows with the distance to the yo-yo.
    if (distyoyo > kTetherSquared) torso->add_force(to * kTether);
  }
  aim();
  // Stays set while the yo-yo is thrown or anchored, when the stick moves the torso; it is cleared
  // when the stick steers the yo-yo itself.
  bool swing = true;
  if (sk.take_release()) {
    yoyoPower = kThrowSteps;
    Cooldown = kReload;
    if (yoyo) yoyo->add_force(YoyoPower() * speedUlt);
  } else if (yoyo) {
    // Has to come before the freeze below: while Cooldown is 151 to 195 FreezeAll replaces this in
    // the same step. The yo-yo comes loose once Cooldown is 150 or less and yoyoPower has run out.
    if (yoyoPower <= 0) yoyo->set_constraints(Constraints::None);
    if (Cooldown <= kYoyoFree) {
      LegacySkeleton::push(yoyo, YoyoMoove(), speed * kYoyoSteer);
      swing = false;
    } else if (Cooldown >= kYoyoThrown) {
      yoyo->add_force(YoyoPower() * speedUlt);
    } else {
      yoyo->set_constraints(Constraints::FreezeAll);
    }
  }
  if (swing) {
    // The blast goes off once, at the first count at which the yo-yo is held still.
    if (Cooldown == kYoyoAnchored) {
      LegacySkeleton::show(ExplosionYoyo.get(), true);
      if (GameObject* area = ExplosionYoyoCollider.get(); area && yoyo) {
        area->transform().set_position(Vec3{yoyo->position(), area->transform().position().z});
        area->set_active(true);
      }
      trail(Color::white());
      LegacySkeleton::tint(ImageIsReady.get(), Color{0.1f, 0.1f, 0.1f, 1});
    }
    if (torso) torso->add_force({YoyoMoove().x * kSwing.x, YoyoMoove().y * kSwing.y});
  }
  if (Cooldown == 0) {
    trail(side());
    LegacySkeleton::tint(ImageIsReady.get(), IsBlue ? Color{0, 1, 1, 1} : Color{1, 0.705f, 0, 1});
  }
  LegacySkeleton::brake_step(yoyo, stopCounter);
}

void Yoyo::on_collision_enter(const Collision2D& c) { LegacySkeleton::brake_on_weapon(c, sk.rb.get(), stopCounter); }

}  // namespace hf
