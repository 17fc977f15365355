/*
 * Drives the menu's map choice through its arrows and pool switch and checks the number chosen,
 * the preview shown and the labels. The tests set mapBattle directly, then call the menu's own
 * methods, which work from that value. Numbers 0 to 41 are built in, with 21 as the random pick,
 * and level files follow from 42. Survival uses -3 to -1 in a field of its own.
 */
#include <vector>

#include "arena/map_preview.h"
#include "menu/makeview.h"
#include "menu/switch_maps.h"
#include "menu_fixture.h"
#include "platform/ui/graphics.h"

using namespace hf;
using hf::testing::MenuFixture;

namespace {
// The one preview switched on.
int shown_preview(Engine& e) {
  // -100 means no preview or several at once; it can't clash with the survival fields, which are
  // negative too.
  int n = 0, shown = -100;
  for (map* m : e.find_objects_of_type<map>(true))
    if (m->game_object()->active_self()) ++n, shown = m->MapNum;
  return n == 1 ? shown : -100;
}
}  // namespace

TEST_F(MenuFixture, TheArrowsWrapOverTheBuiltInMapsAndTheLevelFiles) {
  struct Case {
    int files, from, dir, to;
  };
  // Without files 41 is the last number, so 0 minus 1 gives 41. Two files add 42 and 43, and the
  // wrap moves to 43.
  for (const Case& c : {Case{0, 0, -1, 41}, Case{0, 41, 1, 0}, Case{0, 20, 1, 21}, Case{2, 41, 1, 42},
                        Case{2, 43, 1, 0}, Case{2, 0, -1, 43}}) {
    SetUp();
    if (c.files == 2) level_files({"a", "b"});
    open_menu();
    mode(&MenuManager::Player2Button);
    mm->mapBattle = c.from;
    if (c.dir < 0) mm->mapMinus();
    else mm->mapPlus();
    EXPECT_EQ(mm->mapBattle, c.to) << c.from << " " << c.dir;
    EXPECT_EQ(shown_preview(*eng), c.to);
    TearDown();
  }
  // GoogleTest runs TearDown once more after the body, so the fixture has to be set up again.
  SetUp();
}

TEST_F(MenuFixture, AHeldArrowRepeatsSoonerEachTimeDownToTenSteps) {
  open_menu();
  mode(&MenuManager::Player2Button);
  switchMaps* next = mm->ArrowMap[1]->get_component<switchMaps>();
  ASSERT_EQ(next->TIME_CLICK_MAX, 30);
  mm->mapBattle = 0;
  next->onPress(1);
  EXPECT_EQ(mm->mapBattle, 1) << "one step at once";
  std::vector<int> gaps;
  int since = 0, last = mm->mapBattle;
  // 30 + 25 + 20 + 15 + 10 + 10 + 10 = 120, so the seventh repeat falls on the last step.
  for (int s = 0; s < 120; ++s) {
    steps(1);
    ++since;
    if (mm->mapBattle != last) {
      gaps.push_back(since);
      since = 0;
      last = mm->mapBattle;
    }
  }
  EXPECT_EQ(gaps, (std::vector<int>{30, 25, 20, 15, 10, 10, 10})) << "then every 0.2 s";
  next->onRelease(1);
  // 40 steps outlast even the longest gap of 30, so a repeat still running would show.
  steps(40);
  EXPECT_EQ(mm->mapBattle, last);
}

TEST_F(MenuFixture, ThePoolSwitchFlipsTheMapsEntry) {
  struct Case {
    int map, entry;
  };
  open_menu();
  mode(&MenuManager::Player2Button);
  // The random pick 21 has no pool entry, so maps above it sit one lower: 25 uses entry 24, while
  // 20 keeps 20.
  for (const Case& c : {Case{25, 24}, Case{20, 20}, Case{41, 40}, Case{0, 0}}) {
    mm->mapBattle = c.map;
    mm->SetMap(c.map);
    EXPECT_TRUE(shown(mm->toggleCheck));
    mm->setRandMap();
    EXPECT_FALSE(unlocks->Maps[static_cast<size_t>(c.entry)]) << c.map;
    EXPECT_EQ(std::count(unlocks->Maps.begin(), unlocks->Maps.end(), false), 1) << c.map;
    EXPECT_TRUE(shown(mm->toggleCheckBan));
    mm->setRandMap();
    EXPECT_TRUE(unlocks->Maps[static_cast<size_t>(c.entry)]);
  }
}

TEST_F(MenuFixture, TheRandomPickHidesTheDiceAndShowsItsText) {
  level_files({"arena"});
  open_menu();
  mode(&MenuManager::Player2Button);
  mm->mapBattle = 21;
  mm->SetMap(21);
  EXPECT_TRUE(shown(mm->randomTxt));
  for (auto* o : {&mm->dice, &mm->toggleCheck, &mm->toggleCheckBan, &mm->mapRandButton}) EXPECT_FALSE(shown(*o));
  mm->mapBattle = 42;
  mm->SetMap(42);
  EXPECT_FALSE(shown(mm->dice));
  EXPECT_EQ(mm->MapEdit[0]->text, "arena");
  EXPECT_FLOAT_EQ(mm->MapEdit[0]->font_size, 26);
}

TEST_F(MenuFixture, InSurvivalTheArrowsCycleTheThreeFields) {
  open_menu();
  mode(&MenuManager::SurvivalButton);
  EXPECT_EQ(mm->mapSurvival, -3);
  EXPECT_TRUE(mm->BarreDeVie);
  std::vector<int> seen;
  for (int i = 0; i < 3; ++i) {
    mm->mapPlus();
    seen.push_back(mm->mapSurvival);
    EXPECT_EQ(shown_preview(*eng), mm->mapSurvival);
  }
  for (int i = 0; i < 3; ++i) {
    mm->mapMinus();
    seen.push_back(mm->mapSurvival);
  }
  EXPECT_EQ(seen, (std::vector<int>{-2, -1, -3, -1, -2, -3}));
}

TEST(LevelFileName, LongerNamesGetSmallerLetters) {
  struct Case {
    std::string name;
    int size;
  };
  // The sizes fit 130 divided by the length, cut to a whole number and held within 20 to 100: six
  // letters give 21.
  for (const Case& c : {Case{"", 20}, Case{"a", 100}, Case{"ab", 65}, Case{"abcdefghijklm", 20}, Case{"abcdef", 21}}) {
    EXPECT_EQ(level_name_font_size(c.name), c.size) << c.name;
  }
}

TEST_F(MenuFixture, APulsingObjectSwingsTenPercentEitherWay) {
  GameObject* o = eng->create_object("Pulse");
  o->transform().set_local_scale(Vec3{2, 2, 1});
  auto* pulse = o->add_component<makeview>();
  pulse->grow = true;
  pulse->newButtonGrwo = true;
  std::vector<int> turns;
  bool was = true;
  // From 2, fifteen steps reach 2.2 and the sixteenth passes it; each later swing takes 30 steps.
  for (int s = 1; s <= 80; ++s) {
    steps(1);
    if (pulse->grow != was) turns.push_back(s), was = pulse->grow;
  }
  // Up by 2/150 a step past 2.2, then down past 2/1.1, then up again.
  EXPECT_EQ(turns, (std::vector<int>{16, 46, 76}));
  EXPECT_NEAR(o->transform().local_scale().y, pulse->taille * 0.5f + 0.1f, 2.0f / 150 + 1e-5f);
}
