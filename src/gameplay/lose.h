#pragma once
// Losing a level when its clock runs out: the lose panel, the tries, retry and the way out.
#include <string>

namespace pm {

extern int loserun;  // lose counter, 0 = not lost

int makelose();

// The lose panel's texts: the score of an endless game, and the tries left (h) of the game
// being played; "" where the panel shows no such line.
std::string scoreline();
std::string triesline(int h);

}  // namespace pm
