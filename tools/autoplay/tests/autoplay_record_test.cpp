// The automatic player's level names, its table's closing lines and its margin sheet.
#include <gtest/gtest.h>

#include <png.h>

#include <sstream>

#include "autoplay/plot.h"
#include "autoplay/record.h"
#include "autoplay/runs.h"
#include "support/temp_home.h"

namespace {

TEST(AutoplayNames, NameEveryLevelAPlayerCanReachAndNothingElse) {
  struct Case {
    const char* name;
    bool ok;
    int gametype, level;
  } cases[] = {
      {"1", true, 1, 1},          {"120", true, 1, 120},          {"121", false, 0, 0},
      {"0", false, 0, 0},         {"classic1-3", true, 5, 3},     {"classic2-5", true, 6, 5},
      {"classic3-1", false, 0, 0},  // series 3 and 4 are offered by no screen
      {"puzzles4-5", true, 14, 5}, {"puzzles2-6", false, 0, 0},   {"endless-2", true, 2, 2},
      {"endless-6", false, 0, 0},  {"17x", false, 0, 0},          {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    int gametype = 0, level = 0;
    EXPECT_EQ(ap::parseLevelName(c.name, gametype, level), c.ok) << c.name;
    // Level and game type are compared only for valid names, since a rejected name may still have
    // written them.
    if (!c.ok) continue;
    EXPECT_EQ(gametype, c.gametype) << c.name;
    EXPECT_EQ(level, c.level) << c.name;
  }
}

// Adventure levels 1 to 3 are played, with level 2 lost, and their lowest clocks are 226, 186 and
// 146 units. Level 4 is unplayed, and the endless record, won, is not winnable.
std::vector<ap::Record> sample() {
  std::vector<ap::Record> v;
  for (int l = 1; l <= 3; ++l) {
    ap::Record r = ap::adventureRecord(l);
    r.played = true;
    r.won = l != 2;
    r.lowestUnits = 266 - 40 * l;
    v.push_back(r);
  }
  v.push_back(ap::adventureRecord(4));  // never played: still one of the levels to win
  ap::Record e = ap::singleRecord(2, 1);
  e.played = e.won = true;
  v.push_back(e);
  return v;
}

// The four adventure records are the levels to win, and levels 1 and 3 are won on the first try,
// giving 2 of 4; the endless record adds to neither count.
TEST(AutoplaySummary, TheLastLineCountsTheWinnableLevelsWonOnTheFirstTry) {
  std::ostringstream out;
  ap::printSummary(out, sample());
  const std::string s = out.str();
  // Searching back from size - 2 skips the final newline and finds the one before the last line.
  EXPECT_EQ(s.substr(s.rfind('\n', s.size() - 2) + 1), "won 2 of 4 levels\n");
  // Level 3 has the lowest clock (146 units) of the chapter.
  EXPECT_NE(s.find("A003"), std::string::npos) << "the hardest level of chapter 1 is named";
}

// The fill is lowestUnits * 100 / 266, so 133 units give 50.0% and 0 give 0.0%.
TEST(AutoplaySummary, EveryRowShowsTheOutcomeAndTheLowestFill) {
  struct Case {
    bool won, wonLater;
    int units;
    const char* outcome;
    const char* fill;
  } cases[] = {{true, false, 266, "won", "100.0%"}, {false, true, 133, "won-late", "50.0%"},
               {false, false, 0, "lost", "0.0%"}};
  for (const Case& c : cases) {
    ap::Record r = ap::adventureRecord(7);
    r.played = true;
    r.won = c.won;
    r.wonLater = c.wonLater;
    r.lowestUnits = c.units;
    std::ostringstream out;
    ap::printRow(out, r);
    EXPECT_NE(out.str().find(c.outcome), std::string::npos) << out.str();
    EXPECT_NE(out.str().find(c.fill), std::string::npos) << out.str();
  }
}

TEST(AutoplaySheet, IsAPngOfThePlotWithTheTenPercentLine) {
  const std::string path = pmtest::makeTempDir("sheet") + "/margin.png";
  ASSERT_TRUE(ap::writeMarginSheet(path, sample(), "test"));
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&img, path.c_str()));
  img.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> px(PNG_IMAGE_SIZE(img));
  ASSERT_TRUE(png_image_finish_read(&img, nullptr, px.data(), 0, nullptr));
  EXPECT_EQ(img.width, 1400u);
  EXPECT_EQ(img.height, 620u);
  // The dashed red line at 10 %: y = 56 + 500 * 0.9 = 506, its first dash starts at x 70.
  const unsigned char* p = &px[(506 * img.width + 74) * 3];
  // The pixel must be red: a high red channel and a low green one.
  EXPECT_GT(p[0], 200);
  EXPECT_LT(p[1], 140);
}

}  // namespace
