#pragma once
// The picture dialogs: the help (two illustrated pages over a level, one picture over the main
// menu), the three credits pages and the help pictures of the two maps.

namespace pm {

// One frame of the help dialog (pop-up 102); returns 0.
int help();
// One frame of the credits (pop-up 101); returns 0.
int credits();
// One frame of the single-game map's help (pop-up 109); returns 0.
int singlehelp();
// One frame of the adventure map's help (pop-up 112); returns 0.
int adventurehelp();

}  // namespace pm
