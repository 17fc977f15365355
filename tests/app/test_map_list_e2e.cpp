// The maps as the binary tells them: --list-maps, and the map's name and signature in --json.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "app/run_binary.h"

using namespace hf::testing;

namespace {

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream s(text);
  for (std::string l; std::getline(s, l);) out.push_back(l);
  return out;
}

nlohmann::json start_of(int map, const std::string& extra = "") {
  RunResult r = run_game("--map " + std::to_string(map) + " --types 0,1,-1,-1 --steps 3 --json " + extra);
  EXPECT_EQ(r.exit_code, 0) << r.out;
  return r.json;
}

}  // namespace

TEST(MapList, ListsEveryMapNumberWithANameAndTheLevelFilesFrom42) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "levels");
  for (const char* name : {"beta", "alpha"}) std::ofstream(dir.path() / "levels" / (std::string(name) + ".hfmap")) << "x";
  std::ofstream(dir.path() / "levels" / "notes.txt") << "not a level";
  RunResult r = run_game("--list-maps --data-dir '" + dir.path().string() + "'");
  ASSERT_EQ(r.exit_code, 0);
  const auto lines = lines_of(r.out);
  ASSERT_EQ(lines.size(), 44u);
  EXPECT_EQ(lines[0], "0 Map1");
  EXPECT_EQ(lines[5], "5 Map16");
  EXPECT_EQ(lines[21], "21 random");
  EXPECT_EQ(lines[22], "22 Map22");
  EXPECT_EQ(lines[41], "41 Map41");
  EXPECT_EQ(lines[42], "42 alpha");
  EXPECT_EQ(lines[43], "43 beta");
  // Without level files the list stops at 41.
  EXPECT_EQ(lines_of(run_game("--list-maps").out).size(), 42u);
}

TEST(MapList, TheResultNamesTheMapAndSignsItsColliders) {
  const nlohmann::json a = start_of(0), again = start_of(0, "--seed 99"), b = start_of(3);
  EXPECT_EQ(a["map_name"], "Map1");
  EXPECT_EQ(b["map_name"], "Map4");
  ASSERT_TRUE(a["map_signature"].is_string());
  EXPECT_EQ(a["map_signature"].get<std::string>().size(), 16u);
  // Built alike, signed alike, whatever the seed; another arena signs otherwise.
  EXPECT_EQ(a["map_signature"], again["map_signature"]);
  EXPECT_NE(a["map_signature"], b["map_signature"]);
}

TEST(MapList, AMovedLimitChangesTheSignature) {
  // Maps 4 and 16 share their arena; map 16 raises its top limit by 20 m.
  const nlohmann::json same_arena = start_of(4), raised = start_of(16);
  EXPECT_NE(same_arena["map_signature"], raised["map_signature"]);
}
