/*
 * Checks how GameManager turns stored settings into its fields, writes them back, stays a single
 * instance and decides when the advert SDK may start. Most tests put values into Prefs or
 * SaveStore first and then call make(), because the component loads them while it is being added.
 * The stores, the language override and GameManager::instance are static and outlive an engine, so
 * the fixture renews or clears them around each test.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "core/ad_gateway.h"
#include "core/game_manager.h"
#include "core/names.h"
#include "core/store_keys.h"
#include "platform/engine/engine.h"
#include "platform/files/files.h"
#include "platform/store/prefs.h"
#include "platform/store/save_store.h"
#include "platform/system/system.h"
#include "support/temp_dir.h"

using namespace hf;

namespace {
struct GameStateTest : ::testing::Test {
  hf::testing::TempDir dir;
  std::unique_ptr<Engine> eng;
  int sdk_starts = 0;
  void SetUp() override {
    sdk_starts = 0;
    files::set_data_dir(dir.path());
    // The stores are reloaded after the folder is set, so that they read from this test's folder.
    Prefs::reload();
    SaveStore::reload();
    // English is not a consent language, so a test that says nothing about language gets the plain
    // start-up path.
    set_language_override("English");
    eng = std::make_unique<Engine>();
    // Only the first callback is counted; the other two do nothing.
    AdGateway::register_manager([this] { ++sdk_starts; }, [] {}, [](int) {});
  }
  void TearDown() override {
    // The engine and its objects go first, and only then is the static instance cleared.
    eng.reset();
    GameManager::instance.reset();
    set_language_override(std::nullopt);
  }
  GameManager* make() { return eng->create_object(strings::kGameStateObject)->add_component<GameManager>(); }
};
}  // namespace

TEST_F(GameStateTest, EmptyStoreLoadsTheDefaults) {
  GameManager* gm = make();
  EXPECT_EQ(gm->Mode, 0);
  EXPECT_EQ(gm->TypePl, (std::array<int, 4>{0, 1, -1, -1}));
  EXPECT_EQ(gm->TeamPl, (std::array<int, 4>{0, 1, 2, 3}));
  EXPECT_EQ(gm->weaponB + gm->weaponR + gm->weaponG + gm->weaponP, 0);
  EXPECT_EQ(gm->Outline1, 1);
  EXPECT_EQ(gm->AccesorieP, 1);
  EXPECT_FLOAT_EQ(gm->VolumeMusic, 0.1f);
  EXPECT_FLOAT_EQ(gm->VolumeSoundEffect, 0.125f);
  EXPECT_FLOAT_EQ(gm->damageMult, 1);
  EXPECT_FLOAT_EQ(gm->jumpTime, 30);
  EXPECT_FLOAT_EQ(gm->jumpForce, 175);
  EXPECT_EQ(gm->Param, 1);
  EXPECT_TRUE(gm->Gravity);
  EXPECT_FALSE(gm->EnergyShield);
  EXPECT_EQ(gm->bonusCoinsMatch, -1);
  EXPECT_EQ(gm->bonusExpMatch, -1);
  EXPECT_EQ(gm->coins, 0);
  EXPECT_EQ(gm->exp, 0);
}

TEST_F(GameStateTest, RulesValueDecodesBySubtractionAndRoundTrips) {
  // 6 is 2 + 4, which turns on EnergyShield and Damage and leaves Gravity (1) and bulletColWall
  // (8) off.
  Prefs::set_int(strings::kKeyRules, 6);
  Prefs::save();
  GameManager* gm = make();
  EXPECT_TRUE(gm->EnergyShield);
  EXPECT_TRUE(gm->Damage);
  EXPECT_FALSE(gm->Gravity);
  EXPECT_FALSE(gm->bulletColWall);
  gm->TypePl = {0, 0, 3, -1};
  gm->TeamPl = {1, 0, 1, 3};
  gm->weaponG = 7;
  gm->color2 = "12345678912";
  gm->SaveParam();
  EXPECT_EQ(Prefs::get_int(strings::kKeyRules, 0), 6);
  // Both stores are read again from disk, so the values below must have been written by SaveParam.
  Prefs::reload();
  SaveStore::reload();
  gm->LoadSettings();
  EXPECT_EQ(gm->TypePl, (std::array<int, 4>{0, 0, 3, -1}));
  EXPECT_EQ(gm->TeamPl, (std::array<int, 4>{1, 0, 1, 3}));
  EXPECT_EQ(gm->weaponG, 7);
  EXPECT_EQ(gm->color2, "12345678912");
}

TEST_F(GameStateTest, OutOfRangeStoredValuesFallBackToDefaults) {
  Prefs::set_int(strings::kKeyWeapon[0], 999);
  Prefs::set_int(strings::kKeyOutline[1], -4);
  Prefs::set_int(strings::kKeyTournament, 5000);
  Prefs::set_int(strings::kKeyRules, 77);
  Prefs::set_string(strings::kKeyColour[2], std::string(300, 'x'));
  Prefs::save();
  // Slots are judged one at a time: 7 and -9 are out of range and become the defaults of their
  // slots, 0 and -1, while the valid 0 and 1 stay. The result is 0, 0, -1, 1.
  SaveStore::save(strings::kRecordSlotTypes, std::vector<int>{7, 0, -9, 1});
  // Two entries for four slots must still give four teams, with the last two at their defaults 2
  // and 3.
  SaveStore::save(strings::kRecordSlotTeams, std::vector<int>{0, 1});
  SaveStore::flush();
  GameManager* gm = make();
  EXPECT_EQ(gm->weaponB, 0);
  EXPECT_EQ(gm->Outline2, 1);
  EXPECT_EQ(gm->b1, 0);
  // 77 lies outside 0 to 15, so the whole value is dropped for the default 1 and its low bits are
  // not used.
  EXPECT_EQ(gm->Param, 1);
  EXPECT_EQ(gm->color3, strings::kDefaultColour[2]);
  EXPECT_EQ(gm->TypePl, (std::array<int, 4>{0, 0, -1, 1}));
  EXPECT_EQ(gm->TeamPl, (std::array<int, 4>{0, 1, 2, 3}));
}

TEST_F(GameStateTest, StoredModeKeepsEditorToTournamentAndRefusesTheRest) {
  // stored, read back: the editor is -1 and the tournament 9, the highest mode.
  for (auto [stored, read] : std::vector<std::pair<int, int>>{{-2, 0}, {-1, -1}, {9, 9}, {10, 0}}) {
    Prefs::set_int(strings::kKeyMode, stored);
    Prefs::save();
    GameManager* gm = make();
    EXPECT_EQ(gm->Mode, read) << stored;
    // A manager that is still registered would turn the next one into a second copy that removes
    // itself, so each round needs a new engine and a cleared instance.
    eng.reset();
    GameManager::instance.reset();
    eng = std::make_unique<Engine>();
  }
}

TEST_F(GameStateTest, DamagedStoreReadsAsDefaults) {
  // The text stops inside an array, so it does not parse as JSON.
  std::ofstream(dir.path() / "prefs.json") << "{\"rules\": 6, \"gold\": [bro";
  Prefs::reload();
  GameManager* gm = make();
  EXPECT_EQ(gm->coins, 0);
  EXPECT_EQ(gm->Mode, 0);
}

TEST_F(GameStateTest, SecondCopyDestroysItselfAndTheFirstKeepsItsFields) {
  GameManager* first = make();
  first->coins = 321;
  first->map = 7;
  first->b1 = 12;
  GameManager* second = make();
  // The copy's removal takes effect during a frame, so the objects are counted after one.
  eng->run_step_frame();
  EXPECT_EQ(GameManager::get(), first);
  EXPECT_EQ(eng->find_objects_of_type<GameManager>(true).size(), 1u);
  EXPECT_EQ(first->coins, 321);
  EXPECT_EQ(first->map, 7);
  (void)second;
}

TEST_F(GameStateTest, OneLookupFindsTheSurvivorAndBeforeItWakesTheFirstLiveCopy) {
  GameManager* early = nullptr;
  {
    Engine::BuildScope scope(*eng);  // creation callbacks wait: no instance has registered yet
    early = make();
    EXPECT_EQ(GameManager::get(), early);
  }
  eng->run_step_frame();
  GameManager* copy = make();  // named alike and found first by name, but it removes itself
  EXPECT_EQ(GameManager::get(), early);
  eng->run_step_frame();
  EXPECT_EQ(GameManager::get(), early);
  (void)copy;
}

TEST_F(GameStateTest, ConsentFollowsLanguageAndTheStoredDecision) {
  // Outside the consent languages the SDK starts at once.
  make();
  EXPECT_EQ(sdk_starts, 1);
  // Running the fixture's own steps by hand gives a new engine and a zero count within one test.
  // SetUp also puts the language back to English, so each case sets its language afterwards.
  TearDown();
  SetUp();
  // A listed language and no decision: the panel shows and the SDK waits.
  set_language_override("German");
  GameObject* panel = eng->create_object(strings::kConsentObject);
  // Hidden beforehand, so that finding it active later shows that the manager opened it.
  panel->set_active(false);
  GameManager* gm = make();
  EXPECT_TRUE(gm->IsEuropean);
  EXPECT_EQ(sdk_starts, 0);
  EXPECT_TRUE(panel->active_self());
  TearDown();
  SetUp();
  // A stored decision starts it.
  set_language_override("Polish");
  Prefs::set_int(strings::kKeyConsentDecided, 1);
  make();
  EXPECT_EQ(sdk_starts, 1);
}

TEST(GameStateLanguages, TwentyTwoLanguagesFallUnderConsent) {
  int n = 0;
  for (const char* l : {"French", "Italian", "Greek", "Dutch", "Danish", "Finnish", "Bulgarian", "Catalan",
                        "Estonian", "German", "Hungarian", "Latvian", "Lithuanian", "Polish", "Portuguese",
                        "Romanian", "Slovak", "Slovenian", "Spanish", "Swedish", "SerboCroatian", "Czech"})
    n += GameManager::is_consent_language(l);
  // Each accepted name adds one, so 22 means that none of the listed names was refused.
  EXPECT_EQ(n, 22);
  EXPECT_FALSE(GameManager::is_consent_language("English"));
  EXPECT_FALSE(GameManager::is_consent_language("Japanese"));
}

TEST_F(GameStateTest, EveryRulesValueDecodesToItsFourBitsAndPacksBack) {
  GameManager* gm = make();
  // 0 to 15 covers every combination of the four switches. For example 13 is 8 + 4 + 1, everything
  // on but EnergyShield.
  for (int v = 0; v <= 15; ++v) {
    Prefs::set_int(strings::kKeyRules, v);
    gm->LoadSettings();
    EXPECT_EQ(gm->Gravity, (v & 1) != 0) << v;
    EXPECT_EQ(gm->EnergyShield, (v & 2) != 0) << v;
    EXPECT_EQ(gm->Damage, (v & 4) != 0) << v;
    EXPECT_EQ(gm->bulletColWall, (v & 8) != 0) << v;
    gm->SaveParam();
    // The fallback of -1 keeps a missing key from passing for a stored 0.
    EXPECT_EQ(Prefs::get_int(strings::kKeyRules, -1), v) << v;
  }
}
