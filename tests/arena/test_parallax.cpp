/*
 * Moves a camera and checks how far each kind of background layer follows it, how it scales with
 * the camera's size and which colours it takes from the backdrop. The fixture sets up the camera
 * and the backdrop under their known names before any layer is built. A layer changes only as
 * frames run, so a test alters the camera or the layer, runs a frame and then reads the result.
 */
#include <gtest/gtest.h>

#include "arena/parallax.h"
#include "arena/prop_clock.h"
#include "assets/props/parallax_layers.h"
#include "core/names.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/sprite_renderer.h"

using namespace hf;
using namespace hf::assets::props;

namespace {

struct ParallaxTest : ::testing::Test {
  Engine eng;
  GameObject* cam_obj = nullptr;
  Camera* cam = nullptr;
  LineRenderer* backdrop = nullptr;
  GameObject* map = nullptr;
  void SetUp() override {
    cam_obj = eng.create_object(strings::kCameraObject);
    // Off the origin on purpose: the first frame then already shows a layer's share, as 0.5 of (3,
    // 2) gives (1.5, 1).
    cam_obj->transform().set_position(Vec3{3, 2, -10});
    cam = cam_obj->add_component<Camera>();
    cam->orthographic_size = 5;
    GameObject* b = eng.create_object(strings::kBackgroundObject);
    backdrop = b->add_component<LineRenderer>();
    backdrop->start_color = Color{0.2f, 0.4f, 0.8f, 1};
    backdrop->end_color = Color{0.6f, 0.2f, 0.0f, 1};
    map = eng.create_object("Map");
  }
  // Layers are built at the origin, so their position reads directly as the distance they have
  // been moved.
  GameObject* layer(ParallaxKind kind, float speed, bool adapt = false) {
    return build_parallax_layer(map, kind, speed, {0, 0}, Color{0.1f, 0.3f, 0.1f, 1}, adapt);
  }
  void move_camera(Vec2 by) { cam_obj->transform().translate(Vec3{by, 0}); }
  static Vec2 at(GameObject* o) { return o->transform().position2(); }
};

}  // namespace

TEST_F(ParallaxTest, EachMemberFollowsItsShareOfTheCameraOnItsAxesAndClock) {
  struct Case {
    const char* name;
    ParallaxKind kind;
    float speed;
    Vec2 first;  // after the first frame: the camera's offset from the origin, shared out
    Vec2 move;   // after the camera moves by (10, 4) in one frame
  };
  // Drift and Step layers move by their share times the frame time: at speed 0.5 a camera move of
  // 10 gives 10 * 0.5 * 0.02 = 0.1 m, where a Default layer moves 5 m.
  const float step = 0.02f;
  for (Case c : {Case{"Default", ParallaxKind::Default, 0.5f, {1.5f, 1}, {5, 2}},
                 Case{"Default at 1", ParallaxKind::Default, 1, {3, 2}, {10, 4}},
                 Case{"Default at 0", ParallaxKind::Default, 0, {0, 0}, {0, 0}},
                 Case{"Tree", ParallaxKind::Tree, 0.3f, {0.9f, 0.6f}, {3, 1.2f}},
                 Case{"Two", ParallaxKind::Drift, 0.5f, {1.5f * step, 0}, {5 * step, 0}},
                 Case{"Stepped", ParallaxKind::Step, 0.5f, {1.5f * step, step}, {5 * step, 2 * step}},
                 Case{"Stepped at 0", ParallaxKind::Step, 0, {0, 0}, {0, 0}}}) {
    GameObject* l = layer(c.kind, c.speed);
    // The case before left the camera at (13, 6); the expected first positions hold only from (3,
    // 2).
    cam_obj->transform().set_position(Vec3{3, 2, -10});
    eng.run_step_frame();
    EXPECT_NEAR(at(l).x, c.first.x, 1e-5f) << c.name;
    EXPECT_NEAR(at(l).y, c.first.y, 1e-5f) << c.name;
    const Vec2 before = at(l);
    move_camera({10, 4});
    eng.run_step_frame();
    EXPECT_NEAR(at(l).x - before.x, c.move.x, 1e-4f) << c.name;
    EXPECT_NEAR(at(l).y - before.y, c.move.y, 1e-4f) << c.name;
    // A still camera leaves it where it is.
    const Vec2 still = at(l);
    eng.run_step_frame();
    EXPECT_NEAR(at(l).x, still.x, 1e-5f) << c.name;
    eng.destroy(l);
    eng.run_step_frame();
  }
}

TEST_F(ParallaxTest, ALayerAtFullSpeedStaysOnScreen) {
  GameObject* l = layer(ParallaxKind::Default, 1);
  eng.run_step_frame();
  // Measured after the first frame, since that frame itself carries the layer from the origin to
  // the camera's offset.
  const Vec2 offset = at(l) - cam_obj->transform().position2();
  for (int i = 0; i < 20; ++i) {
    move_camera({0.7f, -0.3f});
    eng.run_step_frame();
  }
  const Vec2 now = at(l) - cam_obj->transform().position2();
  EXPECT_NEAR(now.x, offset.x, 1e-4f);
  EXPECT_NEAR(now.y, offset.y, 1e-4f);
}

TEST_F(ParallaxTest, ZoomingMembersGrowWithTheCameraSize) {
  GameObject* d = layer(ParallaxKind::Default, 0.5f);
  GameObject* t = layer(ParallaxKind::Tree, 0.5f);
  GameObject* two = layer(ParallaxKind::Drift, 0.5f);
  eng.run_step_frame();
  EXPECT_FLOAT_EQ(d->transform().local_scale().x, 1);
  cam->orthographic_size = 10;
  eng.run_step_frame();
  for (GameObject* o : {d, t}) {
    // Both zooms fit 0.04 of scale per unit of camera size, counted from the size of 5 at the
    // start: 1 + 5 * 0.04 = 1.2 here, and 1 - 2.5 * 0.04 = 0.9 for a size of 2.5 below.
    EXPECT_FLOAT_EQ(o->transform().local_scale().x, 1.2f);
    EXPECT_FLOAT_EQ(o->transform().local_scale().y, 1.2f);
    EXPECT_FLOAT_EQ(o->transform().local_scale().z, 0);
  }
  cam->orthographic_size = 2.5f;
  eng.run_step_frame();
  EXPECT_FLOAT_EQ(d->transform().local_scale().x, 0.9f);
  EXPECT_FLOAT_EQ(two->transform().local_scale().x, 1);  // it does not zoom
}

TEST_F(ParallaxTest, TreesTakeTheBackdropColoursSumOverTheirRatio) {
  GameObject* t = layer(ParallaxKind::Tree, 0.5f, true);
  auto* tree = t->get_component<ParralaxTree>();
  tree->ratioColor = 2;
  eng.run_step_frame();
  auto* crown = t->transform().child(0)->find("Crown")->game_object()->get_component<SpriteRenderer>();
  // Each channel is start plus end over the ratio of 2: red (0.2 + 0.6) / 2 = 0.4, green (0.4 +
  // 0.2) / 2 = 0.3, blue (0.8 + 0) / 2 = 0.4.
  EXPECT_NEAR(crown->color.r, 0.4f, 1e-5f);
  EXPECT_NEAR(crown->color.g, 0.3f, 1e-5f);
  EXPECT_NEAR(crown->color.b, 0.4f, 1e-5f);
  EXPECT_NEAR(crown->color.a, 1, 1e-5f);
  EXPECT_EQ(tree->childObject.size(), 28u);
  // Without colour adapting, its own colours stay.
  GameObject* plain = layer(ParallaxKind::Tree, 0.5f, false);
  eng.run_step_frame();
  auto* c2 = plain->transform().child(0)->find("Crown")->game_object()->get_component<SpriteRenderer>();
  EXPECT_NEAR(c2->color.g, 0.3f, 1e-5f);
  // Green is 0.3 on both layers, so red is what tells them apart: 0.1 here, 0.4 on the tinted one.
  EXPECT_NEAR(c2->color.r, 0.1f, 1e-5f);
}

TEST_F(ParallaxTest, TheSteppedLayerTakesTheBackdropStartColour004SecondsAfterItStarts) {
  GameObject* l = layer(ParallaxKind::Step, 0.5f, true);
  auto* sr = l->get_component<SpriteRenderer>();
  eng.run_step_frame();  // it starts in this frame, at 0 s
  // Its own blue is 0.1 and the backdrop's start colour has 0.8, so blue shows which of the two it
  // wears.
  EXPECT_NEAR(sr->color.b, 0.1f, 1e-5f);
  eng.run_step_frame();
  EXPECT_EQ(sr->color, backdrop->start_color);
  GameObject* plain = layer(ParallaxKind::Step, 0.5f, false);
  // Five frames are 0.1 s, well past the moment at which an adapting layer has changed colour.
  for (int i = 0; i < 5; ++i) eng.run_step_frame();
  EXPECT_NEAR(plain->get_component<SpriteRenderer>()->color.b, 0.1f, 1e-5f);
}
