/*
 * Stateless arithmetic for the match camera. select_mode chooses a framing, and the other
 * functions turn distances, boxes or the current size into a new zoom or a target index.
 */
#include "fighter/camera_framing.h"

#include <algorithm>

namespace hf::camera_framing {

Mode select_mode(bool survival, int fighters, int humans) {
  if (survival) return kSurvival;
  if (fighters == 2 && (humans == 0 || humans == 2)) return kTwoFighters;
  if (fighters == 2 && humans == 1) return kOneHuman;
  if (fighters > 2) return kAll;
  return kNone;
}

float two_fighter_size(Mode mode, float d) {
  // At the base spread of 16.9 the size stays 11.69. At d = 20.9 the two-fighter framing gives
  // 12.69 and the one-human framing 12.49.
  return kBaseSize + (d - kBaseSpread) / (mode == kOneHuman ? 5.0f : 4.0f);
}

float all_fighters_size(Vec2 box_size, Vec2 contour, float screen_height_over_width) {
  Vec2 s = box_size + contour;
  return std::max(s.y, s.x * screen_height_over_width) / 2;
}

Box bounds_of(const std::vector<Vec2>& points) {
  if (points.empty()) return {};
  Box b{points[0], points[0]};
  for (Vec2 p : points) {
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  return b;
}

int nearer_opponent(const std::vector<Vec2>& p, float dd) {
  if (p.size() == 3) {
    // A tie gives the third.
    return (p[1] - p[0]).sqr_length() < (p[2] - p[0]).sqr_length() ? 1 : 2;
  }
  if (p.size() != 4) return -1;
  const float d1 = (p[1] - p[0]).sqr_length(), d2 = (p[2] - p[0]).sqr_length(), d3 = (p[3] - p[0]).sqr_length();
  int pick = -1;
  // dd is a margin on squared distances: a pick must beat both others by more than it. Squared
  // distances 10, 12 and 20 with dd = 3 give -1.
  if (d1 < d2 - dd && d1 < d3 - dd) pick = 1;
  if (d2 < d1 - dd && d2 < d3 - dd) pick = 2;
  if (d3 < d1 - dd && d3 < d2 - dd) pick = 3;
  return pick;
}

float close_up_first(float size) { return size > kCloseUpFloor ? size - (size / 200 + 2) : kCloseUpFloor; }

float close_up_next(float size) { return size > kCloseUpFloor ? size - (size / 50 + 0.005f) : size; }

}  // namespace hf::camera_framing
