/*
 * Checks how the menu turns a choice of mode into a match setup: player types, teams, map, weapons
 * and health bars. Mode buttons fill the slots in gm, CheckSetup judges them, and Go hands the map
 * over after a wait and then loads the match. Experience, gold and stored progress decide what is
 * open, so most tests plant those values before the menu opens. Tests that need a fresh menu for
 * each case call SetUp and TearDown themselves and finish with one more SetUp for GoogleTest's
 * closing TearDown.
 */
#include <array>

#include "core/store_keys.h"
#include "menu_fixture.h"
#include "platform/store/save_store.h"

using namespace hf;
using hf::testing::MenuFixture;

namespace {
using Button = void (MenuManager::*)(int);
using Four = std::array<int, 4>;
}  // namespace

TEST_F(MenuFixture, ModeButtonsGiveTheSlotsTheirDefaults) {
  struct Case {
    const char* name;
    Button button;
    int previous;
    // In types, -1 is an empty slot, 0 a human and 1 to 3 a bot of that level.
    Four types, teams, want_types, want_teams;
  };
  // Modes 1 and 2 set the first two teams to 0 and 1 and leave the rest, while three and four
  // slots keep all teams. With three slots, {2, -1, -1, 0} becomes {2, 0, 1, -1}: the bot stays,
  // empty slot 2 turns human, empty slot 3 gets bot 1 and slot 4 is cleared.
  const Case cases[] = {
      {"one slot keeps a bot, slot 2 becomes bot 1", &MenuManager::Player1Button, 2, {2, -1, 0, 0}, {3, 3, 3, 3}, {2, 1, -1, -1}, {0, 1, 3, 3}},
      {"one slot keeps slot 2's bot level", &MenuManager::Player1Button, 2, {0, 3, 0, 0}, {3, 3, 3, 3}, {0, 3, -1, -1}, {0, 1, 3, 3}},
      {"two slots from mode 1", &MenuManager::Player2Button, 1, {1, 2, 0, 0}, {2, 2, 2, 2}, {0, 0, -1, -1}, {0, 1, 2, 2}},
      {"two slots again keeps the types", &MenuManager::Player2Button, 2, {1, 2, -1, -1}, {2, 2, 2, 2}, {1, 2, -1, -1}, {0, 1, 2, 2}},
      {"three slots", &MenuManager::Player3Button, 2, {2, -1, -1, 0}, {0, 1, 2, 3}, {2, 0, 1, -1}, {0, 1, 2, 3}},
      {"four slots", &MenuManager::Player4Button, 2, {0, 0, 3, -1}, {3, 2, 1, 0}, {0, 0, 3, 1}, {3, 2, 1, 0}},
      {"survival from another mode", &MenuManager::SurvivalButton, 2, {0, 1, 1, 1}, {2, 3, 2, 3}, {0, -1, -1, -1}, {0, 0, 2, 3}},
      {"survival again keeps the slots", &MenuManager::SurvivalButton, 5, {0, 2, -1, -1}, {1, 2, 2, 3}, {0, 2, -1, -1}, {1, 2, 2, 3}},
      {"tournament", &MenuManager::boggle, 2, {0, 1, 1, 1}, {2, 3, 2, 3}, {0, -1, -1, -1}, {0, 0, 2, 3}},
      {"mini-games", &MenuManager::miniGames, 2, {1, 1, 1, 1}, {2, 2, 2, 2}, {0, 0, -1, -1}, {0, 1, 2, 2}},
  };
  gm->exp = 1112;  // level 10: every mode open
  open_menu();
  for (const Case& c : cases) {
    // The previous mode matters: pressing the button of the mode already on keeps the types, but
    // coming from another mode can reset them.
    gm->Mode = c.previous;
    gm->TypePl = c.types;
    gm->TeamPl = c.teams;
    mode(c.button);
    EXPECT_EQ(gm->TypePl, c.want_types) << c.name;
    EXPECT_EQ(gm->TeamPl, c.want_teams) << c.name;
  }
}

TEST_F(MenuFixture, LevelGatesOpenTheSlotModesAtFiveAndTheTournamentAtTen) {
  struct Case {
    int exp, level;
    bool three_four_open, tournament_open;
  };
  // Each pair straddles a threshold: 277 is still level 4 and 278 is level 5; 1111 is level 9 and
  // 1112 is level 10.
  for (const Case& c : {Case{277, 4, false, false}, Case{278, 5, true, false}, Case{1111, 9, true, false},
                        Case{1112, 10, true, true}}) {
    SetUp();
    gm->exp = c.exp;
    gm->Mode = 2;
    open_menu();
    EXPECT_EQ(gm->level, c.level);
    EXPECT_EQ(shown(mm->LocksLevel[0]), !c.three_four_open) << c.exp;
    EXPECT_EQ(shown(mm->player4But), c.three_four_open) << c.exp;
    EXPECT_EQ(shown(mm->player34shade), !c.three_four_open) << c.exp;
    EXPECT_EQ(shown(mm->LocksLevel[3]), !c.tournament_open) << c.exp;
    mode(&MenuManager::Player3Button);
    EXPECT_EQ(gm->Mode, c.three_four_open ? 3 : 2) << c.exp;
    // Back to 2, so that a refused tournament shows as an unchanged mode even after mode 3 was
    // accepted.
    gm->Mode = 2;
    mode(&MenuManager::boggle);
    EXPECT_EQ(gm->Mode, c.tournament_open ? 9 : 2) << c.exp;
    TearDown();
  }
  SetUp();
}

TEST_F(MenuFixture, CheckSetupWantsAPlayerTwoTeamsOutsideSurvivalAndARandomCandidate) {
  struct Case {
    const char* name;
    int mode;
    bool survival;
    Four types, teams;
    int map;
    bool empty_pool;
    int level_files;
    bool valid;
  };
  const Case cases[] = {
      {"two humans of one team", 2, false, {0, 0, -1, -1}, {0, 0, 2, 3}, 3, false, 0, false},
      {"the same in survival", 5, true, {0, 0, -1, -1}, {0, 0, 2, 3}, 3, false, 0, true},
      {"two teams", 2, false, {0, 1, -1, -1}, {0, 1, 2, 3}, 3, false, 0, true},
      {"no player", 2, false, {-1, -1, -1, -1}, {0, 1, 2, 3}, 3, false, 0, false},
      {"a random pick from an empty pool", 2, false, {0, 1, -1, -1}, {0, 1, 2, 3}, 21, true, 0, false},
      {"an empty pool and a level file", 2, false, {0, 1, -1, -1}, {0, 1, 2, 3}, 21, true, 1, true},
      {"the tournament counts players only", 9, false, {0, -1, -1, -1}, {0, 0, 2, 3}, 21, true, 0, true},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.level_files) level_files({"a"});
    open_menu();
    // Written straight into gm, because a mode button would replace the slots with its own
    // defaults.
    gm->Mode = c.mode;
    gm->Survival = c.survival;
    gm->TypePl = c.types;
    gm->TeamPl = c.teams;
    mm->mapBattle = c.map;
    // All 41 pool entries go off, which leaves the random pick 21 only level files to draw from.
    if (c.empty_pool) unlocks->Maps.assign(41, false);
    EXPECT_EQ(mm->CheckSetup(), c.valid) << c.name;
    // Survival counts as two-player only when slot 2 holds a human, type 0; CheckSetup works this
    // out along with its verdict.
    EXPECT_EQ(gm->TwoPlayerSurvival, c.survival && c.types[1] == 0) << c.name;
    TearDown();
  }
  SetUp();
}

TEST_F(MenuFixture, TheTournamentHandsItsStageOverAsTheFirstOpponent) {
  Prefs::set_int(strings::kKeyTournament, 12);  // stages 1 to 3 open
  gm->exp = 1112;
  open_menu();
  mode(&MenuManager::boggle);
  mm->tourChange(1);
  mm->tourChange(1);
  EXPECT_EQ(mm->tourStage, 3);
  EXPECT_FALSE(shown(mm->tourArrow[1])) << "no stage 4 yet";
  // A step past the last open stage is ignored and the stage stays at 3.
  mm->tourChange(1);
  EXPECT_EQ(mm->tourStage, 3);
  ASSERT_TRUE(mm->CheckSetup());
  // CheckSetup writes the opponent into gm->b1; stage 3 gives 10.
  EXPECT_EQ(gm->b1, 10);
  // A jump below the first stage stops at 1 instead of going to -2.
  mm->tourChange(-5);
  EXPECT_EQ(mm->tourStage, 1);
  EXPECT_FALSE(shown(mm->tourArrow[0]));
}

TEST_F(MenuFixture, ARandomPickWithoutHealthBarsDropsTheTwoHealthBarMapsForGood) {
  open_menu();
  mode(&MenuManager::Player2Button);
  mm->BarreDeVie = false;
  mm->mapBattle = 21;
  ASSERT_TRUE(mm->CheckSetup());
  std::vector<bool> pool = SaveStore::load_bool_array(strings::kRecordMapPool);
  ASSERT_EQ(pool.size(), 41u);
  // Entries 21 and 38 belong to maps 22 and 39, since maps above the random pick sit one lower in
  // the pool. The array is read back from the store, so the change outlasts this menu.
  for (size_t i = 0; i < pool.size(); ++i) EXPECT_EQ(pool[i], i != 21 && i != 38) << i;
}

TEST_F(MenuFixture, GoOnAHealthBarMapHandsHealthBarsOverAndLoadsTheMatch) {
  // 22 and 39 are the health bar maps, which turn the bars on although BarreDeVie is off; 23 is an
  // ordinary map and leaves them off.
  for (int map : {22, 39, 23}) {
    SetUp();
    open_menu();
    mode(&MenuManager::Player2Button);
    mm->BarreDeVie = false;
    mm->mapBattle = map;
    mm->Go();
    seconds(0.4f);
    EXPECT_EQ(gm->map, 21) << "nothing handed over before the 0.5 s wait";
    // 0.6 s after Go the wait is over: the map is handed over first, and the scene changes later.
    seconds(0.2f);
    EXPECT_EQ(gm->map, map);
    EXPECT_EQ(gm->HealthBar, map != 23) << map;
    seconds(0.5f);
    EXPECT_EQ(eng->active_scene().build_index(), 1) << map;
    TearDown();
  }
  SetUp();
}

TEST_F(MenuFixture, GoDuringAModeTransitionHandsNothingOver) {
  open_menu();
  mode(&MenuManager::Player2Button);
  mm->mapBattle = 5;
  mm->Go();
  seconds(0.3f);
  mm->Player1Button(0);  // its transition runs when the wait ends
  // 1.5 s after Go is longer than a normal start needs, so the match would have loaded by now had
  // Go carried on.
  seconds(1.2f);
  EXPECT_NE(eng->active_scene().build_index(), 1);
  EXPECT_EQ(gm->map, 21);
  EXPECT_TRUE(shown(mm->blackCubeImage));
}

TEST_F(MenuFixture, TakeOverCorrectsTheFootballFieldAndAMissingLevelFile) {
  struct Case {
    int stored, files, want;
  };
  // A stored -3 is a survival field, so battle falls back to the random pick 21. Three files fill
  // 42 to 44: 44 is kept, while 45 and 46 lie past the end and become 43.
  for (const Case& c : {Case{-3, 0, 21}, Case{46, 3, 43}, Case{44, 3, 44}, Case{45, 3, 43}}) {
    SetUp();
    if (c.files) level_files({"a", "b", "c"});
    gm->map = c.stored;
    open_menu();
    EXPECT_EQ(mm->mapBattle, c.want) << c.stored;
    TearDown();
  }
  SetUp();
}

TEST_F(MenuFixture, MiniGamesForceBootsAndHomeGivesThePlayersWeaponsBack) {
  open_menu();
  gm->weaponB = 3;
  gm->weaponR = 9;
  mode(&MenuManager::miniGames);
  EXPECT_EQ(gm->weaponB, 11);
  EXPECT_EQ(gm->weaponR, 11);
  EXPECT_TRUE(shown(mm->MiniGameLock)) << "locked on a fresh install";
  // Leaving by the home button restores both weapons in gm and stores them.
  mm->homeButton();
  EXPECT_EQ(gm->weaponB, 3);
  EXPECT_EQ(gm->weaponR, 9);
  // The mini-game's boots never reach the store over the player's own weapons.
  EXPECT_EQ(Prefs::get_int(strings::kKeyWeapon[0], -1), 3);
  EXPECT_EQ(Prefs::get_int(strings::kKeyWeapon[1], -1), 9);
}

TEST_F(MenuFixture, TheMiniGamesCostTwoHundredAndFiftyGoldOnce) {
  struct Case {
    int gold, left;
    bool open;
  };
  // The price is 250: 249 is one short and stays untouched, 250 leaves 0 and 400 leaves 150.
  for (const Case& c : {Case{249, 249, false}, Case{250, 0, true}, Case{400, 150, true}}) {
    SetUp();
    gm->coins = c.gold;
    open_menu();
    mode(&MenuManager::miniGames);
    mm->buyMiniGames();
    mm->buyMiniGames();
    EXPECT_EQ(gm->coins, c.left) << c.gold;
    // A refused purchase writes no gold, so the key is still absent and reads as the default -1.
    EXPECT_EQ(Prefs::get_int(strings::kKeyGold, -1), c.open ? c.left : -1) << c.gold;
    EXPECT_EQ(unlocks->miniGame[0], c.open) << c.gold;
    EXPECT_EQ(shown(mm->MiniGameLock), !c.open) << c.gold;
    TearDown();
  }
  SetUp();
}

TEST_F(MenuFixture, OneHumanAmongTheFirstTwoSlotsOffersTheLeftHandSticks) {
  struct Case {
    int slot1, slot2;
    bool offered;
  };
  open_menu();
  mode(&MenuManager::Player2Button);
  for (const Case& c : {Case{0, 1, true}, Case{2, 0, true}, Case{0, 0, false}, Case{1, 2, false}}) {
    // On the first page an option is the type plus one: 0 is empty, 1 human and 2 upward the bots.
    mm->Dropdowns[0]->set_value(c.slot1 + 1);
    mm->Dropdowns[1]->set_value(c.slot2 + 1);
    EXPECT_EQ(gm->TypePl[0], c.slot1);
    EXPECT_EQ(gm->TypePl[1], c.slot2);
    EXPECT_EQ(shown(mm->LeftUserButton), c.offered) << c.slot1 << "," << c.slot2;
  }
}

TEST_F(MenuFixture, TheSecondPageOffersSlotsThreeAndFourAsBotsOnly) {
  gm->exp = 1112;
  open_menu();
  mode(&MenuManager::Player4Button);
  gm->TypePl[2] = 0;  // a human stored from elsewhere
  mm->SwitchPlayer();
  EXPECT_EQ(mm->Page, 1);
  // Four options: empty and bot levels 1 to 3. With no human entry, the option number here is the
  // bot level itself, and 0 stands for type -1.
  EXPECT_EQ(mm->Dropdowns[0]->options.size(), 4u);
  EXPECT_EQ(mm->Dropdowns[0]->value(), 1) << "a human shows as bot level 1";
  mm->Dropdowns[1]->set_value(0);
  EXPECT_EQ(gm->TypePl[3], -1);
  // On this page the first dropdown drives slot 3, index 2, and the second drives slot 4.
  mm->Dropdowns[0]->set_value(3);
  EXPECT_EQ(gm->TypePl[2], 3);
  mm->setTeamButtonGauche(2);
  EXPECT_EQ(gm->TeamPl[2], 2);
}
