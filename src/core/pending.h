#pragma once
#include <string>
// Functions and globals of other modules that the core calls. Each group moves to its owner's
// header when that module lands; until then pending.cpp holds weak stand-ins, which the real
// definitions replace at link time.
#include "platform/audio.h"
#include "platform/gfx.h"
#include "gameplay/cannon.h"     // aktstone
#include "gameplay/gamestuff.h"  // ddblack
#include "gameplay/lose.h"       // loserun
#include "gameplay/win.h"        // winrun

namespace pm {

// ---- screens: enter and frame functions, and the start-up loader ----
int instvexa(int w);
int showvexa();
int loadload();
int instload();
int showload();
int instmenu();
int showmenu();
int instsinglemap();
int showsinglemap();
int instgame();
int showgame();
int instadventuremap();
int showadventuremap();
int inststoryintro();
int showstoryintro();
int inststoryoutro();
int showstoryoutro();

// ---- pop-ups ----
extern int ingame;      // opacity step of the open pop-up, 0 = none
extern int ingameshow;  // id of the open pop-up, 0 = none
int pop(int w);
int showingamemenu();

// ---- text ----
int schriftentod();
int textout(const std::string& s, int x, int y, int align, int size);

// ---- sound and music ----
extern int musiklaut;      // current music volume 0..280
extern int musiklautsoll;  // target music volume 0..280
extern int soundlaut;      // effects volume 0..280
extern audio::Channel musicchannel;
extern audio::Channel soundchannel;
int sounds();
int PlayS(int t, int x);

// ---- images drawn by the dispatcher ----
extern gfx::Image ddpausesign;
extern gfx::Image ddcursor;
extern gfx::Image ddcursor2;
extern gfx::Image ddlogoglow;  // glow picture of the start-up images
extern gfx::Image ddcoll;      // pointer mask for hover tests

// ---- level state read by the dispatcher and the player files ----
extern int adventure;
extern int level;
extern int gametype;

}  // namespace pm
