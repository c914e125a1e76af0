#pragma once
// Particles: sparkles, trails, glows, rings, dirt, bursts and stars. One table; a kind is a family
// base plus a colour digit (1..9; above 9 counts as colour 1).
#include "core/table.h"

namespace pm {

constexpr int maxeff = 1000;

extern Arr<float, maxeff + 1> efx, efy;    // centre
extern Arr<float, maxeff + 1> eflx, efly;  // speed, pixels per frame
extern Arr<int, maxeff + 1> efa;           // kind, 0 = free
extern Arr<int, maxeff + 1> efr;           // age

// Adds a particle in the lowest free slot; when all are busy, slot 1000 is replaced.
// Callers draw random speeds into named locals, x before y: two draws in one argument list
// would come in the order the compiler picks, and a seeded game would differ between builds.
int insteff(float x, float y, int kind, float lx, float ly);
// Ages, moves, draws and frees every particle once.
int draweff();
int killeffs();

}  // namespace pm
