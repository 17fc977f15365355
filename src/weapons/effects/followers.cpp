/*
 * Moves effect objects one physics step at a time, by forces on their bodies or by shifting their
 * transforms. The behaviours do not call one another; what they need of the owner (linked body,
 * aim, forward body) comes through the Effect they refer to. Follow, JoystickFollow and moveObj
 * restart their counters and speeds in on_enable, so an object that was switched off can be used
 * again. projAutour works on timers instead: it prepares its projectiles once and relaunches the
 * same ones at each activation.
 */
#include "weapons/effects/followers.h"

#include <cmath>

#include "core/layers.h"
#include "core/names.h"
#include "fighter/char_hp.h"
#include "platform/engine/engine.h"
#include "weapons/effects/colision_aera.h"
#include "weapons/effects/effect_support.h"
#include "weapons/framework/body_parts.h"

namespace hf {

namespace {
float velocity_angle(Vec2 v) { return std::atan2(v.y, v.x) * kRad2Deg; }
}  // namespace

// ---- Follow ----------------------------------------------------------------------------

void Follow::on_enable() {
  if (ca) ca->set_enabled(true);
  if (cc) cc->set_enabled(true);
  if (ae) ae->set_force_magnitude(0);
  time = 0;
  speedReturn = 1;
}

void Follow::fixed_update() {
  speedReturn += kSpeedGain;
  // The target is looked up on the first step ever and kept across later activations, because
  // on_enable does not clear firstTime.
  if (!firstTime) {
    if (eff && eff->rbLink) Cible = eff->rbLink->game_object();
    firstTime = true;
  }
  if (!Cible || !rb) {  // nothing to fly home to
    ++time;
    return;
  }
  dist = Cible->transform().position2() - transform().position2();
  // time is raised at the end of a step, so it first exceeds 30, at 31, on the 32nd step.
  if (time > kHarmlessSteps) {
    if (ca) ca->DAMAGE = kDamage;
    if (ae) ae->set_force_magnitude(kPush);
  }
  // dist is not normalised, so the pull acts like a spring that stiffens: 10 metres away on the
  // first step gives 10 * 1.3 = 13, and the factor grows by 0.3 per step.
  rb->add_force(dist * speedReturn);
  // A soft limit: above about 31.6 m/s (the root of 1000) the speed is divided by 1.05 per step
  // rather than cut to a maximum.
  if (rb->velocity().sqr_length() > kMaxSqrSpeed) rb->set_velocity(rb->velocity() / kBrake);
  if (dist.sqr_length() < kArrivalSqr && time > kMinFlightSteps) {
    game_object()->set_active(false);
    if (ca) {
      ca->set_enabled(false);
      ca->DAMAGE = 0;
    }
    if (ae) ae->set_force_magnitude(0);
  }
  rb->move_rotation(velocity_angle(rb->velocity()));
  ++time;
}

// ---- suiveur ---------------------------------------------------------------------------

void suiveur::fixed_update() {
  if (!Joueur) return;
  const Vec2 target = Joueur->transform().position2();
  const Vec2 own = transform().position2();
  // The speed is proportional to the gap, so the motion eases out near the target. With speed 1, a
  // gap of 10 metres and a step of 0.02 s, it moves 0.2 metres.
  xpos = speed * (target.x - own.x);
  ypos = speed * (delay + target.y - own.y);
  const float dt = game_time().fixed_delta_time;
  transform().translate(Vec3{xpos * dt, 0, 0});
  transform().translate(Vec3{0, ypos * dt, 0});
}

// ---- JoystickFollow --------------------------------------------------------------------

void JoystickFollow::on_enable() {
  speed = kStartSpeed;
  count = 0;
  Transparency = 1;
  hp = kStrikes;
  if (sprite) sprite->color = sprite->color.with_alpha(1);
}

void JoystickFollow::fixed_update() {
  if (effData) dirPlayer = effData->playDir;
  const Vec2 aim = dirPlayer ? dirPlayer->dirPower : Vec2{};
  if (rb) {
    rb->add_force(aim * speed);
    speed += kSpeedGain;
    // Drag grows with the square of the speed (1 at 10 m/s, 4 at 20 m/s), which holds back the
    // ever larger steering force.
    rb->set_linear_drag(rb->velocity().sqr_length() / 100);
    transform().set_rotation(velocity_angle(rb->velocity()) - angleRot);
  }
  count += 1;
  if (count > kFadeAfter) {
    // Fading takes about 50 steps from step 131. It changes the sprite alone: the missile stays
    // active and can still collide.
    Transparency = Transparency > 0 ? Transparency - kFadeStep : 0;
    if (Transparency < 0) Transparency = 0;
    if (sprite) sprite->color = sprite->color.with_alpha(Transparency);
  }
  if (sprite) {
    // Between -0.05 and 0.05 the sprite keeps its last side, so a centred stick does not make it
    // flicker.
    if (aim.x > 0.05f) sprite->flip_y = false;
    else if (aim.x < -0.05f) sprite->flip_y = true;
  }
}

void JoystickFollow::on_collision_enter(const Collision2D& c) {
  GameObject* o = c.game_object;
  if (!o) return;
  if ((o->layer() == layers::kTeamBody[1] || o->layer() == layers::kTeamBody[0]) && c.rigidbody && rb)
    c.rigidbody->add_force(rb->velocity());
  // The tag is tested first, so contacts with other objects do not use up a strike.
  if (o->compare_tag(strings::kTagWeapon) && --hp <= 0) game_object()->set_active(false);
}

// ---- projAutour ------------------------------------------------------------------------

void projAutour::on_enable() {
  if (!source) source = shared_sound_source();
  invoke("expl", kBurstDelay, [this] { expl(); }, true);
  if (!FirstTime) {
    FirstTime = true;
    invoke("InitEff", kInitDelay, [this] { InitEff(); });
  }
}

void projAutour::InitEff() {
  // The length of proj sets how many projectiles are launched; slots after the first are
  // overwritten with clones. The first is detached before cloning, so it no longer depends on the
  // ring, which switches itself off after the burst.
  if (proj.empty() || !proj[0]) return;
  GameObject* first = proj[0]->game_object();
  first->transform().set_parent(nullptr);
  for (size_t i = 1; i < proj.size(); ++i) {
    GameObject* copy = engine().clone(first);
    proj[i] = copy ? copy->get_component<Rigidbody2D>() : nullptr;
  }
  for (auto& p : proj) {
    if (!p) continue;
    if (auto* e = p->get_component<EFFECT_CLASS>())
      e->Init(eff ? eff->rbLink.get() : nullptr, eff ? eff->playDir.get() : nullptr, eff ? eff->teamEffect : 0);
  }
}

void projAutour::expl() {
  // The turn between two projectiles is in whole degrees (360 / n by integer division).
  const int turn = proj.empty() ? 0 : 360 / static_cast<int>(proj.size());
  for (auto& p : proj) {
    if (p) {
      GameObject* o = p->game_object();
      o->transform().set_position(transform().position());
      o->transform().set_rotation(transform().rotation());
      o->set_active(true);
      p->set_position(transform().position2());
      p->set_rotation(transform().rotation());
      // Projectiles are reused, so the speed left from an earlier burst is cleared before the new
      // impulse.
      p->set_velocity({});
      p->add_force(o->transform().up() * kImpulse, ForceMode::Impulse);
    }
    // The ring itself turns between launches, even for an empty slot, which keeps the spacing.
    // Eight slots turn 45 degrees each; seven turn 51, leaving a last gap of 54.
    transform().rotate(static_cast<float>(turn));
  }
  game_object()->set_active(false);
}

// The burst sound hangs on switching off: expl() deactivates the ring and so triggers it.
void projAutour::on_disable() { play_clip(source.get(), explose); }

// ---- moveObj ---------------------------------------------------------------------------

void moveObj::awake() {
  // Detached so that the explosion can stay active once the dart is switched off.
  if (Type == 2 && expl) expl->transform().set_parent(nullptr);
}

void moveObj::on_enable() {
  const bool upside_down = transform().rotation() > 180;
  if (Type == 0) {
    num = MAXNUM * 0.5f;
    mode = upside_down;
    if (player2) mode = !mode;
  } else if (Type == 1) {
    num = MAXNUM;
    acc = upside_down ? -std::fabs(acc) : std::fabs(acc);
    num = upside_down ? -std::fabs(num) : std::fabs(num);
  } else if (Type == 2) {
    num = 0;
  }
}

void moveObj::fixed_update() {
  const float dt = game_time().fixed_delta_time;
  Transform& t = transform();
  if (Type == 0) {
    if (mode) {
      // num is a speed that swings between the bounds, passing them by up to one step: with MAXNUM
      // 10 and acc 1 it falls to -11 before it turns.
      num += acc;
      if (num > MAXNUM) mode = false;
    } else {
      num -= acc;
      if (num < -MAXNUM) mode = true;
    }
    t.translate(Vec3{t.transform_direction(Vec2{0, num * dt}), 0});
  } else if (Type == 1) {
    if (!rbCentre && eff && eff->playDir) rbCentre = eff->playDir->AvanceCorps;
    if (rb && rbCentre) rb->set_velocity(rbCentre->velocity());
    // In an orbit MAXNUM is also the turn per step in degrees, while num is the sideways speed,
    // growing by acc up to 40 either way.
    t.rotate(MAXNUM);
    t.translate(Vec3{t.transform_direction(Vec2{num * dt, 0}), 0});
    num = clamp(num + acc, -kOrbitMax, kOrbitMax);
  } else if (Type == 2) {
    t.translate(Vec3{t.transform_direction(Vec2{0, num * dt}), 0});
    num -= acc;
  }
}

void moveObj::on_trigger_enter(Collider2D& other) {
  if (Type != 2) return;
  GameObject* o = other.game_object();
  if (!layers::is_body_layer(o->layer())) return;
  if (CharHP* hp = fighter_health(o))
    hp->stunAct(clamp(std::fabs(num / kStunDivisor), kStunMin, kStunMax));
  if (expl) {
    expl->transform().set_position(transform().position());
    expl->set_active(true);
  }
  game_object()->set_active(false);
}

}  // namespace hf
