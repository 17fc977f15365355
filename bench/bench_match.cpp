// A whole headless match step with four level-2 bots fighting (every component, bot, weapon,
// effect and the referee), against the same scene with its game logic switched off, so that only
// the physics world steps. The ratio of the two is what the game adds to the physics; the
// realtime_factor counter is game seconds per real second on one core.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/legacy_flag.h"
#include "app/match_setup.h"
#include "app/options.h"
#include "assets/legacy/legacy_table.h"
#include "assets/scenes.h"
#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/files/files.h"
#include "platform/physics/physics.h"
#include "platform/store/prefs.h"
#include "platform/store/save_store.h"

namespace {

using namespace hf;

constexpr int kWarmUpSteps = 100;   // past the release count: every bot is fighting
constexpr int kRoundSteps = 9000;   // a three-minute match, then the match starts over

class BenchData {
 public:
  BenchData() {
    std::random_device rd;
    dir_ = std::filesystem::temp_directory_path() / ("hingefight-bench-" + std::to_string(rd()));
    files::set_data_dir(dir_);
    Prefs::reload();
    SaveStore::reload();
  }
  ~BenchData() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

 private:
  std::filesystem::path dir_;
};

bool is_physics(const Component* c) {
  return dynamic_cast<const Rigidbody2D*>(c) || dynamic_cast<const Collider2D*>(c) ||
         dynamic_cast<const Joint2D*>(c) || dynamic_cast<const Effector2D*>(c);
}

// One match on the flat arena, built as the game binary builds it from its flags.
class BotMatch {
 public:
  // `weapon` 0 draws each slot's weapon at random, as the menu's random choice does; a
  // `legacy` name puts that first-generation weapon in every hand instead.
  BotMatch(uint64_t seed, bool game_logic, int weapon = 0, const std::string& legacy = "") : logic_(game_logic) {
    static bool flags = [] {
      app::register_match_flags();
      app::register_legacy_flags();
      return true;
    }();
    (void)flags;
    log::set_level(log::Level::Quiet);
    eng_ = std::make_unique<Engine>();
    eng_->random().set_seed(seed);
    assets::register_scenes(*eng_);
    std::vector<std::string> args{"--headless", "--types", "3,3,3,3", "--teams", "0,1,2,3", "--map", "0", "--weapons",
                                  std::to_string(weapon) + "," + std::to_string(weapon) + "," +
                                      std::to_string(weapon) + "," + std::to_string(weapon)};
    if (!legacy.empty())
      for (const char* slot : {"1:", "2:", "3:", "4:"}) args.insert(args.end(), {"--legacy", slot + legacy});
    app::ParseResult parsed = app::parse_options(args);
    app::configure_match(parsed.options);
    app::configure_legacy(parsed.options);
    eng_->load_scene_now(1);
    for (int i = 0; i < kWarmUpSteps; ++i) eng_->run_step_frame();
    if (!logic_) switch_logic_off();
  }

  void step() {
    if (!logic_)
      for (Rigidbody2D* b : bodies_) b->wake_up();
    eng_->run_step_frame();
  }

 private:
  // Every component but the physics ones goes off, with its delayed calls and routines; the
  // bodies are kept awake so that the world does the work of a live match, not of a pile of
  // sleeping ragdolls.
  void switch_logic_off() {
    std::vector<Component*> logic;
    eng_->for_each_object([&](GameObject* o) {
      for (auto& c : o->components()) {
        if (auto* rb = dynamic_cast<Rigidbody2D*>(c.get())) bodies_.push_back(rb);
        if (!is_physics(c.get())) logic.push_back(c.get());
      }
    });
    for (Component* c : logic) {
      c->cancel_invoke();
      c->stop_all_routines();
      c->set_enabled(false);
    }
  }

  bool logic_;
  std::unique_ptr<Engine> eng_;
  std::vector<Rigidbody2D*> bodies_;
};

void run_match_steps(benchmark::State& state, bool logic, int weapon = 0, const std::string& legacy = "") {
  BenchData data;
  uint64_t seed = 1;
  auto match = std::make_unique<BotMatch>(seed, logic, weapon, legacy);
  int steps = 0;
  for (auto _ : state) {
    if (steps == kRoundSteps) {
      state.PauseTiming();
      match.reset();
      match = std::make_unique<BotMatch>(++seed, logic, weapon, legacy);
      steps = 0;
      state.ResumeTiming();
    }
    match->step();
    ++steps;
  }
  // Game seconds per real second.
  state.counters["realtime_factor"] =
      benchmark::Counter(0.02 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

static void BM_MatchStepFull(benchmark::State& state) { run_match_steps(state, true); }
// Three runs each: a shared machine is noisy, the medians are the figures to compare.
BENCHMARK(BM_MatchStepFull)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);

static void BM_MatchStepPhysicsOnly(benchmark::State& state) { run_match_steps(state, false); }
BENCHMARK(BM_MatchStepPhysicsOnly)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);

// The same match with one first-generation weapon in every hand (the argument is its place in
// the --list-legacy order), the kits the hand-out gives being the bombs.
static void BM_MatchStepLegacy(benchmark::State& state) {
  const auto all = assets::legacy::all();
  const auto i = static_cast<size_t>(state.range(0));
  if (i >= all.size()) {
    state.SkipWithError("no such first-generation weapon");
    return;
  }
  state.SetLabel(all[i].name);
  run_match_steps(state, true, 6, all[i].name);
}
BENCHMARK(BM_MatchStepLegacy)->DenseRange(0, static_cast<int>(assets::legacy::all().size()) - 1)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The same match with one kit on every slot (the argument is its weapon number): a kit whose
// effects pile up shows here.
static void BM_MatchStepKit(benchmark::State& state) { run_match_steps(state, true, static_cast<int>(state.range(0))); }
BENCHMARK(BM_MatchStepKit)->Arg(1)->Arg(3)->Arg(4)->Arg(5)->Arg(8)->Arg(9)->Arg(10)->Arg(11)->Arg(20)->Arg(21)->Arg(23)->Arg(42)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
// The two-hand kits of one controller: the claw and the boxing gloves.
BENCHMARK(BM_MatchStepKit)->Arg(18)->Arg(40)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
// The further kits.
BENCHMARK(BM_MatchStepKit)->Arg(12)->Arg(13)->Arg(14)->Arg(15)->Arg(16)->Arg(17)->Arg(22)->Arg(24)->Arg(25)->Arg(26)->Arg(27)->Arg(28)->Arg(29)->Arg(30)->Arg(32)->Arg(33)->Arg(34)->Arg(36)->Arg(37)->Arg(38)->Arg(39)->Arg(41)->Arg(43)->Arg(44)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
// The further kits from the shuriken to the shield.
BENCHMARK(BM_MatchStepKit)->Arg(7)->Arg(19)->Arg(31)->Arg(35)->Arg(45)->Arg(46)->Arg(47)->Arg(48)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
