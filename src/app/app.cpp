#include "app/app.h"

#include <cmath>
#include <cstdio>
#include <iostream>

#include "app/match_setup.h"
#include "app/version.h"
#include "assets/scenes.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"

namespace hf::app {

GameHooks& hooks() {
  static GameHooks h;
  return h;
}

namespace {
log::Level level_from(const std::string& s) {
  if (s == "debug") return log::Level::Debug;
  if (s == "warn") return log::Level::Warn;
  if (s == "error") return log::Level::Error;
  if (s == "quiet") return log::Level::Quiet;
  return log::Level::Info;
}
}  // namespace

int run(const std::vector<std::string>& args) {
  assets::register_game_flags();
  register_match_flags();
  ParseResult parsed = parse_options(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "hingefight: %s\n", parsed.error.c_str());
    return 2;
  }
  if (parsed.show_help) {
    std::cout << usage();
    return 0;
  }
  if (parsed.show_version) {
    std::cout << "hingefight " << kVersion << "\n";
    return 0;
  }
  const Options& opt = parsed.options;
  if (std::string info = info_request(opt); !info.empty()) {
    std::cout << info;
    return 0;
  }
  if (!opt.log_level.empty()) log::set_level(level_from(opt.log_level));

  Engine eng;
  eng.random().set_seed(opt.seed);
  assets::register_scenes(eng);
  if (std::string err = configure_match(opt); !err.empty()) {
    std::fprintf(stderr, "hingefight: %s\n", err.c_str());
    return 2;
  }
  if (hooks().configure) {
    std::string err = hooks().configure(opt);
    if (!err.empty()) {
      std::fprintf(stderr, "hingefight: %s\n", err.c_str());
      return 2;
    }
  }

  int64_t max_steps = -1;
  if (opt.steps) max_steps = *opt.steps;
  if (opt.seconds) max_steps = static_cast<int64_t>(std::ceil(*opt.seconds / eng.time().fixed_delta_time - 1e-9));
  if (!opt.headless) log::warn("no window layer yet; running headless");

  // Until the menu exists, a run starts in the match unless a scene is asked for.
  eng.load_scene_now(opt.scene_given ? opt.scene : 1);
  int64_t frames = 0;
  while (max_steps < 0 || frames < max_steps) {
    eng.run_step_frame();
    ++frames;
    if (hooks().finished && hooks().finished()) break;
    if (max_steps < 0 && frames >= 3000) break;  // a headless run without a limit stops after 60 s
  }
  if (opt.json) std::cout << (hooks().json_result ? hooks().json_result() : match_json()) << std::endl;
  return 0;
}

}  // namespace hf::app
