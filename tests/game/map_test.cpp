// Whole-game runs from the maps into a level: the real start-up, logo and loading screens and
// main menu, then scripted clicks on the generated data.
#include <gtest/gtest.h>

#include "core/champions.h"
#include "core/constants.h"
#include "core/fader.h"
#include "core/playerstuff.h"
#include "frontend/singlemap.h"
#include "frontend/storyoutro.h"
#include "frontend/storytiles.h"
#include "gameplay/game.h"
#include "platform/input.h"
#include "support/game_harness.h"

namespace {

// Starts the game and runs it until the loading screen has handed over to the main menu.
void runtomenu(pmtest::GameHarness& g) {
  ASSERT_EQ(g.start(), -1);
  // Waits at most 3000 frames for the menu to be shown with its fade-in complete (fadecolor at
  // 256), so the clicks that follow land on a ready menu.
  for (int f = 0; f < 3000 && !(pm::show == pm::menu && pm::fade == pm::in && pm::fadecolor >= 256); f++) g.frames(1);
  ASSERT_EQ(pm::show, pm::menu);
  // A current player is needed: without one, a menu sign opens the name entry instead of its
  // screen.
  pm::aktplayer = 1;
  pm::player[1] = "Ada";
}

// Runs frames until the fade-out ends on `screen`; returns the frames run.
int framesuntilshow(pmtest::GameHarness& g, int screen) {
  int n = 0;
  // Gives up after 100 frames, so a fade that never reaches `screen` returns 100 instead of
  // hanging; the tests expect 17.
  while (pm::show != screen && n < 100) {
    g.frames(1);
    n++;
  }
  return n;
}

TEST(WholeGameMaps, SingleMapStoneEntersItsLevel) {
  pmtest::GameHarness g;
  if (!g.hasData()) GTEST_SKIP() << "no generated data";
  runtomenu(g);
  pm::adlevel[1] = 121;
  pm::silevel[1] = 0;

  pm::input::injectClick(519, 600);  // the single-games sign
  g.frames(1);
  ASSERT_EQ(pm::fade, pm::out);
  ASSERT_EQ(pm::fadeshow, pm::singlemap);
  // The fade-out started by the click takes 17 frames before show switches to the single map.
  EXPECT_EQ(framesuntilshow(g, pm::singlemap), 17);
  g.frames(20);

  const pm::MapPoint c = pm::stonecentre(6, 2);  // classic series 2, level 2
  pm::input::injectClick(static_cast<int>(c.x), static_cast<int>(c.y));
  g.frames(1);
  ASSERT_EQ(pm::fade, pm::out);
  ASSERT_EQ(pm::fadeshow, pm::game);
  EXPECT_EQ(pm::adventure, 0);
  EXPECT_EQ(pm::gametype, pm::classic2);
  EXPECT_EQ(pm::level, 2);
  EXPECT_EQ(pm::playertrials[1], 1);
  EXPECT_EQ(framesuntilshow(g, pm::game), 17);
  // Five more frames check that the game screen stays and keeps the game type the stone set.
  g.frames(5);
  EXPECT_EQ(pm::show, pm::game);
  EXPECT_EQ(pm::gametype, pm::classic2);
}

TEST(WholeGameMaps, AdventureMapStartEntersTheNextLevel) {
  pmtest::GameHarness g;
  if (!g.hasData()) GTEST_SKIP() << "no generated data";
  runtomenu(g);
  pm::adlevel[1] = 14;
  pm::adventure = 1;
  pm::gametype = 1;
  pm::level = 14;
  // Enters the adventure map directly through fadeout, not through the menu's resume dialog.
  pm::fadeout(pm::adventuremap, 0, 0);
  EXPECT_EQ(framesuntilshow(g, pm::adventuremap), 17);
  g.frames(20);

  pm::input::injectClick(512, 719);  // start
  g.frames(1);
  ASSERT_EQ(pm::fade, pm::out);
  ASSERT_EQ(pm::fadeshow, pm::game);
  EXPECT_EQ(framesuntilshow(g, pm::game), 17);
  g.frames(5);
  EXPECT_EQ(pm::show, pm::game);
  EXPECT_EQ(pm::adventure, 1);
  EXPECT_EQ(pm::level, 14);
}

TEST(WholeGameMaps, NewAdventureRunsTheIntroAndItsSkipStartsLevelOne) {
  pmtest::GameHarness g;
  if (!g.hasData()) GTEST_SKIP() << "no generated data";
  runtomenu(g);
  // With adlevel 0, the adventure sign leads to the intro; with a level already reached, it opens
  // the resume dialog instead.
  pm::adlevel[1] = 0;

  pm::input::injectClick(519, 480);  // the adventure sign
  g.frames(1);
  ASSERT_EQ(pm::fadeshow, pm::storyintro);
  EXPECT_EQ(framesuntilshow(g, pm::storyintro), 17);
  g.frames(100);
  // After 100 frames the intro still shows its first picture.
  EXPECT_EQ(pm::pic, 1);

  pm::input::injectClick(110, 719);  // skip
  g.frames(1);
  // Skip jumps pic to 6 in the frame of the click and starts the fade to level one.
  EXPECT_EQ(pm::pic, 6);
  ASSERT_EQ(pm::fadeshow, pm::game);
  EXPECT_EQ(framesuntilshow(g, pm::game), 17);
  EXPECT_EQ(pm::adventure, 1);
  EXPECT_EQ(pm::gametype, 1);
  EXPECT_EQ(pm::level, 1);
  EXPECT_EQ(pm::adlevel[1], 1);
}

TEST(WholeGameMaps, OutroRanksTheFinishedAdventureAndReturnsToTheMenu) {
  pmtest::GameHarness g;
  if (!g.hasData()) GTEST_SKIP() << "no generated data";
  runtomenu(g);
  pm::adventure = 1;
  pm::adlevel[1] = 121;
  pm::playerpoints[1] = 98765;
  pm::fadeout(pm::storyoutro, 0, 0);
  EXPECT_EQ(framesuntilshow(g, pm::storyoutro), 17);
  // Entering the outro marks the player as finished.
  EXPECT_EQ(pm::playerfinished[1], 1);
  EXPECT_EQ(pm::storyoutrorun, 1) << "its first frame runs in the frame that enters it";
  // The first outro frame ran on entry, so 998 more reach frame 999, still fading in; the next
  // frame ends the outro.
  g.frames(998);
  EXPECT_EQ(pm::fade, pm::in) << "the outro lasts 1000 frames";
  g.frames(1);
  EXPECT_EQ(pm::pic, 3);
  EXPECT_EQ(pm::fadeshow, pm::menu);
  // The finished adventure's points are copied into the player's adventure score.
  EXPECT_EQ(pm::adscore[1], 98765);
  EXPECT_EQ(framesuntilshow(g, pm::menu), 17);
}

}  // namespace
