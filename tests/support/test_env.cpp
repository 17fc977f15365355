// Every test runs without a display or a sound card, with the log quiet, unless told otherwise.
#include <cstdlib>
#include <string_view>

#include "platform/engine/log.h"

namespace {
struct TestEnvironment {
  TestEnvironment() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("HF_LOG", "quiet", 0);
    if (const char* l = std::getenv("HF_LOG"); l && std::string_view(l) == "quiet")
      hf::log::set_level(hf::log::Level::Quiet);
  }
} g_environment;
}  // namespace
