#include "platform/fullscreen.h"

#include <SDL.h>
#include <SDL_syswm.h>

#ifdef PM_HAVE_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

#include "platform/gfx.h"

namespace pm::gfx::detail {

namespace {

#ifdef PM_HAVE_X11
// The window a window manager names as its own on `w` by the common desktop standard's mark.
Window markedWindow(Display* display, Window w, Atom mark) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  Window found = None;
  if (XGetWindowProperty(display, w, mark, 0, 1, False, XA_WINDOW, &type, &format, &count, &left, &data) ==
          Success &&
      data) {
    if (type == XA_WINDOW && format == 32 && count == 1) found = static_cast<Window>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
  }
  return found;
}

int ignoreXError(Display*, XErrorEvent*) { return 0; }

bool windowManagerRuns(Display* display) {
  const Atom mark = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (mark == None) return false;
  const Window own = markedWindow(display, DefaultRootWindow(display), mark);
  if (own == None) return false;
  // A window manager that has ended may leave its mark on the root window; its own window is then
  // gone, and asking it would be an error that would end the program.
  XSync(display, False);
  auto* previous = XSetErrorHandler(ignoreXError);
  const Window self = markedWindow(display, own, mark);
  XSync(display, False);
  XSetErrorHandler(previous);
  return self == own;
}
#endif

// Whether anything acts on a request for full screen.
bool fullscreenAnswered(SDL_Window* window) {
#ifdef PM_HAVE_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
    return windowManagerRuns(info.info.x11.display);
#endif
  (void)window;
  return true;
}

void coverDisplay(SDL_Window* window) {
  SDL_Rect bounds;
  if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) return;
  SDL_SetWindowBordered(window, SDL_FALSE);
  SDL_SetWindowPosition(window, bounds.x, bounds.y);
  SDL_SetWindowSize(window, bounds.w, bounds.h);
}

}  // namespace

void setFullscreen(SDL_Window* window, bool on) {
  if (on && fullscreenAnswered(window)) {
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    return;
  }
  SDL_SetWindowFullscreen(window, 0);
  if (on) {
    coverDisplay(window);
    return;
  }
  SDL_SetWindowBordered(window, SDL_TRUE);
  SDL_SetWindowSize(window, screenWidth, screenHeight);
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

}  // namespace pm::gfx::detail
