/*
 * Tests runstorypanel, which is called once per frame after an adventure level is won. It picks
 * the card for the level, offers one power-up upgrade in puadd, plays a closing countdown in
 * storryout, and then credits the points, advances the level, saves the profile and fades to the
 * next screen. SetUp gives each panel image a plain box so its draws show up in the log. It also
 * clears the pause, sets fade to 1 and fills every power-up kind to 50.
 */
#include "gameplay/storypanel.h"

#include <gtest/gtest.h>

#include "core/butt.h"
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
#include "gameplay/storyimages.h"
#include "gameplay/win.h"
#include "platform/files.h"

using namespace pm;

namespace {

// A 20x20 opaque white image with its handle in the middle.
gfx::Image box() {
  gfx::Image img = gfx::createImage(20, 20, std::vector<uint32_t>(400, 0xffffffffu));
  gfx::midHandle(img);
  return img;
}

class StoryPanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pmtest::setUpLevelImages();
    for (gfx::Image* img :
         {&ddstoryborder, &ddlevel1text, &ddinfocolorer, &ddinfobomb, &ddinfoflash, &ddinfotimer, &ddinfoarrow,
          &ddinfosingle, &ddinfoaddcolorer, &ddinfoaddbomb, &ddinfoaddflash, &ddinfoaddtimer, &ddinfoaddarrow,
          &ddinfotriplecolorer, &ddinfotriplebomb, &ddinfotripleflash, &ddinfotripletimer, &ddinfotriplearrow,
          &ddstorytext})
      *img = box();
    ddbutt[brg] = box();
    pm::pause = -1;
    fade = 1;
    layer = 1;
    adventure = 1;
    gametype = 1;
    // Every power-up ready: no upgrade is offered unless a test empties one.
    for (int k = 1; k <= 5; ++k) playerpusoll(1, k) = 50;
  }
  // The card the panel shows in its first frame for the level just won.
  gfx::Image cardFor(int lv) {
    level = lv;
    // winrun 700 and storry 0 make this call the panel's opening frame.
    winrun = 700;
    storry = 0;
    gfx::cls();
    runstorypanel();
    // The card is drawn at x 620, at y 644 or 684; 0 means no card was drawn.
    for (const auto& d : gfx::drawLog())
      if (d.x == 620 && (d.y == 644 || d.y == 684)) return d.image;
    return 0;
  }
};

TEST_F(StoryPanelTest, CardsByLevel) {
  struct Case {
    int level;
    gfx::Image* card;
  };
  // Levels 4 and 114 both get the single card, while levels 43 and 63 get triple cards and 10 and
  // 120 get the story text.
  for (Case c : {Case{1, &ddlevel1text}, Case{2, &ddinfoarrow}, Case{3, &ddinfobomb}, Case{5, &ddinfoflash},
                 Case{6, &ddinfocolorer}, Case{8, &ddinfotimer}, Case{10, &ddstorytext}, Case{120, &ddstorytext},
                 Case{4, &ddinfosingle}, Case{114, &ddinfosingle}, Case{43, &ddinfotriplearrow},
                 Case{63, &ddinfotripletimer}})
    EXPECT_EQ(cardFor(c.level), *c.card) << "level " << c.level;
}

TEST_F(StoryPanelTest, UpgradeOfferTakesTheFirstRuleThatHolds) {
  struct Case {
    int emptyKinds[3];
    int arrowrun, points;
    int offered;
  };
  // A 0 in emptyKinds empties nothing; other kinds drop to 10. With kinds 5 and 1 empty, arrowrun
  // 0 offers 5 and arrowrun 7 offers 1. With 2 and 3 both empty, 1250 points offers 2 and 1249
  // offers 3.
  for (Case c : {Case{{5, 1, 0}, 0, 0, 5}, Case{{5, 1, 0}, 7, 0, 1}, Case{{1, 3, 2}, 0, 1250, 2},
                 Case{{3, 4, 0}, 0, 1249, 3}, Case{{4, 0, 0}, 0, 0, 4}}) {
    for (int k = 1; k <= 5; ++k) playerpusoll(1, k) = 50;
    for (int k : c.emptyKinds)
      if (k) playerpusoll(1, k) = 10;
    playerarrowrun[1] = c.arrowrun;
    playerpoints[1] = c.points;
    cardFor(12);
    EXPECT_EQ(puadd, c.offered);
  }
}

TEST_F(StoryPanelTest, AdvanceCreditsRenewsGrantsAndSavesBeforeTheMap) {
  level = 30;
  points = 300;
  playerpoints[1] = 1000;
  playertrialsad[1] = 1;
  playertimesoll[1] = 20;
  adlevel[1] = 30;
  adload[1] = 1;
  playerpusoll(1, 2) = 0;
  puadd = 2;
  // winrun 720 and storry 999 make this single call the panel's last frame, which settles the
  // level.
  winrun = 720;
  storry = 999;
  runstorypanel();
  EXPECT_EQ(level, 31);
  EXPECT_EQ(adlevel[1], 31);
  // The level's 300 points are added to the player's 1000 and points is reset. Trials become 3,
  // the time becomes maxplaytime, and kind 2 (the puadd offer) is refilled to 50.
  EXPECT_EQ(playerpoints[1], 1300);
  EXPECT_EQ(points, 0);
  EXPECT_EQ(playertrialsad[1], 3);
  EXPECT_EQ(playertimesoll[1], maxplaytime);
  EXPECT_EQ(playerpusoll(1, 2), 50);
  EXPECT_EQ(adload[1], 0);
  EXPECT_EQ(storry, 0);
  EXPECT_EQ(fadeshow, adventuremap);
  EXPECT_TRUE(files::fileExists(userpath + "players1.ppp")) << "the profile is saved before the map";
}

TEST_F(StoryPanelTest, ContinueClosesThePanelThenGrantsTheOffer) {
  playerpusoll(1, 5) = 0;
  level = 10;  // the story text; the tenth level leads to the adventure map
  winrun = 700;
  runstorypanel();
  // A left click at (110, 719) presses continue and starts storryout. Ten more frames bring it to
  // 11 whatever is clicked, and nine frames after that the level advances with fade 2.
  mx = 110;
  my = 719;
  fireleft = 1;
  runstorypanel();
  EXPECT_EQ(storryout, 1);
  for (int n = 0; n < 10; ++n) {
    fireleft = 1;  // clicks while closing change nothing
    runstorypanel();
  }
  EXPECT_EQ(storryout, 11);
  for (int n = 0; n < 9; ++n) runstorypanel();
  EXPECT_EQ(level, 11);
  EXPECT_EQ(fade, 2);
  EXPECT_EQ(fadeshow, adventuremap);
}

TEST_F(StoryPanelTest, NothingOfThePanelMovesWhilePaused) {
  level = 10;
  winrun = 720;
  storry = 1;
  storryout = 5;
  musiklaut = 210;
  pm::pause = 1;
  for (int n = 0; n < 30; ++n) runstorypanel();
  EXPECT_EQ(storryout, 5);
  EXPECT_EQ(musiklaut, 210);
  // The border keeps the alpha of the frame where storryout stopped, because the countdown does
  // not move while paused.
  EXPECT_NEAR(pmtest::drawsOf(ddstoryborder).back().a, 14 * 0.05f, 1e-6);  // still fading out

  // A panel that is done waits for the pause to end before the adventure advances.
  storryout = 20;
  // storryout 20 with storry 999 marks a finished panel.
  storry = 999;
  for (int n = 0; n < 5; ++n) runstorypanel();
  EXPECT_EQ(level, 10);
  EXPECT_EQ(fade, 1);
  pm::pause = -1;
  runstorypanel();
  EXPECT_EQ(level, 11);
  EXPECT_EQ(fadeshow, adventuremap);
}

TEST_F(StoryPanelTest, Level120LeadsToTheStoryOutro) {
  level = 120;
  winrun = 720;
  storry = 999;
  runstorypanel();
  // After level 120 the panel fades to the story outro instead of the adventure map.
  EXPECT_EQ(level, 121);
  EXPECT_EQ(fadeshow, storyoutro);
}

}  // namespace
