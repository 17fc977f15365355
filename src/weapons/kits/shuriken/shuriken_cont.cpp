/*
 * Runs the cycle of throws and dash, and hides and restores the fighter around the dash.
 * AbilityActive counts the throws since the last dash: activePower() fires and advances it, and
 * show_next() reads it when the cooldown ends. The dash saves alphas and layers in begin_dash()
 * and puts them back in end_dash(), working on the sprites and bodies gathered by first_use().
 */
#include "weapons/kits/shuriken/shuriken_cont.h"

#include "core/names.h"
#include "platform/engine/engine.h"

namespace hf {

ShurikenCont::ShurikenCont() { tintsReady = false; }

void ShurikenCont::start() {
  KitController::start();
  if (NumAbility >= 0 && NumAbility < 2 && indic[static_cast<size_t>(NumAbility)])
    indic[static_cast<size_t>(NumAbility)]->set_active(true);
}

void ShurikenCont::fixed_update() {
  if (count_down()) show_next();
  take_direction();
  push_weapon();
  arm_and_fire(0);
}

void ShurikenCont::show_next() {
  const bool dash = AbilityActive == kThrows;
  if (indic[0]) indic[0]->set_active(!dash);
  if (indic[1]) indic[1]->set_active(dash);
  if (spBase) spBase->set_enabled(!dash);
}

void ShurikenCont::activePower(int /*numAbility*/, int /*NumTeam*/) {
  for (auto& i : indic)
    if (i) i->set_active(false);
  // The entry is fixed before the count moves. AbilityActive goes 0, 1, 2, 3 over three throws; at
  // 3 the next release is the dash, which sets it back to 0.
  const int entry = AbilityActive == kThrows ? 1 : 0;
  TimeAbilityActive = TimeAbilityActiveMax = weapData ? weapData->cooldown(entry) : 0;
  fire(entry == 1 ? FireDash.get() : Launch.get(), entry);
  if (entry == 1) {
    AbilityActive = 0;
  } else if (++AbilityActive == kThrows && spBase) {
    spBase->set_enabled(false);
  }
}

void ShurikenFireDash::first_use() {
  Transform* up = transform().parent();
  PlayerParent = up ? up->game_object() : nullptr;
  if (!PlayerParent) return;
  // The weapon's own effects stay in sight, as the weapon does.
  for (auto* s : PlayerParent->get_components_in_children<SpriteRenderer>(true))
    if (!arme || !s->transform().is_child_of(&arme->transform())) sp.emplace_back(s);
  rbStick = bodies_under(PlayerParent.get());
}

void ShurikenFireDash::begin_dash() {
  if (cc) cc->set_enabled(false);
  if (shuriken) shuriken->maniement = ShurikenCont::kDashManiment;
  // Saving again now would record alpha 0 and kHiddenLayer as the originals, and the fighter would
  // stay hidden after the dash.
  if (hidden_) return;  // a dash restarted while running keeps what the first one saved
  hidden_ = true;
  alphas_.clear();
  layers_.clear();
  for (auto& s : sp)
    if (s && !s->game_object()->compare_tag(strings::kTagWeapon)) {
      alphas_.emplace_back(s, s->color.a);
      s->color.a = 0;
    }
  for (auto& b : rbStick)
    if (b && !b->game_object()->compare_tag(strings::kTagWeapon)) {
      layers_.emplace_back(b->game_object(), b->game_object()->layer());
      b->game_object()->set_layer(kHiddenLayer);
    }
}

void ShurikenFireDash::end_dash() {
  // The handling does not go back to its value from before the dash: the kit starts at 1200, has
  // 2000 during a dash and 400 after it.
  if (shuriken) shuriken->maniement = ShurikenCont::kAfterDashManiment;
  for (auto& [s, a] : alphas_)
    if (s) s->color.a = a;
  for (auto& [o, l] : layers_)
    if (o) o->set_layer(l);
  alphas_.clear();
  layers_.clear();
  hidden_ = false;
  if (cc) cc->set_enabled(true);
  AimDash::end_dash();
}

}  // namespace hf
