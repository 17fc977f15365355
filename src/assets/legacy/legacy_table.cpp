/*
 * Maps each weapon name to its build and bind functions and mounts one on a fighter by that name.
 * mount() looks the name up, registers the templates, removes the kit already there, instantiates
 * the new one, joins it to the hand or foot, passes the team and carrier to its parts and last
 * binds the script. The table is constant, so pointers and spans into it stay valid for the whole
 * run.
 */
#include "assets/legacy/legacy_table.h"

#include "assets/legacy/body_templates.h"
#include "assets/legacy/bow_template.h"
#include "assets/legacy/crossbow_template.h"
#include "assets/legacy/gun_templates.h"
#include "assets/legacy/launcher_templates.h"
#include "assets/legacy/magic_templates.h"
#include "assets/legacy/melee_templates.h"
#include "assets/legacy/rope_templates.h"
#include "assets/legacy/sabre_templates.h"
#include "assets/legacy/slam_templates.h"
#include "assets/legacy/thrust_templates.h"
#include "assets/legacy/thrown_templates.h"
#include "assets/legacy/ult_templates.h"
#include "fighter/player_direction.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "weapons/framework/collision_weapon.h"
#include "weapons/framework/effect.h"
#include "weapons/framework/team.h"
#include "weapons/framework/weapon_bases.h"

namespace hf::assets::legacy {

namespace {
// A row gives the name, the engine template, build and bind. The fifth field defaults to false,
// and only the boot sets it. Row order is also the order list_text() prints. The wand and harp
// share one bind because both carry the same script.
constexpr LegacyTemplate kAll[] = {
    {"bow", bow::kTemplate, bow::build, bow::bind},
    {"crossbow", crossbow::kTemplate, crossbow::build, crossbow::bind},
    {"arm-cannon", arm_cannon::kTemplate, arm_cannon::build, arm_cannon::bind},
    {"bazooka", bazooka::kTemplate, bazooka::build, bazooka::bind},
    {"bomb", bomb_thrower::kTemplate, bomb_thrower::build, bomb_thrower::bind},
    {"double-axe", double_axe::kTemplate, double_axe::build, double_axe::bind},
    {"blades", blades::kTemplate, blades::build, blades::bind},
    {"boomerang", boomerang::kTemplate, boomerang::build, boomerang::bind},
    {"shield", shield::kTemplate, shield::build, shield::bind},
    {"wand", wand::kTemplate, wand::build_wand, wand::bind},
    {"harp", wand::kHarpTemplate, wand::build_harp, wand::bind},
    {"cards", cards::kTemplate, cards::build, cards::bind},
    {"scythe", scythe::kTemplate, scythe::build, scythe::bind},
    {"staff", staff::kTemplate, staff::build, staff::bind},
    {"boot", boot::kTemplate, boot::build, boot::bind, true},
    {"rocket-gloves", gloves::kTemplate, gloves::build, gloves::bind},
    {"whip", whip::kTemplate, whip::build, whip::bind},
    {"grappling-hook", hook::kTemplate, hook::build, hook::bind},
    {"gun", gun::kTemplate, gun::build, gun::bind},
    {"sniper", sniper::kTemplate, sniper::build, sniper::bind},
    {"portal-gun", portal_gun::kTemplate, portal_gun::build, portal_gun::bind},
    {"potion", potion::kTemplate, potion::build, potion::bind},
    {"guitar", guitar::kTemplate, guitar::build, guitar::bind},
    {"iron-hand", iron_hand::kTemplate, iron_hand::build, iron_hand::bind},
    {"lamp", lamp::kTemplate, lamp::build, lamp::bind},
    {"infinity-gauntlet", stones::kTemplate, stones::build, stones::bind},
    {"pickaxe", pickaxe::kTemplate, pickaxe::build, pickaxe::bind},
    {"ice-cream", ice_cream::kTemplate, ice_cream::build, ice_cream::bind},
    {"katana", katana::kTemplate, katana::build, katana::bind},
    {"hammer", hammer::kTemplate, hammer::build, hammer::bind},
    {"sword", sword::kTemplate, sword::build, sword::bind},
    {"axe", axe::kTemplate, axe::build, axe::bind},
    {"lancer", lancer::kTemplate, lancer::build, lancer::bind},
    {"saw", saw::kTemplate, saw::build, saw::bind},
    {"lance", lance::kTemplate, lance::build, lance::bind},
    {"knife", knife::kTemplate, knife::build, knife::bind},
    {"paintbrush", paintbrush::kTemplate, paintbrush::build, paintbrush::bind},
    {"yoyo", yoyo::kTemplate, yoyo::build, yoyo::bind},
    {"shuriken", shuriken::kTemplate, shuriken::build, shuriken::bind},
    {"light-sabre", sabre::kTemplate, sabre::build, sabre::bind},
    {"lollipop", lollipop::kTemplate, lollipop::build, lollipop::bind},
};

// Visits a parent before its children, depth first. The function passed in should not add or
// remove children, as the walk is still going through them.
void for_tree(GameObject& o, const auto& fn) {
  fn(o);
  for (GameObject* child : o.children()) for_tree(*child, fn);
}
}  // namespace

std::span<const LegacyTemplate> all() { return kAll; }

// An exact, case-sensitive linear search. The std::string on the left makes the comparison go by
// characters, not by pointer.
const LegacyTemplate* find(const std::string& name) {
  for (const LegacyTemplate& t : kAll)
    if (name == t.name) return &t;
  return nullptr;
}

std::string list_text() {
  std::string out;
  for (const LegacyTemplate& t : kAll) out += std::string(t.name) + "\n";
  return out;
}

// Templates the engine already has are skipped, so mount() can call this every time at little
// cost.
void register_templates() {
  Engine& e = engine();
  for (const LegacyTemplate& t : kAll)
    if (!e.has_template(t.template_name)) e.register_template(t.template_name, t.build);
}

// An unknown name returns before anything is touched, so the fighter keeps the kit it had.
GameObject* mount(const std::string& name, GameObject& fighter_root, PlayerDirection& carrier, int team, bool bot) {
  const LegacyTemplate* t = find(name);
  if (!t) return nullptr;
  register_templates();
  // The hand holds one weapon: a kit already mounted there goes.
  const std::vector<GameObject*> held = fighter_root.children();
  // The loop runs over a copy of the child list, so destroying a child cannot upset it. Only
  // direct children of the fighter's root are looked at, and each one that carries a weapon script
  // goes, whether the new weapon is for the hand or the foot.
  for (GameObject* child : held)
    if (child->get_component<WEAPON_CLASS>()) destroy(child);
  // Either the first foot's body or the first hand's. It may be null, in which case the weapon
  // stays where it was instantiated.
  Rigidbody2D* hand = (t->foot ? carrier.PiedsR[0] : carrier.mainsR[0]).get();
  GameObject* root = engine().instantiate(t->template_name, {}, 0, &fighter_root);
  if (!root) return nullptr;
  // The weapon is moved onto the hand before the hinge is connected; joined from a distance, the
  // joint would yank both bodies together. The weapon's own z is kept.
  if (hand) root->transform().set_position(Vec3{hand->position(), root->transform().position().z});
  // Weapons without a hinge, such as those built on free_disc, skip this step.
  if (auto* hinge = root->get_component<HingeJoint2D>()) hinge->set_connected_body(hand);
  auto* body = root->get_component<Rigidbody2D>();
  // The scripts carry no team: their parts take the carrier's layers and contacts once, here.
  for_tree(*root, [&](GameObject& o) {
    // Builds put parts on team 0's layers, as the crates and flames of the wand and scythe show,
    // so the layer has to be moved to the mounting team's for every object in the tree.
    o.set_layer(team::retarget_layer(o.layer(), team));
    for (CollisionWeapon* cw : o.get_components<CollisionWeapon>()) {
      cw->teamEffect = team;
      cw->PlayerBout2 = &carrier;
      cw->ChangeExplosMask(&carrier);
    }
    // Every Effect receives the weapon root's body, even when it sits on a child that has a body
    // of its own.
    for (Effect* ef : o.get_components<Effect>()) ef->Init(body, &carrier, team);
  });
  t->bind(*root, carrier, bot);
  // Cancels the fighter's scale so that the weapon keeps its built size: a fighter at scale 2
  // gives the weapon's local scale a factor of 0.5. Only x is read, which assumes a uniform scale,
  // and zero is skipped to avoid dividing by it.
  const float s = fighter_root.transform().local_scale().x;
  if (s != 0) root->transform().set_local_scale(root->transform().local_scale() * (1 / s));
  return root;
}

}  // namespace hf::assets::legacy
