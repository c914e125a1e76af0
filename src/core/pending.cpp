// Weak stand-ins for what other modules provide (see pending.h). A screen that does not exist
// yet enters nothing and draws nothing.
#include "core/pending.h"

namespace pm {

[[gnu::weak]] int instsinglemap() { return 0; }
[[gnu::weak]] int showsinglemap() { return 0; }
[[gnu::weak]] int instadventuremap() { return 0; }
[[gnu::weak]] int showadventuremap() { return 0; }
[[gnu::weak]] int inststoryintro() { return 0; }
[[gnu::weak]] int showstoryintro() { return 0; }
[[gnu::weak]] int inststoryoutro() { return 0; }
[[gnu::weak]] int showstoryoutro() { return 0; }

[[gnu::weak]] int loadmapstuff() { return 0; }

// Map images that the help dialogs show.
[[gnu::weak]] Arr<gfx::Image, 8> ddmapfit;
[[gnu::weak]] gfx::Image ddsinglehelp = 0;
[[gnu::weak]] gfx::Image ddadventurehelp = 0;

[[gnu::weak]] int adventure = 0;
[[gnu::weak]] int level = 0;
[[gnu::weak]] int gametype = 0;

}  // namespace pm
