// Mono's own binary formatter as the second implementation of the level format: runs the
// oracle program built by the tests' CMakeLists (under one of two library names).
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "editor/level_file.h"
#include "support/temp_dir.h"

namespace hf::testing {

#ifdef HF_MONO
constexpr bool kHaveMono = true;
#else
constexpr bool kHaveMono = false;
#define HF_MONO ""
#define HF_LEVEL_ORACLE_DIR ""
#endif

// Skips without Mono, unless the run insists on it (CI does).
#define REQUIRE_MONO()                                                                                    \
  do {                                                                                                    \
    if (!kHaveMono) {                                                                                     \
      if (std::getenv("HF_REQUIRE_MONO")) FAIL() << "mono and mcs are required (scripts/setup installs them)"; \
      GTEST_SKIP() << "mono and mcs are not installed: the compatibility tests with Mono do not run";     \
    }                                                                                                     \
  } while (0)

// Runs the oracle built under that library name; its output, or nullopt when it failed.
inline std::optional<std::string> oracle(const std::string& library, const std::string& args, const std::string& input = "") {
  TempDir tmp;
  const auto in = tmp.path() / "in.txt";
  std::ofstream(in) << input;
  const std::string cmd = std::string(HF_MONO) + " " + HF_LEVEL_ORACLE_DIR + "/" + library + ".exe " + args + " < " +
                          in.string() + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return std::nullopt;
  std::string out;
  std::array<char, 4096> buf{};
  while (fgets(buf.data(), buf.size(), p)) out += buf.data();
  if (pclose(p) != 0) {
    ADD_FAILURE() << cmd << "\n" << out;
    return std::nullopt;
  }
  return out;
}

inline SaveData from_lines(const std::string& text) {
  SaveData d;
  std::istringstream s(text);
  TileData t;
  while (s >> t.id >> t.scale[0] >> t.scale[1] >> t.position[0] >> t.position[1] >> t.rotation) d.tiles.push_back(t);
  return d;
}


}  // namespace hf::testing
