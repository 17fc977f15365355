/*
 * Turns a released aim into forces on two bodies: the foot is driven along it while the fighter's
 * body takes half as much the other way. Cooldown times it all, falling by one each step and
 * running on below zero, where a new aim may arm. GoOn marks a kick that can still explode, and
 * balance_off_ one that still owes the fighter its balance. The first contact settles both, or the
 * end of the reload does if nothing was hit.
 */
#include "weapons/legacy/boot.h"

#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "fighter/player_direction.h"

namespace hf {

namespace {
constexpr int kHeld = 150;  // no aim is remembered and nothing arms above this count
constexpr int kKickUntil = 140;
constexpr float kPushBack = -0.5f;
constexpr float kLegSpeed = 2000;
constexpr float kBlast = 1045, kReach = 1.61f;
}  // namespace

void Boot::start() {
  sk.set_up(*this, false);
  pied = get_component<Rigidbody2D>();
  for (Jambe* j : {vite.get(), vite2.get()})
    if (j) j->revSpeed = kLegSpeed;
  if (PointEffector2D* k = KnockBack.get()) k->set_force_magnitude(kBlast);
  if (CircleCollider2D* c = KnockBackTaille.get()) c->set_radius(kReach);
}

void Boot::trail(Color c) {
  if (GameObject* y = YOYO.get())
    if (auto* ps = y->get_component<ParticleSystem>()) {
      ps->config.color_over_lifetime = true;
      ps->config.color_end = c;
      ps->config.start_color = c;
    }
}

void Boot::setBalanceScripts(bool on) {
  for (auto& p : PiedScriptDesactive)
    if (p) p->set_enabled(on);
  for (size_t i = 0; i < CorpsScriptDesactive.size(); ++i) {
    if (CorpsScriptDesactive[i]) CorpsScriptDesactive[i]->set_enabled(on);
    if (i < JambeScriptDesactive.size() && JambeScriptDesactive[i]) JambeScriptDesactive[i]->set_enabled(on);
  }
}

// Balance comes back once, only when the kick took it, and never to a dead fighter.
void Boot::balance_back() {
  if (!balance_off_) return;
  // Cleared before the health test, so a dead fighter's balance is not tried again at the end of
  // the reload.
  balance_off_ = false;
  const PlayerDirection* d = carrier.get();
  const CharHP* hp = d ? d->CharData.get() : nullptr;
  if (hp && hp->Hp <= 0) return;
  setBalanceScripts(true);
}

void Boot::fixed_update() {
  ++sk.timeFirsAtt;
  --Cooldown;
  sk.read_input();
  sk.normalise();
  if (!(sk.aiming() && Cooldown >= kHeld)) {
    sk.remember_aim();
    sk.arm(Cooldown <= 0);
    sk.release(Cooldown <= 0, !sk.aiming());
  }
  if (sk.directionChosen) GoOn = false;
  if (sk.take_release()) {
    sk.play(PowerAbility);
    Cooldown = kReload;
    trail(Color::white());
    GoOn = true;
    setBalanceScripts(false);
    balance_off_ = true;
  }
  // The release step counts too: 180 down to 141 gives 40 steps of force.
  if (Cooldown > kKickUntil) {
    if (Rigidbody2D* f = pied.get()) f->add_force(sk.Power * speedYoyoPower);
    if (Rigidbody2D* b = sk.rb.get()) b->add_force(sk.Power * (speedYoyoPower * kPushBack));
  }
  // Entered on each step while the boot is ready, so balance_back has to do nothing when repeated.
  if (Cooldown <= 0) {
    trail(IsBlue ? Color{0, 0, 1, 1} : Color{1, 0, 0, 1});
    GoOn = false;
    balance_back();
  }
}

void Boot::on_collision_enter(const Collision2D&) {
  if (!GoOn) return;
  GoOn = false;
  // An explosion that is still active stays where it is, without a second sound.
  if (GameObject* e = ExplosionYoyo.get(); e && !e->active_self()) {
    sk.play(PowerAbilityExplosion);
    e->transform().set_position(Vec3{transform().position2(), e->transform().position().z});
    e->transform().set_rotation(transform().rotation());
    e->set_active(true);
  }
  balance_back();
}

}  // namespace hf
