// Per-step dispatch cost of the engine's component loop.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"

namespace {
struct Ticker : hf::Behaviour<Ticker> {
  int n = 0;
  void fixed_update() override { ++n; }
  void update() override { ++n; }
};
}  // namespace

static void BM_StepDispatch1000(benchmark::State& state) {
  hf::Engine eng;
  for (int i = 0; i < 1000; ++i) eng.create_object("t")->add_component<Ticker>();
  // One step runs untimed, so whatever the 1000 new components need once is not counted in the
  // measured loop.
  eng.run_step_frame();
  for (auto _ : state) eng.run_step_frame();
  // The rate is in components per second, not in calls.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_StepDispatch1000);
