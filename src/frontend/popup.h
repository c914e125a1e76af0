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

// ---- the dialogs' frame functions, in dispatch order ----
// Built in gamedialogs.cpp and champdialog.cpp:
int showingamem();   // 298 in-game menu
int showquit();      // 99 quit confirmation
int resumegame();    // 107 adventure: new or continue
int resumegamesi();  // 113 single games: new or continue
int champions();     // 111 champions tables
int showstoneset();  // 444 stone-set chooser
// Built by the player, options and help modules:
int newplayer();      // 105 name entry
int delplayer();      // 106 delete confirmation
int manager();        // 103 player list
int credits();        // 101
int ingameoptions();  // 100 options
int help();           // 102
int singlehelp();     // 109 single-game map help
int adventurehelp();  // 112 adventure map help

// The player manager's list order, rebuilt each time pop-up 103 opens.
int managerentries();
// The new-player entry that the main menu opens when no player exists.
extern int eingabe;  // characters typed of the new name, 0..12
extern int first;    // 1 while the entry was forced because no player existed

}  // namespace pm
