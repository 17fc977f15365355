// Scripted sticks for headless runs (--input FILE): one event a line,
//   TIME STICK X Y       from TIME seconds of game time, stick 0 or 1 is pushed to (X, Y)
//   TIME STICK release   and let go
// with '#' starting a comment. Times may not go back; X and Y lie in -1 to 1.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/engine/math.h"

namespace hf {

struct ScriptEvent {
  double time = 0;  // scaled seconds of game time
  int stick = 0;    // 0 or 1
  bool release = false;
  Vec2 direction;
  int line = 0;     // where it was written
};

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
