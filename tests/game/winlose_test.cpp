// Whole-game runs of a level's ending: a single game won, an adventure level won through the
// picture board and the story panel, a chapter completed, and an adventure lost three times.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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
#include "gameplay/storypanel.h"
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

// While the picture fades in (frames 351 to 369) and while the story panel closes, every tile in
// place is drawn once, at the picture's alpha: a second draw of it would make its inside more
// opaque than its edge, and the joints would show as lines through the fading picture.
TEST_F(LevelEnding, AFadingTileIsDrawnOnceAtThePicturesAlpha) {
  struct Case {
    int winrun, storryout;
    float alpha;
  };
  const Case cases[] = {{351, 0, 0.05f}, {360, 0, 0.5f}, {369, 0, 0.95f}, {760, 3, 0.8f}, {760, 17, 0.1f}};
  adventure = 1;
  level = 5;
  loadchapter(level);
  insttiles();
  tileE = tileA;  // no tile flies in: only the tiles in place are drawn
  ASSERT_EQ(tileA, 9);
  for (const Case& c : cases) {
    SCOPED_TRACE("frame " + std::to_string(c.winrun) + ", story panel closing step " + std::to_string(c.storryout));
    winrun = c.winrun;
    storryout = c.storryout;
    gfx::cls();
    gfx::resetState();
    drawpictureboard();
    for (int i = 1; i <= tileA; ++i) {
      int draws = 0;
      for (const auto& d : gfx::drawLog())
        if (d.image == ddtile[i]) {
          ++draws;
          EXPECT_NEAR(d.a, c.alpha, 1e-4) << "tile " << i;
        }
      EXPECT_EQ(draws, 1) << "tile " << i;
    }
  }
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

// Luma of every pixel of the screen inside the edge, where the star rain falls.
std::vector<double> lumaInsideTheEdge() {
  std::vector<double> l;
  for (int y = 48; y < 720; ++y)
    for (int x = 48; x < 976; ++x) l.push_back(luma(gfx::readPixel(x, y)));
  return l;
}

// Pixels of `board` 50 levels darker than the chapter's complete picture drawn over the screen.
int darkerThanTheCompletePicture(const std::vector<double>& board, int chapter) {
  gfx::cls();
  gfx::resetState();
  gfx::setScale(4, 4);
  gfx::drawImage(ddbgcomplete[chapter], 0, 0);
  gfx::resetState();
  const std::vector<double> picture = lumaInsideTheEdge();
  int dark = 0;
  for (size_t k = 0; k < board.size(); ++k) dark += board[k] < picture[k] - 50;
  return dark;
}

// The tenth level of a chapter: once every tile is in place the board shows the picture laid as
// a puzzle, the tiles shrunk to 0.99 over their shadows, so each joint shows a dark line (about
// 6400 pixels 50 levels darker than the complete picture; where the shrinking only moves fine
// detail, a hundred at most). From frame 611 the tiles have grown to full size over the complete
// picture: the joints close and the picture is whole.
TEST_F(LevelEndingPictures, TheJointsShowUntilTheChapterPictureCompletes) {
  adlevel[1] = 10;
  for (int k = 1; k <= 5; ++k) playerpusoll(1, k) = 50;
  enter(1, 1, 10);
  h_.frames(40);
  clearColours();
  ASSERT_TRUE(runUntil([] { return winrun > 0; }, 5));
  winrun = 290;
  ASSERT_TRUE(runUntil([] { return winrun == 301; }, 20));
  landTheFlyingTiles();
  auto settled = [] {
    for (int i = 1; i <= tilecount; ++i)
      if (tilefit[i] != 40) return false;
    return true;
  };
  ASSERT_TRUE(runUntil([&] { return settled() && winrun > 370; }, 100));
  h_.frames(1);  // the frame in which the last one settled still drew it (and its shadow) on top
  ASSERT_LT(winrun, 550) << "before the picture starts to grow";
  shoot("pictureboard_all_tiles.png");
  const int joints = darkerThanTheCompletePicture(lumaInsideTheEdge(), 1);
  EXPECT_GT(joints, 3000) << "the joints between the tiles show";
  EXPECT_LT(joints, 15000) << "only the joints are dark";

  winrun = 600;  // the software renderer is slow; the growth depends on winrun alone
  ASSERT_TRUE(runUntil([] { return winrun == 615; }, 40));
  EXPECT_LT(darkerThanTheCompletePicture(lumaInsideTheEdge(), 1), 400) << "the completed picture is whole";
}

// Every chapter's 23 tiles laid on the board as it lays them (shrunk to 0.99 about their homes,
// over their shadows, mirrored with the chapter) show at their joints the shadows beneath and
// nothing darker: no pixel is darker than the darkest of the picture and of the shadowed backdrop beneath the
// tiles within the few pixels the shrinking moves anything, beyond a small margin for the
// filtering. The picture is the tiles laid unscaled. A 1 px line where the filtered edge of a tile
// mixes in a colour neither has (black) is 20 to 40 levels darker.
TEST_F(LevelEndingPictures, EveryChapterLaidOnTheBoardShowsItsJointsWithoutDarkFringes) {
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
  // The darkest of two pictures within reach of each pixel: a row pass, then a column pass.
  auto darkestAround = [&](const std::vector<double>& p, const std::vector<double>& q) {
    std::vector<double> rows(p.size()), darkest(p.size());
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        double m = 255;
        for (int u = std::max(0, x - reach); u <= std::min(w - 1, x + reach); ++u) {
          const size_t k = static_cast<size_t>(y * w + u);
          m = std::min({m, p[k], q[k]});
        }
        rows[static_cast<size_t>(y * w + x)] = m;
      }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        double m = 255;
        for (int v = std::max(0, y - reach); v <= std::min(h - 1, y + reach); ++v) m = std::min(m, rows[static_cast<size_t>(v * w + x)]);
        darkest[static_cast<size_t>(y * w + x)] = m;
      }
    return darkest;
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
    // What lies beneath the tiles: the backdrop and the shadows.
    for (int i = 1; i <= tilecount; ++i) tilefit[i] = 0;
    tileA = tileE = 0;
    gfx::cls();
    drawpictureboard();
    const float mx = directionx == -1 ? -0.99f : 0.99f, my = directiony == -1 ? -0.99f : 0.99f;
    gfx::setScale(mx, my);
    for (int i = 1; i <= tilecount; ++i) gfx::drawImage(ddtileshadow[i], static_cast<float>(tilex[i] + 8), static_cast<float>(tiley[i] + 8));
    gfx::resetState();
    const std::vector<double> beneath = lumaOfScreen();
    gfx::cls();
    for (int i = 1; i <= tilecount; ++i) gfx::drawImage(ddtile[i], static_cast<float>(tilex[i]), static_cast<float>(tiley[i]));
    const std::vector<double> picture = lumaOfScreen();
    const std::vector<double> darkest = darkestAround(picture, beneath);
    int fringe = 0, worstX = 0, worstY = 0;
    double worst = 0;
    for (size_t k = 0; k < board.size(); ++k) {
      const double below = darkest[k] - board[k];
      if (below > margin) ++fringe;
      if (below > worst) worst = below, worstX = static_cast<int>(k) % w, worstY = static_cast<int>(k) / w;
    }
    EXPECT_EQ(fringe, 0) << "chapter " << chapter << ": darkest at (" << worstX << ", " << worstY << "), " << worst
                         << " levels under the picture and the shadows around it";
  }
}

}  // namespace
