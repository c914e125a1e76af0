/*
 * Runs the frame loop through doall on the null backend to check the fade state machine. fadeout
 * darkens fadecolor by 16 a frame, then calls the target's enter function from the table filled by
 * setscreen, and that screen's fadein brightens it back by 16 a frame. Probe screens record the
 * frame numbers of their enter and run calls, so timings are counted from the frame in which a
 * change is requested. The later tests check what each frame draws on top, namely the pause
 * overlay and the pointer chosen by pointerchoice, whose rules the last test checks case by case.
 */
#include "core/fader.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/inputter.h"
#include "core/logo.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "gameplay/board.h"
#include "gameplay/gamestuff.h"
#include "gameplay/lose.h"
#include "gameplay/win.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/input.h"

namespace {

// A stand-in screen that records the frames in which it is entered and run.
struct Probe {
  // Frame numbers of each call, cleared in SetUp because static members outlive a test.
  static inline std::vector<int> entered, ran;
  // The show value that enter sets, so a probe can take the place of other screens.
  static inline int mode = pm::singlemap;
  static int enter(int) {
    entered.push_back(pm::frame);
    pm::show = mode;
    // As a real screen does, entering starts the brightening from 0.
    pm::fadein();
    return 0;
  }
  static int run() {
    ran.push_back(pm::frame);
    return 0;
  }
};

class FaderTest : public ::testing::Test {
 protected:
  // singlemap and adventuremap get probe screens; pause -1 means not paused.
  void SetUp() override {
    pm::resetglobals();
    pm::input::reset();
    pm::gfx::init(pm::gfx::Backend::null);
    pm::gfx::openDisplay(false);
    Probe::entered.clear();
    Probe::ran.clear();
    Probe::mode = pm::singlemap;
    pm::setscreen(pm::singlemap, {Probe::enter, Probe::run});
    pm::setscreen(pm::adventuremap, {Probe::enter, Probe::run});
    pm::pause = -1;
  }
  void TearDown() override { pm::gfx::shutdown(); }
  void frames(int n) {
    for (int i = 0; i < n; i++) {
      // Clearing before each frame leaves only that frame's draws in the log.
      pm::gfx::cls();
      pm::doall();
    }
  }
  // Idle on a screen at full brightness.
  void idleOn(int mode) {
    pm::show = mode;
    pm::fade = pm::in;
    pm::fadecolor = 256;
  }
};

TEST_F(FaderTest, ChangeEntersTheTargetSeventeenFramesLaterAndBrightensBy33) {
  idleOn(pm::menu);
  frames(5);
  int n = pm::frame;  // the change is requested in frame n
  // Darkening reaches 0 at n+16; in n+17 the probe is entered and run; brightening then reaches
  // 256 at n+33.
  pm::fadeout(pm::singlemap, 0, 0);
  std::vector<int> levels;
  for (int i = 1; i <= 33; i++) {
    frames(1);
    levels.push_back(pm::fadecolor);
  }
  ASSERT_EQ(Probe::entered, std::vector<int>{n + 17});
  ASSERT_FALSE(Probe::ran.empty());
  EXPECT_EQ(Probe::ran.front(), n + 17);  // its first frame runs in the same pass
  EXPECT_EQ(levels[15], 0);               // frame n+16
  EXPECT_EQ(levels[16], 0);               // frame n+17: entered, fadein set 0, tint 0
  EXPECT_EQ(levels[31], 240);             // frame n+32
  EXPECT_EQ(levels[32], 256);             // frame n+33: full brightness
  EXPECT_FLOAT_EQ(pm::gfx::colorRed(), 256.0f);  // the tint reads back unclamped
  frames(3);
  EXPECT_EQ(pm::fadecolor, 256);
}

TEST_F(FaderTest, DarkeningReachesMinusSixteenAndTheTintFollows) {
  idleOn(pm::menu);
  pm::fadeout(pm::singlemap, 0, 0);
  for (int i = 1; i <= 16; i++) {
    frames(1);
    EXPECT_EQ(pm::fadecolor, 256 - 16 * i);
    EXPECT_FLOAT_EQ(pm::gfx::colorGreen(), static_cast<float>(256 - 16 * i));
  }
  EXPECT_TRUE(Probe::entered.empty());
}

TEST_F(FaderTest, LeavingTheLevelForTheMapOrOutroEntersInTheNextFrame) {
  // From the level screen, these two targets skip the darkening: fadecolor drops to 0 at once, and
  // the target is entered in the next frame.
  for (int target : {pm::adventuremap, pm::storyoutro}) {
    Probe::entered.clear();
    pm::setscreen(target, {Probe::enter, Probe::run});
    idleOn(pm::game);
    pm::aktplayer = 1;
    int n = pm::frame;
    pm::fadeout(target, 0, 0);
    EXPECT_EQ(pm::fadecolor, 0);
    frames(1);
    EXPECT_EQ(Probe::entered, std::vector<int>{n + 1});
  }
}

TEST_F(FaderTest, ShortcutOnlyFromTheLevelScreen) {
  idleOn(pm::singlemap);
  pm::fadeout(pm::adventuremap, 0, 0);
  // From singlemap there is no shortcut: the level stays 256 until the first fade step.
  EXPECT_EQ(pm::fadecolor, 256);
}

TEST_F(FaderTest, QuitTargetSetsCloseInTheFadeStep) {
  idleOn(pm::menu);
  int n = pm::frame;
  pm::fadeout(pm::exxx, 0, 0);
  while (pm::close == 0 && pm::frame < n + 100) frames(1);
  EXPECT_EQ(pm::frame, n + 17);
}

TEST_F(FaderTest, FadeOutConsumesTheClickAndDiscardsKeys) {
  idleOn(pm::menu);
  pm::fireleft = 1;
  pm::input::injectChar('a');
  // The request itself takes the pending click and queued keys, so nothing reaches the old screen
  // during the fade.
  pm::fadeout(pm::singlemap, 7, 99);
  EXPECT_EQ(pm::fireleft, 0);
  EXPECT_EQ(pm::input::getChar(), 0);
  EXPECT_EQ(pm::fadeshow, pm::singlemap);
  EXPECT_EQ(pm::fadeparam1, 7);
  EXPECT_EQ(pm::fade, pm::out);
}

TEST_F(FaderTest, ANewFadeOutRestartsAtFullLevelWithTheNewTarget) {
  idleOn(pm::menu);
  pm::fadeout(pm::exxx, 0, 0);
  frames(10);
  int n = pm::frame;
  // The fade toward quitting is overtaken halfway: counting restarts from the new request at full
  // level, and close is never set.
  pm::fadeout(pm::singlemap, 0, 0);
  frames(20);
  EXPECT_EQ(pm::close, 0);
  EXPECT_EQ(Probe::entered, std::vector<int>{n + 17});
}

TEST_F(FaderTest, LogoParameterReachesTheLogoScreen) {
  static int got = 0;
  pm::setscreen(pm::vexa, {[](int w) {
                             got = w;
                             pm::show = pm::vexa;
                             return pm::fadein();
                           },
                           nullptr});
  idleOn(pm::vexa);
  // The first fadeout parameter reaches the entered screen's enter function as its argument.
  pm::fadeout(pm::vexa, 2, 0);
  frames(17);
  EXPECT_EQ(got, 2);
}

TEST_F(FaderTest, FirstLogoBrightensWithoutFadein) {
  // fade 0 is the state before any fade: the logo brightens by 16 a frame from 0 without fadein
  // being called.
  pm::fade = 0;
  pm::fadecolor = 0;
  pm::show = pm::vexa;
  frames(15);
  EXPECT_EQ(pm::fadecolor, 240);
  frames(1);
  EXPECT_EQ(pm::fadecolor, 256);
  frames(1);
  EXPECT_EQ(pm::fadecolor, 256);
}

TEST_F(FaderTest, UnknownModeRunsNoScreen) {
  idleOn(7);
  frames(2);
  EXPECT_TRUE(Probe::ran.empty());
  // Mode 7 has no registered screen, yet the frame counter still advances from the 0 that
  // resetglobals set.
  EXPECT_EQ(pm::frame, 2);
}

// ---- pause overlay and pointer ----

class OverlayTest : public FaderTest {
 protected:
  void SetUp() override {
    FaderTest::SetUp();
    // Images for the overlay, the pause sign and both pointers, so that their draws appear in the
    // log.
    std::vector<uint32_t> px(4, 0xffffffff);
    pm::ddblack = pm::gfx::createImage(2, 2, px);
    pm::ddpausesign = pm::gfx::createImage(2, 2, px);
    pm::ddcursor = pm::gfx::createImage(2, 2, px);
    pm::ddcursor2 = pm::gfx::createImage(2, 2, px);
  }
  void TearDown() override {
    // Clearing the handles before shutdown keeps them from reaching later tests.
    pm::ddblack = pm::ddpausesign = pm::ddcursor = pm::ddcursor2 = 0;
    FaderTest::TearDown();
  }
  // Matches the image and its exact position among this frame's draws.
  bool drew(pm::gfx::Image img, float x, float y) const {
    for (const auto& d : pm::gfx::drawLog())
      if (d.image == img && d.x == x && d.y == y) return true;
    return false;
  }
  bool drewImage(pm::gfx::Image img) const {
    for (const auto& d : pm::gfx::drawLog())
      if (d.image == img) return true;
    return false;
  }
};

TEST_F(OverlayTest, OverlayOnlyWhilePausedFocusedAndOffTheStartScreens) {
  struct Case {
    int show, pause, suspended;
    bool overlay;
  } cases[] = {
      {pm::menu, 1, 0, true},   {pm::singlemap, 1, 0, true}, {pm::game, 1, 0, true},
      {pm::storyoutro, 1, 0, true}, {pm::vexa, 1, 0, false}, {pm::loadd, 1, 0, false},
      {pm::menu, -1, 0, false}, {pm::menu, 1, 1, false},     {pm::menu, 1, 2, false},
  };
  // The overlay (black at the centre 512, 384, and the sign at 512, 314) needs pause 1 and
  // SuspendedEvent 0, and is not drawn on the logo or loading screen.
  for (const Case& c : cases) {
    idleOn(c.show);
    pm::pause = c.pause;
    pm::SuspendedEvent = c.suspended;
    pm::aktplayer = 1;
    frames(1);
    EXPECT_EQ(drew(pm::ddblack, 512, 384), c.overlay) << c.show << " " << c.pause << " " << c.suspended;
    EXPECT_EQ(drew(pm::ddpausesign, 512, 314), c.overlay);
  }
}

TEST_F(OverlayTest, AClickOnTheOverlayEndsThePauseWithoutConsumingIt) {
  idleOn(pm::menu);
  pm::pause = 1;
  pm::fireleft = 2;  // two presses are no click
  frames(1);
  EXPECT_EQ(pm::pause, 1);
  pm::fireleft = 1;
  // A single press ends the pause but is left in fireleft for the screen below.
  frames(1);
  EXPECT_EQ(pm::pause, -1);
  EXPECT_EQ(pm::fireleft, 1);
}

TEST_F(OverlayTest, PointerIsDrawnLastWithFullAlphaAtItsOffset) {
  idleOn(pm::menu);
  pm::mx = 100;
  pm::my = 200;
  pm::gfx::setAlpha(0.5f);
  pm::gfx::setColor(10, 20, 30);
  frames(1);
  const auto& log = pm::gfx::drawLog();
  ASSERT_FALSE(log.empty());
  // The pointer comes last, at (mx + 29, my + 32), with alpha 1 and the fade tint of 256 rather
  // than the colour set before the frame.
  EXPECT_EQ(log.back().image, pm::ddcursor);
  EXPECT_EQ(log.back().x, 129);
  EXPECT_EQ(log.back().y, 232);
  EXPECT_EQ(log.back().a, 1.0f);
  EXPECT_EQ(log.back().r, 256.0f);  // the fade tint of this frame
}

TEST_F(OverlayTest, AimingPointerOverTheBoard) {
  idleOn(pm::game);
  pm::aktplayer = 1;
  pm::inststone(337, 66, 1, 0);  // a level in play: a board with a stone is not won
  pm::mx = 300;
  pm::my = 10;
  frames(1);
  // Over the board, the aiming pointer ddcursor2 is drawn at (mx, my + 39), and the normal one is
  // not drawn at all.
  EXPECT_TRUE(drew(pm::ddcursor2, 300, 49));
  EXPECT_FALSE(drewImage(pm::ddcursor));
}

TEST_F(OverlayTest, StartScreensShowThePointerOnlyPausedOrWithAPopUp) {
  for (int mode : {pm::vexa, pm::loadd}) {
    idleOn(mode);
    frames(1);
    // Logo and loading show no pointer unless a pop-up is open (ingame) or the game is paused.
    EXPECT_FALSE(drewImage(pm::ddcursor));
    pm::ingame = 1;
    frames(1);
    EXPECT_TRUE(drew(pm::ddcursor, 29, 32));  // the mouse was never read: (0, 0)
    pm::ingame = 0;
    pm::pause = 1;
    frames(1);
    EXPECT_TRUE(drew(pm::ddcursor, 29, 32));
    pm::pause = -1;
  }
}

TEST_F(OverlayTest, NoPointerWithoutItsImage) {
  pm::ddcursor = 0;
  idleOn(pm::menu);
  frames(1);
  // Not paused, so no overlay; without ddcursor the frame draws nothing.
  EXPECT_TRUE(pm::gfx::drawLog().empty());
}

TEST(PointerRules, AppliedInOrder) {
  // pointerchoice returns 0 for no pointer, 1 for ddcursor and 2 for the aiming ddcursor2. The
  // board starts at mx 265, and a running arrow of the active player hides the pointer there.
  // winrun 1..700 hides it, later win frames do not, and losing, a pop-up or a pause give the
  // normal pointer.
  struct Case {
    const char* what;
    int show, arrow, mx, winrun, loserun, ingame, pause;
    int pointer;
  } cases[] = {
      {"logo", pm::vexa, 0, 0, 0, 0, 0, -1, 0},
      {"loading", pm::loadd, 0, 0, 0, 0, 0, -1, 0},
      {"menu", pm::menu, 0, 0, 0, 0, 0, -1, 1},
      {"story intro", pm::storyintro, 0, 500, 0, 0, 0, -1, 1},
      {"level left of board", pm::game, 0, 264, 0, 0, 0, -1, 1},
      {"level over board", pm::game, 0, 265, 0, 0, 0, -1, 2},
      {"level arrow over board", pm::game, 40, 265, 0, 0, 0, -1, 0},
      {"level arrow left of board", pm::game, 40, 100, 0, 0, 0, -1, 1},
      {"win sequence", pm::game, 0, 100, 1, 0, 0, -1, 0},
      {"win sequence at 700", pm::game, 0, 100, 700, 0, 0, -1, 0},
      {"win sequence after 700", pm::game, 0, 300, 701, 0, 0, -1, 1},
      {"lose sequence over board", pm::game, 0, 300, 0, 3, 0, -1, 1},
      {"pop-up during win", pm::game, 0, 300, 50, 0, 4, -1, 1},
      {"paused during win", pm::game, 0, 300, 50, 0, 0, 1, 1},
      {"pop-up on logo", pm::vexa, 0, 0, 0, 0, 16, -1, 1},
      {"other mode", 5, 0, 0, 0, 0, 0, -1, 0},
  };
  for (const auto& c : cases) {
    pm::resetglobals();
    // Player 2 is active, so playerarrowrun[2] is the arrow that gets checked.
    pm::aktplayer = 2;
    pm::show = c.show;
    pm::playerarrowrun[2] = c.arrow;
    pm::mx = c.mx;
    pm::winrun = c.winrun;
    pm::loserun = c.loserun;
    pm::ingame = c.ingame;
    pm::pause = c.pause;
    EXPECT_EQ(pm::pointerchoice(), c.pointer) << c.what;
  }
  // resetglobals runs only before each case, so the last case's win, lose and pop-up state is
  // cleared here for later tests.
  pm::winrun = pm::loserun = pm::ingame = 0;
}

}  // namespace
