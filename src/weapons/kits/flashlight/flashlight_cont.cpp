/*
 * Sets up the flashlight's controller so that an ability is drawn and shown as soon as the weapon
 * is fitted, and adds a sound when a later one becomes ready.
 */
#include "weapons/kits/flashlight/flashlight_cont.h"

#include "weapons/effects/effect_support.h"

namespace hf {

flashlightCont::flashlightCont() {
  drawnAbilities = kAbilities;
  firesLoaded = true;
  cooldownTint = Color::black();
}

void flashlightCont::awake() { source = shared_sound_source(); }

void flashlightCont::InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                                int equipedPart) {
  KitController::InitWeapon(attachedMembre, variance, playdirPl, NumTeam, equipedPart);
  draw_ability();
  // Calls the base version by name to leave out the sound that this class's override plays.
  KitController::show_ready();
}

void flashlightCont::start() { StartGame = kStartDelay; }

void flashlightCont::show_ready() {
  KitController::show_ready();
  play_clip(source.get(), activeSound, kLoadedVolume);
}

}  // namespace hf
