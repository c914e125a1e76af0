#pragma once
// Level set-up: builds the board of a level from its file, or from the player's saved board, and
// resets the per-level counters.

namespace pm {

int preparelevelpellclassic();
int preparelevelpellendless();
int preparelevelpuzzles();

// The power-up a placed stone carries (0 none), by the rules of the classic and endless boards.
int classicpowerup(int inadventure, int levelno);
int endlesspowerup();
// The endless colour fold of a level-file value.
int endlessfold(int v, int levelno);

}  // namespace pm
