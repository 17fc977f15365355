/*
 * Drives the two-part axe one physics step at a time: the cooldown is counted, its end draws and
 * shows the next ability, then the stick is read, the ability armed or fired, the blade's body
 * pushed and the sprites mirrored. InitWeapon has to run before the first step, since it detaches
 * the handle, joins the blade to it and records the offsets that face multiplies by the side.
 */
#include "weapons/kits/battle_axe/battle_axe_cont.h"

#include "platform/engine/log.h"
#include "platform/engine/random.h"
#include "weapons/framework/thrown_part.h"

namespace hf {

BattleAxedCont::BattleAxedCont() { initShape.switch_off_first = false; }

void BattleAxedCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                                int equipedPart) {
  WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  set_impact_push(kImpactForce, kImpactRadius);
  // The handle swings on the hand by itself, out of the kit's hierarchy, with the blade on it.
  if (rbManche) {
    rbManche->transform().set_parent(transform().parent());
    rbManche->set_constraints(Constraints::None);
    if (bladeJoint) bladeJoint->set_connected_body(rbManche.get());
  }
  if (Rb) Rb->set_constraints(Constraints::None);
  mark_flying(false);
  if (hj) posXHj = hj->anchor().x;
  if (sp) posSp = sp->transform().local_position().y;
  if (spSkin) posspIndic = spSkin->transform().local_position().y;
  if (spManche) mancheSpPos = spManche->transform().local_position().x;
  // Out of the kit's hierarchy the handle no longer inherits the kit's scale, so the scale is
  // copied once, after the delay.
  invoke("size", kSizeDelay, [this] {
    if (rbManche) rbManche->transform().set_local_scale(transform().local_scale());
  });
}

void BattleAxedCont::mark_flying(bool flying) {
  for (auto& m : tele) thrown::mark_flying(m.get(), flying);
}

void BattleAxedCont::set_damage(float blade, float handle) {
  if (colWeap.size() > 0 && colWeap[0]) colWeap[0]->DAMAGE = blade;
  if (colWeap.size() > 1 && colWeap[1]) colWeap[1]->DAMAGE = handle;
}

void BattleAxedCont::tint() {
  if (sp) sp->color = ready_colour(colSch);
}

void BattleAxedCont::start() {
  WeaponController::start();
  AbilityActive = rng().range(0, kAbilities);
  log::debug(game_object()->name(), ": ability ", AbilityActive, " loaded");
  tint();
}

void BattleAxedCont::redraw() {
  // The upper bound is exclusive. After a 1 this first draw can itself give 2, which then bars 2
  // from the second draw: 0 and 1 each come up with 7/18 and 2 with 4/18. After a 0 the three are
  // equally likely; after a 2 only 0 and 1 remain.
  if (AbilityActive == 1) AbilityActive = rng().range(0, kAbilities);
  AbilityActive = AbilityActive == 2 ? rng().range(0, 2) : rng().range(0, kAbilities);
  log::debug(game_object()->name(), ": ability ", AbilityActive, " loaded");
}

void BattleAxedCont::face(float x) {
  if (x == 0) return;
  const float s = x > 0 ? 1.0f : -1.0f;
  if (hj) hj->set_anchor({posXHj * s, hj->anchor().y});
  if (sp) {
    const Vec3 p = sp->transform().local_position();
    sp->transform().set_local_position(Vec3{p.x, posSp * s, p.z});
    sp->flip_y = x < 0;
  }
  if (spSkin) {
    const Vec3 p = spSkin->transform().local_position();
    spSkin->transform().set_local_position(Vec3{p.x, posspIndic * s, p.z});
    spSkin->flip_y = x > 0;
  }
  if (spManche && sp) {
    const Vec3 p = sp->transform().local_position();
    spManche->transform().set_local_position(Vec3{p.x, mancheSpPos * s, p.z});
    spManche->flip_x = x < 0;
  }
}

void BattleAxedCont::fixed_update() {
  if (count_down()) {
    // The draw comes before arm_and_fire, so the step that ends a cooldown already arms the new
    // ability.
    redraw();
    tint();
  }
  take_direction();
  arm_and_fire(AbilityActive);
  handle(Rb.get(), maniement);
  if (playDir) face(playDir->direction.x);
}

void BattleAxedCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  log::debug(game_object()->name(), ": fires ability ", numAbility);
  if (sp) sp->color = kUsedTint;
  // An index outside 0 to 2 selects ability 0, which keeps the array access in range.
  const int n = numAbility >= 0 && numAbility < kAbilities ? numAbility : 0;
  fire(Abilities[static_cast<size_t>(n)].get(), numAbility);
}

}  // namespace hf
