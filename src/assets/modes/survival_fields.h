// The survival fields (mapSurvival -1, -2 and -3): a long floor with walls at both ends, the
// course generator and its pieces (stairs, boosters, platforms), the falling-block spawners,
// the enemy units and the run's score texts and buttons.
#pragma once

namespace hf::assets {

// Registers the course pieces, the block and the three fields with the current engine, and
// hands the match set-up its survival builder.
void register_survival_fields();

}  // namespace hf::assets
