#pragma once
// The main menu (screen mode 0): title background with a rain of picture pieces, a lattice of
// stones with two clearings, the logo, the welcome sign, the adventure and single-game signs and
// five buttons. The hub from which every other screen is reached.
#include "core/table.h"

namespace pm {

constexpr int latticeslots = 600;
constexpr int menutiles = 300;

// Stone lattice, slots 1..600: centre and picture cell 1..8 (0 = free slot).
extern Arr<int, latticeslots + 1> pstx, psty, psta;
// Tile rain, slots 1..300: centre, fall speed, scale and piece 1..23 of the title picture.
extern Arr<float, menutiles + 1> mtilerx, mtilery, mtilely, mtilesc;
extern Arr<int, menutiles + 1> mtilea;
// The two signs by number (5 single games, 6 adventure): centre and fade-in alpha.
extern Arr<int, 7> sx, sy;
extern Arr<float, 7> sb;
extern int menurun;  // frames since the menu was entered

// Adds a stone to the lowest free lattice slot; dropped when all are taken. Returns 0.
int instpstone(int x, int y, int a);
// Enters the menu. Returns 0.
int instmenu();
// Draws the welcome sign centred on x and runs its player hot zone. Returns 0.
int drawelcome(int x, int y);
// One frame of the menu. Returns 0.
int showmenu();

}  // namespace pm
