#pragma once
// The level screen (screen mode 12): its enter function and its frame.

namespace pm {

extern int gamerun;     // frames of the running level
extern float globalph;  // alpha of everything on the board, 0..1
extern int wholeglow;   // x of the glint sweep across the board

// Enters the level screen: backdrop, board set-up, level state, music, fade-in.
int instgame();
// One frame of the level screen.
int showgame();

}  // namespace pm
