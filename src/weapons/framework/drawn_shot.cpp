/*
 * Drives a drawn weapon through a controller and a shot ability that share the controller's draw
 * counter, pace and recoil. The controller starts the ability once the draw is far enough, and the
 * ability then pulls the arms, advances the counter and looses a pooled projectile at kShootAt.
 * Loosing sets the counter back to 0, so each shot needs a new draw. hold_owner_for_power switches
 * to the burst's pace, and shot_ended restores the normal one. Both classes draw the string in
 * late_update, the controller only while its constant ability is off.
 */
#include "weapons/framework/drawn_shot.h"

#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "weapons/framework/balance_scripts.h"

namespace hf {

namespace {
bool pushed(Vec2 v) { return v.sqr_length() != 0; }
}  // namespace

// ---- the controller ------------------------------------------------------------------------

DrawnShotCont::DrawnShotCont() { initShape.claim = SlotClaim::BothHands; }

void DrawnShotCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                               int equipedPart) {
  // The empty check keeps a second InitWeapon from adding the joint again.
  if (fj && limbJoints.empty()) limbJoints.push_back({fj, OwnerLimb::Attached});
  WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  BrasCorrection = attachedMembre;
  if (playdirPl) {
    // The hand that is not the holding one draws.
    const size_t draw = equipedPart != 0 ? 0 : 1;
    Bras = playdirPl->mainsR[draw];
    AvantBras = playdirPl->BrasR[draw];
    AvantBras2 = playdirPl->BrasR[1 - draw];
  }
  if (spIndic) spIndic->color = ready_colour();
  if (auto* wrist = attachedMembre ? attachedMembre->get_component<HingeJoint2D>() : nullptr) {
    wrist->set_use_limits(true);
    wrist->set_limits(-kWristLimit, kWristLimit);
  }
  init_more();
}

// Only the start delay: a kit that loads its power at random has drawn it in InitWeapon.
void DrawnShotCont::start() { StartGame = kStartDelay; }

void DrawnShotCont::late_update() {
  ABILITY_CLASS* a = constant_ability();
  if (!a || !a->enabled()) draw_string(false, transform().position2());
}

void DrawnShotCont::shot_ended() {
  // A dead owner does not get the torso balance back, but the pace and recoil below are reset
  // either way.
  if (owner_alive(playDir.get())) set_torso_scripts(playDir.get(), true);
  multishot = false;
  reduce = 1;
  knockback = kEndKnockback;
}

// Activating again while the ability runs renews its time, so a held stick keeps it going.
void DrawnShotCont::constant_draw_shot(double mark) {
  if (drawn() >= mark && playDir && pushed(playDir->direction) && StartGame <= 0)
    if (ABILITY_CLASS* a = constant_ability())
      a->activated(weapData ? weapData->duration(0) : 0, playDir.get(), TypeWeapon, numTeam);
}

void DrawnShotCont::begin_power(int numAbility) {
  start_cooldown(numAbility);
  if (spIndic) spIndic->color = kUsedTint;
}

void DrawnShotCont::hold_owner_for_power() {
  if (PlayerDirection* o = playDir.get()) {
    o->ColTime = 0;
    // Clears the speed that the middle, head and torso carried into the power.
    for (Rigidbody2D* b : {o->RelativeCorpsPoint.get(), o->tete.get(), o->corpsR.get()})
      if (b) b->set_velocity({});
    set_torso_scripts(o, false);
  }
  multishot = true;
  // At this pace a counter of 15 already gives r = 50, where the normal pace needs 50.
  reduce = kPowerReduce;
  knockback = kPowerKnockback;
}

void DrawnShotCont::hide_string_if_dead() {
  const CharHP* hp = playDir ? playDir->CharData.get() : nullptr;
  if (hp && hp->Hp < 0 && ArcFil) ArcFil->game_object()->set_active(false);
}

Vec3 DrawnShotCont::string_point(const GameObject* o) const {
  return o ? Vec3{o->transform().position2(), kStringZ} : Vec3{transform().position2(), kStringZ};
}

// ---- the shot ability ----------------------------------------------------------------------

void DrawnShot::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  // The pool is filled at the first activation and reused afterwards. A slot stays null when no
  // object was made or it has no Rigidbody2D, and loose skips it.
  if (!FirstTime) {
    FirstTime = true;
    for (auto& b : bullets) {
      GameObject* o = make_effect(numAb, arme.get(), rb.get());
      b = o ? o->get_component<Rigidbody2D>() : nullptr;
    }
  }
}

void DrawnShot::fixed_update() {
  DrawnShotCont* c = controller();
  PlayerDirection* owner = playDir.get();
  if (!c || !owner) {
    // The time still counts down, so the ability can end without a controller or owner.
    count_step();
    return;
  }
  const Vec2 aim = owner->dirPower;  // the owner's current aim, not PowerHit
  const double r = c->drawn();
  // The window runs past the shot at 50, but loose resets the counter, so the pull pauses until r
  // passes 30 again. In the power a counter of 10 is enough, as r is then 33.3.
  if (r > kPullFrom && r <= kPullTo && (aim.sqr_length() > kPullAim || c->multishot)) pull_arms(*c, *owner, aim);
  // Moves against the aim: an aim of (0, -1) with a dash of 5 and a step of 0.02 lifts the fighter
  // by 0.1.
  if (time == kLiftAt && aim.y < 0) shift_owner(*owner, -aim * c->dash * game_time().fixed_delta_time);
  // Repeated on each step, and before count_step, so that it does not undo the balance that
  // shot_ended gives back on the last one.
  set_torso_scripts(owner, false);
  if (pushed(aim) || c->multishot) ++c->CoolDownShoot;
  // The base shot_ended clears multishot and resets reduce before the shoot test below, so the
  // last step of a power is judged at the normal pace and needs the stick pushed.
  if (!count_step()) c->shot_ended();
  // The step that ended the ability still shoots.
  if ((pushed(owner->direction) || c->multishot) && c->drawn() >= DrawnShotCont::kShootAt) loose(*c, *owner, aim);
}

void DrawnShot::late_update() {
  if (DrawnShotCont* c = controller()) c->draw_string(true, transform().position2());
}

void DrawnShot::pull_arms(DrawnShotCont& c, PlayerDirection& owner, Vec2 aim) {
  owner.direction.x /= kSlowWalk;
  const float k = c.knockback;
  // The drawing arm goes against the aim, the drawing hand and holding arm along it. An aim of (1,
  // 0) with k = 1 gives forces of (-100, 20), (33.3, 13.3) and (25, 10).
  if (c.AvantBras) c.AvantBras->add_force((kDrawingArmLift - aim) * kPullDrawingArm * k);
  if (c.Bras) c.Bras->add_force((aim + kHandLift) * kPullDrawingHand * k);
  if (c.AvantBras2) c.AvantBras2->add_force((aim + kHandLift) * kPullHoldingArm * k);
}

void DrawnShot::shift_owner(PlayerDirection& owner, Vec2 delta) {
  // Every body moves by the same delta from its own position, which keeps their spacing.
  for (Rigidbody2D* b : {rb.get(), owner.tete.get(), owner.RelativeCorpsPoint.get(), owner.corpsR.get()})
    if (b) b->move_position(b->position() + delta);
}

void DrawnShot::loose(DrawnShotCont& c, PlayerDirection& owner, Vec2 aim) {
  // Reset before the search, so a shot that finds no free projectile also costs a full draw.
  c.CoolDownShoot = 0;
  if (soundBeforeSearch) play_clip(source.get(), shot);
  Rigidbody2D* b = nullptr;
  // An inactive projectile is a free one; the first in the pool is taken.
  for (auto& p : bullets)
    if (p && !p->game_object()->active_self()) {
      b = p.get();
      break;
    }
  if (!b) return;
  if (!soundBeforeSearch) play_clip(source.get(), shot);
  GameObject* o = b->game_object();
  o->set_active(false);
  Transform& t = o->transform();
  t.set_position(transform().position());
  t.set_rotation(transform().rotation());
  // Needs the rotation set just above, since the offset is turned by it.
  t.set_position(t.position() + Vec3{rotate({0, kSpawnAhead}, t.rotation()), 0});
  b->set_velocity({});  // a projectile taken back from a hit starts still
  b->set_angular_velocity(0);
  o->set_active(true);
  // The projectile flies opposite to the aim, and half the aim length gives half the impulse.
  b->add_force(-aim * SpeedBullet, ForceMode::Impulse);
  if (c.multishot && aim.y < 0) {
    const float dt = game_time().fixed_delta_time;
    // An aim of (0.5, -1) with a dash of 5 and a step of 0.02 shifts the fighter by (-0.03, 0.1).
    shift_owner(owner, {-kPowerShiftX * aim.x * c.dash * dt, -aim.y * c.dash * dt});
  }
}

}  // namespace hf
