/*
 * Runs the kick from trigger to landing across three scripts. BootsCont starts the cooldown, fires
 * BootsDash and takes the owner's balance away. BootsDash pushes the boots for the first steps and
 * keeps one explosion chance per boot, GoOn1 and GoOn2. BootsCol spends those chances on contact
 * and hands the balance back through BootsCont. The trail shows the state: white from a kick until
 * count_down() reports true, then the team colour.
 */
#include "weapons/kits/boots/boots_cont.h"

#include "core/layers.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "weapons/framework/balance_scripts.h"
#include "weapons/framework/foot_pair.h"
#include "weapons/framework/team.h"

namespace hf {

BootsCont::BootsCont() {
  // The boots neither switch themselves off first nor keep a part; they are refused when the
  // first foot is taken and mark no slot.
  initShape = InitShape{false, false, SlotClaim::FirstFootNone};
}

void BootsCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                           int equipedPart) {
  WeaponController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  // The boots meet the walls and the ground; each goes onto its own foot, wherever the kit was
  // handed over.
  seat_on_feet(*this, playDir.get(), rbBoots, bootPied, kImpactForce, kImpactRadius);
  if (PlayerDirection* owner = playDir.get())
    for (auto& leg : owner->jambes)
      if (leg) leg->revSpeed = kLegSwing;
  const std::pair<std::vector<Ref<SpriteRenderer>>*, const ColorSheme*> groups[] = {
      {&colTeamSP_1, colTeamSp_1}, {&colTeamSP_2, colTeamSp_2}, {&colTeamSP_3, colTeamSp_3}};
  for (auto [sprites, palette] : groups)
    if (palette)
      for (auto& s : *sprites)
        if (s) s->color = palette->at(numTeam);
  if (colTeamIndic) trail_colour(colTeamIndic->at(numTeam));
  invoke("size", kSizeDelay, [this] { size(); });
}

void BootsCont::trail_colour(Color c) {
  for (auto& p : sp) {
    if (!p) continue;
    p->config.color_over_lifetime = true;
    // Equal ends give one steady colour over a particle's whole life.
    p->config.color_start = c;
    p->config.color_end = c;
  }
}

void BootsCont::fixed_update() {
  if (count_down() && colTeamIndic) trail_colour(colTeamIndic->at(numTeam));
  take_direction();
  arm_and_fire(0);
}

void BootsCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  trail_colour(Color::white());
  fire(DashAttack.get(), numAbility);
  setAttack(false);
}

void BootsCont::setAttack(bool state) { set_balance_scripts(playDir.get(), state); }

void BootsCont::size() { match_pair_scale(rbBoots); }

void BootsDash::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  GoOn1 = GoOn2 = true;
  TotalTime = static_cast<float>(time);
  play_clip(source.get(), dash);
  // A kick without Boots leaves the effects to be made by a later one. numAbility and numAbility +
  // 1 pick the flame and the blast from the effect list, entries 0 and 1 for the boots' one
  // ability.
  if (!FirstTime && Boots) {
    for (size_t i = 0; i < 2; ++i) {
      Rigidbody2D* boot = Boots->rbBoots[i].get();
      PropulsePunch[i] = make_effect(numAbility, boot ? boot->game_object() : nullptr, boot);
      if (PropulsePunch[i]) PropulsePunch[i]->transform().set_local_position(Vec3{0, 0.305f, 0});
    }
    ExplosionBoots = make_effect(numAbility + 1, nullptr, Boots->rbBoots[1].get());
    FirstTime = true;
  }
  for (size_t i = 0; i < 2; ++i) {
    if (PropulsePunch[i]) PropulsePunch[i]->set_active(true);
    RbPropulsePunch[i] = PropulsePunch[i] ? PropulsePunch[i]->get_component<Rigidbody2D>() : nullptr;
  }
  if (ExplosionBoots) ExplosionBoots->set_active(false);
}

void BootsDash::fixed_update() {
  if (!count_step()) GoOn1 = GoOn2 = false;
  // Out of 160 steps the boots are driven while 159 to 141 are left, which is 19 steps; after that
  // they coast with the explosion chances still open.
  if (time <= kCoastSteps || !Boots) return;
  const Vec2 f = PowerHit * speedDash;
  Rigidbody2D* head = playDir ? playDir->tete.get() : nullptr;
  for (auto& p : Boots->bootPied) {
    if (p && p->rgPied) p->rgPied->add_force(f);
    // Half of each boot's push is taken back at the head. With an aim of length 1, 2 * 260 N
    // forward and 2 * 130 N backward leave 260 N on the fighter as a whole and swing the feet
    // ahead of the head.
    if (head) head->add_force(f * -0.5f);
  }
}

void BootsCol::on_collision_enter(const Collision2D& c) {
  BootsDash* dash = bootsAttack.get();
  BootsCont* cont = dash ? dash->Boots.get() : nullptr;
  if (!dash) return;
  bool& chance = Boots1 ? dash->GoOn1 : dash->GoOn2;
  if (chance) {
    // Spent even when the explosion is still showing, so the second boot neither moves nor
    // restarts it, then or at a later contact in the same kick.
    chance = false;
    if (!dash->ExplosionBoots || !dash->ExplosionBoots->active_in_hierarchy()) exploseBoots();
  }
  // Any contact of a boot, kick or not, gives the fighter its balance back.
  if (cont) cont->setAttack(true);
  if (c.game_object && lava_ground(*c.game_object)) collider_off_a_moment(*this, cc.get());
}

void BootsCol::exploseBoots() {
  BootsDash* dash = bootsAttack.get();
  GameObject* ex = dash ? dash->ExplosionBoots.get() : nullptr;
  if (!ex) return;
  // Placed before it is switched on, so that it starts at the boot. Only x and y come from the
  // boot; the explosion keeps its own depth.
  ex->transform().set_position(Vec3{transform().position2(), ex->transform().position().z});
  ex->transform().set_rotation(transform().rotation());
  ex->set_active(true);
  play_clip(dash->source.get(), dash->explose);
}

void BootsCol::reactiveCC() {
  if (cc) cc->set_enabled(true);
}

}  // namespace hf
