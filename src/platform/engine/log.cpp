/*
 * Filters log lines by one process-wide level before printing them to stderr, while a separate
 * buffer captures them whatever their level until take_captured empties it.
 */
#include "platform/engine/log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace hf::log {
namespace {
Level initial_level() {
  const char* env = std::getenv("HF_LOG");
  if (!env) return Level::Info;
  if (!std::strcmp(env, "quiet")) return Level::Quiet;
  if (!std::strcmp(env, "debug")) return Level::Debug;
  if (!std::strcmp(env, "warn")) return Level::Warn;
  if (!std::strcmp(env, "error")) return Level::Error;
  return Level::Info;
}
Level g_level = initial_level();
std::string g_captured;
constexpr size_t kCaptureCap = 1 << 20;
const char* name(Level l) {
  switch (l) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warn: return "warn";
    case Level::Error: return "error";
    default: return "";
  }
}
}  // namespace

void set_level(Level l) { g_level = l; }
Level level() { return g_level; }

void write(Level l, std::string_view msg) {
  // The cap is tested before the append, so the line that crosses 1 MiB is kept whole and later
  // ones are dropped until the buffer is taken.
  if (g_captured.size() < kCaptureCap) {
    g_captured.append(name(l)).append(": ").append(msg).append("\n");
  }
  if (l < g_level) return;
  // A string_view need not end in a null byte, so its length goes in as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", name(l), static_cast<int>(msg.size()), msg.data());
}

std::string take_captured() {
  std::string out;
  out.swap(g_captured);
  return out;
}

}  // namespace hf::log
