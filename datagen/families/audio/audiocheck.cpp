/*
 * Measures decoded sounds for the sound and music checks and files any problem in the Report under
 * the file's relative path. load picks the reader by extension and rejects empty sounds; checkSeam
 * judges the figures measureSeam takes across the wrap from the last frame to the first.
 */
#include "families/audio/audiocheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dg::audio {

namespace {

// Always passes three doubles, so counts are cast to double and printed with %.0f.
std::string fmt(const char* f, double a, double b = 0, double c = 0) {
  char buf[160];
  std::snprintf(buf, sizeof buf, f, a, b, c);
  return buf;
}

double rmsRange(const Sound& s, size_t fromFrame, size_t toFrame) {
  double sum = 0;
  size_t n = 0;
  for (size_t i = fromFrame; i < toFrame; ++i)
    for (int c = 0; c < s.channels; ++c, ++n) sum += static_cast<double>(s.at(i, c)) * s.at(i, c);
  return n ? std::sqrt(sum / n) : 0;
}

}  // namespace

bool load(const std::string& dir, const std::string& rel, Sound& s, Report& report) {
  std::string err, path = dir + "/" + rel;
  // Only a lower-case .wav ending selects the WAV reader; any other name is read as Ogg.
  bool wav = rel.size() > 4 && rel.substr(rel.size() - 4) == ".wav";
  bool ok = wav ? readWav(path, s, err) : readOgg(path, s, err);
  if (!ok)
    report.fail(rel, err);
  else if (s.frames() == 0) {
    report.fail(rel, "holds no samples");
    ok = false;
  }
  return ok;
}

void checkLevel(const std::string& rel, const Sound& s, double lowDb, double highDb, Report& report) {
  Levels lv = measure(s);
  if (lv.peakDb < lowDb || lv.peakDb > highDb)
    report.fail(rel, fmt("peak %.1f dBFS, expected %.1f..%.1f", lv.peakDb, lowDb, highDb));
  if (lv.clipped > 0) report.fail(rel, fmt("%.0f samples clip", static_cast<double>(lv.clipped)));
}

Seam measureSeam(const Sound& s) {
  Seam seam;
  const size_t n = s.frames();
  if (n < 8) return seam;
  // 441 frames at 44100 Hz, unless a quarter of the sound is shorter.
  const size_t w = std::min<size_t>(n / 4, s.rate / 100);
  // Frame k of the loop played around the seam: k < 0 counts back from the end.
  auto at = [&](long k, int c) {
    return static_cast<double>(s.at(static_cast<size_t>((k + static_cast<long>(n)) % static_cast<long>(n)), c));
  };
  auto bend = [&](long k, int c) { return std::fabs(at(k - 1, c) - 2 * at(k, c) + at(k + 1, c)); };
  for (int c = 0; c < s.channels; ++c) {
    // bend(-1) spans frames -2, -1, 0 and bend(0) spans -1, 0, 1, so both cross the seam; the
    // window loop starts at k = 2 to leave them out of around.
    seam.bend = std::max({seam.bend, bend(-1, c), bend(0, c)});
    for (long k = 2; k < static_cast<long>(w); ++k) seam.around = std::max({seam.around, bend(k, c), bend(-1 - k, c)});
  }
  const size_t span = std::min<size_t>(n / 2, s.rate);
  seam.levelDb = toDb(rmsRange(s, n - span, n)) - toDb(rmsRange(s, 0, span));
  return seam;
}

// Example: with around at 0.02 the seam may bend up to 3 × 0.02 + 0.003 = 0.063; the level may
// differ by up to 9 dB either way.
void checkSeam(const std::string& rel, const Sound& s, Report& report) {
  Seam seam = measureSeam(s);
  // Some slack for the codec's noise, which differs on the two sides of the seam; a cut through
  // the music bends the wave several times as sharply as anything near it.
  if (seam.bend > 3.0 * seam.around + 0.003)
    report.fail(rel, fmt("loop seam jumps (second difference %.4f, at most %.4f near it)", seam.bend, seam.around));
  if (std::fabs(seam.levelDb) > 9.0) report.fail(rel, fmt("loop seam changes the level by %.1f dB", seam.levelDb));
}

}  // namespace dg::audio
