/*
 * Steps an opacity up or down each physics step and writes it to the sprite.
 */
#include "arena/transition_in_scene.h"

#include <algorithm>

namespace hf {

void transitionInScene::on_enable() { Transition = true; }

// Runs after the first on_enable and overrides it, so a flashing sprite starts out fading down.
void transitionInScene::start() { Transition = OneTime; }

void transitionInScene::fixed_update() {
  if (Transition) {
    const float a = Transparent + SpeedTrans;
    if (a < 1) {
      Transparent = a;
      if (a + SpeedTrans > kTurnBack && !OneTime) Transition = false;
    } else {
      Transparent = 1;
    }
  } else {
    Transparent = std::max(Transparent - SpeedTrans, 0.0f);
  }
  if (auto* sr = get_component<SpriteRenderer>()) sr->color.a = Transparent;
}

}  // namespace hf
