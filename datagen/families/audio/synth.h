#pragma once
// Small synthesis kit for the sound effects: every call adds one voice into a mono buffer at a
// given start time (seconds). Voices are damped sines, sine sweeps, filtered noise and grains of
// resonant partials; finish() turns the sum into a clean effect.
#include <vector>

#include "families/audio/sound.h"
#include "toolkit/rng.h"

namespace dg::audio {

using Buffer = std::vector<float>;

// A buffer of the given length in seconds, silent.
Buffer makeBuffer(double seconds);

// Envelope: linear rise over attack, then exponential fall with time constant decay (the level is
// 1/e after decay seconds), cut off after length seconds with a 3 ms ramp.
struct Env {
  double attack = 0.002;
  double decay = 0.2;
  double length = 1.0;
  double at(double t) const;
};

// A sine whose pitch glides exponentially from f0 to f1 over the glide time (then stays at f1).
void addTone(Buffer& b, double start, double f0, double f1, double glide, double amp, const Env& env);

// A struck, slightly inharmonic body: partials at f x ratio[i], each quieter and shorter-lived than
// the last. bell() gives the ratios of a small bell, glass() those of a thin glass plate.
struct Partials {
  std::vector<double> ratio, gain, decayScale;
};
Partials bellPartials();
Partials glassPartials();
Partials pluckPartials();
void addStruck(Buffer& b, double start, double f, double amp, double decay, const Partials& p);

// Filtered white noise. The band centre glides exponentially from f0 to f1 over the envelope's
// length; kind picks the filter. q is the resonance (0.707 = plain).
enum class Filter { lowpass, highpass, bandpass };
void addNoise(Buffer& b, Rng& rng, double start, Filter kind, double f0, double f1, double q, double amp,
              const Env& env);

// A tiny click: a few samples of high-passed noise, the grain of cracks and contacts.
void addClick(Buffer& b, Rng& rng, double start, double amp, double brightHz);

// A short shard of glass: two or three high partials with a fast decay.
void addShard(Buffer& b, Rng& rng, double start, double amp, double fLo, double fHi);

// A small, bright room (a few combs and all-passes); mix is the share of the wet sound.
void addRoom(Buffer& b, double mix, double size);

// Soft saturation for weight without hard clipping.
void saturate(Buffer& b, double drive);

// The loudest 50 ms of an effect stay at or below this RMS level, about that of the music at its
// loudest, so that long, full sounds (a boom, a hum) do not stand out from short clicks.
constexpr double kEffectLoudestDb = -12.0;

// Finishes an effect: removes DC, drops leading silence, trims the quiet end with a short fade,
// normalises the peak to peakDb and then lowers full sounds to kEffectLoudestDb. The result is a
// mono 44.1 kHz sound.
Sound finish(Buffer b, double peakDb = -3.0);

// Shortens a finished sound to at most the given length, fading out over the last fade seconds.
void cutTo(Sound& s, double seconds, double fade);

}  // namespace dg::audio
