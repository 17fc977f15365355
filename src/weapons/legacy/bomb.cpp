/*
 * Each release throws one bomb and starts a reload, during which the held bomb's sprite is hidden.
 * When Cooldown reaches exactly 0, a draw decides whether the next throw is the mega bomb or an
 * ordinary one, and the sprite shown in the hand follows that choice. Ordinary bombs come from a
 * pool, where a bomb can be reused once it is neither visible nor exploding.
 */
#include "weapons/legacy/bomb.h"

#include "platform/engine/random.h"
#include "weapons/framework/bomb_explosion.h"

namespace hf {

namespace {
constexpr Color kLoaded{1, 1, 1, 1};
constexpr Color kHidden{1, 1, 1, 0};
constexpr float kSpin = 2;       // torque per unit of Speed
}  // namespace

void bomb::start() {
  sk.set_up(*this, true);
  gunsprite = get_component<SpriteRenderer>();
}

bool bomb::is_free(const GameObject* b) {
  if (!b) return false;
  const auto* sp = b->get_component<SpriteRenderer>();
  const auto* ex = b->get_component<BombExplosion>();
  const GameObject* blast = ex ? ex->Explosion.get() : nullptr;
  // Both tests are needed: a bomb whose sprite is off may still have its blast active. A missing
  // sprite or blast counts as idle.
  return !(sp && sp->enabled()) && !(blast && blast->active_self());
}

void bomb::fixed_update() {
  sk.count(Cooldown, &CoolDownShoot, speed);
  if (Cooldown <= LegacySkeleton::kCarriedAbove) LegacySkeleton::constrain(sk.rb.get(), Constraints::None);
  sk.aim_steered(true);


  if (Cooldown == 0) draw_mega();
  const bool gate = Cooldown <= 0;
  if (!gate) LegacySkeleton::tint(gunsprite.get(), kHidden);
  sk.arm(gate);
  sk.release(gate, !sk.aiming());
  if (!sk.take_release()) return;

  Cooldown = kReload;
  sk.play(PowerAbility);
  if (MegaBombReady) {
    if (SpriteRenderer* s = MegaBombsprite.get()) s->set_enabled(false);
    if (GameObject* mega = MegaBomb.get()) {
      mega->set_active(false);
      LegacySkeleton::constrain(mega->get_component<Rigidbody2D>(), Constraints::None);
      throw_bomb(*mega, transform(), sk.Power, Speed);
    }
    MegaBombReady = false;
    return;
  }
  // The first free bomb is taken; if none is free nothing is thrown, though the reload has already
  // started. is_free rejects null, which is what allows the dereference.
  for (auto& b : SuperBullet)
    if (is_free(b.get())) {
      throw_bomb(*b, transform(), sk.Power, Speed);
      return;
    }
}

void bomb::draw_mega() {
  MegaBombChance = rng().range(0, kDraws);
  MegaBombReady = MegaBombChance == kMegaDraw && is_free(MegaBomb.get());
  LegacySkeleton::tint(gunsprite.get(), MegaBombReady ? kHidden : kLoaded);
  if (MegaBombReady)
    if (SpriteRenderer* s = MegaBombsprite.get()) s->set_enabled(true);
}

void bomb::throw_bomb(GameObject& b, const Transform& at, Vec2 along, float speed) {
  LegacySkeleton::launch(b, at, 0, along * speed);
  // The torque depends on speed alone, so bombs thrown left and right are turned the same way.
  if (auto* body = b.get_component<Rigidbody2D>()) body->add_torque(speed * kSpin);
}

}  // namespace hf
