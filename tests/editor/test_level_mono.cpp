// Compatibility both ways with Mono's binary formatter, a real implementation of the format.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "editor/level_file.h"
#include "level_samples.h"
#include "mono_oracle.h"
#include "support/temp_dir.h"

using namespace hf;
using namespace hf::testing;

namespace {

std::string as_lines(const SaveData& d) {
  std::ostringstream s;
  // Nine significant digits bring any 32-bit float back exactly. The stream's default of six would
  // print -1234.5678 as -1234.57, which reads back as another float, and the equality checks would
  // fail.
  s.precision(9);
  for (const TileData& t : d.tiles)
    s << t.id << ' ' << t.scale[0] << ' ' << t.scale[1] << ' ' << t.position[0] << ' ' << t.position[1] << ' '
      << t.rotation << '\n';
  return s.str();
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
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
      // The path is reused for the next level, so a failed write has to end the test here;
      // otherwise the read below could pick up the previous level's bytes.
      ASSERT_TRUE(oracle(library, "write " + file.string(), as_lines(level)));
      level_file::ReadResult r = level_file::read(slurp(file));
      ASSERT_TRUE(r.level) << library << ": " << r.error;
      EXPECT_EQ(*r.level, level) << library;
    }
  // A file made by `writenull` has to load as a level with zero tiles, not as a read error.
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
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the oracle opens the file.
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
    // Stricter than comparing tiles: a different but equally readable encoding fails here.
    EXPECT_EQ(slurp(file), level_file::write(level)) << level.tiles.size() << " tiles";
  }
}
