/*
 * Checks the tile schedule and the level's tile setup. A parameterised table pins tilesBefore and
 * tilesAfter for chosen values of k. A fixture builds a temporary program folder with direction
 * files, moves the working directory into it and drops the file index so that insttiles reads
 * those files. TearDown restores the directory and drops the index again.
 */
#include "gameplay/tiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "gameplay/game.h"
#include "platform/files.h"
#include "platform/globals.h"
#include "support/temp_home.h"

using namespace pm;

namespace {

struct Schedule {
  int k, before, after;
};

class TileScheduleTest : public ::testing::TestWithParam<Schedule> {};

TEST_P(TileScheduleTest, EveryLevelEarnsTwoOrThreeTiles) {
  EXPECT_EQ(tilesBefore(GetParam().k), GetParam().before);
  EXPECT_EQ(tilesAfter(GetParam().k), GetParam().after);
}

// Each row gains after minus before tiles, 2 or 3: k 5 goes from 9 to 12, and k 9 from 19 to 21.
INSTANTIATE_TEST_SUITE_P(Chapter, TileScheduleTest,
                         ::testing::Values(Schedule{1, 0, 2}, Schedule{2, 2, 5}, Schedule{5, 9, 12},
                                           Schedule{9, 19, 21}, Schedule{10, 21, 23}));

// A program folder of its own with direction files for chapters 2 and 3 (and none for 4).
class InstTilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetglobals();
    dir_ = pmtest::makeTempDir("tiles");
    // Chapter 2 uses CRLF line ends and chapter 3 has no final newline, so both forms have to read
    // back as numbers.
    write(2, "-1\r\n1\r\n");
    write(3, "-1\n-1");
    oldDir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    files::forgetIndex();
  }
  void TearDown() override {
    std::filesystem::current_path(oldDir_);
    files::forgetIndex();
  }
  void write(int chapter, const std::string& text) {
    std::string folder = dir_ + "/dataEN/BG/bg" + std::to_string(chapter);
    std::filesystem::create_directories(folder);
    std::ofstream(folder + "/direction.txt") << text;
  }
  std::string dir_;
  std::filesystem::path oldDir_;
};

TEST_F(InstTilesTest, FirstLevelOfAChapterStartsEmptyAndReadsItsChaptersFile) {
  // Level 11 is the first level of chapter 2, so it has no tiles yet and takes the directions -1
  // and 1 from that chapter's file.
  level = 11;
  insttiles();
  EXPECT_EQ(tileA, 0);
  EXPECT_EQ(tilefit[1], 0);
  EXPECT_EQ(directionx, -1);
  EXPECT_EQ(directiony, 1);
  EXPECT_EQ(tilex[1], 908);
  EXPECT_EQ(tiley[1], 266);
}

TEST_F(InstTilesTest, TenthLevelStartsWith21TilesInPlaceMirroredOnBothAxes) {
  level = 30;
  insttiles();
  EXPECT_EQ(tileA, 21);
  EXPECT_EQ(tilefit[21], 40);
  EXPECT_EQ(tilefit[22], 0);
  // A direction of -1 mirrors that axis. Here x 116 becomes 908 and y 266 becomes 502, pairs that
  // sum to 1024 and 768.
  EXPECT_EQ(tilex[1], 908);
  EXPECT_EQ(tiley[1], 502);
}

TEST_F(InstTilesTest, MissingDirectionFileLeavesTheLayoutUnmirrored) {
  level = 35;
  insttiles();
  EXPECT_EQ(tilex[1], 116);
  EXPECT_EQ(tiley[1], 266);
}

}  // namespace
