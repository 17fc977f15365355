// The jump and the energy shield of a fighter: the component, the charge bar and glow, and the
// shield object, added to a fighter built by build_fighter.
#pragma once

namespace hf {
class PlayerDirection;
}

namespace hf::assets {

// Tuning of the shield object (metres; sizes are uniform scales of a 1 m circle).
namespace shield_tuning {
inline constexpr float kStartScale = 1;    // the size it swells from
inline constexpr float kGrowFactor = 0.25f;  // per physics step
inline constexpr int kFirstLife = 140;     // steps, before the first rest
inline constexpr float kFirstSizeMax = 6;
}  // namespace shield_tuning

void add_jump_and_shield(PlayerDirection* fighter);

}  // namespace hf::assets
