/*
 * Turns a body contact with a hazard into one delayed hit. The collision callback records the
 * fighter, the touched part and, in the editor, a push direction; the next fixed_update consumes
 * that record, sets the fighter's velocity and applies the damage. The knockback flag links the
 * two and drops further contacts while a hit is waiting. The builders at the end assemble such
 * zones from code.
 */
#include "weapons/effects/endgame.h"

#include <cmath>

#include "core/game_manager.h"
#include "core/layers.h"
#include "core/names.h"
#include "fighter/char_hp.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "weapons/effects/effect_support.h"
#include "weapons/framework/body_parts.h"

namespace hf {

namespace {
constexpr float kHitVolume = 0.3f;
constexpr float kHurtFactor = 0.1f;  // of the damage multiplier, when hazards only hurt
}  // namespace

void endgame::start() {
  GameManag = GameManager::get();
  if (!source) source = shared_sound_source();
}

void endgame::on_collision_enter(const Collision2D& c) {
  if (!c.game_object || !layers::is_body_layer(c.game_object->layer())) return;
  if (Stop || knockback) return;
  CharHP* hp = fighter_health(c.game_object);
  if (!hp) return;
  perso = hp;
  colBody = c.game_object;
  knockback = true;
  if (MapEditor && c.contact_count > 0) dirKnockBack = -c.get_contact(0).normal;
  if (Arme_Data) play_clip(source.get(), pick_clip(Arme_Data->soundHit), kHitVolume);
}

void endgame::fixed_update() {
  if (!knockback) return;
  // Cleared before the fighter is looked up, so one that has gone by now does not leave the zone
  // blocked.
  knockback = false;
  CharHP* hp = perso.get();
  if (!hp) return;
  bool push = true;
  Vec2 v;
  // A stored direction wins; otherwise the push points from the zone's centre to the touched part,
  // and coinciding centres give zero velocity. An editor zone without a direction deals damage but
  // no push.
  if (dirKnockBack != Vec2{}) {
    v = dirKnockBack * kPushScale;
  } else if (!MapEditor && colBody) {
    const Vec3 away = colBody->transform().position() - transform().position();
    const float len = away.length();
    v = len > 1e-5f ? Vec2{away.x / len, away.y / len} * kAwaySpeed : Vec2{};
  } else {
    push = false;
  }
  if (push && hp->corps) hp->corps->set_velocity(v);
  GameManager* gm = GameManag.get();
  const bool only_hurt = gm && gm->Damage && gm->HealthBar;
  hp->ApplyDamage(only_hurt ? gm->damageMult * kHurtFactor : kKnockOutDamage);
}

GameObject* build_lethal_zone(const std::string& name, Vec2 centre, Vec2 size, Vec2 dirKnockBack, GameObject* parent) {
  Engine& e = engine();
  Engine::BuildScope scope(e);
  GameObject* zone = e.create_object(name, parent);
  zone->set_layer(layers::kLava);
  zone->set_tag(strings::kTagLava);
  zone->transform().set_position(Vec3{centre, 0});
  zone->add_component<BoxCollider2D>()->set_size(size);
  zone->add_component<endgame>()->dirKnockBack = dirKnockBack;
  return zone;
}

std::array<GameObject*, 4> build_arena_limits(Vec2 lo, Vec2 hi, float thickness, GameObject* parent) {
  // With lo (-10, -5), hi (10, 5) and thickness 10, the right limit is centred at (15, 0), size 10
  // x 10, and the top one at (0, 10), size 40 x 10, so the inner faces lie on the area's edge.
  const Vec2 mid = (lo + hi) * 0.5f, span = hi - lo;
  const float t = thickness, h = t * 0.5f;
  return {
      build_lethal_zone("LimitRight", {hi.x + h, mid.y}, {t, span.y}, {}, parent),
      build_lethal_zone("LimitLeft", {lo.x - h, mid.y}, {t, span.y}, {}, parent),
      build_lethal_zone("LimitTop", {mid.x, hi.y + h}, {span.x + 2 * t, t}, {}, parent),
      build_lethal_zone("LimitBottom", {mid.x, lo.y - h}, {span.x + 2 * t, t}, {}, parent),
  };
}

}  // namespace hf
