/*
 * Drives makewin, which advances the win sequence by one frame per call, from the globals set in
 * SetUp. There ddwinsign is a 10 by 10 white image whose draws the tests look up, pause is -1,
 * fade is 1, and a classic1 game has 5 stones and 5 targets. The tests cover which goals start the
 * sequence, its first frame, pausing, the emblem's scale over the frames, and a click that ends a
 * single game once.
 */
#include "gameplay/win.h"

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/fader.h"
#include "core/inputter.h"
#include "core/logo.h"
#include "core/playerstuff.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/level_images.h"
#include "gameplay/lose.h"
#include "gameplay/rules.h"
#include "platform/globals.h"

using namespace pm;

namespace {

class WinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pmtest::setUpLevelImages();
    ddwinsign = gfx::createImage(10, 10, std::vector<uint32_t>(100, 0xffffffffu));
    gfx::midHandle(ddwinsign);
    pm::pause = -1;
    fade = 1;
    gametype = classic1;
    adventure = 0;
    stonecount = 5;
    pattcount = 5;
  }
  // Runs the sequence until the single-game ending fades out; returns winrun then.
  int runToEnding(int clickAt) {
    // The loop stops when fade leaves 1 or after 400 frames, so a sequence that never ends cannot
    // hang the test.
    for (int n = 0; n < 400 && fade == 1; ++n) {
      fireleft = winrun + 1 == clickAt ? 1 : 0;  // the frame a call runs is winrun + 1
      makewin();
    }
    return winrun;
  }
};

struct Goal {
  int gametype, stones, targets, loserun;
  bool won;
};

class WinGoalTest : public WinTest, public ::testing::WithParamInterface<Goal> {};

TEST_P(WinGoalTest, ClassicNeedsNoColourStonesPuzzlesNoOpenTargets) {
  gametype = GetParam().gametype;
  stonecount = GetParam().stones;
  pattcount = GetParam().targets;
  loserun = GetParam().loserun;
  // classic1 starts the sequence with 0 stones even with 5 targets open, and puzzles1 with 0
  // targets and 7 stones left. A nonzero loserun keeps it from starting.
  makewin();
  EXPECT_EQ(winrun > 0, GetParam().won);
}

INSTANTIATE_TEST_SUITE_P(Goals, WinGoalTest,
                         ::testing::Values(Goal{classic1, 0, 5, 0, true}, Goal{classic1, 3, 0, 0, false},
                                           Goal{1, 0, 0, 0, true}, Goal{puzzles1, 7, 0, 0, true},
                                           Goal{puzzles2, 0, 2, 0, false}, Goal{classic1, 0, 0, 1, false}));

TEST_F(WinTest, FirstFrameOfTheSequenceIsFrame2) {
  stonecount = 0;
  makewin();
  EXPECT_EQ(winrun, 2);
}

TEST_F(WinTest, SequenceStandsStillWhilePausedAndDrawsNoEmblem) {
  stonecount = 0;
  makewin();
  pm::pause = 1;
  // Clearing the screen first leaves drawsOf with only what the paused call draws.
  gfx::cls();
  makewin();
  EXPECT_EQ(winrun, 2);
  EXPECT_TRUE(pmtest::drawsOf(ddwinsign).empty());
}

TEST_F(WinTest, EmblemGrowsInAndShrinksAway) {
  struct Frame {
    int winrun;
    float sign, glow;
  };
  for (Frame f : {Frame{25, 1.25f, 0.625f}, Frame{26, 1.175f, 0.65f}, Frame{34, 1.0f, 0.85f},
                  Frame{251, 0.975f, 1.225f}, Frame{260, 0.75f, 1.0f}}) {
    // makewin advances winrun before drawing, so it is set one short. The emblem goes from 1.25 at
    // frame 25 to 1.175 at 26 and 1.0 by 34, while the glow rises by 0.025 a frame (0.625 + 9 ×
    // 0.025 = 0.85). Near the end the emblem falls from 0.975 at 251 to 0.75 at 260.
    winrun = f.winrun - 1;
    gfx::cls();
    makewin();
    ASSERT_EQ(winrun, f.winrun);
    EXPECT_NEAR(pmtest::drawsOf(ddwinsign).at(0).sx, f.sign, 1e-5) << f.winrun;
    EXPECT_NEAR(pmtest::drawsOf(ddlogoglow).at(0).sx, f.glow, 1e-5) << f.winrun;
  }
}

TEST_F(WinTest, ClickAfterFrame100EndsASingleGameOnce) {
  stonecount = 0;
  points = 120;
  playersinglepoints[1] = 1000;
  silevel[1] = 3;
  stsloada(1, 5) = 4;
  EXPECT_EQ(runToEnding(100), 299) << "a click at frame 100 does nothing";
  // resetglobals and a fresh SetUp undo the first run before the same state is set up again.
  resetglobals();
  SetUp();
  stonecount = 0;
  points = 120;
  playersinglepoints[1] = 1000;
  silevel[1] = 3;
  stsloada(1, 5) = 4;
  playertimesollsi[1] = 12;
  EXPECT_EQ(runToEnding(101), 101);
  // This is the 1000 points held before plus the 120 points of this game.
  EXPECT_EQ(playersinglepoints[1], 1120);
  EXPECT_EQ(silevel[1], 0);
  EXPECT_EQ(stsloada(1, 5), 0);
  EXPECT_EQ(playertimesollsi[1], maxplaytime);
  EXPECT_EQ(fadeshow, singlemap);
  for (int n = 0; n < 20; ++n) {
    fireleft = 1;
    makewin();
  }
  EXPECT_EQ(playersinglepoints[1], 1120) << "the fade-out never credits the points twice";
}

}  // namespace
