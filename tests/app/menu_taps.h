// Where the menu's controls are on the logical 1920 x 1080 frame, and a scripted tap on one in
// the pixels of a window of any shape (the frame is letterboxed in it).
#pragma once

#include <algorithm>
#include <string>

namespace hf::testing::menu {

struct Point {
  float x, y;  // logical pixels, origin bottom-left
};

inline const Point kOnePlayer{300, 580}, kTwoPlayers{740, 580}, kThreePlayers{1180, 580}, kFourPlayers{1620, 580};
inline const Point kSurvival{300, 390}, kMiniGames{740, 390}, kTournament{1180, 390};
inline const Point kLeftWeapon{310, 500}, kRightDropdown{1610, 770}, kSwitchPage{960, 1010};
inline const Point kNextMap{1295, 730}, kGo{960, 140}, kPause{960, 1020}, kPauseHome{960, 390};
inline const Point kRules{410, 1020};

// "TIME tap X Y" for a window of width x height pixels.
inline std::string tap(double time, Point p, int width = 1280, int height = 720) {
  const float scale = std::min(width / 1920.0f, height / 1080.0f);
  const float ox = (width - 1920 * scale) / 2, oy = (height - 1080 * scale) / 2;
  return std::to_string(time) + " tap " + std::to_string(ox + p.x * scale) + " " +
         std::to_string(oy + (1080 - p.y) * scale) + "\n";
}

}  // namespace hf::testing::menu
