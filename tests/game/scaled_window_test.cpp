// The game in a window larger than its picture, drawn on the CPU (full screen on a larger
// desktop): the picture is shown scaled between black bars, and the pointer and clicks reach
// the picture pixel under them, never what lies under a bar.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/constants.h"
#include "core/fader.h"
#include "core/inputter.h"
#include "core/popup.h"
#include "platform/gfx.h"
#include "support/game_harness.h"

namespace {

class ScaledWindowGame : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!g.hasData()) GTEST_SKIP() << "no generated data";
    setenv("PELLOMIRA_RENDERER", "software", 1);
    // The menu is reached without a window (faster), then the window opens as large as a
    // 1920 x 1080 desktop; the dummy video driver's desktop is only 1024 x 768.
    ASSERT_EQ(g.start(), -1);
    int n = 0;
    while (pm::show != pm::menu && n++ < 2000) g.frames(1);
    ASSERT_EQ(pm::show, pm::menu);
    pm::gfx::init(pm::gfx::Backend::window);
    ASSERT_TRUE(pm::gfx::openDisplay(false)) << SDL_GetError();
    window = static_cast<SDL_Window*>(pm::gfx::window());
    SDL_SetWindowSize(window, 1920, 1080);
    g.frames(40);
  }
  void TearDown() override { unsetenv("PELLOMIRA_RENDERER"); }

  // A window event as SDL delivers it, read by the next frame.
  void mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.windowID = SDL_GetWindowID(window);
      e.motion.x = x, e.motion.y = y;
    } else {
      e.button.windowID = SDL_GetWindowID(window);
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = x, e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  void clickat(int x, int y) {
    mouse(SDL_MOUSEMOTION, x, y);
    mouse(SDL_MOUSEBUTTONDOWN, x, y);
    mouse(SDL_MOUSEBUTTONUP, x, y);
    g.frames(1);
  }

  pmtest::GameHarness g;
  SDL_Window* window = nullptr;
};

}  // namespace

TEST_F(ScaledWindowGame, PointerStaysOnThePicture) {
  const struct {
    int x, y;  // in the window
    int mx, my;  // the game's pointer
  } cases[] = {
      {960, 540, 512, 384},   // the middle of the desktop is the middle of the picture
      {240, 0, 0, 0},         // the picture's top-left pixel
      {100, 300, 0, 213},     // the left bar: at the picture's left edge
      {1900, 1079, 1023, 767},  // the right bar
  };
  for (const auto& c : cases) {
    mouse(SDL_MOUSEMOTION, c.x, c.y);
    g.frames(1);
    EXPECT_EQ(pm::mx, c.mx) << c.x << "," << c.y;
    EXPECT_EQ(pm::my, c.my) << c.x << "," << c.y;
  }
}

TEST_F(ScaledWindowGame, AClickInTheBlackBarOpensNothing) {
  clickat(177, 620);  // where Options lies in the unscaled picture
  g.frames(20);
  EXPECT_EQ(pm::ingameshow, 0);
  clickat(488, 869);  // the scaled Options button
  g.frames(20);
  EXPECT_EQ(pm::ingameshow, pm::popoptions);
}
