#pragma once
// Small pop-up dialogs: the in-game menu, the quit confirmation, the two resume dialogs (new or
// continue, for the adventure and for single games) and the stone-set chooser. Each is a frame
// function that showingamemenu runs while its id is the open pop-up.

namespace pm {

// 298: help, options, exit to the main menu, stone set, back to the game.
int showingamem();
// 99: cancel, or save and quit.
int showquit();
// 107: start the adventure anew, or continue it from the adventure map.
int resumegame();
// 113: start single games anew, or continue the saved single level.
int resumegamesi();
// 444: page through the four stone sets and keep the one shown.
int showstoneset();

// The caption of stone set p (1..4) in the current language.
const char* stonesetname(int p);

}  // namespace pm
