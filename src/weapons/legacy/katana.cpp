/*
 * A released aim starts two clocks, Cooldown for the reload and FireCooldown for the fire mode,
 * which multiplies sk.maniment by nine and later divides it out.
 */
#include "weapons/legacy/katana.h"

namespace hf {

namespace {
constexpr Color kBlueReady{0, 1, 1, 1}, kYellowReady{1, 1, 0, 1};
constexpr Color kReloadTint{1, 1, 1, 0.3f};
}  // namespace

void katana::start() { sk.set_up(*this, true); }

void katana::fixed_update() {
  begin_step();
  // FireCooldown passes 2 once on its way down, so the factor is divided out once.
  if (FireCooldown > 0 && --FireCooldown == kFireEndsAt) {
    LegacySkeleton::tint(symboleUlt.get(), Color::white());
    sk.maniment /= kQuicker;
    LegacySkeleton::show(fire.get(), false);
  }
  if (ready()) LegacySkeleton::tint(symboleUlt.get(), isBlue ? kBlueReady : kYellowReady);
  if (!released()) return;
  Cooldown = kReload;
  sk.play(PowerAbility);
  LegacySkeleton::show(fire.get(), true);
  FireCooldown = kFire;
  sk.maniment *= kQuicker;
  relaunch(Dragon.get(), transform(), 0, sk.Power * kDragonSpeed);
  LegacySkeleton::tint(symboleUlt.get(), kReloadTint);
}

}  // namespace hf
