// The level editor through the game binary, driven by scripted fingers in a 1920 x 1080 window
// (one window pixel is one screen unit; at the editor's opening zoom a metre is 27 pixels and
// the world's origin is the window's centre): a map built from nothing, saved, reloaded,
// play-tested and played by bots; the refused names; the way in from the menu; and the
// screenshots for review.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/run_binary.h"

using namespace hf::testing;

namespace {

const std::string kWindow = " --window 1920x1080 ";

// Where the controls of the editor are, in window pixels.
constexpr const char* kTilesButton = "100 520";
constexpr const char* kSaveButton = "480 50";
constexpr const char* kPlayButton = "1790 1010";
constexpr const char* kStopButton = "1790 60";
constexpr const char* kColoursButton = "1810 160";

// Ground from (-15, -5) to (15, -7.5) m; a bumper tapped at (-5, -4.48) m; a 5 x 2.5 block
// over the ground's right half with a turning driver on it; the sky's top colour (0.8, 0.3,
// 0.2); the spawn raised and lowered; saved as MyMap.
const char* kBuildScript = R"(
0.5 drag 555 675 1365 742 0.5
1.5 tap 100 520
2.0 tap 1650 270
2.5 tap 825 661
3.0 tap 100 520
3.3 tap 390 270
3.6 drag 1165 535 1295 475 0.4
4.3 tap 100 520
4.6 tap 1440 670
4.9 tap 1230 506
6.0 tap 1810 160
6.5 tap 1446 420
6.8 tap 1236 510
7.1 tap 1194 600
7.5 tap 1220 750
8.0 tap 1760 410
8.5 tap 1860 410
9.5 tap 480 50
10.0 type MyMap
10.5 key Enter
)";

std::string review(const std::string& name) {
  std::filesystem::create_directories(HF_EDITOR_REVIEW_DIR);
  return std::string(" --screenshot ") + HF_EDITOR_REVIEW_DIR + "/" + name + " ";
}

RunResult editor(const TempDir& data, const std::string& script_name, const std::string& script, double seconds,
                 const std::string& extra = "") {
  const std::string input = write_script(data, script_name, script);
  return run_game("--data-dir '" + data.path().string() + "' --scene 2 --json --seed 5" + kWindow + "--input " +
                  input + " --seconds " + std::to_string(seconds) + " " + extra);
}

// (id, x, y, scale x, scale y) of every tile, rounded to a millimetre.
std::vector<std::array<long, 5>> tile_rows(const nlohmann::json& tiles) {
  std::vector<std::array<long, 5>> out;
  auto mm = [](const nlohmann::json& v) { return std::lround(v.get<double>() * 1000); };
  for (const auto& t : tiles)
    out.push_back({t["id"].get<long>(), mm(t["x"]), mm(t["y"]), mm(t["scale"][0]), mm(t["scale"][1])});
  return out;
}

}  // namespace

TEST(EditorE2E, AMapBuiltFromNothingIsSavedReloadedPlayTestedAndPlayedByBots) {
  TempDir data;
  RunResult built = editor(data, "build.txt", kBuildScript, 11.5, review("selection.png"));
  ASSERT_EQ(built.exit_code, 0) << built.out;
  const nlohmann::json& ed = built.json["editor"];
  ASSERT_TRUE(ed.is_object()) << built.out;
  EXPECT_EQ(built.json["scene"], 2);
  EXPECT_EQ(ed["map_name"], "MyMap");
  EXPECT_EQ(ed["maps"], nlohmann::json::array({"MyMap"}));
  const auto rows = tile_rows(ed["tiles"]);
  ASSERT_EQ(rows.size(), 7u) << ed.dump();
  // The ground spans the snapped corners: 30 by 2.5 about (0, -6.25).
  EXPECT_EQ(rows[0], (std::array<long, 5>{0, 0, -6250, 30000, -2500}));
  EXPECT_EQ(rows[1][0], 6);
  EXPECT_EQ(rows[1][1], -5000) << "a tapped bumper stays under the finger";
  EXPECT_EQ(rows[2], (std::array<long, 5>{0, 10000, 1250, 5000, 2500})) << "7.6 snaps to 7.5, 12.4 to 12.5";
  EXPECT_EQ(rows[3][0], 19);
  EXPECT_EQ(rows[4], (std::array<long, 5>{26, 750, 850, 950, 1000})) << "the bottom colour as it was";
  EXPECT_EQ(rows[5], (std::array<long, 5>{27, 800, 300, 200, 1000})) << "the top colour from the sliders";
  EXPECT_EQ(rows[6], (std::array<long, 5>{22, 0, 2829, 1000, 1000})) << "the spawn, raised and lowered again";
  EXPECT_NEAR(ed["sky"][0].get<double>(), 0.8, 1e-6);
  EXPECT_TRUE(std::filesystem::is_regular_file(data.path() / "levels" / "MyMap.hfmap"));

  // Opening the editor again loads the first map with the same tiles.
  RunResult reloaded = editor(data, "none.txt", "", 1);
  ASSERT_EQ(reloaded.exit_code, 0) << reloaded.out;
  EXPECT_EQ(reloaded.json["editor"]["map_name"], "MyMap");
  EXPECT_EQ(tile_rows(reloaded.json["editor"]["tiles"]), rows);

  // A play-test: the fighter walks on the map; stopping brings the editing state back unchanged.
  const std::string play = std::string("1.0 tap ") + kPlayButton + "\n1.5 0 1 0\n3.0 0 release\n4.0 tap " + kStopButton + "\n";
  RunResult testing = editor(data, "play.txt", play, 3.5, review("playtest.png"));
  ASSERT_EQ(testing.exit_code, 0) << testing.out;
  EXPECT_TRUE(testing.json["editor"]["testing"].get<bool>());
  ASSERT_TRUE(testing.json["editor"]["fighter"].is_array());
  EXPECT_GT(testing.json["editor"]["fighter"][0].get<double>(), 1) << "the stick walked it to the right";
  EXPECT_GT(testing.json["editor"]["fighter"][1].get<double>(), -5) << "it stands on the ground";
  RunResult stopped = editor(data, "play.txt", play, 5.5);
  EXPECT_FALSE(stopped.json["editor"]["testing"].get<bool>());
  EXPECT_TRUE(stopped.json["editor"]["fighter"].is_null()) << "the test fighter is put away";
  EXPECT_EQ(tile_rows(stopped.json["editor"]["tiles"]), rows);

  // The saved map is map 42 of a match: bots play it to a winner.
  RunResult match = run_game("--data-dir '" + data.path().string() +
                             "' --map 42 --types 3,3,-1,-1 --health-bars on --weapons 2,2,0,0 --json --matches 1 --seconds 180");
  ASSERT_EQ(match.exit_code, 0) << match.out;
  EXPECT_EQ(match.json["map_name"], "MyMap");
  EXPECT_EQ(match.json["level_tiles"], 7);
  EXPECT_FALSE(match.json["winner_team"].is_null()) << match.out;
}

TEST(EditorE2E, AnUnsafeNameIsRefusedWithItsReasonShownAndNothingWritten) {
  TempDir data;
  const std::string script = std::string("0.5 drag 555 675 1365 742 0.5\n2.0 tap ") + kSaveButton +
                             "\n2.5 type ../escape\n3.0 key Enter\n";
  RunResult r = editor(data, "name.txt", script, 4, review("name_refused.png"));
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_FALSE(r.json["editor"]["name_refused"].get<std::string>().empty());
  EXPECT_TRUE(r.json["editor"]["maps"].empty());
  EXPECT_EQ(r.json["editor"]["map_name"], "");
  EXPECT_FALSE(std::filesystem::exists(data.path() / "escape.hfmap"));
  EXPECT_TRUE(std::filesystem::is_empty(data.path() / "levels"));
}

TEST(EditorE2E, ThePaletteAndTheColourPanelOpenUnderAFinger) {
  TempDir data;
  RunResult palette = editor(data, "palette.txt", std::string("0.5 tap ") + kTilesButton + "\n", 1.5, review("palette.png"));
  ASSERT_EQ(palette.exit_code, 0) << palette.out;
  EXPECT_TRUE(palette.json["editor"]["palette_open"].get<bool>());
  // The red slider at 0.8 recolours the sky at once.
  RunResult colours =
      editor(data, "colours.txt", std::string("0.5 tap ") + kColoursButton + "\n1.0 tap 1446 420\n", 1.5, review("colours.png"));
  ASSERT_EQ(colours.exit_code, 0) << colours.out;
  EXPECT_NEAR(colours.json["editor"]["sky"][0].get<double>(), 0.8, 1e-6);
}

TEST(EditorE2E, TheMenusEditorButtonOpensTheEditor) {
  TempDir data;
  const std::string input = write_script(data, "menu.txt", "1.0 tap 1620 690\n");
  RunResult r = run_game("--data-dir '" + data.path().string() + "' --json" + kWindow + "--input " + input + " --seconds 2");
  ASSERT_EQ(r.exit_code, 0) << r.out;
  EXPECT_EQ(r.json["scene"], 2);
  EXPECT_EQ(r.json["setup"]["mode"], -1);
  EXPECT_TRUE(r.json["editor"].is_object());
}
