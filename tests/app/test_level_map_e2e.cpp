// Level files through the game binary: a match on a level in --data-dir, a damaged level, and
// the two level tools.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/run_binary.h"
#include "editor/level_file.h"

using namespace hf;
using namespace hf::testing;

namespace {

TileData rec(int id, float sx, float sy, float x, float y, float rot = 0) { return TileData{id, {sx, sy}, {x, y}, rot}; }

// A small arena of tiles: a floor under the four places, walls, blinking and switch blocks
// above, a bumper at each end and the editor's markers.
SaveData arena() {
  return SaveData{{rec(0, 30, 1, 0, -0.5f), rec(0, 1, 12, -15.5f, 5), rec(0, 1, 12, 15.5f, 5),
                   rec(4, 4, 0.5f, -5, 5), rec(23, 4, 0.5f, 5, 5), rec(15, 1, 1, 0, 8), rec(16, 3, 0.5f, -3, 9.5f),
                   rec(17, 3, 0.5f, 3, 9.5f), rec(6, 1.5f, 1.5f, -13, 1), rec(6, 1.5f, 1.5f, 13, 1, 45),
                   rec(1, 1, 1, 9, 0.5f), rec(22, 1, 1, 0, 2.8289f), rec(26, 0.2f, 1, 0.5f, 0.8f)}};
}

std::filesystem::path put_level(const TempDir& dir, const std::string& name, const std::string& bytes) {
  const auto levels = dir.path() / "levels";
  std::filesystem::create_directories(levels);
  const auto path = levels / (name + ".hfmap");
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string slurp(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace

TEST(LevelMapE2E, BotsPlayALevelFileToAWinnerOnItsTiles) {
  TempDir dir;
  put_level(dir, "arena", level_file::write(arena()));
  RunResult r = run_game("--data-dir " + dir.path().string() +
                         " --map 42 --types 3,3,-1,-1 --health-bars on --weapons 2,2,0,0 --json --matches 1 --seconds 180");
  ASSERT_EQ(r.exit_code, 0) << r.out;
  ASSERT_TRUE(r.json.is_object()) << r.out;
  EXPECT_EQ(r.json["map"], 42);
  EXPECT_EQ(r.json["map_name"], "arena");
  EXPECT_EQ(r.json["level_tiles"], arena().tiles.size());
  EXPECT_FALSE(r.json["winner_team"].is_null()) << r.out;
}

TEST(LevelMapE2E, ADamagedLevelFileGivesAnEmptyMapAndALogLine) {
  TempDir dir;
  std::string bytes = level_file::write(arena());
  bytes.resize(bytes.size() / 2);
  put_level(dir, "broken", bytes);
  RunResult r = run_game("--data-dir " + dir.path().string() +
                         " --map 42 --types 3,3,-1,-1 --health-bars on --json --seconds 3 --log error");
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(r.json["map"], 42);
  EXPECT_EQ(r.json["map_name"], "broken");
  EXPECT_EQ(r.json["level_tiles"], 0);
  EXPECT_NE(r.out.find("refused"), std::string::npos) << r.out;
}

TEST(LevelMapE2E, LevelInfoPrintsTheTilesOrWhyTheFileIsRefused) {
  TempDir dir;
  SaveData level{{rec(3, 2, 0.5f, -4.5f, 6.25f, -90), rec(99, 1, 1, 0, 0), rec(25, 1, 1, 2, 0)}};
  const auto good = put_level(dir, "good", level_file::write(level));
  RunResult r = run_game("--level-info " + good.string());
  ASSERT_EQ(r.exit_code, 0) << r.out;
  // Id 99 has no template: left out, and said so.
  EXPECT_NE(r.out.find("99"), std::string::npos);
  ASSERT_EQ(r.json["tiles"].size(), 2u) << r.out;
  const auto& t = r.json["tiles"][0];
  EXPECT_EQ(t["id"], 3);
  EXPECT_EQ(t["x"], -4.5);
  EXPECT_EQ(t["y"], 6.25);
  EXPECT_EQ(t["rotation"], 270);
  EXPECT_EQ(t["scale"], nlohmann::json::array({2, 0.5}));
  EXPECT_EQ(r.json["tiles"][1]["id"], 25);

  const auto bad = put_level(dir, "bad", "not a level");
  RunResult refused = run_game("--level-info " + bad.string());
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_NE(refused.out.find("not a level file"), std::string::npos) << refused.out;
}

TEST(LevelMapE2E, LevelRewriteWritesOurBytesAndRefusesADamagedFile) {
  TempDir dir;
  const auto in = put_level(dir, "in", level_file::write(arena()));
  const auto out = dir.path() / "out.hfmap";
  RunResult r = run_game("--level-rewrite " + in.string() + " " + out.string());
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(slurp(out), level_file::write(arena()));

  const auto bad = put_level(dir, "cut", level_file::write(arena()).substr(0, 100));
  RunResult refused = run_game("--level-rewrite " + bad.string() + " " + out.string());
  EXPECT_EQ(refused.exit_code, 1);
  EXPECT_EQ(slurp(out), level_file::write(arena()));  // the earlier output is untouched
}

// A level switches the arena's limits off; its host's floor still knocks out a fighter who
// walks off the tiles, so the match on it ends.
TEST(LevelMapE2E, AFighterWhoWalksOffTheTilesIsKnockedOutAndTheMatchEnds) {
  TempDir dir;
  put_level(dir, "ledge", level_file::write(SaveData{{rec(0, 12, 1, 0, -0.5f)}}));
  const auto script = dir.path() / "walk.txt";
  std::ofstream(script) << "1 0 1 0\n";  // walk right from the Go banner on, and keep walking
  RunResult r = run_game("--data-dir " + dir.path().string() + " --map 42 --types 0,0,-1,-1 --weapons 11,11,0,0" +
                         " --json --matches 1 --seconds 30 --input " + script.string());
  ASSERT_EQ(r.exit_code, 0) << r.out;
  ASSERT_TRUE(r.json.is_object()) << r.out;
  ASSERT_FALSE(r.json["winner_team"].is_null()) << r.out;
  int dead = 0;
  for (const auto& s : r.json["slots"])
    if (s["dead"].get<bool>()) {
      ++dead;
      EXPECT_LT(s["min_y"].get<double>(), -10) << r.out;  // it fell off the 12 m ledge
    }
  EXPECT_EQ(dead, 1) << r.out;
}
