#pragma once
// The loading screen: the title picture cracks and shatters, the loading bar rises and sinks, the
// game logo fades in and glides to its place in the main menu, and the loaders of the other
// screens run at fixed frames. At its frame 500 it hands over to the main menu without a fade.
#include "core/shatter.h"

namespace pm {

extern int loadrun;   // the screen's frame counter, 0 on entry
extern int loadbary;  // y of the loading bar's centre
extern float logoy;   // y of the game logo's centre; the main menu goes on easing it

// The loading screen's crack sounds (played at random x positions).
extern const CrackSounds loadcracksounds;
constexpr int loadcrackframe = 230;

int instload();
int showload();

}  // namespace pm
