/*
 * Decoded sounds are checked for the properties both the sound and music families need. `load`
 * picks the reader by the file's extension and treats a file with no frames as a failure.
 * `checkLevel` and `checkSeam` append failures to the shared `Report` instead of stopping.
 * `checkSeam` depends on `measureSeam`, which compares the step across the loop point with the
 * steps just inside both ends, and the loudness of the two ends.
 */
#include "audiocheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace dg::audio {

namespace {

// Every format gets three doubles, even if it uses fewer; the output is cut at 159 characters.
std::string fmt(const char* f, double a, double b = 0, double c = 0) {
  char buf[160];
  std::snprintf(buf, sizeof buf, f, a, b, c);
  return buf;
}

// RMS over frames [fromFrame, toFrame) with all channels pooled; an empty range gives 0 rather
// than dividing by zero.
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
  // Any name not ending in ".wav" goes to the Ogg reader, including one shorter than five
  // characters.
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
  // w is 10 ms of frames, but never more than half the sound, so the two windows cannot overlap;
  // at 44100 Hz it is 441 frames.
  const size_t n = s.frames(), w = std::min<size_t>(n / 2, s.rate / 100);
  for (int c = 0; c < s.channels; ++c) {
    seam.jump = std::max(seam.jump, std::fabs(static_cast<double>(s.at(0, c)) - s.at(n - 1, c)));
    // Steps are taken inside the first w frames and the last w frames, never across the seam
    // itself.
    for (size_t i = 0; i + 1 < w; ++i) {
      seam.around = std::max(seam.around, std::fabs(static_cast<double>(s.at(i + 1, c)) - s.at(i, c)));
      seam.around = std::max(seam.around, std::fabs(static_cast<double>(s.at(n - 1 - i, c)) - s.at(n - 2 - i, c)));
    }
  }
  // Compares up to one second at each end; on a sound shorter than two seconds each side is half
  // of it.
  const size_t half = std::min<size_t>(n / 2, s.rate);
  seam.levelDb = toDb(rmsRange(s, n - half, n)) - toDb(rmsRange(s, 0, half));
  return seam;
}

void checkSeam(const std::string& rel, const Sound& s, Report& report) {
  Seam seam = measureSeam(s);
  // A little slack for the codec's noise; a click would be many times the neighbouring steps.
  if (seam.jump > 1.5 * seam.around + 0.004)
    report.fail(rel, fmt("loop seam jumps by %.4f where neighbouring steps are at most %.4f", seam.jump, seam.around));
  if (std::fabs(seam.levelDb) > 9.0) report.fail(rel, fmt("loop seam changes the level by %.1f dB", seam.levelDb));
}

}  // namespace dg::audio
