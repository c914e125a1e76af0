#pragma once
// The images of both map screens, and the single-game map (screen mode 11): a half wheel of 35
// stones in 7 spokes (one game type each) and 5 rings (levels 1..5). The player's progress in
// the adventure opens them; a click on an open stone starts that single level.
#include <string>

#include "core/table.h"
#include "platform/gfx.h"

namespace pm {

constexpr int mapspokes = 7;
constexpr int maprings = 5;
constexpr int mapcells = mapspokes * maprings;

extern gfx::Image ddsinglemap, ddadventuremap;  // backgrounds, handle top-left
extern Arr<gfx::Image, 13> ddmapfull;           // coloured picture of chapter 1..12
extern Arr<gfx::Image, 13> ddmap;               // grey picture of chapter 1..12
extern gfx::Image ddmapblend;                   // glow behind the current chapter
extern gfx::Image ddsingleperg;                 // hub of the level fan
extern Arr<gfx::Image, 8> ddfaecher;            // spoke 1..7
extern Arr<gfx::Image, 8> ddmapblip;            // socket of a stone of spoke 1..7
extern Arr<gfx::Image, 8> ddmapfit;             // stone of an open level of spoke 1..7
extern gfx::Image ddstange;                     // pole between two spokes
extern gfx::Image ddsinglehelp, ddadventurehelp;

extern int fummalpha;  // fade of the hover info, 0..10
// The glow wave's phase is the level screen's wholeglow (gameplay/game.h).

// Loads the images of both maps. Returns 0.
int loadmapstuff();
// Enters the single-game map. Returns 0.
int instsinglemap();
// One frame of the single-game map. Returns 0.
int showsinglemap();

// ---- the level fan's geometry and tables ----
struct MapPoint {
  float x, y;
};
// Direction of spoke i, in degrees (45 for spoke 1 .. 135 for spoke 7).
float spokeangle(int i);
// The point at distance r from the fan's centre in direction phi (degrees).
MapPoint fanpoint(float r, float phi);
// Socket and stone centre of cell (spoke i, ring j).
MapPoint socketcentre(int i, int j);
MapPoint stonecentre(int i, int j);
// Cell number 1..35 of spoke i, ring j, counted ring by ring.
int cellnumber(int i, int j);
// Open cells for a player whose next adventure level is `reached`: cells 1..frei are open.
int freicells(int reached);
// The game type of spoke i.
int spokegametype(int i);
// Texts of spoke i and ring j in the current language.
std::string seriesname(int i);
std::string levelname(int j);

}  // namespace pm
