// A lost X11 display connection ends the game in order. Xlib's own answer is to call exit() from
// inside whichever drawing or event call noticed: nothing is saved, and exit handlers unload the
// libraries while SDL's audio thread is still decoding music.
#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

#include "platform/audio.h"
#include "platform/os.h"

namespace pm::os {

namespace {

void (*keepOnLoss)() = nullptr;
pid_t watcher = 0;
bool ending = false;

// Xlib ends the process as soon as this returns, and the connection cannot be used again, so
// the game ends here: no return, no exit handlers, no call that could reach the display.
int onLostDisplay(void*) {
  // A forked child (SDL's message box) or a loss noticed again while ending has nothing to keep.
  if (getpid() != watcher || ending) _exit(1);
  ending = true;
  std::fputs("Pellomira: the connection to the display was lost.\n", stderr);
  if (keepOnLoss) keepOnLoss();
  audio::shutdown();
  _exit(1);
}

}  // namespace

void onDisplayLost(void (*keep)()) { keepOnLoss = keep; }

void watchDisplayLoss() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || std::strcmp(driver, "x11") != 0) return;
  // SDL loads libX11 itself; only an already loaded one is of interest.
  void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
  if (x11 == nullptr) return;
  using Handler = int (*)(void*);
  using SetHandler = Handler (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(x11, "XSetIOErrorHandler"))) {
    watcher = getpid();
    set(onLostDisplay);
  }
  dlclose(x11);  // drops only the reference taken above
}

}  // namespace pm::os
