/*
 * Fits a pair of worn parts onto the owner's feet and briefly blanks colliders that met lava
 * ground. The pair arrays share their index with the owner's PiedsR, so part 0 goes to foot 0 and
 * part 1 to foot 1. Empty slots are skipped one by one, so half a pair can still be seated.
 */
#include "weapons/framework/foot_pair.h"

#include "core/layers.h"
#include "core/names.h"
#include "fighter/player_direction.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/team.h"
#include "weapons/framework/weapon_controller.h"

namespace hf {

bool lava_ground(const GameObject& o) {
  return o.layer() == layers::kLava &&
         (o.compare_tag(strings::kTagGround) || o.compare_tag(strings::kTagBounceGround));
}

void collider_off_a_moment(Component& host, Collider2D* cc) {
  if (!cc) return;
  cc->set_enabled(false);
  // The Ref is tested again when the delayed call runs, so a collider destroyed in the meantime is
  // skipped.
  Ref<Collider2D> back(cc);
  host.invoke("reactiveCC", kLavaOffTime, [back] {
    if (back) back->set_enabled(true);
  });
}

void seat_on_feet(WeaponController& kit, PlayerDirection* owner, const std::array<Ref<Rigidbody2D>, 2>& parts,
                  const std::array<Ref<Pied>, 2>& carried, float force, float radius) {
  for (auto& c : kit.colWeap) {
    if (!c || !c->impact) continue;
    c->impact->set_force_magnitude(force);
    if (auto* circle = c->impact->game_object()->get_component<CircleCollider2D>()) circle->set_radius(radius);
  }
  GameObject* o = kit.game_object();
  // Has to come before the loop, because the parts copy the layer set here.
  o->set_layer(team::to_wall_layer(o->layer()));
  for (size_t i = 0; i < 2; ++i) {
    Rigidbody2D* part = parts[i].get();
    if (!part) continue;
    part->game_object()->set_layer(o->layer());
    if (Rigidbody2D* foot = owner ? owner->PiedsR[i].get() : nullptr) {
      // Both the transform and the body take the foot's pose, so code reading either one finds the
      // part on the foot.
      part->game_object()->transform().set_position(foot->position());
      part->game_object()->transform().set_rotation(foot->rotation());
      part->set_position(foot->position());
      part->set_rotation(foot->rotation());
    }
  }
  // Without an owner the impacts and layers above are still set.
  if (!owner) return;
  for (auto& p : carried) {
    if (!p) continue;
    p->rg = owner->tete;
    p->DirectionJoueur = owner;
  }
}

void match_pair_scale(const std::array<Ref<Rigidbody2D>, 2>& parts) {
  if (parts[0] && parts[1]) parts[1]->transform().set_local_scale(parts[0]->transform().local_scale());
}

}  // namespace hf
