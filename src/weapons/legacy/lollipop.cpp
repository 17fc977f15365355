/*
 * A released aim throws the fighter's bodies along it in a dash, and what the dash meets decides
 * the rest: a body is grabbed and swung about (Attack), a weapon starts a recoil that ends in a
 * blast (recul). on_collision_enter() sets these states, and fixed_update() runs them in carry()
 * and recoil(), with RotateTime and DashReculBras as their counters. Balance is taken at the start
 * of the dash and given back at a grab, at the blast or when the dash runs out.
 */
#include "weapons/legacy/lollipop.h"

#include "core/layers.h"
#include "core/names.h"
#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "weapons/framework/balance_scripts.h"
#include "weapons/framework/body_parts.h"
#include "weapons/framework/collision_weapon.h"

namespace hf {

namespace {
constexpr float kInit = 0.1f;  // seconds
constexpr float kDashSpeed = 10, kDashLead = 500, kDashEndDivisor = 5;
constexpr float kStunned = 1000;
constexpr float kSwing = 50;
constexpr int kLiftAbove = 80, kCarryFrom = 30;
constexpr float kLiftBack = 5, kLiftUp = 15;
constexpr float kCarrySpeedSquared = 400, kCarryGain = 1.5f;
constexpr float kRecoilPull = -10, kRecoilKick = -50, kBlast = 150;
constexpr float kUntouched = 0.1f;  // damRedu at or below this: health bars are off
}  // namespace

void Lollipop::ready_tint() {
  if (gunsprite.size() > 0)
    LegacySkeleton::tint(gunsprite[0].get(), sk.PlayerOneOrTwo ? Color{0.6f, 0, 0, 1} : Color{0, 0, 0.6f, 1});
  if (gunsprite.size() > 1) LegacySkeleton::tint(gunsprite[1].get(), Color::white());
}

void Lollipop::start() {
  if (CollisionWeapon* w = weapData.get()) w->DAMAGE = kDamage;
  rigid.clear();
  if (GameObject* p = PlayerParent.get())
    for (Rigidbody2D* b : p->get_components_in_children<Rigidbody2D>(true)) rigid.emplace_back(b);
  sk.set_up(*this, true);
  // The layers are recorded 0.1 seconds from now, so carry() later restores what the bodies have
  // then, not what they have at this moment.
  invoke("init", kInit, [this] { init(); });
  for (auto& o : remove) LegacySkeleton::detach(o.get());
  ready_tint();
}

void Lollipop::init() {
  if (!rigid.empty() && rigid[0]) layer = rigid[0]->game_object()->layer();
  layers_.clear();
  // A missing body still gets an entry, which keeps layers_[i] paired with rigid[i].
  for (auto& b : rigid) layers_.push_back(b ? b->game_object()->layer() : layer);
}

// Balance comes back once, only where the dash took it, and never to a dead fighter.
void Lollipop::balance(bool on) {
  if (on && (!balance_off_ || !owner_alive(Playdir.get()))) return;
  balance_off_ = !on;
  // At most the first two entries of each list are switched; shorter lists and missing parts are
  // passed over.
  for (size_t i = 0; i < 2; ++i) {
    if (i < pied.size() && pied[i]) pied[i]->set_enabled(on);
    if (i < equi.size() && equi[i]) equi[i]->set_enabled(on);
  }
}

void Lollipop::weapon_turn() {
  Rigidbody2D* b = sk.rb.get();
  if (!b) return;
  // Head and parts are turned to the opposite of the weapon's angle: a weapon at 30 degrees puts
  // them at 210.
  const float turned = b->rotation() + 180;
  if (Rigidbody2D* head = Tete.get()) head->move_rotation(turned);
  for (auto& p : parts)
    if (p) p->move_rotation(turned);
}

void Lollipop::carry() {
  Dash = false;
  const float x = ab.x > 0 ? kSwing : -kSwing;
  // The force is sideways in each body's own frame, with its sign taken from the side the dash
  // went to.
  for (Rigidbody2D* b : {main.get(), bras.get(), sk.rb.get()})
    if (b) b->add_force(rotate({x, 0}, b->rotation()));
  // Early in the hold the torso moves 0.1 per step back against the dash and 0.3 up.
  if (RotateTime > kLiftAbove)
    if (Rigidbody2D* c = Corps.get()) c->move_position(c->position() - ab * (kLiftBack * LegacySkeleton::kStep) + Vec2{0, kLiftUp * LegacySkeleton::kStep});
  --RotateTime;
  CharHP* held = grabStick.get();
  Rigidbody2D* held_torso = held ? held->corps.get() : nullptr;
  // Under 30 the held torso is no longer moved along, though the swing goes on until RotateTime
  // reaches 0.
  if (RotateTime >= kCarryFrom && grab) {
    if (Rigidbody2D* b = sk.rb.get()) {
      const Vec2 v = b->velocity();
      // Holds the speed around 20: a speed of 16 grows to 24, and the next step brings 24 back to
      // 16.
      b->set_velocity(v.sqr_length() <= kCarrySpeedSquared ? v * kCarryGain : v * (1 / kCarryGain));
      if (held_torso) held_torso->move_position(b->position());
    }
  }
  if (RotateTime <= 0) {
    Attack = false;
    // The held fighter is let go at rest, without the speed of the swing.
    if (grab && held_torso) held_torso->set_velocity({});
    if (CollisionWeapon* w = weapData.get()) w->DAMAGE = kDamage;
    if (CharHP* own = CharData.get(); own && own->damRedu > kUntouched) own->damRedu = 1;
    // Each body goes back to the layer it had when the lollipop took them.
    for (size_t i = 0; i < rigid.size() && i < layers_.size(); ++i)
      if (Rigidbody2D* b = rigid[i].get()) b->game_object()->set_layer(layers_[i]);
  }
}

void Lollipop::recoil() {
  DashReculBras -= 1;
  weapon_turn();
  // Set again on each step of the recoil and lifted once the blast is sent.
  LegacySkeleton::constrain(sk.rb.get(), Constraints::FreezeRotation);
  for (size_t i = 0; i < 2 && i < parts.size(); ++i)
    if (Rigidbody2D* p = parts[i].get()) p->add_force(ab * kRecoilPull);
  // What follows runs once, on the step the count runs out, because it clears recul.
  if (DashReculBras > 0) return;
  if (Rigidbody2D* shot = blast.get()) {
    shot->set_velocity({});
    // The blast follows Power, which keeps following the aim during the recoil, and not the dash
    // direction in `ab`.
    if (Rigidbody2D* b = sk.rb.get()) LegacySkeleton::launch_at(*shot->game_object(), b->position(), shot->rotation(), sk.Power * kBlast);
  }
  // The weapon contact left this above 0 to shut out further contacts. carry() does not run in a
  // recoil, so it has to be cleared here for the next dash to hit.
  RotateTime = 0;
  recul = false;
  balance(true);
  LegacySkeleton::constrain(sk.rb.get(), Constraints::None);
  LegacySkeleton::show(effectShot.get(), false);
  sk.play(Shot);
}

void Lollipop::fixed_update() {
  // The equality brings the tint back once, as the count passes from 0 to -1, which is also when
  // arming opens.
  if (--CooldownUlt == -1) ready_tint();
  ++sk.timeFirsAtt;
  sk.read_input();
  sk.normalise();
  if (sk.aiming() && !Attack && !Dash) LegacySkeleton::push(sk.rb.get(), sk.direction, sk.maniment);
  sk.remember_aim();
  // Arming needs an aim and releasing needs none, so one step cannot do both.
  sk.arm(CooldownUlt < 0);
  sk.release(CooldownUlt < 0, !sk.aiming());
  if (sk.take_release()) {
    grab = false;
    CooldownUlt = COOLDOWN;
    if (gunsprite.size() > 0) LegacySkeleton::tint(gunsprite[0].get(), Color{0.4f, 0.4f, 0.4f, 1});
    if (gunsprite.size() > 1) LegacySkeleton::tint(gunsprite[1].get(), Color{0.2f, 0.2f, 0.2f, 1});
    LegacySkeleton::show(effectPunch.get(), true);
    Dash = true;
    PowerAb = 0;
    // A copy, because Power may change with a new aim while the dash is under way.
    ab = sk.Power;
    balance(false);
    for (auto& b : rigid)
      if (b) b->set_velocity(sk.Power * kDashSpeed);
    sk.play(dashAbility);
  }
  if (Dash) {
    ++PowerAb;
    if (PlayerDirection* d = Playdir.get()) d->stunBras = kStunned;
    // The push stops after TimeDash steps, while the dash itself goes on until PowerAb equals
    // TimeEndDash.
    if (PowerAb <= TimeDash)
      if (Rigidbody2D* b = sk.rb.get()) b->add_force(ab * kDashLead);
    weapon_turn();
    if (PowerAb == TimeEndDash) {
      Dash = false;
      balance(true);
      for (auto& b : rigid)
        if (b) b->set_velocity(b->velocity() * (1 / kDashEndDivisor));
      LegacySkeleton::show(effectPunch.get(), false);
    }
  }
  if (Attack) carry();
  if (recul) recoil();
}

void Lollipop::on_collision_enter(const Collision2D& c) {
  GameObject* o = c.game_object;
  // Contacts count only during a dash, and a RotateTime above 0 means an earlier one is still
  // being played out.
  if (!o || !Dash || RotateTime > 0) return;
  if (!layers::is_body_layer(o->layer())) {
    // Anything that is neither a body nor a weapon is ignored and the dash goes on.
    if (!o->compare_tag(strings::kTagWeapon)) return;
    RotateTime = kRecoilCarry;
    grab = false;
    recul = true;
    Dash = false;
    Attack = false;
    DashReculBras = kRecoil;
    for (size_t i = 0; i < 2 && i < parts.size(); ++i)
      if (Rigidbody2D* p = parts[i].get()) p->set_velocity(ab * kRecoilKick);
    LegacySkeleton::show(effectPunch.get(), false);
    LegacySkeleton::show(effectShot.get(), true);
    sk.play(prepShot);
    return;
  }
  // Ending the dash here skips its normal end in fixed_update(), so the bodies keep their speed,
  // and the effect and the balance are dealt with below.
  Dash = false;
  Attack = true;
  RotateTime = kGrab;
  // carry() allows for no fighter being found: it then swings without moving anyone along.
  grabStick = fighter_health(o);
  grab = true;
  // Both this damage and the factor below last until RotateTime runs out in carry().
  if (CollisionWeapon* w = weapData.get()) w->DAMAGE = kHoldingDamage;
  if (CharHP* own = CharData.get(); own && own->damRedu > kUntouched) own->damRedu = kHeldFactor;
  LegacySkeleton::show(effectPunch.get(), false);
  balance(true);
}

}  // namespace hf
