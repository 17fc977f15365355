/*
 * Two steps call each other through tween completions, and each sets the lethal zone before its
 * tween begins. The enabled flag of the zone's box collider is the only record of that state.
 */
#include "arena/press_crush.h"

#include "arena/prop_tweens.h"
#include "platform/physics/physics.h"

namespace hf {

using tween::Ease;

void PressCrush::CrusherGoingUp() {
  set_lethal(false);
  props::move_y(game_object(), {kTopY, kRiseSeconds, kRest, Ease::InCubic})
      .on_complete(props::then(this, [](PressCrush& p) { p.Crushing(); }));
}

void PressCrush::Crushing() {
  // Set ahead of the tween, whose delay is the rest at the top, so the zone is already armed
  // during that wait.
  set_lethal(true);
  props::move_y(game_object(), {kBottomY, kFallSeconds, kRest, Ease::InCubic})
      .on_complete(props::then(this, [](PressCrush& p) { p.CrusherGoingUp(); }));
}

void PressCrush::set_lethal(bool on) {
  if (!endGame) return;
  if (auto* box = endGame->get_component<BoxCollider2D>()) box->set_enabled(on);
}

bool PressCrush::lethal() const {
  auto* box = endGame ? endGame->get_component<BoxCollider2D>() : nullptr;
  return box && box->enabled();
}

}  // namespace hf
