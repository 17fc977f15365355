/*
 * Drives the widgets as a finger and a keyboard would, through Input and whole frames, and checks
 * the events they raise. The fixture's canvas is at reference size, so positions in canvas units
 * double as tap positions. Buttons made by the local helper write their name into a shared log,
 * which shows who got a tap and in what order; other widgets report into a local list. Setting a
 * value from code raises the event too, except through the without_notify calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input_field.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_system.h"
#include "ui_fixture.h"

using namespace hf;
using hf::test::UiFixture;

namespace {
struct WidgetTest : UiFixture {
  std::vector<std::string> log;
  UiButton* button(GameObject* parent, const std::string& name, Vec2 centre, Vec2 size) {
    // Anchored at the canvas origin with the default centre pivot, so centre is directly the point
    // to tap.
    auto* b = ui::make_button(parent, name, name, UiRect::at({0, 0}, centre, size))->get_component<UiButton>();
    // The name is captured by value, since the listener runs long after this call has returned.
    b->add_listener([this, name] { log.push_back(name); });
    return b;
  }
};
}  // namespace

TEST_F(WidgetTest, TapGoesToTheTopmostWidgetOnly) {
  button(canvas, "under", {500, 500}, {400, 200});
  UiButton* over = button(canvas, "over", {550, 500}, {200, 200});  // a later sibling is drawn on top
  // "under" spans x from 300 to 700 and "over" from 450 to 650, so 560 lies in both and 350 in
  // "under" alone.
  tap({560, 500});
  tap({350, 500});
  EXPECT_EQ(log, (std::vector<std::string>{"over", "under"}));
  over->game_object()->set_active(false);  // a hidden panel takes nothing
  tap({560, 500});
  EXPECT_EQ(log.back(), "under");
  GameObject* top = ui::make_canvas("Popup", 10);
  UiButton* popup = button(top, "popup", {500, 500}, {100, 100});
  tap({500, 500});
  EXPECT_EQ(log.back(), "popup");  // a canvas of a higher sort order is on top
  EXPECT_EQ(ui::widget_at({500, 500}), popup->game_object());
  EXPECT_EQ(ui::widget_at({1500, 1000}), nullptr);
}

TEST_F(WidgetTest, ClickNeedsTheReleaseOverTheButtonAndAnInteractableButton) {
  UiButton* b = button(canvas, "b", {500, 500}, {200, 100});
  press({500, 500});
  // The press began on the button, but the release comes far outside it, so no click may follow.
  drag({900, 900});
  lift({900, 900});
  EXPECT_TRUE(log.empty());
  b->interactable = false;
  tap({500, 500});
  EXPECT_TRUE(log.empty());
  b->interactable = true;
  EXPECT_TRUE(ui::click(b->game_object()));
  EXPECT_EQ(ui::tap({500, 500}), b->game_object());
  // One entry from ui::click and one from ui::tap; the two earlier attempts left none.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(WidgetTest, SliderRaisesOnSetValueClampsAndFollowsTheFinger) {
  GameObject* o = ui::make_slider(canvas, "s", UiRect::at({0, 0}, {500, 500}, {400, 40}));
  auto* s = o->get_component<UiSlider>();
  std::vector<float> seen;
  s->add_listener([&](float v) { seen.push_back(v); });
  s->set_value(0.25f);
  s->set_value(0.25f);  // setting from code raises the event even without a change
  // Out of range, so the listener receives the clamped 1 and not 7.
  s->set_value(7);
  s->set_value_without_notify(0.5f);
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.25f, 1}));
  EXPECT_FLOAT_EQ(s->value(), 0.5f);
  // The slider spans x from 300 to 700, so 400 is 100 of 400. The drag to 1000 runs past the end
  // and clamps to 1.
  press({400, 500});  // a quarter of the way along
  EXPECT_NEAR(s->value(), 0.25f, 1e-4);
  drag({1000, 500});
  EXPECT_FLOAT_EQ(s->value(), 1);
  lift({1000, 500});
  // The fill shows the value through its right anchor, which must follow the finger as well.
  EXPECT_FLOAT_EQ(s->fill->get_component<UiRect>()->anchor_max.x, 1);
}

TEST_F(WidgetTest, ToggleFlipsOnTapAndRaisesFromCode) {
  GameObject* o = ui::make_toggle(canvas, "t", "Gravity", UiRect::at({0, 0}, {500, 500}, {300, 60}));
  auto* t = o->get_component<UiToggle>();
  std::vector<bool> seen;
  t->add_listener([&](bool on) { seen.push_back(on); });
  tap({500, 500});
  EXPECT_TRUE(t->is_on());
  EXPECT_TRUE(t->checkmark->active_self());
  t->set_is_on(false);
  t->set_is_on_without_notify(true);
  // The tap and set_is_on(false) are heard; the last change is silent.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(WidgetTest, DropdownOpensChoosesAndClosesOnATapElsewhere) {
  GameObject* o = ui::make_dropdown(canvas, "d", {"Human", "Bot 1", "Bot 2"}, UiRect::at({0, 0}, {500, 800}, {300, 64}));
  auto* d = o->get_component<UiDropdown>();
  std::vector<int> seen;
  d->add_listener([&](int v) { seen.push_back(v); });
  d->set_value(1);
  d->set_value_without_notify(0);
  EXPECT_EQ(seen, (std::vector<int>{1}));
  // Taken while closed, because the open list adds one child to the dropdown and must leave none
  // behind.
  size_t closed_children = o->children().size();
  tap({500, 800});
  ASSERT_TRUE(d->is_expanded());
  EXPECT_EQ(o->children().size(), closed_children + 1);
  button(canvas, "behind", {500, 700}, {600, 300});
  // The header's lower edge is 800 - 32 = 768. Two items of 64 and half of a third lead to y =
  // 608, which the button behind also covers, as it spans 550 to 850.
  tap({500, 800 - 32 - 64 * 2 - 32});  // the third item, drawn over the button behind it
  EXPECT_FALSE(d->is_expanded());
  EXPECT_EQ(d->value(), 2);
  EXPECT_EQ(seen.back(), 2);
  EXPECT_TRUE(log.empty());
  tap({500, 800});
  tap({1500, 100});  // elsewhere: the list closes and nothing else happens
  EXPECT_FALSE(d->is_expanded());
  EXPECT_EQ(d->value(), 2);
  frame();
  EXPECT_EQ(o->children().size(), closed_children);
}

TEST_F(WidgetTest, InputFieldTakesTypingAndEndsTheEditOnEnterOrATapElsewhere) {
  GameObject* o = ui::make_input_field(canvas, "f", "Map name", UiRect::at({0, 0}, {500, 500}, {400, 64}));
  auto* f = o->get_component<UiInputField>();
  f->character_limit = 5;
  std::vector<std::string> ended;
  f->add_end_edit_listener([&](const std::string& s) { ended.push_back(s); });
  tap({500, 500});
  ASSERT_TRUE(f->is_focused());
  EXPECT_TRUE(Input::text_input());
  // "Arène" is five characters but six bytes in UTF-8, so a limit on bytes would cut it short. The
  // newline is dropped and the 7 is over the limit.
  Input::type_text("Arène\n7");  // the limit counts characters; control characters never enter
  frame();
  EXPECT_EQ(f->text(), "Arène");
  // Backspace removes one character from the end, leaving "Arèn", the text that Enter then
  // reports.
  Input::key_event(Key::Backspace, true);
  frame();
  Input::key_event(Key::Backspace, false);
  Input::key_event(Key::Enter, true);
  frame();
  EXPECT_EQ(ended, (std::vector<std::string>{"Arèn"}));
  EXPECT_FALSE(f->is_focused());
  EXPECT_FALSE(Input::text_input());
  tap({500, 500});
  tap({1500, 900});
  // Ending the edit by a tap elsewhere reports the text as well, even though nothing was typed.
  EXPECT_EQ(ended.size(), 2u);
}

TEST_F(WidgetTest, ScrollViewDragsItsContentAndAButtonInsideGivesWay) {
  GameObject* o = ui::make_scroll_view(canvas, "sv", UiRect::at({0, 0}, {500, 500}, {416, 416}), {400, 1400});
  auto* sv = o->get_component<UiScrollView>();
  std::vector<Vec2> seen;
  sv->add_listener([&](Vec2 p) { seen.push_back(p); });
  // At one half the content's middle sits in the middle of the view, which brings the row under
  // the tap at (500, 500).
  sv->set_normalized_position({0, 0.5f});
  EXPECT_EQ(seen.size(), 1u);
  button(sv->content.get(), "row", {200, 700}, {380, 80});  // in the content's middle
  frame();
  tap({500, 500});
  EXPECT_EQ(log.size(), 1u);
  press({500, 500});
  drag({500, 600});  // 100 of the 1000 units of travel
  lift({500, 600});
  EXPECT_EQ(log.size(), 1u);  // the drag scrolled instead of clicking
  // Dragging up by 100 moves towards the content's lower end: 0.5 - 100 / 1000 = 0.4.
  EXPECT_NEAR(sv->normalized_position().y, 0.4f, 1e-3);
}
