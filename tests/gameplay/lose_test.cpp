/*
 * Tests makelose, the lose panel, which is run one frame a call. It takes a try and the points,
 * offers retry or leave, and on a click sends endless scores to the player and moves to the next
 * screen. SetUp gives the retry and menu buttons detectable images and starts the panel in its
 * first frame with loserun at 1. The text tests check triesline and scoreline on their own.
 */
#include "gameplay/lose.h"

#include <gtest/gtest.h>

#include "core/butt.h"
#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/inputter.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/level_images.h"
#include "gameplay/win.h"

using namespace pm;

namespace {

class LoseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pmtest::setUpLevelImages();
    // The bm and brg buttons get 100×40 centred images, so buttonDrawn can tell from the log which
    // one the panel offers.
    for (int id : {bm, brg}) {
      ddbutt[id] = gfx::createImage(100, 40, std::vector<uint32_t>(4000, 0xffffffffu));
      gfx::midHandle(ddbutt[id]);
    }
    pm::pause = -1;
    fade = 1;
    soundlaut = 0;
    // loserun at 1 starts the panel at its first frame.
    loserun = 1;
  }
  // Runs the panel for n frames without a click.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      fireleft = 0;
      makelose();
    }
  }
  void clickButton() {
    // This is the point the tests use to hit whichever button the panel offers.
    mx = 662;
    my = 475;
    fireleft = 1;
    makelose();
  }
  bool buttonDrawn(int id) { return !pmtest::drawsOf(ddbutt[id]).empty(); }
};

TEST_F(LoseTest, TakesExactlyOneTryInTheSecondFrame) {
  adventure = 1;
  playertrialsad[1] = 3;
  points = 400;
  makelose();
  EXPECT_EQ(playertrialsad[1], 3);
  // The try is taken on the second call only. The 400 points are lost with it, and a hundred more
  // frames take nothing more.
  makelose();
  EXPECT_EQ(playertrialsad[1], 2);
  EXPECT_EQ(points, 0) << "a lost adventure level loses its points";
  frames(100);
  EXPECT_EQ(playertrialsad[1], 2);
}

struct Offer {
  int adventure, gametype, tries;
  int button;  // brg or bm
};

class LoseOfferTest : public LoseTest, public ::testing::WithParamInterface<Offer> {};

TEST_P(LoseOfferTest, RetryWhileTriesAreLeftElseLeave) {
  adventure = GetParam().adventure;
  gametype = GetParam().gametype;
  playertrialsad[1] = GetParam().tries;
  playertrials[1] = GetParam().tries;
  frames(2);
  // The log is cleared before the third frame, so the checks see only the buttons of one frame.
  gfx::cls();
  frames(1);
  EXPECT_TRUE(buttonDrawn(GetParam().button));
  EXPECT_FALSE(buttonDrawn(GetParam().button == brg ? bm : brg));
  EXPECT_EQ(layer, 2);
}

// Retry (brg) is offered while an adventure has 2 or more tries left. With one try, or in any
// single game, only the menu button (bm) is drawn.
INSTANTIATE_TEST_SUITE_P(Games, LoseOfferTest,
                         ::testing::Values(Offer{1, 1, 3, brg}, Offer{1, 1, 2, brg}, Offer{1, 1, 1, bm},
                                           Offer{0, classic1, 1, bm}, Offer{0, endless, 1, bm},
                                           Offer{0, puzzles1, 1, bm}));

TEST_F(LoseTest, EndlessScoreIsCreditedAndRankedWhenLeaving) {
  adventure = 0;
  gametype = endless;
  playertrials[1] = 1;
  points = 3500;
  playersinglepoints[1] = 100;
  silevel[1] = 2;
  stsloada(1, 1) = 3;
  frames(3);
  clickButton();
  // Leaving endless adds the level's 3500 points to the stored 100. It also clears the saved level
  // and saved stone, refills the clock, and fades to the single-game map.
  EXPECT_EQ(playersinglepoints[1], 3600);
  EXPECT_EQ(silevel[1], 0);
  EXPECT_EQ(stsloada(1, 1), 0);
  EXPECT_EQ(playertimesollsi[1], maxplaytime);
  EXPECT_EQ(fade, 2);
  EXPECT_EQ(fadeshow, singlemap);
}

TEST_F(LoseTest, LostAdventureGoesToTheMenuWithTheCounterStillSet) {
  adventure = 1;
  gametype = 1;
  playertrialsad[1] = 1;
  frames(3);
  clickButton();
  // Leaving a lost adventure fades to the menu with loserun still above 0.
  EXPECT_EQ(fadeshow, menu);
  EXPECT_GT(loserun, 0);
}

// ---- the panel's texts ----

TEST_F(LoseTest, TriesAndScoreLines) {
  struct Case {
    int adventure, gametype, tries, sprache;
    const char* line;
  };
  // Adventure tries have German and English wording for several, one or none left. A single game
  // shows nothing once its tries are gone.
  const Case cases[] = {
      {1, 1, 2, deutsch, "Du hast noch 2 Versuche."},
      {1, 1, 2, english, "2 tries left."},
      {1, 1, 1, deutsch, "Du hast noch einen Versuch."},
      {1, 1, 1, english, "Only one try left."},
      {1, 1, 0, deutsch, "Du hast keine Versuche mehr."},
      {1, 1, 0, english, "You have no more tries."},
      {0, classic1, 0, english, ""},  // a single game shows no line when its tries are gone
      {0, endless, 0, deutsch, ""},
  };
  for (const Case& c : cases) {
    adventure = c.adventure;
    gametype = c.gametype;
    sprache = c.sprache;
    EXPECT_EQ(triesline(c.tries), c.line);
  }
  points = 4230;
  gametype = endless;
  sprache = deutsch;
  EXPECT_EQ(scoreline(), "Du hast 4230 Punkte erreicht.");
  sprache = english;
  EXPECT_EQ(scoreline(), "You scored 4230 Points.");
  gametype = classic1;
  // Only endless reports a score, so classic gives an empty line.
  EXPECT_EQ(scoreline(), "");
}

}  // namespace
