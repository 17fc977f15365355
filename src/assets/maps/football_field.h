// The football field (map -3): an enclosed pitch with a goal at each end, a barrier riding up
// and down in front of each goal, the ball, the score panel and the mode's manager, restart and
// bot. Registering it also plugs the field into the match set-up and the mode's damage switch.
#pragma once

#include "platform/engine/math.h"

namespace hf::assets::maps {

inline constexpr const char* kFootballFieldTemplate = "FootBall0";

namespace football_field {
inline constexpr float kFloor = -0.716f;     // height of the pitch's surface, metres
inline constexpr float kCeiling = 20.854f;   // underside of the roof
inline constexpr float kHalfWidth = 24;      // inner faces of the end walls
inline constexpr float kGoalMouth = 20;      // |x| of each goal's mouth
inline constexpr float kGoalHeight = 5;      // opening of the mouth above the pitch
inline constexpr float kNetX = 23.2f;        // |x| of the net's face
inline constexpr float kBallRadius = 0.5f;
inline constexpr float kBallMass = 0.45f;    // kilograms
inline constexpr Vec2 kBallStart{0, 6};
inline constexpr float kBarrierX = 16.5f;    // |x| of each barrier
inline constexpr float kBarrierStart = 8;    // local height of a barrier's centre at kick-off
inline constexpr Vec2 kBarrierSize{0.45f, 3.5f};
inline constexpr float kBarrierSpeed = 3;    // metres per second
inline constexpr float kFighterStartX = 5;   // |x| of the fighters' feet before the mode spreads them
inline constexpr Vec3 kPanelPoint{0, 7, 10}; // the score panel's place, in the camera's frame
}  // namespace football_field

// Registers the field's template and plugs it into the match set-up (map -3) and into the
// mini-game's damage switch. Call once per engine.
void register_football_field();

}  // namespace hf::assets::maps
