/*
 * Swings a two-handed staff with opposite forces on the owner's hands, and stretches it on
 * release. The controller applies the aim on every physics step. The ability changes the scale,
 * collision layer, rotation lock and hit values for the stretch, and one closing method takes them
 * back.
 */
#include "weapons/kits/staff/staff_cont.h"

#include "core/names.h"
#include "platform/engine/engine.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/team.h"

namespace hf {

StaffCont::StaffCont() {
  initShape.claim = SlotClaim::EitherHandFirst;
  handling = Handling::None;  // its own forces, on the staff and both hands
  cooldownTint = kUsedTint;
}

void StaffCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                           int equipedPart) {
  // Filled before the base set-up so that it finds both joints; the constructor runs before hj1
  // and hj2 are assigned.
  limbJoints = {{Ref<Joint2D>(hj1.get()), OwnerLimb::Hand1}, {Ref<Joint2D>(hj2.get()), OwnerLimb::Hand2}};
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  if (playdirPl) {
    main1 = playdirPl->mainsR[0];
    main2 = playdirPl->mainsR[1];
  }
  tint(ready_colour());
}

void StaffCont::fixed_update() {
  take_direction();
  if (count_down()) show_ready();
  if (Rb) Rb->add_force(direction * speed);
  // The two hand forces cancel out, so they turn the staff without driving it along: aim (1, 0)
  // gives +maniement and -maniement along x.
  if (main1) main1->add_force(direction * maniement);
  if (main2) main2->add_force(direction * -maniement);
  arm_and_fire(0);
}

void StaffAbility::awake() {
  KitAbility::awake();
  // Saved before any stretch raises the values, so that end() restores the originals and growth
  // does not add up over releases.
  save_contact_values(contact());
}

CollisionWeapon* StaffAbility::contact() const {
  return staff && !staff->colWeap.empty() ? staff->colWeap[0].get() : nullptr;
}

void StaffAbility::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  TotalTime = static_cast<float>(time);
  play_clip(source.get(), PowerAbility);
  if (rbStaff) rbStaff->set_constraints(Constraints::FreezeRotation);
  elarge = 0;
  defautSize = transform().local_scale().x;
  abilityElarg = true;
  game_object()->set_layer(team::to_wall_layer(game_object()->layer()));
  impact = impactsol = false;
  jointMain1 = staff ? staff->hj1 : Ref<HingeJoint2D>();
}

void StaffAbility::fixed_update() {
  --time;
  if (!abilityElarg) return;
  const int T = static_cast<int>(TotalTime);
  // Steps 1 to 69 after the release grow, 70 to 80 shrink. time may pass below zero: a duration of
  // 60 would end at -20.
  if (time > T - kGrowSteps)
    grow_step(*this, transform(), jointMain1.get(), contact(), kGrowth, kDamageGrowth, source.get());
  else
    shrink_step(transform());
  if (time == T - kEndSteps) end();
}

void StaffAbility::end() {
  set_enabled(false);
  abilityElarg = false;
  if (jointMain1) jointMain1->set_anchor({0, 0});
  // Clears the rotation bit alone and keeps any other constraint set meanwhile.
  if (rbStaff) rbStaff->set_constraints(rbStaff->constraints() & ~Constraints::FreezeRotation);
  Vec3 s = transform().local_scale();
  s.x = 1;
  transform().set_local_scale(s);
  game_object()->set_layer(team::from_wall_layer(game_object()->layer()));
  restore_contact_values(contact());
}

void StaffAbility::on_collision_stay(const Collision2D& c) {
  // abilityElarg stays set until end(), so contacts are still handled during the shrink.
  if (!abilityElarg || !enabled() || !c.game_object || !playDir) return;
  const GameObject& o = *c.game_object;
  const bool ground = o.compare_tag(strings::kTagGround) || o.compare_tag(strings::kTagBounceGround) ||
                      o.compare_tag(strings::kTagProp);
  staff_contact(*this, c, transform().position2(), ground, pauses_growth(o),
                {playDir->rb2.get(), playDir->AvanceCorps.get(), playDir->tete.get()}, pushForce, kImpactDelay);
}

}  // namespace hf
