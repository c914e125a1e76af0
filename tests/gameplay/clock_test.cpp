/*
 * Tests the level clock through drawtimer, inctimee, incpoints, clockcaption and clockpercent, all
 * of which read and write shared globals. The checks cover how many frames a full clock lasts for
 * each game kind, level and number of tries, when an empty clock ends the level, when the clock
 * stands still, how the shown value eases toward the time left, and the endless mode's speed-ups
 * with their bonus. They also cover the cap on added time, points that cannot go below zero, and
 * the words over the clock. Each test starts from setUpLevelImages, so globals are reset and image
 * globals hold small solid images on the null backend. SetUp then fills the clock.
 */
#include "gameplay/clock.h"

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/fader.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "gameplay/effects.h"
#include "gameplay/game.h"
#include "gameplay/level_images.h"
#include "gameplay/lose.h"
#include "gameplay/meldungen.h"
#include "gameplay/win.h"

using namespace pm;

namespace {

class ClockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pmtest::setUpLevelImages();
    // 151 is the first counter value at which an empty clock ends the level, as
    // EmptyClockLosesOnlyAfterFrame150 shows.
    gamerun = 151;
    playertimesoll[1] = maxplaytime;
    playertimesollsi[1] = maxplaytime;
  }
  // Runs the clock one frame a call from frame 1; returns the frame in which it reached 0.
  int framesToEmpty() {
    // The frame count starts at 1 and is capped at 20000. A result of -1 means the clock never
    // emptied, so the pace check fails rather than the loop running forever.
    for (frame = 1; frame < 20000; ++frame) {
      drawtimer(104, 499);
      // An adventure runs down playertimesoll and a single game runs down playertimesollsi, so the
      // test watches whichever clock the mode uses.
      if ((adventure == 1 ? playertimesoll[1] : playertimesollsi[1]) == 0) return frame;
    }
    return -1;
  }
};

// framesPerUnit is the expected number of frames per unit of the 266-unit clock.
struct Pace {
  int gametype, adventure, level, tries, framesPerUnit;
};

class ClockPaceTest : public ClockTest, public ::testing::WithParamInterface<Pace> {};

TEST_P(ClockPaceTest, FullClockLasts266Units) {
  const Pace& p = GetParam();
  gametype = p.gametype;
  adventure = p.adventure;
  level = p.level;
  playertrialsad[1] = p.tries;
  // For example, Pace{1, 1, 24, 3, 8} expects the clock to empty in frame 266 × 8 = 2128.
  EXPECT_EQ(framesToEmpty(), 266 * p.framesPerUnit);
}

INSTANTIATE_TEST_SUITE_P(
    Games, ClockPaceTest,
    ::testing::Values(Pace{1, 1, 24, 3, 8}, Pace{1, 1, 25, 3, 7}, Pace{1, 1, 24, 2, 9}, Pace{1, 1, 30, 2, 8},
                      Pace{1, 1, 10, 1, 10}, Pace{1, 1, 99, 1, 9}, Pace{1, 1, 5, 0, 10}, Pace{1, 1, 99, 0, 10},
                      Pace{1, 1, 5, 7, 11}, Pace{classic1, 0, 1, 0, 9}, Pace{classic2, 0, 2, 0, 8},
                      Pace{classic3, 0, 5, 0, 7}, Pace{classic1, 0, 6, 0, 20}, Pace{puzzles1, 0, 1, 0, 20}));

TEST_F(ClockTest, EmptyClockLosesOnlyAfterFrame150) {
  gametype = 1;
  adventure = 1;
  playertimesoll[1] = 0;
  // With the counter at 150 an empty clock leaves loserun at 0. One frame later it sets loserun to
  // 1.
  gamerun = 150;
  drawtimer(104, 499);
  EXPECT_EQ(loserun, 0);
  gamerun = 151;
  drawtimer(104, 499);
  EXPECT_EQ(loserun, 1);
}

TEST_F(ClockTest, ClockStandsStillUnderAPopupAndDuringWinOrLoss) {
  gametype = 1;
  adventure = 1;
  playertrialsad[1] = 3;
  level = 1;
  // Each flag is set alone and cleared again afterwards, so each pass checks one reason for the
  // clock to stand still.
  for (int* flag : {&ingameshow, &winrun, &loserun}) {
    *flag = 1;
    for (frame = 1; frame <= 100; ++frame) drawtimer(104, 499);
    EXPECT_EQ(playertimesoll[1], maxplaytime);
    *flag = 0;
  }
}

TEST_F(ClockTest, DisplayEasesTowardTheTimeLeft) {
  gametype = puzzles1;
  // With the counter at 0 and the clock full, the shown playtime climbs 54, 97, 131, 159. It gains
  // less each frame (54, 43, 34, 28) as it nears the time left.
  gamerun = 0;
  std::vector<int> shown;
  for (int n = 0; n < 4; ++n) {
    drawtimer(104, 499);
    shown.push_back(playtime);
  }
  EXPECT_EQ(shown, (std::vector<int>{54, 97, 131, 159}));
}

TEST_F(ClockTest, EndlessSpeedsUpEvery800FramesWithABonus) {
  gametype = 2;
  adventure = 0;
  // One call moves the run counter from 799 to 800. Crossing a multiple of 800 adds 70 to the
  // clock (100 to 170), gives 500 points with a "500" message, and spawns 24 kind-1 effects.
  playerendlessrun[1] = 799;
  playertimesollsi[1] = 100;
  frame = 1;
  drawtimer(104, 499);
  EXPECT_EQ(playerendlessrun[1], 800);
  EXPECT_EQ(playertimesollsi[1], 170);
  EXPECT_EQ(points, 500);
  EXPECT_EQ(mes[1], "500");
  int sparkles = 0;
  for (int i = 1; i <= maxeff; ++i) sparkles += efa[i] == 1;
  EXPECT_EQ(sparkles, 24);
}

TEST_F(ClockTest, EndlessReachesTwoFramesPerUnitAndStaysThere) {
  gametype = 2;
  adventure = 0;
  // The next step crosses 23 × 800 = 18400, which gives the bonus of 70 once more.
  playerendlessrun[1] = 23 * 800 - 1;
  playertimesollsi[1] = 150;
  // At two frames a unit the clock drops on every even frame.
  for (frame = 2; frame <= 11; ++frame) drawtimer(104, 499);
  // Frames 2 to 11 hold five even frames, so the clock loses 5 units and ends at 150 + 70 − 5.
  EXPECT_EQ(playertimesollsi[1], 150 + 70 - 5);
}

TEST_F(ClockTest, TimeIsCappedAt266ForTheCurrentGame) {
  adventure = 1;
  playertimesoll[1] = 260;
  playertimesollsi[1] = 10;
  // inctimee adds only to the clock of the current mode. Here 260 + 70 is capped at maxplaytime
  // while the single-game clock keeps its 10, and after switching modes 10 + 5 gives 15.
  inctimee(70);
  EXPECT_EQ(playertimesoll[1], maxplaytime);
  EXPECT_EQ(playertimesollsi[1], 10);
  adventure = 0;
  inctimee(5);
  EXPECT_EQ(playertimesollsi[1], 15);
}

TEST_F(ClockTest, PointsNeverFallBelowZeroButTheMessageShowsTheAmount) {
  points = 30;
  // 30 − 50 would be −20, so points stop at 0, but the message still shows the −50 that was asked
  // for.
  incpoints(300, 200, -50);
  EXPECT_EQ(points, 0);
  EXPECT_EQ(mes[1], "-50");
  // Slot 1 holds the first message, so an empty slot 2 shows that this call added none.
  incpoints(-1, 200, 20);
  EXPECT_EQ(points, 20);
  EXPECT_EQ(mer[2], 0) << "a negative x shows no message";
}

// ---- the words over the clock ----

TEST_F(ClockTest, LabelsOverTheClock) {
  // In endless the caption is the speed 26 − d (25 gives 1, 2 gives 24, 13 gives 13) and there is
  // no percentage. Other kinds show playtime out of 266, rounded down: 265 gives 99% and 133 gives
  // 50%.
  struct Case {
    int gametype, sprache, d, playtime;
    const char *caption, *percent;
  };
  const Case cases[] = {
      {endless, english, 25, 266, "Speed 1", ""},   {endless, deutsch, 25, 10, "Stufe 1", ""},
      {endless, english, 2, 266, "Speed 24", ""},   {endless, deutsch, 13, 0, "Stufe 13", ""},
      {classic2, english, 20, 266, "Time", "100%"}, {1, deutsch, 30, 133, "Zeit", "50%"},
      {puzzles1, english, 20, 2, "Time", "0%"},     {classic1, english, 9, 265, "Time", "99%"},
  };
  for (const Case& c : cases) {
    gametype = c.gametype;
    sprache = c.sprache;
    playtime = c.playtime;
    EXPECT_EQ(clockcaption(c.d), c.caption);
    EXPECT_EQ(clockpercent(), c.percent);
  }
}

}  // namespace
