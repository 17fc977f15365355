/*
 * Runs the chain of nine platform steps. Step(n) puts a sink and a vanish tween on each platform
 * of its step, and the completion of the last platform's vanish calls Step(n + 1). Step 9 hooks no
 * completion, which ends the chain.
 */
#include "arena/block_manager.h"

#include "arena/prop_tweens.h"

namespace hf {

using tween::Ease;

void BlockManager::start() { Step(1); }

std::array<GameObject*, 2> BlockManager::platforms_of(int n) const {
  switch (n) {
    case 1: return {platformTopLeft.get(), platformTopRight.get()};
    case 2: return {platformTopLeftTwo.get(), platformTopRightTwo.get()};
    case 3: return {platformTopMid.get(), nullptr};
    case 4: return {platformTopLeftV2.get(), platformTopRightV2.get()};
    case 5: return {platformTopLeftTwoV2.get(), platformTopRightTwoV2.get()};
    case 6: return {platformTopMidV2.get(), nullptr};
    case 7: return {platformTopLeftV3.get(), platformTopRightV3.get()};
    case 8: return {platformTopLeftTwoV3.get(), platformTopRightTwoV3.get()};
    case 9: return {platformTopMidV3.get(), nullptr};
    default: return {nullptr, nullptr};
  }
}

void BlockManager::Step(int n) {
  if (n < 1 || n > kSteps) return;
  step = n;
  // The first step of each round of three waits longer before it starts.
  const bool opens_round = (n - 1) % 3 == 0;
  // Both tweens are created together, so the vanish delay has to cover the sink: 5 + 4 = 9 s in
  // steps 1, 4 and 7, and 0 + 4 = 4 s in the others. A round lasts 10 + 5 + 5 = 20 s.
  const props::Leg sink{kSunkScaleY, kSinkSeconds, opens_round ? kFirstSinkDelay : kNextSinkDelay, Ease::InOutCubic};
  const props::Leg vanish{0, kVanishSeconds, opens_round ? kFirstVanishDelay : kNextVanishDelay, Ease::InOutCubic};
  const auto group = platforms_of(n);
  // The last platform present carries the chain; a step with none goes straight on.
  GameObject* carrier = group[1] ? group[1] : group[0];
  for (GameObject* p : group) {
    if (!p) continue;
    props::scale_y(p, sink);
    auto h = props::scale_x(p, vanish);
    if (p == carrier && n < kSteps) h.on_complete(props::then(this, [n](BlockManager& b) { b.Step(n + 1); }));
  }
  // Without a platform there is no tween to complete. After step 9 the range check stops the
  // recursion.
  if (!carrier) Step(n + 1);
}

}  // namespace hf
