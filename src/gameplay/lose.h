#pragma once
// Losing a level when its clock runs out: the lose panel, the tries, retry and the way out.

namespace pm {

extern int loserun;  // lose counter, 0 = not lost

int makelose();

}  // namespace pm
