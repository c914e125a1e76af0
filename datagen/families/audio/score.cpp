/*
 * Music-theory helpers the composers build scores from: pitch classes, major and minor scale
 * degrees, chords parsed from Roman numerals, and a chord timeline that wraps around the loop.
 * `chord` builds each chord from `Key::degreePc`; the `Harmony` constructor parses each bar string
 * into chords with it; `at` and `chordStart` map any beat onto a bar and its equal chord slot. The
 * nearest-tone and step searches then pick notes that fit a chord or the scale.
 */
#include "families/audio/score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace dg::audio {

namespace {

constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// The extra +12 keeps negative keys in 0..11: pc(-1) is 11, not -1.
int pc(int key) { return ((key % 12) + 12) % 12; }

}  // namespace

void Score::add(int channel, double beat, double length, int key, int velocity) {
  // Velocity is clamped to at least 1 because the renderer treats velocity 0 as a note-off.
  notes.push_back({beat, length, channel, key, std::clamp(velocity, 1, 127)});
}

int Key::degreePc(int degree) const {
  // Floor division that also works below zero: degree -1 gives octave -1 and d = 6, the seventh
  // degree; degree 9 gives octave 1 and d = 2.
  int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  int d = degree - 7 * octave;
  return pc(tonic + (minor ? kMinor[d] : kMajor[d]));
}

bool Key::inScale(int key) const {
  for (int d = 0; d < 7; ++d)
    if (degreePc(d) == pc(key)) return true;
  return false;
}

bool Chord::has(int key) const { return std::find(pcs.begin(), pcs.end(), pc(key)) != pcs.end(); }

Chord chord(const Key& key, const std::string& name) {
  size_t i = 0;
  int shift = 0;
  if (i < name.size() && name[i] == 'b') {
    shift = -1;
    ++i;
  }
  // Longer numerals are tried before their prefixes, so "vii" is not read as "vi" and "iv" is not
  // read as "i".
  static const char* numerals[] = {"vii", "iii", "vi", "iv", "ii", "v", "i"};
  static const int degrees[] = {6, 2, 5, 3, 1, 4, 0};
  int degree = -1;
  bool upper = false;
  for (int n = 0; n < 7 && degree < 0; ++n) {
    std::string num = numerals[n];
    if (name.size() - i < num.size()) continue;
    std::string part = name.substr(i, num.size());
    std::string lo = part;
    for (auto& ch : lo) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (lo == num) {
      degree = degrees[n];
      // The case of the numeral's first letter picks a major third (4 semitones) or a minor one
      // (3).
      upper = std::isupper(static_cast<unsigned char>(part[0]));
      i += num.size();
    }
  }
  if (degree < 0) throw std::invalid_argument("bad chord name " + name);
  std::string suffix = name.substr(i);
  int root = pc(key.degreePc(degree) + shift);
  int third = root + (upper ? 4 : 3);
  Chord c;
  // A sus suffix replaces the third; "7", "maj7", "add9" and "6" add a fourth tone. Any other
  // suffix gives a plain triad. Example, "V7" in C: 7, 11, 2, 5.
  if (suffix == "sus4")
    c.pcs = {root, pc(root + 5), pc(root + 7)};
  else if (suffix == "sus2")
    c.pcs = {root, pc(root + 2), pc(root + 7)};
  else
    c.pcs = {root, pc(third), pc(root + 7)};
  if (suffix == "7") c.pcs.push_back(pc(root + 10));
  if (suffix == "maj7") c.pcs.push_back(pc(root + 11));
  if (suffix == "add9") c.pcs.push_back(pc(root + 2));
  if (suffix == "6") c.pcs.push_back(pc(root + 9));
  return c;
}

Harmony::Harmony(const Key& key, int beatsPerBar, const std::vector<std::string>& bars)
    : key_(key), beatsPerBar_(beatsPerBar) {
  for (const auto& b : bars) {
    std::istringstream in(b);
    std::vector<Chord> cs;
    for (std::string name; in >> name;) cs.push_back(chord(key, name));
    bars_.push_back(cs);
  }
}

double Harmony::chordStart(double beat) const {
  double total = static_cast<double>(bars_.size()) * beatsPerBar_;
  // Wraps any beat, negative included, into 0..loop length.
  double b = std::fmod(std::fmod(beat, total) + total, total);
  int bar = static_cast<int>(b / beatsPerBar_);
  const auto& cs = bars_[bar];
  double slot = static_cast<double>(beatsPerBar_) / cs.size();
  double within = b - bar * beatsPerBar_;
  // With 4 beats, "IV V" and beat 6.5 in a 2-bar loop: slot 2, within 2.5, so the result is 6. The
  // 1e-9 keeps exact slot edges from rounding down.
  return beat - (within - std::floor(within / slot + 1e-9) * slot);
}

const Chord& Harmony::at(double beat) const {
  double total = static_cast<double>(bars_.size()) * beatsPerBar_;
  double b = std::fmod(std::fmod(beat, total) + total, total);
  int bar = std::min(static_cast<int>(b / beatsPerBar_), static_cast<int>(bars_.size()) - 1);
  const auto& cs = bars_[bar];
  double within = b - bar * beatsPerBar_;
  size_t idx =
      std::min(cs.size() - 1, static_cast<size_t>(within / (static_cast<double>(beatsPerBar_) / cs.size()) + 1e-9));
  return cs[idx];
}

int nearestChordTone(const Chord& c, int target, int lo, int hi, int prefer) {
  const int first = prefer > 0 ? 1 : -1;
  // Searches outward up to 23 semitones, trying the preferred side first at each distance.
  for (int d = 0; d < 24; ++d) {
    for (int side : {first, -first}) {
      int k = target + side * d;
      if (k >= lo && k <= hi && c.has(k)) return k;
    }
  }
  return std::clamp(target, lo, hi);
}

int nearestScaleTone(const Key& k, int target, int lo, int hi) {
  for (int d = 0; d < 12; ++d) {
    // Checks below before above, so ties go to the lower tone.
    if (target - d >= lo && k.inScale(target - d)) return target - d;
    if (target + d <= hi && k.inScale(target + d)) return target + d;
  }
  return std::clamp(target, lo, hi);
}

int scaleStep(const Key& k, int key, int steps) {
  int dir = steps > 0 ? 1 : -1;
  // Zero steps returns the key unchanged.
  for (int s = 0; s != steps; s += dir) {
    do key += dir;
    while (!k.inScale(key));
  }
  return key;
}

}  // namespace dg::audio
