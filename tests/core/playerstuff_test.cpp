#include "core/playerstuff.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <map>
#include <string>

#include "core/constants.h"
#include "core/fader.h"
#include "core/pellomira.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/lose.h"
#include "gameplay/win.h"
#include "platform/globals.h"
#include "support/game_harness.h"
#include "support/temp_home.h"

namespace {

constexpr size_t freeSlotSize = 22116;

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = pmtest::makeTempDir("players") + "/";
    fresh();
  }
  // Fresh globals, keeping this test's user folder.
  void fresh() {
    pm::resetglobals();
    pm::userpath = folder_;
  }
  std::string folder_;
  std::string bytes(int p) const { return pmtest::readBytes(pm::playerfile(p)); }
  // A running level of player 2 with a few stones on the board.
  void runningLevel(int adventure) {
    pm::aktplayer = 2;
    pm::deleteplayer(2);
    pm::show = pm::game;
    pm::adventure = adventure;
    pm::level = 3;
    pm::gametype = adventure ? 1 : pm::classic2;
    pm::points = 1234;
  }
  // The y of stone-record j of the adventure (board 0) or single (board 1) saved board in a file.
  static int32_t storedY(const std::string& b, int board, int j) {
    return pmtest::intAt(b, 84 + board * 8000 + (j - 1) * 16 + 4);
  }
  static int32_t storedType(const std::string& b, int board, int j) {
    return pmtest::intAt(b, 84 + board * 8000 + (j - 1) * 16 + 8);
  }
  static int32_t storedPu(const std::string& b, int board, int j) {
    return pmtest::intAt(b, 84 + board * 8000 + (j - 1) * 16 + 12);
  }
};

TEST_F(PlayerTest, DefaultFilesHoldTheDefaultIntegersAndNothingElse) {
  pm::loadplayers(pm::def);
  for (int p = 1; p <= 15; p++) {
    std::string b = bytes(p);
    ASSERT_EQ(b.size(), freeSlotSize) << p;
    std::map<size_t, int32_t> expected{{16, 1}, {20, 3}, {24, -9999}, {28, 266}, {32, 266}, {36, 1}, {44, 1}, {48, 1}};
    for (size_t off = 0; off < b.size(); off += 4) {
      int32_t want = expected.count(off) ? expected[off] : 0;
      ASSERT_EQ(pmtest::intAt(b, off), want) << "slot " << p << " offset " << off;
    }
    EXPECT_EQ(pm::player[p], "");
    EXPECT_EQ(pm::playertrialsad[p], 3);
  }
  EXPECT_EQ(pmtest::snapshot(pm::userpath).size(), 15u);  // no temporary file left behind
}

TEST_F(PlayerTest, NameIsStoredTrimmedAndReadBackTrimmed) {
  pm::loadplayers(pm::def);
  pm::player[4] = " Anna\t";
  pm::saveplayer(4);
  std::string b = bytes(4);
  ASSERT_EQ(b.size(), freeSlotSize + 4);
  EXPECT_EQ(pmtest::intAt(b, 22112), 4);
  EXPECT_EQ(b.substr(22116), "Anna");
  EXPECT_EQ(pm::player[4], " Anna\t");  // the save leaves the name in memory alone
  fresh();
  pm::loadplayers(0);
  EXPECT_EQ(pm::player[4], "Anna");
}

// The name read after a restart is the name the save wrote: its blanks at both ends are gone,
// everything else of it is kept.
TEST_F(PlayerTest, TheNameReadIsTheNameSaved) {
  const struct {
    std::string inmemory, saved;
  } cases[] = {
      {"Ann", "Ann"},
      {"  Bo\t", "Bo"},
      {"A  B", "A  B"},
      {"M\xe9lanie", "M\xe9lanie"},
      {"123456789012", "123456789012"},
      {"An\x1bn\x7f", "An\x1bn\x7f"},
      {"ABCDEFGHIJK MNOP", "ABCDEFGHIJK"},
  };
  pm::loadplayers(pm::def);
  for (const auto& c : cases) {
    pm::player[4] = c.inmemory;
    pm::saveplayer(4);
    const std::string file = bytes(4);
    EXPECT_EQ(file.substr(22116), c.saved);
    fresh();
    pm::loadplayers(0);
    EXPECT_EQ(pm::player[4], c.saved);
    pm::saveplayer(4);
    EXPECT_EQ(bytes(4), file) << "the next save writes the same";
  }
}

// A name of only blanks was once accepted and saved as no name at all. Such a player keeps the
// slot and its progress under the default name; a slot without progress stays free.
TEST_F(PlayerTest, ANamelessSlotWithProgressIsAPlayer) {
  pm::loadplayers(pm::def);
  const struct {
    pm::Arr<int, pm::playerslots>* field;
    int value;
  } progress[] = {{&pm::adlevel, 7}, {&pm::silevel, 2}, {&pm::playerpoints, 120},
                  {&pm::playersinglepoints, 30}, {&pm::playerfinished, 1}};
  for (const auto& c : progress) {
    pm::deleteplayer(5);
    if (c.field == &pm::silevel) pm::sigametype[5] = pm::classic1;
    (*c.field)[5] = c.value;
    pm::saveplayer(5);
    fresh();
    pm::loadplayers(0);
    EXPECT_EQ(pm::player[5], "No name") << c.value;
    EXPECT_EQ((*c.field)[5], c.value);
  }
  pm::deleteplayer(5);
  pm::playerhelp[5] = -1;
  pm::playerset[5] = 3;
  pm::saveplayer(5);
  fresh();
  pm::loadplayers(0);
  EXPECT_EQ(pm::player[5], "");
}

TEST_F(PlayerTest, ProfileSurvivesASaveAndALoad) {
  pm::loadplayers(pm::def);
  pm::player[7] = "M\xe9lanie";
  pm::adlevel[7] = 57;
  pm::playerpoints[7] = 99999;
  pm::playersinglepoints[7] = 4321;
  pm::playerset[7] = 3;
  pm::playerhelp[7] = -1;
  pm::playerid[7] = 4711;
  pm::playerpusoll(7, 1) = 50;
  pm::playerpusoll(7, 5) = 12;
  pm::stloadx(7, 500) = 949;
  pm::stloady(7, 500) = 570;
  pm::stloada(7, 500) = 9;
  pm::stloadpu(7, 500) = 5;
  pm::loadpatta(7, 1) = 10;
  pm::saveplayer(7);
  fresh();
  pm::loadplayers(0);
  EXPECT_EQ(pm::player[7], "M\xe9lanie");
  EXPECT_EQ(pm::adlevel[7], 57);
  EXPECT_EQ(pm::playerpoints[7], 99999);
  EXPECT_EQ(pm::playersinglepoints[7], 4321);
  EXPECT_EQ(pm::playerset[7], 3);
  EXPECT_EQ(pm::playerhelp[7], -1);
  EXPECT_EQ(pm::playerid[7], 4711);
  EXPECT_EQ(pm::playerpusoll(7, 1), 50);
  EXPECT_EQ(pm::playerpusoll(7, 5), 12);
  EXPECT_EQ(pm::stloadx(7, 500), 949);
  EXPECT_EQ(pm::stloady(7, 500), 570);
  EXPECT_EQ(pm::stloada(7, 500), 9);
  EXPECT_EQ(pm::stloadpu(7, 500), 5);
  EXPECT_EQ(pm::loadpatta(7, 1), 10);
}

TEST_F(PlayerTest, AdventureSaveOnAScrolledBoardMarksAndShiftsHome) {
  runningLevel(1);
  pm::inststone(301, -42, 10, 0);  // slot 1: leftmost anchor, board scrolled up by 72
  pm::inststone(337, -6, 4, 2);
  pm::saveplayer(2);
  EXPECT_EQ(pm::adload[2], 1);
  EXPECT_EQ(pm::adloadpoints[2], 1234);
  EXPECT_EQ(pm::silevel[2], 0);
  EXPECT_EQ(pm::stloady(2, 1), 30);
  EXPECT_EQ(pm::stloady(2, 2), 66);
  EXPECT_EQ(pm::stloadx(2, 2), 337);
  EXPECT_EQ(pm::sty[2], -6);  // the live board is not moved
  std::string b = bytes(2);
  EXPECT_EQ(pmtest::intAt(b, 12), 1);
  EXPECT_EQ(pmtest::intAt(b, 64), 1234);
  EXPECT_EQ(storedY(b, 0, 1), 30);
  EXPECT_EQ(storedY(b, 0, 2), 66);
}

TEST_F(PlayerTest, SingleSaveStoresTheBoardAtHomeAndTheTargetsAsTheyStand) {
  // Slot 1 is the leftmost anchor; the stack has moved up by 72. An endless stack has no home:
  // with no scroll running it is stored as it stands.
  const struct {
    int gametype;
    int shift;
  } games[] = {{pm::classic2, 72}, {pm::puzzles2, 72}, {pm::endless, 0}};
  for (const auto& g : games) {
    SCOPED_TRACE(g.gametype);
    fresh();
    runningLevel(0);
    pm::gametype = g.gametype;
    pm::inststone(301, -42, 10, 0);
    pm::inststone(337, -6, 4, 0);
    pm::instpatt(373, 102, 3);
    pm::saveplayer(2);
    EXPECT_EQ(pm::silevel[2], 3);
    EXPECT_EQ(pm::sigametype[2], g.gametype);
    EXPECT_EQ(pm::siloadpoints[2], 1234);
    EXPECT_EQ(pm::siscroll[2], 0);
    EXPECT_EQ(pm::adload[2], 0);
    EXPECT_EQ(pm::stsloady(2, 1), -42 + g.shift);
    EXPECT_EQ(pm::stsloady(2, 2), -6 + g.shift);
    EXPECT_EQ(pm::sty[2], -6);  // the live board is not moved
    EXPECT_EQ(pm::loadpattx(2, 1), 373);
    EXPECT_EQ(pm::loadpatty(2, 1), 102);
    EXPECT_EQ(pm::loadpatta(2, 1), 3);
    std::string b = bytes(2);
    EXPECT_EQ(storedY(b, 1, 2), -6 + g.shift);
    EXPECT_EQ(pmtest::intAt(b, 16084 + 4), 102);
    EXPECT_EQ(pmtest::intAt(b, 16084 + 8), 3);
    EXPECT_EQ(storedY(b, 0, 2), 0);  // the adventure board is not touched in a single game
  }
}

TEST_F(PlayerTest, SaveDuringWinOrLoseRefreshesTheBoardButSetsNoMark) {
  for (int sequence : {0, 1}) {
    for (int adventure : {0, 1}) {
      fresh();
      runningLevel(adventure);
      (sequence == 0 ? pm::winrun : pm::loserun) = 5;
      pm::inststone(301, 30, 4, 0);
      pm::saveplayer(2);
      EXPECT_EQ(pm::adload[2], 0);
      EXPECT_EQ(pm::silevel[2], 0);
      if (adventure == 1) EXPECT_EQ(pm::stloada(2, 1), 4);
      else EXPECT_EQ(pm::stsloada(2, 1), 4);
      pm::winrun = pm::loserun = 0;
    }
  }
}

TEST_F(PlayerTest, SpecialStonesAreStoredAsFreeSlotsWithTheirPowerUp) {
  for (int adventure : {0, 1}) {
    runningLevel(adventure);
    int types[] = {11, 12, 101, 109, 10, 9};
    for (int i = 0; i < 6; i++) pm::inststone(301 + 72 * i, 30, types[i], i);
    pm::saveplayer(2);
    std::string b = bytes(2);
    int board = adventure == 1 ? 0 : 1;
    int expected[] = {0, 0, 0, 0, 10, 9};
    for (int i = 0; i < 6; i++) {
      EXPECT_EQ(storedType(b, board, i + 1), expected[i]) << types[i];
      EXPECT_EQ(storedPu(b, board, i + 1), i);
    }
    for (int i = 1; i <= 6; i++) pm::sta[i] = 0;
  }
}

TEST_F(PlayerTest, TheLoadedStoneIsTakenOffTheBoard) {
  struct Case {
    int adventure;
    int* kept;
  } cases[] = {{1, &pm::saveaktstone}, {0, &pm::saveaktstonesi}};
  for (const Case& c : cases) {
    fresh();
    runningLevel(c.adventure);
    pm::inststone(301, 30, 10, 0);
    pm::aktstone = pm::inststone(625, 700, 6, 0);
    pm::saveplayer(2);
    EXPECT_EQ(pm::sta[pm::aktstone], 0);
    EXPECT_EQ(*c.kept, 6);
    int board = c.adventure == 1 ? 0 : 1;
    EXPECT_EQ(storedType(bytes(2), board, pm::aktstone), 0);
  }
}

TEST_F(PlayerTest, WithoutALoadedStoneTheLiveBoardStaysAsItIs) {
  runningLevel(1);
  pm::inststone(301, 30, 10, 0);
  pm::inststone(337, 66, 6, 0);
  pm::saveplayer(2);
  EXPECT_EQ(pm::sta[1], 10);
  EXPECT_EQ(pm::sta[2], 6);
  EXPECT_EQ(pm::saveaktstone, 0);
}

TEST_F(PlayerTest, SaveOffTheLevelScreenSetsNoMark) {
  runningLevel(1);
  pm::show = pm::adventuremap;
  pm::inststone(301, 30, 3, 0);
  pm::saveplayer(2);
  EXPECT_EQ(pm::adload[2], 0);
  EXPECT_EQ(pm::stloada(2, 1), 3);  // the adventure copy is refreshed on any screen
}

TEST_F(PlayerTest, NewAdventureKeepsThePointsOfAFinishedAdventure) {
  for (int lv : {120, 121}) {
    pm::deleteplayer(5);
    pm::player[5] = "Kai";
    pm::adlevel[5] = lv;
    pm::playerpoints[5] = 500;
    pm::adload[5] = 1;
    pm::stloada(5, 8) = 3;
    pm::playerpusoll(5, 2) = 20;
    pm::silevel[5] = 4;
    pm::playersinglepoints[5] = 77;
    pm::deleteplayerfornewadventure(5);
    EXPECT_EQ(pm::playerpoints[5], lv == 121 ? 500 : 0);
    EXPECT_EQ(pm::adlevel[5], 0);
    EXPECT_EQ(pm::adload[5], 0);
    EXPECT_EQ(pm::stloada(5, 8), 0);
    EXPECT_EQ(pm::playerpusoll(5, 2), 0);
    EXPECT_EQ(pm::player[5], "Kai");
    EXPECT_EQ(pm::silevel[5], 4);
    EXPECT_EQ(pm::playersinglepoints[5], 77);
  }
}

TEST_F(PlayerTest, DeletePlayerLeavesTheDisplayedChargesAlone) {
  pm::playerpu(3, 2) = 17;
  pm::player[3] = "Ola";
  pm::deleteplayer(3);
  EXPECT_EQ(pm::playerpu(3, 2), 17);
  EXPECT_EQ(pm::player[3], "");
  EXPECT_EQ(pm::playerid[3], -9999);
}

TEST_F(PlayerTest, SlotsOutsideOneToFifteenAreIgnored) {
  for (int p : {-1, 0, 16}) {
    EXPECT_EQ(pm::saveplayer(p), 0);
    EXPECT_EQ(pm::deleteplayer(p), 0);
  }
  EXPECT_TRUE(pmtest::snapshot(pm::userpath).empty());
}

// ---- files changed or damaged by an outside hand ----

class DamagedPlayerFile : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    pm::loadplayers(pm::def);
    pm::player[6] = "Ida";
    pm::adlevel[6] = 40;
    pm::saveplayer(6);
    good_ = bytes(6);
    pm::adlevel[6] = 0;
  }
  void loadWith(const std::string& content) {
    pmtest::writeBytes(pm::playerfile(6), content);
    pm::loadplayers(0);
  }
  static std::string withInt(std::string b, size_t off, int32_t v) {
    std::string le;
    for (int i = 0; i < 4; i++) le += static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xff);
    return b.replace(off, 4, le);
  }
  std::string good_;
};

TEST_F(DamagedPlayerFile, MissingShortOrBadLengthReadsAsAFreeSlot) {
  std::string cases[] = {
      "",                                     // missing content
      good_.substr(0, 22000),                 // cut inside the boards
      good_.substr(0, 22117),                 // cut inside the name
      withInt(good_, 22112, -3),              // negative name length
      withInt(good_, 22112, 2000000000),      // absurd name length
  };
  for (const std::string& c : cases) {
    pm::player[6] = "x";
    loadWith(c);
    EXPECT_EQ(pm::player[6], "");
    EXPECT_EQ(pm::adlevel[6], 0);
    EXPECT_EQ(pm::playertrialsad[6], 3);
    EXPECT_EQ(pm::playerid[6], -9999);
  }
  std::filesystem::remove(pm::playerfile(6));
  pm::player[6] = "x";
  pm::loadplayers(0);
  EXPECT_EQ(pm::player[6], "");
  EXPECT_FALSE(std::filesystem::exists(pm::playerfile(6)));  // rewritten only by the next save
  EXPECT_EQ(pm::player[1], "");
}

TEST_F(DamagedPlayerFile, ValuesOutOfRangeAreBroughtIntoRange) {
  struct Case {
    size_t offset;
    int32_t stored;
    pm::Arr<int, pm::playerslots>* field;
    int32_t expected;
  } cases[] = {
      {0, 500, &pm::adlevel, 121},         {0, -4, &pm::adlevel, 0},
      {4, 9, &pm::silevel, 0},             {12, 7, &pm::adload, 0},
      {20, 40, &pm::playertrialsad, 3},    {28, 9999, &pm::playertimesoll, 266},
      {32, -1, &pm::playertimesollsi, 0},  {36, 0, &pm::playerhelp, 1},
      {48, 5, &pm::playerset, 1},          {48, 0, &pm::playerset, 1},
      {52, 4001, &pm::playerarrowrun, 4000},
      {24, 123456, &pm::playerid, 123456},  // carried, no use: kept
      {16, INT_MIN, &pm::playertrials, 0},  {16, 1, &pm::playertrials, 1},
      // Totals stay far enough below INT_MAX that adding a level's points cannot overflow.
      {40, INT_MAX, &pm::playerpoints, 999999999},     {40, -5, &pm::playerpoints, 0},
      {40, 123456, &pm::playerpoints, 123456},         {60, INT_MAX, &pm::playersinglepoints, 999999999},
      {64, INT_MAX, &pm::adloadpoints, 999999999},     {64, INT_MIN, &pm::adloadpoints, 0},
      {68, INT_MAX, &pm::siloadpoints, 999999999},     {56, INT_MAX, &pm::playerendlessrun, 999999999},
      {80, INT_MAX, &pm::playerfinished, 999999999},
      // A scroll is at most one row and a multiple of the 3-pixel step, or it never ends.
      {72, INT_MAX, &pm::adscroll, 72},  {72, 4, &pm::adscroll, 3},  {72, -7, &pm::adscroll, -6},
      {76, INT_MIN, &pm::siscroll, -72}, {76, 0, &pm::siscroll, 0},
  };
  for (const Case& c : cases) {
    loadWith(withInt(good_, c.offset, c.stored));
    EXPECT_EQ((*c.field)[6], c.expected) << "offset " << c.offset << " value " << c.stored;
    EXPECT_EQ(pm::player[6], "Ida");
  }
  // A resumable single game of a type that has no levels is dropped.
  loadWith(withInt(withInt(good_, 4, 2), 8, 3));
  EXPECT_EQ(pm::silevel[6], 0);
  loadWith(withInt(withInt(good_, 4, 2), 8, pm::puzzles3));
  EXPECT_EQ(pm::silevel[6], 2);
  // Charges, stone types and power-up kinds.
  loadWith(withInt(withInt(withInt(good_, 22084, 70), 22084 + 20, 3), 84 + 8, 55));
  EXPECT_EQ(pm::playerpusoll(6, 1), 50);
  EXPECT_EQ(pm::playerpusoll(6, 6), 0);
  EXPECT_EQ(pm::stloada(6, 1), 0);
  // Saved stones and target cells stay near the screen.
  const size_t adx = 84, sisy = 8084 + 4, pattx = 16084 + 12;  // record 1, 1 and 2
  loadWith(withInt(withInt(withInt(good_, adx, INT_MAX), sisy, INT_MIN), pattx, -42));
  EXPECT_EQ(pm::stloadx(6, 1), 10000);
  EXPECT_EQ(pm::stsloady(6, 1), -10000);
  EXPECT_EQ(pm::loadpattx(6, 2), -42);
  // A name longer than any the game makes is cut to 12 characters.
  std::string longname = good_.substr(0, 22112) + std::string("\x14\0\0\0", 4) + "ABCDEFGHIJKLMNOPQRST";
  loadWith(longname);
  EXPECT_EQ(pm::player[6], "ABCDEFGHIJKL");
}

TEST_F(DamagedPlayerFile, ANameReadIsTheNameTheNextSaveWrites) {
  using namespace std::string_literals;
  const struct {
    std::string stored, name;
  } cases[] = {
      {"  Ida  ", "Ida"},
      {"ABCDEFGHIJK LMN", "ABCDEFGHIJK"},          // the cut leaves a blank at the end
      {"ABCDEFGHIJKL\0\0"s, "ABCDEFGHIJKL"},       // NULs after a full name
      {"ABCDEFGHIJK\0MN"s, "ABCDEFGHIJK"},          // the cut leaves a NUL at the end
      {"Ab\x01\x1b""c\x7f d", "Ab\x01\x1b""c\x7f d"},  // bytes inside are kept
      {"An\x1bn\x7f", "An\x1bn\x7f"},               // typed by an earlier version: Escape, Delete
      {"A\0B"s, "A\0B"s},
      {"A  B", "A  B"},
      {"\t\r\n", "No name"},                       // only blanks, and level 40 reached
      {"M\xe9lanie", "M\xe9lanie"},                 // Latin-1 letters are letters
  };
  for (const auto& c : cases) {
    std::string file = withInt(good_.substr(0, 22116), 22112, static_cast<int32_t>(c.stored.size())) + c.stored;
    loadWith(file);
    EXPECT_EQ(pm::player[6], c.name);
    pm::saveplayer(6);
    std::string saved = bytes(6);
    EXPECT_EQ(pmtest::intAt(saved, 22112), static_cast<int32_t>(c.name.size()));
    EXPECT_EQ(saved.substr(22116), c.name);
    pm::loadplayers(0);
    EXPECT_EQ(pm::player[6], c.name);
    EXPECT_EQ(bytes(6), saved);
  }
}

}  // namespace
