#pragma once
// The player dialogs over the main menu: the player manager (pop-up 103) lists the named players
// and makes one current, the new-player dialog (105) takes a name from typed characters, the
// delete dialog (106) asks before a player is removed.
#include <string>

#include "core/table.h"

namespace pm {

constexpr int maxnamedplayers = 7;  // the manager creates no more named players than this
constexpr int maxnamelength = 12;   // characters of a typed name
constexpr int maxnamewidth = 150;   // a typed name stays narrower than this in font 1

extern Arr<int, 16> entry;  // the player slots in list order, 1..15
extern int oldplayer;       // the current slot before the manager's new-player button
extern int first;           // 1 while the name entry was forced because no player existed
extern int eingabe;         // characters of the name being typed, 0..12

// Sorts the slots by adventure points, highest first; equal points keep slot order. Returns 0.
int managerentries();
// One frame of the manager, the new-player and the delete dialog; each returns 0.
int manager();
int newplayer();
// The name entry opens on an empty queue: keys typed before, on the menu or in the manager
// (where typing does nothing), must not become the name, nor their Enter accept it. Returns 0.
int newplayeropens();
int delplayer();
// The name of the current player loses its blanks at both ends, as its file keeps it; one that is
// then empty becomes the default name. Returns 1.
int playerok();
// Applies one typed character code to the name of the current slot: 8 removes the last
// character, 13 accepts the entry, a printable Latin-1 code is appended while the name stays
// short and narrow enough; other codes (Escape, Delete, other control codes) add nothing.
// Returns 0.
int typechar(int code);

}  // namespace pm
