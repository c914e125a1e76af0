#pragma once
// The pop-up framework: at most one modal dialog over the main menu, the two maps or the level
// screen. pop() opens one; showingamemenu(), the last step of each host screen's frame, fades
// it in or out, draws it and runs its buttons by calling the open dialog's frame function.
#include "core/constants.h"  // the pop-up ids popingame .. popadventurehelp

namespace pm {

extern int ingame;      // opacity step 0..16 of the pop-up; 0 = none open
extern int ingamedir;   // 1 opening or open, 2 closing; any other value holds the step
extern int ingameshow;  // id of the open pop-up, 0 = none

// How far the open pop-up has faded in, 0..1 over its 16 steps.
inline float popupalpha() { return static_cast<float>(ingame) / 16.0f; }
// The screen under a pop-up dims as the pop-up fades in over it.
inline float popupfade() { return 1.0f - popupalpha(); }

// State of single dialogs, set on the way into them.
extern int seite;            // page of the credits and help dialogs
extern int helprun;          // animation counter of the help dialog
extern int page;             // stone set shown by the stone-set dialog, 1..4
extern int soundbuttonhold;  // 1 while the options dialog's effects slider is dragged
extern int musikbuttonhold;  // 1 while the options dialog's music slider is dragged

// Opens pop-up w at once, replacing whatever is open; returns 0.
int pop(int w);
// What opening the quit dialog saves: the current player when a map, the level screen or a
// story screen is shown, then the settings.
int quitsaves();
// What confirming the quit dialog saves on top: the current player, on every screen. A game
// ended by a signal saves what opening and confirming the dialog would have saved.
int quitconfirmsaves();
// While a pop-up is open the screen under it takes no click: each host screen calls this first
// in its frame, and showingamemenu hands the click (and the held button) on to the dialogs.
int holdclick();
// True between holdclick and showingamemenu: the screen under an open pop-up is running.
bool clickheld();
// Fades, draws and runs the open pop-up; returns 0.
int showingamemenu();

// The dialogs live above this layer; the application layer fills in their functions once, at
// program start (app/wiring.cpp). run is pop-up id's frame function; onopen, when given, runs
// first whenever pop() opens it. An id that is not a dialog is ignored.
void installdialog(int id, int (*run)(), int (*onopen)() = nullptr);

}  // namespace pm
