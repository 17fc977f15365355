#include "fighter/energy_shield.h"

#include <cmath>

#include "core/names.h"
#include "platform/engine/object.h"
#include "platform/physics/physics.h"

namespace hf {

namespace {
// A struck shield may reach size 0; the collider never gets a degenerate scale.
constexpr float kMinScale = 0.01f;
}  // namespace

void BouclierAbility::apply_size() {
  float s = size;
  if (!std::isfinite(s) || std::fabs(s) < kMinScale) s = kMinScale;
  transform().set_local_scale(Vec3{s, s, s});
}

void BouclierAbility::start() {
  startScale = transform().local_scale().x;
  started_ = true;
  on_enable();
}

void BouclierAbility::on_enable() {
  // The first switch-on comes before the template scale is known; start() redoes it.
  if (!started_) return;
  size = startScale;
  apply_size();
  attackedShield = false;
  reachMaxSize = false;
}

void BouclierAbility::fixed_update() {
  if (size < sizeMax && !attackedShield) {
    size += growFactor;
    apply_size();
  }
  if (size > sizeMax / 1.2f) reachMaxSize = true;
}

void BouclierAbility::struck() {
  if (!reachMaxSize) return;
  attackedShield = true;
  if (size > 0) {
    size -= 1;
    apply_size();
  }
}

void BouclierAbility::on_collision_enter(const Collision2D& c) {
  if (c.game_object && c.game_object->compare_tag(strings::kTagWeapon)) struck();
}

}  // namespace hf
