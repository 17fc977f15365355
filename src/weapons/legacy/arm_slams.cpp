/*
 * Three melee weapons, each built round a power release and a falling Cooldown. The axe throws its
 * wearer up, drives it down and raises a spike where it lands; the lancer either spins or launches
 * a spike; the saw grows its teeth and drags the fighter along whatever it bites. What a release
 * changes, such as layers, constraints, tooth size and balance, is undone at a fixed count, so a
 * new phase must keep both halves paired.
 */
#include "weapons/legacy/arm_slams.h"

#include <cmath>

#include "core/names.h"
#include "fighter/balance.h"
#include "fighter/player_direction.h"
#include "platform/engine/random.h"
#include "weapons/framework/balance_scripts.h"
#include "weapons/legacy/thrown_part.h"

namespace hf {

namespace {
constexpr float kStep = LegacySkeleton::kStep;
constexpr Color kBlack{0, 0, 0, 1};

// The map's tiles, platforms among them, carry the ground tags.
bool is_ground(const GameObject& o) {
  return o.compare_tag(strings::kTagGround) || o.compare_tag(strings::kTagBounceGround);
}

void add_constraints(Rigidbody2D* b, unsigned bits, bool on) {
  // Sets or clears just the given bits; a missing body is passed over.
  if (b) b->set_constraints(on ? (b->constraints() | bits) : (b->constraints() & ~bits));
}

// Switched off, placed at `at` with `degrees` about z and switched on again.
void raise(GameObject& o, Vec2 at, float degrees) {
  // The object is still off on return. The callers switch it on themselves, which lets the axe
  // reset the scale first. Transform and body both get the pose, so that they agree when it wakes.
  o.set_active(false);
  o.transform().set_position(Vec3{at, o.transform().position().z});
  o.transform().set_rotation(degrees);
  if (auto* body = o.get_component<Rigidbody2D>()) {
    body->set_position(at);
    body->set_rotation(degrees);
  }
}
}  // namespace

// ---- axe ----

namespace {
constexpr int kJumpAbove = 250, kSlamAbove = 210, kLanded = 150, kSpikeFrom = 144;
constexpr float kSideways = 150, kJump = 1000, kSlam = -300, kAxeSlam = -500;
}  // namespace

void Hache::start() {
  sk.set_up(*this, true);
  LegacySkeleton::tint(symboleUlt.get(), side());
}

// A swing goes by counts: above 250 the torso is pushed up, from 249 to 211 torso and axe are
// driven down, and at 150 layer and rotation are restored. Count 250 itself gets no push.
void Hache::fixed_update() {
  ++sk.timeFirsAtt;
  --Cooldown;
  LegacySkeleton::push(Bras.get(), sk.direction, sk.maniment);
  sk.aim();
  sk.arm(Cooldown <= 0);
  sk.release(Cooldown <= 0, !sk.aiming());
  if (sk.take_release()) {
    Cooldown = kReload;
    ThrownPart::swap_layer(game_object(), true);
    add_constraints(Corps.get(), Constraints::FreezeRotation, true);
    LegacySkeleton::tint(symboleUlt.get(), Color::white());
    Impact = false;
  }
  Rigidbody2D* torso = Corps.get();
  if (torso && Cooldown > kJumpAbove)
    torso->add_force({sk.direction.x * kSideways * kStep, kJump * kStep}, ForceMode::Impulse);
  if (Cooldown > kSlamAbove && Cooldown < kJumpAbove) {
    if (torso) torso->add_force({sk.direction.x * kSideways * kStep, kSlam * kStep}, ForceMode::Impulse);
    if (Rigidbody2D* b = sk.rb.get()) b->add_force({0, kAxeSlam * kStep}, ForceMode::Impulse);
  }
  if (Cooldown == kLanded) {
    ThrownPart::swap_layer(game_object(), false);
    add_constraints(torso, Constraints::FreezeRotation, false);
  }
  if (Cooldown <= 0) LegacySkeleton::tint(symboleUlt.get(), side());
}

void Hache::on_trigger_enter(Collider2D& other) {
  GameObject* o = other.game_object();
  if (!o) return;
  const int l = o->layer();
  if (!(is_ground(*o) || l == 8 || l == 11)) return;
  GameObject* spike = Montagne.get();
  // One spike per swing: it needs a count from 144 to 1, a spike that is not still out and no
  // earlier impact. Impact is cleared at the release.
  if (!spike || spike->active_self() || Cooldown < 1 || Cooldown > kSpikeFrom || Impact) return;
  sk.play(PowerAbility);
  raise(*spike, transform().position2(), transform().rotation());
  // Clears whatever scale the spike was left with after its last use.
  spike->transform().set_local_scale(Vec3{1, 1, 1});
  spike->set_active(true);
  Impact = true;
}

// ---- lancer ----

namespace {
constexpr float kSpinKick = 20, kSpinSpeed = 30, kSpinTorque = 150;
constexpr float kStunned = 100;
}  // namespace

void Lancier::ready_tint() {
  // Only the symbol of the drawn power lights up: 1 is the spin, with its electric sign, and 0 the
  // spike. Both symbols are blackened at a release, so the next draw stays hidden until the reload
  // ends.
  if (PowerDiff == 1) {
    LegacySkeleton::tint(symboleUlt2.get(), side());
    LegacySkeleton::show(ElectricIndic.get(), true);
  } else {
    LegacySkeleton::tint(symboleUlt.get(), side());
  }
}

void Lancier::start() {
  sk.set_up(*this, true);
  PowerDiff = rng().range(0, 2);
  LegacySkeleton::tint(symboleUlt.get(), kBlack);
  LegacySkeleton::tint(symboleUlt2.get(), kBlack);
  ready_tint();
  if (Rigidbody2D* other = AutreBras.get())
    if (auto* hinge = other->get_component<HingeJoint2D>()) hinge->set_use_limits(false);
}

void Lancier::fixed_update() {
  ++sk.timeFirsAtt;
  --Cooldown;
  // While spinning neither arm follows the stick, or the pushes would work against the turn.
  if (!rot) {
    LegacySkeleton::push(Bras.get(), sk.direction, sk.maniment);
    LegacySkeleton::push(AutreBras.get(), sk.direction * -1, ReculLance);
  }
  sk.aim();
  if (Cooldown <= 0) ready_tint();
  sk.arm(Cooldown <= 0);
  sk.release(Cooldown <= 0, !sk.aiming());
  Rigidbody2D* body = sk.rb.get();
  if (sk.take_release()) {
    sk.play(PowerAbility);
    Cooldown = kReload;
    LegacySkeleton::tint(symboleUlt.get(), kBlack);
    LegacySkeleton::tint(symboleUlt2.get(), kBlack);
    LegacySkeleton::show(ElectricIndic.get(), false);
    if (PowerDiff == 1) {
      LegacySkeleton::show(ElectricPatch.get(), true);
      // Replaces the ordinary reload set a few lines above, so the spin has its own length.
      Cooldown = kSpinReload;
      rot = true;
      if (body) {
        // The spin takes up the way the body already turns; at rest it starts in the negative
        // sense. The steady torque further down goes by the side of the aim instead.
        const float sign = body->angular_velocity() > 0 ? 1.0f : -1.0f;
        body->add_torque(sign * kSpinKick, ForceMode::Impulse);
        body->set_angular_velocity(sign * kSpinSpeed);
      }
    } else if (GameObject* spike = Montagne.get()) {
      const SpriteRenderer* tip = symboleUlt.get();
      // The spike starts at the tip symbol, or at the weapon's own position if there is none.
      const Vec2 at = tip ? tip->transform().position2() : transform().position2();
      raise(*spike, at, transform().rotation());
      spike->set_active(true);
      if (auto* b = spike->get_component<Rigidbody2D>()) {
        // Stops leftover motion from the last launch, so the impulse alone sets the new speed. It
        // follows the activation, so that it acts on a live body.
        b->set_velocity({});
        b->add_force(sk.Power * kSpike, ForceMode::Impulse);
      }
    }
    PowerDiff = rng().range(0, 2);
  }
  if (Cooldown > kSpinUntil) {
    // Written anew on every step of the spin, so the stun does not run out before it ends.
    if (PlayerDirection* d = DirPlayer2.get()) d->stunBras = kStunned;
    if (body) body->add_torque(sk.Power.x > 0 ? kSpinTorque : -kSpinTorque);
  } else {
    rot = false;
  }
}

// ---- circular saw ----

namespace {
constexpr int kPushFrom = 200, kSlowDriveFrom = 16, kGripLong = 40;
constexpr float kTooth = 3, kLastTooth = 1.2f;
constexpr float kOutRadius = 1, kInRadius = 0.5f;
constexpr float kMancheKick = 4, kTorsoDrive = 30, kTorso2Drive = -5, kSawDrive = 40, kGrip = 20;
constexpr Color kLameReload{0.7f, 0.7f, 0.7f, 1};
}  // namespace

float SCi::release_angle(Vec2 power) {
  // Angles grow downwards from the right: right is 0, straight down 90, left 180, and straight up
  // -90. A zero aim gives 0, which avoids dividing by zero and lies outside the drop range. The
  // clamp keeps rounding from pushing the cosine past 1, where acos has no result.
  if (power.x == 0 && power.y == 0) return 0;
  const float a = std::acos(std::clamp(power.x / power.length(), -1.0f, 1.0f)) * 57.29578f;
  return power.y <= 0 ? a : -a;
}

void SCi::start() {
  sk.set_up(*this, true);
  joint = get_component<HingeJoint2D>();
  LegacySkeleton::tint(symboleUlt.get(), side());
  LegacySkeleton::tint(symboleUltLame.get(), Color::white());
}

// Switching off may be repeated; switching on works once per switch-off. The flag is cleared
// before the owner is checked, so a dead fighter stays limp and is not revived by a later call.
void SCi::torso_balance(bool on) {
  if (!on) {
    set_torso_scripts(DirPlayer2.get(), false);
    balance_off_ = true;
    return;
  }
  if (!balance_off_) return;
  balance_off_ = false;
  if (owner_alive(DirPlayer2.get())) set_torso_scripts(DirPlayer2.get(), true);
}

void SCi::drop() {
  torso_balance(false);
  if (PlayerDirection* d = DirPlayer2.get())
    for (auto& foot : d->pieds)
      if (Pied* p = foot.get()) p->haut = false;
}

// Aimed within 45 degrees of straight down, the fighter drops onto the saw.
void SCi::drop_test() {
  // An aim of (0.6, -0.8) has an angle of about 53 degrees and drops; (0.8, -0.6) has about 37 and
  // does not.
  if (lastReleaseAngle > 45 && lastReleaseAngle < 135) drop();
}

void SCi::teeth(bool out) {
  for (size_t i = 0; i < DentDeScie.size(); ++i) {
    GameObject* t = DentDeScie[i].get();
    if (!t) continue;
    Vec3 s = t->transform().local_scale();
    // The last entry grows by 1.2 in both directions, the others by 3 in length only. Retracting
    // divides by the same factors, so the calls must alternate: a tooth of 0.5 goes to 1.5 and
    // back, but growing twice would leave it at 4.5.
    if (i + 1 < DentDeScie.size()) {
      s.y = out ? s.y * kTooth : s.y / kTooth;
    } else {
      s.x = out ? s.x * kLastTooth : s.x / kLastTooth;
      s.y = out ? s.y * kLastTooth : s.y / kLastTooth;
    }
    t->transform().set_local_scale(s);
  }
}

void SCi::drive() {
  if (secondControl <= 0) return;
  // Tested before the count falls: above 16 the velocities are set outright, and the last 16 steps
  // only add forces, so the drag fades out.
  const bool set = secondControl > kSlowDriveFrom;
  --secondControl;
  // With an aim of (1, 0) and a grip of (0, -1) the saw and its handle get (40, -20): forward and
  // pressed against the surface.
  const Vec2 saw = sk.Power * kSawDrive + aderance * kGrip;
  const std::pair<Rigidbody2D*, Vec2> moves[] = {
      {Corps.get(), sk.Power * kTorsoDrive}, {Corps2.get(), sk.Power * kTorso2Drive}, {sk.rb.get(), saw}, {Manche.get(), saw}};
  for (auto [b, v] : moves) {
    if (!b) continue;
    if (set) b->set_velocity(v);
    else b->add_force(v);
  }
}

void SCi::fixed_update() {
  ++sk.timeFirsAtt;
  --Cooldown;
  for (Rigidbody2D* b : {Bras.get(), Manche.get(), sk.rb.get()}) LegacySkeleton::push(b, sk.direction, sk.maniment);
  sk.aim();
  // The blade turns by the side of the last aim; an x of exactly 0 counts as the negative side.
  if (HingeJoint2D* j = joint.get()) j->set_motor_speed(sk.Power.x > 0 ? kMotor : -kMotor);
  if (Cooldown <= 0) {
    LegacySkeleton::tint(symboleUlt.get(), side());
    LegacySkeleton::tint(symboleUltLame.get(), Color::white());
  }
  if (unable > 0) --unable;
  sk.arm(Cooldown <= 0);
  sk.release(Cooldown <= 0, !sk.aiming());
  if (sk.take_release()) {
    sk.play(PowerAbility);
    Cooldown = kReload;
    LegacySkeleton::tint(symboleUlt.get(), isBlue ? Color{0.031f, 0.211f, 0.443f, 1} : Color{0.27f, 0.0235f, 0.047f, 1});
    LegacySkeleton::tint(symboleUltLame.get(), kLameReload);
    teeth(true);
    ThrownPart::swap_layer(game_object(), true);
    if (CircleCollider2D* c = circle.get()) c->set_radius(kOutRadius);
    lastReleaseAngle = release_angle(sk.Power);
    drop_test();
    if (BoxCollider2D* b = box.get()) b->set_enabled(true);
  }
  if (Cooldown >= kPushFrom) {
    if (Rigidbody2D* m = Manche.get()) m->add_force(sk.Power * kMancheKick, ForceMode::Impulse);
    // Tested again on each of these steps, so a downward release keeps the balance off while the
    // handle is being pushed.
    drop_test();
  }
  // Undoes the release: teeth, layer, balance and the blade's radius. The balance returns here
  // even if it was a wall contact that switched it off.
  if (Cooldown == kRetract) {
    teeth(false);
    ThrownPart::swap_layer(game_object(), false);
    torso_balance(true);
    if (CircleCollider2D* c = circle.get()) c->set_radius(kInRadius);
  }
  if (Cooldown == kDriveEnd) {
    secondControl = 0;
    return;
  }
  drive();
}

void SCi::on_collision_enter(const Collision2D& c) {
  GameObject* o = c.game_object;
  if (!o || Cooldown <= kRetract) return;
  if (unable <= 0 && (is_ground(*o) || o->compare_tag(strings::kTagBlock))) {
    // From rest a touch gives 35 steps, and a second one right after it gives 42. Since only a
    // fifth of the remainder carries over, repeated touches settle below 44 and cannot stretch the
    // drive without end.
    secondControl = secondControl / 5 + 35;
    drop();
    // A fresh grip (the drive had less than 25 steps left) takes the wall's direction.
    if (secondControl < kGripLong && c.contact_count > 0) {
      const Vec2 to = c.get_contact(0).point - transform().position2();
      const float len = to.length();
      // The direction from the saw to the contact, at length 1. A contact exactly at the centre
      // has no direction and gives no grip.
      aderance = len > 0 ? to * (1 / len) : Vec2{};
    }
  }
  if (o->compare_tag(strings::kTagWeapon)) {
    // Meeting a weapon ends the drive at once, and ground or blocks cannot restart it until unable
    // has counted down.
    secondControl = 0;
    unable = kRefuse;
  }
}

}  // namespace hf
