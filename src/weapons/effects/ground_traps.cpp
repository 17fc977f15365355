/*
 * Runs traps that react to contact and then play out over physics steps. Objects that must outlast
 * their trigger (mountain, cage, explosion) are moved out of its hierarchy in awake, since the
 * trigger deactivates itself. They are then placed and switched on where the trigger stands. State
 * is reset on enabling, disabling or landing, so the same objects can serve again.
 */
#include "weapons/effects/ground_traps.h"

#include "core/layers.h"
#include "core/names.h"
#include "weapons/effects/effect_support.h"

namespace hf {

// ---- MontagneApp -----------------------------------------------------------------------

void MontagneApp::awake() {
  // The mountain stays when the seed goes.
  Transform* parent = transform().parent();
  if (Montagne) Montagne->transform().set_parent(parent);
  if (MontagneCollision) MontagneCollision->transform().set_parent(parent);
}

void MontagneApp::on_trigger_enter(Collider2D& other) {
  if (other.game_object()->layer() != layers::kTerrain) return;
  const Vec3 at = transform().position();
  if (Montagne) {
    // Switching off and on again restarts a mountain that is still standing from an earlier seed,
    // as its enable and disable callbacks run anew.
    Montagne->set_active(false);
    Montagne->transform().set_rotation(0);
    Montagne->transform().set_position(at);
    Montagne->set_active(true);
  }
  if (MontagneCollision) {
    MontagneCollision->set_active(false);
    MontagneCollision->transform().set_position(at);
    MontagneCollision->transform().set_rotation(Montagne ? Montagne->transform().rotation() : 0);
    MontagneCollision->set_active(true);
  }
  game_object()->set_active(false);
}

// ---- Montagne --------------------------------------------------------------------------

void Montagne::start() {
  if (HasSound && !source) source = shared_sound_source();
}

void Montagne::on_enable() {
  if (!HasSound) return;
  if (!source) source = shared_sound_source();
  play_clip(source.get(), PowerAbility);
}

void Montagne::fixed_update() {
  transform().set_local_scale(Vec3{taille / rationTaille, taille, taille});
  // The size closes in on Maxtaille * rationGrossi: with 1 and 10 it runs 0, 1, 1.9, 2.71 and on
  // towards 10. A rationGrossi of 1 reaches Maxtaille in one step. Neither ratio may be zero, as
  // both are divisors.
  taille = taille + (Maxtaille - taille / rationGrossi);
}

void Montagne::on_disable() {
  // Growth restarts from nothing, and the zero scale keeps the old size from showing at the next
  // activation.
  taille = 0;
  transform().set_local_scale(Vec3{0, 0, 0});
}

// ---- PrisonPoint -----------------------------------------------------------------------

// Objects wake when they are first switched on: this is the marker's first activation.
void PrisonPoint::awake() {
  if (Cage) Cage->transform().set_parent(nullptr);
  if (rb) rb->set_body_type(BodyType::Dynamic);
}

void PrisonPoint::on_trigger_enter(Collider2D&) {
  // An enabled script means a drop is under way, so further triggers are ignored until the landing
  // disables it.
  if (!script || script->enabled() || !Cage || !rb) return;
  GameObject* cage = Cage->game_object();
  cage->set_active(false);
  script->set_enabled(true);
  const Vec2 at = rb->position();
  cage->transform().set_position(Vec3{at.x, at.y + kDropHeight, 0});
  cage->transform().set_rotation(0);
  // The marker is held still during the drop because its height is the reference for the landing
  // test.
  rb->set_body_type(BodyType::Static);
  cage->set_active(true);
  Cage->set_position({at.x, at.y + kDropHeight});
  Cage->set_rotation(0);
  Cage->set_velocity({0, kDropSpeed});
  Cage->set_angular_velocity(0);
  // The falling cage sits on a weapon layer chosen by the marker's own layer; on landing it
  // becomes a prop.
  cage->set_layer_recursive(game_object()->layer() == layers::kTeamThird[0] ? layers::kTeamWeapon[0]
                                                                              : layers::kTeamWeapon[1]);
  rb->set_velocity({});
  rb->set_angular_velocity(0);
}

void PrisonPoint::fixed_update() {
  if (!Cage || !rb) return;
  // For a marker at height 3 the cage starts at 23 and counts as landed below 5.
  if (Cage->position().y < rb->position().y + kLanded) {
    if (script) script->set_enabled(false);
    game_object()->set_active(false);
    Cage->game_object()->set_layer_recursive(layers::kProp);
    rb->set_body_type(BodyType::Dynamic);
  }
}

// ---- Trap ------------------------------------------------------------------------------

void Trap::disarm() {
  // Called on enabling and disabling alike, so a mine that has gone off or was removed while armed
  // comes back unarmed, white and with its fuse at zero.
  Etat = false;
  timeDisapear = 0;
  if (sp) sp->color = Color::white();
  if (Chang && explData) explData->set_force_magnitude(magn);
}

void Trap::awake() {
  if (!source) source = shared_sound_source();
  if (Explose) Explose->transform().set_parent(nullptr);
}

void Trap::on_enable() { disarm(); }
void Trap::on_disable() { disarm(); }

void Trap::on_collision_enter(const Collision2D& c) {
  GameObject* o = c.game_object;
  if (!o) return;
  const int l = o->layer();
  if (!(layers::is_body_layer(l) || o->compare_tag(strings::kTagWeapon))) return;
  if (!source) source = shared_sound_source();
  play_clip(source.get(), PowerAbility, kVolume);
  // Touching an armed mine replays the sound but does not restart the fuse.
  Etat = true;
  if (sp) sp->color = ColorGrenade;
}

void Trap::fixed_update() {
  if (!Etat) return;
  // The counter reaches 3 on the third armed step, the first value above kFuse.
  if (++timeDisapear > kFuse) {
    timeDisapear = 0;
    game_object()->set_active(false);
    if (Explose) {
      Explose->transform().set_position(transform().position());
      Explose->set_active(true);
    }
  }
}

}  // namespace hf
