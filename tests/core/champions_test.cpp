/*
 * Checks the champion tables against their files in a fresh user folder. savechampions writes
 * three fixed-size files, checkchampions ranks a finished game's points and rewrites them, and
 * loadchampions reads them back. The byte layout is fixed by the tests: single totals and level
 * bests are 15 and 35 records of 16 bytes (a 4-byte score, then a 12-byte name), and adventure
 * records take 20 bytes (score, level reached, name). Names are space-padded to 12 on save, in
 * memory too, and trimmed on load. A damaged file loads as an empty table.
 */
#include "core/champions.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/constants.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "gameplay/game.h"
#include "platform/globals.h"
#include "support/game_harness.h"
#include "support/temp_home.h"

namespace {

class ChampionsTest : public ::testing::Test {
 protected:
  // Each test gets its own temp userpath, so files never carry over; player 1 is "Bo", whose
  // padded name the checks expect.
  void SetUp() override {
    pm::resetglobals();
    pm::userpath = pmtest::makeTempDir("champions") + "/";
    pm::aktplayer = 1;
    pm::player[1] = "Bo";
  }
  std::string bytes(const char* name) const { return pmtest::readBytes(pm::userpath + name); }
  // Adventure table with scores 1500, 1400, ..., 100 at ranks 1..15.
  void fillAdventureTable() {
    for (int i = 1; i <= 15; i++) {
      pm::adscore[i] = 1600 - 100 * i;
      pm::adchamp[i] = "P" + std::to_string(i);
      pm::adchlevel[i] = i;
    }
  }
};

TEST_F(ChampionsTest, EmptyTablesHaveTheirFixedSizesAndSpaces) {
  // Saving with def empties the tables first, which this score reading 0 afterwards shows.
  pm::adscore[3] = 50;
  pm::savechampions(pm::def);
  std::string s = bytes("singlechampions.ppp"), l = bytes("singlelevelchampions.ppp"), a = bytes("adchampions.ppp");
  ASSERT_EQ(s.size(), 240u);
  ASSERT_EQ(l.size(), 560u);
  ASSERT_EQ(a.size(), 300u);
  // An empty record is score 0 as four zero bytes, then twelve spaces; the last adventure record
  // starts at 14 * 20 = 280.
  EXPECT_EQ(s.substr(0, 16), std::string(4, '\0') + std::string(12, ' '));
  EXPECT_EQ(a.substr(280, 20), std::string(8, '\0') + std::string(12, ' '));
  EXPECT_EQ(pm::adscore[3], 0);
  pm::loadchampions();
  for (int i = 1; i <= 35; i++) EXPECT_EQ(pm::singlelevelchamp[i], "");
}

TEST_F(ChampionsTest, FirstAdventureResultTakesRankOne) {
  pm::savechampions(pm::def);
  pm::adventure = 1;
  pm::playerpoints[1] = 100;
  pm::adlevel[1] = 17;
  // The points come from playerpoints and the level reached from adlevel, both of aktplayer.
  pm::checkchampions(0);
  EXPECT_EQ(pm::rank, 1);
  std::string a = bytes("adchampions.ppp");
  EXPECT_EQ(pmtest::intAt(a, 0), 100);
  EXPECT_EQ(pmtest::intAt(a, 4), 17);
  EXPECT_EQ(a.substr(8, 12), "Bo          ");
  EXPECT_EQ(pm::adchamp[1], "Bo          ");  // padded in memory by the save
}

struct RankCase {
  const char* name;
  int total;
  int rank;
};

// Lets gtest name a failing case by its name field.
void PrintTo(const RankCase& c, std::ostream* os) { *os << c.name; }

class Ranking : public ChampionsTest, public ::testing::WithParamInterface<RankCase> {};

TEST_P(Ranking, MovesTheLowerEntriesDown) {
  const RankCase& c = GetParam();
  fillAdventureTable();
  pm::adventure = 1;
  pm::playerpoints[1] = c.total;
  pm::checkchampions(0);
  EXPECT_EQ(pm::rank, c.rank);
  for (int i = 1; i <= 15; i++) {
    // Entries above the new rank stay; those below came from one rank higher, so the old 15th
    // drops out. Rank 0 means nothing moved.
    int oldIndex = c.rank == 0 || i < c.rank ? i : i - 1;
    if (i == c.rank) {
      EXPECT_EQ(pm::adscore[i], c.total);
      EXPECT_EQ(pm::adchamp[i], "Bo          ");
    } else {
      EXPECT_EQ(pm::adscore[i], 1600 - 100 * oldIndex) << i;
      EXPECT_EQ(pm::adchlevel[i], oldIndex) << i;
    }
  }
  EXPECT_EQ(bytes("adchampions.ppp").size(), 300u);  // rewritten also when nothing changed
  EXPECT_EQ(bytes("singlechampions.ppp").size(), 240u);
}

const RankCase rankCases[] = {
    {"equal_to_third_goes_after_it", 1300, 4},
    {"above_the_first", 2000, 1},
    {"between_fourteenth_and_fifteenth", 150, 15},
    {"equal_to_last_enters_no_rank", 100, 0},
    {"zero_never_enters", 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Totals, Ranking, ::testing::ValuesIn(rankCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChampionsTest, SingleGamesRankTheRunningTotalAndKeepTheLevelBest) {
  // With adventure 0, the total in playersinglepoints ranks in singlescore. The argument is the
  // level score, kept in the level entry (endless level 3 is entry 18) only if strictly higher.
  pm::adventure = 0;
  pm::gametype = pm::endless;
  pm::level = 3;
  pm::playersinglepoints[1] = 700;
  pm::checkchampions(0);  // a level score of 0 still enters the total
  EXPECT_EQ(pm::rank, 1);
  EXPECT_EQ(pm::singlescore[1], 700);
  EXPECT_EQ(pm::singlelevelscore[18], 0);
  pm::checkchampions(250);
  EXPECT_EQ(pm::singlelevelscore[18], 250);
  pm::player[1] = "Cy";
  pm::checkchampions(250);  // an equal score does not replace the holder
  EXPECT_EQ(pm::singlelevelchamp[18], "Bo          ");
  pm::checkchampions(251);
  EXPECT_EQ(pm::singlelevelchamp[18], "Cy          ");
}

TEST(ChampionsEntry, GameTypesMapToTheirSeries) {
  pm::resetglobals();
  struct {
    int gametype, level, entry;
  } cases[] = {{pm::puzzles1, 1, 1}, {pm::classic1, 1, 6},  {pm::puzzles2, 5, 15}, {pm::endless, 3, 18},
               {pm::puzzles3, 2, 22}, {pm::classic2, 4, 29}, {pm::puzzles4, 5, 35}, {pm::classic3, 2, 2},
               {pm::classic4, 5, 5}};
  // levelentry maps each game type and level into the 35 level records; these cases fix its
  // results.
  for (auto c : cases) EXPECT_EQ(pm::levelentry(c.gametype, c.level), c.entry) << c.gametype;
}

TEST_F(ChampionsTest, NamesArePaddedOnSaveAndTrimmedOnLoad) {
  // Twelve characters fill the field exactly; "Tom" gets nine spaces.
  pm::singlechamp[1] = "Abcdefghijkl";
  pm::singlescore[1] = 9;
  pm::singlechamp[2] = "Tom";
  pm::singlescore[2] = 8;
  pm::savechampions(0);
  std::string s = bytes("singlechampions.ppp");
  EXPECT_EQ(s.substr(4, 12), "Abcdefghijkl");
  EXPECT_EQ(s.substr(20, 12), "Tom         ");
  EXPECT_EQ(pm::singlechamp[2], "Tom         ");
  pm::loadchampions();
  EXPECT_EQ(pm::singlechamp[2], "Tom");
  EXPECT_EQ(pm::singlescore[1], 9);
}

TEST_F(ChampionsTest, DamagedFilesReadAsEmptyTables) {
  fillAdventureTable();
  pm::savechampions(0);
  std::string a = bytes("adchampions.ppp");
  // Half an adventure file, a missing single file and a negative level score each read as an empty
  // table; singlescore[1] = 5 shows that the old memory value is cleared.
  pmtest::writeBytes(pm::userpath + "adchampions.ppp", a.substr(0, 150));
  std::filesystem::remove(pm::userpath + "singlechampions.ppp");
  std::string l = bytes("singlelevelchampions.ppp");
  l[0] = l[1] = l[2] = l[3] = '\xff';  // a score of -1
  pmtest::writeBytes(pm::userpath + "singlelevelchampions.ppp", l);
  pm::singlescore[1] = 5;
  pm::loadchampions();
  for (int i = 1; i <= 15; i++) {
    EXPECT_EQ(pm::adscore[i], 0);
    EXPECT_EQ(pm::adchamp[i], "");
    EXPECT_EQ(pm::singlescore[i], 0);
  }
  EXPECT_EQ(pm::singlelevelscore[1], 0);
  // Loading does not recreate a missing file.
  EXPECT_FALSE(std::filesystem::exists(pm::userpath + "singlechampions.ppp"));
}

TEST_F(ChampionsTest, ANameLongerThanTheFieldKeepsTheRecordSize) {
  pm::adchamp[1] = "ABCDEFGHIJKLMNOP";
  pm::adscore[1] = 3;
  pm::savechampions(0);
  std::string a = bytes("adchampions.ppp");
  ASSERT_EQ(a.size(), 300u);
  EXPECT_EQ(a.substr(8, 12), "ABCDEFGHIJKL");
  // A longer name is cut to 12, so the second record's score still starts at byte 20.
  EXPECT_EQ(pmtest::intAt(a, 20), 0);
}

}  // namespace
