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
#include "frontend/adventuremap.h" // instadventuremap, showadventuremap
#include "frontend/singlemap.h"  // loadmapstuff, instsinglemap, showsinglemap
#include "frontend/storyimages.h" // loadstorystuff, loadstoryintrostuff
#include "frontend/storyintro.h" // inststoryintro, showstoryintro
#include "frontend/storyoutro.h" // inststoryoutro, showstoryoutro

namespace pm {

// ---- level state read by the dispatcher and the player files ----
extern int adventure;
extern int level;
extern int gametype;

}  // namespace pm
