#include "app/app.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <thread>

#include "app/legacy_flag.h"
#include "app/level_tools.h"
#include "app/match_setup.h"
#include "app/platform_setup.h"
#include "app/version.h"
#include "assets/scenes.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/files/files.h"
#include "platform/audio/audio_device.h"
#include "platform/input/event_pump.h"
#include "platform/input/input.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/system/quit.h"

namespace hf::app {

GameHooks& hooks() { return engine().service<GameHooks>(); }

namespace {
log::Level level_from(const std::string& s) {
  if (s == "debug") return log::Level::Debug;
  if (s == "warn") return log::Level::Warn;
  if (s == "error") return log::Level::Error;
  if (s == "quiet") return log::Level::Quiet;
  return log::Level::Info;
}

// Frame pacing when the driver has no vsync: about 60 frames per second.
constexpr double kFrameSeconds = 1.0 / 60;

// The game's quit button ends a run like a finished match does.
bool finished() { return quit_requested() || (hooks().finished && hooks().finished()); }

// The frame's input: the sticks (scripted or from the events pumped before) at this time.
FrameIO frame_io(Engine& eng, Window* window) {
  FrameIO io;
  io.input = [&eng] { Input::begin_frame(eng.time().time, eng.time().unscaled_time); };
  if (window) io.present = [window] { window->present(); };
  return io;
}

// A headless run without --steps or --seconds stops after 60 s of game time, or, when it plays
// a series, once the series is over (each of its matches given at most ten minutes).
constexpr int64_t kHeadlessDefaultSteps = 3000;
constexpr int64_t kSeriesStepsPerMatch = 30000;

void run_headless(Engine& eng, int64_t max_steps, int series_matches) {
  if (max_steps < 0)
    max_steps = series_matches > 0 ? kSeriesStepsPerMatch * series_matches : kHeadlessDefaultSteps;
  const FrameIO io = frame_io(eng, nullptr);
  int64_t frames = 0;
  while (frames < max_steps) {
    eng.run_step_frame(io);
    ++frames;
    if (finished()) break;
  }
}

// Without --seed every launch plays a different match; the seed used is printed with --json so
// that any run can be replayed.
uint64_t launch_seed(const Options& opt) {
  if (opt.seed_given) return opt.seed;
  auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
  return static_cast<uint64_t>(ticks) % 1000000000ull;
}

// The window loop: events into Input, the real frame time into the engine, then the frame.
// Returns false when no window could be opened.
bool run_windowed(Engine& eng, const Options& opt, int64_t max_steps) {
  std::string err;
  WindowOptions wo;
  wo.fullscreen = opt.fullscreen;
  wo.width = opt.window_width;
  wo.height = opt.window_height;
  auto window = Window::open(wo, &err);
  if (!window) {
    log::error(err);
    return false;
  }
  if (!AudioDevice::open(&err)) log::warn(err);
  EventPump pump(*window);
  const FrameIO io = frame_io(eng, window.get());
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (true) {
    EventPump::Result r = pump.poll();
    if (r.quit) break;
    if (r.pause_changed) eng.send_application_pause(r.paused);
    auto now = Clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    eng.run_frame(dt, io);
    if (max_steps >= 0 && static_cast<int64_t>(eng.time().step_count) >= max_steps) break;
    if (finished()) break;
    auto spent = Clock::now() - now;
    auto budget = std::chrono::duration<double>(kFrameSeconds);
    if (spent < budget) std::this_thread::sleep_for(budget - spent);
  }
  AudioDevice::close();
  return true;
}

// Draws the current frame offscreen and writes it as a PNG.
bool write_screenshot(const std::string& path, int width, int height) {
  std::string err;
  auto r = Renderer::offscreen(width, height, &err);
  if (r) {
    r->render_frame();
    if (r->save_png(path, &err)) return true;
  }
  std::fprintf(stderr, "hingefight: %s\n", err.c_str());
  return false;
}
}  // namespace

int run(const std::vector<std::string>& args) {
  register_platform_flags();
  register_match_flags();
  register_level_tools();
  register_legacy_flags();
  if (std::optional<int> code = run_level_tool(args)) return *code;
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
  std::string info = info_request(opt);
  if (info.empty()) info = legacy_info(opt);
  if (!info.empty()) {
    std::cout << info;
    return 0;
  }
  if (!opt.log_level.empty()) log::set_level(level_from(opt.log_level));

  // Found out now rather than after a whole run.
  if (!opt.screenshot.empty())
    if (std::string err = files::check_writable_file(opt.screenshot); !err.empty()) {
      std::fprintf(stderr, "hingefight: --screenshot: %s\n", err.c_str());
      return 2;
    }
  Input::reset();
  if (!opt.input_script.empty()) {
    InputScriptResult script = load_input_script(opt.input_script);
    if (!script.ok()) {
      std::fprintf(stderr, "hingefight: --input %s\n", script.error.c_str());
      return 2;
    }
    Input::set_script(std::move(script.events));
  }
  Input::set_script_window(opt.window_width, opt.window_height);
  set_output_size(opt.window_width, opt.window_height);

  Engine eng;
  if (std::string err = install_platform_services(opt); !err.empty()) {
    std::fprintf(stderr, "hingefight: %s\n", err.c_str());
    return 2;
  }
  eng.random().set_seed(launch_seed(opt));
  assets::register_scenes(eng);
  std::string setup_err = configure_match(opt);
  if (setup_err.empty()) setup_err = configure_legacy(opt);
  if (const std::string& err = setup_err; !err.empty()) {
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

  // The game opens on the menu, as on a phone; match flags have written the set-up and start
  // the match directly.
  eng.load_scene_now(opt.scene_given ? opt.scene : starts_match(opt) ? 1 : 0);
  if (opt.headless || !run_windowed(eng, opt, max_steps)) {
    if (!opt.headless) log::warn("running headless");
    run_headless(eng, max_steps, series_matches());
  }
  int code = 0;
  if (!opt.screenshot.empty() && !write_screenshot(opt.screenshot, opt.window_width, opt.window_height)) code = 1;
  if (opt.json) std::cout << (hooks().json_result ? hooks().json_result() : match_json()) << std::endl;
  return code;
}

}  // namespace hf::app
