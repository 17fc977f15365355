// The debug log. Quiet in tests (HF_LOG=quiet) and settable from the command line.
#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace hf::log {

enum class Level { Debug = 0, Info = 1, Warn = 2, Error = 3, Quiet = 4 };

void set_level(Level l);
Level level();
void write(Level l, std::string_view msg);
// Lines written at any level since the last call (kept even when quiet, for tests).
std::string take_captured();

template <class... Args>
std::string cat(const Args&... args) {
  std::ostringstream s;
  (s << ... << args);
  return s.str();
}
template <class... Args>
void debug(const Args&... a) { write(Level::Debug, cat(a...)); }
template <class... Args>
void info(const Args&... a) { write(Level::Info, cat(a...)); }
template <class... Args>
void warn(const Args&... a) { write(Level::Warn, cat(a...)); }
template <class... Args>
void error(const Args&... a) { write(Level::Error, cat(a...)); }

}  // namespace hf::log
