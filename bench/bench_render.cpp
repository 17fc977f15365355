// Cost of one frame of 500 sprites and 10 particle systems (about 100 live particles each):
// building the draw list, drawing it offscreen with the software renderer, and the per-step
// bookkeeping a headless run pays without drawing.
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/render/render_world.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"

namespace {
using namespace hf;

void build_scene(Engine& eng) {
  GameObject* cam = eng.create_object("Main Camera");
  cam->set_tag("MainCamera");
  cam->add_component<Camera>()->orthographic_size = 6;
  const SpriteShape shapes[] = {SpriteShape::Box, SpriteShape::RoundedBox, SpriteShape::Circle, SpriteShape::Capsule};
  for (int i = 0; i < 500; ++i) {
    GameObject* o = eng.create_object("sprite");
    // A grid of 25 columns by 20 rows: i = 499 lands in column 24, row 19, at x = 9.2, y = 4.95.
    // Depth cycles through seven values from 0 to 0.6.
    o->transform().set_position(Vec3{-10 + (i % 25) * 0.8f, -5.5f + (i / 25) * 0.55f, (i % 7) * 0.1f});
    // Turns in whole degrees, wrapped below 360: i = 100 gives 700 % 360 = 340.
    o->transform().set_rotation(static_cast<float>(i * 7 % 360));
    auto* s = o->add_component<SpriteRenderer>();
    s->shape = shapes[i % 4];
    s->size = {0.6f, 0.4f};
    s->color = Color{(i % 5) / 5.0f, 0.5f, 1 - (i % 3) / 3.0f, 0.9f};
    // Order repeats every 3 sprites, shape every 4 and depth every 7, so a combination of the
    // three comes back only after 84 sprites.
    s->sorting_order = i % 3;
  }
  for (int i = 0; i < 10; ++i) {
    GameObject* o = eng.create_object("sparks");
    o->transform().set_position(Vec2{-8 + i * 1.8f, 0});
    // The scope lasts to the end of the loop body, so the component is added and its whole config
    // written inside it.
    Engine::BuildScope scope(eng);
    auto* ps = o->add_component<ParticleSystem>();
    ps->config.rate_over_time = 100;
    // Equal bounds give every particle a life of exactly one second, so 100 born per second means
    // about 100 alive.
    ps->config.start_lifetime_min = ps->config.start_lifetime_max = 1;
    ps->config.start_speed_min = 1;
    ps->config.start_speed_max = 3;
    ps->config.gravity_modifier = 0.3f;
    ps->config.color_over_lifetime = true;
  }
  // 60 steps of 0.02 s are 1.2 s, longer than the one-second life, so births and deaths balance by
  // then.
  for (int i = 0; i < 60; ++i) eng.run_step_frame();  // particles reach their steady count
}
}  // namespace

static void BM_RenderFrameOffscreen(benchmark::State& state) {
  Engine eng;
  build_scene(eng);
  auto r = Renderer::offscreen(1280, 720);
  // The engine is not stepped here, so every iteration draws the same scene.
  for (auto _ : state) r->render_frame();
  state.counters["triangles"] = static_cast<double>(r->last_frame().triangle_count());
}
BENCHMARK(BM_RenderFrameOffscreen)->Unit(benchmark::kMillisecond);

static void BM_BuildDrawList(benchmark::State& state) {
  Engine eng;
  build_scene(eng);
  // Kept outside the loop, so each build is handed the same list again.
  DrawList frame;
  for (auto _ : state) {
    RenderWorld::get().build_frame(frame, Viewport::letterbox(1280, 720));
    benchmark::DoNotOptimize(frame.vertices.data());
  }
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// A headless step: particle simulation and visibility, no drawing.
static void BM_HeadlessStepWithoutDrawing(benchmark::State& state) {
  Engine eng;
  build_scene(eng);
  // Game time does advance here; the warmed-up scene keeps the particle count about level between
  // iterations.
  for (auto _ : state) eng.run_step_frame();
}
BENCHMARK(BM_HeadlessStepWithoutDrawing)->Unit(benchmark::kMicrosecond);
