/*
 * Checks the global board tables through the functions that fill them. inststone and instpatt hand
 * out the lowest free slot and reset that slot's fields. cellx and celly place a cell index on the
 * staggered stone lattice, and levelpath builds a level file's path from adventure, game type and
 * level.
 */
#include "gameplay/board.h"

#include <gtest/gtest.h>

#include "platform/globals.h"

namespace {

using namespace pm;

class BoardTables : public ::testing::Test {
 protected:
  // The tables are globals shared by every test, so each test clears them here; otherwise slot
  // numbers would carry over from the test before.
  void SetUp() override { resetglobals(); }
};

TEST_F(BoardTables, InststoneTakesLowestFreeSlotAndClearsItsFields) {
  EXPECT_EQ(inststone(301, 30, 10, 0), 1);
  EXPECT_EQ(inststone(373, 30, 3, 2), 2);
  EXPECT_EQ(inststone(445, 30, 4, 0), 3);
  stdark[2] = stglow[2] = stkill[2] = stfly[2] = strumble[2] = 7;
  // Setting sta to 0 is what frees a slot, so the next call reuses slot 2 ahead of 4 and must zero
  // the leftover 7s.
  sta[2] = 0;
  EXPECT_EQ(inststone(337, 66, 5, 4), 2);
  EXPECT_EQ(stx[2], 337);
  EXPECT_EQ(sty[2], 66);
  EXPECT_EQ(sta[2], 5);
  EXPECT_EQ(stpu[2], 4);
  EXPECT_EQ(stdark[2] + stglow[2] + stkill[2] + stfly[2] + strumble[2], 0);
  EXPECT_EQ(inststone(0, 0, 1, 0), 4);
}

TEST_F(BoardTables, FullTablesCreateNothingAndReturn501) {
  for (int i = 1; i <= maxstones; ++i) ASSERT_EQ(inststone(301, 30, 1, 0), i);
  // With every slot taken, 501 comes back and nothing is written: the marker in stx[500] and its
  // colour 1 survive.
  stx[500] = 11;
  EXPECT_EQ(inststone(999, 999, 2, 3), 501);
  EXPECT_EQ(stx[500], 11);
  EXPECT_EQ(sta[500], 1);

  for (int i = 1; i <= maxpatts; ++i) ASSERT_EQ(instpatt(301, 30, 1), i);
  EXPECT_EQ(instpatt(999, 999, 2), 501);
  patta[7] = 0;
  EXPECT_EQ(instpatt(409, 66, 10), 7);
  EXPECT_EQ(pattx[7], 409);
  EXPECT_EQ(patty[7], 66);
  EXPECT_EQ(patta[7], 10);
}

TEST_F(BoardTables, InstpattClearsGlowAndFill) {
  pattglow[1] = 5;
  pattkill[1] = 9;
  EXPECT_EQ(instpatt(301, 30, 3), 1);
  EXPECT_EQ(pattglow[1], 0);
  EXPECT_EQ(pattkill[1], 0);
}

struct CellCase {
  int cell, x, yclassic, yendless;
};

TEST_F(BoardTables, GridWalkPlacesCellsOnTheLattice) {
  // Rows hold 10 and 9 cells in turn, 72 pixels apart. Cell 9 is 301+9*72 = 949. Cell 200 opens
  // row 21 at 337, so y = 30+21*36 = 786, or 714 from the endless top of -42.
  const CellCase cases[] = {
      {0, 301, 30, -42},  {9, 949, 30, -42},   {10, 337, 66, -6},
      {18, 913, 66, -6},  {19, 301, 102, 30},  {200, 337, 786, 714},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(cellx(c.cell), c.x);
    EXPECT_EQ(celly(c.cell, 30), c.yclassic);
    EXPECT_EQ(celly(c.cell, -42), c.yendless);
  }
  // Every cell is a lattice position: x on a column, rows alternate 10 and 9 columns.
  for (int i = 0; i <= 200; ++i) {
    int x = cellx(i), row = (celly(i, 30) - 30) / 36;
    EXPECT_EQ((x - stoneoffsetx) % 36, 0);
    // Column and row share parity: even rows sit on even 36-pixel steps from 301.
    EXPECT_EQ(((x - 301) / 36 + row) % 2, 0) << i;
  }
}

struct PathCase {
  int adventure, gametype, level;
  const char* path;
};

TEST_F(BoardTables, LevelPaths) {
  // Single classic names take the game type minus 4 and the level (type 6, level 3 gives lvls23),
  // and puzzles take the type minus 10.
  const PathCase cases[] = {
      {1, 1, 7, "dataEN/levelz/adventureclassic/lvla007.lvl"},
      {1, 1, 10, "dataEN/levelz/adventureclassic/lvla010.lvl"},
      {1, 1, 120, "dataEN/levelz/adventureclassic/lvla120.lvl"},
      {0, 5, 1, "dataEN/levelz/singleclassic/lvls11.lvl"},
      {0, 6, 3, "dataEN/levelz/singleclassic/lvls23.lvl"},
      {0, 8, 5, "dataEN/levelz/singleclassic/lvls45.lvl"},
      {0, 2, 1, "dataEN/levelz/singleclassic/lvls11.lvl"},
      {0, 2, 2, "dataEN/levelz/singleclassic/lvls21.lvl"},
      {0, 2, 3, "dataEN/levelz/singleclassic/lvls23.lvl"},  // the same file as classic 2-3
      {0, 2, 4, "dataEN/levelz/singleclassic/lvls14.lvl"},
      {0, 2, 5, "dataEN/levelz/singleclassic/lvls15.lvl"},
      {0, 11, 1, "dataEN/levelz/singlepuzzles/puzzles11.lvl"},
      {0, 14, 5, "dataEN/levelz/singlepuzzles/puzzles45.lvl"},
      {1, 11, 1, ""},  // puzzles are single games only
      {0, 3, 1, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(levelpath(c.adventure, c.gametype, c.level), c.path)
        << c.adventure << " " << c.gametype << " " << c.level;
}

}  // namespace
