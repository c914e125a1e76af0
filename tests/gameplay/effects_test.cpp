/*
 * Tests the effect table: how insteff picks a slot in the efa/efx/efy/efr arrays, how kinds map to
 * colour images, how long rings and stars live, how particles move under draweff, and the order in
 * which four game features draw random numbers for their particles. runToEnd drives draweff pass
 * by pass and collects what one image drew, so lifetimes and fades can be read off the draw log.
 * Each test reseeds the generator, so particle ages and speeds repeat from run to run.
 */
#include "gameplay/effects.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/constants.h"
#include "core/fader.h"
#include "core/inputter.h"
#include "core/playerstuff.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/level_images.h"
#include "gameplay/pickups.h"
#include "gameplay/powerups.h"
#include "gameplay/stonedraw.h"
#include "platform/gfx.h"
#include "platform/random.h"

using namespace pm;

namespace {

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pmtest::setUpLevelImages();
    // A fixed seed makes the random starting ages and speeds the same on every run.
    rnd::seed(7);
    // The board alpha is 0.5, which the ring test expects to see multiplied into its fade and
    // restored at the end of a pass.
    globalph = 0.5f;
  }
  // Runs passes until slot 1 is free; returns the recorded draws of slot 1's image.
  std::vector<gfx::DrawRecord> runToEnd(gfx::Image img) {
    std::vector<gfx::DrawRecord> draws;
    // The loop is capped at 200 passes so an effect that never frees its slot still ends the test.
    // Clearing the log on each pass keeps only that pass's draws.
    for (int n = 0; n < 200 && efa[1] != 0; ++n) {
      gfx::cls();
      draweff();
      for (auto& d : pmtest::drawsOf(img)) draws.push_back(d);
    }
    return draws;
  }
};

TEST_F(EffectsTest, TakesLowestFreeSlotAndReplacesSlot1000WhenFull) {
  insteff(1, 1, 1, 0, 0);
  insteff(2, 2, 2, 0, 0);
  insteff(3, 3, 3, 0, 0);
  // Freeing slot 2 among three busy slots makes the next insteff take slot 2, not slot 4.
  efa[2] = 0;
  insteff(9, 9, 205, 0, 0);
  EXPECT_EQ(efa[2], 205);
  EXPECT_EQ(efr[2], 0) << "glows start at age 0";

  // With every slot busy, a new effect overwrites the last slot and leaves the slot before it
  // alone.
  for (int i = 1; i <= maxeff; ++i) efa[i] = 300;
  insteff(5, 6, 402, 0, 0);
  EXPECT_EQ(efa[maxeff], 402);
  EXPECT_EQ(efx[maxeff], 5);
  EXPECT_EQ(efa[maxeff - 1], 300);
}

TEST_F(EffectsTest, SparklesAndTrailsStartPartWayThroughTheirLife) {
  for (int n = 0; n < 50; ++n) {
    // killeffs empties the table so each round lands in slot 1. The rounds alternate kinds 105 and
    // 5, and each starting age must fall between 0 and 50.
    killeffs();
    insteff(0, 0, n % 2 ? 5 : 105, 0, 0);
    EXPECT_GE(efr[1], 0);
    EXPECT_LE(efr[1], 50);
  }
}

TEST_F(EffectsTest, KindZeroLeavesTheSlotFree) {
  insteff(1, 1, 0, 0, 0);
  EXPECT_EQ(efa[1], 0);
}

TEST_F(EffectsTest, RingLivesExactly25FramesGrowingAndFading) {
  insteff(100, 100, 403, 0, 0);
  // The scale grows by 0.032 each frame, from 0.032 to 0.8 at 25 × 0.032. The alpha starts at (1 −
  // 1/25) × 0.5 = 0.48 and reaches 0 on the last draw.
  auto draws = runToEnd(ddglo[3]);
  ASSERT_EQ(draws.size(), 25u);
  EXPECT_NEAR(draws.front().sx, 0.032f, 1e-5);
  EXPECT_NEAR(draws.front().a, 0.96f * 0.5f, 1e-5);
  EXPECT_NEAR(draws.back().sx, 0.8f, 1e-5);
  EXPECT_NEAR(draws.back().a, 0.0f, 1e-5);
  EXPECT_FLOAT_EQ(gfx::alpha(), 0.5f) << "a pass ends at the board alpha";
  EXPECT_FLOAT_EQ(gfx::rotation(), 0.0f);
}

TEST_F(EffectsTest, StarsIgnoreTheBoardAlphaAndEndByAge30) {
  // Kind 4005 draws the glow star for at most 30 passes, and at its peak it passes alpha 0.9 even
  // though the board alpha is 0.5.
  insteff(100, 100, 4005, 0, 0);
  auto draws = runToEnd(ddglowstar);
  ASSERT_FALSE(draws.empty());
  EXPECT_LE(draws.size(), 30u);
  float peak = 0;
  for (auto& d : draws) peak = std::max(peak, d.a);
  EXPECT_GT(peak, 0.9f) << "a star reaches full alpha whatever the board alpha";
}

struct ColourCase {
  int kind;
  int colour;
};

class EffectColourTest : public EffectsTest, public ::testing::WithParamInterface<ColourCase> {};

TEST_P(EffectColourTest, DigitSelectsTheColourImage) {
  insteff(10, 10, GetParam().kind, 0, 0);
  gfx::cls();
  draweff();
  ASSERT_EQ(gfx::drawLog().size(), 1u);
  const int c = GetParam().colour;
  // Kinds from 1000 to 1099 use dddirt, kinds below 200 use ddgl, and every other kind uses ddglo,
  // each indexed by the expected colour.
  gfx::Image want = GetParam().kind >= 1000 && GetParam().kind < 1100 ? dddirt[c]
                    : GetParam().kind < 200                           ? ddgl[c]
                                                                      : ddglo[c];
  EXPECT_EQ(gfx::drawLog()[0].image, want);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EffectColourTest,
                         ::testing::Values(ColourCase{3, 3}, ColourCase{10, 1}, ColourCase{12, 1},
                                           ColourCase{109, 9}, ColourCase{203, 3}, ColourCase{1004, 4},
                                           ColourCase{3007, 7}, ColourCase{411, 1}));

TEST_F(EffectsTest, SparklesFallAndFloatsDrift) {
  insteff(100, 100, 1, 0, 0);
  // The first effect has no speed, so after ten passes it has fallen. The second has a y speed of
  // −2 and rises.
  insteff(100, 100, 101, 0, -2);
  for (int n = 0; n < 10; ++n) draweff();
  EXPECT_GT(efy[1], 100) << "a sparkle falls under its gravity";
  EXPECT_LT(efy[2], 100) << "a trail drifts on with its own speed";
}

// ---- the order of random draws ----

// A particle's speeds and starting age as a seeded game must give them: x speed drawn first,
// then y speed, then (inside insteff) the age.
struct Drawn {
  float lx, ly;
  int age;
};

// What the generator, seeded with `seed`, gives for n particles with speeds r x scale (+ yoffset).
std::vector<Drawn> expected(unsigned seed, int n, double scale, double yoffset) {
  // The same seed yields the same sequence, so this mirrors each particle's three draws in order:
  // x speed, y speed, then age. For example, with scale 0.03, r1 = 50 gives an x speed of 1.5, and
  // the y speed also gets yoffset added.
  rnd::seed(seed);
  std::vector<Drawn> list;
  for (int k = 0; k < n; ++k) {
    const int r1 = rnd::Rand(-100, 100);
    const int r2 = rnd::Rand(-100, 100);
    const int age = rnd::Rand(0, 50);
    list.push_back({static_cast<float>(r1 * scale), static_cast<float>(r2 * scale + yoffset), age});
  }
  return list;
}

TEST_F(EffectsTest, SeededEffectsDrawXSpeedThenYSpeedThenAge) {
  struct Effect {
    const char* name;
    std::function<void()> run;
    int particles;
    double scale, yoffset;
  };
  const Effect effects[] = {
      {"endless speed-up bonus",
       [] {
         gametype = endless;
         playerendlessrun[1] = 799;
         drawtimer(104, 499);
       },
       24, 0.03, -1},
      {"bomb smoke",
       [] {
         inststone(337, 66, stbomb, 0);
         drawstones(66);
       },
       1, 0.01, -0.2},
      {"pickup caught at the cannon",
       [] {
         cx = 500;
         cy = 684;
         instpucollect(500, 700, 3);
         drawpucollects();
       },
       12, 0.03, -1},
      {"bomb from the power-up bar",
       [] {
         aktstone = inststone(625, 666, 3, 0);
         fade = 1;
         puhhy = 700;
         playerpu(1, 1) = playerpusoll(1, 1) = 50;
         mx = 195;
         my = 700 - 470;
         fireleft = 1;
         drawpu();
       },
       12, 0.03, -1},
  };
  // setUpLevelImages resets the globals and the effect table for each feature. The generator is
  // reseeded to 99 before the feature runs and again inside expected, so both read the same
  // sequence.
  for (const Effect& e : effects) {
    SCOPED_TRACE(e.name);
    pmtest::setUpLevelImages();
    rnd::seed(99);
    e.run();
    const std::vector<Drawn> want = expected(99, e.particles, e.scale, e.yoffset);
    for (int i = 1; i <= e.particles; ++i) {
      EXPECT_NEAR(eflx[i], want[i - 1].lx, 1e-5) << "particle " << i;
      EXPECT_NEAR(efly[i], want[i - 1].ly, 1e-5) << "particle " << i;
      EXPECT_EQ(efr[i], want[i - 1].age) << "particle " << i;
    }
    // The slot after the last particle is empty, which proves the feature spawned exactly that
    // many.
    EXPECT_EQ(efa[e.particles + 1], 0);
  }
}

}  // namespace
