/*
 * Each release takes a free card from the pool, launches it along the aim and starts a 50-step
 * reload, which runs even when no card is free. StatePower only picks the indicator's colour: a
 * delayed call redraws it after the throw, and the fixed step shows it when the count reaches 0.
 * That delay must end before the reload does, or the old colour would show again.
 */
#include "weapons/legacy/cards.h"

#include "platform/engine/engine.h"
#include "platform/engine/random.h"

namespace hf {

namespace {
constexpr Color kStateTint[] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 0, 1, 1}};
constexpr Color kHidden{0, 0, 0, 0};
constexpr float kSpin = 10;
}  // namespace

void Cards::start() {
  sk.set_up(*this, true);
  GameObject* one = CardOne.get();
  // Copies start at slot 1, so slot 0 keeps what it already holds.
  for (size_t i = 1; i < Cardstr.size() && one; ++i) Cardstr[i] = engine().clone(one, one->parent_object());
  for (auto& c : Cardstr) LegacySkeleton::detach(c.get());
  newPower();
  LegacySkeleton::tint(image.get(), kStateTint[StatePower]);
}

// The colour is shown when the reload ends.
void Cards::newPower() { StatePower = rng().range(0, 3); }

void Cards::fixed_update() {
  LegacySkeleton::push(sk.rb.get(), sk.direction, sk.maniment);  // the aim of the step before
  ++sk.timeFirsAtt;
  --Cooldown;
  sk.aim();
  if (Cooldown == 0) LegacySkeleton::tint(image.get(), kStateTint[StatePower]);
  const bool gate = Cooldown <= 0;
  sk.arm(gate);
  sk.release(gate, !sk.aiming());
  if (!sk.take_release()) return;
  Cooldown = kReload;
  if (GameObject* card = LegacySkeleton::free_element(Cardstr)) {
    LegacySkeleton::launch_at(*card, transform().position2(), LegacySkeleton::angle_of(sk.Power), sk.Power * speed);
    // A throw straight up has x = 0 and spins by -10, like one to the left.
    if (auto* b = card->get_component<Rigidbody2D>()) b->add_torque(sk.Power.x > 0 ? kSpin : -kSpin, ForceMode::Impulse);
    sk.play(shoot, 0.6f);
  }
  invoke("newPower", kNewPowerDelay, [this] { newPower(); });
  LegacySkeleton::tint(image.get(), kHidden);
}

}  // namespace hf
