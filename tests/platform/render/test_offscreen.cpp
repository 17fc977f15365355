#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/render/sprite_renderer.h"
#include "support/temp_dir.h"

using namespace hf;

// One frame drawn by the software renderer: the background, a sprite on top of another by
// sorting order, alpha blending, and letterbox bars on a target that is not 16:9.
TEST(Offscreen, DrawsSortedShapesWithAlphaInsideTheLetterbox) {
  Engine eng;
  Camera* cam = eng.create_object("cam")->add_component<Camera>();
  cam->background = Color{0, 0, 1, 1};
  auto add = [&](Vec2 pos, Vec2 size, Color c, int order, SpriteShape shape) {
    GameObject* o = eng.create_object("s");
    o->transform().set_position(pos);
    auto* s = o->add_component<SpriteRenderer>();
    s->size = size;
    s->color = c;
    s->sorting_order = order;
    s->shape = shape;
    return s;
  };
  add({0, 0}, {4, 4}, Color{1, 0, 0, 1}, 1, SpriteShape::Box);      // red on top
  add({0, 0}, {6, 6}, Color{0, 1, 0, 1}, 0, SpriteShape::Box);      // green below it
  add({5, 0}, {2, 2}, Color{1, 1, 1, 0.5f}, 0, SpriteShape::Circle);  // half-white over blue

  auto r = Renderer::offscreen(960, 600);
  ASSERT_TRUE(r);
  r->render_frame();
  // The 960 x 540 frame sits 30 pixels down; 54 pixels per world unit.
  Color bar = r->read_pixel(480, 10), centre = r->read_pixel(480, 300), ring = r->read_pixel(480 + 2 * 54 + 27, 300);
  Color blend = r->read_pixel(480 + 5 * 54, 300), sky = r->read_pixel(20, 300);
  EXPECT_EQ(bar, Color::black());
  EXPECT_EQ(centre, Color(1, 0, 0, 1));
  EXPECT_EQ(ring, Color(0, 1, 0, 1));
  EXPECT_NEAR(blend.r, 0.5f, 0.02f);
  EXPECT_NEAR(blend.b, 1.0f, 0.02f);
  EXPECT_EQ(sky, Color(0, 0, 1, 1));

  // A folder of its own: the same test may run at once in another process.
  hf::testing::TempDir tmp;
  const auto& dir = tmp.path();
  auto png = (dir / "frame.png").string();
  std::string err;
  ASSERT_TRUE(r->save_png(png, &err)) << err;
  EXPECT_GT(std::filesystem::file_size(png), 1000u);
  EXPECT_FALSE(r->save_png((dir / "missing" / "x.png").string(), &err));
  EXPECT_FALSE(err.empty());
}
