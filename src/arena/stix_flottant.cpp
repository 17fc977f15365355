/*
 * Runs an endless loop of two tweens that start each other: the sinking move ends by calling the
 * rising one, and the reverse. Both also launch the bubbles, whose own chain is rise, fade out,
 * then drop back and shrink. A move lasts 15 s with its pause, and the slowest bubble is back and
 * shrunk after about 13.3 s, so the chains don't overlap.
 */
#include "arena/stix_flottant.h"

#include "arena/prop_tweens.h"

namespace hf {

using tween::Ease;

GameObject* StixFlottant::bubble(int i) const {
  const Ref<GameObject>* b[3] = {&bubbleOne, &bubbleTwo, &bubbleThree};
  return i >= 0 && i < 3 ? b[i]->get() : nullptr;
}

void StixFlottant::StixCoule() {
  props::move_y(stixFlottant.get(), {kSunkY, kSeconds, kPause, Ease::InOutCubic})
      .on_complete(props::then(this, [](StixFlottant& s) { s.StixRemonteSurface(); }));
  bubbles_rise();
}

void StixFlottant::StixRemonteSurface() {
  props::move_y(stixFlottant.get(), {kSurfaceY, kSeconds, kPause, Ease::InOutCubic})
      .on_complete(props::then(this, [](StixFlottant& s) { s.StixCoule(); }));
  bubbles_rise();
}

void StixFlottant::bubbles_rise() {
  for (int i = 0; i < 3; ++i) {
    GameObject* b = bubble(i);
    if (!b) continue;
    const Bubble& k = kBubbles[static_cast<size_t>(i)];
    props::move_y(b, {kBubbleTopY, k.seconds, k.delay, Ease::InOutCubic})
        .on_complete(props::then(this, [i](StixFlottant& s) { s.BubbleDissapear(i); }));
    tween::scale(b, Vec3{k.size, k.size, 0}, k.seconds).set_delay(k.delay);
    // The fade has no delay, unlike the rise, yet ends before the pop: bubble 2 is opaque at 9 s
    // and tops out at 9.2 s.
    props::sprite_alpha(b, {1, k.fade_in_seconds});
  }
}

void StixFlottant::BubbleDissapear(int i) {
  props::sprite_alpha(bubble(i), {0, kPopSeconds})
      .on_complete(props::then(this, [i](StixFlottant& s) { s.BubbleInitialPoz(i); }));
}

void StixFlottant::BubbleInitialPoz(int i) {
  GameObject* b = bubble(i);
  if (!b) return;
  props::move_y(b, {kBubbles[static_cast<size_t>(i)].start_y, kBackSeconds});
  tween::scale(b, Vec3{0, 0, 0}, kShrinkSeconds).set_delay(kShrinkDelay);
}

}  // namespace hf
