#pragma once
// The level clock (the only way to lose a level) and the level score.
#include <string>

#include "core/constants.h"  // maxplaytime

namespace pm {

extern int playtime;  // displayed fill of the clock, eases toward the time left
extern int points;    // score of the running level, never below 0

// Runs and draws the clock at (x, y).
int drawtimer(int x, int y);
// The words over the clock at frames-per-unit d: the speed step in endless, else "Time" with
// the fill in percent on the right ("" in endless).
std::string clockcaption(int d);
std::string clockpercent();
// Adds time units to the clock of the current game, capped at 266.
int inctimee(int w);
// Adds to the level score (never below 0); shows p as a floating message unless x < 0.
int incpoints(int x, int y, int p);

}  // namespace pm
