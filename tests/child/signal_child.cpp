// A copy of the game for the signal tests: the real start-up, driven without waiting to one
// screen, then the real 40 Hz frame loop with the real signal handling. It says "ready" on
// stdout when the screen is shown.
//
//   pm_signal_child PROGRAM_FOLDER SCREEN [stall]
//
// SCREEN is logo, loading, menu, singlemap, game, adventuremap, storyintro or storyoutro. With
// "stall" the main thread never returns to the loop, as if a frame hung.
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "core/fader.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "gameplay/game.h"
#include "platform/globals.h"
#include "platform/os.h"

namespace {

bool rununtil(int screen, int limit) {
  for (int i = 0; i < limit && pm::show != screen; ++i) pm::runframe();
  return pm::show == screen;
}

// The frames of the fade and a few of the screen itself.
bool enter(int screen) {
  pm::fadeout(screen, 0, 0);
  if (!rununtil(screen, 100)) return false;
  for (int i = 0; i < 5; ++i) pm::runframe();
  return true;
}

bool reach(const std::string& screen) {
  if (screen == "logo") return pm::show == pm::vexa;
  if (screen == "loading") return rununtil(pm::loadd, 5000);
  // Every later screen needs the images the loading screen loads; it hands over to the menu.
  if (!rununtil(pm::menu, 5000)) return false;
  pm::aktplayer = 1;
  pm::player[1] = "Sig";
  pm::playerhelp[1] = -1;  // no help pop-up over the level
  pm::adlevel[1] = 1;
  pm::adventure = 1;
  pm::gametype = 1;
  pm::level = 1;
  const std::map<std::string, int> screens{{"menu", pm::menu},
                                           {"singlemap", pm::singlemap},
                                           {"game", pm::game},
                                           {"adventuremap", pm::adventuremap},
                                           {"storyintro", pm::storyintro},
                                           {"storyoutro", pm::storyoutro}};
  auto it = screens.find(screen);
  if (it == screens.end()) return false;
  if (screen == "menu") return true;
  if (screen == "singlemap") pm::adventure = 0;
  return enter(it->second);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  pm::os::watchQuitSignals();
  pm::StartOptions o;
  o.programFolder = argv[1];
  o.backend = pm::gfx::Backend::null;
  if (pm::startup(o) >= 0 || !reach(argv[2])) return 2;
  std::printf("ready\n");
  std::fflush(stdout);
  if (argc > 3 && std::strcmp(argv[3], "stall") == 0) {
    for (;;) pause();
  }
  return pm::runloop();
}
