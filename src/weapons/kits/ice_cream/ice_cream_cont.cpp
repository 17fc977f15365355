/*
 * Sets the controller's cooldown tint and narrows trigger contacts down to a fighter's health
 * before freezing it.
 */
#include "weapons/kits/ice_cream/ice_cream_cont.h"

#include "core/layers.h"
#include "fighter/char_hp.h"
#include "platform/engine/engine.h"
#include "weapons/framework/body_parts.h"

namespace hf {

IceCreamCont::IceCreamCont() { cooldownTint = Color::white(); }

void GlaciatEffect::on_trigger_enter(Collider2D& other) {
  GameObject* o = other.game_object();
  if (!o || !layers::is_body_layer(o->layer())) return;
  CharHP* hp = fighter_health(o);
  // A body collider without fighter health leaves the area active for the next contact.
  if (!hp) return;
  hp->congelat(TimeCongel);
  game_object()->set_active(false);
}

}  // namespace hf
