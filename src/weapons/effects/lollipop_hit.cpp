#include "weapons/effects/lollipop_hit.h"

#include "core/layers.h"
#include "core/names.h"
#include "fighter/char_hp.h"
#include "platform/physics/physics.h"

namespace hf {

namespace {
constexpr float kHolderRecoil = -3;  // times the swing's velocity
}

void LollipopHit::start() {
  if (suc) suc->set_enabled(false);
}

void LollipopHit::on_trigger_enter(Collider2D& other) {
  GameObject* o = other.game_object();
  const Vec2 v = rb ? rb->velocity() : Vec2{};
  if (o->compare_tag(strings::kTagWeapon)) {
    if (Rigidbody2D* b = other.attached_rigidbody()) {
      // Light weapons fly off faster: twice the mass below a kilogram, divided by it above.
      const float m = b->mass();
      b->set_velocity(m > 1 ? v * powerArme / m : v * powerArme * 2 * m);
      touch = true;
    }
  }
  // Blue and red bodies only.
  if ((o->layer() == layers::kTeamBody[0] || o->layer() == layers::kTeamBody[1]) && corps)
    corps->set_velocity(v * kHolderRecoil);
}

void LollipopHit::fixed_update() {
  time += 1;
  if (time <= kDragSteps) {
    if (contactRb) contactRb->move_position(transform().position2());
  } else if (time == kDragSteps + 1) {
    if (corpAutre && corpAutre->corps) corpAutre->corps->set_velocity(corpAutre->corps->velocity() / 5);
    if (suc) suc->set_enabled(false);
    time = 0;
  }
}

void LollipopHit::on_disable() {
  if (suc) suc->set_enabled(false);
  time = 0;
}

}  // namespace hf
