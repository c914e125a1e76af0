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

// The generator's whole state. A look-ahead that runs game code on a copy of the board takes it
// before and puts it back after, so the game's own sequence goes on as if nothing had run.
struct State {
  uint64_t words[4];
};
State saveState();
void restoreState(const State& s);

}  // namespace pm::rnd
