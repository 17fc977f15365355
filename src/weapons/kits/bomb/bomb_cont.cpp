#include "weapons/kits/bomb/bomb_cont.h"

#include "platform/engine/random.h"

namespace hf {

BombCont::BombCont() {
  // InitWeapon leaves out steps 1 (kit off), 2 (PartEquipped) and 9 (tint).
  initShape.switch_off_first = false;
  initShape.keep_part = false;
}

void BombCont::start() {
  WeaponController::start();
  if (sp[0]) sp[0]->set_enabled(true);
  if (sp[1]) sp[1]->set_enabled(false);
}

// Shows sprite `which` (-1 for none) with colour c and hides the other.
void BombCont::show(int which, Color c) {
  for (int i = 0; i < 2; ++i) {
    if (!sp[i]) continue;
    sp[i]->set_enabled(i == which);
    if (i == which) sp[i]->color = c;
  }
}

void BombCont::fixed_update() {
  const bool cooled = count_down();
  // Facing follows the direction of the previous step.
  const bool right = direction.x > 0.1f;
  if (sp[0]) sp[0]->flip_y = !right;
  if (sp[1]) sp[1]->flip_y = right;
  if (cooled) {
    MegaBombChance = rng().range(0, kDrawSides);
    show(MegaBombChance == kMegaDraw ? 1 : 0, weapData ? weapData->colour(AbilityActive) : Color::white());
  }
  take_direction();
  arm_and_fire(0);
}

void BombCont::activePower(int numAbility, int /*NumTeam*/) {
  start_cooldown(numAbility);
  show(-1, Color::white());
  fire(MegaBombChance == kMegaDraw ? megaBomb.get() : bomb.get(), numAbility);
}

}  // namespace hf
