#pragma once
// The story panel over the adventure's picture board, and the advance to the next level.

namespace pm {

extern int storry;     // 0 none, 1 showing, 999 done: the adventure advances now
extern int storryout;  // 0, or 1..20 while the panel closes
extern int puadd;      // power-up kind offered by the panel, 0 none

// Runs the panel and the advance; part of the win sequence from its frame 700.
int runstorypanel();

}  // namespace pm
