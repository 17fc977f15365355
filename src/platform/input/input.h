// Touches, keys, gamepads and the scripted sticks, as the game reads them each frame.
// Screen positions are pixels of the logical frame (1920 x 1080), origin bottom-left, like the
// camera's screen space. The mouse is touch 0 (finger id 0).
//
// Events are queued as they arrive and take effect at begin_frame, so that every component
// sees the same touches during one frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/math.h"
#include "platform/input/input_script.h"

namespace hf {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int finger_id = 0;
  Vec2 position;  // logical screen pixels, origin bottom-left
  Vec2 delta;     // moved since the last frame
  TouchPhase phase = TouchPhase::Began;
};

struct StickState {
  Vec2 direction;  // length at most 1
  bool touched = false;
};

enum class Key { W, A, S, D, Up, Down, Left, Right, Escape, Enter, Backspace, Space, Count };

class Input {
 public:
  static int touch_count();
  // Touches in the order they began; an index out of range gives a default touch.
  static Touch touch(int index);
  // The desktop form of on-screen stick 0 or 1: the --input script when it holds the stick,
  // else the keyboard (stick 0 W A S D, stick 1 arrow keys) while a key is held, else the
  // left analogue stick of gamepad 1 or 2.
  static StickState stick(int index);
  static bool key(Key k);       // held
  static bool key_down(Key k);  // pressed since the last frame
  // Text typed since the last frame (UTF-8).
  static const std::string& text_typed();

  // ---- fed by the event pump, the app and tests ------------------------------
  // Applies what arrived since the last call; game_time (scaled seconds) drives the script's
  // sticks and real_time (unscaled seconds; game_time when not given) its taps, drags and keys:
  // an event takes effect in the first frame that starts at or after its time.
  static void begin_frame(double game_time = 0, double real_time = -1);
  // Forgets everything (a new run or test).
  static void reset();
  static void touch_down(int finger_id, Vec2 position);
  static void touch_move(int finger_id, Vec2 position);
  static void touch_up(int finger_id, Vec2 position);
  static void touch_cancel(int finger_id);
  // Every touch ends as cancelled (the window lost focus).
  static void cancel_all_touches();
  static void key_event(Key k, bool down);
  // Left analogue stick of pad 0 or 1, y up, each axis -1 to 1, dead zone already applied.
  static void pad_stick(int pad, Vec2 value);
  static void type_text(const std::string& utf8);
  static void set_script(std::vector<ScriptEvent> events);
  // The window the script's taps and drags are given in, in pixels (default 1280 x 720): the
  // logical frame is letterboxed in it as on screen.
  static void set_script_window(int width, int height);
  // A window pixel (origin top-left) of that window on the logical frame.
  static Vec2 script_pixel_to_screen(Vec2 pixel);

  // Whether the window should deliver typed text (an input field has the focus).
  static void set_text_input(bool on);
  static bool text_input();
  // The UI answers whether a screen point is over one of its widgets; on-screen sticks do
  // not grab a touch that begins there.
  static void set_ui_hit_test(std::function<bool(Vec2)> fn);
  static bool pointer_over_ui(Vec2 screen);
  // An on-screen stick takes a touch for itself; others then leave it alone.
  static void claim_touch(int finger_id, const void* owner);
  static bool touch_claimed_by_other(int finger_id, const void* owner);
};

}  // namespace hf
