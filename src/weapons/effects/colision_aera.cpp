/*
 * Turns contacts into part damage, with a rest after each hit. The component's enabled state
 * drives the timer: a hit sets time and enables it, fixed_update counts down, and at zero it
 * disables itself and switches the collider back on. An armed area is therefore normally a
 * disabled component, and the contact callbacks must still reach it in that state.
 */
#include "weapons/effects/colision_aera.h"

#include "core/game_manager.h"
#include "core/layers.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "weapons/effects/effect_support.h"
#include "weapons/effects/part_damage.h"
#include "weapons/framework/body_parts.h"

namespace hf {

namespace {
constexpr float kHitVolume = 0.3f;
}

void ColisionAera::awake() { collidObj = get_component<Collider2D>(); }

void ColisionAera::survival_swap() {
  // In a two-player survival run the second human plays red: an area set against blue hurts
  // red instead.
  GameManager* gm = GameManag.get();
  if (gm && gm->Survival && gm->TwoPlayerSurvival && ContactBlue) {
    ContactBlue = false;
    ContactRed = true;
  }
}

void ColisionAera::find_sound() {
  if (Sound && !source) source = shared_sound_source();
}

void ColisionAera::start() {
  GameManag = GameManager::get();
  getData = true;
  survival_swap();
  find_sound();
}

void ColisionAera::on_enable() {
  // Every hit enables the component again, so getData limits the manager look-up and the team swap
  // to the first time.
  if (!getData) {
    GameManag = GameManager::get();
    getData = true;
    survival_swap();
  }
  find_sound();
}

void ColisionAera::enabscript() {
  set_enabled(false);
  if (collidObj) collidObj->set_enabled(true);
}

// With DefaultTime 30, thirty steps bring time to 0 and the next one calls enabscript.
void ColisionAera::fixed_update() {
  if (time <= 0)
    enabscript();
  else
    time -= 1;
}

bool ColisionAera::body_of_flagged_team(int layer) const {
  // The order must match the team indices of layers::kTeamBody.
  const bool flags[4] = {ContactBlue, ContactRed, ContactGreen, ContactPurple};
  for (int t = 0; t < 4; ++t)
    if (flags[t] && layer == layers::kTeamBody[t]) return true;
  return false;
}

void ColisionAera::hit_sound() {
  if (Sound) {
    const ClipRef clips[3] = {ColSound1, ColSound2, ColSound3};
    play_clip(source.get(), clips[rng().range(0, 3)], kHitVolume);
  }
  if (!GameManag) GameManag = GameManager::get();
}

void ColisionAera::on_collision_enter(const Collision2D& c) {
  if (time > 0 || !c.game_object) return;
  const int layer = c.game_object->layer();
  if (any_flag() ? !body_of_flagged_team(layer) : !layers::is_body_layer(layer)) return;
  hit_sound();
  apply_part_damage(*c.game_object, DAMAGE, GameManag.get());
  time = DefaultTime;
  set_enabled(true);
}

void ColisionAera::on_trigger_enter(Collider2D& other) {
  if (time > 0) return;
  GameObject* o = other.game_object();
  const int layer = o->layer();
  // With no flag set any layer passes here, so the sound also plays for things that are not
  // fighters; the parent and health test below keeps damage and timer to fighters.
  if (any_flag() && !body_of_flagged_team(layer) && !(perceInvicible && layer == layers::kUntouchable)) return;
  hit_sound();
  // Only parts of a fighter start the timer.
  if (!o->parent_object() || !fighter_health(o)) return;
  apply_part_damage(*o, DAMAGE, GameManag.get());
  time = DefaultTime;
  set_enabled(true);
  if (!RemoveCollider && collidObj) collidObj->set_enabled(false);
}

}  // namespace hf
