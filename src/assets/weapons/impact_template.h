// A fighter's own impact object: the burst its weapons show where they hit, with a point
// effector on its first child that pushes the other teams' bodies away from the hit for a few
// steps. Every weapon of the fighter shares it.
#pragma once

#include <string>

namespace hf {
class GameObject;
}

namespace hf::assets {

namespace impact_tuning {
inline constexpr float kPushRadius = 0.9f;    // metres
inline constexpr float kPushForce = 90;       // newtons per body, each step it lasts
inline constexpr int kLifeSteps = 8;          // physics steps it stays on
// The hit sets the sparks' size and speed from its strength (up to about 2 m and 116 m/s);
// drawn at this scale they are flecks round the hit, not discs over the fight.
inline constexpr float kSparkScale = 0.12f;
}  // namespace impact_tuning

inline constexpr const char* kImpactTemplate = "Impact";

// Built switched off, on team 0's weapon layer, pushing "every other team's" bodies.
GameObject* build_impact(GameObject* parent);
void register_impact_template();

}  // namespace hf::assets
