#pragma once
// The player's choice of a column for the loaded stone: every column is tried on a copy of the
// board through the game's own rules, the best few are tried again one shot deeper with the
// stone the cannon loads next, and the column whose outcome is worth most is fired. The same
// board always gives the same column.
#include <vector>

#include "autoplay/boardview.h"

namespace ap {

enum class Goal { clear, fill };  // classic and endless levels: break stones; puzzles: fill targets

struct Style {
  Goal goal = Goal::clear;
  int framesPerUnit = 8;  // how dear a frame of the clock is
  int deeper = 3;         // columns tried one shot deeper
};

struct Option {
  int x = 0;
  double worth = 0;
};

// The 19 board columns, left to right.
std::vector<int> columns();

// What a shot's outcome is worth to the player, from the board before and after it and the
// frames it took.
double worth(const BoardView& before, const BoardView& after, int frames, const Style& style);

// The column to fire the loaded stone into.
Option choose(const Style& style);

}  // namespace ap
