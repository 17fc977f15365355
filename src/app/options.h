// Command-line options of the game binary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hf::app {

struct Options {
  bool headless = false;
  std::optional<int64_t> steps;      // physics steps of game time, then exit
  std::optional<double> seconds;     // or seconds of game time
  uint64_t seed = 1;
  bool seed_given = false;
  std::string data_dir;              // empty: the user's data directory
  int scene = 0;
  bool scene_given = false;
  std::string screenshot;            // PNG path written from the last frame
  std::string input_script;          // scripted sticks for headless runs
  bool json = false;
  std::string log_level;             // debug, info, warn, error, quiet
  bool fullscreen = false;
  // Window size in pixels: the window opened, the --screenshot picture and the pixels of the
  // --input script's taps and drags.
  int window_width = 1280, window_height = 720;
  // Flags that write the game state before the first scene loads (match set-up and the like),
  // kept as given; the game layer reads them by name.
  std::vector<std::pair<std::string, std::string>> game_flags;
};

struct ParseResult {
  Options options;
  bool show_help = false;
  bool show_version = false;
  std::string error;      // non-empty: print and exit 2
};

ParseResult parse_options(const std::vector<std::string>& args);
std::string usage();

// Game flags the game layer accepts: name, value placeholder ("" for none), help text.
struct GameFlag {
  std::string name;
  std::string value;
  std::string help;
};
void register_game_flag(GameFlag flag);
const std::vector<GameFlag>& game_flags();

}  // namespace hf::app
