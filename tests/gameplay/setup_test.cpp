// Level set-up from level files written by the test, and from saved boards.
#include "gameplay/setup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <ostream>
#include <set>

#include "core/pellomira.h"
#include "gameplay/lose.h"
#include "gameplay/storypanel.h"
#include "gameplay/win.h"
#include "support/boardkit.h"
#include "support/datafolder.h"

namespace {

using namespace pm;
using namespace boardkit;

using Cells = std::array<int, levelcells>;

Cells emptycells() {
  Cells c;
  c.fill(-1);
  return c;
}

std::string levelbytes(const Cells& cells, int records = levelcells) {
  std::string s;
  auto put32 = [&s](int v) {
    for (int b = 0; b < 4; ++b) s += static_cast<char>((static_cast<uint32_t>(v) >> (8 * b)) & 0xff);
  };
  for (int i = 0; i < records; ++i) {
    put32(cells[i]);
    put32(12345);  // the unused second integer
  }
  return s;
}

class Setup : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    in_ = std::make_unique<pmtest::InFolder>(data_.root());
  }
  void TearDown() override { in_.reset(); }
  void writelevel(int adv, int gt, int lv, const Cells& cells, int records = levelcells) {
    data_.write(levelpath(adv, gt, lv), levelbytes(cells, records));
  }
  int countanchors(int y) {
    int n = 0;
    for (int i = 1; i <= maxstones; ++i) n += sta[i] == stanchor && sty[i] == y;
    return n;
  }
  pmtest::TempData data_;
  std::unique_ptr<pmtest::InFolder> in_;
};

TEST_F(Setup, ClassicBoardFromItsFile) {
  Cells c = emptycells();
  for (int i = 0; i < 10; ++i) c[i] = 3;  // the anchor row lies there: never placed
  c[10] = 0;   // (337, 66): colour 1, under the anchors
  c[11] = -1;  // empty
  c[12] = -5;  // empty
  c[13] = 9;   // (553, 66): an anchor stone
  c[19] = 4;   // (301, 102): colour 5
  c[23] = 6;   // (589, 102): hangs from the anchor at (553, 66)
  c[200] = 2;  // (337, 786): below the drawn rows
  adventure = 1;
  gametype = 1;
  level = 12;
  writelevel(1, 1, 12, c);
  cx = 5, zielx = 7, aktstone = 9, scrolling = 12, realoffsety = -42, nextcol = 4;
  gamerun = 300, winrun = 2, loserun = 1, playtime = 99, puadd = 3, matchcount[30] = 2;
  preparelevelpellclassic();

  for (int n = 0; n < 10; ++n) {
    EXPECT_EQ(sta[n + 1], stanchor);
    EXPECT_EQ(stx[n + 1], 301 + 72 * n);
    EXPECT_EQ(sty[n + 1], 30);
    EXPECT_EQ(stpu[n + 1], 0);
  }
  EXPECT_EQ(stones(), 10 + 5);
  EXPECT_EQ(typeat(337, 66), 1);
  EXPECT_EQ(typeat(553, 66), stanchor);
  EXPECT_EQ(typeat(301, 102), 5);
  EXPECT_EQ(typeat(589, 102), 7);
  EXPECT_EQ(typeat(337, 786), 3);
  for (int i = 11; i <= maxstones; ++i) {
    if (sta[i] == 0) continue;
    const bool dark = (stx[i] == 337 && sty[i] == 66) || (stx[i] == 589 && sty[i] == 102);
    EXPECT_EQ(stdark[i], dark ? 1 : 0) << stx[i] << "," << sty[i];
  }
  EXPECT_EQ(cx, 1000);
  EXPECT_EQ(cy, 684);
  EXPECT_EQ(zielx, 625);
  EXPECT_EQ(aktstone, 0);
  EXPECT_EQ(aktstoneappear, 10);
  EXPECT_EQ(scrolling, 0);
  EXPECT_EQ(realoffsety, 30);
  EXPECT_EQ(nextcol, 0);
  EXPECT_EQ(gamerun, 0);
  EXPECT_EQ(winrun, 0);
  EXPECT_EQ(loserun, 0);
  EXPECT_EQ(playtime, 0);
  EXPECT_EQ(puadd, 0);
  EXPECT_EQ(stonecount, 100);
  EXPECT_EQ(matchcount[30], 0);
}

TEST_F(Setup, CellsTheFileDoesNotDescribeStayEmpty) {
  Cells c = emptycells();
  c[10] = 10;    // not part of the format
  c[11] = 1000;  // not part of the format
  c[12] = 2;
  c[13] = 2;     // beyond the end of the short file below
  writelevel(0, classic2, 3, c, 13);
  gametype = classic2;
  level = 3;
  preparelevelpellclassic();
  EXPECT_EQ(stones(), 10 + 1);
  EXPECT_EQ(typeat(481, 66), 3);
}

struct PowerCase {
  int adventure, level;
  std::set<int> kinds;
};

TEST_F(Setup, PowerUpsOfPlacedStones) {
  const PowerCase cases[] = {
      {1, 1, {}},        {1, 2, {}},           {1, 3, {5}},
      {1, 4, {1, 5}},    {1, 5, {1, 5}},       {1, 6, {1, 4, 5}},
      {1, 7, {1, 3, 4, 5}}, {1, 8, {1, 3, 4, 5}}, {1, 9, {1, 2, 3, 4, 5}},
      {1, 120, {1, 2, 3, 4, 5}}, {0, 1, {1, 2, 3, 4, 5}},
  };
  for (const auto& c : cases) {
    std::set<int> seen;
    int carrying = 0;
    const int draws = 9000;
    for (int k = 0; k < draws; ++k) {
      const int pu = classicpowerup(c.adventure, c.level);
      if (pu == 0) continue;
      ++carrying;
      seen.insert(pu);
    }
    EXPECT_EQ(seen, c.kinds) << c.adventure << " level " << c.level;
    if (!c.kinds.empty()) {
      EXPECT_GT(carrying, draws / 9 - 200);  // one stone in nine
      EXPECT_LT(carrying, draws / 9 + 200);
    }
  }
  std::set<int> seen;
  int carrying = 0;
  for (int k = 0; k < 5000; ++k)
    if (int pu = endlesspowerup(); pu > 0) ++carrying, seen.insert(pu);
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_GT(carrying, 800);  // one in five
  EXPECT_LT(carrying, 1200);
}

TEST_F(Setup, AdventureLevelsOneAndTwoStartWithoutPowerUps) {
  Cells c = emptycells();
  for (int i = 10; i < levelcells; ++i) c[i] = i % 9;
  adventure = 1;
  gametype = 1;
  for (int lv : {1, 2, 3}) {
    writelevel(1, 1, lv, c);
    level = lv;
    preparelevelpellclassic();
    std::set<int> kinds;
    for (int i = 1; i <= maxstones; ++i)
      if (sta[i] > 0 && stpu[i] > 0) kinds.insert(stpu[i]);
    if (lv < 3) {
      EXPECT_TRUE(kinds.empty()) << lv;
    } else {
      EXPECT_EQ(kinds, (std::set<int>{5}));
    }
  }
}

TEST_F(Setup, EndlessFold) {
  struct Fold {
    int v, level, out;
  };
  const Fold cases[] = {{-1, 1, -1}, {-7, 3, -7}, {0, 1, 0},  {1, 1, 2},  {3, 1, 4},
                        {4, 1, 1},   {8, 1, 1},   {9, 1, 2},  {5, 3, 6},  {6, 3, 1},
                        {7, 5, 8},   {8, 5, 1},   {23, 5, 8}, {4, 4, 5},  {6, 4, 7}};
  for (const auto& c : cases) EXPECT_EQ(endlessfold(c.v, c.level), c.out) << c.v << " " << c.level;
}

TEST_F(Setup, EndlessBoards) {
  struct EndlessCase {
    int level, maxcolour;
    bool anchors;
    int nine;  // the colour file value 9 gives
  };
  const EndlessCase cases[] = {
      {1, 5, false, 3}, {2, 6, false, 6}, {3, 7, false, 5}, {4, 8, false, 4}, {5, 8, true, 3}};
  Cells c = emptycells();
  for (int i = 10; i < levelcells; ++i) c[i] = i % 10;  // every file value 0..9
  gametype = endless;
  for (const auto& e : cases) {
    SCOPED_TRACE(e.level);
    writelevel(0, endless, e.level, c);
    level = e.level;
    preparelevelpellendless();
    EXPECT_EQ(countanchors(-42), 10);
    EXPECT_EQ(countanchors(-78), 9);
    int fileanchors = 0, maxcolour = 0;
    for (int i = 20; i <= maxstones; ++i) {
      if (sta[i] == 0) continue;
      EXPECT_EQ(stdark[i], 0);
      if (sta[i] == stanchor)
        ++fileanchors;
      else
        maxcolour = std::max(maxcolour, sta[i]);
    }
    EXPECT_EQ(maxcolour, e.maxcolour);
    EXPECT_EQ(fileanchors > 0, e.anchors);
    EXPECT_EQ(typeat(337, -6), 1);       // cell 10, file value 0
    EXPECT_EQ(typeat(301, 30), e.nine);  // cell 19, file value 9
  }
}

TEST_F(Setup, EndlessLevelFiveFoldsSomeValuesIntoAnchors) {
  Cells c = emptycells();
  c[19] = 7;  // folds to 8 in level 5: an anchor at (301, 30)
  c[20] = 7;
  writelevel(0, endless, 5, c);
  gametype = endless;
  level = 5;
  preparelevelpellendless();
  EXPECT_EQ(typeat(301, 30), stanchor);
  EXPECT_EQ(typeat(373, 30), stanchor);
  EXPECT_EQ(stones(), 19 + 2);
}

TEST_F(Setup, PuzzleBoardHoldsAnchorsAndTargetsOnly) {
  Cells c = emptycells();
  c[5] = 2;    // row 0: never placed
  c[10] = 1;   // (337, 66): target colour 2
  c[19] = 9;   // (301, 102): target colour 10
  c[22] = 12;  // not part of the format
  gametype = puzzles3;
  level = 4;
  writelevel(0, puzzles3, 4, c);
  instpatt(1, 1, 5);  // an old target goes
  playerarrowrun[1] = 1200;
  silevel[1] = 0;
  preparelevelpuzzles();
  EXPECT_EQ(countanchors(30), 10);
  EXPECT_EQ(countanchors(-6), 9);
  EXPECT_EQ(stones(), 19);
  int targets = 0;
  for (int p = 1; p <= maxpatts; ++p) targets += patta[p] > 0;
  EXPECT_EQ(targets, 2);
  EXPECT_EQ(patta[1], 2);
  EXPECT_EQ(pattx[1], 337);
  EXPECT_EQ(patty[1], 66);
  EXPECT_EQ(patta[2], 10);
  EXPECT_EQ(playerarrowrun[1], 0);
}

// ---- resuming saved boards ----

void savedadventureboard() {
  // Slot 1 an anchor at its home, slot 3 a stone under it, slot 7 a stone elsewhere.
  stloadx(1, 1) = 301, stloady(1, 1) = 30, stloada(1, 1) = stanchor;
  stloadx(1, 3) = 337, stloady(1, 3) = 66, stloada(1, 3) = 4, stloadpu(1, 3) = 2;
  stloadx(1, 7) = 913, stloady(1, 7) = 210, stloada(1, 7) = 6;
  stloadx(1, 9) = 949, stloady(1, 9) = 246, stloada(1, 9) = 55;  // never saved by the game
}

TEST_F(Setup, AdventureResumesItsSavedBoard) {
  Cells c = emptycells();
  c[10] = 1;
  writelevel(1, 1, 5, c);
  adventure = 1;
  gametype = 1;
  level = 5;
  savedadventureboard();
  adload[1] = 1;
  adloadpoints[1] = 345;
  adscroll[1] = 0;
  saveaktstone = 8;
  stdark[7] = 1;  // left over from an earlier level
  points = 5;
  preparelevelpellclassic();
  EXPECT_EQ(stones(), 4);
  EXPECT_EQ(sta[1], stanchor);
  EXPECT_EQ(sta[3], 4);
  EXPECT_EQ(stpu[3], 2);
  EXPECT_EQ(stdark[3], 1);
  EXPECT_EQ(sta[7], 6);
  EXPECT_EQ(sty[7], 210);
  EXPECT_EQ(stdark[7], 0);
  EXPECT_EQ(sta[9], 0);
  EXPECT_EQ(points, 345);
  EXPECT_EQ(aktstone, 2);  // the loaded stone comes back in the lowest free slot
  EXPECT_EQ(sta[2], 8);
  EXPECT_EQ(stx[2], 1000);
  EXPECT_EQ(sty[2], 684);
  EXPECT_EQ(aktstoneappear, 5);
  EXPECT_EQ(saveaktstone, 0);
  EXPECT_EQ(adload[1], 0);
  EXPECT_EQ(scrolling, 0);
  EXPECT_EQ(realoffsety, 30);
}

TEST_F(Setup, AResumeStartsFromTheSavedScroll) {
  writelevel(1, 1, 5, emptycells());
  adventure = 1;
  gametype = 1;
  level = 5;
  savedadventureboard();
  adload[1] = 1;
  adscroll[1] = -24;
  preparelevelpellclassic();
  EXPECT_EQ(scrolling, -24);
  EXPECT_EQ(realoffsety, 6);
  EXPECT_EQ(adscroll[1], 0);
}

TEST_F(Setup, WithoutTheMarkTheLevelStartsFresh) {
  Cells c = emptycells();
  c[10] = 1;
  writelevel(1, 1, 5, c);
  adventure = 1;
  gametype = 1;
  level = 5;
  savedadventureboard();
  adload[1] = 0;
  silevel[1] = 3;  // a single game's mark is not the adventure's
  saveaktstone = 8;
  points = 5;
  preparelevelpellclassic();
  EXPECT_EQ(stones(), 11);
  EXPECT_EQ(aktstone, 0);
  EXPECT_EQ(points, 5);
  EXPECT_EQ(silevel[1], 3);
}

TEST_F(Setup, SinglePuzzleResumesStonesAndTargets) {
  writelevel(0, puzzles1, 2, emptycells());
  gametype = puzzles1;
  level = 2;
  silevel[1] = 2;
  siloadpoints[1] = 150;
  stsloadx(1, 1) = 301, stsloady(1, 1) = 30, stsloada(1, 1) = stanchor;
  stsloadx(1, 4) = 337, stsloady(1, 4) = 66, stsloada(1, 4) = 3;
  loadpattx(1, 2) = 409, loadpatty(1, 2) = 66, loadpatta(1, 2) = 7;
  loadpattx(1, 5) = 481, loadpatty(1, 5) = 66, loadpatta(1, 5) = 99;  // never saved by the game
  pattkill[2] = 9;
  saveaktstonesi = 3;
  preparelevelpuzzles();
  EXPECT_EQ(stones(), 3);
  EXPECT_EQ(sta[4], 3);
  EXPECT_EQ(stdark[4], 0);  // puzzles mark no dark stones at set-up
  EXPECT_EQ(patta[2], 7);
  EXPECT_EQ(pattx[2], 409);
  EXPECT_EQ(pattkill[2], 0);
  EXPECT_EQ(patta[5], 0);
  EXPECT_EQ(points, 150);
  EXPECT_EQ(sta[aktstone], 3);
  EXPECT_EQ(silevel[1], 0);
  EXPECT_EQ(saveaktstonesi, 0);
}

TEST_F(Setup, SingleClassicAndEndlessConsumeTheirMark) {
  for (int gt : {classic1, endless}) {
    writelevel(0, gt, 1, emptycells());
    gametype = gt;
    level = 1;
    silevel[1] = 1;
    siloadpoints[1] = 40;
    stsloadx(1, 6) = 625, stsloady(1, 6) = 102, stsloada(1, 6) = 2;
    gt == endless ? preparelevelpellendless() : preparelevelpellclassic();
    EXPECT_EQ(sta[6], 2);
    EXPECT_EQ(stones(), 1);
    EXPECT_EQ(points, 40);
    EXPECT_EQ(silevel[1], 0);
  }
}

// ---- saving a board that has moved and resuming it ----

struct MovedBoard {
  const char* name;
  int adventure, gametype;
};

// A board whose stack has moved up by a double row (a stone rests at 570 under a column),
// saved while the level runs and set up again: the resumed stack stands at home, as if it had
// never moved, and moves up again once the board rests.
TEST_F(Setup, ABoardSavedWhileMovedUpResumesAtHome) {
  const MovedBoard boards[] = {
      {"adventure", 1, 1}, {"single classic", 0, classic2}, {"single puzzles", 0, puzzles3}};
  for (const auto& b : boards) {
    SCOPED_TRACE(b.name);
    resetglobals();
    Fixture::SetUp();
    adventure = b.adventure;
    gametype = b.gametype;
    level = 4;
    writelevel(adventure, gametype, level, emptycells());
    anchors();
    for (int y = 102; y <= 534; y += 72) put(589, y, 2 + (y / 72) % 2);
    put(625, 570, 5);
    const bool puzzles = b.gametype >= puzzles1;
    if (puzzles) instpatt(661, 606, 4);
    int home[11];
    for (int i = 1; i <= 10; ++i) home[i] = sty[i];
    run(24);
    ASSERT_EQ(realoffsety, -42);
    ASSERT_EQ(sty[1], -42);

    show = game;
    userpath = data_.root() + "/";
    saveplayer(1);
    resetglobals();
    Fixture::SetUp();
    adventure = b.adventure;
    gametype = b.gametype;
    level = 4;
    userpath = data_.root() + "/";
    loadplayers(0);
    puzzles ? preparelevelpuzzles() : preparelevelpellclassic();

    EXPECT_EQ(realoffsety, 30);
    EXPECT_EQ(scrolling, 0);
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(sty[i], home[i]) << "slot " << i;
    if (puzzles) {
      EXPECT_EQ(patty[1], 606);
    }
    rechnestones();
    EXPECT_EQ(scrolling, 69);
  }
}

TEST_F(Setup, AnEndlessBoardSavedInTheMiddleOfADescentResumesOnTheLattice) {
  gametype = endless;
  level = 2;
  writelevel(0, endless, level, emptycells());
  for (int n = 0; n < 10; ++n) put(301 + 72 * n, -42, stanchor);
  for (int n = 0; n < 9; ++n) put(337 + 72 * n, -78, stanchor);
  put(337, -6, 1);
  run(11);  // 33 px of the 72 px descent
  ASSERT_EQ(scrolling, -39);

  show = game;
  userpath = data_.root() + "/";
  saveplayer(1);
  resetglobals();
  Fixture::SetUp();
  gametype = endless;
  level = 2;
  userpath = data_.root() + "/";
  loadplayers(0);
  preparelevelpellendless();

  EXPECT_EQ(stones(), 20);
  for (int i = 1; i <= 20; ++i) EXPECT_EQ((sty[i] - 30) % 36, 0) << "slot " << i << " at y " << sty[i];
  EXPECT_EQ(sty[1], 30);  // the descent is finished
  EXPECT_EQ(sty[20], 66);
}

// ---- a board saved while stones fly ----

// Anchors at the top of an endless board, and a zigzag of stones down the right edge that rests
// low enough that the board neither descends nor moves up.
void endlesstop() {
  for (int n = 0; n < 10; ++n) put(301 + 72 * n, -42, stanchor);
  for (int n = 0; n < 9; ++n) put(337 + 72 * n, -78, stanchor);
  for (int y = -6; y <= 462; y += 36) put(y % 72 == 66 % 72 ? 913 : 949, y, (y / 36) % 2 ? 3 : 4);
}

struct FlightBoard {
  const char* name;
  int adventure, gametype;
  void (*lay)();  // lays the board and fires
};

const FlightBoard flightboards[] = {
    {"a fired stone completes a group", 0, classic2,
     [] {
       anchors();
       put(337, 66, 1), put(409, 66, 1);
       fire(373, 1);
     }},
    {"a fired stone crashes under an anchor", 0, classic2,
     [] {
       anchors();
       fire(445, 3);
     }},
    // The group at (409, 138) frees two stones of colour 2: they fly up, stick at (481, 66) and
    // (517, 102), and break with the stone at (553, 66).
    {"stones set loose fly up and break a group", 0, classic2,
     [] {
       anchors();
       put(373, 102, 1), put(445, 102, 1);
       put(481, 138, 2), put(517, 174, 2), put(553, 66, 2);
       fire(409, 1);
     }},
    {"adventure: a fired stone completes a group", 1, 1,
     [] {
       anchors();
       put(337, 66, 5), put(409, 66, 5);
       fire(373, 5);
     }},
    // The stack has moved up a row (a stone rests at 570): the saved board stands at home.
    {"adventure: a fired stone completes a group on a board moved up", 1, 1,
     [] {
       anchors();
       for (int y = 102; y <= 534; y += 72) put(589, y, 2 + (y / 72) % 2);
       put(625, 570, 5);
       run(24);
       put(337, -6, 7), put(409, -6, 7);
       fire(373, 7);
     }},
    {"puzzles: a fired stone fills its target", 0, puzzles2,
     [] {
       anchors();
       instpatt(337, 66, 2);
       fire(337, 2);
     }},
    {"endless: a fired stone completes a group under the top rows", 0, endless,
     [] {
       endlesstop();
       put(337, -6, 6), put(409, -6, 6);
       fire(373, 6);
     }},
};

struct Outcome {
  std::vector<std::array<int, 3>> stones;  // x, y, type of every stone, sorted
  std::vector<std::array<int, 4>> targets;  // x, y, colour, fill of every target cell
  int points = 0;
  int frames = 0;     // frames the board took to come to rest
  bool flew = false;  // a stone was flying when the board was saved
  bool operator==(const Outcome& o) const {
    return stones == o.stones && targets == o.targets && points == o.points;
  }
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  os << o.points << " points;";
  for (const auto& s : o.stones) os << " (" << s[0] << "," << s[1] << "):" << s[2];
  for (const auto& t : o.targets) os << " target (" << t[0] << "," << t[1] << "):" << t[2] << "/" << t[3];
  return os;
}

Outcome atrest() {
  Outcome o;
  o.frames = settle();
  for (int i = 1; i <= maxstones; ++i)
    if (sta[i] > 0) o.stones.push_back({stx[i], sty[i], sta[i]});
  std::sort(o.stones.begin(), o.stones.end());
  for (int p = 1; p <= maxpatts; ++p)
    if (patta[p] > 0) o.targets.push_back({pattx[p], patty[p], patta[p], pattkill[p]});
  o.points = points;
  return o;
}

class FlightSave : public Setup {
 protected:
  void start(const FlightBoard& b) {
    resetglobals();
    Fixture::SetUp();
    adventure = b.adventure;
    gametype = b.gametype;
    level = 4;
    userpath = data_.root() + "/";
  }
  // Plays the board to rest; with saveafter >= 0 the player leaves the level after that many
  // frames and comes back to it through the saved board.
  Outcome play(const FlightBoard& b, int saveafter) {
    start(b);
    writelevel(adventure, gametype, level, emptycells());
    b.lay();
    if (saveafter < 0) return atrest();
    run(saveafter);
    bool flew = false;
    for (int i = 1; i <= maxstones; ++i) flew = flew || (sta[i] > 0 && stfly[i] == 1);
    show = game;
    saveplayer(1);
    start(b);
    loadplayers(0);
    if (gametype == endless)
      preparelevelpellendless();
    else if (gametype >= puzzles1)
      preparelevelpuzzles();
    else
      preparelevelpellclassic();
    Outcome o = atrest();
    o.flew = flew;
    return o;
  }
};

// Wherever the stones are in their flight when the level is left, the resumed board comes to
// the same rest as the board that played on: each stone sticks, crashes and breaks its group.
TEST_F(FlightSave, AStoneInFlightAtASaveFliesOnWhenTheLevelIsResumed) {
  for (const auto& b : flightboards) {
    SCOPED_TRACE(b.name);
    const Outcome reference = play(b, -1);
    ASSERT_GT(reference.frames, 0);
    int saves = 0;
    for (int k = 1; k < reference.frames; ++k) {
      const Outcome o = play(b, k);
      if (!o.flew) continue;
      ++saves;
      EXPECT_EQ(o, reference) << "saved after frame " << k;
    }
    EXPECT_GE(saves, 6);
  }
}

}  // namespace

namespace {

TEST(SetupDeathTest, AMissingLevelFileEndsTheProgramNamingIt) {
  pmtest::TempData data;
  pmtest::InFolder in(data.root());
  EXPECT_EXIT(pm::readlevel("dataEN/levelz/adventureclassic/lvla077.lvl"),
              ::testing::ExitedWithCode(1), "lvla077.lvl");
}

}  // namespace
