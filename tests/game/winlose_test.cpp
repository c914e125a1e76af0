// Whole-game runs of a level's ending: a single game won, an adventure level won through the
// picture board and the story panel, a chapter completed, and an adventure lost three times.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/champions.h"
#include "core/constants.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/inputter.h"
#include "core/logo.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "gameplay/board.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/lose.h"
#include "gameplay/pictureboard.h"
#include "gameplay/storyimages.h"
#include "gameplay/tiles.h"
#include "gameplay/win.h"
#include "platform/gfx_internal.h"
#include "platform/input.h"
#include "support/game_harness.h"
#include "support/temp_home.h"

using namespace pm;

namespace {

// A click at (x, y) that the next frame's input step reads.
void click(int x, int y) {
  mouseok = 1;
  input::injectClick(x, y);
}

class LevelEnding : public ::testing::Test {
 protected:
  virtual gfx::Backend backend() const { return gfx::Backend::null; }
  void SetUp() override {
    if (!h_.hasData()) GTEST_SKIP() << "no generated data";
    ASSERT_EQ(h_.start(backend()), -1);
    // What the loading screen loads before the menu.
    loadmenustuff();
    loadfonts();
    loadgamestuff();
    loadstorystuff();
    player[1] = "Ann";
    aktplayer = 1;
    playerhelp[1] = -1;  // no automatic help pop-up over the level
    pm::pause = -1;
  }
  // Enters a level the way the front end does and waits for the level screen.
  void enter(int adv, int type, int lv) {
    adventure = adv;
    gametype = type;
    level = lv;
    fadeout(game, 0, 0);
    h_.frames(17);
    ASSERT_EQ(show, game);
  }
  // Clears every colour stone, so the next frame finds the level won.
  static void clearColours() {
    for (int i = 1; i <= maxstones; ++i)
      if (sta[i] >= 1 && sta[i] <= 9) sta[i] = 0;
  }
  // Runs frames until the predicate holds; false when it never does within the limit.
  template <typename Pred>
  bool runUntil(Pred p, int limit) {
    for (int n = 0; n < limit; ++n) {
      if (p()) return true;
      h_.frames(1);
    }
    return p();
  }
  pmtest::GameHarness h_;
};

TEST_F(LevelEnding, SingleClassicLevelWonCreditsThePointsAndLeavesForTheMap) {
  playertrials[1] = 1;
  playertimesollsi[1] = maxplaytime;
  playersinglepoints[1] = 500;
  enter(0, classic1, 2);
  h_.frames(5);
  silevel[1] = 2;  // a resumable mark that the win must clear
  points = 730;
  clearColours();
  ASSERT_TRUE(runUntil([] { return winrun > 0; }, 5));
  ASSERT_TRUE(runUntil([] { return fade == 2; }, 400));
  EXPECT_EQ(winrun, 299) << "without a click the single game ends at frame 299";
  EXPECT_EQ(playersinglepoints[1], 1230);
  EXPECT_EQ(singlelevelscore[levelentry(classic1, 2)], 730);
  EXPECT_EQ(singlelevelchamp[levelentry(classic1, 2)].substr(0, 3), "Ann");
  EXPECT_EQ(silevel[1], 0);
  EXPECT_EQ(fadeshow, singlemap);
  // The saved profile and champions table hold it too.
  loadplayers(0);
  EXPECT_EQ(playersinglepoints[1], 1230);
  EXPECT_EQ(silevel[1], 0);
  h_.frames(17);
  EXPECT_TRUE(show == singlemap || fadecolor == -16) << "the map is entered 17 frames after the trigger";
}

TEST_F(LevelEnding, AdventureLevelWonFliesItsTilesInAndContinuesWithTheNextLevel) {
  adlevel[1] = 4;
  playertrialsad[1] = 2;
  playerpoints[1] = 1000;
  for (int k = 1; k <= 5; ++k) playerpusoll(1, k) = 50;  // no upgrade offer: advance at frame 700
  enter(1, 1, 4);
  EXPECT_EQ(tileA, 7);
  h_.frames(5);
  points = 200;
  clearColours();
  ASSERT_TRUE(runUntil([] { return winrun == 301; }, 400));
  EXPECT_EQ(tileE, 9);
  EXPECT_EQ(tilefit[8], 0) << "tiles 8 and 9 fly in";
  ASSERT_TRUE(runUntil([] { return tilefit[8] == 40 && tilefit[9] == 40; }, 400));
  EXPECT_LT(winrun, 600);
  // Level 4 opens a single level: its card waits for the continue button.
  ASSERT_TRUE(runUntil([] { return winrun == 705; }, 300));
  click(110, 719);
  ASSERT_TRUE(runUntil([] { return level == 5; }, 40));
  EXPECT_EQ(show, game) << "the next level of the chapter starts in place";
  EXPECT_EQ(adlevel[1], 5);
  EXPECT_EQ(playerpoints[1], 1200);
  EXPECT_EQ(playertrialsad[1], 3);
  EXPECT_EQ(winrun, 0);
  EXPECT_EQ(tileA, 9);
}

TEST_F(LevelEnding, TenthLevelCompletesTheChapterPicture) {
  adlevel[1] = 10;
  for (int k = 1; k <= 5; ++k) playerpusoll(1, k) = 50;
  enter(1, 1, 10);
  EXPECT_EQ(tileA, 21);
  clearColours();
  ASSERT_TRUE(runUntil([] { return winrun == 612; }, 700));
  for (int i = 1; i <= tilecount; ++i) EXPECT_EQ(tilefit[i], 40) << "tile " << i;
  gfx::cls();
  h_.frames(1);
  bool complete = false;
  for (const auto& d : gfx::drawLog()) complete |= d.image == ddbgcomplete[1] && d.sx == 4;
  EXPECT_TRUE(complete) << "the complete picture lies under the tiles";
}

TEST_F(LevelEnding, ThirdLossEndsTheAdventure) {
  adlevel[1] = 3;
  playertrialsad[1] = 3;
  playerpoints[1] = 400;
  enter(1, 1, 3);
  for (int loss = 1; loss <= 3; ++loss) {
    playertimesoll[1] = 0;
    ASSERT_TRUE(runUntil([] { return loserun > 2; }, 200)) << "loss " << loss;
    EXPECT_EQ(playertrialsad[1], 3 - loss);
    h_.frames(10);
    click(662, 475);
    h_.frames(1);
    if (loss < 3) {
      EXPECT_EQ(loserun, 0) << "retry sets the level up again in place";
      EXPECT_EQ(playertimesoll[1], maxplaytime);
      EXPECT_EQ(show, game);
    }
  }
  EXPECT_EQ(fadeshow, menu);
  EXPECT_GT(loserun, 0) << "the main menu finds the lost adventure";
  EXPECT_EQ(playertrialsad[1], 0);
}

// The same endings on the software renderer, written as pictures to look at.
class LevelEndingPictures : public LevelEnding {
 protected:
  gfx::Backend backend() const override { return gfx::Backend::software; }
  void shoot(const std::string& name) { ASSERT_TRUE(gfx::saveScreenshot(pmtest::outputDir() + "/" + name)); }
};

TEST_F(LevelEndingPictures, PictureBoardCompletedChapterAndLosePanel) {
  adlevel[1] = 20;
  for (int k = 1; k <= 5; ++k) playerpusoll(1, k) = 50;
  enter(1, 1, 20);
  h_.frames(40);
  clearColours();
  ASSERT_TRUE(runUntil([] { return winrun > 0; }, 5));
  winrun = 290;  // past the emblem: the software renderer is slow, and the board is what we look at
  ASSERT_TRUE(runUntil([] { return winrun == 430; }, 700));
  shoot("pictureboard_tiles_flying.png");
  ASSERT_TRUE(runUntil([] { return winrun == 660; }, 300));
  shoot("pictureboard_chapter_complete.png");
  // The board hides while the picture board shows; the backdrop is fully up.
  EXPECT_NE(gfx::readPixel(512, 384) & 0xffffff00u, 0u);

  adlevel[1] = 7;
  playertrialsad[1] = 2;
  enter(1, 1, 7);
  h_.frames(40);
  playertimesoll[1] = 0;
  gamerun = 150;  // the clock runs from frame 151 of a level
  ASSERT_TRUE(runUntil([] { return loserun > 15; }, 300));
  shoot("lose_panel.png");
  EXPECT_EQ(playertrialsad[1], 1);
}

double luma(uint32_t p) { return 0.2126 * (p >> 24) + 0.7152 * ((p >> 16) & 255) + 0.0722 * ((p >> 8) & 255); }

// The software renderer is slow: once the won tiles have set off (frame 301), they are put at
// their homes, from where they settle as a landed tile does. The tiles laid before are fully
// there from frame 370.
void landTheFlyingTiles() {
  for (int i = tileA + 1; i <= tileE; ++i) {
    tileax[i] = tilex[i];
    tileay[i] = tiley[i];
  }
}

// After the first level of the adventure its two tiles lie on the board's bed (framed along the
// screen's edge, where the star rain falls): a light chart where no tile lies yet.
TEST_F(LevelEndingPictures, PictureBoardAfterTheFirstLevel) {
  adlevel[1] = 1;
  for (int k = 1; k <= 5; ++k) playerpusoll(1, k) = 50;
  enter(1, 1, 1);
  h_.frames(40);
  clearColours();
  ASSERT_TRUE(runUntil([] { return winrun > 0; }, 5));
  winrun = 290;
  ASSERT_TRUE(runUntil([] { return winrun == 301; }, 20));
  landTheFlyingTiles();
  ASSERT_TRUE(runUntil([] { return tilefit[1] == 40 && tilefit[2] == 40 && winrun > 370; }, 100));
  shoot("pictureboard_after_level1.png");
  // Chapter 1 is laid out unmirrored: tiles 23 and 11 belong at (709, 584) and (460, 508).
  EXPECT_GT(luma(gfx::readPixel(709, 584)), 110) << "the bed is light";
  EXPECT_GT(luma(gfx::readPixel(460, 508)), 110) << "the bed is light";
}

// Just before the tenth level completes its picture, all 23 tiles lie on the board, shrunk to
// 0.99 over their shadows: where they meet the board shows the picture, not the shadows or the
// bed under it. Compared with the complete picture drawn over the screen, few pixels inside the
// edge (where the star rain falls) are 50 levels darker: about 80 where the shrinking moves fine
// detail, against 800 for the 1 px lines that edges filtered against black make and 6400 for
// the gaps between the shrunk tiles (cut exactly along their cells) without the full-size tiles
// that the board lays beneath them.
TEST_F(LevelEndingPictures, TilesLaidTogetherShowNoSeams) {
  adlevel[1] = 10;
  for (int k = 1; k <= 5; ++k) playerpusoll(1, k) = 50;
  enter(1, 1, 10);
  h_.frames(40);
  clearColours();
  ASSERT_TRUE(runUntil([] { return winrun > 0; }, 5));
  winrun = 290;
  ASSERT_TRUE(runUntil([] { return winrun == 301; }, 20));
  landTheFlyingTiles();
  // Every tile settled, before the complete picture is laid under them at frame 611.
  auto settled = [] {
    for (int i = 1; i <= tilecount; ++i)
      if (tilefit[i] != 40) return false;
    return true;
  };
  ASSERT_TRUE(runUntil([&] { return settled() && winrun > 370; }, 100));
  h_.frames(1);  // the frame in which the last one settled still drew it (and its shadow) on top
  ASSERT_LT(winrun, 600);
  shoot("pictureboard_all_tiles.png");
  std::vector<double> board;
  for (int y = 48; y < 720; ++y)
    for (int x = 48; x < 976; ++x) board.push_back(luma(gfx::readPixel(x, y)));
  gfx::cls();
  gfx::resetState();
  gfx::setScale(4, 4);
  gfx::drawImage(ddbgcomplete[1], 0, 0);
  gfx::resetState();
  int dark = 0;
  size_t k = 0;
  for (int y = 48; y < 720; ++y)
    for (int x = 48; x < 976; ++x) dark += board[k++] < luma(gfx::readPixel(x, y)) - 50;
  EXPECT_LT(dark, 400);
}


// Every chapter's 23 tiles laid on the board as it lays them (shrunk to 0.99 about their homes,
// over their shadows, mirrored with the chapter) show the picture where they meet: no pixel is
// darker than the darkest of the picture within the few pixels the shrinking moves anything,
// beyond a small margin for the filtering. The picture is the tiles laid unscaled. A 1 px line
// where the filtered edge of one tile mixes in a colour the picture does not have (black, or the
// shadow through a joint) is 20 to 40 levels darker.
TEST_F(LevelEndingPictures, EveryChapterLaidOnTheBoardShowsItsPictureAtTheJoints) {
  constexpr int reach = 3;
  constexpr double margin = 4;
  const int w = gfx::screenWidth, h = gfx::screenHeight;
  auto lumaOfScreen = [&] {
    std::vector<uint32_t> shot;
    EXPECT_TRUE(gfx::detail::render::readScreen(shot));
    std::vector<double> l(shot.size());
    for (size_t i = 0; i < shot.size(); ++i) l[i] = luma(shot[i]);
    return l;
  };
  for (int chapter = 1; chapter <= 12; ++chapter) {
    level = 10 * (chapter - 1) + 9;  // not a chapter's end: the tiles lie at exactly 0.99
    loadchapter(level);
    insttiles();
    for (int i = 1; i <= tilecount; ++i) tilefit[i] = 40;
    tileA = tileE = tilecount;
    winrun = 400;
    gfx::cls();
    gfx::resetState();
    drawpictureboard();
    gfx::resetState();
    const std::vector<double> board = lumaOfScreen();
    gfx::cls();
    for (int i = 1; i <= tilecount; ++i) gfx::drawImage(ddtile[i], static_cast<float>(tilex[i]), static_cast<float>(tiley[i]));
    const std::vector<double> picture = lumaOfScreen();
    // The darkest of the picture within reach of each pixel: a row pass, then a column pass.
    std::vector<double> rows(picture.size()), darkest(picture.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        double m = 255;
        for (int u = std::max(0, x - reach); u <= std::min(w - 1, x + reach); ++u) m = std::min(m, picture[static_cast<size_t>(y * w + u)]);
        rows[static_cast<size_t>(y * w + x)] = m;
      }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        double m = 255;
        for (int v = std::max(0, y - reach); v <= std::min(h - 1, y + reach); ++v) m = std::min(m, rows[static_cast<size_t>(v * w + x)]);
        darkest[static_cast<size_t>(y * w + x)] = m;
      }
    int dark = 0, worstX = 0, worstY = 0;
    double worst = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const size_t k = static_cast<size_t>(y * w + x);
        const double below = darkest[k] - board[k];
        if (below > margin) ++dark;
        if (below > worst) worst = below, worstX = x, worstY = y;
      }
    EXPECT_EQ(dark, 0) << "chapter " << chapter << ": darkest at (" << worstX << ", " << worstY << "), " << worst
                       << " levels under the picture around it";
  }
}

}  // namespace
