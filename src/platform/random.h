#pragma once
// Our own seedable generator: the same seed gives the same sequence on every compiler.
#include <cstdint>

namespace pm::rnd {

void seed(uint64_t s);
// The value last given to seed(), so a run can be told and repeated.
uint64_t lastSeed();
// A uniform integer from lo to hi, both included (either order).
int Rand(int lo, int hi);
// A uniform float in [lo, hi).
float Rnd(float lo, float hi);

}  // namespace pm::rnd
