/*
 * Checks the camera's mapping between screen and world, the choice of main camera, and the
 * callbacks an object gets as its sprite enters and leaves the view. The fixture supplies an
 * engine and one tagged camera of orthographic size 5, which is half the view height. Visibility
 * is worked out as frames run, so that test moves the object and then steps the engine.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"

using namespace hf;

namespace {
struct CameraTest : ::testing::Test {
  Engine eng;
  Camera* cam = nullptr;
  void SetUp() override {
    GameObject* o = eng.create_object("Main Camera");
    o->set_tag("MainCamera");
    cam = o->add_component<Camera>();
    cam->orthographic_size = 5;
  }
};

// Points at a local vector of the running test. It must be set before a frame can reach a Watcher,
// which dereferences it without a null check.
std::vector<std::string>* g_seen = nullptr;
struct Watcher : Behaviour<Watcher> {
  void on_became_visible() override { g_seen->push_back("visible"); }
  void on_became_invisible() override { g_seen->push_back("invisible"); }
};
}  // namespace

TEST_F(CameraTest, ScreenAndWorldRoundTripWithTheViewTenUnitsHigh) {
  cam->transform().set_position(Vec2{2, 1});
  // The logical frame is 1920 x 1080 with its origin bottom-left; the view is 10 units high.
  Vec2 centre = cam->world_to_screen({2, 1});
  EXPECT_NEAR(centre.x, 960, 1e-3);
  EXPECT_NEAR(centre.y, 540, 1e-3);
  // Half the width is 5 * 16 / 9 = 8.89, so the corner lies at x = 2 + 8.89 and y = 1 + 5.
  Vec2 top_right = cam->screen_to_world({1920, 1080});
  EXPECT_NEAR(top_right.x, 2 + 5 * 16.0 / 9, 1e-3);
  EXPECT_NEAR(top_right.y, 6, 1e-3);
  EXPECT_FLOAT_EQ(cam->aspect(), 16.0f / 9);
  Vec2 p{-3.5f, 4.25f};
  Vec2 back = cam->screen_to_world(cam->world_to_screen(p));
  EXPECT_NEAR(back.x, p.x, 1e-4);
  EXPECT_NEAR(back.y, p.y, 1e-4);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirst) {
  Camera* other = eng.create_object("other")->add_component<Camera>();
  EXPECT_EQ(Camera::main(), cam);
  // A disabled camera is passed over although it keeps its tag.
  cam->set_enabled(false);
  EXPECT_EQ(Camera::main(), other);
}

TEST_F(CameraTest, SpriteHearsWhenItEntersAndLeavesTheView) {
  std::vector<std::string> seen;
  g_seen = &seen;
  GameObject* o = eng.create_object("bullet");
  o->add_component<SpriteRenderer>();
  o->add_component<Watcher>();
  o->transform().set_position(Vec2{0, 0});
  eng.run_step_frame();
  o->transform().set_position(Vec2{9.5f, 0});  // half of it still shows past x = 8.89
  eng.run_step_frame();
  o->transform().set_position(Vec2{20, 0});
  eng.run_step_frame();
  // The second frame out of view must add no entry: the callback marks a change, not a state.
  eng.run_step_frame();
  std::vector<std::string> want = {"visible", "invisible"};
  EXPECT_EQ(seen, want);
  g_seen = nullptr;
}
