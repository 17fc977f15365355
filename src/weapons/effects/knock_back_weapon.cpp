/*
 * Turns weapon contacts into physical kicks. The first contact point places a reusable
 * point-effector object, which is switched off, set up and switched on again; a weapon contact
 * also pushes this part and its holder back. The smaller classes react to activation, physics
 * steps or contacts to switch, grow or end an object.
 */
#include "weapons/effects/knock_back_weapon.h"

#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "weapons/framework/body_parts.h"

namespace hf {

void KnockBackWeapon::burst(Vec2 point, float force) {
  GameObject* e = explosion.get();
  if (!e) return;
  // Off before the force and place change and on again at the end, so a burst still showing starts
  // over at the new point.
  e->set_active(false);
  if (auto* effector = e->get_component<PointEffector2D>()) effector->set_force_magnitude(force);
  e->transform().set_position(Vec3{point, 0});
  e->set_active(true);
}

void KnockBackWeapon::on_collision_enter(const Collision2D& c) {
  if (!c.game_object || c.contact_count == 0) return;
  const Vec2 p = c.get_contact(0).point;
  const PartTag tag = part_tag(*c.game_object);
  if (tag == PartTag::SmallLimb || tag == PartTag::Limb || tag == PartTag::Head) burst(p, KnockForce);
  if (tag == PartTag::Weapon) {
    // Weapon on weapon: a burst without force, and both the part and its holder recoil.
    burst(p, 0);
    Vec2 d;
    // d points from the arm to the struck weapon. With that weapon straight to the right, d is (1,
    // 0), so this part gets (-30, 0) and corps (-100, 0).
    if (bras) d = (c.game_object->transform().position2() - bras->transform().position2()).normalized();
    if (auto* own = get_component_in_parent<Rigidbody2D>()) own->add_force(-d * kRecoilOwn, ForceMode::Impulse);
    if (corps) corps->add_force(-d * kRecoilHolder, ForceMode::Impulse);
  }
}

void explsionActiveKnockBack::on_enable() {
  if (KnockBack) KnockBack->set_active(true);
}

void explosionHitBox::show() { transform().set_local_scale(Vec3{taille, taille, taille}); }

void explosionHitBox::reset() {
  taille = tailleFixe;
  show();
}

void explosionHitBox::start() { reset(); }
void explosionHitBox::on_enable() { reset(); }
void explosionHitBox::on_disable() { reset(); }

void explosionHitBox::fixed_update() {
  // Shown before it grows: with tailleFixe 1 and Inc 0.5, the first step shows 1 and the second
  // 1.5.
  show();
  taille += Inc;
}

void DestroyOnHit::on_collision_enter(const Collision2D&) {
  // Tied to this activation: a pooled object's next life is not cut short.
  invoke("desactivate", TimeDestroy, [this] { desactivate(); }, true);
}

void DestroyOnHit::desactivate() { game_object()->set_active(false); }

}  // namespace hf
