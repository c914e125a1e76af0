#pragma once
// A quick player for level design: it plays a level shot by shot under a model of the board rules
// (stones stick under a diagonal neighbour or crash under one straight above, groups of three
// break, loose stones fly up and stick again, the cannon offers the colours in turn, the clock
// runs d frames a unit and gains 5 units a broken stone or filled target). On classic boards it
// chooses its column as the game's automatic player does (tools/autoplay): the time a shot brings
// and takes, the shots it saves later, and a look one stone further for its best few columns; its
// clock margins then come within a few percent of that player's in the real game. The level
// family uses it to keep every level winnable and to give each level the margin it should have.
#include "families/levels/levelfile.h"

namespace dg {

struct PlayResult {
  bool won = false;
  int shots = 0;
  int frames = 0;     // frames of play until the last stone broke (or the clock ran out)
  int unitsLeft = 0;  // time units left at the end (0..266)
  int lowestUnits = 266;  // the lowest the clock came during the level
};

// d: frames per time unit (adventure 8 for the first 24 levels with all tries left, then 7;
// classic series 9, 8, 7, 7, 7; puzzles 20).
PlayResult playLevel(const Grid& g, bool puzzle, int d);

// Groups of touching stones of one colour on a board (touching: diagonal neighbours, as groups
// break in play).
int colourGroups(const Grid& g);

// A classic board whose top band holds all the rest falls to its first shot. Every classic level
// asks the quick player for at least this many shots and shows at least this many groups.
constexpr int kMinClassicShots = 6;
constexpr int kMinClassicGroups = 4;

}  // namespace dg
