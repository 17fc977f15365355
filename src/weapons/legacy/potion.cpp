/*
 * Turns each release into one of three actions: a punch while BIG is set, growth when ability says
 * so, or else a bomb. The next ability is drawn as soon as the current one is spent. Growth and
 * the punch run on after the release, through delayed calls and through punch_step, which counts
 * punchTime once a physics step. A collision can cut the punch short by moving that count.
 */
#include "weapons/legacy/potion.h"

#include "core/names.h"
#include "fighter/balance.h"
#include "fighter/char_hp.h"
#include "platform/engine/random.h"
#include "weapons/legacy/bomb.h"
#include "weapons/legacy/gun_type.h"

namespace hf {

namespace {
constexpr Color kGrowColour{1, 0, 1, 1}, kBombColour{0, 1, 0, 1};
}  // namespace

void Potion::start() {
  sk.set_up(*this, true);
  potionSpr = get_component<SpriteRenderer>();
  ability = rng().range(0, 2);
  tint_liquid();
  for (auto& b : SuperBullet) LegacySkeleton::detach(b.get());
}

void Potion::tint_liquid() { LegacySkeleton::tint(liquideSp.get(), ability == kGrow ? kGrowColour : kBombColour); }

void Potion::show_flask(bool on) {
  for (SpriteRenderer* s : {potionSpr.get(), liquideSp.get()})
    if (s) s->set_enabled(on);
}

void Potion::fixed_update() {
  GunType::count(sk, Cooldown, nullptr, speed, true);
  sk.aim_steered(true);
  // Brings the flask back after a bomb throw hid it; while BIG is set this is left to small.
  if (Cooldown == 0 && !BIG) show_flask(true);
  if (GunType::released(sk, Cooldown)) release();
  if (punch) punch_step();
}

void Potion::release() {
  Cooldown = kReload;
  if (BIG) {
    punchTime = 0;
    punch = punchDir = true;
    Cooldown = kPunchReload;
    invoke("punchDur", kPunchWindow, [this] { punchDur(); });
  } else if (ability == kGrow) {
    invoke("remove", kRemoveDelay, [this] { remove(); });
    Cooldown = kGrowReload;
    LegacySkeleton::show(blurp.get(), true);
    if (Rigidbody2D* head = Tete.get()) LegacySkeleton::shift(sk.rb.get(), head->position() - sk.rb->position());
    if (CharHP* hp = CharData.get()) {
      hp->Bigger();
      hp->BiggerReverseTimer(kGrownSeconds);
    }
    // The next ability is drawn here, but the liquid keeps its old colour until remove hides and
    // retints it half a second later.
    ability = rng().range(0, 2);
    BIG = true;
    invoke("small", kGrownSeconds, [this] { small(); });
    sk.play(Grow);
  } else if (!MegaBombReady) {
    throw_bomb();
  }
}

void Potion::throw_bomb() {
  GameObject* b = nullptr;
  for (auto& e : SuperBullet)
    if (bomb::is_free(e.get())) {
      b = e.get();
      break;
    }
  // With the whole pool in flight the drawn ability and the flask stay as they are, though release
  // has already charged the reload.
  if (!b) return;
  show_flask(false);
  b->set_active(false);
  LegacySkeleton::constrain(b->get_component<Rigidbody2D>(), Constraints::None);
  bomb::throw_bomb(*b, transform(), sk.Power, Speed);
  ability = rng().range(0, 2);
  tint_liquid();
  sk.play(lance);
}

void Potion::set_balance(bool on) {
  for (auto& p : pied)
    if (p) p->set_enabled(on);
  for (auto& e : equi)
    if (e) e->set_enabled(on);
}

// Steps 1 to 4 draw the flask back and steps 5 to 15 drive it forward. With a steady Power that is
// 4 x 100 back against 11 x 50 forward, a net 150 times kStep along the aim.
void Potion::punch_step() {
  Rigidbody2D* body = sk.rb.get();
  ++punchTime;
  if (punchTime < kWindUp) {
    LegacySkeleton::shift(body, sk.Power * (-kWindUpSpeed * LegacySkeleton::kStep));
  } else {
    LegacySkeleton::shift(body, sk.Power * (kPunchSpeed * LegacySkeleton::kStep));
    if (body) body->set_mass(kPunchMass);
    if (punchTime == kPunchEnd) {
      punch = false;
      // The balance comes back once, only when this punch took it, and never to a dead fighter.
      const CharHP* hp = CharData.get();
      if (balance_off_ && !(hp && hp->Hp <= 0)) set_balance(true);
      balance_off_ = false;
      if (body) {
        body->set_mass(kRestMass);
        body->set_velocity({});
      }
    }
  }
  if (punchTime == kWindUp) {
    set_balance(false);
    balance_off_ = true;
  }
}

void Potion::on_collision_enter(const Collision2D& c) {
  if (!punchDir || !c.game_object) return;
  if (!c.game_object->compare_tag(strings::kTagWeapon) && !LegacySkeleton::on_fighter_body(c.game_object->layer()))
    return;
  GameObject* blast = explose.get();
  if (!blast || blast->active_self()) return;
  punchDir = false;
  blast->transform().set_position(Vec3{transform().position2(), blast->transform().position().z});
  blast->set_active(true);
  // One below kPunchEnd, because punch_step counts up before it compares: 14 becomes 15 and the
  // closing branch runs. Setting 15 would give 16 and miss it. A hit during the wind-up skips step
  // 5, so the balance was not taken and is not given back.
  punchTime = kBlastEnds;
}

void Potion::remove() {
  if (SpriteRenderer* s = liquideSp.get()) s->set_enabled(false);
  tint_liquid();
}

void Potion::punchDur() { punchDir = false; }

void Potion::small() {
  BIG = false;
  show_flask(true);
  // Ends whatever reload the last punch left, so the flask can be used as soon as the fighter
  // shrinks.
  Cooldown = 0;
  sk.play(Small);
}

}  // namespace hf
