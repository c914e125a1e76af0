#pragma once
// Player profiles (15 slots), their two saved boards and the player files.
#include <string>

#include "core/table.h"

namespace pm {

constexpr int maxplayers = 15;
constexpr int playerslots = 17;   // index 0 unused, 16 is the not-found result of slot searches
constexpr int boardslots = 501;   // stone and pattern table slots 1..500

extern int aktplayer;  // current slot, -1 none

// Profile, one element per slot.
extern Arr<std::string, playerslots> player;  // name; empty = free slot
extern Arr<int, playerslots> adlevel;
extern Arr<int, playerslots> silevel;
extern Arr<int, playerslots> sigametype;
extern Arr<int, playerslots> adload;
extern Arr<int, playerslots> playertrials;
extern Arr<int, playerslots> playertrialsad;
extern Arr<int, playerslots> playerid;
extern Arr<int, playerslots> playertimesoll;
extern Arr<int, playerslots> playertimesollsi;
extern Arr<int, playerslots> playerhelp;
extern Arr<int, playerslots> playerpoints;
extern Arr<int, playerslots> playernextlevel;
extern Arr<int, playerslots> playerset;
extern Arr<int, playerslots> playerarrowrun;
extern Arr<int, playerslots> playerendlessrun;
extern Arr<int, playerslots> playersinglepoints;
extern Arr<int, playerslots> adloadpoints;
extern Arr<int, playerslots> siloadpoints;
extern Arr<int, playerslots> adscroll;
extern Arr<int, playerslots> siscroll;
extern Arr<int, playerslots> playerfinished;
extern Arr2<int, playerslots, 8> playerpusoll;  // [slot, power-up kind 1..7]
extern Arr2<int, playerslots, 8> playerpu;      // displayed charges; owned by the power-up bar

// Adventure saved board [slot, stone slot 1..500].
extern Arr2<int, playerslots, boardslots> stloadx, stloady, stloada, stloadpu;
// Single saved board and its puzzle target cells.
extern Arr2<int, playerslots, boardslots> stsloadx, stsloady, stsloada, stsloadpu;
extern Arr2<int, playerslots, boardslots> loadpattx, loadpatty, loadpatta;
// Type of the loaded stone that the last adventure / single save took off the board.
extern int saveaktstone;
extern int saveaktstonesi;

// how = def writes the 15 default files first; then reads all 15 player files.
int loadplayers(int how);
// Marks a running level resumable, refreshes the saved boards and writes slot p's file.
int saveplayer(int p);
// The level's board lives above this layer: keep(p), installed once at program start by the
// application layer (gameplay/resume.h's keepboard), marks a running level resumable and copies
// its board into slot p's saved boards before saveplayer writes them.
void installboardkeeper(int (*keep)(int p));
// Resets slot p to the defaults in memory (no file written).
int deleteplayer(int p);
// Resets the adventure part of slot p in memory (no file written).
int deleteplayerfornewadventure(int p);
// Empties slot p's single saved board and its puzzle target cells.
int emptysingleboard(int p);

// The player file of slot p: userpath + "players" + p + ".ppp".
std::string playerfile(int p);
// Its name alone: "players" + p + ".ppp".
std::string playerfilename(int p);
// The name with every character of code 0..32 removed at both ends.
std::string trimname(const std::string& name);
// The name as a player file stores it: trimmed, at most 12 bytes (and trimmed again after the
// cut), every byte inside kept. A name read from a file is already in this form, so the next save
// writes it unchanged.
std::string savedname(const std::string& name);
// The name a player gets who gives none: "No name" (German "Kein Name").
std::string defaultname();

}  // namespace pm
