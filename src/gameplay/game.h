#pragma once
// The level screen (screen mode 12): its enter function and its frame.
#include <string>

#include "core/constants.h"

namespace pm {

// The game being played, as the front end chooses it before it enters the level screen.
extern int adventure;  // 1 the adventure, 0 single games
extern int gametype;   // 1 adventure, 2 endless, 5..8 classic series, 11..14 puzzle series
extern int level;      // the level number

// A puzzle level: target cells to fill; matches neither score nor add time.
inline bool puzzlelevel() { return puzzleseries(gametype); }
// A level whose matches score and add time, with the power-up bar: the adventure's levels, the
// classic series and endless.
inline bool scoringlevel() { return gametype == 1 || gametype == endless || classicseries(gametype); }

extern int gamerun;     // frames of the running level
extern float globalph;  // alpha of everything on the board, 0..1
extern int wholeglow;   // x of the glint sweep across the board

// Enters the level screen: backdrop, board set-up, level state, music, fade-in.
int instgame();
// One frame of the level screen.
int showgame();

// The three lines of the panel left of the board: the game, the level (with the tries left in
// the adventure) and the points (the adventure adds the player's total).
std::string gametitle();
std::string levelline();
std::string pointsline();

}  // namespace pm
