#pragma once
// The composer's tools: each writes one layer of a piece (pad chords, bass, broken chords,
// melody, light percussion) over a range of bars, following the harmony.
#include <vector>

#include "families/audio/score.h"
#include "toolkit/rng.h"

namespace dg::audio {

struct Range {
  int fromBar;  // first bar, 0-based
  int toBar;    // one past the last bar
};

// Sustained chords, voice-led (each voice moves to the nearest tone of the next chord; a tone
// that stays is held, not struck again). Voices lie within lo..hi.
void writePad(Score& s, const Harmony& h, Range r, int channel, int voices, int lo, int hi, int velocity);

// Bass line on the chord roots within lo..hi. Pattern: 0 = one note a chord, 1 = root and fifth
// (half bars), 2 = root, fifth and a passing tone into the next chord (walking).
void writeBass(Score& s, const Harmony& h, Range r, int channel, int lo, int hi, int pattern, int velocity, Rng& rng);

// Broken chords: the chord's tones stacked upward from the root nearest above `low`, played in
// the order of `shape` (indexes into that ladder), one every `step` beats; each tone rings for
// `ring` beats.
void writeArpeggio(Score& s, const Harmony& h, Range r, int channel, int low, const std::vector<int>& shape,
                   double step, double ring, int velocity, Rng& rng);

// A melodic theme: per bar a rhythm (note lengths in beats; negative lengths are rests) and the
// movement of each note in scale steps relative to the bar's first note.
struct Theme {
  struct Bar {
    std::vector<double> rhythm;
    std::vector<int> steps;
    int lift;  // where the bar's first note aims, in scale steps above the phrase's centre
  };
  std::vector<Bar> bars;
};

// Invents a theme of n bars: simple rhythms, mostly stepwise movement, an arch over the phrase
// and a long note at its end.
Theme makeTheme(Rng& rng, int beatsPerBar, int n, double density);

// The theme as it returns later: one inner bar moves differently, the high point lies a step
// higher and the phrase closes on another tone.
Theme varyTheme(const Theme& t, Rng& rng);

// Sings a theme over the harmony from bar `at`, around the pitch `centre` within lo..hi. Notes on
// strong beats and long notes are bent to chord tones, so any theme fits any chords.
void writeMelody(Score& s, const Harmony& h, const Theme& t, int at, int channel, int centre, int lo, int hi,
                 int velocity, Rng& rng);

// Light percussion. Each hit: position in the bar (beats), drum key and velocity; bars in the
// range repeat the pattern with a little life in the velocities; every `fillEvery`-th bar closes
// with the fill pattern instead (0 = never).
struct Hit {
  double beat;
  int key;
  int velocity;
};
void writeDrums(Score& s, Range r, const std::vector<Hit>& pattern, const std::vector<Hit>& fill, int fillEvery,
                Rng& rng);

}  // namespace dg::audio
