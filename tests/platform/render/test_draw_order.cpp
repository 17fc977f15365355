/*
 * Checks which components reach the draw list and in what order. The fixture creates a camera and
 * builds frames on demand, then reads the drawers back from the commands; the tests compare that
 * list with the expected one. Sprites, lines and text go through the same ordering, so they can be
 * mixed in one expectation.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/render_world.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_renderer.h"

using namespace hf;

namespace {
struct DrawOrderTest : ::testing::Test {
  Engine eng;
  DrawList frame;
  void SetUp() override { eng.create_object("cam")->add_component<Camera>(); }
  SpriteRenderer* sprite(const char* name, int order, float z) {
    GameObject* o = eng.create_object(name);
    o->transform().set_position(Vec3{0, 0, z});
    auto* s = o->add_component<SpriteRenderer>();
    s->sorting_order = order;
    return s;
  }
  // The drawers of the frame in the order they were drawn, one entry per drawer.
  std::vector<const Component*> order() {
    RenderWorld::get().build_frame(frame, Viewport{});
    std::vector<const Component*> out;
    for (auto& c : frame.commands) {
      // A command's tag holds the address of the component that issued it. Commands with a null
      // tag are skipped and a run from one drawer counts once, but a drawer interrupted by another
      // would be listed twice and fail the comparison.
      auto* p = reinterpret_cast<const Component*>(c.tag);
      if (p && (out.empty() || out.back() != p)) out.push_back(p);
    }
    return out;
  }
};
}  // namespace

TEST_F(DrawOrderTest, SortingOrderFirstThenFartherDepthFirstThenCreation) {
  auto* front = sprite("front", 5, 0);
  auto* far_low = sprite("far-low", 0, 3);
  auto* near_low = sprite("near-low", 0, -1);
  auto* same_a = sprite("same-a", 0, 1);
  auto* same_b = sprite("same-b", 0, 1);
  auto* behind = sprite("behind", -2, -9);
  // Order -2 puts behind first despite its depth of -9. Among the four of order 0, z falls 3, 1,
  // 1, -1, and creation settles the tie at 1.
  std::vector<const Component*> want = {behind, far_low, same_a, same_b, near_low, front};
  EXPECT_EQ(order(), want);
}

TEST_F(DrawOrderTest, LinesAndTextShareTheOrderAndHiddenThingsAreLeftOut) {
  auto* s = sprite("s", 1, 0);
  GameObject* lo = eng.create_object("line");
  auto* line = lo->add_component<LineRenderer>();
  line->positions = {{-1, 0, 0}, {1, 0, 0}};
  line->sorting_order = 2;
  auto* text = eng.create_object("text")->add_component<TextRenderer>();
  text->text = "hi";
  text->sorting_order = 0;
  auto* off = sprite("off", 0, 0);
  off->set_enabled(false);
  auto* inactive = sprite("inactive", 0, 0);
  inactive->game_object()->set_active(false);
  std::vector<const Component*> want = {text, s, line};
  EXPECT_EQ(order(), want);
  off->set_enabled(true);
  // The fourth drawer is off, now enabled; the sprite on the inactive object is still left out.
  EXPECT_EQ(order().size(), 4u);
}

TEST_F(DrawOrderTest, ClonedSpriteIsDrawnToo) {
  auto* s = sprite("s", 0, 0);
  GameObject* copy = eng.clone(s->game_object());
  eng.run_step_frame();
  ASSERT_EQ(order().size(), 2u);
  eng.destroy(copy);
  // The frame gives the destruction time to take effect, so the test does not demand that destroy
  // act at once.
  eng.run_step_frame();
  EXPECT_EQ(order().size(), 1u);
}
