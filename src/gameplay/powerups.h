#pragma once
// The power-up bar (five slots on chains left of the board) and the aiming arrow.
#include "core/table.h"

namespace pm {

extern Arr<int, 6> pux, puy;  // centre of each kind's slot, set every frame
extern int puhhy;             // slide-in position of the bar, settles at 696

int drawpu();
int drawarrow();

}  // namespace pm
