/*
 * Tests the game's own random generator. Seeding or resetting globals makes the sequence repeat
 * exactly, with fixed values for a known seed. `Rand` gives inclusive integer ranges with bounds
 * in either order, and `Rnd` gives floats in a half-open range. A saved state, once restored,
 * replays the draws that followed it.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <vector>

#include "platform/globals.h"

using namespace pm::rnd;

TEST(Random, SeedGivesTheSameSequenceEverywhere) {
  pm::resetglobals();
  seed(12345);
  std::vector<int> first;
  for (int i = 0; i < 8; ++i) first.push_back(Rand(1, 1000));
  // Fixed values: the generator is ours, so these hold for every compiler and library.
  EXPECT_EQ(first, (std::vector<int>{484, 999, 257, 396, 345, 397, 810, 711}));
  seed(12345);
  for (int v : first) EXPECT_EQ(Rand(1, 1000), v);
}

TEST(Random, ResetGlobalsRestartsTheSequence) {
  pm::resetglobals();
  // The reset reseeds to the same start, so the first draw after each reset is identical.
  int a = Rand(0, 1 << 30);
  pm::resetglobals();
  EXPECT_EQ(Rand(0, 1 << 30), a);
}

TEST(Random, RangesAreInclusiveInEitherOrder) {
  pm::resetglobals();
  struct Case {
    int lo, hi, min, max;
  } cases[] = {{1, 3, 1, 3}, {3, 1, 1, 3}, {-2, 2, -2, 2}, {5, 5, 5, 5}, {0, 1, 0, 1}};
  for (const Case& c : cases) {
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) ++seen[Rand(c.lo, c.hi)];
    EXPECT_EQ(seen.begin()->first, c.min) << c.lo << ".." << c.hi;
    EXPECT_EQ(seen.rbegin()->first, c.max) << c.lo << ".." << c.hi;
    EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min + 1);
    for (auto& [value, count] : seen)  // roughly uniform: within 25% of the mean
      EXPECT_NEAR(count, 3000 / (c.max - c.min + 1), 3000 / (c.max - c.min + 1) / 4) << value;
  }
}

TEST(Random, WholeIntRangeWorks) {
  pm::resetglobals();
  bool negative = false, positive = false;
  for (int i = 0; i < 100; ++i) {
    // The span from INT_MIN to INT_MAX holds more values than an int can; the test checks only
    // that both signs appear within 100 draws.
    int v = Rand(INT_MIN, INT_MAX);
    negative = negative || v < 0;
    positive = positive || v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(Random, FloatsStayInsideTheHalfOpenRange) {
  pm::resetglobals();
  float lo = 1e9f, hi = -1e9f;
  for (int i = 0; i < 20000; ++i) {
    float v = Rnd(-2.0f, 3.0f);
    ASSERT_GE(v, -2.0f);
    ASSERT_LT(v, 3.0f);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_LT(lo, -1.99f);
  EXPECT_GT(hi, 2.99f);
  // Equal bounds give the bound itself, though a strict half-open range would then be empty.
  EXPECT_EQ(Rnd(4.0f, 4.0f), 4.0f);
}

TEST(Random, ARestoredStateRepeatsTheDrawsThatFollowedIt) {
  pm::resetglobals();
  seed(99);
  const State s = saveState();
  std::vector<int> after;
  for (int i = 0; i < 6; ++i) after.push_back(Rand(1, 1000));
  // These draws move the generator on, so the replay below proves `restoreState` rewinds it fully.
  for (int i = 0; i < 50; ++i) Rand(1, 1000);  // draws that must leave no trace
  restoreState(s);
  for (int v : after) EXPECT_EQ(Rand(1, 1000), v);
}
