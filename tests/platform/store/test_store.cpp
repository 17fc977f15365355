#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/files/files.h"
#include "platform/files/temp_data_dir.h"
#include "platform/store/prefs.h"
#include "platform/store/save_store.h"
#include "platform/store/store_system.h"

using namespace hf;
namespace fs = std::filesystem;

namespace {

std::string slurp(const fs::path& p) { return files::read_file(p, 1 << 20).value_or("<missing>"); }
void spit(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

struct StoreTest : ::testing::Test {
  testutil::TempDataDir dir;
  void SetUp() override {
    Prefs::reload();
    SaveStore::reload();
    log::take_captured();
  }
  void TearDown() override {
    files::testing::set_fail_before_rename(false);
    Prefs::reload();
    SaveStore::reload();
  }
};

}  // namespace

TEST_F(StoreTest, PreferencesRoundTripEveryTypeThroughTheFile) {
  Prefs::set_int("gold", -12345);
  Prefs::set_float("volume", 0.125f);
  Prefs::set_string("colour", "0a1B\"quoted\"\n");
  ASSERT_TRUE(Prefs::save());
  Prefs::reload();
  EXPECT_EQ(Prefs::get_int("gold"), -12345);
  EXPECT_EQ(Prefs::get_float("volume"), 0.125f);
  EXPECT_EQ(Prefs::get_string("colour"), "0a1B\"quoted\"\n");
  EXPECT_EQ(Prefs::get_int("absent", 7), 7);
  EXPECT_TRUE(Prefs::has_key("gold"));
  Prefs::delete_key("gold");
  EXPECT_FALSE(Prefs::has_key("gold"));
  Prefs::delete_all();
  ASSERT_TRUE(Prefs::save());
  Prefs::reload();
  EXPECT_FALSE(Prefs::has_key("volume"));
  EXPECT_EQ(Prefs::file_path(), dir.path() / "prefs.json");
}

TEST_F(StoreTest, SaveDataRoundTripsEveryTypeAndWritesAtOnce) {
  ASSERT_TRUE(SaveStore::save("int", 41));
  ASSERT_TRUE(SaveStore::save("float", 2.5f));
  ASSERT_TRUE(SaveStore::save("bool", true));
  ASSERT_TRUE(SaveStore::save("text", "map one"));
  ASSERT_TRUE(SaveStore::save("types", std::vector<int>{0, 1, -1, -1}));
  ASSERT_TRUE(SaveStore::save("weapons", std::vector<bool>{true, false, true}));
  EXPECT_FALSE(SaveStore::dirty());
  SaveStore::reload();  // everything came from the file
  EXPECT_EQ(SaveStore::load_int("int", 0), 41);
  EXPECT_EQ(SaveStore::load_float("float", 0), 2.5f);
  EXPECT_TRUE(SaveStore::load_bool("bool", false));
  EXPECT_EQ(SaveStore::load_string("text", ""), "map one");
  EXPECT_EQ(SaveStore::load_int_array("types", {}), (std::vector<int>{0, 1, -1, -1}));
  EXPECT_EQ(SaveStore::load_bool_array("weapons", {}), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(SaveStore::load_int_array("missing", {0, 1, 2, 3}), (std::vector<int>{0, 1, 2, 3}));
  ASSERT_TRUE(SaveStore::delete_key("int"));
  SaveStore::reload();
  EXPECT_FALSE(SaveStore::has_key("int"));
}

TEST_F(StoreTest, ValuesOfAnotherTypeReadAsTheDefault) {
  SaveStore::save("n", 3);
  SaveStore::save("flags", std::vector<bool>{true});
  SaveStore::save("mixed", std::vector<int>{1, 2});
  EXPECT_EQ(SaveStore::load_string("n", "def"), "def");
  EXPECT_FALSE(SaveStore::load_bool("n", false));
  EXPECT_EQ(SaveStore::load_int_array("flags", {9}), std::vector<int>{9});
  EXPECT_EQ(SaveStore::load_bool_array("mixed", {false}), std::vector<bool>{false});
  EXPECT_EQ(SaveStore::load_float("n", 0), 3.0f);  // a whole number is still a number
  Prefs::set_float("f", 1.5f);
  EXPECT_EQ(Prefs::get_int("f", -1), -1);  // a fraction is not an int
}

// Good state v1, then v2 (v1 becomes the backup), then the main file is spoiled by hand.
struct Spoil {
  const char* what;
  std::string (*spoil)(const std::string& good);
  int gold;          // what each key then reads (-1: the default)
  std::string name;
  int last;
};

TEST_F(StoreTest, ADamagedFileReadsAsFarAsItIsValidAndTheGoodCopyIsKept) {
  const Spoil cases[] = {
      {"not json", [](const std::string&) { return std::string("\x01garbage{{"); }, 100, "one", -1},
      {"truncated", [](const std::string& g) { return g.substr(0, g.find("zlast")); }, 200, "two", -1},
      {"wrong type", [](const std::string&) { return std::string(R"({"gold": "lots", "name": "two"})"); }, -1, "two", -1},
      {"an array", [](const std::string&) { return std::string("[1, 2]"); }, 100, "one", -1},
      {"empty", [](const std::string&) { return std::string(); }, 100, "one", -1},
  };
  for (const Spoil& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(Prefs::file_path());
    fs::remove(dir.path() / "prefs.json.bak");
    Prefs::reload();
    Prefs::set_int("gold", 100);
    Prefs::set_string("name", "one");
    ASSERT_TRUE(Prefs::save());
    Prefs::set_int("gold", 200);
    Prefs::set_string("name", "two");
    Prefs::set_int("zlast", 7);
    ASSERT_TRUE(Prefs::save());
    const std::string backup = slurp(dir.path() / "prefs.json.bak");
    ASSERT_NE(backup.find("one"), std::string::npos);

    const std::string spoiled = c.spoil(slurp(Prefs::file_path()));
    spit(Prefs::file_path(), spoiled);
    Prefs::reload();
    log::take_captured();
    EXPECT_EQ(Prefs::get_int("gold", -1), c.gold);
    EXPECT_EQ(Prefs::get_string("name", "?"), c.name);
    EXPECT_EQ(Prefs::get_int("zlast", -1), c.last);
    EXPECT_NE(log::take_captured().find("error"), std::string::npos) << "the damage is reported";
    EXPECT_EQ(slurp(Prefs::file_path()), spoiled) << "reading never rewrites the file";

    Prefs::set_int("other", 1);
    ASSERT_TRUE(Prefs::save());
    EXPECT_EQ(slurp(dir.path() / "prefs.json.bak"), backup) << "the good copy is not replaced by a bad one";
    Prefs::reload();
    EXPECT_EQ(Prefs::get_int("other"), 1);
  }
}

TEST_F(StoreTest, HostileFilesLoadWithoutHarm) {
  const std::string inputs[] = {
      R"({"gold": 1e999})",
      R"({"gold": 99999999999999999999})",
      R"({"gold": -2147483649})",
      R"({"gold": {"deep": [[[[[[[[[[1]]]]]]]]]]}})",
      "{\"gold\": \"\xff\xfe\"}",
      std::string("{\"gold\"\0: 3}", 12),
      R"({"gold": 5} trailing)",
      std::string(200000, '['),
      "{\"gold\": " + std::string(200000, '['),
  };
  for (auto& text : inputs) {
    spit(SaveStore::file_path(), text);
    SaveStore::reload();
    int gold = SaveStore::load_int("gold", -7);
    EXPECT_TRUE(gold == -7 || gold == 5) << text.substr(0, 40);
    EXPECT_EQ(SaveStore::load_int_array("gold", {1}), std::vector<int>{1});
  }
}

TEST_F(StoreTest, ASaveStoppedBeforeTheRenameLeavesTheOldFileWhole) {
  Prefs::set_int("gold", 10);
  ASSERT_TRUE(Prefs::save());
  const std::string before = slurp(Prefs::file_path());
  Prefs::set_int("gold", 20);
  files::testing::set_fail_before_rename(true);
  EXPECT_FALSE(Prefs::save());
  EXPECT_FALSE(SaveStore::save("x", 1));
  files::testing::set_fail_before_rename(false);
  EXPECT_EQ(slurp(Prefs::file_path()), before);
  EXPECT_TRUE(Prefs::dirty()) << "the change waits for the next save";
  EXPECT_TRUE(SaveStore::dirty());
  EXPECT_TRUE(SaveStore::flush());
  Prefs::reload();
  EXPECT_EQ(Prefs::get_int("gold"), 10);
}

TEST_F(StoreTest, AMissingFileIsRestoredFromTheBackup) {
  SaveStore::save("weapons", std::vector<bool>{true, true});
  SaveStore::save("weapons", std::vector<bool>{true, true, false});
  fs::remove(SaveStore::file_path());
  SaveStore::reload();
  EXPECT_EQ(SaveStore::load_bool_array("weapons", {}), (std::vector<bool>{true, true}));
}

TEST_F(StoreTest, ANewDataDirectoryIsReadAtTheNextUse) {
  Prefs::set_int("gold", 5);
  ASSERT_TRUE(Prefs::save());
  testutil::TempDataDir other;
  EXPECT_FALSE(Prefs::has_key("gold"));
  files::set_data_dir(dir.path());
  EXPECT_EQ(Prefs::get_int("gold"), 5);
}

TEST_F(StoreTest, UnsavedPreferencesAreWrittenByTheAutosaveAndAtShutdown) {
  {
    Engine eng;
    store::ensure_installed();
    store::ensure_installed();
    Prefs::set_int("gold", 77);
    for (int i = 0; i < 10; ++i) eng.run_step_frame();
    EXPECT_TRUE(Prefs::dirty()) << "not before a second of real time";
    eng.time().time_scale = 0;  // an advert on screen does not stop it
    for (int i = 0; i < 45; ++i) eng.run_step_frame();
    EXPECT_FALSE(Prefs::dirty());
    Prefs::set_int("gold", 78);
  }
  Prefs::reload();
  EXPECT_EQ(Prefs::get_int("gold"), 78);
}

TEST_F(StoreTest, NonFiniteFloatsAreRefused) {
  Prefs::set_float("v", 0.5f);
  Prefs::set_float("v", NAN);
  Prefs::set_float("v", INFINITY);
  EXPECT_EQ(Prefs::get_float("v"), 0.5f);
  EXPECT_FALSE(SaveStore::save("v", NAN));
}
