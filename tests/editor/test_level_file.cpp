/*
 * Checks that levels keep their content and their exact bytes through writing and reading, with
 * stored sample files as the reference for both directions. It then pins how tile values outside
 * their range are brought back into it. The remaining tests save and load by name through the save
 * system in a temporary data folder, covering replacement, a failed write, refused names and a
 * missing file.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "editor/level_file.h"
#include "editor/save_system.h"
#include "level_samples.h"
#include "platform/engine/log.h"
#include "platform/files/files.h"
#include "support/temp_dir.h"

using namespace hf;
using namespace hf::testing;

TEST(LevelFile, OurWriterGivesMonosBytesForTheSameLevel) {
  // Both files were written by Mono's binary formatter from classes in a library named as ours.
  EXPECT_EQ(level_file::write(two_tiles()), sample_file("two_tiles.hfmap"));
  EXPECT_EQ(level_file::write(SaveData{}), sample_file("empty.hfmap"));
}

TEST(LevelFile, ReadsFilesOfAnotherWriterWhateverItsLibraryName) {
  struct Case {
    const char* file;
    SaveData want;
  };
  // The last two samples must both give an empty level: a list that is null counts the same as one
  // without tiles.
  for (const Case& c : {Case{"two_tiles.hfmap", two_tiles()}, Case{"other_library_five_tiles.hfmap", five_tiles()},
                        Case{"empty.hfmap", SaveData{}}, Case{"null_list.hfmap", SaveData{}}}) {
    level_file::ReadResult r = level_file::read(sample_file(c.file));
    ASSERT_TRUE(r.level) << c.file << ": " << r.error;
    EXPECT_EQ(*r.level, c.want) << c.file;
  }
}

TEST(LevelFile, RoundTripGivesTheSameTilesAndTheSameBytes) {
  // Counts around the list's capacities, and one whose spare slots need the long null run.
  for (int n : {0, 1, 3, 4, 5, 8, 9, 300}) {
    const SaveData level = many_tiles(n);
    const std::string bytes = level_file::write(level);
    // Writing the same level twice must give equal bytes, as the comparisons of whole files rely
    // on it.
    EXPECT_EQ(level_file::write(level), bytes) << n;
    level_file::ReadResult r = level_file::read(bytes);
    ASSERT_TRUE(r.level) << n << ": " << r.error;
    EXPECT_EQ(*r.level, level) << n;
    // Comparing bytes as well as tiles catches a difference in layout that equal tiles would hide.
    EXPECT_EQ(level_file::write(*r.level), bytes) << n;
  }
}

TEST(LevelFile, NormalisingBringsRotationsAndScalesIntoRange) {
  struct Case {
    TileData in, want;
  };
  const float lo = level_file::kMinScale, hi = level_file::kMaxScale;
  for (const Case& c : {
           // Whole turns are removed, so 725 - 720 gives 5 and 360 gives 0. Scales are limited by
           // size with their sign kept: -0.001 becomes -lo, while 0 has no sign to keep and
           // becomes +lo.
           Case{tile(1, 1, 1, 0, 0, -90), tile(1, 1, 1, 0, 0, 270)},
           Case{tile(1, 1, 1, 0, 0, 360), tile(1, 1, 1, 0, 0, 0)},
           Case{tile(1, 1, 1, 0, 0, 725), tile(1, 1, 1, 0, 0, 5)},
           Case{tile(1, 0, -0.001f, 0, 0, 0), tile(1, lo, -lo, 0, 0, 0)},
           Case{tile(1, 1e9f, -5000, 0, 0, 0), tile(1, hi, -hi, 0, 0, 0)},
           Case{tile(1, 2, 3, 1e9f, -1e9f, 0), tile(1, 2, 3, level_file::kMaxPosition, -level_file::kMaxPosition, 0)},
       })
    EXPECT_EQ(level_file::normalised(c.in), c.want) << c.in.rotation << " " << c.in.scale[0];
  // A rotation a hair below zero must not come out as 360.
  const float r = level_file::normalised(tile(1, 1, 1, 0, 0, -1e-6f)).rotation;
  // Adding 360 to -1e-6 in float gives exactly 360, because neighbouring floats there are about
  // 3e-5 apart. The range includes 0 and excludes 360, so that sum needs its own handling.
  EXPECT_GE(r, 0);
  EXPECT_LT(r, 360);
}

// Each test gets its own empty data folder and an emptied log, so listings and messages come from
// that test alone.
struct LevelStoreTest : ::testing::Test {
  TempDir dir;
  void SetUp() override {
    files::set_data_dir(dir.path());
    log::take_captured();
  }
  // The failure switch lives outside the fixture, so it is cleared here however the test body
  // ended and cannot spoil saves in a later test.
  void TearDown() override { files::testing::set_fail_before_rename(false); }
};

TEST_F(LevelStoreTest, SavingUnderAnExistingNameReplacesTheFileAndTheListingIsSorted) {
  ASSERT_TRUE(SaveSystem::Save("b map", two_tiles()));
  ASSERT_TRUE(SaveSystem::Save("a-map", five_tiles()));
  ASSERT_TRUE(SaveSystem::Save("b map", five_tiles()));
  // Three saves leave two entries, and the order follows the names, not the order of saving.
  EXPECT_EQ(files::list_levels(), (std::vector<std::string>{"a-map", "b map"}));
  auto loaded = SaveSystem::LoadTile("b map");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, five_tiles());
  EXPECT_NE(log::take_captured().find("b map"), std::string::npos);
}

TEST_F(LevelStoreTest, AFailedWriteKeepsTheOldFileWholeAndARefusedNameWritesNothing) {
  ASSERT_TRUE(SaveSystem::Save("keep", two_tiles()));
  // The failure comes before the rename that would put the new file in place, so the old one must
  // still be complete under its name.
  files::testing::set_fail_before_rename(true);
  EXPECT_FALSE(SaveSystem::Save("keep", five_tiles()));
  files::testing::set_fail_before_rename(false);
  EXPECT_EQ(*SaveSystem::LoadTile("keep"), two_tiles());
  EXPECT_FALSE(SaveSystem::Save("../escape", two_tiles()));
  EXPECT_FALSE(SaveSystem::Save("", two_tiles()));
  // The listing also shows that neither the failed write nor the refused names left an extra level
  // behind.
  EXPECT_EQ(files::list_levels(), std::vector<std::string>{"keep"});
}

TEST_F(LevelStoreTest, LoadingNormalisesRecordsAndAMissingFileIsLogged) {
  ASSERT_TRUE(SaveSystem::Save("turned", SaveData{{tile(4, 0, 2, 1, 1, -90)}}));
  auto loaded = SaveSystem::LoadTile("turned");
  ASSERT_TRUE(loaded);
  // The zero scale rises to the minimum and -90 becomes 270, while the values already in range
  // come back unchanged.
  EXPECT_EQ(loaded->tiles.at(0), tile(4, level_file::kMinScale, 2, 1, 1, 270));
  log::take_captured();
  EXPECT_FALSE(SaveSystem::LoadTile("nowhere"));
  EXPECT_NE(log::take_captured().find("nowhere"), std::string::npos);
}
