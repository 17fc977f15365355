// Scripted input for headless runs (--input FILE): one event a line,
//   TIME STICK X Y                  from TIME seconds of game time, stick 0 or 1 is pushed to (X, Y)
//   TIME STICK release              and let go
//   TIME tap X Y                    a finger taps window pixel (X, Y) (origin top-left)
//   TIME drag X1 Y1 X2 Y2 SECONDS   a finger goes down at (X1, Y1), moves to (X2, Y2) over
//                                   SECONDS and lifts there
//   TIME key NAME                   a key is pressed and let go (W A S D Up Down Left Right
//                                   Escape Enter Backspace Space)
//   TIME type TEXT                  the text (one word) is typed into the focused field
// with '#' starting a comment. Times may not go back; X and Y of a stick lie in -1 to 1.
// Sticks count seconds of game time; taps, drags and keys real seconds, so that they still act
// while the game is paused.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace hf {

struct ScriptEvent {
  enum class Kind { Stick, Tap, Drag, Key, Type };
  double time = 0;  // scaled seconds of game time
  int stick = 0;    // 0 or 1
  bool release = false;
  Vec2 direction;
  int line = 0;         // where it was written
  Kind kind = Kind::Stick;
  Vec2 from{}, to{};    // window pixels of a tap (from) or a drag
  double seconds = 0;   // length of a drag
  std::string key{};    // name of a pressed key, or the text typed
};

// The key names a script may press, in the order of the Key enumeration.
inline constexpr const char* kScriptKeyNames[] = {"W", "A", "S", "D", "Up", "Down", "Left", "Right",
                                                  "Escape", "Enter", "Backspace", "Space"};

struct InputScriptResult {
  std::vector<ScriptEvent> events;
  std::string error;  // "line N: ..." when the text is bad; events is then empty
  bool ok() const { return error.empty(); }
};

// Largest script file read, in bytes.
inline constexpr size_t kMaxScriptBytes = 16u << 20;

InputScriptResult parse_input_script(const std::string& text);
// Reads and parses a regular file of at most kMaxScriptBytes (a link is followed); anything
// else (a folder, a device, a pipe, a larger file) gives an error saying so, read no further.
// Every error of a load names the file.
InputScriptResult load_input_script(const std::string& path);

}  // namespace hf
