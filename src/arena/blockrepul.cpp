#include "arena/blockrepul.h"

#include "core/names.h"
#include "platform/physics/physics.h"

namespace hf {

void blockrepul::start() {
  if (!otherSprite) Bloc = get_component<SpriteRenderer>();
}

void blockrepul::on_collision_enter(const Collision2D& c) {
  colorIntensity = 1;
  if (Bloc) Bloc->color = Color{0, 1, 0, 1};
  GameObject* other = c.game_object;
  if (!other || !(other->compare_tag(strings::kTagGround) || other->compare_tag(strings::kTagBounceGround))) return;
  if (!c.rigidbody || c.contact_count == 0) return;
  // The normal points from the other body into the block: away from it is its reverse.
  const Vec2 n = c.get_contact(0).normal;
  c.rigidbody->add_force(n * -kThrowImpulse, ForceMode::Impulse);
  c.rigidbody->set_velocity(n * -kThrowSpeed);
}

void blockrepul::fixed_update() {
  if (colorIntensity <= kFadeFloor) return;
  colorIntensity -= kFadePerStep;
  if (Bloc) Bloc->color = Color{0, colorIntensity, 0, 1};
}

}  // namespace hf
