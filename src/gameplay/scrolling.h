#pragma once
// Keeps the stack within reach: moves it up by a double row when it comes too low, back down when
// it is short again, and in endless levels feeds new anchor rows from above.

namespace pm {

extern int scrolling;    // remaining scroll distance: +72 up, -72 down, 0 none
extern int realoffsety;  // offset of the stack, 30 = home

// The last step of the board rules, once per frame.
int scrollstones();

}  // namespace pm
