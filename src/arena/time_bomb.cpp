/*
 * Counts down on a repeating timer and ends the bomb in a single tick. Bommbedelay lowers and
 * shows the count until it is 0; the next tick checks the gate, then freezes and hides the bomb.
 */
#include "arena/time_bomb.h"

#include <string>

#include "arena/shared_sound.h"
#include "core/names.h"
#include "platform/engine/engine.h"
#include "platform/physics/physics.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

namespace hf {

void TimeBomb::start() {
  // The upper bound is exclusive, hence the + 1. A draw of 25 shows 24 at 0.1 s, 0 at 24.1 s and
  // ends at 25.1 s.
  timeToActivate = rng().range(kMinSeconds, kMaxSeconds + 1);
  invoke_repeating("Bommbedelay", kFirstTick, kTick, [this] { Bommbedelay(); });
  rb = get_component<Rigidbody2D>();
  source = prop_sound_source();
}

void TimeBomb::show(const std::string& text) {
  if (auto* label = TimeBombe ? TimeBombe->get_component<TextRenderer>() : nullptr) label->text = text;
}

bool TimeBomb::gate_shown() const {
  GameObject* gate = engine().find(strings::kBombGateObject);
  auto* sr = gate ? gate->get_component<SpriteRenderer>() : nullptr;
  return sr && sr->is_active_and_enabled();
}

void TimeBomb::Bommbedelay() {
  // The timer keeps repeating after the end, so this flag stops a second blast.
  if (explosion) return;
  if (timeToActivate != 0) {
    timeToActivate -= 1;
    show(std::to_string(timeToActivate));
    return;
  }
  // The gate is looked up only now; a missing gate or sprite counts as not shown.
  if (!gate_shown()) {
    if (Explosion) Explosion->set_active(true);
    if (source && PowerAbility) source->play_one_shot(PowerAbility);
  }
  if (rb) {
    rb->set_velocity({});
    rb->set_angular_velocity(0);
    rb->set_constraints(Constraints::FreezeAll);
  }
  show("");
  if (auto* sr = get_component<SpriteRenderer>()) sr->set_enabled(false);
  explosion = true;
}

}  // namespace hf
