// The numbers of the match camera: which framing a match gets, the zoom of each framing and
// the winner close-up's zoom. The camera components apply them each frame or step.
#pragma once

#include <vector>

#include "platform/engine/math.h"

namespace hf::camera_framing {

inline constexpr float kBaseSize = 11.69f;    // orthographic size at the match's start
inline constexpr float kBaseSpread = 16.9f;  // two fighters this far apart keep the base size
inline constexpr float kFollow = 3;          // share of the remaining distance covered per second
inline constexpr float kAllFightersDrop = 2;  // the all-fighters framing looks this much lower
inline constexpr float kCloseUpFloor = 11;   // the close-up never zooms in past this size

enum Mode { kNone = -1, kSurvival = 0, kOneHuman = 1, kTwoFighters = 2, kAll = 3 };

Mode select_mode(bool survival, int fighters, int humans);
// Zoom of the one-human (mode 1) and two-fighter (mode 2) framings for a spread of d metres.
float two_fighter_size(Mode mode, float d);
// Zoom of the all-fighters framing: half the larger of the box height and the box width seen
// through the screen's height-to-width ratio, once the box has grown by the margins.
float all_fighters_size(Vec2 box_size, Vec2 contour, float screen_height_over_width);
// The box around a set of points, started at the first with zero size.
struct Box {
  Vec2 min, max;
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
};
Box bounds_of(const std::vector<Vec2>& points);

// Re-targeting of the one-human framing by the walking bodies of the list: the index (into
// points) of the fighter the human now faces, or -1 to keep the current one.
int nearer_opponent(const std::vector<Vec2>& points, float dd);

// The winner close-up's size steps: the first step's quick zoom, then the glide of every later
// step.
float close_up_first(float size);
float close_up_next(float size);
inline constexpr float kCloseUpSpeedStep = 0.15f;
inline constexpr float kCloseUpSpeedMax = 7;

}  // namespace hf::camera_framing
