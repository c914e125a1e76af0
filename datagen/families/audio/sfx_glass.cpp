// Glass: short cracks that grow into a burst, the crash of a stone and small glassy contacts.
#include <cmath>

#include "families/audio/sfx.h"
#include "families/audio/synth.h"

namespace dg::audio {

namespace {

// One crack: a sharp snap, then a run of ever faster micro-clicks as the fissure spreads, a few
// shards and the ring of the plate. Seeds and shapes differ so that six cracks in a row never
// sound like one sample repeated.
Sound crack(uint64_t seed, double spread, int clicks, double ringHz) {
  Rng rng(seed);
  Buffer b = makeBuffer(0.8);
  addClick(b, rng, 0.0, 1.0, 2500);
  addNoise(b, rng, 0.0, Filter::bandpass, 900, 600, 2.0, 0.35, Env{0.0005, 0.015, 0.06});
  double t = 0.004;
  for (int i = 0; i < clicks; ++i) {
    double gap = spread / clicks * rng.range(0.4, 1.6) * (1.4 - static_cast<double>(i) / clicks);
    t += gap;
    addClick(b, rng, t, rng.range(0.15, 0.55) * std::exp(-t / spread), rng.range(2000, 6000));
  }
  for (int i = 0; i < 3; ++i) addShard(b, rng, rng.range(0.0, spread * 0.6), 0.25, 3000, 8000);
  addStruck(b, 0.0, ringHz, 0.18, 0.09, glassPartials());
  addRoom(b, 0.12, 0.5);
  return finish(b);
}

}  // namespace

Sound fxPrebreak1() { return crack(101, 0.16, 14, 1850); }
Sound fxPrebreak2() { return crack(102, 0.09, 8, 2210); }
Sound fxPrebreak3() { return crack(103, 0.22, 20, 1640); }
Sound fxPrebreak4() { return crack(104, 0.12, 11, 2480); }
Sound fxPrebreak5() { return crack(105, 0.28, 24, 1960); }

Sound fxGlassBreak() {
  Rng rng(110);
  Buffer b = makeBuffer(2.4);
  // The burst itself: a bright crash over a soft low thump.
  addClick(b, rng, 0.0, 1.0, 1500);
  addNoise(b, rng, 0.0, Filter::highpass, 1200, 2500, 0.7, 0.8, Env{0.001, 0.07, 0.5});
  addNoise(b, rng, 0.0, Filter::bandpass, 3500, 5000, 1.2, 0.45, Env{0.002, 0.25, 1.2});
  addTone(b, 0.0, 110, 45, 0.12, 0.5, Env{0.002, 0.09, 0.4});
  // Hundreds of shards, thick at first and thinning out as the pieces fall.
  for (int i = 0; i < 260; ++i) {
    double t = std::min(1.9, -0.45 * std::log(1.0 - rng.uniform() * 0.985));
    addShard(b, rng, t, rng.range(0.08, 0.3) * std::exp(-t / 0.9), 2200, 11000);
  }
  addRoom(b, 0.22, 0.8);
  return finish(b);
}

Sound fxGlassVibration() {
  Buffer b = makeBuffer(1.6);
  // Two glass modes a few hertz apart beat against each other while the plate hums.
  Env env{0.06, 0.55, 1.5};
  for (double f : {880.0, 884.5}) {
    addTone(b, 0.0, f, f, 0, 0.5, env);
    addTone(b, 0.0, f * 2.32, f * 2.32, 0, 0.18, Env{0.06, 0.35, 1.5});
  }
  addTone(b, 0.0, 220, 220, 0, 0.15, env);
  return finish(b);
}

Sound fxExplosion() {
  Rng rng(120);
  Buffer b = makeBuffer(0.9);
  addClick(b, rng, 0.0, 1.0, 1800);
  addNoise(b, rng, 0.0, Filter::bandpass, 1600, 900, 0.9, 0.7, Env{0.001, 0.05, 0.25});
  addTone(b, 0.0, 160, 80, 0.06, 0.45, Env{0.001, 0.05, 0.2});
  for (int i = 0; i < 45; ++i) {
    double t = -0.1 * std::log(1.0 - rng.uniform() * 0.97);
    addShard(b, rng, t, rng.range(0.1, 0.35) * std::exp(-t / 0.2), 2500, 9000);
  }
  addRoom(b, 0.15, 0.5);
  return finish(b);
}

Sound fxContact() {
  Rng rng(130);
  Buffer b = makeBuffer(0.15);
  addClick(b, rng, 0.0, 0.7, 4000);
  addStruck(b, 0.0, 2350, 0.35, 0.018, glassPartials());
  addTone(b, 0.0, 700, 520, 0.01, 0.35, Env{0.0005, 0.008, 0.04});
  return finish(b);
}

Sound fxLayPart() {
  Rng rng(140);
  Buffer b = makeBuffer(0.5);
  // A piece of glass set down on glass: a soft knock and a short ring.
  addTone(b, 0.0, 320, 210, 0.03, 0.8, Env{0.001, 0.05, 0.25});
  addNoise(b, rng, 0.0, Filter::bandpass, 900, 700, 1.5, 0.3, Env{0.001, 0.02, 0.08});
  addStruck(b, 0.004, 1760, 0.12, 0.09, glassPartials());
  addRoom(b, 0.15, 0.5);
  return finish(b);
}

}  // namespace dg::audio
