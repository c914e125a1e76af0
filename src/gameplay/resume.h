#pragma once
// The level's side of a player save: what lets a left level be resumed later. The player file
// and its format belong to the profile (core/playerstuff); this fills its saved-board tables.

namespace pm {

// Before slot p's file is written: a running level of the current player is marked resumable
// (with its points), and the running board, moved back to its home row, is copied into the
// adventure's or the single game's saved board (and the puzzle's target cells). Returns 0.
int keepboard(int p);

}  // namespace pm
