#pragma once
// The board rules: stones lose their hold and fly up, stick where they touch diagonally, crash
// straight up, fill puzzle targets, fire specials, and break in groups of three or more.
#include "core/table.h"

namespace pm {

constexpr int maxgroups = 30;  // group numbers per frame

extern int stonecount;                  // coloured stones on the board (recounted every frame)
extern int inruhe;                      // 1 = no stone flying
extern Arr<int, maxgroups + 1> matchcount;  // size of group 1..30 of this frame
extern int arrowx, arrowy;              // where the aiming arrow is drawn

// One frame of the board rules, ending with the scrolling step.
int rechnestones();
// Marks slot i and every stone joined to it diagonally with the same type as group z.
int checkmatches(int i, int z);

}  // namespace pm
