/*
 * Covers the tournament from the text of a level to the match it sets up. The first tests run the
 * string decoder and the level list with no engine. The TournamentTest ones write a position to
 * gm->b1, load scene 1 and read back the banner, the opponent and the match settings held in gm.
 * Those settings are shared with ordinary matches, so the last test follows them through the match
 * scene, its unloading and a save.
 */
#include <gtest/gtest.h>

#include <set>

#include "assets/modes/level_strings.h"
#include "assets/scenes.h"
#include "core/game_modes.h"
#include "core/store_keys.h"
#include "core/texts.h"
#include "modes/game_begin.h"
#include "modes/level_list.h"
#include "modes/tournament_opponent.h"
#include "modes/weapon_choose.h"
#include "platform/store/prefs.h"
#include "support/match_fixture.h"
#include "weapons/framework/weapon_controller.h"

using namespace hf;

namespace {
// Eleven characters, as long as the colour field. No case below has these colours in its level
// string, so finding them in a result shows that the fallback was taken.
const std::string kDefault = "88887777788";
}  // namespace

TEST(LevelString, DigitsAndSizeLetters) {
  // The second argument is the weight of the digit's place: "37" is charToInt('3', 10) +
  // charToInt('7', 1) = 30 + 7. A character that is no digit counts as 0 at either place.
  const std::pair<char, int> digits[] = {{'0', 0}, {'1', 1}, {'5', 5}, {'9', 9}, {'x', 0}, {'-', 0}, {'\0', 0}};
  for (auto [c, v] : digits) {
    EXPECT_EQ(level_list::charToInt(c, 1), v) << c;
    EXPECT_EQ(level_list::charToInt(c, 10), 10 * v) << c;
  }
  // Case matters: 'h' is 1.5 but 'H' is 2, and 'n' is 1 while 'N' is outside the table. Every size
  // is a multiple of a quarter, which a float holds exactly, so comparing with EXPECT_EQ is sound.
  const std::pair<char, float> sizes[] = {{'H', 2},    {'g', 0.75f}, {'h', 1.5f}, {'l', 0.5f}, {'m', 2.5f},
                                          {'n', 1},    {'o', 1.25f}, {'M', 3},    {'N', 0},    {'x', 0}};
  for (auto [c, f] : sizes) EXPECT_EQ(level_list::charToFloat(c), f) << c;
}

// Fields sit at fixed positions: colours at 0 to 10, weapons at 12, 15 and 18, accessory at 21,
// size letter at 26, level digit at 28, map at 30 and the name from 32 on. The digit at 24 is not
// compared here. A damaged field takes its own default and leaves the others alone: weapon 49
// gives 0 while 48 beside it stays, and accessory 64 gives 1.
TEST(LevelString, RealAndDamagedStringsDecodeWithinBounds) {
  struct Case {
    std::string level;
    std::string colours;
    int w1, w2, w3, accessory;
    float size;
    int level_digit, map;
    std::string name;
  } cases[] = {
      // The list's first and last levels.
      {"F448F8FE3E3-37-00-00-05-0-n-1-26Mizutek", "F448F8FE3E3", 37, 0, 0, 5, 1, 1, 26, "Mizutek"},
      {"d00dCdC5656-10-21-11-05-0-m-9-25Quabruzu", "d00dCdC5656", 10, 21, 11, 5, 2.5f, 9, 25, "Quabruzu"},
      // "x0" and "00" give no weapon; a letter outside the size table gives 0.
      {"AAAAaaaaaAA-x0-00-0x-12-0-Z-3-07Kid", "AAAAaaaaaAA", 0, 0, 0, 12, 0, 3, 7, "Kid"},
      // Numbers past the weapon and accessory tables take their defaults.
      {"AAAAaaaaaAA-49-99-48-64-0-h-3-99Big", "AAAAaaaaaAA", 0, 0, 48, 1, 1.5f, 3, 99, "Big"},
      // A colour character that is no colour code, or a short colour string: the default.
      {"AAAAaaGaaAA-02-00-00-03-0-o-1-01Odd", kDefault, 2, 0, 0, 3, 1.25f, 1, 1, "Odd"},
      // Missing characters read as any non-digit: 0.
      {"AAAA", kDefault, 0, 0, 0, 0, 0, 0, 0, ""},
      {"", kDefault, 0, 0, 0, 0, 0, 0, 0, ""},
      {"AAAAaaaaaAA-06-0", "AAAAaaaaaAA", 6, 0, 0, 0, 0, 0, 0, ""},
      // Control characters leave the name.
      {std::string("AAAAaaaaaAA-06-00-00-01-0-n-2-10Ne\x01o\n\x7f"), "AAAAaaaaaAA", 6, 0, 0, 1, 1, 2, 10, "Neo"},
  };
  for (const Case& c : cases) {
    LevelOpponent o = level_list::decode(c.level, kDefault);
    EXPECT_EQ(o.colours, c.colours) << c.level;
    EXPECT_EQ(o.weapon1, c.w1) << c.level;
    EXPECT_EQ(o.weapon2, c.w2) << c.level;
    EXPECT_EQ(o.weapon3, c.w3) << c.level;
    EXPECT_EQ(o.accessory, c.accessory) << c.level;
    EXPECT_EQ(o.size, c.size) << c.level;
    EXPECT_EQ(o.level, c.level_digit) << c.level;
    EXPECT_EQ(o.map, c.map) << c.level;
    EXPECT_EQ(o.name, c.name) << c.level;
  }
  // The fields before the name take 32 characters; of the 100 that follow, the decoder keeps 40.
  EXPECT_EQ(level_list::decode("AAAAaaaaaAA-06-00-00-01-0-n-2-10" + std::string(100, 'z'), kDefault).name.size(), 40u);
}

TEST(LevelList, TwoHundredAndFiveLevelsThatAllDecodeCleanly) {
  const auto& levels = assets::tournament_levels().levels;
  // An assertion that stops the test, since front() and back() below are undefined on an empty
  // vector.
  ASSERT_EQ(levels.size(), 205u);
  EXPECT_EQ(levels.front(), "F448F8FE3E3-37-00-00-05-0-n-1-26Mizutek");
  EXPECT_EQ(levels.back(), "d00dCdC5656-10-21-11-05-0-m-9-25Quabruzu");
  std::set<std::string> names;
  for (const std::string& l : levels) {
    LevelOpponent o = level_list::decode(l, "");
    EXPECT_EQ(o.colours, l.substr(0, 11)) << l;
    // A letter outside the size table decodes to 0, so this catches a mistyped size in the list.
    EXPECT_GT(o.size, 0) << l;
    EXPECT_FALSE(o.name.empty()) << l;
    names.insert(o.name);
    // A dropped or added character would shift the fields behind it and still decode to something,
    // so the dashes are checked at their exact places.
    for (size_t sep : {11u, 14u, 17u, 20u, 23u, 25u, 27u, 29u}) EXPECT_EQ(l[sep], '-') << l;
  }
  // The set drops duplicates, so equal sizes mean that no two levels share a name.
  EXPECT_EQ(names.size(), levels.size());
}

namespace {

// Prepares a tournament match. The base SetUp must come first, because the lines after it use its
// eng and gm. The empty enable_bot hook keeps a bot from being switched on through it, and only
// the first slot has a type before the level is loaded.
struct TournamentTest : hf::testing::MatchFixture {
  void SetUp() override {
    MatchFixture::SetUp();
    assets::register_scenes(*eng);
    weaponChoose::hooks().enable_bot = [](PlayerDirection&, int) {};
    gm->Mode = modes::kTournament;
    gm->TypePl = {0, -1, -1, -1};
  }
  // The position has to be in gm before the scene is built from it. The two steps take 0.04 s,
  // which stays short of the 0.1 s after which the player's slot 3 values return, so a test can
  // still see the opponent's.
  void load(int b1) {
    gm->b1 = b1;
    eng->load_scene_now(1);
    steps(2);
  }
  GameBegin* begin() { return eng->find_object_of_type<GameBegin>(true); }
  zert1* opponent() { return eng->find_object_of_type<zert1>(true); }
  // Slots are numbered from 1 here, while the arrays in gm count from 0: Fighter3 goes with index
  // 2. Gives null when the object or its component is missing, so check the result before using
  // it.
  PlayerDirection* fighter(int slot) {
    GameObject* o = eng->find_including_inactive("Fighter" + std::to_string(slot));
    return o ? o->get_component<PlayerDirection>() : nullptr;
  }
};

}  // namespace

// Five rounds make a stage: position 9 gives 9 / 5 + 1 = stage 2 and 9 % 5 = 4 rounds done, which
// is the final. Position 12 gives stage 3, round 3 and "2/5".
TEST_F(TournamentTest, TheRoundBannerShowsStageRoundAndTheFinal) {
  struct Case {
    int b1;
    std::string stage, round, count;
    // Entry 0 is on together with the entry of the round's number, so round 4 lights 0 and 4. The
    // final lights entry 5 alone.
    std::vector<int> ceps_on;
    std::string announce;
    // Zero means that the font size is not checked.
    float font;
  } cases[] = {
      {0, "STAGE 1", "ROUND 1", "0/5", {0, 1}, "", 0},
      {3, "STAGE 1", "ROUND 4", "3/5", {0, 4}, strings::kTextFourthFight, 119},
      {9, "STAGE 2", strings::kTextFinalRound, "4/5", {5}, strings::kTextFifthFight, 55},
      {12, "STAGE 3", "ROUND 3", "2/5", {0, 3}, "", 0},
  };
  for (const Case& c : cases) {
    load(c.b1);
    GameBegin* b = begin();
    EXPECT_TRUE(b->ssob->active_self());
    EXPECT_FALSE(b->ready->active_self());
    EXPECT_FALSE(b->go->active_self());
    EXPECT_EQ(b->stageText->text, c.stage) << c.b1;
    EXPECT_EQ(b->roundText->text, c.round) << c.b1;
    EXPECT_EQ(b->rNum->text, c.count) << c.b1;
    EXPECT_EQ(b->roundSlider->value(), static_cast<float>(c.b1 % 5)) << c.b1;
    // Stops the test here if the count is wrong, since the loop below indexes all six entries.
    ASSERT_EQ(b->Ceps.size(), 6u);
    for (int i = 0; i < 6; ++i) {
      const bool on = std::find(c.ceps_on.begin(), c.ceps_on.end(), i) != c.ceps_on.end();
      EXPECT_EQ(b->Ceps[static_cast<size_t>(i)]->active_self(), on) << c.b1 << " entry " << i;
    }
    for (auto& t : opponent()->annT) {
      EXPECT_EQ(t->text, c.announce) << c.b1;
      if (c.font > 0) EXPECT_EQ(t->font_size, c.font) << c.b1;
    }
    // The banner grows in over 1.5 s from 0.1 s, then shrinks away.
    seconds(1.5f);
    // With the 0.04 s spent in load this is about 1.54 s, shortly before the growth ends at 1.6 s,
    // so the tolerance is wide. Half a second later the banner must have shrunk to nothing.
    EXPECT_NEAR(b->ssob->transform().local_scale().x, 1, 0.05f);
    seconds(0.5f);
    EXPECT_NEAR(b->ssob->transform().local_scale().x, 0, 1e-4f);
  }
}

// Level 204 is the stage's final: a boxer's size 2.5 opponent with a second kit (cards, 21) in
// the other hand and boots (11) on a foot, a bot of level 2 on team 2 against team 0.
TEST_F(TournamentTest, TheOpponentComesFromTheLevelAtThePosition) {
  // Indices run from 0 to 204, so this is the list's last string, and 204 % 5 = 4 makes it a final
  // round.
  load(204);
  zert1* z = opponent();
  EXPECT_EQ(z->played, 204);
  EXPECT_EQ(z->a1, 10);
  EXPECT_EQ(z->a2, 21);
  EXPECT_EQ(z->a3, 11);
  EXPECT_EQ(gm->TypePl, (std::array<int, 4>{0, -1, 3, -1}));
  EXPECT_EQ(gm->TeamPl[0], 0);
  EXPECT_EQ(gm->TeamPl[1], 0);
  EXPECT_EQ(gm->TeamPl[2], 2);
  PlayerDirection* op = fighter(3);
  ASSERT_TRUE(op);
  EXPECT_EQ(op->Team, 2);
  // The size letter 'm' scales x and y by 2.5; z stays 1.
  EXPECT_EQ(op->transform().local_scale(), (Vec3{2.5f, 2.5f, 1}));
  EXPECT_EQ(op->CharData->Hp, 1);
  // One controller for each of the three weapon numbers, all of them non-zero in this level.
  EXPECT_EQ(op->game_object()->get_components_in_children<WeaponController>(true).size(), 3u);
  EXPECT_EQ(eng->find_objects_of_type<zert1>(true).size(), 1u);
}

TEST_F(TournamentTest, APositionPastTheListPlaysTheFirstLevelAndStoresZeroBack) {
  // The first index past the 205 levels. The 37 below is the first weapon of the list's first
  // string.
  load(205);
  EXPECT_EQ(gm->b1, 0);
  EXPECT_EQ(opponent()->played, 0);
  EXPECT_EQ(opponent()->a1, 37);
}

TEST_F(TournamentTest, TheMapIsDrawnNeverTakenFromTheString) {
  std::set<int> maps;
  // Fixed seeds keep the draws repeatable. Map 26 is itself a legal draw, so one load could not
  // tell a draw from the string's value; the spread over forty loads does.
  for (int seed = 1; seed <= 40; ++seed) {
    eng->random().set_seed(static_cast<uint64_t>(seed));
    load(0);  // the string names map 26
    const int m = begin()->RandomMap;
    // Of the numbers from 0 to 40 only 21 is never drawn.
    EXPECT_TRUE((m >= 0 && m <= 20) || (m >= 22 && m <= 40)) << m;
    maps.insert(m);
  }
  EXPECT_GT(maps.size(), 10u);
}

// Slot 3's own colour, weapon, accessory and outline come back 0.1 s after the set-up; the
// slot types, teams and map once the match scene goes; so a save after the tournament stores
// the player's own set-up, nothing of the opponent's.
TEST_F(TournamentTest, ThePlayersOwnSetUpComesBackAndIsWhatIsStored) {
  // These values differ from those of level 204, for example weapon 5 against 10 and accessory 7
  // against 5, so a value that was not put back shows up.
  gm->color3 = "ccccBBBBBcc";
  gm->weaponG = 5;
  gm->AccesorieG = 7;
  gm->Outline3 = 2;
  gm->TeamPl = {1, 3, 0, 2};
  gm->TypePl = {0, -1, 1, -1};
  gm->map = 4;
  load(204);
  // The opponent's values must be in place first, or finding the player's own later would prove
  // nothing.
  EXPECT_EQ(gm->weaponG, 10);
  EXPECT_EQ(gm->color3, "d00dCdC5656");
  // Together with the two steps of load this makes six steps, just past the 0.1 s mark.
  steps(4);  // 0.12 s
  EXPECT_EQ(gm->color3, "ccccBBBBBcc");
  EXPECT_EQ(gm->weaponG, 5);
  EXPECT_EQ(gm->AccesorieG, 7);
  EXPECT_EQ(gm->Outline3, 2);
  eng->load_scene_now(0);
  EXPECT_EQ(gm->TeamPl, (std::array<int, 4>{1, 3, 0, 2}));
  EXPECT_EQ(gm->TypePl, (std::array<int, 4>{0, -1, 1, -1}));
  EXPECT_EQ(gm->map, 4);
  gm->SaveParam();
  // Reloading before the reads makes them answer from what was stored. The -1 defaults match no
  // expected value, so a key that was never written fails.
  Prefs::reload();
  EXPECT_EQ(Prefs::get_string(strings::kKeyColour[2], ""), "ccccBBBBBcc");
  EXPECT_EQ(Prefs::get_int(strings::kKeyWeapon[2], -1), 5);
  EXPECT_EQ(Prefs::get_int(strings::kKeyAccessory[2], -1), 7);
  EXPECT_EQ(Prefs::get_int(strings::kKeyOutline[2], -1), 2);
  EXPECT_EQ(SaveStore::load_int_array(strings::kRecordSlotTeams, {}), (std::vector<int>{1, 3, 0, 2}));
  EXPECT_EQ(SaveStore::load_int_array(strings::kRecordSlotTypes, {}), (std::vector<int>{0, -1, 1, -1}));
}
