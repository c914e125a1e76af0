// The level screen: entering a level, and the steps of its frame.
#include "gameplay/game.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/easysound.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/popup.h"
#include "gameplay/gamestuff.h"
#include "gameplay/lose.h"
#include "gameplay/pickups.h"
#include "gameplay/powerups.h"
#include "gameplay/storypanel.h"
#include "gameplay/win.h"
#include "platform/audio.h"
#include "support/boardkit.h"
#include "support/datafolder.h"

namespace {

using namespace pm;
using namespace boardkit;

// Each case pairs a mode, game kind and level with the backdrop number and music track that are
// expected for it.
TEST(GameNumbers, BackdropAndMusicOfALevel) {
  struct Case {
    int adventure, gametype, level, backdrop, track;
  };
  const Case cases[] = {
      {1, 1, 1, 2, 2},  {1, 1, 3, 4, 1},   {1, 1, 16, 17, 2}, {1, 1, 17, 1, 3},
      {0, 5, 1, 10, 1}, {0, 11, 1, 6, 1},  {0, 2, 4, 15, 1},  {0, 14, 5, 8, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(backdropnumber(c.adventure, c.gametype, c.level), c.backdrop) << c.gametype << "/" << c.level;
    EXPECT_EQ(musictrack(c.adventure, c.gametype, c.level), c.track) << c.gametype << "/" << c.level;
  }
}

// ---- entering a level ----

class Entry : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    // Audio is started, the working folder moves into the temporary data root, and three music
    // files are written with lengths 100, 200 and 300. soundLength(music) then tells which track a
    // level loaded.
    audio::init();
    in_ = std::make_unique<pmtest::InFolder>(data_.root());
    for (int n = 1; n <= 3; ++n) data_.writeWav("dataEN/music/ingame" + std::to_string(n) + ".ogg", 100 * n);
  }
  void TearDown() override {
    in_.reset();
    audio::shutdown();
  }
  // A level file with one stone, and the backdrop (and chapter) images the entry should load.
  void prepare(int adv, int gt, int lv) {
    // Each of the levelcells cells is 8 bytes: the four low bytes of v, low byte first, then four
    // zero bytes. Cell 10 holds 2 and every other cell holds −1, which is written as four 0xff
    // bytes.
    std::string cells;
    for (int i = 0; i < levelcells; ++i) {
      const int v = i == 10 ? 2 : -1;
      for (int b = 0; b < 8; ++b) cells += static_cast<char>(b < 4 ? (static_cast<uint32_t>(v) >> (8 * b)) & 0xff : 0);
    }
    data_.write(levelpath(adv, gt, lv), cells);
    const int n = backdropnumber(adv, gt, lv);
    // The four backdrop quarters are 9 to 12 pixels wide, so a test can tell ddgamebg1 (9) from
    // ddgamebg4 (12).
    for (int k = 1; k <= 4; ++k)
      data_.writePng("dataEN/BG/drops/" + std::to_string(k) + "/b" + std::to_string(n) + ".png", 8 + k, 4, 0xff0000ffu);
    if (adv == 1) {
      // An adventure level also needs its chapter folder, numbered (lv − 1) / 10 + 1, so level 11
      // reads bg2 and level 4 reads bg1.
      const std::string ch = "dataEN/BG/bg" + std::to_string((lv - 1) / 10 + 1) + "/";
      for (int i = 1; i <= 23; ++i) data_.writePng(ch + "tile" + std::to_string(i) + ".png", 6, 6, 0xff00ff00u);
      data_.writePng(ch + "storytext.png", 20, 10, 0xffffffffu);
    }
    adventure = adv;
    gametype = gt;
    level = lv;
  }
  pmtest::TempData data_;
  std::unique_ptr<pmtest::InFolder> in_;
};

TEST_F(Entry, AnAdventureLevelIsSetUpAndFadesIn) {
  prepare(1, 1, 11);
  // These lines leave state behind as if a previous level had run, so the checks below show
  // instgame clearing each piece of it.
  points = 70;
  saveaktstone = 4;
  saveaktstonesi = 6;
  instpucollect(300, 300, 2);
  insteff(300, 300, 5, 0, 0);
  instmeldung(300, 300, "20");
  wholeglow = 999;
  ingame = 16;
  ingameshow = popingame;
  storry = 1;
  storryout = 4;
  puhhy = 696;
  rueckstoss = 3;
  pm::pause = 1;
  // adload[1] = 0 means there is no saved board, so the board is read from the level file.
  adload[1] = 0;
  instgame();

  EXPECT_EQ(gfx::imageWidth(ddgamebg1), 9);
  EXPECT_EQ(gfx::imageWidth(ddgamebg4), 12);
  EXPECT_EQ(gfx::handleX(ddgamebg1), 0);
  EXPECT_TRUE(gfx::valid(ddtile[23]));
  EXPECT_EQ(gfx::handleX(ddtile[1]), 3);  // centre handle
  EXPECT_EQ(gfx::imageWidth(ddstorytext), 20);
  EXPECT_EQ(typeat(337, 66), 3);
  EXPECT_EQ(points, 0);
  EXPECT_EQ(saveaktstone, 0);
  EXPECT_EQ(saveaktstonesi, 0);
  EXPECT_EQ(particles(5), 0);
  for (int k = 1; k <= maxpucollect; ++k) EXPECT_EQ(puca[k], 0);
  for (int k = 1; k <= maxmeld; ++k) EXPECT_EQ(mer[k], 0);
  // After entry the glint starts at −167, pause is −1, and the screen is the level with fadecolor
  // 0.
  EXPECT_EQ(wholeglow, -167);
  EXPECT_EQ(ingame, 0);
  EXPECT_EQ(ingameshow, 0);
  EXPECT_EQ(storry, 0);
  EXPECT_EQ(storryout, 0);
  EXPECT_EQ(puhhy, 0);
  EXPECT_EQ(rueckstoss, 0);
  EXPECT_EQ(pm::pause, -1);
  EXPECT_EQ(show, game);
  EXPECT_EQ(fadecolor, 0);
  EXPECT_EQ(audio::soundLength(music), 300);  // level 11: track 3
}

TEST_F(Entry, ASavedLoadedStoneIsDiscardedOnEntry) {
  prepare(1, 1, 4);
  // The saved board holds an anchor and a type-5 stone, with 90 points. Entry keeps the board and
  // points, drops the current stone, and clears adload.
  adload[1] = 1;
  stloadx(1, 1) = 301, stloady(1, 1) = 30, stloada(1, 1) = stanchor;
  stloadx(1, 2) = 337, stloady(1, 2) = 66, stloada(1, 2) = 5;
  adloadpoints[1] = 90;
  saveaktstone = 7;
  instgame();
  EXPECT_EQ(stones(), 2);  // the saved board, without the loaded stone
  EXPECT_EQ(aktstone, 0);
  EXPECT_EQ(points, 90);
  EXPECT_EQ(adload[1], 0);
  EXPECT_EQ(audio::soundLength(music), 200);  // level 4: track 2
}

TEST_F(Entry, SingleGamesOfEveryKindAndTheirMark) {
  struct Case {
    int gametype, level, track;
    int anchors;
  };
  // The anchors column is the anchor count that is expected after entry for each kind.
  const Case cases[] = {{classic2, 3, 1, 10}, {endless, 1, 1, 19}, {puzzles1, 1, 1, 19}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gametype);
    prepare(0, c.gametype, c.level);
    // Entry must leave silevel at 0 for single games.
    silevel[1] = 0;
    instgame();
    int anchors = 0;
    for (int i = 1; i <= maxstones; ++i) anchors += sta[i] == stanchor;
    EXPECT_EQ(anchors, c.anchors);
    EXPECT_EQ(audio::soundLength(music), 100 * c.track);
    EXPECT_EQ(silevel[1], 0);
    EXPECT_EQ(show, game);
  }
}

// ---- the level's frame ----

class Frame : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    // Every image showgame draws gets a 4×4 white picture. Help is switched off, and the anchor
    // row plus one stone at 337,66 gives a board in play that is not won.
    const std::vector<uint32_t> px(16, 0xffffffffu);
    for (Image* img : {&ddgamebg1, &ddgamebg2, &ddgamebg3, &ddgamebg4, &ddcannon, &ddtail, &ddtail2,
                       &ddgameui, &ddplaysign, &ddblack, &ddpausesign})
      *img = gfx::createImage(4, 4, px);
    show = game;
    fade = in;
    fadecolor = 256;
    gamerun = 0;
    playerhelp[1] = -1;
    anchors();
    put(337, 66, 2);  // a board in play, not won
  }
  int draws(Image img) {
    int n = 0;
    for (const auto& d : gfx::drawLog()) n += d.image == img;
    return n;
  }
  // The returned pointer points into the draw log, so it is only good until the next cls.
  const gfx::DrawRecord* first(Image img) {
    for (const auto& d : gfx::drawLog())
      if (d.image == img) return &d;
    return nullptr;
  }
  void frame() {
    // Clearing first leaves only this frame's draws in the log.
    gfx::cls();
    showgame();
  }
};

TEST_F(Frame, TheLevelCounterStandsStillUnderAPopUpOrWhilePaused) {
  // A frame moves the level counter from 0 to 1. With ingame at 8 or pause at 1 it holds, and with
  // pause at −1 it counts again.
  frame();
  EXPECT_EQ(gamerun, 1);
  ingame = 8;
  frame();
  EXPECT_EQ(gamerun, 1);
  ingame = 0;
  pm::pause = 1;
  frame();
  EXPECT_EQ(gamerun, 1);
  pm::pause = -1;
  frame();
  EXPECT_EQ(gamerun, 2);
}

TEST_F(Frame, HelpOpensOnceInFrame45WhenThePlayerWantsIt) {
  for (int gt : {classic1, puzzles2}) {
    for (int help : {1, -1}) {
      // State is rebuilt for each kind and help choice, so no earlier pass carries over.
      resetglobals();
      SetUp();
      gametype = gt;
      playerhelp[1] = help;
      // The counter is 43, so the next frame is 44 and the one after it is 45.
      gamerun = 43;
      frame();
      EXPECT_EQ(ingameshow, 0);
      frame();  // frame 45
      if (help == 1) {
        EXPECT_EQ(ingameshow, pophelp);
        // The help page is 2 for puzzles2 and 1 for classic1.
        EXPECT_EQ(seite, gt == puzzles2 ? 2 : 1);
        frame();
        EXPECT_EQ(gamerun, 45);  // it counts no further while the help is open
      } else {
        EXPECT_EQ(ingameshow, 0);
      }
    }
  }
}

TEST_F(Frame, BackdropAndBoardFadeIn) {
  struct Case {
    int gametype, gamerun;
    float tint, alpha;
  };
  // The counter is raised before drawing, so 9 is drawn as 10. Alpha grows 0.025 a frame (0.25 at
  // 10, 0.75 at 30) up to 1, and the tint is alpha × 256 capped at 0.9 (230) for classic or 0.4
  // (102) for puzzles.
  const Case cases[] = {
      {classic1, 9, 64, 0.25f},   // the counter is 10 when drawn
      {classic1, 99, 230, 1},     // 0.9 at most
      {puzzles1, 9, 64, 0.25f},
      {puzzles1, 29, 102, 0.75f},  // puzzles: 0.4 at most
  };
  for (const auto& c : cases) {
    gametype = c.gametype;
    gamerun = c.gamerun;
    frame();
    const auto* bg = first(ddgamebg1);
    ASSERT_NE(bg, nullptr);
    EXPECT_FLOAT_EQ(bg->r, c.tint) << c.gametype << "/" << c.gamerun;
    EXPECT_EQ(bg->blend, gfx::solidblend);
    EXPECT_FLOAT_EQ(globalph, c.alpha);
    const auto* cannon = first(ddcannon);
    ASSERT_NE(cannon, nullptr);
    EXPECT_FLOAT_EQ(cannon->a, c.alpha);
    // The cannon is drawn with the board alpha but at full colour.
    EXPECT_FLOAT_EQ(cannon->r, 256);
  }
}

TEST_F(Frame, StartSignShrinksInAndFades) {
  struct Case {
    int gamerun;  // the value during the frame
    bool drawn;
    float scale, alpha;
  };
  // The sign appears from 51 to 149 at 617,334. At 51 it is scaled 2 − 0.025 and has alpha 0.025,
  // by 90 it is at scale 1 and full alpha, and from 141 it fades by 0.1 a frame.
  const Case cases[] = {{50, false, 0, 0},  {51, true, 1.975f, 0.025f}, {90, true, 1, 1},
                        {140, true, 1, 1},  {141, true, 1, 0.9f},       {149, true, 1, 0.1f},
                        {150, false, 0, 0}};
  for (const auto& c : cases) {
    // Starting one below the value wanted lets the frame's own increment land on it.
    gamerun = c.gamerun - 1;
    frame();
    const auto* sign = first(ddplaysign);
    ASSERT_EQ(sign != nullptr, c.drawn) << c.gamerun;
    if (!sign) continue;
    EXPECT_FLOAT_EQ(sign->sx, c.scale) << c.gamerun;
    EXPECT_NEAR(sign->a, c.alpha, 1e-5) << c.gamerun;
    EXPECT_FLOAT_EQ(sign->x, 617);
    EXPECT_FLOAT_EQ(sign->y, 334);
  }
}

TEST_F(Frame, GlintSweepStepsOneColumnAFrame) {
  wholeglow = -167;
  // Thirteen frames take the glint from −167 to 301, which is 36 a frame.
  for (int k = 1; k <= 13; ++k) frame();
  EXPECT_EQ(wholeglow, 301);
  // Past its end the glint jumps back to 265 minus a multiple of 72, between 50 and 150 multiples
  // back.
  wholeglow = 4990;
  frame();
  EXPECT_LE(wholeglow, 265 - 72 * 50);
  EXPECT_GE(wholeglow, 265 - 72 * 150);
  EXPECT_EQ((wholeglow - 265) % 72, 0);
}

TEST_F(Frame, TheFrameAroundTheBoardLeavesTheBoardWindowOpen) {
  frame();
  std::vector<gfx::Rect> clips;
  for (const auto& d : gfx::drawLog())
    if (d.image == ddgameui) clips.push_back(d.clip);
  // The four strips are left, top, bottom and right, and they leave the window from 300 to 924
  // across and 100 to 668 down undrawn. The clip goes back to the full 1024×768 screen afterwards.
  const std::vector<gfx::Rect> expect = {
      {0, 0, 300, 768}, {300, 0, 724, 100}, {300, 668, 724, 100}, {924, 100, 100, 668}};
  EXPECT_EQ(clips, expect);
  EXPECT_EQ(gfx::clip(), (gfx::Rect{0, 0, 1024, 768}));
}

TEST_F(Frame, UnderAPopUpTheBoardIsDrawnButStandsStill) {
  // The fired stone stays at launchy while the board, including the cannon, is still drawn once.
  const int s = fire(913, 4);
  ingame = 16;
  ingameshow = popingame;
  gamerun = 200;
  frame();
  EXPECT_EQ(sty[s], launchy);
  EXPECT_EQ(draws(ddcannon), 1);
}

TEST_F(Frame, WhilePausedTheBoardIsHiddenUnderThePauseScreen) {
  for (int adv : {1, 0}) {
    adventure = adv;
    gametype = adv ? 1 : classic1;
    adload[1] = 1;
    silevel[1] = 3;
    pm::pause = 1;
    const int s = fire(913, 4);
    frame();
    EXPECT_EQ(sty[s], launchy);
    EXPECT_EQ(draws(ddcannon), 0);
    EXPECT_EQ(draws(ddblack), 1);
    EXPECT_EQ(draws(ddpausesign), 1);
    EXPECT_EQ(pm::pause, 1);
    fireleft = 1;
    // A click ends the pause. In adventure it clears adload and leaves silevel alone, and in a
    // single game it does the opposite.
    frame();
    EXPECT_EQ(pm::pause, -1);
    EXPECT_EQ(adload[1], adv ? 0 : 1);
    EXPECT_EQ(silevel[1], adv ? 3 : 0);
    fireleft = 0;
    // Removing the fired stone keeps it out of the next mode's pass.
    sta[s] = 0;
  }
}

TEST_F(Frame, TheBoardRulesRunOnlyWhileTheLevelIsPlayed) {
  struct Case {
    int ingame, winrun, loserun;
    bool moves;
  };
  const Case cases[] = {{0, 0, 0, true}, {4, 0, 0, false}, {0, 0, 3, false}};
  for (const auto& c : cases) {
    const int s = fire(913, 4);
    ingame = c.ingame;
    winrun = c.winrun;
    loserun = c.loserun;
    frame();
    // The fired stone rises only when ingame, winrun and loserun are all 0.
    EXPECT_EQ(sty[s] < launchy, c.moves);
    sta[s] = 0;
  }
}

// ---- the panel texts ----

TEST_F(Frame, PanelTexts) {
  struct Case {
    int adventure, gametype, level, tries, sprache;
    const char *title, *levelline;
  };
  // The title names the mode or game kind. Single games show only "Level n", and adventure adds
  // the tries in the wording of the language.
  const Case cases[] = {
      {1, 1, 12, 1, deutsch, "Abenteuer", "Lev. 12-1 Versuch"},
      {1, 1, 12, 1, english, "Adventure", "Level 12-1 try"},
      {1, 1, 5, 3, deutsch, "Abenteuer", "Lev. 5-3 Versuche"},
      {1, 1, 5, 3, english, "Adventure", "Level 5-3 tries"},
      {1, 1, 5, 1, deutsch, "Abenteuer", "Level 5-1 Versuch"},
      {0, classic3, 2, 1, english, "Classic #3", "Level 2"},
      {0, endless, 4, 1, deutsch, "Endlos", "Level 4"},
      {0, endless, 4, 1, english, "Endless", "Level 4"},
      {0, puzzles4, 5, 1, english, "Puzzles #4", "Level 5"},
  };
  for (const auto& c : cases) {
    adventure = c.adventure;
    gametype = c.gametype;
    level = c.level;
    playertrialsad[1] = c.tries;
    sprache = c.sprache;
    EXPECT_EQ(gametitle(), c.title);
    EXPECT_EQ(levelline(), c.levelline);
  }
  points = 120;
  playerpoints[1] = 5000;
  adventure = 1;
  sprache = deutsch;
  // In adventure the points line adds the player's stored points to the level's, so 5000 + 120
  // gives 5120. A single game shows the level's points alone.
  EXPECT_EQ(pointsline(), "5120 Punkte");
  adventure = 0;
  sprache = english;
  EXPECT_EQ(pointsline(), "120 Points");
}

}  // namespace
