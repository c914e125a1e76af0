// Weak stand-ins for what other modules provide (see pending.h). A screen that does not exist
// yet enters nothing and draws nothing.
#include "core/pending.h"

namespace pm {

[[gnu::weak]] int instmenu() { return 0; }
[[gnu::weak]] int showmenu() { return 0; }
[[gnu::weak]] int instsinglemap() { return 0; }
[[gnu::weak]] int showsinglemap() { return 0; }
[[gnu::weak]] int instgame() { return 0; }
[[gnu::weak]] int showgame() { return 0; }
[[gnu::weak]] int instadventuremap() { return 0; }
[[gnu::weak]] int showadventuremap() { return 0; }
[[gnu::weak]] int inststoryintro() { return 0; }
[[gnu::weak]] int showstoryintro() { return 0; }
[[gnu::weak]] int inststoryoutro() { return 0; }
[[gnu::weak]] int showstoryoutro() { return 0; }

[[gnu::weak]] int loadgamestuff() { return 0; }
[[gnu::weak]] int loadmapstuff() { return 0; }
[[gnu::weak]] int loadstorystuff() { return 0; }
[[gnu::weak]] int loadstoryintrostuff() { return 0; }

[[gnu::weak]] int ingame = 0;
[[gnu::weak]] int ingameshow = 0;
[[gnu::weak]] int ingamedir = 0;
[[gnu::weak]] int pop(int) { return 0; }
[[gnu::weak]] int showingamemenu() { return 0; }

[[gnu::weak]] int adventure = 0;
[[gnu::weak]] int level = 0;
[[gnu::weak]] int gametype = 0;

// Level set-up and backdrop loading (the level screen's modules).
[[gnu::weak]] int preparelevelpellclassic() { return 0; }
[[gnu::weak]] void loadbackdrop(int) {}

}  // namespace pm
