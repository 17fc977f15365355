#include "platform/input/input_script.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/files/files.h"

namespace hf {

namespace {
constexpr size_t kMaxEvents = 1000000;
constexpr size_t kMaxLineLength = 4096;

bool parse_double(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  return end == s.c_str() + s.size() && std::isfinite(out);
}

std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string f;
  while (in >> f) out.push_back(f);
  return out;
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
    ++n;
    if (raw.size() > kMaxLineLength) return fail(n, "line too long");
    if (raw.find('\0') != std::string::npos) return fail(n, "unexpected NUL character");
    std::string line = raw.substr(0, raw.find('#'));
    std::vector<std::string> f = fields(line);
    if (f.empty()) continue;
    if (f.size() != 3 && f.size() != 4)
      return fail(n, "expected 'TIME STICK X Y' or 'TIME STICK release', got '" + line + "'");
    ScriptEvent e;
    e.line = n;
    if (!parse_double(f[0], e.time) || e.time < 0) return fail(n, "time '" + f[0] + "' is not a number of seconds, 0 or more");
    if (!r.events.empty() && e.time < last_time) return fail(n, "time " + f[0] + " comes before the line above");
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
  if (text) {
    r = parse_input_script(*text);
    if (!r.ok()) r.error = path + ": " + r.error;
    return r;
  }
  switch (failure.fault) {
    case files::ReadFault::Missing: r.error = path + ": no such file"; break;
    case files::ReadFault::NotRegular: r.error = path + ": not a regular file"; break;
    case files::ReadFault::TooLarge: r.error = path + ": larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB"; break;
    default: r.error = failure.message; break;
  }
  return r;
}

}  // namespace hf
