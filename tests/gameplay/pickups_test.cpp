/*
 * Tests pickups that jump up and then fall. instpucollect starts one in a free slot, and each
 * drawpucollects call moves it a frame. A pickup within reach of the cannon at (cx, cy) is caught
 * and adds to playerpusoll for the player and its kind. One that falls too low is lost and charges
 * nothing. SetUp puts the cannon at (500, 684), and fall() runs frames until slot 1 is empty.
 */
#include "gameplay/pickups.h"

#include <gtest/gtest.h>

#include "core/playerstuff.h"
#include "gameplay/cannon.h"
#include "gameplay/effects.h"
#include "gameplay/game.h"
#include "gameplay/level_images.h"
#include "gameplay/powerups.h"

using namespace pm;

namespace {

class PickupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pmtest::setUpLevelImages();
    cx = 500;
    cy = 684;
  }
  // Lets one pickup fall until it is caught or lost.
  void fall() {
    // The 500-frame cap stops a pickup that never leaves slot 1 from hanging the test.
    for (int n = 0; n < 500 && puca[1] != 0; ++n) drawpucollects();
  }
};

TEST_F(PickupsTest, JumpsThenFallsAndIsLostBelow1000) {
  instpucollect(100, 500, 2);
  float top = 500;
  for (int n = 0; n < 40; ++n) {
    drawpucollects();
    top = std::min(top, pucy[1]);
  }
  // Starting at y 500, its highest point is about 439, within 2 px.
  EXPECT_NEAR(top, 439, 2) << "rises about 61 px";
  fall();
  EXPECT_EQ(puca[1], 0);
  EXPECT_EQ(playerpusoll(1, 2), 0) << "a lost pickup charges nothing";
}

struct Catch {
  float x;
  bool caught;
};

class PickupCatchTest : public PickupsTest, public ::testing::WithParamInterface<Catch> {};

TEST_P(PickupCatchTest, CatchZoneIsStrictlyWithin95OfTheCannon) {
  instpucollect(GetParam().x, 600, 1);
  fall();
  EXPECT_EQ(playerpusoll(1, 1), GetParam().caught ? 13 : 0);
}

// With the cannon at x 500, pickups at 405 and 595 are missed and pickups at 406 and 594 are
// caught, so a catch needs a distance under 95.
INSTANTIATE_TEST_SUITE_P(Edges, PickupCatchTest,
                         ::testing::Values(Catch{500, true}, Catch{405, false}, Catch{595, false},
                                           Catch{406, true}, Catch{594, true}));

struct Charge {
  int adventure, level, kind, perCatch;
};

class PickupChargeTest : public PickupsTest, public ::testing::WithParamInterface<Charge> {};

TEST_P(PickupChargeTest, ChargeDependsOnTheKindsThresholdLevel) {
  adventure = GetParam().adventure;
  level = GetParam().level;
  instpucollect(500, 600, GetParam().kind);
  fall();
  EXPECT_EQ(playerpusoll(1, GetParam().kind), GetParam().perCatch);
}

// A catch charges 13 below a kind's level and 17 from it on: level 44 for kind 5, 57 for kind 1
// and 64 for kind 2 in adventure 1. Outside an adventure, level 120 still charges 13.
INSTANTIATE_TEST_SUITE_P(Levels, PickupChargeTest,
                         ::testing::Values(Charge{1, 43, 5, 13}, Charge{1, 44, 5, 17}, Charge{1, 56, 1, 13},
                                           Charge{1, 57, 1, 17}, Charge{1, 63, 2, 13}, Charge{1, 64, 2, 17},
                                           Charge{0, 120, 5, 13}));

TEST_F(PickupsTest, ReadyChargeShowsARingAtTheBarSlot) {
  pux[3] = 195;
  puy[3] = 386;
  // A charge of 40 plus the catch is expected to leave effect 406 at the bar slot (195, 386) set
  // in pux and puy.
  playerpusoll(1, 3) = 40;
  instpucollect(500, 600, 3);
  fall();
  bool ring = false;
  for (int i = 1; i <= maxeff; ++i) ring |= efa[i] == 406 && efx[i] == 195 && efy[i] == 386;
  EXPECT_TRUE(ring);
}

TEST_F(PickupsTest, FullTableReplacesSlot50) {
  // Each pickup's x is its slot number, so pucx[49] == 49 shows that only slot 50 was overwritten.
  for (int i = 1; i <= maxpucollect; ++i) instpucollect(static_cast<float>(i), 0, 1);
  instpucollect(777, 0, 4);
  EXPECT_EQ(puca[50], 4);
  EXPECT_EQ(pucx[50], 777);
  EXPECT_EQ(pucx[49], 49);
}

TEST_F(PickupsTest, CaughtBesideTheCannonWhenItMovesUnderBeforeTheLossLine) {
  instpucollect(100, 600, 4);
  // The pickup drops past y 644 while 400 px from the cannon and is still in play. Moving cx to
  // 120, within 95 px of it, catches it on the next frame.
  for (int n = 0; n < 200 && pucy[1] <= 644; ++n) drawpucollects();
  ASSERT_GT(pucy[1], 644);
  ASSERT_EQ(puca[1], 4);
  cx = 120;
  drawpucollects();
  EXPECT_EQ(puca[1], 0);
  EXPECT_EQ(playerpusoll(1, 4), 13);
}

}  // namespace
