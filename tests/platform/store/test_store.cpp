/*
 * Exercises two key-value stores over real files in a temporary data directory: Prefs, which holds
 * changes in memory until a save or the engine's autosave, and SaveStore, which writes at each
 * save. The tests save, alter the files on disk by hand, call reload to forget the values in
 * memory, then check what a fresh read returns and which files remain. The longest test walks a
 * table of damaged files and expects values to be merged from the main file and its backup. The
 * stores and the injected rename failure are global state, which the fixture resets around each
 * test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/files/files.h"
#include "platform/files/temp_data_dir.h"
#include "platform/store/prefs.h"
#include "platform/store/flat_record.h"
#include "platform/store/save_store.h"
#include "platform/store/store_system.h"

using namespace hf;
namespace fs = std::filesystem;

namespace {

// Passes 1 << 20 bytes as the limit. A failed read becomes the text <missing>, so a comparison
// reports it instead of throwing.
std::string slurp(const fs::path& p) { return files::read_file(p, 1 << 20).value_or("<missing>"); }
// The stream is a temporary that closes at the end of the statement, so the text is in the file
// before the caller goes on. Opening it truncates any earlier content, and binary mode leaves the
// bytes as given.
void spit(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

struct StoreTest : ::testing::Test {
  testutil::TempDataDir dir;
  void SetUp() override {
    Prefs::reload();
    SaveStore::reload();
    log::take_captured();
  }
  void TearDown() override {
    // Switched off here as well as in the tests, since a failed ASSERT leaves a test early and the
    // setting would carry over into the next one.
    files::testing::set_fail_before_rename(false);
    Prefs::reload();
    SaveStore::reload();
  }
};

}  // namespace

TEST_F(StoreTest, PreferencesRoundTripEveryTypeThroughTheFile) {
  Prefs::set_int("gold", -12345);
  Prefs::set_float("volume", 0.125f);
  // The quotes and the newline have to be escaped in the file to come back unchanged.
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
  // Nothing is left to flush, although no test line asked for a write beyond the saves themselves.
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
  // An array whose elements have another type is refused as a whole: the caller's default comes
  // back, not a converted or partly filled array.
  EXPECT_EQ(SaveStore::load_int_array("flags", {9}), std::vector<int>{9});
  EXPECT_EQ(SaveStore::load_bool_array("mixed", {false}), std::vector<bool>{false});
  EXPECT_EQ(SaveStore::load_float("n", 0), 3.0f);  // a whole number is still a number
  Prefs::set_float("f", 1.5f);
  EXPECT_EQ(Prefs::get_int("f", -1), -1);  // a fraction is not an int
}

// Runs its scope as an unprivileged user when the tests run as root, so that file modes apply.
class AsPlainUser {
 public:
  // Root ignores mode bits, so a file of mode 000 would still be readable and a folder of mode
  // 0555 still writable. Only the effective user changes, which lets the destructor return to
  // root. If the switch fails, or the tests do not run as root, switched_ stays false and the
  // destructor does nothing.
  AsPlainUser() {
    if (::geteuid() == 0) switched_ = ::seteuid(65534) == 0;
  }
  ~AsPlainUser() {
    if (switched_) (void)::seteuid(0);
  }
  // A copy would switch back to root when it died, while the first object's scope was still
  // running.
  AsPlainUser(const AsPlainUser&) = delete;

 private:
  bool switched_ = false;
};

// The files kept aside for a store: <file>.<reason>-<UTC time>[-n], by reason.
std::multimap<std::string, fs::path> kept_aside(const fs::path& dir, const std::string& file) {
  static const std::regex name(R"(\.([a-z-]+)-\d{8}T\d{6}Z(-\d+)?)");
  std::multimap<std::string, fs::path> out;
  for (auto& e : fs::directory_iterator(dir)) {
    std::string n = e.path().filename().string();
    std::smatch m;
    // The clamp keeps substr from throwing on names shorter than file; the prefix itself is tested
    // in the condition below, where the remainder must match the pattern completely.
    std::string rest = n.substr(std::min(n.size(), file.size()));
    if (n.rfind(file, 0) == 0 && std::regex_match(rest, m, name)) out.emplace(m[1].str(), e.path());
  }
  return out;
}

// The state every case starts from: v1 saved, then v2 (v1 is then the backup).
constexpr int kGoldV1 = 100, kExpV1 = 20, kGoldV2 = 200, kExpV2 = 30;

// How a case spoils the two files; `main` and `backup` are the good texts, returned spoiled
// (nullopt: leave the file as it is; "" with remove: delete it).
struct DamagedStore {
  const char* what;
  // Called after both saves. A case may edit the texts, which the loop then writes out, or act on
  // the folder directly, as the mode and folder cases do.
  std::function<void(const fs::path& dir, std::string& main, std::optional<std::string>& backup)> spoil;
  const char* main_reason;    // the reason the main file is kept aside under; "" none
  const char* backup_reason;  // the same for the backup
  // The mix shows where each value came from: gold 100 with experience 30 means that gold was
  // taken from the backup and experience from the damaged main file.
  int gold, exp;              // what the game then reads
  std::string name;
  // When false, the save must fail, both files must stay where they are and the change must remain
  // in memory.
  bool can_save = true;
};

// Wraps a 1 in depth pairs of brackets: nested(2) is [[1]].
std::string nested(int depth) { return std::string(depth, '[') + "1" + std::string(depth, ']'); }

TEST_F(StoreTest, ADamagedStoreIsKeptAsideWholeAndTheReadableValuesAreKept) {
  using Opt = std::optional<std::string>;
  const auto keep = [](const fs::path&, std::string&, Opt&) {};
  // The cuts rely on the members being written in the order experience, gold, name, zlast. Cutting
  // the main file before gold leaves only experience 30, so gold 100 and name "one" come from the
  // backup; cutting before zlast loses nothing the test reads, so all values are those of v2. A
  // reason of damaged goes with text that is not complete JSON, wrong-shape with text that parses
  // but is not a flat object.
  const DamagedStore cases[] = {
      {"one changed byte near the start, no backup",
       [](const fs::path&, std::string& m, Opt& b) { m[3] = '#', b = ""; }, "damaged", "", 0, 0, "?"},
      {"unreadable (mode 000)", [](const fs::path& d, std::string&, Opt&) { fs::permissions(d / "prefs.json", fs::perms::none); },
       "unreadable", "", kGoldV1, kExpV1, "one"},
      {"larger than the cap", [](const fs::path&, std::string& m, Opt&) { m += std::string(store::kMaxStoreBytes, ' '); },
       "too-large", "", kGoldV1, kExpV1, "one"},
      {"empty", [](const fs::path&, std::string& m, Opt&) { m.clear(); }, "damaged", "", kGoldV1, kExpV1, "one"},
      {"cut short between members", [](const fs::path&, std::string& m, Opt&) { m = m.substr(0, m.find("\"zlast")); },
       "damaged", "", kGoldV2, kExpV2, "two"},
      // 200 cut to 2 is not a value the reader can vouch for: the backup's 100 is read instead.
      {"cut short inside a number", [](const fs::path&, std::string& m, Opt&) { m = m.substr(0, m.find("200") + 1); },
       "damaged", "", kGoldV1, kExpV2, "one"},
      {"garbage", [](const fs::path&, std::string& m, Opt&) { m = "\x01garbage{{"; }, "damaged", "", kGoldV1, kExpV1, "one"},
      {"an array", [](const fs::path&, std::string& m, Opt&) { m = "[1, 2]"; }, "wrong-shape", "", kGoldV1, kExpV1, "one"},
      {"a string", [](const fs::path&, std::string& m, Opt&) { m = "\"gold\""; }, "wrong-shape", "", kGoldV1, kExpV1, "one"},
      {"null", [](const fs::path&, std::string& m, Opt&) { m = "null"; }, "wrong-shape", "", kGoldV1, kExpV1, "one"},
      {"trailing garbage", [](const fs::path&, std::string& m, Opt&) { m += "trailing"; }, "damaged", "", kGoldV2, kExpV2,
       "two"},
      {"a NaN token", [](const fs::path&, std::string& m, Opt&) { m = R"({"experience": 30, "gold": NaN, "name": "two"})"; },
       "damaged", "", kGoldV1, kExpV2, "one"},
      {"20000 nested arrays", [](const fs::path&, std::string& m, Opt&) { m = R"({"experience": 30, "gold": )" + nested(20000) + "}"; },
       "wrong-shape", "", kGoldV1, kExpV2, "one"},
      {"a nested object", [](const fs::path&, std::string& m, Opt&) { m = R"({"experience": 30, "gold": {"a": 1}})"; },
       "wrong-shape", "", kGoldV1, kExpV2, "one"},
      {"a folder in the file's place",
       [](const fs::path& d, std::string&, Opt&) {
         // The file has to go first, since a directory cannot be created under a name in use. The
         // inner folder lets the test see that the whole tree was moved aside.
         fs::remove(d / "prefs.json");
         fs::create_directories(d / "prefs.json" / "inner");
       },
       "not-a-file", "", kGoldV1, kExpV1, "one"},
      {"the file and its backup both bad",
       [](const fs::path&, std::string& m, Opt& b) {
         // The main file keeps only experience 30, and the backup keeps experience 20 and gold
         // 100. The main file wins for experience, gold comes from the backup, and name is in
         // neither, so the default "?" is read.
         m = m.substr(0, m.find("\"gold"));
         b = b->substr(0, b->find("\"name"));
       },
       "damaged", "damaged", kGoldV1, kExpV2, "?"},
      {"a read-only data folder", [](const fs::path&, std::string& m, Opt&) { m = m.substr(0, m.find("\"gold")); }, "", "",
       kGoldV1, kExpV2, "one", false},
      {"a good file", keep, "", "", kGoldV2, kExpV2, "two"},
  };
  for (const DamagedStore& c : cases) {
    SCOPED_TRACE(c.what);
    for (auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
    // Drops what the case before left in memory, including the unsaved change of the read-only
    // case.
    Prefs::reload();
    Prefs::set_int("gold", kGoldV1);
    Prefs::set_int("experience", kExpV1);
    Prefs::set_string("name", "one");
    ASSERT_TRUE(Prefs::save());
    Prefs::set_int("gold", kGoldV2);
    Prefs::set_int("experience", kExpV2);
    Prefs::set_string("name", "two");
    // Present in v2 alone, as a last member that can be cut off without touching the values being
    // compared.
    Prefs::set_int("zlast", 7);
    ASSERT_TRUE(Prefs::save());

    const fs::path main = Prefs::file_path(), backup = dir.path() / "prefs.json.bak";
    std::string m = slurp(main);
    std::optional<std::string> b = slurp(backup);
    const std::string m_before = m, b_before = *b;
    c.spoil(dir.path(), m, b);
    // Only edited texts are written. Writing unconditionally would disturb the cases that changed
    // the file itself, such as the folder now in its place.
    if (m != m_before) spit(main, m);
    if (b && b->empty()) fs::remove(backup);
    else if (b && *b != b_before) spit(backup, *b);
    // What lies in each file's place now, to find byte for byte among the kept copies.
    const bool main_is_folder = fs::is_directory(main);
    // The limit is 1 << 30 because the oversized case exceeds what slurp asks for. If the file
    // cannot be read at all, the text known from memory is used.
    const std::string bad_main = main_is_folder ? "" : files::read_file(main, 1u << 30).value_or(m);
    const std::string bad_backup = fs::exists(backup) ? slurp(backup) : "";

    // The file has to be read at the first get, inside the plain-user scope, and not here: root
    // could read the mode 000 file and the case would prove nothing. Taking the log now leaves
    // only this case's lines for the check below.
    Prefs::reload();
    log::take_captured();
    // Full access for everyone lets the unprivileged user create and rename files in a folder that
    // root may own; 0555 forbids both.
    fs::permissions(dir.path(), c.can_save ? fs::perms::all : fs::perms(0555));
    {
      AsPlainUser plain;
      EXPECT_EQ(Prefs::get_int("gold", 0), c.gold);
      EXPECT_EQ(Prefs::get_int("experience", 0), c.exp);
      EXPECT_EQ(Prefs::get_string("name", "?"), c.name);
      // The game plays on: what it earns is saved, or kept in memory while it cannot be.
      Prefs::set_int("gold", c.gold + 5);
      EXPECT_EQ(Prefs::save(), c.can_save);
    }
    // Restored before any check can end the test, so that the folder can be emptied by the next
    // case or the fixture.
    fs::permissions(dir.path(), fs::perms(0755));
    const std::string log_text = log::take_captured();

    auto aside = kept_aside(dir.path(), "prefs.json");
    auto backup_aside = kept_aside(dir.path(), "prefs.json.bak");
    for (auto it = aside.begin(); it != aside.end();)  // the backup's copies also start with prefs.json.
      it = it->second.filename().string().rfind("prefs.json.bak", 0) == 0 ? aside.erase(it) : std::next(it);
    // Looking at the first character tells an empty reason from a real one: no copy is expected
    // for the former, exactly one for the latter.
    ASSERT_EQ(aside.size(), *c.main_reason ? 1u : 0u) << log_text;
    if (*c.main_reason) {
      const fs::path& kept = aside.begin()->second;
      EXPECT_EQ(aside.begin()->first, c.main_reason);
      if (main_is_folder)
        EXPECT_TRUE(fs::is_directory(kept / "inner"));
      else
        EXPECT_EQ(files::read_file(kept, 1u << 30), bad_main) << "kept byte for byte";
      EXPECT_NE(log_text.find(kept.filename().string()), std::string::npos) << "the log tells where";
    }
    ASSERT_EQ(backup_aside.size(), *c.backup_reason ? 1u : 0u);
    if (*c.backup_reason) {
      EXPECT_EQ(slurp(backup_aside.begin()->second), bad_backup);
    }
    if (!c.can_save) {
      EXPECT_EQ(slurp(main), bad_main) << "a file that cannot be moved aside is never written over";
      EXPECT_TRUE(Prefs::dirty());
      continue;
    }
    // The new file is whole, small, and holds what was read plus what was earned.
    const std::string saved = slurp(main);
    EXPECT_TRUE(store::read_flat_record(saved).whole);
    // The small size shows that neither the padding of the oversized case nor the nested arrays
    // were carried into the new file.
    EXPECT_LT(saved.size(), 200u);
    Prefs::reload();
    EXPECT_EQ(Prefs::get_int("gold", 0), c.gold + 5);
    EXPECT_EQ(Prefs::get_int("experience", 0), c.exp);
  }
}

TEST_F(StoreTest, AValueOfTheWrongTypeKeepsACopyAsideAndTheBackup) {
  Prefs::set_int("gold", 100);
  ASSERT_TRUE(Prefs::save());
  const std::string good = slurp(Prefs::file_path());
  Prefs::set_int("gold", 200);
  ASSERT_TRUE(Prefs::save());
  const std::string spoiled = R"({"experience": 9, "gold": "lots"})";
  spit(Prefs::file_path(), spoiled);
  Prefs::reload();
  // The text is a well-formed flat object, so the mismatch shows when gold is asked for as an int.
  // The caller's default is returned, not the 100 that the backup holds.
  EXPECT_EQ(Prefs::get_int("gold", -1), -1);
  EXPECT_EQ(Prefs::get_int("experience", -1), 9);
  Prefs::set_int("gold", 1);
  ASSERT_TRUE(Prefs::save());
  auto aside = kept_aside(dir.path(), "prefs.json");
  ASSERT_EQ(aside.count("wrong-type"), 1u);
  EXPECT_EQ(slurp(aside.find("wrong-type")->second), spoiled);
  // The backup still holds gold 100 from the first save; an ordinary save would have replaced it
  // with the file being overwritten.
  EXPECT_EQ(slurp(dir.path() / "prefs.json.bak"), good) << "the good copy is not replaced by a bad one";
}

TEST_F(StoreTest, EveryInterruptedSaveLeavesOnlyTemporariesTheNextStartRemoves) {
  Prefs::set_int("gold", 10);
  ASSERT_TRUE(Prefs::save());
  files::testing::set_fail_before_rename(true);
  for (int i = 0; i < 3; ++i) {
    Prefs::set_int("gold", 11 + i);
    EXPECT_FALSE(Prefs::save());
  }
  files::testing::set_fail_before_rename(false);
  spit(dir.path() / "prefs.json.bak.tmp-4242", "x");
  fs::create_directories(files::level_dir());
  spit(files::level_dir() / "arena.hfmap.tmp-4242-3", "x");
  spit(dir.path() / "notes.tmp-x", "kept: not a temporary's name");
  // Three interrupted saves leave one temporary each, and the planted backup temporary makes four.
  // The one among the levels is not counted, as this iterator does not descend, and notes.tmp-x
  // does not have a temporary's name.
  int temporaries = 0;
  for (auto& e : fs::directory_iterator(dir.path()))
    temporaries += files::is_temporary_name(e.path().filename().string());
  EXPECT_EQ(temporaries, 4);
  Prefs::reload();
  EXPECT_EQ(Prefs::get_int("gold"), 10) << "a temporary is never taken for the store";
  // Claiming the directory does the clean-up, and it reaches into the levels folder too: the
  // recursive listing below finds no arena file.
  EXPECT_EQ(files::claim_data_dir(), "");
  std::vector<std::string> left;
  for (auto& e : fs::recursive_directory_iterator(dir.path())) left.push_back(e.path().filename().string());
  // Directory iteration has no fixed order, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"levels", "notes.tmp-x", "prefs.json", "prefs.json.bak"}));
}

TEST_F(StoreTest, HostileFilesLoadWithoutHarm) {
  // Covers numbers too large for a double or an int (-2147483649 is one below the smallest 32-bit
  // value), nesting inside a value, bytes that are not UTF-8, and brackets deep enough to exhaust
  // the stack of a plainly recursive parser. The explicit length 12 is needed because the text
  // contains a NUL, at which the string constructor would otherwise stop.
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
    // 5 is allowed for the input with trailing text, whose member is readable; a value that was
    // clamped, wrapped or cut would be neither 5 nor the default.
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
  // The value is kept in memory although its write failed, which is why the flush below can still
  // write it once renames work again.
  EXPECT_FALSE(SaveStore::save("x", 1));
  files::testing::set_fail_before_rename(false);
  EXPECT_EQ(slurp(Prefs::file_path()), before);
  EXPECT_TRUE(Prefs::dirty()) << "the change waits for the next save";
  EXPECT_TRUE(SaveStore::dirty());
  EXPECT_TRUE(SaveStore::flush());
  // Forgets the unsaved 20, so the next read shows what the untouched file holds.
  Prefs::reload();
  EXPECT_EQ(Prefs::get_int("gold"), 10);
}

TEST_F(StoreTest, AMissingFileIsRestoredFromTheBackup) {
  SaveStore::save("weapons", std::vector<bool>{true, true});
  // This save turns the first file into the backup, so the restored array is the older one with
  // two elements, not three.
  SaveStore::save("weapons", std::vector<bool>{true, true, false});
  fs::remove(SaveStore::file_path());
  SaveStore::reload();
  EXPECT_EQ(SaveStore::load_bool_array("weapons", {}), (std::vector<bool>{true, true}));
}

TEST_F(StoreTest, ANewDataDirectoryIsReadAtTheNextUse) {
  Prefs::set_int("gold", 5);
  ASSERT_TRUE(Prefs::save());
  // Creating a second directory object redirects the stores. No reload is called here or after
  // switching back, so they must notice the change of directory by themselves.
  testutil::TempDataDir other;
  EXPECT_FALSE(Prefs::has_key("gold"));
  files::set_data_dir(dir.path());
  EXPECT_EQ(Prefs::get_int("gold"), 5);
}

TEST_F(StoreTest, UnsavedPreferencesAreWrittenByTheAutosaveAndAtShutdown) {
  {
    Engine eng;
    store::ensure_installed();
    // A repeated installation must be harmless.
    store::ensure_installed();
    Prefs::set_int("gold", 77);
    for (int i = 0; i < 10; ++i) eng.run_step_frame();
    EXPECT_TRUE(Prefs::dirty()) << "not before a second of real time";
    eng.time().time_scale = 0;  // an advert on screen does not stop it
    // At 0.02 s a frame, the ten frames above make 0.2 s and these bring the total to 1.1 s, past
    // the one-second mark.
    for (int i = 0; i < 45; ++i) eng.run_step_frame();
    EXPECT_FALSE(Prefs::dirty());
    // No frame follows, so only the engine's destruction at the end of this scope can write 78.
    Prefs::set_int("gold", 78);
  }
  // Without the reload, the check would be met by the value still in memory.
  Prefs::reload();
  EXPECT_EQ(Prefs::get_int("gold"), 78);
}

TEST_F(StoreTest, NonFiniteFloatsAreRefused) {
  Prefs::set_float("v", 0.5f);
  Prefs::set_float("v", NAN);
  Prefs::set_float("v", INFINITY);
  // A refused value leaves the earlier one in place instead of clearing the key. JSON has no
  // spelling for NaN or infinity, so neither could be written to the file as a number.
  EXPECT_EQ(Prefs::get_float("v"), 0.5f);
  EXPECT_FALSE(SaveStore::save("v", NAN));
}
