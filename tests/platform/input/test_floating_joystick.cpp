/*
 * Drives two on-screen sticks, one for each half of the screen, through fake touches and keys.
 * Events are queued in the shared Input state, and a call to frame() hands them to the sticks, so
 * every check on a stick follows a frame. The results are read from the stick's direction, its
 * finger and the objects it shows.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/input/floating_joystick.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"

using namespace hf;

namespace {
struct JoystickTest : ::testing::Test {
  Engine eng;
  FloatingJoystick* left = nullptr;
  FloatingJoystick* right = nullptr;
  void SetUp() override {
    // Input is static and outlives the engine, so it is cleared both before and after each test.
    Input::reset();
    eng.create_object("cam")->add_component<Camera>();
    left = make_floating_joystick(nullptr, 0, {0, 0, 0.5f, 1})->get_component<FloatingJoystick>();
    right = make_floating_joystick(nullptr, 1, {0.5f, 0, 0.5f, 1})->get_component<FloatingJoystick>();
    // A drag of 100 is a full push, which keeps the numbers in the tests easy to follow.
    left->max_distance = right->max_distance = 100;
    frame();
  }
  void TearDown() override { Input::reset(); }
  // Input must advance first: the engine step then sees the events queued since the last frame.
  // The other way round, the sticks would lag by one frame.
  void frame() {
    Input::begin_frame(eng.time().time);
    eng.run_step_frame();
  }
};
}  // namespace

TEST_F(JoystickTest, DragPastTheRimGivesLengthOneAndTheKnobRestsOnTheRim) {
  Input::touch_down(1, {400, 300});
  frame();
  EXPECT_TRUE(left->is_touching());  // held from the press, before any drag
  EXPECT_EQ(left->direction(), Vec2());
  EXPECT_TRUE(left->base->active_self());
  Input::touch_move(1, {400, 500});  // twice the maximum distance
  frame();
  EXPECT_NEAR(left->direction().y, 1, 1e-5);
  EXPECT_NEAR(left->direction().x, 0, 1e-5);
  EXPECT_NEAR(left->knob->transform().local_position().y, 0.5f, 1e-5);  // on the rim of a unit base
  EXPECT_FALSE(right->is_touching());
  Input::touch_up(1, {400, 500});
  frame();
  EXPECT_FALSE(left->is_touching());
  EXPECT_EQ(left->direction(), Vec2());
  EXPECT_FALSE(left->base->active_self());
}

TEST_F(JoystickTest, SensitivityCurveShapesTheDirection) {
  left->sensitivity = {{0, 0}, {1, 0.5f}};
  Input::touch_down(1, {400, 300});
  frame();
  Input::touch_move(1, {450, 300});
  frame();
  // A drag of 50 out of 100 gives length 0.5. The curve at 0.5 is 0.25 and multiplies that length,
  // giving 0.125.
  EXPECT_NEAR(left->direction().x, 0.5f * 0.25f, 1e-5);
}

TEST_F(JoystickTest, EachStickTakesItsOwnFingerAndLeavesTouchesOverTheUi) {
  Input::set_ui_hit_test([](Vec2 p) { return p.y > 1000; });
  Input::touch_down(1, {1500, 300});
  // This finger lies in the left stick's half, so only the hit test keeps the stick from taking
  // it.
  Input::touch_down(2, {300, 1050});  // on a button at the top
  frame();
  EXPECT_TRUE(right->is_touching());
  EXPECT_EQ(right->finger(), 1);
  EXPECT_FALSE(left->is_touching());
  Input::touch_move(1, {300, 300});  // dragged across into the other half: still the right stick's
  frame();
  // The finger moved 1200 to the left, far past the maximum of 100, so the length is held at 1.
  EXPECT_NEAR(right->direction().x, -1, 1e-5);
  EXPECT_FALSE(left->is_touching());
}

TEST_F(JoystickTest, KeyboardDrivesTheStickWithoutAFinger) {
  Input::key_event(Key::Left, true);
  frame();
  EXPECT_TRUE(right->is_touching());
  EXPECT_EQ(right->direction(), Vec2(-1, 0));
  Input::key_event(Key::Left, false);
  frame();
  EXPECT_FALSE(right->is_touching());
}
