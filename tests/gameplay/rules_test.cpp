// Board rules on small boards written in code. Fired stones start at the cannon (y 666) and
// fly 12 px a frame.
#include "gameplay/rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/boardkit.h"

namespace {

using namespace pm;
using namespace boardkit;

struct Stone {
  int x, y, a, pu = 0;
};

void build(const std::vector<Stone>& board) {
  for (const auto& s : board) put(s.x, s.y, s.a, s.pu);
}

// Runs until stone s stops flying or is gone; returns the frames run.
int flyout(int s) {
  for (int f = 1; f <= 100; ++f) {
    rechnestones();
    if (sta[s] == 0 || stfly[s] == 0) return f;
  }
  return -1;
}

class Rules : public Fixture {};

// ---- sticking where a stone touches diagonally ----

struct StickCase {
  const char* name;
  std::vector<Stone> board;
  int firex;
  int resty;
  int dark;
  int contacts;  // one contact sound per stone diagonally above
};

// n plays of one sound at x.
std::vector<pmtest::Sound> times(int n, int id, int x) { return std::vector<pmtest::Sound>(n, {id, x}); }

std::vector<pmtest::Sound> operator+(std::vector<pmtest::Sound> a, const std::vector<pmtest::Sound>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST_F(Rules, StonesStickByDiagonalContact) {
  const StickCase cases[] = {
      {"between two anchors", {{301, 30, 10}, {373, 30, 10}}, 337, 66, 1, 2},
      {"under an anchor at its upper left", {{301, 30, 10}}, 337, 66, 1, 1},
      {"under an anchor at its upper right", {{373, 30, 10}}, 337, 66, 0, 1},
      {"beside a hanging stone", {{301, 30, 10}, {373, 30, 10}, {337, 66, 2}}, 301, 102, 0, 1},
      {"two rows down a chain",
       {{301, 30, 10}, {373, 30, 10}, {337, 66, 2}, {373, 102, 3}},
       409, 138, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetglobals();
    SetUp();
    build(c.board);
    const int s = fire(c.firex, 1);
    // From 666 to the resting row at 12 px a frame; the contact is seen before the move.
    EXPECT_EQ(flyout(s), (launchy - c.resty) / 12 + 1);
    EXPECT_EQ(sta[s], 1);
    EXPECT_EQ(stx[s], c.firex);
    EXPECT_EQ(sty[s], c.resty);
    EXPECT_EQ(stdark[s], c.dark);
    EXPECT_EQ(stglow[s], 10);
    EXPECT_EQ(pmtest::playedSounds(), times(c.contacts, soundcontact, c.firex));
  }
}

// ---- crashing straight up ----

struct CrashCase {
  const char* name;
  std::vector<Stone> board;
  int firex;
  int pu;
  int crashy;
};

TEST_F(Rules, StonesCrashUnderAStoneStraightAbove) {
  const CrashCase cases[] = {
      {"under an anchor", {{301, 30, 10}}, 301, 0, 102},
      {"under an anchor, carrying a pickup", {{301, 30, 10}}, 301, 4, 102},
      {"under a stone hanging straight", {{589, 30, 10}, {589, 102, 3}}, 589, 2, 174},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetglobals();
    SetUp();
    build(c.board);
    const int s = fire(c.firex, 1);
    stpu[s] = c.pu;
    EXPECT_EQ(flyout(s), (launchy - c.crashy) / 12 + 1);
    EXPECT_EQ(sta[s], 0);
    EXPECT_EQ(stones(), static_cast<int>(c.board.size()));
    EXPECT_EQ(particles(200 + 1), 1);
    int pickups = 0;
    for (int k = 1; k <= maxpucollect; ++k)
      if (puca[k] == c.pu && pucx[k] == c.firex && pucy[k] == c.crashy) ++pickups;
    EXPECT_EQ(pickups, c.pu > 0 ? 1 : 0);
    const auto hit = c.pu > 0 ? times(1, soundpuhit, c.firex) : times(0, 0, 0);
    EXPECT_EQ(pmtest::playedSounds(), hit + times(1, soundexplosion, c.firex));
  }
}

TEST_F(Rules, ARestingStoneHeldOnlyFromStraightAboveStays) {
  build({{301, 30, 10}, {373, 30, 10}});
  const int holder = put(337, 66, 2);
  const int low = put(337, 138, 4);  // only the holder, straight above, holds it
  run(5);
  EXPECT_EQ(stfly[low], 0);
  EXPECT_EQ(sty[low], 138);

  // Without that stone it flies up in the same frame and sticks under the anchors.
  sta[holder] = 0;
  rechnestones();
  EXPECT_EQ(stfly[low], 1);
  EXPECT_EQ(sty[low], 126);
  EXPECT_EQ(inruhe, 0);
  settle();
  EXPECT_EQ(sty[low], 66);
  EXPECT_EQ(stdark[low], 1);
}

TEST_F(Rules, ThreeInAColumnNeverMatch) {
  build({{301, 30, 10}, {373, 30, 10}, {337, 66, 1}, {337, 138, 1}, {373, 174, 2}});
  const int s = fire(337, 1);
  flyout(s);
  run(2);
  EXPECT_EQ(sty[s], 210);
  EXPECT_EQ(typeat(337, 66), 1);
  EXPECT_EQ(typeat(337, 138), 1);
  EXPECT_EQ(typeat(337, 210), 1);
  EXPECT_EQ(points, 0);
}

// ---- groups of three and four ----

struct GroupCase {
  const char* name;
  int adventure, gametype;
  bool four;
  int points, time;
};

TEST_F(Rules, GroupsBreakWithPointsAndTime) {
  const GroupCase cases[] = {
      {"classic, 3", 0, classic1, false, 60, 15},
      {"classic, 4", 0, classic3, true, 100, 20},
      {"adventure, 3", 1, 1, false, 60, 15},
      {"endless, 4", 0, endless, true, 100, 20},
      {"puzzles, 3: no points, no time", 0, puzzles1, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetglobals();
    SetUp();
    adventure = c.adventure;
    gametype = c.gametype;
    anchors();
    const int left = put(337, 66, 1), right = put(409, 66, 1);
    const int extra = c.four ? put(445, 102, 1) : 0;
    const int other = put(301, 102, 2);  // touches the group, another colour
    const int s = fire(373, 1);
    const int before = adventure == 1 ? playertimesoll[1] : playertimesollsi[1];
    flyout(s);
    EXPECT_EQ(sta[s], 0);
    EXPECT_EQ(sta[left], 0);
    EXPECT_EQ(sta[right], 0);
    if (extra) {
      EXPECT_EQ(sta[extra], 0);
    }
    EXPECT_EQ(sta[other], 2);
    EXPECT_EQ(points, c.points);
    const int after = adventure == 1 ? playertimesoll[1] : playertimesollsi[1];
    EXPECT_EQ(after - before, c.time);
    const int size = c.four ? 4 : 3;
    int messages = 0;
    for (int k = 1; k <= maxmeld; ++k)
      if (mer[k] > 0 && mes[k] == std::to_string(size * 5 + 5)) ++messages;
    EXPECT_EQ(messages, c.points > 0 ? size : 0);
    EXPECT_EQ(particles(1001), 8 * size);  // dirt of colour 1
    // The fired stone touches both stones above it; the break sounds at the last stone taken.
    EXPECT_EQ(pmtest::playedSounds(), times(2, soundcontact, 373) + times(1, soundmatch, 373));
    for (int z = 1; z <= maxgroups; ++z) EXPECT_EQ(matchcount[z], 0);
  }
}

TEST_F(Rules, AnchorsNeverJoinAGroup) {
  anchors();
  const int s = fire(337, 1);
  flyout(s);
  EXPECT_EQ(sta[s], 1);
  EXPECT_EQ(stones(), 11);
}

// The shake after a break depends on the distance to the last stone removed.
TEST_F(Rules, BreakShakesTheStackByDistance) {
  anchors();
  put(337, 66, 1);
  put(409, 66, 1);
  struct Far {
    int d, rumble;
  };
  const Far far[] = {{100, 20}, {150, 10}, {195, 1}, {196, 0}};
  std::vector<int> slots;
  // Each test stone hangs straight under a holder, level with the match point (373, 102).
  for (const auto& f : far) {
    put(373 + f.d, 30, 10);
    slots.push_back(put(373 + f.d, 102, 5));
  }
  const int s = fire(373, 1);  // the highest slot of the group: the match point
  flyout(s);
  for (size_t k = 0; k < slots.size(); ++k) EXPECT_EQ(strumble[slots[k]], far[k].rumble) << far[k].d;
}

// ---- the aiming arrow ----

TEST_F(Rules, ArrowStandsBelowWhereAShotWouldStop) {
  struct ArrowCase {
    int zielx, arrowy;
  };
  anchors();
  put(337, 66, 2);
  const ArrowCase cases[] = {
      {337, 166},  // it would crash under (337, 66): 66 + 100
      {301, 130},  // under the anchor at 301, and beside (337, 66): both give 130
      {409, 94},   // it would stick under the anchors at 373 and 445: 30 + 64
      {913, 94},
  };
  for (const auto& c : cases) {
    zielx = c.zielx;
    rechnestones();
    EXPECT_EQ(arrowx, c.zielx);
    EXPECT_EQ(arrowy, c.arrowy) << c.zielx;
  }
}

// ---- bombs, colorers and flashes ----

// Rows 1..4 full of stones whose diagonal neighbours always differ in colour.
void fullblock() {
  anchors();
  for (int k = 1; k <= 4; ++k) {
    const int first = k % 2 ? 337 : 301, count = k % 2 ? 9 : 10;
    for (int n = 0; n < count; ++n) put(first + 72 * n, row(k), k % 2 ? 4 : 5, 0);
  }
}

// A stone fired at 625 stops at (625, 210) under (589, 174) and (661, 174). The nine stones
// within 120 px of that point:
const std::vector<std::pair<int, int>> inreach = {
    {589, 174}, {661, 174}, {625, 138}, {553, 138}, {697, 138},
    {517, 174}, {733, 174}, {589, 102}, {661, 102}};

TEST_F(Rules, BombBreaksEveryColouredStoneWithinReach) {
  fullblock();
  const int carrier = 39 + 4;  // row 4 starts at slot 39; its fifth stone is (589, 174)
  ASSERT_EQ(stx[carrier], 589);
  ASSERT_EQ(sty[carrier], 174);
  stpu[carrier] = 3;
  const int coloured = stones() - 10;
  const int s = fire(625, stbomb);
  flyout(s);
  EXPECT_EQ(sta[s], 0);
  for (auto [x, y] : inreach) EXPECT_EQ(countat(x, y), 0) << x << "," << y;
  EXPECT_EQ(stones() - 10, coloured - 9);
  EXPECT_EQ(points, 9 * 20);
  EXPECT_EQ(playertimesollsi[1], 100 + 9 * 5);
  EXPECT_EQ(particles(3001), 1);
  EXPECT_EQ(pmtest::playedSounds(),
            times(2, soundcontact, 625) + times(1, soundpuhit, 589) + times(1, soundbomb, 625));
  int pickups = 0;
  for (int k = 1; k <= maxpucollect; ++k) pickups += puca[k] == 3;
  EXPECT_EQ(pickups, 1);
  // Every coloured stone left shakes, however far.
  for (int i = 1; i <= maxstones; ++i)
    if (sta[i] >= 1 && sta[i] <= 9) {
      EXPECT_EQ(strumble[i], 20) << i;
    }
}

TEST_F(Rules, ColorerRecoloursTheSameAreaWithoutScoring) {
  fullblock();
  const int coloured = stones() - 10;
  const int s = fire(625, stcolorer + 7);
  flyout(s);
  EXPECT_EQ(sta[s], 0);
  for (auto [x, y] : inreach) EXPECT_EQ(typeat(x, y), 7) << x << "," << y;
  EXPECT_EQ(stones() - 10, coloured);
  EXPECT_EQ(points, 0);
  EXPECT_EQ(playertimesollsi[1], 100);
  EXPECT_EQ(particles(3007), 1);
  EXPECT_EQ(pmtest::playedSounds(), times(2, soundcontact, 625) + times(1, soundcolorer, 625));
}

TEST_F(Rules, FlashPloughsThroughAndFliesOff) {
  fullblock();
  const int s = fire(625, stflash);
  run((launchy - 210) / 12 + 1);  // its first contact, at (625, 210)
  EXPECT_EQ(stfly[s], 1);
  EXPECT_EQ(sty[s], 198);
  EXPECT_EQ(countat(589, 174), 0);
  EXPECT_EQ(countat(661, 174), 0);
  EXPECT_EQ(typeat(625, 138), 4);  // 72 px away: out of the flash's reach
  EXPECT_EQ(points, 40);
  // A flash is never held: touching two stones it also crashes under the one straight above.
  // Its own sound plays when it is fired (the cannon's part).
  EXPECT_EQ(pmtest::playedSounds(), times(2, soundcontact, 625) + times(1, soundexplosion, 625));

  // It goes on through the stack and leaves the top. Above the board nothing is left for it to
  // touch: its slot is freed in the frame it gets there.
  int f = 0;
  while (sty[s] > -50 && f++ < 100) {
    EXPECT_EQ(sta[s], stflash);
    rechnestones();
  }
  EXPECT_EQ(countat(625, 138), 0);  // in its path
  EXPECT_EQ(sty[s], -54);
  EXPECT_EQ(sta[s], 0);
  EXPECT_EQ(stfly[s], 0);
  EXPECT_EQ(settle(), 1);  // and it keeps nothing busy
}

// Stones that fill the table but lie off the board, where no stone flies: anchors, so no rule
// moves them.
void fillslots(int leavefree) {
  for (int n = 0; stones() < maxstones - leavefree; ++n) put(2000 + 72 * (n % 100), 300 + 36 * (n / 100), stanchor);
}

TEST_F(Rules, FlashesThatLeaveTheBoardGiveTheirSlotsBack) {
  anchors();
  fillslots(3);
  const int before = stones();
  for (int n = 1; n <= 20; ++n) {
    const int s = put(301 + 36 * (n % 19), launchy, stflash);
    ASSERT_LE(s, maxstones) << "the table is full at flash " << n;
    stfly[s] = 1;
    int f = 0;
    while (sta[s] == stflash && f++ < 200) rechnestones();
    EXPECT_EQ(sta[s], 0) << "flash " << n;
    EXPECT_EQ(stones(), before);
  }
}

TEST_F(Rules, FlashesCloseTogetherAboveTheBoardAreAllFreed) {
  anchors();
  for (int y : {-54, -66, -90}) stfly[put(337, y, stflash)] = 1;
  rechnestones();
  EXPECT_EQ(stones(), 10);
}

// Above the board a flash still breaks the stones it touches there, and is kept for as long as
// there are stones above it, or a stone close below it.
TEST_F(Rules, AFlashAboveTheBoardStaysWhileStonesAreWithinItsReach) {
  struct ReachCase {
    const char* name;
    std::vector<Stone> board;
    int lastheight;  // its height when its slot is freed
    int points;
  };
  const ReachCase cases[] = {
      // It touches (589, -150) and (661, -150) at -114 and crashes under the anchor at (625, -186).
      {"stones above it", {{625, -186, 10}, {589, -150, 3}, {661, -150, 4}}, -114, 40},
      // Anchors at -42 and -78 (an endless board's top rows) lie within 72 px below it up to -150.
      {"rows close below it", {{301, -42, 10}, {373, -78, 10}}, -162, 0},
      {"nothing near it", {}, -54, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetglobals();
    SetUp();
    build(c.board);
    const int before = stones();
    const int s = fire(625, stflash);
    while (sta[s] == stflash && sty[s] > -400) rechnestones();
    EXPECT_EQ(sta[s], 0);
    EXPECT_EQ(sty[s], c.lastheight);
    EXPECT_EQ(points, c.points);
    EXPECT_EQ(stones(), before - (c.points > 0 ? 2 : 0));
  }
}

// ---- puzzle targets ----

TEST_F(Rules, PuzzleTargetsScoreRightAndPunishWrongColours) {
  struct TargetCase {
    const char* name;
    int colour, target, targety, startpoints;
    bool stays;
    int points, time, pattkill;
    std::vector<int> after;  // sounds after the two contacts, all at x 337
  };
  const TargetCase cases[] = {
      {"right colour fills the cell", 2, 2, 66, 0, true, 50, 5, 1, {soundpuzzlematch}},
      {"wrong colour breaks the stone", 3, 2, 66, 80, false, 30, 0, 0, {soundexplosion, soundfailure2}},
      {"wrong colour never goes below 0", 3, 2, 66, 30, false, 0, 0, 0, {soundexplosion, soundfailure2}},
      {"colour 10 matches no stone", 2, 10, 66, 60, false, 10, 0, 0, {soundexplosion, soundfailure2}},
      {"a cell passed in flight does nothing", 3, 2, 138, 0, true, 0, 0, 0, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetglobals();
    SetUp();
    gametype = puzzles2;
    anchors();
    const int p = instpatt(337, c.targety, c.target);
    points = c.startpoints;
    const int s = fire(337, c.colour);
    flyout(s);
    EXPECT_EQ(sta[s] != 0, c.stays);
    EXPECT_EQ(points, c.points);
    EXPECT_EQ(playertimesollsi[1] - 100, c.time);
    EXPECT_EQ(pattkill[p], c.pattkill);
    EXPECT_EQ(patta[p], c.target);
    auto sounds = times(2, soundcontact, 337);
    for (int id : c.after) sounds.push_back({id, 337});
    EXPECT_EQ(pmtest::playedSounds(), sounds);
  }
}

// ---- the board at rest, and the count of coloured stones ----

TEST_F(Rules, StonecountAndRest) {
  anchors();
  put(337, 66, 3);
  put(409, 66, stbomb);
  aktstone = put(625, 700, 2);
  const int s = fire(913, 5);
  rechnestones();
  EXPECT_EQ(stonecount, 2);  // the resting and the flying colour stone; not the loaded one
  EXPECT_EQ(inruhe, 0);
  EXPECT_EQ(stx[aktstone], cx);
  EXPECT_EQ(sty[aktstone], cy - 18);
  flyout(s);
  EXPECT_EQ(inruhe, 0);  // the frame of the contact still counted it as flying
  rechnestones();
  EXPECT_EQ(inruhe, 1);
}

// ---- limits the rules must keep ----

TEST_F(Rules, MoreThanThirtyContactsInAFrameStayInsideTheGroupTable) {
  anchors();
  // 38 stones of rows 1..4 in the air at once: each touches the row above in the first frame.
  // Diagonal neighbours differ in colour, so every search finds a group of one.
  for (int k = 1; k <= 4; ++k) {
    const int first = k % 2 ? 337 : 301, count = k % 2 ? 9 : 10;
    for (int n = 0; n < count; ++n) stfly[put(first + 72 * n, row(k), k % 2 ? 4 : 5)] = 1;
  }
  rechnestones();
  EXPECT_EQ(stones(), 48);
  for (int i = 11; i <= 48; ++i) EXPECT_EQ(stfly[i], 0) << i;
  int marked = 0;
  for (int i = 11; i <= 48; ++i) marked += stkill[i] > 0;
  EXPECT_EQ(marked, maxgroups);  // the contacts past the thirtieth find no number this frame
}

TEST_F(Rules, ABombThatBreaksTheLoadedStoneEmptiesTheCannon) {
  put(589, 30, 10);
  for (int y = 102; y <= 534; y += 72) put(589, y, 2);
  aktstone = put(cx, cy - 18, 3);
  const int bomb = fire(625, stbomb);
  flyout(bomb);
  EXPECT_EQ(sta[bomb], 0);
  EXPECT_EQ(aktstone, 0);  // the bomb broke it: the cannon no longer names that slot
  drawcannon();
  ASSERT_GT(aktstone, 0);
  EXPECT_EQ(sta[aktstone], 2);
  EXPECT_EQ(stx[aktstone], cx);
}

}  // namespace
