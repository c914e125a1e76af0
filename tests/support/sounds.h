#pragma once
// The sound effects a test makes the game play, read from the null audio backend.
#include <ostream>
#include <vector>

namespace pmtest {

// One PlayS call: the sound id and the screen x it was panned by.
struct Sound {
  int id;
  int x;
  bool operator==(const Sound&) const = default;
};
void PrintTo(const Sound& s, std::ostream* os);

// Switches audio to the null backend and fills the sound table with silent sounds at the
// default effects volume, so every PlayS is recorded. Call after resetglobals().
void recordSounds();
// Every effect played since recordSounds() (or the last reset), in order; music is left out.
std::vector<Sound> playedSounds();
// Only the effects of one id, as their x positions.
std::vector<int> playedAt(int id);

}  // namespace pmtest
