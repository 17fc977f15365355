// What the kits worn as a pair on the owner's feet share (the boots, the wheels), and the short
// blackout of a collider that touched lava ground, which they and the hoverboard share.
#pragma once

#include <array>

#include "fighter/balance.h"
#include "platform/engine/component.h"
#include "platform/physics/physics.h"

namespace hf {

class CollisionWeapon;
class PlayerDirection;
class WeaponController;

// Seconds a collider stays off after touching lava ground.
inline constexpr float kLavaOffTime = 0.05f;

// Lava ground: layer 13 with the ground or the platform-tile tag.
bool lava_ground(const GameObject& o);
// Switches `cc` off and, `kLavaOffTime` later, on again through `host`'s delayed call
// "reactiveCC".
void collider_off_a_moment(Component& host, Collider2D* cc);

// Each part of the pair goes onto its own foot of `owner`, on the wall-colliding layer of the
// kit's team; each contact part's impact pushes with `force` newtons over `radius` metres; the
// foot balance scripts the parts carry lift the owner's head.
void seat_on_feet(WeaponController& kit, PlayerDirection* owner, const std::array<Ref<Rigidbody2D>, 2>& parts,
                  const std::array<Ref<Pied>, 2>& carried, float force, float radius);
// The second part takes the first one's scale.
void match_pair_scale(const std::array<Ref<Rigidbody2D>, 2>& parts);

}  // namespace hf
