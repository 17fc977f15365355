/*
 * Stateless helpers for a weapon part that leaves the hand and returns to it. Throwing frees the
 * joint before the impulse, and catching closes it only after the body is back at the arm. Null
 * arguments skip the work that needs them.
 */
#include "weapons/legacy/thrown_part.h"

#include <iterator>

#include "core/layers.h"
#include "weapons/framework/teleportable.h"

namespace hf {

void ThrownPart::throw_off(Rigidbody2D* part, Joint2D* grab, Vec2 impulse, float torque) {
  if (grab) grab->set_enabled(false);
  if (!part) return;
  // Clears the motion carried over from the hand, so the impulse alone sets the departing speed;
  // spin is kept.
  part->set_velocity({});
  part->add_force(impulse, ForceMode::Impulse);
  part->add_torque(torque);
}

void ThrownPart::catch_on(Rigidbody2D* part, Joint2D* grab, const GameObject* arm) {
  if (part && arm) {
    part->set_rotation(arm->transform().rotation());
    part->set_position(arm->transform().position2());
    part->set_velocity({});
    part->set_angular_velocity(0);
  }
  if (grab) grab->set_enabled(true);
}

void ThrownPart::set_teleportable(GameObject* part, bool away) {
  if (!part) return;
  if (auto* t = part->get_component<teleportable>()) t->set_enabled(away);
}

void ThrownPart::swap_layer(GameObject* part, bool away) {
  if (!part) return;
  for (size_t i = 0; i < std::size(layers::kTeamWeapon); ++i) {
    // The same index in both tables keeps the part on its side; a layer found in neither stays as
    // it is.
    const int from = away ? layers::kTeamWeapon[i] : layers::kTeamThird[i];
    const int to = away ? layers::kTeamThird[i] : layers::kTeamWeapon[i];
    if (part->layer() == from) {
      part->set_layer(to);
      return;
    }
  }
}

void ThrownPart::limit_speed(Rigidbody2D* part, float max_squared, float divisor) {
  // One cut per call: with a limit of 100 and divisor 1.5, speed 12 drops to 8, but 30 only to 20.
  if (part && part->velocity().sqr_length() > max_squared) part->set_velocity(part->velocity() * (1 / divisor));
}

float ThrownPart::squared_distance(const GameObject* a, const GameObject* b) {
  if (!a || !b) return 0;
  const Vec3 d = a->transform().position() - b->transform().position();
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

Vec2 ThrownPart::toward(const GameObject* from, const GameObject* to) {
  if (!from || !to) return {};
  return to->transform().position2() - from->transform().position2();
}

}  // namespace hf
