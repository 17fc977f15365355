// Where the menu's controls are, and a scripted tap on one in the pixels of a window. In a
// landscape window the menu lies on the logical 1920 x 1080 frame (letterboxed); in the
// phone-shaped 720 x 1280 window it lays itself out over the whole window, 1080 x 1920 canvas
// units. The match's controls stay on the letterboxed frame in every window.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/run_binary.h"

namespace hf::testing::menu {

struct Point {
  float x, y;    // logical pixels of the 16:9 frame, origin bottom-left
  float tx, ty;  // canvas units of the portrait layout, origin bottom-left
  bool frame_only = false;  // a match control: on the letterboxed frame in every window
};

inline const Point kOnePlayer{300, 580, 320, 1210}, kTwoPlayers{740, 580, 760, 1210};
inline const Point kThreePlayers{1180, 580, 320, 1020}, kFourPlayers{1620, 580, 760, 1020};
inline const Point kSurvival{300, 390, 320, 830}, kMiniGames{740, 390, 760, 830}, kTournament{1180, 390, 320, 640};
inline const Point kEditor{1620, 390, 760, 640};
// The left column's buttons, and the right column's type list.
inline const Point kLeftWeapon{420, 570, 382, 1330}, kLeftHat{420, 500, 382, 1260};
inline const Point kLeftPaintParts{420, 430, 382, 1190}, kLeftPaintAll{420, 360, 382, 1120};
inline const Point kLeftTorso{190, 498, 152, 1258};  // the left preview's upper torso
inline const Point kRightDropdown{1610, 770, 808, 1530}, kSwitchPage{960, 1010, 540, 1755};
inline const Point kNextMap{1295, 730, 875, 720}, kHeart{960, 425, 540, 415}, kGo{960, 140, 540, 125};
inline const Point kRules{410, 1020, 410, 1860};
// Cells of the item page: colour codes '7' and 'F', weapon 5, accessory 3.
inline const Point kColour7{1625, 870, 540, 1430}, kColourF{1245, 490, 350, 860};
inline const Point kWeapon5{1484, 870, 409, 1498}, kHat3{960, 870, 860, 1620};
// The main page's settings corner: the open (and close) button and the side panel's eight
// buttons once it is open, top to bottom; the audio page's way back; the quit window's two
// answers; the consent panel's refusal.
inline const Point kSettings{170, 1020, 170, 1860};
inline const Point kPanelAudio{1810, 900, 970, 1320}, kPanelDiscord{1810, 800, 970, 1220};
inline const Point kPanelPrivacy{1810, 300, 970, 720}, kPanelQuit{1810, 200, 970, 620};
inline const Point kAudioBack{140, 1020, 140, 1860};
inline const Point kQuitStay{770, 430, 350, 850}, kQuitAccept{1150, 430, 730, 850};
inline const Point kConsentRefuse{1202, 453, 782, 873};
inline const Point kPause{960, 1020, 0, 0, true}, kPauseHome{960, 390, 0, 0, true};

// "TIME tap X Y" for a window of width x height pixels.
inline std::string tap(double time, Point p, int width = 1280, int height = 720) {
  float px, py;
  if (height > width && !p.frame_only) {
    px = p.tx * width / 1080.0f;
    py = height - p.ty * height / 1920.0f;
  } else {
    const float scale = std::min(width / 1920.0f, height / 1080.0f);
    const float ox = (width - 1920 * scale) / 2, oy = (height - 1080 * scale) / 2;
    px = ox + p.x * scale;
    py = oy + (1080 - p.y) * scale;
  }
  return std::to_string(time) + " tap " + std::to_string(px) + " " + std::to_string(py) + "\n";
}

// A picture of the menu after scripted taps, in a w x h window on a fresh data folder (holding
// prefs as its preference store unless empty), written to review/NAME_WxH.png: the picture's
// path and the run.
inline std::pair<std::string, RunResult> menu_picture(const std::filesystem::path& review, const std::string& name,
                                                      const std::vector<std::pair<double, Point>>& taps, int w, int h,
                                                      const std::string& prefs, const std::string& flags) {
  TempDir dir;
  if (!prefs.empty()) std::ofstream(dir.path() / "prefs.json") << prefs;
  std::string script;
  for (auto& [t, at] : taps) script += tap(t, at, w, h);
  const std::string path = write_script(dir, "taps.txt", script);
  const std::string size = std::to_string(w) + "x" + std::to_string(h);
  const std::filesystem::path shot = review / (name + "_" + size + ".png");
  RunResult r = run_game("--data-dir " + dir.path().string() + " --window " + size + " --json --input " + path +
                         " --screenshot " + shot.string() + " " + flags);
  return {shot.string(), r};
}

}  // namespace hf::testing::menu
