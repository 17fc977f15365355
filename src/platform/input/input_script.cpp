/*
 * Turns the text of an input script into timed events, or into one error naming the bad line.
 * parse_input_script() splits each line into words, checks its time, reads stick lines itself and
 * hands the other kinds to parse_touch_or_key(). The first bad line ends the parse and empties the
 * list, so half a script is never returned. load_input_script() adds the reading of the file and
 * puts its path before a parse error.
 */
#include "platform/input/input_script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/files/files.h"

namespace hf {

namespace {
constexpr size_t kMaxEvents = 1000000;
constexpr size_t kMaxLineLength = 4096;

// The whole word must be a number: '1.5x' is refused because strtod stops early, and 'inf', 'nan'
// or an overflowing '1e999' because the result is not finite.
bool parse_double(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

// Runs of blanks and tabs count as one gap, and a carriage return at the end of a line is skipped
// as white space.
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string f;
  while (in >> f) out.push_back(f);
  return out;
}
// Window pixels: finite, 0 or more, and within a very large window.
constexpr double kMaxPixel = 100000;
bool parse_pixel(const std::string& s, float& out) {
  double v;
  if (!parse_double(s, v) || v < 0 || v > kMaxPixel) return false;
  out = static_cast<float>(v);
  return true;
}

// Returns an empty string on success. The caller must pass at least two words, the second being
// tap, drag, type or key; the last is assumed once the others are ruled out.
std::string parse_touch_or_key(const std::vector<std::string>& f, ScriptEvent& e) {
  if (f[1] == "tap") {
    e.kind = ScriptEvent::Kind::Tap;
    if (f.size() != 4) return "expected 'TIME tap X Y'";
    if (!parse_pixel(f[2], e.from.x) || !parse_pixel(f[3], e.from.y)) return "X and Y of a tap must be window pixels, 0 or more";
    e.to = e.from;
    return "";
  }
  if (f[1] == "drag") {
    e.kind = ScriptEvent::Kind::Drag;
    if (f.size() != 7) return "expected 'TIME drag X1 Y1 X2 Y2 SECONDS'";
    if (!parse_pixel(f[2], e.from.x) || !parse_pixel(f[3], e.from.y) || !parse_pixel(f[4], e.to.x) ||
        !parse_pixel(f[5], e.to.y))
      return "the points of a drag must be window pixels, 0 or more";
    // A length of 0 is allowed; begin_frame() then ends the drag without dividing by it.
    if (!parse_double(f[6], e.seconds) || e.seconds < 0 || e.seconds > 3600) return "a drag lasts 0 to 3600 seconds";
    return "";
  }
  if (f[1] == "type") {
    e.kind = ScriptEvent::Kind::Type;
    if (f.size() != 3) return "expected 'TIME type TEXT' (one word)";
    e.key = f[2];
    return "";
  }
  e.kind = ScriptEvent::Kind::Key;
  if (f.size() != 3) return "expected 'TIME key NAME'";
  // Names match exactly, so 'w' is refused where 'W' is accepted.
  for (const char* k : kScriptKeyNames)
    if (f[2] == k) {
      e.key = k;
      return "";
    }
  return "unknown key '" + f[2] + "'";
}
}  // namespace

InputScriptResult parse_input_script(const std::string& text) {
  InputScriptResult r;
  auto fail = [&](int line, const std::string& msg) {
    r.events.clear();
    r.error = "line " + std::to_string(line) + ": " + msg;
    return r;
  };
  std::istringstream in(text);
  std::string raw;
  int n = 0;
  double last_time = 0;
  while (std::getline(in, raw)) {
    // Blank and comment lines count too, so the number matches the line in the file.
    ++n;
    if (raw.size() > kMaxLineLength) return fail(n, "line too long");
    if (raw.find('\0') != std::string::npos) return fail(n, "unexpected NUL character");
    // Without a '#', find() gives npos and substr() keeps the whole line. A '#' cuts the line
    // wherever it stands, so typed text cannot contain one.
    std::string line = raw.substr(0, raw.find('#'));
    std::vector<std::string> f = fields(line);
    if (f.empty()) continue;
    const bool touch_or_key = f.size() >= 2 && (f[1] == "tap" || f[1] == "drag" || f[1] == "key" || f[1] == "type");
    // Past this check a stick line has three or four words, so f[1] and f[2] exist below; the
    // other kinds check their own counts.
    if (!touch_or_key && f.size() != 3 && f.size() != 4)
      return fail(n, "expected 'TIME STICK X Y' or 'TIME STICK release', got '" + line + "'");
    ScriptEvent e;
    e.line = n;
    if (!parse_double(f[0], e.time) || e.time < 0) return fail(n, "time '" + f[0] + "' is not a number of seconds, 0 or more");
    // Equal times are allowed. Input::begin_frame() relies on this order, as it stops at the first
    // event not yet due.
    if (!r.events.empty() && e.time < last_time) return fail(n, "time " + f[0] + " comes before the line above");
    if (touch_or_key) {
      if (std::string err = parse_touch_or_key(f, e); !err.empty()) return fail(n, err);
      if (r.events.size() >= kMaxEvents) return fail(n, "too many events");
      last_time = e.time;
      r.events.push_back(e);
      continue;
    }
    if (f[1] != "0" && f[1] != "1") return fail(n, "stick '" + f[1] + "' must be 0 or 1");
    e.stick = f[1] == "1" ? 1 : 0;
    if (f.size() == 3) {
      if (f[2] != "release") return fail(n, "expected 'release' or X Y after the stick, got '" + f[2] + "'");
      e.release = true;
    } else {
      double x, y;
      if (!parse_double(f[2], x) || !parse_double(f[3], y)) return fail(n, "X and Y must be numbers");
      if (std::fabs(x) > 1 || std::fabs(y) > 1) return fail(n, "X and Y must lie between -1 and 1");
      e.direction = {static_cast<float>(x), static_cast<float>(y)};
      // Each axis may reach 1, but (1, 1) is shortened to about (0.71, 0.71); (0.3, 0.4) keeps its
      // length of 0.5.
      if (e.direction.length() > 1) e.direction = e.direction.normalized();
    }
    if (r.events.size() >= kMaxEvents) return fail(n, "too many events");
    last_time = e.time;
    r.events.push_back(e);
  }
  return r;
}

InputScriptResult load_input_script(const std::string& path) {
  InputScriptResult r;
  files::ReadFailure failure;
  std::optional<std::string> text = files::read_user_file(path, kMaxScriptBytes, failure);
  // An empty file is a valid script with no events.
  if (text) {
    r = parse_input_script(*text);
    if (!r.ok()) r.error = path + ": " + r.error;
    return r;
  }
  switch (failure.fault) {
    case files::ReadFault::Missing: r.error = path + ": no such file"; break;
    case files::ReadFault::NotRegular: r.error = path + ": not a regular file"; break;
    // Shifting right by 20 turns bytes into MiB, here 16.
    case files::ReadFault::TooLarge: r.error = path + ": larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB"; break;
    default: r.error = failure.message; break;
  }
  return r;
}

}  // namespace hf
