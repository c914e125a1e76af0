#pragma once
// The board as the player sees it, read off the game's tables: what is left to do, and how well
// the colours lie for the shots to come. Reading only; the judgement is the player's own.

namespace ap {

struct BoardView {
  int stones = 0;       // colour stones (types 1..9) on the board, the loaded one not counted
  int openTargets = 0;  // puzzle target cells of colour 1..9 not yet filled
  int shutTargets = 0;  // open targets with a stone at or below them in their column or the next
  int groups = 0;       // groups of touching stones of one colour (a single stone is a group)
  int singles = 0;      // of these, the single stones
  int lowestY = 0;      // y of the lowest resting colour stone, 0 without one
  int loaded = 0;       // type of the stone in the cannon, 0 when it is empty
  int timeLeft = 0;     // units on the clock of the running game
  int points = 0;       // the level's points

  // Stones still to fire, by a rough count: a group of two or more breaks with one more stone
  // of its colour, a single stone needs two.
  int shotsToClear() const { return groups + singles; }
};

BoardView readBoard();

}  // namespace ap
