/*
 * Checks where UI rectangles end up on the logical screen of 1920 x 1080, with y pointing up. Each
 * test builds objects on the fixture's canvas and reads back their frame, which combines anchors,
 * pivot, parent, transform scale and canvas scale. Expected values are worked out by hand from
 * those inputs. The last test also changes the output size and so has to put it back.
 */
#include <gtest/gtest.h>

#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "ui_fixture.h"

using namespace hf;
using hf::test::UiFixture;

namespace {
struct LayoutTest : UiFixture {
  // Centre and size of an object on the logical screen.
  std::pair<Vec2, Vec2> place(GameObject* o) {
    // The centre goes through the full transform, the size through apply_vector, since an extent
    // must not pick up the translation. EXPECT is used because ASSERT needs a function returning
    // void.
    UiFrame f;
    EXPECT_TRUE(ui_frame_of(o, f));
    return {f.m.apply(f.centre()), f.m.apply_vector(f.size)};
  }
};
}  // namespace

TEST_F(LayoutTest, AnchorsPivotAndSizeDeltaPlaceARectangle) {
  struct Case {
    UiRect rect;
    Vec2 centre, size;
  };
  // Second case: the anchor is the top left, (0, 1080), and the offset moves it to (20, 1060). The
  // pivot is the rectangle's own top left, so the centre lies 100 right and 50 down, at (120,
  // 1010). The stretch case loses 40 on every side: 1920 - 80 and 1080 - 80.
  for (const Case& c : {
           Case{UiRect::at({0.5f, 0.5f}, {0, 0}, {200, 100}), {960, 540}, {200, 100}},
           Case{UiRect::at({0, 1}, {20, -20}, {200, 100}, {0, 1}), {120, 1010}, {200, 100}},
           Case{UiRect::at({1, 0}, {0, 0}, {200, 100}, {1, 0}), {1820, 50}, {200, 100}},
           Case{UiRect::stretch(40), {960, 540}, {1840, 1000}},
       }) {
    GameObject* o = ui::make_image(canvas, "o", c.rect, Color::white());
    auto [centre, size] = place(o);
    EXPECT_NEAR(centre.x, c.centre.x, 1e-3);
    EXPECT_NEAR(centre.y, c.centre.y, 1e-3);
    EXPECT_NEAR(size.x, c.size.x, 1e-3);
    EXPECT_NEAR(size.y, c.size.y, 1e-3);
    eng.destroy(o);
    // A frame lets the destroyed object go before the next case is built.
    frame();
  }
}

TEST_F(LayoutTest, ChildFollowsParentAndTheTransformScalesAboutThePivot) {
  GameObject* panel = ui::make_panel(canvas, "panel", UiRect::at({0, 0}, {100, 100}, {400, 200}, {0, 0}));
  GameObject* child = ui::make_image(panel, "child", UiRect::at({1, 1}, {-50, -50}, {100, 100}), Color::white());
  // The panel spans 100 to 500 by 100 to 300. The child hangs from its top right corner, 50 in on
  // both axes, hence (450, 250).
  EXPECT_NEAR(place(child).first.x, 450, 1e-3);
  EXPECT_NEAR(place(child).first.y, 250, 1e-3);
  panel->transform().set_local_scale(Vec2{0.5f, 0.5f});  // a pop-up growing from its corner
  // The child's centre is 350 from the pivot at x = 100, and half of that is 175.
  EXPECT_NEAR(place(child).first.x, 100 + 175, 1e-3);
  EXPECT_NEAR(place(child).second.x, 50, 1e-3);
}

TEST_F(LayoutTest, CanvasScalesItsReferenceResolutionToTheScreen) {
  auto* c = canvas->get_component<Canvas>();
  c->reference_resolution = {960, 540};
  EXPECT_FLOAT_EQ(c->scale_factor(), 2);
  GameObject* o = ui::make_image(canvas, "o", UiRect::at({0, 0}, {0, 0}, {100, 50}, {0, 0}), Color::white());
  EXPECT_NEAR(place(o).second.x, 200, 1e-3);
}

TEST_F(LayoutTest, ACanvasThatFillsAPortraitWindowLaysOutTallAndTakesPortraitPlacements) {
  struct Case {
    int width, height;
    bool fill;
    Vec2 root;       // canvas units
    bool portrait;
    Vec2 centre;     // logical pixels of the placed rectangle's centre
  } cases[] = {
      // 720 x 1280: the frame is 720 x 405 of the window; the canvas covers all of it.
      {720, 1280, true, {1080, 1920}, true, {960, 540 + 100 * 16.0f / 9}},
      {720, 1280, false, {1920, 1080}, false, {960, 440}},
      {1280, 720, true, {1920, 1080}, false, {960, 440}},
  };
  for (const Case& c : cases) {
    set_output_size(c.width, c.height);
    canvas->get_component<Canvas>()->fill_window = c.fill;
    const UiFrame root = canvas->get_component<Canvas>()->root_frame();
    EXPECT_NEAR(root.size.x, c.root.x, 0.5) << c.width << "x" << c.height;
    EXPECT_NEAR(root.size.y, c.root.y, 0.5) << c.width << "x" << c.height;
    EXPECT_EQ(root.portrait, c.portrait);
    UiRect r = UiRect::at({0.5f, 0.5f}, {0, -100}, {200, 100});
    // The two placements differ in the sign of their offset, so the centre tells which was used.
    // In the tall canvas one unit is 16/9 logical pixels: 1080 units span the width that counts as
    // 1920, so 100 units up become about 178.
    r.set_portrait(UiRect::at({0.5f, 0.5f}, {0, 100}, {200, 100}));
    GameObject* o = ui::make_image(canvas, "o", r, Color::white());
    auto [centre, size] = place(o);
    EXPECT_NEAR(centre.x, c.centre.x, 0.01) << c.width << "x" << c.height;
    EXPECT_NEAR(centre.y, c.centre.y, 0.01) << c.width << "x" << c.height;
    eng.destroy(o);
    frame();
  }
  canvas->get_component<Canvas>()->fill_window = false;
  // The output size is not part of the fixture, so later tests would otherwise lay out in the last
  // case's window.
  set_output_size(1920, 1080);
}
