#include "core/pellomira.h"

#include "core/globals.h"

namespace pm {

int close = 0;
int virginizer = 0;
std::string userpath;
int WindowHandle = 0;
int fullscreen = 0;
int sprache = 0;

static void resetPellomira() {
  close = 0;
  virginizer = 0;
  userpath.clear();
  WindowHandle = 0;
  fullscreen = 0;
  sprache = 0;
}
PM_REGISTER_RESET(resetPellomira);

int startup(const StartOptions&) { return 0; }
int instmain() { return 0; }
int instgraphic() { return 0; }
int togglefullscreen() { return 0; }
int runframe() { return 0; }
int gamemain() { return 0; }

}  // namespace pm
