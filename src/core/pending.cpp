// Weak stand-ins for what other modules provide (see pending.h). A screen that does not exist
// yet enters nothing and draws nothing.
#include "core/pending.h"

namespace pm {

[[gnu::weak]] int instvexa(int) { return 0; }
[[gnu::weak]] int showvexa() { return 0; }
[[gnu::weak]] int loadload() { return 0; }
[[gnu::weak]] int instload() { return 0; }
[[gnu::weak]] int showload() { return 0; }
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

[[gnu::weak]] int ingame = 0;
[[gnu::weak]] int ingameshow = 0;
[[gnu::weak]] int pop(int) { return 0; }
[[gnu::weak]] int showingamemenu() { return 0; }

[[gnu::weak]] int schriftentod() { return 0; }
[[gnu::weak]] int textout(const std::string&, int, int, int, int) { return 0; }

[[gnu::weak]] int musiklaut = 0;
[[gnu::weak]] int musiklautsoll = 0;
[[gnu::weak]] int soundlaut = 0;
[[gnu::weak]] audio::Channel musicchannel = 0;
[[gnu::weak]] audio::Channel soundchannel = 0;
[[gnu::weak]] int sounds() { return 0; }
[[gnu::weak]] int PlayS(int, int) { return 0; }

[[gnu::weak]] gfx::Image ddpausesign = 0;
[[gnu::weak]] gfx::Image ddcursor = 0;
[[gnu::weak]] gfx::Image ddcursor2 = 0;
[[gnu::weak]] gfx::Image ddlogoglow = 0;
[[gnu::weak]] gfx::Image ddcoll = 0;

[[gnu::weak]] int adventure = 0;
[[gnu::weak]] int level = 0;
[[gnu::weak]] int gametype = 0;

}  // namespace pm
