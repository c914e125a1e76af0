// Interface clicks and the sounds of action: the cannon, bomb, flash, colorer and whooshes.
#include <cmath>

#include "families/audio/sfx.h"
#include "families/audio/synth.h"

namespace dg::audio {

Sound fxButton() {
  Rng rng(310);
  Buffer b = makeBuffer(0.15);
  addClick(b, rng, 0.0, 0.8, 3000);
  addTone(b, 0.0, 1250, 1150, 0.02, 0.5, Env{0.0005, 0.018, 0.08});
  addTone(b, 0.0, 420, 380, 0.01, 0.45, Env{0.0005, 0.01, 0.05});
  return finish(b);
}

Sound fxGameButton() {
  Rng rng(320);
  Buffer b = makeBuffer(0.2);
  addClick(b, rng, 0.0, 0.7, 2500);
  addTone(b, 0.0, 880, 820, 0.02, 0.5, Env{0.0005, 0.025, 0.1});
  addTone(b, 0.0, 330, 300, 0.01, 0.4, Env{0.0005, 0.015, 0.06});
  return finish(b);
}

Sound fxMouseOver() {
  Buffer b = makeBuffer(0.1);
  addTone(b, 0.0, 2100, 2300, 0.02, 0.6, Env{0.001, 0.012, 0.05});
  return finish(b);
}

Sound fxMark1() {
  Buffer b = makeBuffer(0.3);
  addStruck(b, 0.0, midiHz(83), 0.6, 0.05, pluckPartials());  // B5
  return finish(b);
}

Sound fxMark2() {
  Buffer b = makeBuffer(0.6);
  addStruck(b, 0.0, midiHz(86), 0.55, 0.12, glassPartials());  // D6
  addStruck(b, 0.04, midiHz(93), 0.4, 0.12, glassPartials());  // A6
  addRoom(b, 0.12, 0.5);
  return finish(b);
}

Sound fxTurnUp() {
  Rng rng(330);
  Buffer b = makeBuffer(0.35);
  // The cannon pushes a stone off: a soft low pop and a short rising breath of air.
  addTone(b, 0.0, 190, 95, 0.03, 0.7, Env{0.001, 0.03, 0.12});
  addNoise(b, rng, 0.0, Filter::bandpass, 700, 2800, 1.2, 0.35, Env{0.01, 0.07, 0.25});
  addClick(b, rng, 0.0, 0.25, 2500);
  return finish(b);
}

Sound fxTurnDown() {
  Rng rng(340);
  Buffer b = makeBuffer(0.35);
  addTone(b, 0.0, 300, 120, 0.08, 0.6, Env{0.002, 0.05, 0.2});
  addNoise(b, rng, 0.0, Filter::bandpass, 2800, 600, 1.2, 0.35, Env{0.01, 0.08, 0.28});
  return finish(b);
}

Sound fxBomb() {
  Rng rng(350);
  Buffer b = makeBuffer(1.6);
  // A deep, round boom with a sharp crack on top and a crackle of debris after it.
  addTone(b, 0.0, 130, 38, 0.25, 1.0, Env{0.002, 0.16, 1.2});
  addNoise(b, rng, 0.0, Filter::lowpass, 3000, 150, 0.8, 0.8, Env{0.001, 0.1, 1.0});
  addNoise(b, rng, 0.0, Filter::highpass, 1500, 1500, 0.7, 0.9, Env{0.0005, 0.012, 0.06});
  addClick(b, rng, 0.0, 1.0, 1200);
  for (int i = 0; i < 40; ++i) {
    double t = rng.range(0.02, 0.5);
    addClick(b, rng, t, rng.range(0.05, 0.25) * std::exp(-t / 0.25), rng.range(1500, 5000));
  }
  saturate(b, 1.2);
  addRoom(b, 0.2, 0.9);
  return finish(b);
}

Sound fxFlash() {
  Rng rng(360);
  Buffer b = makeBuffer(0.7);
  // A lightning zap: a fast falling buzz (a few harmonics) over crackling bright noise.
  Env env{0.001, 0.12, 0.45};
  for (int h = 1; h <= 4; ++h) addTone(b, 0.0, 2400.0 * h, 260.0 * h, 0.22, 0.45 / h, env);
  addNoise(b, rng, 0.0, Filter::bandpass, 7000, 1500, 1.5, 0.4, Env{0.001, 0.1, 0.4});
  for (int i = 0; i < 14; ++i) addClick(b, rng, rng.range(0.0, 0.25), rng.range(0.2, 0.5), 4000);
  addRoom(b, 0.12, 0.5);
  return finish(b);
}

Sound fxColorer() {
  Rng rng(370);
  Buffer b = makeBuffer(1.2);
  // Paint washing over the stones: a shimmering upward sweep of detuned sines and a glitter trail.
  for (double detune : {0.995, 1.0, 1.006}) {
    addTone(b, 0.0, 440 * detune, 1320 * detune, 0.45, 0.3, Env{0.04, 0.3, 0.8});
    addTone(b, 0.0, 660 * detune, 1980 * detune, 0.45, 0.12, Env{0.04, 0.25, 0.8});
  }
  const int notes[] = {86, 90, 93, 98, 102};
  for (int i = 0; i < 5; ++i) addStruck(b, 0.1 + 0.07 * i, midiHz(notes[i]), 0.15, 0.12, bellPartials());
  addRoom(b, 0.2, 0.7);
  return finish(b);
}

Sound fxTakePu() {
  Rng rng(380);
  Buffer b = makeBuffer(0.8);
  addNoise(b, rng, 0.0, Filter::bandpass, 400, 4000, 2.0, 0.45, Env{0.03, 0.15, 0.45});
  addTone(b, 0.0, 392, 784, 0.25, 0.35, Env{0.02, 0.15, 0.45});
  addStruck(b, 0.2, midiHz(86), 0.3, 0.15, bellPartials());
  addRoom(b, 0.15, 0.6);
  return finish(b);
}

Sound fxPartFlies() {
  Rng rng(390);
  Buffer b = makeBuffer(2.3);
  // A picture piece sails in over two seconds: a long airy whoosh with a faint shimmer.
  addNoise(b, rng, 0.0, Filter::bandpass, 350, 1800, 1.4, 0.6, Env{0.12, 0.7, 2.1});
  addNoise(b, rng, 0.0, Filter::bandpass, 2500, 5000, 3.0, 0.15, Env{0.12, 0.5, 1.8});
  addTone(b, 0.05, midiHz(81), midiHz(81), 0, 0.05, Env{0.2, 0.6, 1.8});
  return finish(b);
}

}  // namespace dg::audio
