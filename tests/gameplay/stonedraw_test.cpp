/*
 * Tests how stones and puzzle targets are drawn. Each test places stones with inststone or target
 * cells with instpatt, draws one row y with drawstones or drawpuzzles, and then reads the logged
 * draw records or the counters that drawing changes (strumble, stglow, pattkill, pattglow). SetUp
 * loads the level images, seeds the random source, sets the board alpha globalph to 1 and starts
 * wholeglow at -167, left of every stone x these tests use.
 */
#include "gameplay/stonedraw.h"

#include <gtest/gtest.h>

#include "core/playerstuff.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/effects.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/level_images.h"
#include "platform/random.h"

using namespace pm;

namespace {

class StoneDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pmtest::setUpLevelImages();
    rnd::seed(11);
    globalph = 1;
    wholeglow = -167;
  }
  // Clears the draw log with gfx::cls so that only this frame's draws of the colour sheet
  // ddstones[1] come back.
  std::vector<gfx::DrawRecord> sheetDraws(int y) {
    gfx::cls();
    drawstones(y);
    return pmtest::drawsOf(ddstones[1]);
  }
};

TEST_F(StoneDrawTest, StoneShowsItsCellOfTheSheet) {
  inststone(337, 102, 4, 0);
  auto d = sheetDraws(102);
  ASSERT_EQ(d.size(), 1u);
  // The whole sheet is drawn, shifted left by one 72 px cell per colour past the first and clipped
  // to the stone's 72x79 cell: for colour 4 at (337, 102) the shift is 3 * 72 and the clip starts
  // at (337 - 36, 102 - 36) = (301, 66).
  EXPECT_EQ(d[0].x, 337 - 36 - 72 * 3);
  EXPECT_EQ(d[0].y, 102 - 36);
  EXPECT_EQ(d[0].clip, (gfx::Rect{301, 66, 72, 79}));
  EXPECT_EQ(gfx::clip(), (gfx::Rect{})) << "the clip is the whole screen afterwards";
}

TEST_F(StoneDrawTest, DarkStoneUsesTheSecondRow) {
  int i = inststone(337, 102, 4, 0);
  stdark[i] = 1;
  auto d = sheetDraws(102);
  ASSERT_EQ(d.size(), 1u);
  // A dark stone lifts the sheet one 79 px row, so the clip shows the sheet's second row.
  EXPECT_EQ(d[0].y, 102 - 36 - 79);
}

TEST_F(StoneDrawTest, AnchorIsTwoCopiesTheUpperOne8PxHigher) {
  inststone(301, 30, 10, 0);
  auto d = sheetDraws(30);
  ASSERT_EQ(d.size(), 2u);
  // The clip rises with the copy, so the upper copy shows the same cell of the sheet 8 px higher.
  EXPECT_EQ(d[1].y, d[0].y - 8);
  EXPECT_EQ(d[1].clip.y, d[0].clip.y - 8);
}

TEST_F(StoneDrawTest, ShakeCountsDownOverTwentyDrawsAndFadesOut) {
  int i = inststone(337, 102, 2, 0);
  strumble[i] = 20;
  float biggest = 0, last = 1;
  for (int n = 0; n < 20; ++n) {
    auto d = sheetDraws(102);
    // For colour 2 the resting draw is at x 337 - 36 - 72, so any distance from it is the shake.
    float off = std::max(std::abs(d[0].x - (337 - 36 - 72)), std::abs(d[0].y - 66));
    biggest = std::max(biggest, off);
    last = off;
  }
  EXPECT_EQ(strumble[i], 0);
  EXPECT_LE(biggest, 1.9f + 1e-4f);
  EXPECT_EQ(last, 0.0f) << "the last shaken draw does not move";
}

TEST_F(StoneDrawTest, GlintLightsOnlyPlainColourStonesThatAreNotLoaded) {
  int colour = inststone(337, 102, 3, 0);
  int anchor = inststone(409, 102, 10, 0);
  int loaded = inststone(481, 102, 5, 0);
  aktstone = loaded;
  for (int x : {337, 409, 481}) {
    wholeglow = x;
    drawstones(102);
  }
  EXPECT_EQ(stglow[colour], 7) << "lit to 10, then counted down once by each of the three draws";
  EXPECT_EQ(stglow[anchor], 0);
  EXPECT_EQ(stglow[loaded], 0);
}

TEST_F(StoneDrawTest, LoadedStoneFadesInWithTheCannonsCountdown) {
  aktstone = inststone(500, 666, 6, 0);
  aktstoneappear = 10;
  auto d = sheetDraws(666);
  ASSERT_EQ(d.size(), 1u);
  // The alpha rises as aktstoneappear counts down: at 10 the stone is invisible, and at 4 it is at
  // 0.2.
  EXPECT_LE(d[0].a, 0.0f);
  aktstoneappear = 4;
  d = sheetDraws(666);
  EXPECT_NEAR(d[0].a, 0.2f, 1e-6);
}

TEST_F(StoneDrawTest, SpecialStonesDrawAtFullBoardAlphaWithoutTheSheet) {
  globalph = 0.5f;
  aktstone = inststone(500, 666, 11, 0);
  aktstoneappear = 10;
  gfx::cls();
  drawstones(666);
  EXPECT_TRUE(pmtest::drawsOf(ddstones[1]).empty());
  auto bomb = pmtest::drawsOf(ddpubomb);
  ASSERT_EQ(bomb.size(), 1u);
  EXPECT_FLOAT_EQ(bomb[0].a, 0.5f);
  EXPECT_EQ(efa[1], 101) << "the fuse sparkles";
}

TEST_F(StoneDrawTest, PowerUpMarkerOnlyOnColourStones) {
  inststone(337, 102, 3, 2);
  inststone(409, 102, 10, 2);
  gfx::cls();
  drawstones(102);
  EXPECT_EQ(pmtest::drawsOf(ddglowstar).size(), 2u) << "two stars on the colour stone, none on the anchor";
}

TEST_F(StoneDrawTest, OnlyStonesOfTheRowAreDrawn) {
  inststone(337, 102, 3, 0);
  inststone(337, 174, 3, 0);
  EXPECT_EQ(sheetDraws(102).size(), 1u);
  EXPECT_EQ(sheetDraws(105).size(), 0u);
}

// Setting pattkill to 1 starts the removal of the cell, and patta returns to 0 on the twentieth
// drawpuzzles call.
TEST_F(StoneDrawTest, FilledTargetCellIsFreeAfterExactlyTwentyDraws) {
  int i = instpatt(337, 102, 5);
  pattkill[i] = 1;
  int draws = 0;
  while (patta[i] != 0 && draws < 100) {
    drawpuzzles(102);
    ++draws;
  }
  EXPECT_EQ(draws, 20);
}

TEST_F(StoneDrawTest, TargetOfColour10IsNeverLit) {
  int ten = instpatt(337, 102, 10);
  int five = instpatt(409, 102, 5);
  for (int x : {337, 409}) {
    wholeglow = x;
    drawpuzzles(102);
  }
  EXPECT_EQ(pattglow[ten], 0);
  // The colour 5 cell is lit by the second draw, and that same draw counts it down once from 10,
  // as with stones.
  EXPECT_EQ(pattglow[five], 9);
}

}  // namespace
