#pragma once
// Checks shared by the sound and music families.
#include <string>

#include "family.h"
#include "sound.h"

namespace dg::audio {

// Reads an Ogg or WAV file (by its extension); reports and returns false when it cannot be read.
bool load(const std::string& dir, const std::string& rel, Sound& s, Report& report);

// Peak within [lowDb, highDb] and no sample at or beyond full scale.
void checkLevel(const std::string& rel, const Sound& s, double lowDb, double highDb, Report& report);

// The loop seam: the last frame leads into the first without a jump larger than the steps the
// signal takes around it, and the level on both sides of the seam is about the same.
void checkSeam(const std::string& rel, const Sound& s, Report& report);

// The biggest sample-to-sample step at the seam and the biggest step next to it (for the report).
struct Seam {
  double jump = 0;     // |first - last|, worst channel
  double around = 0;   // largest |x[i+1] - x[i]| within 10 ms on either side of the seam
  double levelDb = 0;  // RMS of the last second minus RMS of the first second
};
Seam measureSeam(const Sound& s);

}  // namespace dg::audio
