/*
 * Checks how queued touches, keys, pad values and scripted events become the state of one frame.
 * Events do nothing visible until begin_frame, which takes game time and, in the script tests,
 * real time as a second value. Each test therefore queues, begins a frame and reads. All of it is
 * static state, reset around each test.
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"

using namespace hf;

namespace {
struct InputTest : ::testing::Test {
  void SetUp() override { Input::reset(); }
  void TearDown() override { Input::reset(); }
};
}  // namespace

TEST_F(InputTest, TouchGoesThroughItsPhasesOneFrameEach) {
  Input::touch_down(0, {100, 200});
  Input::begin_frame();
  ASSERT_EQ(Input::touch_count(), 1);
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
  Input::begin_frame();
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Stationary);
  Input::touch_move(0, {130, 190});
  Input::begin_frame();
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::touch(0).delta, Vec2(30, -10));
  Input::touch_up(0, {130, 190});
  Input::begin_frame();
  // An ended touch stays listed for this one frame, so readers can see the release, and is gone in
  // the next.
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
  Input::begin_frame();
  EXPECT_EQ(Input::touch_count(), 0);
}

// A press and release that arrive together are spread over two frames; otherwise a quick tap would
// go unseen.
TEST_F(InputTest, TapBetweenTwoFramesStillBeginsThenEnds) {
  Input::touch_down(3, {5, 5});
  Input::touch_up(3, {5, 5});
  Input::touch_down(4, {50, 50});
  Input::begin_frame();
  ASSERT_EQ(Input::touch_count(), 2);
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::touch(1).finger_id, 4);
  Input::cancel_all_touches();
  Input::begin_frame();
  // Finger 3 had already been lifted before the cancel, so it ends normally; finger 4 was still
  // down and is cancelled.
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::touch(1).phase, TouchPhase::Canceled);
}

TEST_F(InputTest, KeysDriveTheSticksWhileHeld) {
  struct Case {
    std::vector<Key> keys;
    int stick;
    Vec2 dir;
  };
  // Two keys at right angles give a vector of length 1, so each part is 1 / sqrt(2).
  const float d = 0.70710678f;
  for (const Case& c : {Case{{Key::W}, 0, {0, 1}}, Case{{Key::A, Key::S}, 0, {-d, -d}}, Case{{Key::D, Key::A}, 0, {0, 0}},
                        Case{{Key::Right}, 1, {1, 0}}, Case{{Key::Up, Key::Left}, 1, {-d, d}}}) {
    for (Key k : c.keys) Input::key_event(k, true);
    Input::begin_frame();
    StickState s = Input::stick(c.stick);
    // Holds for D with A as well: the directions cancel to zero, but the stick still counts as
    // touched.
    EXPECT_TRUE(s.touched);
    EXPECT_NEAR(s.direction.x, c.dir.x, 1e-5);
    EXPECT_NEAR(s.direction.y, c.dir.y, 1e-5);
    EXPECT_FALSE(Input::stick(1 - c.stick).touched);
    // The keys must go up here, or they would still be held in the next case.
    for (Key k : c.keys) Input::key_event(k, false);
    Input::begin_frame();
    EXPECT_FALSE(Input::stick(c.stick).touched);  // every key up releases the stick
    EXPECT_EQ(Input::stick(c.stick).direction, Vec2());
  }
}

TEST_F(InputTest, ScriptThenKeyboardThenPadDriveAStick) {
  // The pad value is never withdrawn in this test, so the later checks show the key and then the
  // script overriding it.
  Input::pad_stick(0, {0.5f, 0});
  Input::begin_frame();
  EXPECT_TRUE(Input::stick(0).touched);
  EXPECT_EQ(Input::stick(0).direction, Vec2(0.5f, 0));
  Input::key_event(Key::S, true);
  Input::begin_frame();
  EXPECT_EQ(Input::stick(0).direction, Vec2(0, -1));
  // The script pushes stick 0 at time 1.0 and releases it at 2.0, so it owns the stick only in
  // between.
  Input::set_script({{1.0, 0, false, {0, 0.25f}, 1}, {2.0, 0, true, {}, 2}});
  Input::begin_frame(0.98);
  EXPECT_EQ(Input::stick(0).direction, Vec2(0, -1));
  Input::begin_frame(1.0);
  EXPECT_EQ(Input::stick(0).direction, Vec2(0, 0.25f));
  Input::begin_frame(2.5);
  EXPECT_EQ(Input::stick(0).direction, Vec2(0, -1));  // the script let go; the key still holds it
}

TEST_F(InputTest, KeyDownOnlyInTheFrameAfterThePress) {
  Input::key_event(Key::Escape, true);
  Input::begin_frame();
  EXPECT_TRUE(Input::key_down(Key::Escape));
  Input::begin_frame();
  EXPECT_FALSE(Input::key_down(Key::Escape));
  EXPECT_TRUE(Input::key(Key::Escape));
}

TEST_F(InputTest, ScriptedTapsDragsAndKeysActInRealTimeOnTheLetterboxedFrame) {
  InputScriptResult r = parse_input_script(
      "1 tap 640 360\n"
      "2 drag 0 0 1280 720 0.5\n"
      "3 key Escape\n"
      "3.5 type Map_1\n");
  ASSERT_TRUE(r.ok()) << r.error;
  Input::set_script(r.events);
  Input::set_script_window(1280, 720);
  // Game time stands still (a paused game); real time drives the fingers and keys.
  Input::begin_frame(0, 1.0);
  ASSERT_EQ(Input::touch_count(), 1);
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Began);
  // The window is scaled by 1.5 to the 1920 by 1080 frame and y is flipped: 640 * 1.5 = 960 and
  // (720 - 360) * 1.5 = 540.
  EXPECT_EQ(Input::touch(0).position, Vec2(960, 540));
  Input::begin_frame(0, 1.02);
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
  Input::begin_frame(0, 2.0);
  EXPECT_EQ(Input::touch(0).position, Vec2(0, 1080)) << "window origin top-left, frame origin bottom-left";
  Input::begin_frame(0, 2.25);
  // At 2.25 half of the 0.5 seconds has passed, so the finger is halfway along, at window x 640.
  EXPECT_NEAR(Input::touch(0).position.x, 960, 1e-3);
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Moved);
  Input::begin_frame(0, 2.5);
  EXPECT_EQ(Input::touch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::touch(0).position, Vec2(1920, 0));
  Input::begin_frame(0, 3.0);
  EXPECT_TRUE(Input::key_down(Key::Escape));
  EXPECT_EQ(Input::text_typed(), "");
  Input::begin_frame(0, 3.5);
  EXPECT_EQ(Input::text_typed(), "Map_1");
  Input::begin_frame(0, 3.52);
  EXPECT_EQ(Input::text_typed(), "") << "typed once";
  // A phone-shaped window letterboxes the frame: its middle is still the frame's middle.
  Input::set_script_window(720, 1280);
  // The scale is 720 / 1920 = 0.375, so the picture is 405 high with bars of (1280 - 405) / 2 =
  // 437.5 above and below. Window y 437.5 is therefore the top edge of the frame.
  EXPECT_EQ(Input::script_pixel_to_screen({360, 640}), Vec2(960, 540));
  EXPECT_EQ(Input::script_pixel_to_screen({0, 437.5f}), Vec2(0, 1080));
}
