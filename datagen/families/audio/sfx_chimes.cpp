// Chimes and little tunes: bells, pings, pickups, the clock alarm, win and lose. Pitches keep to
// D major so that effects sit well over the music.
#include <cmath>

#include "families/audio/sfx.h"
#include "families/audio/synth.h"

namespace dg::audio {

namespace {

// A soft bell note at a MIDI pitch.
void bell(Buffer& b, double start, double note, double amp, double decay) {
  addStruck(b, start, midiHz(note), amp, decay, bellPartials());
}

// A plucked, harp-like note.
void pluck(Buffer& b, double start, double note, double amp, double decay) {
  addStruck(b, start, midiHz(note), amp, decay, pluckPartials());
}

// A round, soft wind-like note (sine and a little second and third harmonic, gentle vibrato
// in the sustained part): the voice of the sadder sounds.
void softNote(Buffer& b, double start, double note, double amp, double length) {
  double f = midiHz(note);
  Env env{0.03, length * 0.9, length};
  addTone(b, start, f, f, 0, amp, env);
  addTone(b, start, f * 2, f * 2, 0, amp * 0.25, env);
  addTone(b, start, f * 3, f * 3, 0, amp * 0.08, env);
}

}  // namespace

double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

Sound fxBell() {
  Buffer b = makeBuffer(1.6);
  bell(b, 0.0, 88, 0.8, 0.45);  // E6
  bell(b, 0.0, 95, 0.2, 0.3);   // B6, a fifth above
  addRoom(b, 0.15, 0.7);
  return finish(b);
}

Sound fxMatch() {
  Rng rng(210);
  Buffer b = makeBuffer(1.0);
  bell(b, 0.0, 86, 0.6, 0.22);    // D6
  bell(b, 0.018, 93, 0.45, 0.2);  // A6
  for (int i = 0; i < 5; ++i) addShard(b, rng, 0.02 + 0.03 * i, 0.08, 4000, 9000);
  addRoom(b, 0.15, 0.6);
  return finish(b);
}

Sound fxEnterPing() {
  Buffer b = makeBuffer(1.2);
  double f = midiHz(93);  // A6
  addTone(b, 0.0, f, f, 0, 0.8, Env{0.001, 0.3, 1.0});
  addTone(b, 0.0, 2 * f, 2 * f, 0, 0.15, Env{0.001, 0.12, 0.6});
  bell(b, 0.0, 81, 0.25, 0.25);
  addRoom(b, 0.15, 0.7);
  return finish(b);
}

Sound fxHint() {
  Buffer b = makeBuffer(1.2);
  const double notes[] = {79, 83, 86, 91};  // G5 B5 D6 G6
  for (int i = 0; i < 4; ++i) pluck(b, 0.06 * i, notes[i], 0.55, 0.18 + 0.04 * i);
  addRoom(b, 0.18, 0.7);
  return finish(b);
}

Sound fxPuReady() {
  Buffer b = makeBuffer(1.0);
  bell(b, 0.0, 81, 0.55, 0.16);  // A5
  bell(b, 0.09, 86, 0.6, 0.22);  // D6
  addRoom(b, 0.15, 0.6);
  return finish(b);
}

Sound fxPuCollect() {
  Buffer b = makeBuffer(0.8);
  addTone(b, 0.0, 600, 1400, 0.08, 0.5, Env{0.002, 0.06, 0.2});
  bell(b, 0.06, 90, 0.45, 0.14);  // F#6
  bell(b, 0.11, 93, 0.35, 0.16);  // A6
  addRoom(b, 0.12, 0.5);
  return finish(b);
}

Sound fxPuCollect2() {
  Buffer b = makeBuffer(0.8);
  addTone(b, 0.0, 500, 1200, 0.1, 0.5, Env{0.002, 0.07, 0.22});
  bell(b, 0.07, 86, 0.45, 0.15);  // D6
  bell(b, 0.13, 90, 0.35, 0.17);  // F#6
  addRoom(b, 0.12, 0.5);
  return finish(b);
}

Sound fxPuHit() {
  Rng rng(220);
  Buffer b = makeBuffer(0.7);
  addClick(b, rng, 0.0, 0.5, 2000);
  addTone(b, 0.0, 520, 180, 0.04, 0.7, Env{0.001, 0.04, 0.15});
  bell(b, 0.05, 95, 0.22, 0.1);  // B6
  bell(b, 0.09, 98, 0.18, 0.1);  // D7
  addRoom(b, 0.12, 0.5);
  return finish(b);
}

Sound fxPuTime() {
  Rng rng(230);
  Buffer b = makeBuffer(1.1);
  // Three quick clock ticks, then the clock is wound up with a rising chime.
  for (int i = 0; i < 3; ++i) {
    addClick(b, rng, 0.07 * i, 0.45, 3000);
    addTone(b, 0.07 * i, 2600, 2600, 0, 0.2, Env{0.0005, 0.01, 0.04});
  }
  const double notes[] = {74, 78, 81, 86};  // D5 F#5 A5 D6
  for (int i = 0; i < 4; ++i) bell(b, 0.21 + 0.05 * i, notes[i], 0.4, 0.16);
  addRoom(b, 0.12, 0.5);
  return finish(b);
}

Sound fxTimeAlarm() {
  Buffer b = makeBuffer(0.65);
  // A small alarm bell struck twice; it repeats every 0.75 s, so it must be over before that.
  bell(b, 0.0, 96, 0.6, 0.07);  // C7
  bell(b, 0.13, 96, 0.6, 0.07);
  addTone(b, 0.0, 1200, 1200, 0, 0.1, Env{0.001, 0.02, 0.05});
  return finish(b);
}

Sound fxWin() {
  Buffer b = makeBuffer(2.0);
  const double notes[] = {74, 78, 81, 86};  // D5 F#5 A5 D6
  for (int i = 0; i < 4; ++i) pluck(b, 0.1 * i, notes[i], 0.5, 0.35);
  bell(b, 0.4, 90, 0.35, 0.4);
  addRoom(b, 0.2, 0.8);
  return finish(b);
}

Sound fxNewBest() {
  Rng rng(240);
  Buffer b = makeBuffer(1.8);
  const double notes[] = {81, 86, 90, 93};  // A5 D6 F#6 A6
  for (int i = 0; i < 4; ++i) bell(b, 0.07 * i, notes[i], 0.45, 0.3);
  for (int i = 0; i < 12; ++i) addShard(b, rng, 0.25 + 0.05 * i, 0.1, 5000, 10000);
  addRoom(b, 0.2, 0.8);
  return finish(b);
}

Sound fxLose() {
  Buffer b = makeBuffer(2.6);
  // A falling phrase in B minor, slow and soft.
  softNote(b, 0.0, 66, 0.5, 0.45);   // F#4
  softNote(b, 0.38, 62, 0.5, 0.45);  // D4
  softNote(b, 0.76, 61, 0.5, 0.45);  // C#4
  softNote(b, 1.14, 59, 0.55, 1.2);  // B3
  softNote(b, 1.14, 54, 0.25, 1.2);  // F#3 underneath
  addRoom(b, 0.2, 0.8);
  return finish(b);
}

Sound fxFailure() {
  Buffer b = makeBuffer(0.8);
  softNote(b, 0.0, 64, 0.5, 0.2);    // E4
  softNote(b, 0.17, 60, 0.5, 0.35);  // C4
  addRoom(b, 0.12, 0.5);
  return finish(b);
}

Sound fxShuffle() {
  Rng rng(250);
  Buffer b = makeBuffer(1.0);
  // Falling stars: bright pentatonic bells scattered over most of a second.
  const int scale[] = {86, 88, 90, 93, 95, 98, 100, 102};
  for (int i = 0; i < 16; ++i) {
    double t = i == 0 ? 0.0 : rng.range(0.0, 0.6);
    bell(b, t, scale[rng.irange(0, 7)], rng.range(0.12, 0.3) * (1.0 - t), 0.09);
  }
  addRoom(b, 0.2, 0.6);
  return finish(b);
}

}  // namespace dg::audio
