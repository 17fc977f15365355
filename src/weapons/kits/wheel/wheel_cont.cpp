/*
 * Drives a pair of wheels and switches the owner between rolling on them and riding them. Each
 * activation flips mode: mount connects the second wheel's hinge to mainsR instead of PiedsR,
 * poses the body, freezes its rotation until welds take over, and starts the ground checks;
 * dismount undoes this. The controller's physics step sets the motors from the aim and the ground
 * direction those checks store in solDir, and while mode is on it keeps turning the limbs to the
 * torso. Ability 0 can also spend the shield on a turbo push.
 */
#include "weapons/kits/wheel/wheel_cont.h"

#include <cmath>

#include "core/layers.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "weapons/framework/balance_scripts.h"
#include "weapons/framework/foot_pair.h"

namespace hf {

namespace {
constexpr float kDegrees = 57.29578f;

float angle_of(Vec2 v) { return std::atan2(v.y, v.x) * kDegrees; }
}  // namespace

wheelCont::wheelCont() {
  // Refused when the first foot is taken; it claims nothing and is placed at the limb.
  initShape = InitShape{false, false, SlotClaim::FirstFootNone};
}

void wheelCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                           int equipedPart) {
  WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  seat_on_feet(*this, playDir.get(), rbBoots, bootPied, kImpactForce, kImpactRadius);
  invoke("size", kSizeDelay, [this] { size(); });
}

void wheelCont::start() {
  WeaponController::start();
  // Keeps the built torque, which run_motors puts back on each step; the speed is overwritten from
  // the aim.
  for (size_t i = 0; i < 2; ++i)
    if (hj[i]) wheelMotors[i] = {hj[i]->motor_speed(), hj[i]->max_motor_torque()};
  ShieldReady();
}

void wheelCont::size() { match_pair_scale(rbBoots); }

void wheelCont::setAttack(bool state) { set_balance_scripts(playDir.get(), state); }

void wheelCont::ShieldReady() {
  shield = true;
  for (auto& s : spShield)
    if (s) s->game_object()->set_active(true);
}

void wheelCont::ShieldRemove() {
  for (auto& s : spShield)
    if (s) s->game_object()->set_active(false);
}

void wheelCont::fixed_update() {
  count_down();
  take_direction();
  arm_and_fire(0);
  run_motors();
  if (mode) pose_rider();
}

void wheelCont::run_motors() {
  // A zero solDir counts as level ground: g is 0 and m is just the aim's x.
  const float g = solDir == Vec2{} ? 0 : angle_of(solDir) / kDegrees;
  // The aim's x turned by the ground's slope.
  const float m = direction.x * std::cos(g) - direction.y * std::sin(g);
  for (size_t i = 0; i < 2; ++i) {
    if (!hj[i]) continue;
    hj[i]->set_motor_speed(m * kMotor);
    hj[i]->set_max_motor_torque(wheelMotors[i].torque);
  }
}

void wheelCont::pose_rider() {
  PlayerDirection* o = playDir.get();
  if (!o) return;
  o->stunBras = kRiderStun;
  set_torso_scripts(o, false);
  // Equal and opposite pulls: they stretch the rider along the aim and, with both bodies present,
  // add no net force.
  if (o->BrasR[0]) o->BrasR[0]->add_force(direction * kRiderPull);
  if (o->PiedsR[0]) o->PiedsR[0]->add_force(direction * -kRiderPull);
  if (!o->corpsR) return;
  const float R = o->corpsR->rotation();
  // The limb offsets are mirrored by the side chosen at the last activation, not by the current
  // aim.
  const float s = dirX ? 1.0f : -1.0f;
  for (Rigidbody2D* b : {o->tete.get(), o->AvanceCorps.get()})
    if (b) b->move_rotation(R);
  for (Rigidbody2D* b : {o->mainsR[0].get(), o->mainsR[1].get(), o->BrasR[0].get(), o->BrasR[1].get()})
    if (b) b->move_rotation(R + kHandTurn * s);
  for (auto& b : o->PiedsR)
    if (b) b->move_rotation(R + kFootTurn * s);
  for (auto& b : o->JambesR)
    if (b) b->move_rotation(R + kLegTurn * s);
}

void wheelCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  dirX = !playDir || playDir->dirPower.x >= 0;
  fire(DashAttack.get(), numAbility);
}

// Entries may be null, so callers test each one. Freezing and releasing share this list, so both
// reach the same bodies.
std::vector<Rigidbody2D*> wheelAbility::rider_bodies() const {
  PlayerDirection* o = playDir.get();
  if (!o) return {};
  return {o->corpsR.get(),    o->tete.get(),      o->AvanceCorps.get(), o->mainsR[0].get(),
          o->mainsR[1].get(), o->BrasR[0].get(),  o->BrasR[1].get(),    o->PiedsR[0].get(),
          o->PiedsR[1].get(), o->JambesR[0].get(), o->JambesR[1].get()};
}

void wheelAbility::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  const Vec2 before = PowerHit;
  begin(timeAb, playdirPl, numAbility, TeamAb);
  // A nonzero ability number keeps the PowerHit from before begin, whatever begin stored.
  if (numAbility != 0) PowerHit = before;
  TotalTime = static_cast<float>(time);
  wheelCont* w = Wheel.get();
  if (!w) return;
  if (!FirstTime) {
    FirstTime = true;
    champ1 = make_effect(0, game_object(), w->rbBoots[0].get());
    Rigidbody2D* second = w->rbBoots[1].get();
    champ2 = make_effect(0, second ? second->game_object() : nullptr, second);
  }
  // Flipped before the shield is spent, so the turbo belongs to the mode being entered.
  w->mode = !w->mode;
  // The flag is cleared at once, so another use before kShieldBack has passed still changes mode
  // but gets no turbo, effects or sound.
  if (numAbility == 0 && w->shield) {
    for (auto& c : {champ1, champ2}) {
      if (!c) continue;
      c->transform().set_local_position(Vec3{});
      c->set_active(true);
    }
    w->shield = false;
    w->invoke("ShieldReady", wheelCont::kShieldBack, [w] { w->ShieldReady(); });
    w->ShieldRemove();
    if (w->mode)
      turboMoto = kTurboSteps;
    else
      turboRollers = kTurboSteps;
    play_clip(source.get(), dash, 0.4f);
  }
  if (w->mode)
    mount();
  else
    dismount();
}

void wheelAbility::mount() {
  wheelCont* w = Wheel.get();
  PlayerDirection* o = playDir.get();
  if (!o) return;
  if (w->hj[1]) w->hj[1]->set_connected_body(o->mainsR[0].get());
  riderAngle = std::atan2(PowerHit.y, PowerHit.x) * kDegrees;
  if (numAb != 0) log::debug(game_object()->name(), ": pose ", o->dirPower.x, ",", o->dirPower.y, " aim ", PowerHit.x, ",", PowerHit.y);
  // Posed before paralyse, so that the freeze holds these angles until setJoint welds the limbs
  // and lifts it.
  setRiderPose(numAb != 0 ? PowerHit : o->dirPower);
  paralyse();
  for (auto& p : w->bootPied)
    if (p) p->set_enabled(false);
  invoke("setJoint", kWeldDelay, [this] { setJoint(); }, true);
  w->setAttack(false);
  // The repeating check first runs after kFirstCheck; this call gives the motors a slope at once.
  checkGround();
  invoke_repeating("checkGround", kFirstCheck, kCheckPeriod, [this] { checkGround(); });
  body_lock(true);
}

void wheelAbility::dismount() {
  wheelCont* w = Wheel.get();
  PlayerDirection* o = playDir.get();
  // Both timers stop first: a weld still pending from a short ride would otherwise tie the limbs
  // together after the dismount.
  cancel_invoke("checkGround");
  cancel_invoke("setJoint");
  if (w->hj[1] && o) w->hj[1]->set_connected_body(o->PiedsR[1].get());
  // The list keeps the entries of earlier rides, whose welds are gone already.
  for (auto& j : fj)
    if (j) destroy(j.get());
  unParalyse();
  for (auto& p : w->bootPied)
    if (p) p->set_enabled(true);
  if (owner_alive(o)) w->setAttack(true);
  body_lock(false);
}

// The body hinge stays straight while a ride's ability runs; its own limits come back after.
void wheelAbility::body_lock(bool on) {
  HingeJoint2D* corp = playDir ? playDir->corp.get() : nullptr;
  if (!corp) return;
  // Only the first lock saves the limits; a repeat would save the 0 to 0 range that fixed_update
  // sets and lose the real ones. A second release, from the timer and then the dismount, does
  // nothing.
  if (on && !bodyLocked_) {
    bodyLimits_ = corp->limits();
    bodyLimited_ = corp->use_limits();
    bodyLocked_ = true;
  } else if (!on && bodyLocked_) {
    corp->set_limits(bodyLimits_);
    corp->set_use_limits(bodyLimited_);
    bodyLocked_ = false;
  }
}

void wheelAbility::setRiderPose(Vec2 a) {
  PlayerDirection* o = playDir.get();
  directX = a.x >= 0;
  // Adds to riderAngle, so mount must compute the angle afresh before it calls this.
  riderAngle += rotAdjust;
  if (!o) return;
  for (Rigidbody2D* b : {o->corpsR.get(), o->tete.get(), o->AvanceCorps.get()})
    if (b) b->set_rotation(riderAngle);
  const float s = a.x < 0 ? -1.0f : 1.0f;
  for (Rigidbody2D* b : {o->mainsR[0].get(), o->mainsR[1].get(), o->BrasR[0].get(), o->BrasR[1].get()})
    if (b) b->set_rotation(riderAngle + wheelCont::kHandTurn * s);
  for (auto& b : o->PiedsR)
    if (b) b->set_rotation(riderAngle + wheelCont::kFootTurn * s);
  for (auto& b : o->JambesR)
    if (b) b->set_rotation(riderAngle + wheelCont::kLegTurn * s);
}

void wheelAbility::paralyse() {
  for (Rigidbody2D* b : rider_bodies())
    if (b) b->set_constraints(b->constraints() | Constraints::FreezeRotation);
}

void wheelAbility::unParalyse() {
  for (Rigidbody2D* b : rider_bodies())
    if (b) b->set_constraints(b->constraints() & ~Constraints::FreezeRotation);
}

void wheelAbility::setJoint() {
  PlayerDirection* o = playDir.get();
  if (!o) return;
  // The second of mainsR and of PiedsR is welded to the first, and the first to BrasR or JambesR,
  // so each chain moves as one piece. A pair with a missing body is skipped.
  const std::pair<Rigidbody2D*, Rigidbody2D*> welds[] = {{o->mainsR[0].get(), o->BrasR[0].get()},
                                                         {o->mainsR[1].get(), o->mainsR[0].get()},
                                                         {o->PiedsR[0].get(), o->JambesR[0].get()},
                                                         {o->PiedsR[1].get(), o->PiedsR[0].get()}};
  for (auto [on, to] : welds) {
    if (!on || !to) continue;
    auto* j = on->game_object()->add_component<FixedJoint2D>();
    j->set_connected_body(to);
    fj.emplace_back(j);
  }
  unParalyse();
}

void wheelAbility::checkGround() {
  PlayerDirection* o = playDir.get();
  if (!o || !o->rb2 || !Wheel) return;
  const float a = o->rb2->rotation() / kDegrees;
  const Vec2 right{std::cos(a), std::sin(a)};
  // The ray follows the body's own right axis, towards the side the rider faces, so it tilts with
  // the body.
  Wheel->solDir = traceRay(o->rb2->position(), right * (directX ? kRayLength : -kRayLength));
}

// Returns the direction along the ground, which is the normal turned a quarter clockwise: a normal
// of (-0.6, 0.8) gives (0.8, 0.6), a rise to the right of about 37 degrees. A miss counts as
// level.
Vec2 wheelAbility::traceRay(Vec2 source, Vec2 dir) {
  const RaycastHit2D hit = Physics2D::linecast(source, source + dir, layers::mask(layers::kTerrain));
  if (hit) return {hit.normal.y, -hit.normal.x};
  return {1, 0};
}

void wheelAbility::fixed_update() {
  --time;
  wheelCont* w = Wheel.get();
  // The end of the count stops the push and gives the hinge limits back, but leaves mode alone:
  // the ride lasts until the next activation.
  if (time <= 0) {
    set_enabled(false);
    turboMoto = turboRollers = 0;
    body_lock(false);
  } else if (w && turboMoto > 0) {
    if (playDir && playDir->AvanceCorps) playDir->AvanceCorps->add_force(PowerHit * kRidingTurbo);
    for (auto& b : w->rbBoots)
      if (b) b->add_force(PowerHit * kRidingTurbo);
  } else if (w && turboRollers > 0) {
    for (auto& b : w->rbBoots)
      if (b) b->add_force(PowerHit * kRollingTurbo);
  }
  if (time > 0 && w && w->mode && playDir && playDir->corp) {
    playDir->corp->set_use_limits(true);
    playDir->corp->set_limits(0, 0);
  }
}

void wheelCol::on_collision_enter(const Collision2D& c) {
  // The pointer is tested first because it is dereferenced for lava_ground.
  if (c.game_object && lava_ground(*c.game_object)) collider_off_a_moment(*this, cc.get());
}

void wheelCol::reactiveCC() {
  if (cc) cc->set_enabled(true);
}

}  // namespace hf
