#pragma once
// Power-up pickups: released by destroyed stones that carry a power-up, they jump, fall, and
// charge the power-up of their kind when they land on the cannon.
#include "core/table.h"

namespace pm {

constexpr int maxpucollect = 50;

extern Arr<float, maxpucollect + 1> pucx, pucy;  // centre; x never changes
extern Arr<float, maxpucollect + 1> pucly;       // vertical speed, negative upward
extern Arr<int, maxpucollect + 1> puca;          // kind 1..5, 0 = free

int instpucollect(float x, float y, int kind);
int drawpucollects();
int killpus();

}  // namespace pm
