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
[[gnu::weak]] int loadstorystuff() { return 0; }
[[gnu::weak]] int loadstoryintrostuff() { return 0; }

// Dialogs of the pop-up framework that are not built yet: they draw nothing.
[[gnu::weak]] int newplayer() { return 0; }
[[gnu::weak]] int delplayer() { return 0; }
[[gnu::weak]] int manager() { return 0; }
[[gnu::weak]] int credits() { return 0; }
[[gnu::weak]] int ingameoptions() { return 0; }
[[gnu::weak]] int help() { return 0; }
[[gnu::weak]] int singlehelp() { return 0; }
[[gnu::weak]] int adventurehelp() { return 0; }
[[gnu::weak]] int managerentries() { return 0; }
[[gnu::weak]] int eingabe = 0;
[[gnu::weak]] int first = 0;

[[gnu::weak]] int adventure = 0;
[[gnu::weak]] int level = 0;
[[gnu::weak]] int gametype = 0;

}  // namespace pm
