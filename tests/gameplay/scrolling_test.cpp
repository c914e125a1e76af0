// Moving the stack up and down, and the endless feed of anchor rows.
#include "gameplay/scrolling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "support/boardkit.h"

namespace {

using namespace pm;
using namespace boardkit;

class Scrolling : public Fixture {};

// True when two resting stones share a cell.
bool sharedcell() {
  std::vector<std::pair<int, int>> cells;
  for (int i = 1; i <= maxstones; ++i)
    if (sta[i] > 0 && stfly[i] == 0 && i != aktstone) cells.push_back({stx[i], sty[i]});
  std::sort(cells.begin(), cells.end());
  return std::adjacent_find(cells.begin(), cells.end()) != cells.end();
}

// Anchors and a column hanging straight down from (589, 30), its lowest stone at y bottom.
void column(int bottom) {
  anchors();
  for (int y = 102; y <= bottom; y += 72) put(589, y, 2 + (y / 72) % 2);
}

TEST_F(Scrolling, AStoneBelow534MovesTheStackUpOnceTheBoardRests) {
  column(534);
  const int anchor = 1;
  const int s = fire(625, 5);
  // The stone sticks at (625, 570); that frame it still counts as flying.
  run((launchy - 570) / 12 + 1);
  EXPECT_EQ(stfly[s], 0);
  EXPECT_EQ(sty[s], 570);
  EXPECT_EQ(scrolling, 0);

  rechnestones();  // at rest: the move starts and makes its first 3-px step
  EXPECT_EQ(scrolling, 69);
  EXPECT_EQ(sty[s], 567);
  EXPECT_EQ(realoffsety, 27);
  run(23);
  EXPECT_EQ(scrolling, 0);
  EXPECT_EQ(realoffsety, 30 - 72);
  EXPECT_EQ(sty[s], 498);
  EXPECT_EQ(sty[anchor], -42);
  run(5);  // 498 is not below 534 and not above 462: nothing moves
  EXPECT_EQ(realoffsety, -42);
}

TEST_F(Scrolling, NothingMovesWhileTheLowestStoneRestsAt534) {
  column(534);
  run(30);
  EXPECT_EQ(scrolling, 0);
  EXPECT_EQ(realoffsety, 30);
}

TEST_F(Scrolling, AClassicStackAtHomeNeverMovesDown) {
  anchors();
  for (int gt : {classic1, 1, puzzles1}) {
    gametype = gt;
    run(30);
    EXPECT_EQ(realoffsety, 30);
    EXPECT_EQ(sty[1], 30);
  }
}

TEST_F(Scrolling, AShortStackComesBackDownToItsHome) {
  column(534);
  const int s = fire(625, 5);
  settle();
  run(24);
  ASSERT_EQ(realoffsety, -42);
  sta[s] = 0;  // the lowest resting stone is now at 462
  rechnestones();
  EXPECT_EQ(scrolling, -69);
  run(23);
  EXPECT_EQ(scrolling, 0);
  EXPECT_EQ(realoffsety, 30);
  EXPECT_EQ(sty[1], 30);
  run(5);
  EXPECT_EQ(realoffsety, 30);
}

TEST_F(Scrolling, NoScrollStartsWhileAStoneFlies) {
  column(570 - 36);
  put(625, 570, 5);
  const int s = fire(913, 4);
  rechnestones();
  EXPECT_EQ(scrolling, 0);
  EXPECT_EQ(stfly[s], 1);
}

TEST_F(Scrolling, AFlashAboveTheBoardDoesNotMoveWithTheStack) {
  column(534);
  put(625, 570, 5);
  put(949, -400, stanchor);  // something above it keeps the flash in play
  const int flash = put(337, -98, stflash);
  stfly[flash] = 1;
  rechnestones();
  EXPECT_EQ(inruhe, 1);  // a flash that has left the board keeps nothing busy
  EXPECT_EQ(scrolling, 69);
  EXPECT_EQ(sty[flash], -110);
  run(4);
  EXPECT_EQ(sty[flash], -158);
}

// ---- endless ----

class Endless : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    gametype = endless;
    level = 3;
    // The endless start: two anchor rows above the screen and a few stones hanging from them.
    for (int n = 0; n < 10; ++n) put(301 + 72 * n, -42, stanchor);
    for (int n = 0; n < 9; ++n) put(337 + 72 * n, -78, stanchor);
    put(337, -6, 1);
    put(409, -6, 2);
    realoffsety = 30;
  }
  int anchorsat(int y) {
    int n = 0;
    for (int i = 1; i <= maxstones; ++i) n += sta[i] == stanchor && sty[i] == y;
    return n;
  }
};

TEST_F(Endless, TheStackDescendsTurnsTheTopRowsIntoColoursAndFeedsNewRows) {
  rechnestones();  // nothing below 390: down by a double row
  EXPECT_EQ(scrolling, -69);
  run(23);
  EXPECT_EQ(scrolling, 0);
  EXPECT_EQ(anchorsat(30), 10);
  EXPECT_EQ(anchorsat(-6), 9);
  EXPECT_EQ(realoffsety, 102);

  rechnestones();
  // The rows at 30 and -6 are colour stones of endless level 3 now (colours 1..7) ...
  EXPECT_EQ(anchorsat(30) + anchorsat(-6), 0);
  for (int i = 1; i <= maxstones; ++i)
    if (sta[i] > 0 && (sty[i] == 30 || sty[i] == -6)) {
      EXPECT_GE(sta[i], 1);
      EXPECT_LE(sta[i], 7);
    }
  // ... two new anchor rows came in above (and already took their first step down) ...
  EXPECT_EQ(anchorsat(-39), 10);
  EXPECT_EQ(anchorsat(-75), 9);
  EXPECT_EQ(stones(), 19 + 2 + 19);
  // ... and the stack, still short, goes on down.
  EXPECT_EQ(scrolling, -69);
}

TEST_F(Endless, ConvertedColoursFollowTheLevel) {
  for (int lv = 1; lv <= 5; ++lv) {
    resetglobals();
    SetUp();
    level = lv;
    int seen[10] = {};
    for (int cycle = 0; cycle < 12; ++cycle) run(25);
    for (int i = 1; i <= maxstones; ++i)
      if (sta[i] >= 1 && sta[i] <= 9) ++seen[sta[i]];
    for (int c = 1; c <= 9; ++c) {
      if (c > lv + 4) {
        EXPECT_EQ(seen[c], 0) << "level " << lv << " colour " << c;
      }
    }
    EXPECT_GT(seen[lv + 4], 0) << "level " << lv;
  }
}

TEST_F(Endless, NewRowsComeOnlyWhenNothingRestsAt42) {
  // Keep the stack long so that it does not descend: new rows must not stack up at -42.
  for (int y = 30; y <= 462; y += 72) put(589, y, 3);
  for (int f = 0; f < 10; ++f) {
    rechnestones();
    EXPECT_EQ(anchorsat(-42), 10);
    EXPECT_EQ(anchorsat(-78), 9);
  }
  EXPECT_EQ(scrolling, 0);
}

TEST_F(Scrolling, NoNewRowsWhileStonesRestAtMinus78) {
  // After a move up the converted rows lie at -42 and -78; the row at -42 has been cleared,
  // while a chain still hangs from the anchors at -114 through -78 down to y 426.
  gametype = endless;
  level = 3;
  for (int n = 0; n < 10; ++n) put(301 + 72 * n, -114, stanchor);
  for (int y = -78; y <= 426; y += 72) put(337, y, 1 + (y + 78) / 72 % 2);
  put(481, -78, 4);
  run(3);
  EXPECT_EQ(countat(337, -78), 1);
  EXPECT_EQ(countat(409, -78), 0);
  EXPECT_EQ(countat(301, -42), 0);
  EXPECT_EQ(stones(), 10 + 8 + 1);

  // Once the chain is short the stack comes down until the top rows are free again, and
  // two new anchor rows come in; no cell ever holds two stones.
  for (int i = 1; i <= maxstones; ++i)
    if (sty[i] > 300) sta[i] = 0;
  int anchors = 0;
  for (int f = 0; f < 100; ++f) {
    rechnestones();
    ASSERT_FALSE(sharedcell()) << "frame " << f;
  }
  for (int i = 1; i <= maxstones; ++i) anchors += sta[i] == stanchor;
  EXPECT_EQ(anchors, 19);
  EXPECT_EQ(stones(), 10 + 6 + 1 + 19);
}

// ---- a long random endless game ----

// The column in which the loaded stone lands next to the most stones of its colour.
int likelycolumn() {
  int best = 301 + 36 * rnd::Rand(0, 18), bestcount = 0;
  for (int x = 301; x <= 949; x += 36) {
    int lowest = -1000, count = 0;
    for (int i = 1; i <= maxstones; ++i)
      if (sta[i] > 0 && stfly[i] == 0 && i != aktstone && (stx[i] == x - 36 || stx[i] == x + 36) && sty[i] > lowest)
        lowest = sty[i];
    for (int i = 1; i <= maxstones; ++i)
      if (sta[i] == sta[aktstone] && stfly[i] == 0 && i != aktstone && sty[i] == lowest &&
          (stx[i] == x - 36 || stx[i] == x + 36))
        ++count;
    if (count > bestcount) best = x, bestcount = count;
  }
  return best;
}

// Plays an endless level with random shots, every few shots one of the special stones the
// power-up bar makes; returns the first frame in which two stones share a cell, or 0.
int playrandomly(int lv, int frames) {
  gametype = endless;
  level = lv;
  gamerun = 1000;  // past the start sign: the cannon fires
  for (int n = 0; n < 10; ++n) put(301 + 72 * n, -42, stanchor);
  for (int n = 0; n < 9; ++n) put(337 + 72 * n, -78, stanchor);
  for (int y = -6; y <= 210; y += 36)
    for (int x = (y + 6) % 72 == 0 ? 337 : 301; x <= 949; x += 72) {
      const int colour = rnd::Rand(1, lv + 4);
      const int kind = rnd::Rand(1, 5) == 2 ? rnd::Rand(1, 5) : 0;
      put(x, y, colour, kind);
    }
  for (int f = 1; f <= frames; ++f) {
    fireleft = 0;
    if (aktstone > 0 && inruhe == 1 && scrolling == 0 && sta[aktstone] >= 1 && sta[aktstone] <= 9) {
      const int roll = rnd::Rand(1, 12);
      if (roll == 1) sta[aktstone] = stbomb;
      if (roll == 2) sta[aktstone] = stflash;
      if (roll == 3) sta[aktstone] = stcolorer + rnd::Rand(1, 9);
      mx = rnd::Rand(1, 2) == 1 ? likelycolumn() : 301 + 36 * rnd::Rand(0, 18);
      fireleft = 1;
    }
    drawcannon();
    rechnestones();
    if (sharedcell()) return f;
  }
  return 0;
}

TEST_F(Scrolling, ALongRandomEndlessGameNeverPutsTwoStonesOnOneCell) {
  // Games that met new anchors laid onto stones resting at -78, in frames 4,688, 7,506 and
  // 9,172 (out of 120 games of 10,000 frames, only these five did).
  const struct {
    int level;
    unsigned seed;
    int frames;
  } games[] = {{3, 53, 6000}, {3, 24, 8500}, {5, 51, 10000}};
  for (const auto& g : games) {
    resetglobals();
    SetUp();
    rnd::seed(g.seed);
    EXPECT_EQ(playrandomly(g.level, g.frames), 0) << "endless level " << g.level << ", seed " << g.seed;
  }
}

}  // namespace
