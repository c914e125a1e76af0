#pragma once
// Checks shared by the sound and music families.
#include <string>

#include "families/audio/sound.h"
#include "family.h"

namespace dg::audio {

// Reads an Ogg or WAV file (by its extension); reports and returns false when it cannot be read.
bool load(const std::string& dir, const std::string& rel, Sound& s, Report& report);

// Peak within [lowDb, highDb] and no sample at or beyond full scale.
void checkLevel(const std::string& rel, const Sound& s, double lowDb, double highDb, Report& report);

// The loop seam: played in a loop, the last frame leads into the first as smoothly as the music
// moves anywhere near it, and the level on both sides of the seam is about the same.
void checkSeam(const std::string& rel, const Sound& s, Report& report);

// A jump in a waveform shows as a spike in its second difference (x[i-1] - 2 x[i] + x[i+1]),
// which stays small wherever the sound is continuous, even at a note's attack in loud music.
struct Seam {
  double bend = 0;     // largest second difference across the seam, worst channel
  double around = 0;   // largest second difference within 10 ms on either side of the seam
  double levelDb = 0;  // RMS of the last second minus RMS of the first second
};
Seam measureSeam(const Sound& s);

}  // namespace dg::audio
