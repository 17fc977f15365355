/*
 * Steers the saw's bodies and turns its blade on each physics step, while a second component on
 * the blade runs the growth. The two meet in the controller's secondControl: ground contacts of
 * the grown blade raise it and roll() spends one a step. The scale, layer, radius and torso
 * balance that change during a growth are put back in end_growth(), so a change to one side needs
 * its match on the other.
 */
#include "weapons/kits/circular_saw/circular_saw_cont.h"

#include <cmath>

#include "core/names.h"
#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "fighter/match_list.h"
#include "weapons/framework/team.h"

namespace hf {

CircularSawCont::CircularSawCont() {
  initShape.switch_off_first = false;
  initShape.keep_part = false;
}

void CircularSawCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                                 int equipedPart) {
  WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  // The handle swings on the hand by itself, out of the kit's hierarchy, with the blade on it.
  if (hj) hj->transform().set_parent(transform().parent());
  if (hjRot && rbManche) hjRot->set_connected_body(rbManche.get());
  // Once outside the kit's hierarchy the handle no longer follows the kit's scale, so size()
  // copies it over after the delay.
  invoke("size", kSizeDelay, [this] { size(); });
}

void CircularSawCont::size() {
  if (rbManche) rbManche->transform().set_local_scale(transform().local_scale());
}

void CircularSawCont::start() {
  WeaponController::start();
  if (sp) sp->color = kBladeReady;
  if (spManche) spManche->color = kHandleReady;
}

// Motor speed and mirroring change together so that the hooks lead the turn. Inside the dead zone
// both stay as they were: after a push to the right, x = 0.05 leaves the motor at +1000.
void CircularSawCont::spin() {
  if (!hjRot) return;
  const float x = direction.x;
  if (x > kSpinDeadZone) {
    hjRot->set_motor_speed(kSpinSpeed);
    if (sp) sp->flip_x = true;
  } else if (x < -kSpinDeadZone) {
    hjRot->set_motor_speed(-kSpinSpeed);
    if (sp) sp->flip_x = false;
  }
}

void CircularSawCont::fixed_update() {
  const bool cooled = count_down();
  --unable;
  take_direction();
  if (cooled) {
    if (sp) sp->color = kBladeReady;
    if (spManche) spManche->color = kHandleReady;
  }
  handle(rbAttached.get(), maniment);
  handle(rbManche.get(), maniment);
  handle(Rb.get(), maniment);
  arm_and_fire(0);
  spin();
}

void CircularSawCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  if (spManche) spManche->color = kHandleUsed;
  fire(DashAttack.get(), numAbility);
  if (sp) sp->color = kBladeGrown;
}

// ---- the growth ----

void CircularSawGrow::awake() {
  KitAbility::awake();
  cc = game_object()->get_component<CircleCollider2D>();
}

// Rounding can push the ratio just past 1, where acos gives no number, hence the clamp. acos
// covers 0 to 180 and the sign tells down from up: aim (0, -1) gives 90, aim (0, 1) gives -90.
float CircularSawGrow::aim_angle(Vec2 aim) {
  const float len = aim.length();
  if (len < 1e-15f) return 0;
  const float a = std::acos(clamp(aim.x / len, -1.0f, 1.0f)) * kRad2Deg;
  return aim.y <= 0 ? a : -a;
}

Vec2 CircularSawGrow::roll_direction(Vec2 normal, Vec2 aim) {
  // A quarter turn counter-clockwise, exactly, so that a right angle with the aim stays one.
  Vec2 along = Vec2{-normal.y, normal.x} * kRollSpeed;
  // On flat ground, normal (0, 1), along starts as (-0.8, 0); an aim of (1, 0) gives a dot of -0.8
  // and turns it to (0.8, 0). An aim straight down gives 0 and turns it too, while a zero aim
  // leaves it as it is.
  if (along.length() * aim.length() >= 1e-15f && dot(along, aim) <= 0) along = -along;
  return along;
}

void CircularSawGrow::scale_teeth(float f) {
  if (!saw) return;
  for (auto& t : saw->scie) {
    if (!t) continue;
    Transform& tr = t->transform();
    const Vec3 s = tr.local_scale();
    tr.set_local_scale(Vec3{s.x * f, s.y * f, s.z});
  }
}

// Can run many times in one growth, so it marks only scripts it finds enabled; one that was off
// before the growth stays unmarked and is not switched on at the end.
void CircularSawGrow::balance_off() {
  PlayerDirection* owner = playDir.get();
  if (!owner) return;
  for (size_t i = 0; i < owner->corps.size(); ++i) {
    Equilibre* e = owner->corps[i].get();
    if (e && e->enabled()) {
      e->set_enabled(false);
      torsoTaken[i] = true;
    }
  }
  for (auto& p : owner->pieds)
    if (p) p->haut = false;
}

void CircularSawGrow::balance_back() {
  PlayerDirection* owner = playDir.get();
  const CharHP* hp = owner ? owner->CharData.get() : nullptr;
  const MatchList* list = MatchList::find();
  // A fighter knocked out, or a match that is over, stays as it is.
  const bool awake = owner && (!hp || (hp->Hp > 0 && !hp->death)) && !(list && list->match_ended());
  for (size_t i = 0; i < torsoTaken.size(); ++i) {
    if (torsoTaken[i] && awake && owner->corps[i]) owner->corps[i]->set_enabled(true);
    // Cleared even when nothing is given back, so that a mark can't carry over into the next
    // growth.
    torsoTaken[i] = false;
  }
}

void CircularSawGrow::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = static_cast<float>(time);
  play_clip(source.get(), grow);
  scale_teeth(kGrowth);
  game_object()->set_layer(team::to_wall_layer(game_object()->layer()));
  if (cc) cc->set_radius(kGrownRadius);
  ler = aim_angle(PowerHit);
  if (steep()) balance_off();
  if (!saw) return;
  saw->secondControl = 0;
  if (Rigidbody2D* blade = saw->Rb.get()) {
    Transform& t = blade->transform();
    const Vec3 s = t.local_scale();
    t.set_local_scale(Vec3{s.x * kGrowth, s.y * kGrowth, s.z});
  }
}

void CircularSawGrow::end_growth() {
  set_enabled(false);
  if (saw && saw->Rb) {
    Transform& t = saw->Rb->transform();
    const Vec3 s = t.local_scale();
    t.set_local_scale(Vec3{s.x / kGrowth, s.y / kGrowth, s.z});
  }
  scale_teeth(1 / kGrowth);
  game_object()->set_layer(team::from_wall_layer(game_object()->layer()));
  if (saw && saw->sp) saw->sp->color = CircularSawCont::kBladeSpent;
  balance_back();
  if (cc) cc->set_radius(kRadius);
}

void CircularSawGrow::roll() {
  CircularSawCont* s = saw.get();
  if (!s || s->secondControl <= 0) return;
  // The count is read before it drops: a fresh roll of 40 sets velocities for counts 40 to 17,
  // then only pushes for 16 to 1. With dirParal 0.8 long the torso is carried at 24 m/s and the
  // saw at 32.
  const int left = s->secondControl;
  s->secondControl -= 1;
  PlayerDirection* owner = playDir.get();
  Rigidbody2D* torso = owner ? owner->corpsR.get() : nullptr;
  Rigidbody2D* avance = owner ? owner->AvanceCorps.get() : nullptr;
  if (left <= kEaseSteps) {
    if (torso) torso->add_force(dirParal * kTorsoRoll);
    if (avance) avance->add_force(dirParal * kAvanceRoll);
    for (Rigidbody2D* b : {s->Rb.get(), s->rbManche.get()})
      if (b) b->add_force(dirParal * kSawRoll);
    return;
  }
  if (torso) torso->set_velocity(dirParal * kTorsoRoll);
  // Where the forward body is the torso itself, its backward velocity would undo the carry.
  if (avance && avance != torso) avance->set_velocity(dirParal * kAvanceRoll);
  for (Rigidbody2D* b : {s->Rb.get(), s->rbManche.get()})
    if (b) b->set_velocity(dirParal * kSawRoll);
  if (!owner) return;
  for (auto* limbs : {&owner->mainsR, &owner->PiedsR, &owner->JambesR, &owner->BrasR})
    for (auto& b : *limbs)
      if (b) b->add_force(dirPerp * kLimbsDown);
}

void CircularSawGrow::fixed_update() {
  --time;
  if (time <= 0) end_growth();
  PlayerDirection* owner = playDir.get();
  if (owner && saw) {
    // The handle hangs along its own -y, so 90 degrees are added to point it along the aim: aim
    // (1, 0) gives 90, which turns -y to +x.
    const float a = std::atan2(owner->dirPower.y, owner->dirPower.x) * kRad2Deg + 90;
    if (saw->rbManche) saw->rbManche->move_rotation(a);
    if (saw->rbAttached) saw->rbAttached->move_rotation(a);
  }
  if (time >= kPushFrom) {
    if (saw && saw->rbManche) saw->rbManche->add_force(dirParal * kHandlePush, ForceMode::Impulse);
    if (steep()) balance_off();
  }
  roll();
}

void CircularSawGrow::on_collision_enter(const Collision2D& c) {
  // Without the enabled() test, a contact after the growth would switch the balance off with no
  // end_growth() to come and give it back.
  if (!enabled() || !c.game_object || !saw) return;
  const GameObject& o = *c.game_object;
  if (o.compare_tag(strings::kTagGround) || o.compare_tag(strings::kTagProp) ||
      o.compare_tag(strings::kTagBounceGround)) {
    // Repeated contacts settle instead of adding up: 0 gives 40, then 48, then 49, and 49 / 5 + 40
    // is 49 again.
    saw->secondControl = saw->secondControl / kRollCarry + kRollSteps;
    solNorm = c.get_contact(0).normal;
    dirPerp = -solNorm;
    dirParal = roll_direction(solNorm, playDir ? playDir->dirPower : Vec2{});
    balance_off();
  }
  if (o.compare_tag(strings::kTagWeapon)) saw->secondControl = 0;
}

}  // namespace hf
