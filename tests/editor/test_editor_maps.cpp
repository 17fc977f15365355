// The level editor's map files (the name rules, saving, loading, deleting, new and copied
// maps), its play-test, backdrop colours, water and advert pacing.
#include <fstream>

#include "editor/save_system.h"
#include "editor/special_tiles.h"
#include "editor_fixture.h"
#include "mono_oracle.h"
#include "fighter/char_hp.h"
#include "fighter/player_direction.h"
#include "platform/physics/physics.h"
#include "platform/render/line_renderer.h"
#include "platform/render/text_renderer.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/graphics.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"

namespace hf::testing {

namespace {
// level_path gives no path for some names, and those count as not existing. Asking for a regular
// file also keeps a folder of the same name from counting as a level.
bool level_exists(const std::string& name) {
  auto p = files::level_path(name);
  return p && std::filesystem::is_regular_file(*p);
}

void write_level(const std::string& name, const SaveData& d) { ASSERT_TRUE(SaveSystem::Save(name, d)); }

SaveData two_tiles() {
  SaveData d;
  TileData a;
  a.id = 0;
  a.scale = {10, 2.5f};
  a.position = {5, -1.25f};
  TileData b;
  b.id = 6;
  b.position = {2, 3};
  b.rotation = 30;
  d.tiles = {a, b};
  return d;
}
}  // namespace

class EditorMaps : public EditorFixture {
 protected:
  // The drag ends snap to (0, 0) and (10, 2.5), so the tile has its centre at (5, 1.25) and a
  // scale of 10 by 2.5. Later checks rely on these numbers.
  GameObject* ground() { return place(0, {0.2f, 0.2f}, {9.9f, 2.4f}); }
  // Save pressed, then the name typed and the edit ended.
  void save_as(const std::string& name) {
    ed->SaveMap();
    ASSERT_TRUE(ed->mapTextInput->game_object()->active_self());
    ed->mapTextInput->set_text(name);
    ed->mapTextInput->deactivate();
    steps(3);
  }
};

TEST_F(EditorMaps, NameRulesDecideWhatBecomesAFile) {
  open();
  ground();
  write_level("Alpha", two_tiles());
  // One character over the longest accepted name; the 64 letters in the last case are still
  // allowed.
  const std::string long_name(65, 'a');
  // A taken name is refused with the sound alone, while a malformed one also shows a reason. Names
  // differ by case, so "alpha" is free although "Alpha" exists.
  struct Case {
    std::string name;
    bool saved;
    bool reason_shown;  // a visible reason for a refused name
  } cases[] = {{"", false, false},          {"../escape", false, true}, {"a/b", false, true},
               {"dot.name", false, true},   {long_name, false, true},   {"semi;colon", false, true},
               {"Alpha", false, false},     {"alpha", true, false},     {"My map_2-b", true, false},
               {std::string(64, 'z'), true, false}};
  for (const Case& c : cases) {
    // With a current name SaveMap would write straight to that file, so the name is cleared to
    // make every round ask again.
    ed->MapNameFile.clear();
    ed->MapNum->text.clear();
    save_as(c.name);
    // "Alpha" was on disk before the loop, so its existence proves nothing and it is counted as
    // not saved.
    EXPECT_EQ(!c.name.empty() && level_exists(c.name) && c.name != "Alpha", c.saved) << c.name;
    EXPECT_EQ(!ed->nameRefusal->text.empty(), c.reason_shown) << c.name;
    if (!c.saved) EXPECT_EQ(ed->lastSound, ed->button_null) << c.name;
    if (c.saved) EXPECT_EQ(ed->MapNameFile, c.name);
    // save_as expects SaveMap to open the field, which only means something if it was closed
    // before.
    ed->mapTextInput->game_object()->set_active(false);
  }
  // This is where "../escape" would have ended up, one step above the level folder.
  EXPECT_FALSE(std::filesystem::exists(files::data_dir() / "escape.hfmap"));
  EXPECT_EQ(SaveSystem::LoadTile("Alpha"), two_tiles()) << "a taken name never writes over its map";
}

TEST_F(EditorMaps, SaveWritesEveryTileAndASecondSaveNeedsNoName) {
  open();
  GameObject* g = ground();
  ASSERT_NE(g, nullptr);
  save_as("First");
  std::optional<SaveData> d = SaveSystem::LoadTile("First");
  ASSERT_TRUE(d);
  ASSERT_EQ(d->tiles.size(), 1u);
  EXPECT_EQ(d->tiles[0].id, 0);
  EXPECT_FLOAT_EQ(d->tiles[0].position[0], 5);
  EXPECT_FLOAT_EQ(d->tiles[0].position[1], 1.25f);
  EXPECT_FLOAT_EQ(d->tiles[0].scale[0], 10);
  EXPECT_FLOAT_EQ(d->tiles[0].scale[1], 2.5f);
  EXPECT_EQ(ed->MapNum->text, "First");
  EXPECT_EQ(ed->lastSound, ed->othersSND[0]);
  // The map list is refilled a moment after the save and not within it.
  seconds(0.1f);
  EXPECT_EQ(ed->mapList->options, std::vector<std::string>{"First"});
  // A second save goes straight to the file.
  g->transform().set_position(Vec3{-5, 0, 0});
  ed->SaveMap();
  EXPECT_FALSE(ed->mapTextInput->game_object()->active_self());
  // The tile was moved by its transform alone, so -5 in the file shows that saving reads the live
  // position.
  EXPECT_FLOAT_EQ(SaveSystem::LoadTile("First")->tiles[0].position[0], -5);
}

TEST_F(EditorMaps, ASaveWithoutTilesOrAFailedWriteLeavesNoNewFile) {
  open();
  save_as("Empty");
  EXPECT_FALSE(level_exists("Empty"));
  EXPECT_EQ(ed->lastSound, ed->othersSND[0]) << "the name was taken; the save found no tile";
  EXPECT_EQ(ed->MapNameFile, "Empty");
  // A folder where the file would go: the write fails and says so with the failure sound.
  ground();
  std::filesystem::create_directories(files::level_dir() / "Blocked.hfmap");
  // The name is set directly and sMap called without the prompt, so the write is the only step
  // that can fail.
  ed->MapNameFile = "Blocked";
  ed->MapNum->text = "Blocked";
  ed->sMap();
  EXPECT_EQ(ed->lastSound, ed->button_null);
  EXPECT_TRUE(std::filesystem::is_directory(files::level_dir() / "Blocked.hfmap"));
}

TEST_F(EditorMaps, TheMapListLoadsTheChosenMapAndTheFirstOneAtOpening) {
  // B is written before A, so finding A first shows that the list is sorted by name and not by
  // age.
  write_level("B", two_tiles());
  SaveData one;
  // One tile at x -10 tells this map from the other, which has two tiles with the first at x 5.
  one.tiles.push_back(TileData{0, {2.5f, 2.5f}, {-10, 0}, 0});
  write_level("A", one);
  open();
  // The first map of the sorted list is loaded at opening.
  EXPECT_EQ(ed->MapNameFile, "A");
  ASSERT_EQ(tiles().size(), 1u);
  EXPECT_FLOAT_EQ(tiles()[0]->transform().position().x, -10);
  // LoadMap works as a switch for the list panel: one call opens it and the next closes it, while
  // OPTION is 8 after both. Choosing an entry closes the panel too.
  ed->LoadMap();
  EXPECT_EQ(ed->OPTION, 8);
  EXPECT_TRUE(ed->MapAffichage->active_self());
  ed->mapList->choose(1);
  seconds(0.2f);
  EXPECT_EQ(ed->MapNameFile, "B");
  ASSERT_EQ(tiles().size(), 2u);
  // Tiles come back in file order, so the second one is the turned tile with id 6.
  EXPECT_EQ(tiles()[1]->tileData.id, 6);
  EXPECT_NEAR(tiles()[1]->transform().rotation(), 30, 1e-3);
  EXPECT_FLOAT_EQ(tiles()[0]->transform().local_scale().x, 10);
  EXPECT_FALSE(ed->MapAffichage->active_self());
  // LoadMap while the list is open closes it; the mode is 8 either way.
  ed->LoadMap();
  ed->LoadMap();
  EXPECT_FALSE(ed->MapAffichage->active_self());
  EXPECT_EQ(ed->OPTION, 8);
}

TEST_F(EditorMaps, DeleteRemovesTheCurrentFileAndLoadsTheNewFirstMap) {
  write_level("A", two_tiles());
  // A holds two tiles and B one, so the tile count alone tells which map is in the scene.
  write_level("B", SaveData{{TileData{0, {2.5f, 2.5f}, {-10, 0}, 0}}});
  open();
  EXPECT_EQ(ed->MapNameFile, "A");
  ed->ShowDeleteMapScreen();
  EXPECT_TRUE(ed->DeleteMapScreen->active_self());
  ed->DeleteMap();
  seconds(0.7f);
  EXPECT_FALSE(level_exists("A"));
  EXPECT_TRUE(level_exists("B"));
  EXPECT_EQ(ed->MapNameFile, "B");
  ASSERT_EQ(tiles().size(), 1u);
  // A delete with no file of the current name deletes nothing but clears the scene.
  ed->copyMap();
  ed->DeleteMap();
  seconds(0.7f);
  EXPECT_TRUE(level_exists("B"));
  EXPECT_TRUE(tiles().empty());
}

TEST_F(EditorMaps, NewAndCopiedMapsAndLeaving) {
  write_level("A", two_tiles());
  open();
  ed->copyMap();
  EXPECT_EQ(ed->MapNameFile, "");
  EXPECT_EQ(tiles().size(), 2u) << "a copy keeps the tiles";
  ed->SaveMap();
  EXPECT_TRUE(ed->mapTextInput->game_object()->active_self()) << "a copied map asks for a name";
  ed->mapTextInput->game_object()->set_active(false);
  EXPECT_EQ(SaveSystem::LoadTile("A"), two_tiles());
  ed->CreateNewMap();
  // The request only opens the confirmation; nothing is cleared until confirmF runs.
  EXPECT_TRUE(ed->confirm->active_self());
  ed->confirmF();
  steps(1);
  EXPECT_TRUE(tiles().empty());
  EXPECT_FALSE(ed->confirm->active_self());
  ed->quit();
  // confirmF acts on confirmType: 1 leaves for scene 0, while 0 clears the map.
  EXPECT_EQ(ed->confirmType, 1);
  ed->confirmF();
  steps(1);
  EXPECT_EQ(eng->active_scene().build_index(), 0);
}

TEST_F(EditorMaps, APlayTestRunsTheTilesAndStoppingRestoresTheEditingState) {
  open();
  GameObject* g = ground();
  ASSERT_NE(g, nullptr);
  // A size of 50 and a camera at (3, 4) are easy to recognise when the test stops and they must
  // come back.
  ed->camSettings->orthographic_size = 50;
  ed->cam->transform().set_position(Vec3{3, 4, -10});
  ed->testing(1);
  EXPECT_TRUE(ed->test);
  EXPECT_EQ(ed->OPTION, 5);
  EXPECT_TRUE(ed->selectTiles.empty());
  EXPECT_TRUE(ed->playDir->game_object()->active_self());
  EXPECT_FALSE(ed->RemoveTest[0]->active_self());
  EXPECT_TRUE(ed->stopButton->active_self());
  // The tile's record holds its edited place, x 5, where it must stand again after the move to x
  // 40 below.
  EXPECT_FLOAT_EQ(g->get_component<Tile>()->tileData.position[0], 5);
  // Touches do nothing while it runs.
  ed->SetObject(5);
  const size_t n = tiles().size();
  ed->ChooseTile(0);
  // OPTION is set to 5 again, the value that testing(1) gave it, so that the drag is tried in
  // play-test mode with a tile chosen.
  ed->OPTION = 5;
  drag_world({20, 20}, {25, 25});
  EXPECT_EQ(tiles().size(), n);
  seconds(2);
  EXPECT_NEAR(ed->camSettings->orthographic_size, 20, 1) << "the follower zooms in to about 20";
  g->transform().set_position(Vec3{40, 40, 0});  // something moved during the test
  // Damage taken during the run must not last; the fighter is back at 1 once the test has stopped.
  ed->playDir->CharData->Hp = 0.3f;
  ed->testing(0);
  seconds(0.8f);
  EXPECT_FALSE(ed->test);
  EXPECT_FLOAT_EQ(ed->camSettings->orthographic_size, 50);
  EXPECT_FLOAT_EQ(ed->cam->transform().position().x, 3);
  EXPECT_FLOAT_EQ(ed->cam->transform().position().y, 4);
  EXPECT_FLOAT_EQ(g->transform().position().x, 5) << "tiles return to their edited place";
  EXPECT_TRUE(ed->RemoveTest[0]->active_self());
  EXPECT_TRUE(ed->playButton->active_self());
  EXPECT_FALSE(ed->playDir->game_object()->active_self());
  EXPECT_FLOAT_EQ(ed->playDir->CharData->Hp, 1);
  // The second test starts at the follower's size at once.
  ed->testing(1);
  steps(1);
  // The first run had to zoom in from 50, but this one must be at 20 or below after a single
  // frame. The extra 0.01 allows for rounding.
  EXPECT_LE(ed->camSettings->orthographic_size, 20.01f);
}

TEST_F(EditorMaps, ColoursApplyOnlyWhenAppliedAndLeaveOneTileForEachEnd) {
  open();
  const Color top0 = ed->bg->start_color, bot0 = ed->bg->end_color;
  ed->afficheBackground();
  EXPECT_TRUE(ed->bgPanel->active_self());
  ed->r->set_value(0.9f);
  EXPECT_FLOAT_EQ(ed->bg->start_color.r, 0.9f) << "the gradient follows the slider at once";
  EXPECT_FLOAT_EQ(ed->camSettings->background.r, 0.9f);
  ed->quitBgnWithoutApply();
  EXPECT_FLOAT_EQ(ed->bg->start_color.r, top0.r);
  EXPECT_FLOAT_EQ(ed->camSettings->background.r, top0.r);
  // Applying twice shows that the second round replaces the colour tiles of the first; adding to
  // them would make the counts below 2.
  for (int round = 0; round < 2; ++round) {
    ed->afficheBackground();
    ed->r->set_value(0.1f);
    ed->g->set_value(0.2f);
    ed->b->set_value(0.3f);
    // The sliders work on the start colour until this call and on the end colour after it. So 0.1,
    // 0.2 and 0.3 go to the start, and the 0.7 that follows goes to the end's blue. Opening the
    // panel again returns to the start colour, or the second round would mix them up.
    ed->changeTopBotCol(0);
    ed->b->set_value(0.7f);
    ed->ApplyColor();
    steps(3);
  }
  int tops = 0, bottoms = 0;
  for (Tile* t : tiles()) {
    const Vec3 p = t->transform().position(), s = t->transform().local_scale();
    // A colour is stored in the fields of an ordinary tile: red in position x, green in position y
    // and blue in scale x. Tile 27 holds the start colour and tile 26 the end colour.
    if (t->tileData.id == 27) {
      ++tops;
      EXPECT_FLOAT_EQ(p.x, 0.1f);
      EXPECT_FLOAT_EQ(p.y, 0.2f);
      EXPECT_FLOAT_EQ(s.x, 0.3f);
    }
    if (t->tileData.id == 26) {
      ++bottoms;
      EXPECT_FLOAT_EQ(s.x, 0.7f);
    }
  }
  EXPECT_EQ(tops, 1);
  EXPECT_EQ(bottoms, 1);
  EXPECT_FALSE(ed->bgPanel->active_self());
  EXPECT_FLOAT_EQ(ed->camSettings->background.b, 0.3f);
  EXPECT_FLOAT_EQ(ed->bg->end_color.b, 0.7f);
  // The blue at opening was something else, so the 0.7 above cannot be a leftover default.
  EXPECT_NE(bot0.b, 0.7f);
  // Removing the colour tiles in the editor puts the defaults back on their ends.
  ed->confirmType = 0;
  ed->confirmF();
  steps(2);
  EXPECT_NE(ed->bg->end_color.b, 0.7f);
}

TEST_F(EditorMaps, WaterTypesPlaceOneMarkerAndSwitchTheWater) {
  open();
  GameObject* water = eng->find(strings::kEditorWaterObject);
  ASSERT_NE(water, nullptr);
  auto child = [&](int i) { return water->transform().child(i)->game_object()->active_self(); };
  ed->afficheWater();
  EXPECT_TRUE(ed->waters[0]->active_self());
  // Type 2 comes twice, so the switch is also tried back to a type that was used before.
  for (int type : {2, 1, 0, 2}) {
    ed->ChooseWater(type);
    seconds(0.1f);
    int markers = 0;
    for (Tile* t : tiles())
      if (t->tileData.id == 25) {
        ++markers;
        // The marker keeps the water type in its position x, so type 2 is a tile with id 25 at x
        // 2.
        EXPECT_FLOAT_EQ(t->transform().position().x, static_cast<float>(type));
      }
    EXPECT_EQ(markers, 1);
    // The child index is not the type: types 0, 1 and 2 turn on children 0, 2 and 3.
    EXPECT_EQ(child(0), type == 0);
    EXPECT_EQ(child(2), type == 1);
    EXPECT_EQ(child(3), type == 2);
    EXPECT_TRUE(ed->waterSelect[static_cast<size_t>(type)]->active_self());
    EXPECT_FALSE(ed->waters[0]->active_self());
  }
}

TEST_F(EditorMaps, AnAdvertIsDueAfterSixtyCountedTicksAndAToolActionShowsIt) {
  open();
  for (int i = 0; i < 59; ++i) ed->adT();
  EXPECT_FALSE(ed->adRed);
  ed->adT();
  EXPECT_TRUE(ed->adRed);
  // Being due is not enough to show the advert. It waits for a tool action, and the counter then
  // starts again from 0.
  ed->SetObject(0);
  seconds(0.6f);
  EXPECT_EQ(ed->ad, 0);
  EXPECT_FALSE(ed->adRed);
  // While a play-test runs, about one tick in two counts.
  ed->test = true;
  for (int i = 0; i < 400; ++i) ed->adT();
  ed->test = false;
  // The counter was at 0, so 400 ticks should give about 200, and it keeps counting past 60. The
  // range is wide because the share is only about a half.
  EXPECT_GT(ed->ad, 150);
  EXPECT_LT(ed->ad, 250);
  // The timed tick itself comes every 10 s.
  ed->ad = 0;
  seconds(10);
  EXPECT_EQ(ed->ad, 1);
}

TEST_F(EditorMaps, MonoReadsAMapTheEditorSavedAsTheSameTiles) {
  // The macro returns from the function it stands in, so it has to be in the test body itself and
  // not in a helper.
  REQUIRE_MONO();
  open();
  GameObject* g = ground();
  GameObject* bump = place(6, {-4.3f, 3.3f}, {-4.3f, 3.3f});
  ASSERT_TRUE(g && bump);
  ed->clear_selection();
  ed->add_to_selection(bump);
  // One call is expected to leave the tile at 15 degrees, as the last check shows, whatever the
  // method's name suggests.
  ed->rotate45();
  ed->upSpawn();
  ed->afficheBackground();
  ed->r->set_value(0.25f);
  // Applying a colour adds colour tiles, so the saved map holds more than the two placed here, and
  // the comparison covers those as well.
  ed->ApplyColor();
  steps(3);
  save_as("ForMono");
  ASSERT_TRUE(level_exists("ForMono"));
  std::optional<std::string> out = oracle("LevelOracle", "read " + files::level_path("ForMono")->string());
  ASSERT_TRUE(out);
  const SaveData mono = from_lines(*out);
  std::vector<Tile*> placed = tiles();
  ASSERT_EQ(mono.tiles.size(), placed.size());
  for (size_t i = 0; i < placed.size(); ++i) {
    // Place, scale and rotation are compared with the live transform, which is what a save writes;
    // only the id comes from the tile's record.
    const Transform& t = placed[i]->transform();
    const TileData& m = mono.tiles[i];
    EXPECT_EQ(m.id, placed[i]->tileData.id) << i;
    EXPECT_FLOAT_EQ(m.position[0], t.position().x) << i;
    EXPECT_FLOAT_EQ(m.position[1], t.position().y) << i;
    EXPECT_FLOAT_EQ(m.scale[0], t.local_scale().x) << i;
    EXPECT_FLOAT_EQ(m.scale[1], t.local_scale().y) << i;
    EXPECT_NEAR(m.rotation, t.rotation(), 1e-3) << i;
  }
  // The file keeps the order of placing, so the bump comes right after the ground.
  EXPECT_EQ(mono.tiles[1].id, 6);
  EXPECT_NEAR(mono.tiles[1].rotation, 15, 1e-3);
}

}  // namespace hf::testing
