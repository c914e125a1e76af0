#pragma once
// The 23 tiles of an adventure chapter picture: where each one belongs, which are in place, and
// the schedule by which a chapter's ten levels earn them.
#include "core/table.h"
#include "platform/gfx.h"

namespace pm {

constexpr int tilecount = 23;

extern Arr<int, 31> tilex, tiley;    // home centre (mirrored by the chapter's direction file)
extern Arr<int, 31> tileax, tileay;  // centre of a tile flying in
extern Arr<int, 31> tilemove;        // fly-in countdown, also its rotation in degrees
extern Arr<int, 31> tilefit;         // 0 not in place, 1..39 settling, 40 in place
extern int tileA;                    // tiles in place before the current level
extern int tileE;                    // tiles in place once it is won
extern int directionx, directiony;   // -1 mirrors that axis of the layout

// Tiles in place before (tilesBefore) and after (tilesAfter) winning level k (1..10) of a chapter.
int tilesBefore(int levelInChapter);
int tilesAfter(int levelInChapter);
// Reads a chapter's direction file into directionx and directiony.
int readdirection(int chapter);
// Sets up the tile table for the adventure level `level`.
int insttiles();

}  // namespace pm
