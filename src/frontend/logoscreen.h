#pragma once
// The two logo screens (screen mode vexa) that open the game: logo 1, then logo 2, then the
// loading screen. Each stays 110 frames, or until a key cuts it short once it has faded in.

namespace pm {

extern int vexashow;  // the logo screen shown, 1 or 2
extern int vexarun;   // frames shown of the current logo screen

// Enters logo screen w; the first one starts without a fade-in.
int instvexa(int w);
int showvexa();

}  // namespace pm
