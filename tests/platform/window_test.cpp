// The window backend and the window services under SDL's dummy video driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/globals.h"
#include "platform/gfx.h"
#include "platform/gfx_internal.h"
#include "platform/icon.h"
#include "platform/input.h"
#include "platform/os.h"
#include "support/temp_home.h"

using namespace pm::gfx;

TEST(Window, OpensReopensAndKeepsItsImages) {
  pm::resetglobals();
  init(Backend::window);
  setCaption("Pellomira - The silent shore");
  ASSERT_TRUE(openDisplay(false)) << SDL_GetError();
  auto* w = static_cast<SDL_Window*>(window());
  ASSERT_NE(w, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(w), "Pellomira - The silent shore");
  EXPECT_FALSE(isFullscreen());

  Image img = createImage(4, 4, std::vector<uint32_t>(16, 0x00ff00ff));
  cls();
  drawImage(img, 10, 10);
  flip();
  EXPECT_TRUE(drawLog().empty()) << "the window records only when asked";

  ASSERT_TRUE(openDisplay(true));  // the full-screen switch keeps window and textures
  EXPECT_TRUE(isFullscreen());
  EXPECT_EQ(window(), w);
  EXPECT_TRUE(valid(img));
  setRecording(true);
  cls();
  drawImage(img, 10, 10);
  EXPECT_EQ(drawLog().size(), 1u);
  flip();
  ASSERT_TRUE(openDisplay(false));

  pm::os::setWindowIcon(pmtest::dataRoot() + "/icon.ico");  // ignored when missing
  pm::os::enableMinimize();
  pm::os::minimiseWindow();
  hideSystemPointer();
  pm::input::pump();
  shutdown();
  EXPECT_EQ(window(), nullptr);
  EXPECT_FALSE(valid(img));
}

TEST(Window, GeneratedIconHoldsAPicture) {
  std::ifstream in(pmtest::dataRoot() + "/icon.ico", std::ios::binary);
  if (!in) GTEST_SKIP() << "no generated data";
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  ASSERT_TRUE(pm::os::detail::decodeIcon(bytes, w, h, pixels));
  EXPECT_EQ(w, h);
  EXPECT_GE(w, 32);
  int opaque = 0;
  for (uint32_t p : pixels) opaque += (p & 0xff) >= 128;
  EXPECT_GT(opaque, w * h / 10);
}

TEST(Window, DriverThatShowsNothingOnlyWhenAskedFor) {
  using pm::gfx::detail::render::usableVideoDriver;
  struct Case {
    const char* driver;
    const char* requested;
    bool usable;
  } cases[] = {
      {"x11", nullptr, true},          {"wayland", "", true},
      {"KMSDRM", "x11", true},         {"offscreen", nullptr, false},
      {"offscreen", "", false},        {"offscreen", "x11", false},
      {"offscreen", "offscreen", true}, {"offscreen", "x11,OFFSCREEN", true},
      {"dummy", "dummy", true},        {"dummy", "dummyx", false},
      {"dummy", "x11,dum", false},     {"evdev", "x11", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(usableVideoDriver(c.driver, c.requested), c.usable)
        << c.driver << " with SDL_VIDEODRIVER=" << (c.requested ? c.requested : "(unset)");
}

TEST(Window, UnreachableDisplayIsNotOpenedUnseen) {
  // Nobody asks for a driver and the display named is not there: SDL would carry on offscreen.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("XDG_RUNTIME_DIR");
    setenv("DISPLAY", ":0.nowhere", 1);
    setenv("PELLOMIRA_RENDERER", "software", 1);  // no driver probe needed for this
    pm::resetglobals();
    init(Backend::window);
    const bool opened = openDisplay(false);
    const char* driver = opened ? SDL_GetCurrentVideoDriver() : "";
    // A real display found another way (a console's KMS) is fine; an invisible one is not.
    const bool unseen = opened && driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
    _exit(unseen ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the window opened on a driver that shows nothing";
}

// The window drawn on the CPU shows again only the areas of a frame that changed. Minimising a
// full-screen window (as a focus loss does) leaves full screen first, and the window's pixels are
// made anew, often at the same address: the next frame must be drawn and shown whole, not only
// where it changed, or the rest of the window stays black. (The desktop of the dummy driver is
// the game's size, as on a 1024 x 768 screen.)
TEST(Window, FrameAfterTheWindowSurfaceIsMadeAnewIsDrawnWhole) {
  setenv("PELLOMIRA_RENDERER", "software", 1);
  pm::resetglobals();
  init(Backend::window);
  ASSERT_TRUE(openDisplay(true)) << SDL_GetError();
  auto* w = static_cast<SDL_Window*>(window());
  Image backdrop = createImage(screenWidth, screenHeight,
                               std::vector<uint32_t>(static_cast<size_t>(screenWidth) * screenHeight, 0x406080ff));
  Image spark = createImage(4, 4, std::vector<uint32_t>(16, 0xffffffff));
  int n = 0;
  auto frame = [&](bool switchFullscreen) {
    cls();
    drawImage(backdrop, 0, 0);
    drawImage(spark, static_cast<float>(500 + n++), 700);  // the only thing that moves
    // In the middle of the frame, as the input step minimises; the dummy driver has no
    // minimising, so the full screen is only left (and taken again, for the next try).
    if (switchFullscreen) SDL_SetWindowFullscreen(w, SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    flip();
  };
  for (int tries = 0; tries < 4; ++tries) {
    for (int k = 0; k < 3; ++k) frame(false);
    frame(true);
    for (int k = 0; k < 2; ++k) frame(false);
    SDL_Surface* shown = SDL_GetWindowSurface(w);
    ASSERT_NE(shown, nullptr);
    ASSERT_EQ(shown->format->BytesPerPixel, 4);
    auto at = [&](int x, int y) {
      return static_cast<const uint32_t*>(shown->pixels)[static_cast<size_t>(y) * (shown->pitch / 4) + x] & 0xffffff;
    };
    for (auto [x, y] : {std::pair{0, 0}, {1023, 767}, {512, 100}})
      EXPECT_EQ(at(x, y), 0x406080u) << "try " << tries << " at " << x << "," << y;
  }
  shutdown();
  unsetenv("PELLOMIRA_RENDERER");
}
