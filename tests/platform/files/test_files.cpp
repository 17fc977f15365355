/*
 * Checks the file layer against real files in a folder made for each test. The tests lay out
 * files, folders and links, then ask for listings, paths, reads and writes. Refusals come back as
 * an empty result or false, so most checks only look at that. A switch that makes writes fail
 * halfway is shared by the whole process and has to be put back after use.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/files/files.h"
#include "platform/files/temp_data_dir.h"

using namespace hf;
namespace fs = std::filesystem;

namespace {

// The unnamed stream is destroyed at the end of the statement, so the text is on disk before the
// caller goes on.
void touch(const fs::path& p, const std::string& text = "x") { std::ofstream(p) << text; }

struct FilesTest : ::testing::Test {
  testutil::TempDataDir dir;
  // Runs even when a failed ASSERT leaves a test early, so the failure switch cannot leak into the
  // next test.
  void TearDown() override { files::testing::set_fail_before_rename(false); }
};

}  // namespace

TEST_F(FilesTest, DataDirIsTheOneSetAndTheLevelFolderIsMadeUnderIt) {
  EXPECT_EQ(files::data_dir(), dir.path());
  fs::path levels = files::level_dir();
  EXPECT_EQ(levels.parent_path(), dir.path());
  EXPECT_TRUE(fs::is_directory(levels));
}

TEST_F(FilesTest, ListingHoldsOnlyRegularFilesWithTheExtensionSortedByName) {
  fs::path d = files::level_dir();
  // Upper case sorts before lower case, so B comes first. The bare extension and the temporary
  // name must both be left out.
  for (auto n : {"b.hfmap", "a.hfmap", "B.hfmap", "c.txt", "x.hfmap.tmp-1-1", ".hfmap"}) touch(d / n);
  fs::create_directory(d / "folder.hfmap");
  // The link points to a regular file with the right extension and is still not listed.
  fs::create_symlink(d / "a.hfmap", d / "link.hfmap");
  EXPECT_EQ(files::list_files(d, ".hfmap"), (std::vector<std::string>{"B.hfmap", "a.hfmap", "b.hfmap"}));
  EXPECT_TRUE(files::list_files(d / "missing", ".hfmap").empty());
}

TEST_F(FilesTest, LevelListingGivesValidMapNamesInTheSameOrder) {
  fs::path d = files::level_dir();
  for (auto n : {"zeta.hfmap", "Arena 2.hfmap", "arena_1.hfmap", "bad!name.hfmap", "notes.txt"}) touch(d / n);
  // The extension is cut off, and the name with the exclamation mark is dropped because it breaks
  // the map name rule.
  EXPECT_EQ(files::list_levels(), (std::vector<std::string>{"Arena 2", "arena_1", "zeta"}));
}

TEST_F(FilesTest, MapNamesFollowTheEditorRule) {
  struct Case {
    std::string name;
    bool ok;
  } cases[] = {
      {"Map 1", true},       {"a-b_c", true},   {std::string(64, 'm'), true}, {"", false},
      {std::string(65, 'm'), false}, {"../x", false}, {"a/b", false},  {"a.b", false},
      {"é", false},          {std::string("a\0b", 3), false}, {"..", false}, {"tab\t", false},
  };
  for (auto& c : cases) EXPECT_EQ(files::valid_map_name(c.name), c.ok) << c.name;
  EXPECT_FALSE(files::level_path("../x"));
  EXPECT_EQ(files::level_path("Map 1")->filename(), "Map 1.hfmap");
}

TEST_F(FilesTest, ChildPathsStayInsideTheirFolder) {
  fs::path d = dir.path();
  for (auto bad : {"../x", "..", ".", "", "a/b", "/etc/passwd", "a/../../b"}) EXPECT_FALSE(files::child_path(d, bad)) << bad;
  EXPECT_EQ(*files::child_path(d, "prefs.json"), d / "prefs.json");
  // A trailing slash on the folder must not change the resulting path.
  EXPECT_EQ(*files::child_path(d.string() + "/", "x"), d / "x");
  // The name itself is harmless; it is refused because it is a link leading out of the folder.
  fs::create_symlink("/etc/hostname", d / "sneaky");
  EXPECT_FALSE(files::child_path(d, "sneaky"));
}

TEST_F(FilesTest, ReadIsCappedAndRefusesWhatIsNotARegularFile) {
  fs::path f = dir.path() / "f";
  touch(f, "hello");
  EXPECT_EQ(files::read_file(f, 5), "hello");
  // The cap is inclusive, and a file of 5 bytes against a cap of 4 gives nothing, not a shortened
  // text.
  EXPECT_FALSE(files::read_file(f, 4));
  EXPECT_FALSE(files::read_file(dir.path() / "missing", 100));
  EXPECT_FALSE(files::read_file(dir.path(), 100));
  fs::create_symlink(f, dir.path() / "link");
  EXPECT_FALSE(files::read_file(dir.path() / "link", 100));
}

TEST_F(FilesTest, AtomicWriteReplacesAndDeleteRemoves) {
  fs::path f = dir.path() / "levels" / "m.hfmap";
  ASSERT_TRUE(files::write_file_atomic(f, "one"));
  ASSERT_TRUE(files::write_file_atomic(f, "two"));
  EXPECT_EQ(files::read_file(f, 100), "two");
  // The empty extension filters nothing out, so a leftover file of another name would show up
  // here.
  EXPECT_EQ(files::list_files(f.parent_path(), ""), std::vector<std::string>{"m.hfmap"});  // no temp left
  EXPECT_TRUE(files::delete_file(f));
  EXPECT_FALSE(files::delete_file(f));
  EXPECT_FALSE(files::file_exists(f));
}

TEST_F(FilesTest, AWriteStoppedBeforeTheRenameLeavesTheOldFileWhole) {
  fs::path f = dir.path() / "m.hfmap";
  ASSERT_TRUE(files::write_file_atomic(f, "the old level"));
  files::testing::set_fail_before_rename(true);
  EXPECT_FALSE(files::write_file_atomic(f, "the new level"));
  files::testing::set_fail_before_rename(false);
  EXPECT_EQ(files::read_file(f, 100), "the old level");
  EXPECT_EQ(files::list_files(dir.path(), ".hfmap"), std::vector<std::string>{"m.hfmap"});
}

TEST_F(FilesTest, AFailedWriteReportsFailure) {
  fs::path blocker = dir.path() / "blocker";
  touch(blocker);
  EXPECT_FALSE(files::write_file_atomic(blocker / "x", "data"));  // parent is a file
}
