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
    frame();
  }
}

TEST_F(LayoutTest, ChildFollowsParentAndTheTransformScalesAboutThePivot) {
  GameObject* panel = ui::make_panel(canvas, "panel", UiRect::at({0, 0}, {100, 100}, {400, 200}, {0, 0}));
  GameObject* child = ui::make_image(panel, "child", UiRect::at({1, 1}, {-50, -50}, {100, 100}), Color::white());
  EXPECT_NEAR(place(child).first.x, 450, 1e-3);
  EXPECT_NEAR(place(child).first.y, 250, 1e-3);
  panel->transform().set_local_scale(Vec2{0.5f, 0.5f});  // a pop-up growing from its corner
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
