// The adventure's difficulty curve as the level generator's quick player sees it: every level won
// with time to spare, each chapter from its widest clock margin to its narrowest, every chapter
// harder on the whole than the one before, and no classic level over within a few shots.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "family.h"
#include "families/levels/levelfile.h"
#include "families/levels/levelsim.h"
#include "support/owned_dir.h"

namespace {

const dg::Family& levels() {
  for (const auto& f : dg::families())
    if (std::string(f.name) == "levels") return f;
  std::abort();
}

dg::Grid readLevel(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  dg::Grid g;
  std::string err;
  EXPECT_TRUE(dg::decodeLevel(bytes, g, err)) << path << ": " << err;
  return g;
}

class LevelCurve : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    folder_ = new pmtest::OwnedTempDir("pellomira-levels-test-");
    const dg::Family& f = levels();
    for (int j = 0, n = f.jobCount(); j < n; ++j) f.generateJob(folder_->path(), j);
  }
  static void TearDownTestSuite() {
    delete folder_;
    folder_ = nullptr;
  }
  // The margin (lowest clock fill, %) of a level, played with the clock of its group's fastest
  // level, as the generator plays it.
  static dg::PlayResult play(const std::string& relative, bool puzzle, int d) {
    dg::PlayResult r = dg::playLevel(readLevel(folder_->path() + "/" + relative), puzzle, d);
    EXPECT_TRUE(r.won) << relative;
    EXPECT_GE(r.lowestUnits, 60) << relative;
    return r;
  }
  static double margin(const std::string& relative, bool puzzle, int d) {
    return play(relative, puzzle, d).lowestUnits * 100.0 / 266.0;
  }
  static pmtest::OwnedTempDir* folder_;
};

pmtest::OwnedTempDir* LevelCurve::folder_ = nullptr;

TEST_F(LevelCurve, EveryChapterNarrowsItsMarginAndStartsHarderThanTheOneBefore) {
  double previousMean = 101;
  for (int c = 0; c < 12; ++c) {
    const int d = c * 10 + 10 < 25 ? 8 : 7;  // the chapter's fastest clock
    double sum = 0, previous = 101;
    for (int i = 1; i <= 10; ++i) {
      char path[64];
      std::snprintf(path, sizeof path, "dataEN/levelz/adventureclassic/lvla%03d.lvl", c * 10 + i);
      const double m = margin(path, false, d);
      EXPECT_LE(m, previous) << path << ": the margin rises within chapter " << c + 1;
      previous = m;
      sum += m;
    }
    EXPECT_LT(sum / 10, previousMean) << "chapter " << c + 1 << " is on the whole no harder than the one before";
    previousMean = sum / 10;
  }
}

TEST_F(LevelCurve, EveryClassicSeriesNarrowsItsMargin) {
  for (int s = 1; s <= 4; ++s) {
    double previous = 101;
    for (int j = 1; j <= 5; ++j) {
      const std::string path = "dataEN/levelz/singleclassic/lvls" + std::to_string(s) + std::to_string(j) + ".lvl";
      const double m = margin(path, false, 7);
      EXPECT_LE(m, previous) << path;
      previous = m;
    }
  }
}

// A board whose top band holds all the rest falls to one shot: every classic level, the first of
// each chapter and series above all, must still ask for a handful of shots and show a few groups.
TEST_F(LevelCurve, EveryClassicLevelNeedsAHandfulOfShots) {
  struct Series {
    const char* format;
    int first, last, d;
  };
  const Series table[] = {
      {"dataEN/levelz/adventureclassic/lvla%03d.lvl", 1, 24, 8},
      {"dataEN/levelz/adventureclassic/lvla%03d.lvl", 25, 120, 7},
      {"dataEN/levelz/singleclassic/lvls%d.lvl", 11, 15, 7},
      {"dataEN/levelz/singleclassic/lvls%d.lvl", 21, 25, 7},
      {"dataEN/levelz/singleclassic/lvls%d.lvl", 31, 35, 7},
      {"dataEN/levelz/singleclassic/lvls%d.lvl", 41, 45, 7},
  };
  for (const Series& s : table)
    for (int n = s.first; n <= s.last; ++n) {
      char path[64];
      std::snprintf(path, sizeof path, s.format, n);
      EXPECT_GE(play(path, false, s.d).shots, dg::kMinClassicShots) << path;
      EXPECT_GE(dg::colourGroups(readLevel(folder_->path() + "/" + path)), dg::kMinClassicGroups) << path;
    }
}

}  // namespace
