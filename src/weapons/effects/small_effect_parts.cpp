/*
 * Reacts to activation, overlap and contact with small effects around an object. One class shows a
 * detached object where its own object was switched off, one raises its object out of ground it
 * overlaps while a step count lasts, and one plays a sound on terrain and props.
 */
#include "weapons/effects/small_effect_parts.h"

#include "core/layers.h"
#include "core/names.h"
#include "platform/physics/physics.h"
#include "weapons/effects/effect_support.h"

namespace hf {

void activeWhenDesactivate::awake() {
  // Detached because a child would go dark together with this object, just when it has to appear.
  if (ObjectActivable) ObjectActivable->transform().set_parent(nullptr);
}

void activeWhenDesactivate::start() {
  if (!source) source = shared_sound_source();
}

void activeWhenDesactivate::on_disable() {
  // An object that is being destroyed (or a scene that is unloading) leaves nothing behind.
  if (game_object()->destroy_pending() || !ObjectActivable || ObjectActivable->destroy_pending()) return;
  if (sound) play_clip(source.get(), SoundEnd, kVolume);
  // Moved while off and then switched on, so it starts afresh at the new place.
  ObjectActivable->set_active(false);
  ObjectActivable->transform().set_position(transform().position());
  if (RotAdapt) ObjectActivable->transform().set_rotation(transform().rotation());
  // Comes after RotAdapt and so wins when both flags are set.
  if (rot_0) ObjectActivable->transform().set_rotation(0);
  ObjectActivable->set_active(true);
}

void PropulseurPosition::fixed_update() {
  if (time >= kFloor) --time;
}

void PropulseurPosition::on_trigger_stay(Collider2D& other) {
  // Lifts only while the count is above zero; overlapping two ground colliders raises the object
  // by 1 in that step.
  if (time <= 0) return;
  GameObject* o = other.game_object();
  if (o->compare_tag(strings::kTagGround) || o->compare_tag(strings::kTagBounceGround))
    transform().translate(Vec3{0, kLift, 0});
}

void rebondLaser::start() {
  if (!source) source = shared_sound_source();
}

void rebondLaser::on_enable() {
  if (!source) source = shared_sound_source();
}

void rebondLaser::on_collision_enter(const Collision2D& c) {
  if (!c.game_object) return;
  const int l = c.game_object->layer();
  if (l == layers::kTerrain || l == layers::kProp) play_clip(source.get(), ColisionSound);
}

}  // namespace hf
