#pragma once
// The board: lattice geometry, the stone table, the pattern table (puzzle target cells) and the
// binary level files the set-ups build a board from.
//
// Lattice: 19 columns x = 265 + 36k (k = 1..19, x 301..949); rows 36 px apart; stones of one
// row 72 px apart, consecutive rows offset by 36 px. Two cells touch when they are diagonal
// neighbours (dx and dy both 36). Every board test compares exact integer coordinates.
#include <string>

#include "core/constants.h"  // maxstones, maxpatts
#include "core/table.h"

namespace pm {

constexpr int stoneoffsetx = 265;
constexpr int stoneoffsety = 30;
constexpr int levelcells = 201;  // cells per level file (grid walk 0..200)
constexpr int flightstep = 12;   // px a flying stone rises per frame

// Stone types (values of sta).
constexpr int stanchor = 10;  // fixed ceiling stone, never matched
constexpr int stbomb = 11;
constexpr int stflash = 12;
constexpr int stcolorer = 100;  // 101..109: colorer of colour 1..9

// Stone table, slots 1..500; a slot is free while its sta is 0.
extern Arr<int, maxstones + 1> stx;       // centre x
extern Arr<int, maxstones + 1> sty;       // centre y
extern Arr<int, maxstones + 1> sta;       // stone type, 0 = free
extern Arr<int, maxstones + 1> stpu;      // power-up kind carried, 0 none, 1..5
extern Arr<int, maxstones + 1> stfly;     // 1 = flying upward
extern Arr<int, maxstones + 1> stdark;    // 1 = drawn from the dark sprite row
extern Arr<int, maxstones + 1> stkill;    // match group of this frame, 0 none
extern Arr<int, maxstones + 1> stglow;    // glow countdown 10..0
extern Arr<int, maxstones + 1> strumble;  // shake countdown 0..20

// Pattern table, slots 1..500; a slot is free while its patta is 0.
extern Arr<int, maxpatts + 1> pattx;
extern Arr<int, maxpatts + 1> patty;
extern Arr<int, maxpatts + 1> patta;     // target colour 1..10 (10 matches no stone), 0 = free
extern Arr<int, maxpatts + 1> pattglow;  // glint countdown 10..0
extern Arr<int, maxpatts + 1> pattkill;  // 0, or 1..20 while the filled cell animates

// Cell values of the level file being read, cells 0..200.
extern Arr<int, 202> hla;

// Takes the lowest free slot and fills it with a new stone; returns the slot, or 501 (creating
// nothing) when all 500 slots are busy.
int inststone(int x, int y, int a, int pu);
// The same for a puzzle target cell.
int instpatt(int x, int y, int a);

// Grid walk: where cell i (0..200) of a level file lies, for a first row at y0.
int cellx(int i);
int celly(int i, int y0);

// The level file of a game: adventure level, classic series (game types 5..8), endless
// (game type 2) or puzzle series (11..14). Empty for a game that has no file.
std::string levelpath(int adventure, int gametype, int level);
// Reads the 201 cell values of a level file into hla. A file that ends early leaves the cells
// it lacks empty; a missing file ends the program with a message naming it.
void readlevel(const std::string& path);

}  // namespace pm
