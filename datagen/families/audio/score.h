#pragma once
// A piece of music as the composer writes it and the renderer plays it: parts (one General MIDI
// instrument per channel) and notes measured in beats. The piece is one loop of `bars` bars;
// notes may ring past its end, into the start of the next pass.
#include <string>
#include <vector>

namespace dg::audio {

// General MIDI programs (0-based) and drum keys that the tracks use.
namespace gm {
constexpr int piano = 0, electricPiano = 4, celesta = 8, glockenspiel = 9, musicBox = 10, vibraphone = 11, marimba = 12,
              nylonGuitar = 24, acousticBass = 32, fingeredBass = 33, cello = 42, contrabass = 43, pizzicato = 45,
              harp = 46, strings = 48, slowStrings = 49, choir = 52, oboe = 68, clarinet = 71, flute = 73,
              newAgePad = 88, warmPad = 89, choirPad = 91, haloPad = 94;
constexpr int drumChannel = 9;
constexpr int kick = 35, sideStick = 37, closedHat = 42, pedalHat = 44, rideBell = 53, tambourine = 54, cabasa = 69,
              maracas = 70, shaker = 82, triangle = 81, muteTriangle = 80, cowbell = 56, lowConga = 64, highConga = 63,
              lowBongo = 61, highBongo = 60;
}  // namespace gm

struct Note {
  double beat;    // start, in beats from the start of the loop
  double length;  // in beats
  int channel;
  int key;       // MIDI note number
  int velocity;  // 1..127
};

struct Part {
  int channel;
  int program;
  int volume = 100;  // CC 7
  int pan = 64;      // CC 10
  int reverb = 40;   // CC 91
  int release = 0;   // change of the release time in timecents (-1200 halves it)
};

struct Score {
  double bpm = 80;
  int beatsPerBar = 4;
  int bars = 16;
  std::vector<Part> parts;
  std::vector<Note> notes;

  double loopBeats() const { return static_cast<double>(bars) * beatsPerBar; }
  double secondsPerBeat() const { return 60.0 / bpm; }
  double loopSeconds() const { return loopBeats() * secondsPerBeat(); }
  void add(int channel, double beat, double length, int key, int velocity);
};

// Harmony: a key and chords named by Roman numerals relative to it.
struct Key {
  int tonic;  // pitch class 0..11 (0 = C)
  bool minor = false;
  // Pitch class of a scale degree (0-based, may run past 6 or below 0).
  int degreePc(int degree) const;
  bool inScale(int key) const;
};

struct Chord {
  std::vector<int> pcs;  // pitch classes, the root first, then third, fifth and any added tone
  int root() const { return pcs.front(); }
  bool has(int key) const;
};

// Parses "I", "vi", "IV", "V7", "ii7", "IVmaj7", "Vsus4", "Isus2", "Iadd9", "bVII", "VI" ...
// Upper case is a major triad, lower case a minor one, on the degree of the key's scale; a
// leading "b" lowers the root a semitone.
Chord chord(const Key& key, const std::string& name);

// The harmony of a piece: a chord per bar, or two ("IV V" splits the bar in halves).
class Harmony {
 public:
  Harmony(const Key& key, int beatsPerBar, const std::vector<std::string>& bars);
  const Chord& at(double beat) const;  // wraps around the loop
  int bars() const { return static_cast<int>(bars_.size()); }
  const Key& key() const { return key_; }
  int beatsPerBar() const { return beatsPerBar_; }
  // The beat at which the chord sounding at `beat` started.
  double chordStart(double beat) const;

 private:
  Key key_;
  int beatsPerBar_;
  std::vector<std::vector<Chord>> bars_;
};

// Nearest key to target whose pitch class lies in the chord (or the scale), within lo..hi. Of two
// equally near tones the one in the direction `prefer` (+1 up, -1 down) wins.
int nearestChordTone(const Chord& c, int target, int lo, int hi, int prefer = -1);
int nearestScaleTone(const Key& k, int target, int lo, int hi);
// Moves a scale tone by the given number of scale steps.
int scaleStep(const Key& k, int key, int steps);

}  // namespace dg::audio
