#pragma once
// Winning a level: the win test, the win emblem and music, the single-game ending; in the
// adventure the picture board and the story panel follow.

namespace pm {

extern int winrun;  // win-sequence counter, 0 = no win; counts frames that are not paused

int makewin();

}  // namespace pm
