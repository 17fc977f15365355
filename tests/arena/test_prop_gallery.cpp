// Pictures of the props in play, for review: build/props/*.png.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

#include "arena/prop_clock.h"
#include "assets/fighter_template.h"
#include "assets/props/parallax_layers.h"
#include "assets/props/prop_parts.h"
#include "assets/props/small_props.h"
#include "assets/props/stage_props.h"
#include "assets/props/timed_props.h"
#include "assets/props/tweened_props.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/renderer.h"

using namespace hf;
using namespace hf::assets::props;

namespace {

// A group of props built on one map and drawn from one fixed camera. The shots must be in rising
// order: time only runs forward, so an earlier moment listed late would show the scene as it
// already stands.
struct Gallery {
  std::string name;
  Vec2 camera;
  float size;
  std::function<void(GameObject* map)> build;
  std::vector<double> shots;  // seconds
};

void ground(GameObject* map, float x0, float x1) {
  // A centre at -1 with a height of 2 puts the top at y = 0, the level the props are placed on: a
  // block 1.5 m high centred at 0.75 rests exactly on it. From -40 to 40 the centre is x = 0 and
  // the width 80.
  platform(map, "Ground", {(x0 + x1) / 2, -1}, {x1 - x0, 2}, Color{0.24f, 0.26f, 0.33f, 1});
}

}  // namespace

TEST(PropGallery, WritesAPictureOfEachGroupOfPropsInPlay) {
  const std::filesystem::path dir = HF_REVIEW_DIR;
  std::filesystem::create_directories(dir);
  const std::vector<Gallery> galleries = {
      {"tweened", {0, 9}, 14,
       [](GameObject* m) {
         ground(m, -40, 40);
         build_block_manager(m);
         build_press_crush(m, -20, 4);
         build_rock(m, 20, 1);
         build_rock(m, 24, 2);
         build_saw(m, {-8, 1.5f}, 1.2f);
         build_lean_rotate(m, {8, 16}, 8, false);
         build_move_plat_infini(m, {-28, 20}, 5);
         assets::build_fighter({-4, 0}, strings::kDefaultColour[0]);
         assets::build_fighter({4, 0}, strings::kDefaultColour[1]);
       },
       {2, 7}},
      {"timed", {0, 5}, 8,
       [](GameObject* m) {
         ground(m, -30, 30);
         build_block_des(m, {-8, 0.75f}, {2, 1.5f});
         build_blockrepul(m, {-4, 0.5f}, {2, 1});
         build_time_bomb(m, {0, 0.5f});
         build_noise_panel(m, {6, 6}, 8, 5, 0.5f);
         build_spinner(m, {8, 3}, 5, 1);
         build_growing_blob(m, {-10, 6}, 0.002f);
         build_meteor_spawner(m, {0, 0}, -6, 6);
         build_fading_sprite(m, {-6, 8}, {3, 1}, Color{1, 1, 0.6f, 1}, true, 0.02f);
       },
       {2}},
      {"stage", {0, 6}, 14,
       [](GameObject* m) {
         build_parallax_layer(m, ParallaxKind::Default, 0.8f, {0, -2}, Color{0.3f, 0.36f, 0.55f, 1});
         build_parallax_layer(m, ParallaxKind::Tree, 0.5f, {0, -3}, Color{0.15f, 0.35f, 0.2f, 1});
         ground(m, -40, 40);
         build_stadium(m, {0, 14});
         build_floating_stix(m, {-14, 0});
         build_plat_trap(m, {6, 5}, 7);
         build_waves(m, {0, -1.4f});
       },
       {2, 8.5, 18}},
  };
  for (const Gallery& g : galleries) {
    // Physics settings belong to no single engine and outlive the one of the gallery before, so
    // each gallery sets them again.
    Physics2D::reset_settings();
    Physics2D::set_gravity({0, -9.81f});
    // A new engine for each gallery starts its clock at zero, so the shot times count from the
    // moment its props are built.
    Engine eng;
    GameObject* cam = eng.create_object(strings::kCameraObject);
    cam->transform().set_position(Vec3{g.camera, -10});
    auto* c = cam->add_component<Camera>();
    c->orthographic_size = g.size;
    c->background = Color{0.35f, 0.5f, 0.8f, 1};
    auto* sky = eng.create_object(strings::kBackgroundObject)->add_component<LineRenderer>();
    sky->start_color = Color{0.35f, 0.5f, 0.8f, 1};
    sky->end_color = Color{0.8f, 0.85f, 0.95f, 1};
    g.build(eng.create_object("Map"));
    auto r = Renderer::offscreen(960, 540);
    ASSERT_TRUE(r);
    for (double s : g.shots) {
      hf::testing::run_until(eng, s);
      // The file name holds tenths of a second with the rest cut off: 8.5 s of "stage" becomes
      // stage_85.png and 18 s becomes stage_180.png. Two shots of a gallery within the same tenth
      // would overwrite each other.
      r->render_frame();
      const auto png = dir / (g.name + "_" + std::to_string(static_cast<int>(s * 10)) + ".png");
      // The test may run in two processes at once: each writes its own file, then moves it.
      const auto mine = dir / (png.filename().string() + "." + std::to_string(getpid()));
      ASSERT_TRUE(r->save_png(mine.string())) << mine;
      // Both names lie in the same folder, so the move replaces an existing picture in one go and
      // someone opening it finds a whole image. It comes after the save is checked, so a failed
      // save leaves the earlier picture in place.
      std::filesystem::rename(mine, png);
    }
  }
  Physics2D::reset_settings();
}
