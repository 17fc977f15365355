// Switching a fighter's balance off and on, for weapons whose moves would fight it.
#pragma once

namespace hf {

class PlayerDirection;

// Both torso scripts.
void set_torso_scripts(PlayerDirection* owner, bool on);
// The two foot scripts and the two torso scripts (the legs keep swinging).
void set_feet_and_torso(PlayerDirection* owner, bool on);
// Every balance script: the foot scripts, then the torso and leg scripts.
void set_balance_scripts(PlayerDirection* owner, bool on);
// Whether the owner still lives (health above 0): balance is never given back to the dead.
bool owner_alive(const PlayerDirection* owner);

}  // namespace hf
