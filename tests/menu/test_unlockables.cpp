/*
 * Covers what the player owns and can buy: the unlock records of a fresh or older install, weapon
 * purchases by price and level, and the level numbers worked out from experience. Stored records
 * are written before open_menu(), which loads them and fills them up to full length. Prices and
 * levels are set after it, on the loaded tables.
 */
#include "core/store_keys.h"
#include "menu_fixture.h"

using namespace hf;
using hf::testing::MenuFixture;

TEST_F(MenuFixture, AFreshInstallUnlocksTheFreeRangeAndStoresTheRandomPoolAtOnce) {
  open_menu();
  ASSERT_EQ(unlocks->weapon.size(), 48u);
  for (size_t i = 0; i < 48; ++i) EXPECT_EQ(unlocks->weapon[i], i <= 7) << i;
  EXPECT_EQ(unlocks->randWeap, std::vector<bool>(48, true));
  EXPECT_EQ(SaveStore::load_bool_array(strings::kRecordRandomWeapons), std::vector<bool>(48, true));
  EXPECT_EQ(unlocks->Maps, std::vector<bool>(41, true));
  EXPECT_EQ(unlocks->miniGame, std::vector<bool>{false});
  EXPECT_EQ(unlocks->SurvivalMap, (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(unlocks->unlockedMap.empty());
}

TEST_F(MenuFixture, ShorterStoredRecordsGrowWithLockedWeaponsInTheRandomPool) {
  // Entry 1 lies inside the free range of 0 to 7 but is stored as locked, which shows that the
  // stored value wins.
  SaveStore::save(strings::kRecordWeaponUnlocks, std::vector<bool>{true, false, true, true});
  SaveStore::save(strings::kRecordRandomWeapons, std::vector<bool>{false, false});
  SaveStore::save(strings::kRecordMapPool, std::vector<bool>{false});
  SaveStore::save(strings::kRecordMiniGames, std::vector<bool>{});
  open_menu();
  ASSERT_EQ(unlocks->weapon.size(), 48u);
  EXPECT_TRUE(unlocks->weapon[0]);
  EXPECT_FALSE(unlocks->weapon[1]) << "old purchases stay as they were";
  EXPECT_TRUE(unlocks->weapon[3]);
  for (size_t i = 4; i < 48; ++i) EXPECT_FALSE(unlocks->weapon[i]) << "added entries are locked, free range or not: " << i;
  ASSERT_EQ(unlocks->randWeap.size(), 48u);
  EXPECT_FALSE(unlocks->randWeap[1]);
  for (size_t i = 2; i < 48; ++i) EXPECT_TRUE(unlocks->randWeap[i]) << i;
  EXPECT_EQ(SaveStore::load_bool_array(strings::kRecordRandomWeapons).size(), 48u);
  ASSERT_EQ(unlocks->Maps.size(), 41u);
  // The map pool grows with false, while the random weapon pool above grows with true.
  EXPECT_EQ(std::count(unlocks->Maps.begin(), unlocks->Maps.end(), true), 0);
  EXPECT_EQ(unlocks->miniGame, std::vector<bool>{false});
}

TEST_F(MenuFixture, AWeaponIsBoughtOnceForItsPriceAtItsLevel) {
  struct Case {
    const char* name;
    int gold, exp;
    bool bought;
    int gold_after;
  };
  // Record index 20 costs 300 gold and wants level 3 (100 experience).
  for (const Case& c : {Case{"the price equals the gold", 300, 100, true, 0},
                        Case{"one gold short", 299, 100, false, 299},
                        Case{"a level short", 1000, 99, false, 1000},
                        Case{"gold to spare", 1000, 100, true, 700}}) {
    // The fixture has already been set up once when the loop starts. Each pass then sets up and
    // tears down, and the SetUp after the loop leaves something for GoogleTest's own TearDown.
    SetUp();
    gm->coins = c.gold;
    gm->exp = c.exp;
    open_menu();
    unlocks->priceWeapon[20] = 300;
    unlocks->lvWeapon[20] = 3;
    EXPECT_EQ(unlocks->buy_weapon(20), c.bought) << c.name;
    EXPECT_EQ(unlocks->buy_weapon(20), false) << c.name << ": never twice";
    EXPECT_EQ(gm->coins, c.gold_after) << c.name;
    EXPECT_EQ(unlocks->weapon[20], c.bought) << c.name;
    // The 48 false entries stand in when no record exists, so index 20 is valid after a refusal
    // too.
    EXPECT_EQ(SaveStore::load_bool_array(strings::kRecordWeaponUnlocks, std::vector<bool>(48, false))[20], c.bought) << c.name;
    if (c.bought) EXPECT_EQ(Prefs::get_int(strings::kKeyGold, -1), c.gold_after) << c.name;
    TearDown();
  }
  SetUp();
}

TEST_F(MenuFixture, TappingALockedCellBuysItAndASecondTapChoosesIt) {
  gm->coins = 500;
  gm->exp = 1112;
  open_menu();
  mode(&MenuManager::Player2Button);
  // Weapons are numbered from 1 and records from 0, so weapon 12 is entry 11.
  unlocks->priceWeapon[11] = 200;  // weapon 12
  mm->open_weapon_page(1);
  mm->choose_weapon(12);
  EXPECT_EQ(gm->weaponR, 0) << "bought, not chosen";
  EXPECT_EQ(gm->coins, 300);
  EXPECT_TRUE(shown(mm->Items)) << "the page stays open";
  mm->choose_weapon(12);
  EXPECT_EQ(gm->weaponR, 12);
  EXPECT_FALSE(shown(mm->Items));
  // Page 0 chooses for weaponB and page 1 for weaponR; a weapon bought through one is owned on the
  // other.
  mm->open_weapon_page(0);
  mm->choose_weapon(12);
  EXPECT_EQ(gm->weaponB, 12);
  EXPECT_EQ(gm->coins, 300) << "bought once";
  gm->coins = 10;
  mm->open_weapon_page(0);
  mm->choose_weapon(13);
  EXPECT_EQ(gm->weaponB, 12) << "a weapon it cannot buy is not chosen";
  EXPECT_FALSE(unlocks->weapon[12]);
  EXPECT_EQ(gm->coins, 10);
}

// In single precision 9 / 0.3 squared falls just short of 900, so level 9 starts at 899.
TEST(LevelNumbers, LevelsAndTheBarFromExperience) {
  struct Case {
    int exp, level, next_total, last_total;
    float fill;
  };
  // A level's last total still belongs to the level below: 11 is level 0 with a full bar, 12 is
  // level 1. The fill is the part of the current span that is done, so 12 gives (12 - 11) / (44 -
  // 11) = 1/33.
  for (const Case& c : {Case{0, 0, 11, 0, 0}, Case{11, 0, 11, 0, 1}, Case{12, 1, 44, 11, 1.0f / 33},
                        Case{100, 3, 177, 100, 0}, Case{277, 4, 277, 177, 1}, Case{278, 5, 400, 277, 1.0f / 123},
                        Case{1111, 9, 1111, 899, 1}, Case{1112, 10, 1344, 1111, 1.0f / 233}}) {
    const LevelNumbers n = level_numbers(c.exp);
    EXPECT_EQ(n.level, c.level) << c.exp;
    EXPECT_EQ(n.next_total, c.next_total) << c.exp;
    EXPECT_EQ(n.next_left, c.next_total - c.exp) << c.exp;
    EXPECT_EQ(n.last_total, c.last_total) << c.exp;
    EXPECT_NEAR(n.fill, c.fill, 1e-6) << c.exp;
  }
}
