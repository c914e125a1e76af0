/*
 * Turns a Harmony into notes on a Score, one layer per call: pads, bass, arpeggios and melody each
 * walk a range of bars and ask the harmony for the chord at each beat, while drums repeat fixed
 * patterns. segments splits the range into runs of one chord, which writePad voices with voice and
 * writeBass follows root to root. makeTheme and varyTheme invent a phrase as rhythms, scale steps
 * and lifts, and writeMelody places it on pitches that fit the chords. Random choices all draw on
 * the Rng passed in.
 */
#include "families/audio/compose.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace dg::audio {

namespace {

// The chord segments (start beat, length) that lie in a range of bars.
struct Segment {
  double beat, length;
  const Chord* chord;
};

// Cuts a segment wherever the Chord returned by h.at, compared by address, changes on the
// half-beat grid. Example: 4/4, bars 0..2, C for six beats then G gives (0, 6, C) and (6, 2, G).
std::vector<Segment> segments(const Harmony& h, Range r) {
  std::vector<Segment> out;
  const double end = static_cast<double>(r.toBar) * h.beatsPerBar();
  for (double b = static_cast<double>(r.fromBar) * h.beatsPerBar(); b < end - 1e-9;) {
    const Chord& c = h.at(b);
    double next = b;
    while (next < end - 1e-9 && &h.at(next) == &c) next += 0.5;
    out.push_back({b, next - b, &c});
    b = next;
  }
  return out;
}

// Smallest key at or above atLeast with pitch class pc, negative keys included: pc 0 from 62 gives
// 72.
int keyWithPc(int pc, int atLeast) {
  int k = atLeast;
  while (((k % 12) + 12) % 12 != pc) ++k;
  return k;
}

// The best voicing of a chord near the previous one: every chord tone is a candidate, root and
// third must sound, and the voices move as little as possible in total.
std::vector<int> voice(const Chord& c, const std::vector<int>& prev, int voices, int lo, int hi) {
  std::vector<int> cand;
  for (int k = lo; k <= hi; ++k)
    if (c.has(k)) cand.push_back(k);
  std::vector<int> best, pick(voices);
  double bestCost = 1e18;
  const int centre = (lo + hi) / 2;
  // Walk all ascending choices of `voices` candidates.
  std::vector<int> idx(voices);
  for (int i = 0; i < voices; ++i) idx[i] = i;
  const int n = static_cast<int>(cand.size());
  // With too few candidates all of them are returned, whether or not root and third are among
  // them.
  if (n < voices) return {cand.begin(), cand.end()};
  for (;;) {
    for (int i = 0; i < voices; ++i) pick[i] = cand[idx[i]];
    bool root = false, third = false;
    for (int k : pick) {
      root = root || (k % 12 == c.pcs[0]);
      third = third || (k % 12 == c.pcs[1]);
    }
    if (root && third) {
      double cost = 0;
      // Cost sums each voice's distance to the previous voice of the same rank, the top one
      // standing in when there were fewer, or to the range's centre for a first chord.
      for (int i = 0; i < voices; ++i)
        cost +=
            prev.empty() ? std::abs(pick[i] - centre) : std::abs(pick[i] - prev[std::min<size_t>(i, prev.size() - 1)]);
      if (pick[1] - pick[0] < 3) cost += 4;  // a second at the bottom sounds muddy
      if (cost < bestCost) {
        bestCost = cost;
        best = pick;
      }
    }
    // Next combination: advance the rightmost index with room and restack the rest, so n = 5,
    // voices = 3 goes from {0,1,4} to {0,2,3}.
    int i = voices - 1;
    while (i >= 0 && idx[i] == n - voices + i) --i;
    if (i < 0) break;
    ++idx[i];
    for (int j = i + 1; j < voices; ++j) idx[j] = idx[j - 1] + 1;
  }
  return best;
}

int jitter(Rng& rng, int amount) { return rng.irange(-amount, amount); }

}  // namespace

void writePad(Score& s, const Harmony& h, Range r, int channel, int voices, int lo, int hi, int velocity) {
  std::vector<int> prev;
  std::vector<size_t> held;  // note index per voice of the previous chord
  for (const auto& seg : segments(h, r)) {
    std::vector<int> v = voice(*seg.chord, prev, voices, lo, hi);
    std::vector<size_t> now;
    for (int k : v) {
      // A key in both voicings lengthens its existing note instead of adding one; held maps each
      // previous voice to that note's index in s.notes.
      auto it = std::find(prev.begin(), prev.end(), k);
      if (it != prev.end()) {
        size_t n = held[static_cast<size_t>(it - prev.begin())];
        s.notes[n].length += seg.length;
        now.push_back(n);
      } else {
        now.push_back(s.notes.size());
        s.add(channel, seg.beat, seg.length, k, velocity);
      }
    }
    prev = v;
    held = now;
  }
}

void writeBass(Score& s, const Harmony& h, Range r, int channel, int lo, int hi, int pattern, int velocity, Rng& rng) {
  int prev = (lo + hi) / 2;
  auto segs = segments(h, r);
  for (size_t i = 0; i < segs.size(); ++i) {
    const auto& seg = segs[i];
    int root = nearestChordTone(Chord{{seg.chord->root()}}, prev, lo, hi);
    // Fifth above if it fits, else the fourth below, the same pitch class: root 40 with hi 45
    // gives 35.
    int fifth = root + 7 <= hi ? root + 7 : root - 5;
    int v = velocity + jitter(rng, 4);
    // Chords shorter than two beats always get one note.
    if (pattern == 0 || seg.length < 2) {
      s.add(channel, seg.beat, seg.length * 0.97, root, v);
    } else if (pattern == 1) {
      double half = seg.length / 2;
      s.add(channel, seg.beat, half * 0.95, root, v);
      s.add(channel, seg.beat + half, half * 0.95, fifth, v - 8);
    } else {
      // Root, fifth, then a scale step leading into the next chord's root.
      const Chord& next = i + 1 < segs.size() ? *segs[i + 1].chord : h.at(seg.beat + seg.length);
      int nextRoot = nearestChordTone(Chord{{next.root()}}, root, lo, hi);
      // Step into the next root from the side the line comes from: rising, the lead is the scale
      // step below it. It falls back to the fifth if that lands on the next root or outside the
      // range.
      int lead = scaleStep(h.key(), nearestScaleTone(h.key(), nextRoot, lo, hi), nextRoot >= root ? -1 : 1);
      if (lead == nextRoot || lead < lo || lead > hi) lead = fifth;
      s.add(channel, seg.beat, 1.5, root, v);
      s.add(channel, seg.beat + 2, 0.9, fifth, v - 10);
      s.add(channel, seg.beat + seg.length - 1, 0.9, lead, v - 12);
    }
    prev = root;
  }
}

void writeArpeggio(Score& s, const Harmony& h, Range r, int channel, int low, const std::vector<int>& shape,
                   double step, double ring, int velocity, Rng& rng) {
  const double start = static_cast<double>(r.fromBar) * h.beatsPerBar();
  const double end = static_cast<double>(r.toBar) * h.beatsPerBar();
  for (double t = start; t < end - 1e-9; t += step) {
    const Chord& c = h.at(t);
    std::vector<int> ladder;
    // Twelve chord tones stacked from the chord's root at or above low; each shape entry picks
    // one, so entries must lie below 12.
    for (int k = keyWithPc(c.root(), low); ladder.size() < 12; ++k)
      if (c.has(k)) ladder.push_back(k);
    // Counts steps from the chord's start, so each chord restarts the shape: step 0.5, chord from
    // beat 4, t = 5.5 gives position 3.
    int pos = static_cast<int>(std::lround((t - h.chordStart(t)) / step)) % static_cast<int>(shape.size());
    int key = ladder[static_cast<size_t>(shape[static_cast<size_t>(pos)])];
    double inBar = std::fmod(t, h.beatsPerBar());
    int v = velocity + (inBar < 1e-6 ? 8 : 0) + jitter(rng, 5);
    s.add(channel, t, ring, key, v);
  }
}

Theme makeTheme(Rng& rng, int beatsPerBar, int n, double density) {
  // Each rhythm fills one bar, rests counted by their size: {2, -1, 1} is two beats, a beat's rest
  // and a beat.
  static const std::vector<std::vector<double>> sparse4 = {{3, 1},        {2, 2},     {2, 1, 1},    {1, 1, 2},
                                                           {1.5, 0.5, 2}, {2, -1, 1}, {3, 0.5, 0.5}};
  static const std::vector<std::vector<double>> busy4 = {{1, 1, 1, 1},        {1.5, 0.5, 1, 1}, {1, 0.5, 0.5, 2},
                                                         {0.5, 0.5, 1, 2},    {1, 1, 1.5, 0.5}, {1, 0.5, 0.5, 1, 1},
                                                         {-1, 0.5, 0.5, 1, 1}};
  static const std::vector<std::vector<double>> sparse3 = {{2, 1}, {3}, {1, 2}, {1.5, 0.5, 1}, {2, 0.5, 0.5}};
  static const std::vector<std::vector<double>> busy3 = {
      {1, 1, 1}, {0.5, 0.5, 1, 1}, {1, 0.5, 0.5, 1}, {-1, 1, 1}, {1.5, 0.5, 0.5, 0.5}};
  const bool three = beatsPerBar == 3;
  auto pickRhythm = [&] {
    const auto& lib = rng.uniform() < density ? (three ? busy3 : busy4) : (three ? sparse3 : sparse4);
    return lib[static_cast<size_t>(rng.irange(0, static_cast<int>(lib.size()) - 1))];
  };
  auto pickSteps = [&](size_t count) {
    std::vector<int> steps{0};
    int at = 0;
    static const int moves[] = {-1, -1, 1, 1, 1, -2, 2, 3, -1, 1, -3, 0};
    while (steps.size() < count) {
      at += moves[rng.irange(0, 11)];
      at = std::clamp(at, -3, 4);
      steps.push_back(at);
    }
    return steps;
  };
  Theme t;
  Theme::Bar motif{pickRhythm(), {}, 0};
  motif.steps = pickSteps(motif.rhythm.size());
  for (int i = 0; i < n; ++i) {
    Theme::Bar bar;
    // Half a sine over the phrase, up to 5 steps, plus ±1: with n = 4, bars 0 and 1 aim at 2 and 5
    // before the random part.
    const double arch = std::sin(std::numbers::pi * (i + 0.5) / n);
    bar.lift = static_cast<int>(std::lround(arch * 5.0)) + rng.irange(-1, 1);
    // The last bar replaces the drawn lift with -1 or 0 and holds one long note.
    if (i == n - 1) {
      bar.rhythm = three ? std::vector<double>{3} : std::vector<double>{3, -1};
      bar.steps = {0};
      bar.lift = rng.irange(-1, 0);
    } else if (i % 2 == 0) {
      bar.rhythm = motif.rhythm;  // the motif returns on every other bar
      bar.steps = motif.steps;
      if (i > 0 && rng.uniform() < 0.5) bar.steps = pickSteps(bar.rhythm.size());
    } else {
      bar.rhythm = pickRhythm();
      bar.steps = pickSteps(bar.rhythm.size());
    }
    t.bars.push_back(bar);
  }
  return t;
}

Theme varyTheme(const Theme& t, Rng& rng) {
  Theme v = t;
  if (v.bars.size() < 2) return v;
  // Change the movement of one inner bar and lift the phrase's high point a step.
  size_t bar = static_cast<size_t>(rng.irange(1, static_cast<int>(v.bars.size()) - 2));
  for (size_t j = 1; j < v.bars[bar].steps.size(); ++j) v.bars[bar].steps[j] += rng.irange(-1, 1);
  v.bars[v.bars.size() / 2].lift += 1;
  v.bars.back().lift = t.bars.back().lift == 0 ? -1 : 0;
  return v;
}

void writeMelody(Score& s, const Harmony& h, const Theme& t, int at, int channel, int centre, int lo, int hi,
                 int velocity, Rng& rng) {
  const Key& k = h.key();
  const int bpb = h.beatsPerBar();
  // In 4/4 beats 0 and 2 are strong; in any other metre every third beat.
  const double strongEvery = bpb == 4 ? 2.0 : 3.0;
  int prev = centre;
  for (size_t i = 0; i < t.bars.size(); ++i) {
    const auto& bar = t.bars[i];
    const double barStart = static_cast<double>(at + static_cast<int>(i)) * bpb;
    int target = scaleStep(k, nearestScaleTone(k, centre, lo, hi), bar.lift);
    // Head for the phrase's arch, but never more than a fourth away from the last note.
    int aim = std::clamp(target, prev - 5, prev + 5);
    // The anchor is a chord tone of the bar's first chord, kept two semitones inside the range so
    // the steps around it have room.
    int anchor = nearestChordTone(h.at(barStart), aim, lo + 2, hi - 2);
    size_t lastNote = bar.rhythm.size();
    while (lastNote > 0 && bar.rhythm[lastNote - 1] < 0) --lastNote;
    double beat = barStart;
    for (size_t j = 0; j < bar.rhythm.size(); ++j) {
      double len = bar.rhythm[j];
      if (len < 0) {
        beat -= len;
        continue;
      }
      int key = scaleStep(k, anchor, bar.steps[std::min(j, bar.steps.size() - 1)]);
      // Above or below the range the line stays at its edge rather than leaping an octave.
      if (key > hi) key = nearestScaleTone(k, hi, lo, hi);
      if (key < lo) key = nearestScaleTone(k, lo, lo, hi);
      const Chord& c = h.at(beat);
      // Example in 4/4: a note two beats into the bar, or any note of 1.5 beats or more, is
      // strong; a one-beat note on beat 1 is not.
      bool strong = std::fmod(beat - barStart, strongEvery) < 1e-6 || len >= 1.5;
      bool last = i + 1 == t.bars.size() && j + 1 == lastNote;
      const int motion = key >= prev ? 1 : -1;  // bend along the line's way, not against it
      if (last)
        key = nearestChordTone(Chord{{c.pcs[0], c.pcs[1]}}, key, lo, hi, motion);  // end on root or third
      else if (strong && !c.has(key))
        key = nearestChordTone(c, key, lo, hi, motion);
      int v = velocity + (beat == barStart ? 6 : 0) + jitter(rng, 4);
      s.add(channel, beat, len * 0.96, key, v);
      prev = key;
      beat += len;
    }
  }
}

void writeDrums(Score& s, Range r, const std::vector<Hit>& pattern, const std::vector<Hit>& fill, int fillEvery,
                Rng& rng) {
  const int bpb = s.beatsPerBar;
  for (int bar = r.fromBar; bar < r.toBar; ++bar) {
    // Fill bars count from the range's first bar: fillEvery 4 and fromBar 0 give fills in bars 3,
    // 7, 11; an empty fill never replaces the pattern.
    bool isFill = fillEvery > 0 && (bar - r.fromBar + 1) % fillEvery == 0 && !fill.empty();
    for (const auto& hit : isFill ? fill : pattern)
      s.add(gm::drumChannel, static_cast<double>(bar) * bpb + hit.beat, 0.25, hit.key, hit.velocity + jitter(rng, 6));
  }
}

}  // namespace dg::audio
