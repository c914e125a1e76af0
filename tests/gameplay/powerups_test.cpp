/*
 * Tests the power-up bar drawn by drawpu. The bar slides in from the top. Each displayed charge
 * playerpu moves toward playerpusoll one step a frame, and playerpusoll is capped at 50. A left
 * click on a ready slot uses that kind on the loaded stone aktstone. SetUp seeds the random
 * source, clears fade and pause, loads a stone of type 4 and runs 30 frames so that the bar comes
 * to rest. useKind sets both charges to 50 so the slot is ready at once, then clicks its position.
 */
#include "gameplay/powerups.h"

#include <gtest/gtest.h>

#include "core/fader.h"
#include "core/inputter.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/level_images.h"
#include "gameplay/lose.h"
#include "gameplay/rules.h"
#include "gameplay/win.h"
#include "platform/globals.h"
#include "platform/random.h"

using namespace pm;

namespace {

class PowerupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pmtest::setUpLevelImages();
    rnd::seed(3);
    fade = 1;
    pm::pause = -1;
    globalph = 1;
    // Type 4 is the value later tests check for to show that no kind changed the stone.
    aktstone = inststone(500, 666, 4, 0);
    for (int n = 0; n < 30; ++n) drawpu();  // bar slides in and settles
  }
  // Charges kind k to ready, lets the display catch up, then clicks its slot.
  void useKind(int k) {
    playerpusoll(1, k) = 50;
    playerpu(1, k) = 50;
    mx = pux[k];
    my = puy[k];
    fireleft = 1;
    drawpu();
  }
};

TEST_F(PowerupsTest, BarSlidesInAndRestsAt696) {
  resetglobals();
  std::vector<int> y;
  for (int n = 0; n < 5; ++n) {
    drawpu();
    y.push_back(puhhy);
  }
  // Each frame's step gets smaller: 112, 89, 71, then 57 px.
  EXPECT_EQ(y, (std::vector<int>{140, 252, 341, 412, 469}));
  for (int n = 0; n < 30; ++n) drawpu();
  EXPECT_EQ(puhhy, 696);
  // Slots 1 and 5 end at y 226 and 546, 320 px apart.
  EXPECT_EQ(puy[1], 226);
  EXPECT_EQ(puy[5], 546);
}

TEST_F(PowerupsTest, DisplayedChargeFollowsOnePerFrameAndIsCappedAt50) {
  // The target of 60 is cut to 50, while the shown value moves only one step, to 1.
  playerpusoll(1, 2) = 60;
  drawpu();
  EXPECT_EQ(playerpusoll(1, 2), 50);
  EXPECT_EQ(playerpu(1, 2), 1);
}

struct Use {
  int kind;
  int stoneType;  // expected type of the loaded stone afterwards, -1 = a colorer
};

class PowerupUseTest : public PowerupsTest, public ::testing::WithParamInterface<Use> {};

TEST_P(PowerupUseTest, ClickingAReadySlotUsesItAndEmptiesTheCharge) {
  useKind(GetParam().kind);
  EXPECT_EQ(playerpusoll(1, GetParam().kind), 0);
  EXPECT_EQ(fireleft, 1) << "using a power-up leaves the click for others";
  if (GetParam().stoneType == -1) {
    EXPECT_GE(sta[aktstone], 101);
    EXPECT_LE(sta[aktstone], 109);
  } else {
    EXPECT_EQ(sta[aktstone], GetParam().stoneType);
  }
}

// Kind 1 makes type 11 and kind 4 makes type 12. Kind 3 makes a colorer from 101 to 109. Kinds 2
// and 5 leave the stone at type 4.
INSTANTIATE_TEST_SUITE_P(Kinds, PowerupUseTest,
                         ::testing::Values(Use{1, 11}, Use{2, 4}, Use{3, -1}, Use{4, 12}, Use{5, 4}));

TEST_F(PowerupsTest, TimerFillsTheClockOfTheGameBeingPlayed) {
  // With adventure 0 the timer fills playertimesollsi to maxplaytime and leaves the adventure
  // clock playertimesoll at 10.
  playertimesoll[1] = 10;
  playertimesollsi[1] = 10;
  adventure = 0;
  useKind(2);
  EXPECT_EQ(playertimesollsi[1], maxplaytime);
  EXPECT_EQ(playertimesoll[1], 10);
}

TEST_F(PowerupsTest, ColorerOnAFlashStoneMakesAColorer) {
  sta[aktstone] = 12;
  useKind(3);
  EXPECT_GE(sta[aktstone], 101);
  EXPECT_LE(sta[aktstone], 109);
}

TEST_F(PowerupsTest, NothingHappensUnderAPopupDuringAFadeOutOrAWin) {
  // Each blocking state is set to 1 on its own and reset afterward, so each pass tests only that
  // state. Fade 2 is checked last.
  for (int* state : {&ingame, &winrun, &loserun}) {
    *state = 1;
    useKind(1);
    EXPECT_EQ(sta[aktstone], 4);
    EXPECT_EQ(playerpusoll(1, 1), 50);
    *state = 0;
  }
  fade = 2;
  useKind(1);
  EXPECT_EQ(sta[aktstone], 4);
}

TEST_F(PowerupsTest, StoneChangingKindsKeepTheirChargeWhenTheCannonIsEmpty) {
  // With no stone loaded, kind 1 keeps its full charge and no slot becomes type 11.
  sta[aktstone] = 0;
  aktstone = 0;
  useKind(1);
  EXPECT_EQ(playerpusoll(1, 1), 50);
  for (int i = 1; i <= maxstones; ++i) EXPECT_NE(sta[i], 11);
}

TEST_F(PowerupsTest, ArrowRestartsWithItsZoomAndLasts4000Frames) {
  // A run of 2000 restarts at 1 and is drawn with ddarrow[4] at x scale 0.2. A run of 4000 ends it
  // at 0.
  playerarrowrun[1] = 2000;
  useKind(5);
  EXPECT_EQ(playerarrowrun[1], 1);
  inruhe = 1;
  gfx::cls();
  drawarrow();
  ASSERT_EQ(pmtest::drawsOf(ddarrow[4]).size(), 1u);
  EXPECT_NEAR(pmtest::drawsOf(ddarrow[4])[0].sx, 0.2f, 1e-6);
  playerarrowrun[1] = 4000;
  drawarrow();
  EXPECT_EQ(playerarrowrun[1], 0);
}

TEST_F(PowerupsTest, ArrowHidesWhileStonesFlyAndShowsColour7ForSpecials) {
  // Arrow sprite 7 is drawn while inruhe is 1 and the loaded stone is type 11. With inruhe 0,
  // nothing is drawn.
  playerarrowrun[1] = 100;
  inruhe = 0;
  gfx::cls();
  drawarrow();
  EXPECT_TRUE(gfx::drawLog().empty());
  inruhe = 1;
  sta[aktstone] = 11;
  drawarrow();
  EXPECT_EQ(pmtest::drawsOf(ddarrow[7]).size(), 1u);
}

}  // namespace
