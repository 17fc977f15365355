// Compatibility both ways with Mono's binary formatter, a real implementation of the format.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "editor/level_file.h"
#include "level_samples.h"
#include "support/temp_dir.h"

using namespace hf;
using namespace hf::testing;

namespace {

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
std::optional<std::string> oracle(const std::string& library, const std::string& args, const std::string& input = "") {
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

std::string as_lines(const SaveData& d) {
  std::ostringstream s;
  s.precision(9);
  for (const TileData& t : d.tiles)
    s << t.id << ' ' << t.scale[0] << ' ' << t.scale[1] << ' ' << t.position[0] << ' ' << t.position[1] << ' '
      << t.rotation << '\n';
  return s.str();
}

SaveData from_lines(const std::string& text) {
  SaveData d;
  std::istringstream s(text);
  TileData t;
  while (s >> t.id >> t.scale[0] >> t.scale[1] >> t.position[0] >> t.position[1] >> t.rotation) d.tiles.push_back(t);
  return d;
}

std::string slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

// Odd values on purpose: tiny, negative, not exact in decimal.
SaveData awkward_level() {
  SaveData d = many_tiles(9);
  d.tiles.push_back(tile(27, 0.1f, 1, 0.30000001f, 1e-7f, 359.99f));
  d.tiles.push_back(tile(13, -2.5f, 1.0f / 3, -1234.5678f, 98765.4f, 0.001f));
  return d;
}

}  // namespace

TEST(LevelFileMono, MonoWritesLevelsThatWeReadAsTheSameTiles) {
  REQUIRE_MONO();
  TempDir tmp;
  for (const char* library : {"LevelOracle", "Hingefight"})
    for (const SaveData& level : {awkward_level(), five_tiles(), SaveData{}}) {
      const auto file = tmp.path() / "mono.hfmap";
      ASSERT_TRUE(oracle(library, "write " + file.string(), as_lines(level)));
      level_file::ReadResult r = level_file::read(slurp(file));
      ASSERT_TRUE(r.level) << library << ": " << r.error;
      EXPECT_EQ(*r.level, level) << library;
    }
  const auto file = tmp.path() / "null.hfmap";
  ASSERT_TRUE(oracle("LevelOracle", "writenull " + file.string()));
  level_file::ReadResult r = level_file::read(slurp(file));
  ASSERT_TRUE(r.level) << r.error;
  EXPECT_TRUE(r.level->tiles.empty());
}

TEST(LevelFileMono, MonoDeserializesOurLevelsToTheSameTiles) {
  REQUIRE_MONO();
  TempDir tmp;
  for (const SaveData& level : {awkward_level(), many_tiles(300), SaveData{}}) {
    const auto file = tmp.path() / "ours.hfmap";
    std::ofstream(file, std::ios::binary) << level_file::write(level);
    for (const char* library : {"LevelOracle", "Hingefight"}) {
      auto out = oracle(library, "read " + file.string());
      ASSERT_TRUE(out);
      EXPECT_EQ(from_lines(*out), level) << library << " read " << level.tiles.size() << " tiles";
    }
  }
}

TEST(LevelFileMono, UnderOurLibraryNameMonoWritesOurBytesExactly) {
  REQUIRE_MONO();
  TempDir tmp;
  for (const SaveData& level : {awkward_level(), many_tiles(300), many_tiles(4), SaveData{}}) {
    const auto file = tmp.path() / "mono.hfmap";
    ASSERT_TRUE(oracle("Hingefight", "write " + file.string(), as_lines(level)));
    EXPECT_EQ(slurp(file), level_file::write(level)) << level.tiles.size() << " tiles";
  }
}
