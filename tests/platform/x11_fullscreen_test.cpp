// Full screen on a bare X server as large as a common desktop, under a private Xvfb (skipped
// where there is none): no window manager acts on the request, so the window covers the display
// itself; back in a window it is 1024 x 768 in the middle again.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/globals.h"
#include "platform/gfx.h"
#include "support/child_process.h"

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

namespace {

// Where the X server has the window, whatever SDL believes.
struct Placed {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const Placed&) const = default;
};

Placed placed(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  Display* display = info.info.x11.display;
  XSync(display, False);
  XWindowAttributes a;
  if (!XGetWindowAttributes(display, info.info.x11.window, &a)) return {};
  Placed p{0, 0, a.width, a.height};
  Window child = 0;
  XTranslateCoordinates(display, info.info.x11.window, DefaultRootWindow(display), 0, 0, &p.x, &p.y, &child);
  return p;
}

// Lets the window settle: the X server's answers come as events.
void settle() {
  for (int i = 0; i < 20; ++i) {
    SDL_PumpEvents();
    SDL_Delay(10);
  }
}

}  // namespace

// The window drawn on the CPU and SDL's OpenGL window (which makes its window anew) alike.
TEST(X11Fullscreen, WithoutAWindowManagerTheWindowCoversTheDisplay) {
  pmtest::PrivateXServer x("1920x1080");
  if (!x.running()) GTEST_SKIP() << "no Xvfb";
  for (const char* renderer : {"software", "gl"}) {
    // SDL's video state is the process's: the window lives in a child of its own.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      setenv("DISPLAY", x.display().c_str(), 1);
      setenv("SDL_VIDEODRIVER", "x11", 1);
      setenv("PELLOMIRA_RENDERER", renderer, 1);
      pm::resetglobals();
      pm::gfx::init(pm::gfx::Backend::window);
      if (!pm::gfx::openDisplay(true)) _exit(10);
      auto* window = static_cast<SDL_Window*>(pm::gfx::window());
      settle();
      if (!(placed(window) == Placed{0, 0, 1920, 1080})) _exit(11);
      if (!pm::gfx::openDisplay(false)) _exit(12);
      settle();
      if (!(placed(window) == Placed{448, 156, 1024, 768})) _exit(13);
      _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << renderer;
    EXPECT_NE(WEXITSTATUS(status), 10) << renderer << ": the full-screen window did not open";
    EXPECT_NE(WEXITSTATUS(status), 11) << renderer << ": full screen does not cover the display";
    EXPECT_NE(WEXITSTATUS(status), 13) << renderer << ": back in a window, it is not 1024 x 768 in the middle";
    EXPECT_EQ(WEXITSTATUS(status), 0) << renderer;
  }
}
