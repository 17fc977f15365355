/*
 * Runs one bomb from switch-on to switch-off. Enabling it resets the count, fixed_update advances
 * it and sets off the blast, and contacts reach the same count through burn. The count returns to
 * 0 at the blast, so later contacts multiply 0 and change nothing.
 */
#include "weapons/kits/potion/potion_expose.h"

#include <algorithm>

#include "core/layers.h"
#include "core/names.h"
#include "weapons/effects/effect_support.h"

namespace hf {

void PotionExpose::awake() {
  if (!source) source = shared_sound_source();
}

void PotionExpose::on_enable() {
  explose = false;
  time = 0;
  for (auto& s : sp)
    if (s) s->set_enabled(true);
  if (cc) cc->set_enabled(true);
  invoke("taille", kSizeDelay, [this] { taille(); }, true);
  if (Fumer) Fumer->set_active(true);
}

void PotionExpose::taille() {
  Rigidbody2D* linked = eff ? eff->rbLink.get() : nullptr;
  if (linked) transform().set_local_scale(linked->transform().local_scale() * kSizeOfLinked);
}

void PotionExpose::fixed_update() {
  if (!explose) {
    ++time;
    if (time >= timeToDesactive) {
      explose = true;
      time = 0;
      play_clip(source.get(), PowerAbilityEXPLOSE);
      if (Explosion) {
        Explosion->transform().set_local_position(Vec3{});
        Explosion->set_active(true);
      }
      if (Fumer) Fumer->set_active(false);
    }
  }
  if (explose && (!Explosion || !Explosion->active_in_hierarchy())) game_object()->set_active(false);
}

// With a fuse of 60, a count of 10 becomes 30 for a factor of 3, while a factor of 30 gives 300,
// which is cut to 60, and the next step sets off the blast.
void PotionExpose::burn(int factor) { time = std::min(time * factor, std::max(timeToDesactive, time)); }

void PotionExpose::on_collision_enter(const Collision2D& c) {
  if (!c.game_object) return;
  const bool ground = c.game_object->compare_tag(strings::kTagGround);
  // Tag and layer must both match to skip this burn; a ground-tagged object on another layer still
  // counts as a contact.
  if (!(c.game_object->layer() == layers::kTerrain && ground) && !MegaBomb) burn(InstaExplose ? kInstaBurn : kContactBurn);
  if (ground && InstaExplose) burn(kGroundBurn);
}

void PotionExpose::on_disable() {
  if (rb) rb->set_constraints(Constraints::None);
  if (Explosion) Explosion->set_active(false);
}

}  // namespace hf
