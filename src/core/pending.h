#pragma once
// Functions and globals of other modules that the core calls. Each group moves to its owner's
// header when that module lands; until then pending.cpp holds weak stand-ins, which the real
// definitions replace at link time.
#include <string>

#include "platform/audio.h"
#include "platform/gfx.h"
#include "gameplay/cannon.h"     // aktstone
#include "gameplay/game.h"       // instgame, showgame
#include "gameplay/gamestuff.h"  // ddblack, loadgamestuff
#include "gameplay/lose.h"       // loserun
#include "gameplay/win.h"        // winrun
#include "gameplay/setup.h"      // preparelevelpellclassic
// Modules that have landed; their names used to be declared here.
#include "core/butt.h"           // ddcoll
#include "core/easysound.h"      // PlayS, sounds, musiklaut, musiklautsoll, soundlaut, channels
#include "core/fonter.h"         // schriftentod, textout
#include "core/loading.h"        // instload, showload
#include "core/logo.h"           // loadload, instvexa, showvexa, ddcursor, ddcursor2, ddlogoglow
#include "frontend/menuimages.h" // ddpausesign
#include "frontend/menu.h"       // instmenu, showmenu
#include "frontend/popup.h"      // ingame, ingameshow, pop, showingamemenu

namespace pm {

// ---- screens: enter and frame functions ----
int instsinglemap();
int showsinglemap();
int instadventuremap();
int showadventuremap();
int inststoryintro();
int showstoryintro();
int inststoryoutro();
int showstoryoutro();

// ---- loaders the loading screen calls ----
int loadmapstuff();
int loadstorystuff();
int loadstoryintrostuff();

// ---- map images that the help dialogs show ----
extern Arr<gfx::Image, 8> ddmapfit;  // stone of spoke 1..7
extern gfx::Image ddsinglehelp;
extern gfx::Image ddadventurehelp;

// ---- level state read by the dispatcher and the player files ----
extern int adventure;
extern int level;
extern int gametype;

}  // namespace pm
