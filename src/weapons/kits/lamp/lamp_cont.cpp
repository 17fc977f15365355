/*
 * Decides which of the lamp's three powers is loaded and turns a firing into a fire shot, a glow
 * or a laser shot. LampCont draws the power, runs the cooldown and fires with the help of the base
 * controller. LampAbilities then picks the effect by the ability number it is given. Its effects
 * are made on the first activation and reused afterwards.
 */
#include "weapons/kits/lamp/lamp_cont.h"

#include "platform/engine/engine.h"
#include "platform/engine/random.h"

namespace hf {

const ColorSheme& lamp_power_colours() {
  static const ColorSheme palette{{Color{1, 0.45f, 0.1f}, Color{1, 0.95f, 0.45f}, Color{0.3f, 1, 0.4f}}};
  return palette;
}

LampCont::LampCont() {
  firesLoaded = true;
  oneAbility = true;
  passesNumber = true;
  cooldownTint = Color::black();
  colSch = &lamp_power_colours();
}

void LampCont::start() {
  AbilityActive = rng().range(0, kPowers);
  KitController::start();
}

// The upper bound of range is excluded: after 0 it draws 1 or 2, and after 1 a draw of 0 or 1
// becomes 0 or 2.
bool LampCont::draw_after(int last, int& next) {
  switch (last) {
    case 0: next = rng().range(1, 3); return true;
    case 1: next = rng().range(0, 2) == 1 ? 2 : 0; return true;
    case 2: next = rng().range(0, 2); return true;
    default: return false;
  }
}

void LampCont::fixed_update() {
  // The last power is passed by value, so AbilityActive can be both the input and the output of
  // the draw.
  if (count_down() && draw_after(AbilityActive, AbilityActive)) show_ready();
  take_direction();
  arm_and_fire(loaded());
  push_weapon();
}

void LampAbilities::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  begin(timeAb, playdirPl, numAbility, TeamAb);
  if (!FirstTime) {
    FirstTime = true;
    GameObject* fire = make_effect(0, nullptr, rb.get());
    obj[0] = make_effect(1, arme.get(), rb.get());
    GameObject* laser = make_effect(2, nullptr, rb.get());
    bullets[0] = fire ? fire->get_component<Rigidbody2D>() : nullptr;
    bullets[1] = laser ? laser->get_component<Rigidbody2D>() : nullptr;
  }
  switch (numAb) {
    case 2: launch_here(bullets[1].get(), PowerHit * laserSpeed); break;
    case 1: place_here(obj[0].get(), kTurn); break;
    case 0: launch_here(bullets[0].get(), PowerHit * fireSpeed, kTurn); break;
    default: break;
  }
  if (numAb >= 0 && numAb < static_cast<int>(abilities.size()))
    play_clip(source.get(), abilities[static_cast<size_t>(numAb)], kVolume);
}

}  // namespace hf
