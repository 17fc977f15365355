/*
 * Each fixed step runs the shared step first, tints the symbol while ready() holds, and on a
 * released aim restarts the reload, sends the one spike and whitens the symbol again.
 */
#include "weapons/legacy/ice_cream.h"

namespace hf {

namespace {
constexpr Color kBlueReady{0, 1, 1, 1}, kRedReady{1, 0, 0, 1};
}  // namespace

void IceCream::start() { sk.set_up(*this, true); }

void IceCream::fixed_update() {
  begin_step();
  if (ready()) LegacySkeleton::tint(symboleUlt.get(), isBlue ? kBlueReady : kRedReady);
  if (!released()) return;
  Cooldown = kReload;
  sk.play(PowerAbility);
  if (GameObject* spike = Montagne.get()) {
    relaunch(spike, transform(), kTurn, sk.Power * kSpikeSpeed);
    if (auto* c = spike->get_component<Collider2D>()) c->set_enabled(true);
  }
  LegacySkeleton::tint(symboleUlt.get(), Color::white());
}

}  // namespace hf
