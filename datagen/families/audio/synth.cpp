/*
 * Implements the synthesis kit on mono float buffers at kRate. Every add* voice grows the buffer
 * with ensure, so a voice that runs past the end lengthens it instead of being cut. addTone is the
 * oscillator that addStruck and addShard build on. addNoise feeds white noise through a Biquad
 * that it retunes as it goes. addRoom and saturate process the whole buffer, so they belong after
 * the voices are summed. finish turns that sum into a Sound, and cutTo shortens the result.
 */
#include "families/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dg::audio {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Rounds to the nearest sample and clamps negative times to zero: 0.5 s gives 22050.
size_t sampleAt(double seconds) { return static_cast<size_t>(std::max(0.0, seconds) * kRate + 0.5); }

// A biquad filter (the usual cookbook forms), retuned as its centre moves.
class Biquad {
 public:
  void tune(Filter kind, double f, double q) {
    // Clamping to 10..19845 Hz keeps w below pi, so the coefficients stay usable near Nyquist.
    f = std::clamp(f, 10.0, kRate * 0.45);
    double w = kTwoPi * f / kRate, cw = std::cos(w), alpha = std::sin(w) / (2.0 * q);
    double a0 = 1.0 + alpha;
    switch (kind) {
      case Filter::lowpass:
        b0_ = (1 - cw) / 2;
        b1_ = 1 - cw;
        b2_ = (1 - cw) / 2;
        break;
      case Filter::highpass:
        b0_ = (1 + cw) / 2;
        b1_ = -(1 + cw);
        b2_ = (1 + cw) / 2;
        break;
      case Filter::bandpass:
        b0_ = alpha;
        b1_ = 0;
        b2_ = -alpha;
        break;
    }
    // Dividing by a0 lets run() use a leading output coefficient of 1; run subtracts the a terms.
    b0_ /= a0;
    b1_ /= a0;
    b2_ /= a0;
    a1_ = -2 * cw / a0;
    a2_ = (1 - alpha) / a0;
  }
  double run(double x) {
    double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  // With these defaults, run() passes its input through unchanged until tune() is first called.
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Only ever grows the buffer, filling new samples with silence; it never shortens it.
void ensure(Buffer& b, size_t n) {
  if (b.size() < n) b.resize(n, 0.0f);
}

// A feedback comb with a damped loop and an all-pass, the parts of the small room.
struct Comb {
  std::vector<float> line;
  size_t pos = 0;
  float store = 0;
  float run(float x, float feedback, float damp) {
    float out = line[pos];
    // store is a one-pole low-pass inside the feedback loop; a larger damp darkens the echoes
    // faster.
    store = out * (1 - damp) + store * damp;
    line[pos] = x + store * feedback;
    // line must not be empty; addRoom adds one sample to every length for that reason.
    pos = (pos + 1) % line.size();
    return out;
  }
};
struct AllPass {
  std::vector<float> line;
  size_t pos = 0;
  float run(float x) {
    float delayed = line[pos];
    float out = delayed - x;
    line[pos] = x + delayed * 0.5f;
    pos = (pos + 1) % line.size();
    return out;
  }
};

}  // namespace

Buffer makeBuffer(double seconds) { return Buffer(sampleAt(seconds), 0.0f); }

double Env::at(double t) const {
  // Outside 0..length the level is 0. With attack 0.002 and t = 0.001, the rise gives 0.5; 1.5 ms
  // before length, the end ramp halves the level.
  if (t < 0 || t >= length) return 0;
  double v = attack > 0 && t < attack ? t / attack : 1.0;
  v *= std::exp(-std::max(0.0, t - attack) / decay);
  double tail = length - t;
  if (tail < 0.003) v *= tail / 0.003;
  return v;
}

void addTone(Buffer& b, double start, double f0, double f1, double glide, double amp, const Env& env) {
  size_t s0 = sampleAt(start), n = sampleAt(env.length);
  ensure(b, s0 + n);
  // k is chosen so that f0·exp(k·glide) = f1. For 200→400 Hz over 0.1 s, k ≈ 6.93 and f ≈ 283 Hz
  // at 0.05 s. Accumulating phase avoids jumps as f changes.
  double phase = 0, k = glide > 0 ? std::log(f1 / f0) / glide : 0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    double f = t < glide ? f0 * std::exp(k * t) : f1;
    phase += kTwoPi * f / kRate;
    b[s0 + i] += static_cast<float>(amp * env.at(t) * std::sin(phase));
  }
}

Partials bellPartials() {
  return {{1.0, 2.0, 2.76, 4.07, 5.43, 6.8}, {1.0, 0.55, 0.35, 0.22, 0.12, 0.07}, {1.0, 0.7, 0.5, 0.35, 0.25, 0.18}};
}
Partials glassPartials() {
  return {{1.0, 2.32, 4.25, 6.63, 9.38}, {1.0, 0.6, 0.4, 0.25, 0.15}, {1.0, 0.6, 0.4, 0.3, 0.2}};
}
Partials pluckPartials() { return {{1.0, 2.0, 3.0, 4.0, 5.0}, {1.0, 0.4, 0.2, 0.1, 0.05}, {1.0, 0.6, 0.4, 0.3, 0.2}}; }

void addStruck(Buffer& b, double start, double f, double amp, double decay, const Partials& p) {
  for (size_t i = 0; i < p.ratio.size(); ++i) {
    double fi = f * p.ratio[i];
    // Partials above 19845 Hz are dropped; each rings for 7 decay constants (about −61 dB) but at
    // most 4 s.
    if (fi > kRate * 0.45) continue;
    double d = decay * p.decayScale[i];
    addTone(b, start, fi, fi, 0, amp * p.gain[i], Env{0.001, d, std::min(d * 7.0, 4.0)});
  }
}

void addNoise(Buffer& b, Rng& rng, double start, Filter kind, double f0, double f1, double q, double amp,
              const Env& env) {
  size_t s0 = sampleAt(start), n = sampleAt(env.length);
  ensure(b, s0 + n);
  Biquad bq;
  // The 1 ms floor keeps the glide rate finite for very short envelopes.
  double k = std::log(f1 / f0) / std::max(env.length, 1e-3);
  // A band-pass passes little energy; lift it so that amp means roughly the same for every kind.
  double lift = kind == Filter::bandpass ? std::sqrt(q) * 1.5 : 1.0;
  for (size_t i = 0; i < n; ++i) {
    double t = static_cast<double>(i) / kRate;
    // Retuning every 16 samples saves trigonometry; the filter's history carries across retunes.
    if (i % 16 == 0) bq.tune(kind, f0 * std::exp(k * t), q);
    double x = rng.uniform() * 2.0 - 1.0;
    b[s0 + i] += static_cast<float>(amp * lift * env.at(t) * bq.run(x));
  }
}

void addClick(Buffer& b, Rng& rng, double start, double amp, double brightHz) {
  addNoise(b, rng, start, Filter::highpass, brightHz, brightHz, 0.8, amp, Env{0.0, 0.0015, 0.008});
}

void addShard(Buffer& b, Rng& rng, double start, double amp, double fLo, double fHi) {
  double f = rng.range(fLo, fHi);
  double decay = rng.range(0.015, 0.06);
  addTone(b, start, f, f, 0, amp, Env{0.0005, decay, decay * 6});
  // This partial starts about 1.5 times higher and settles at f.
  addTone(b, start, f * rng.range(1.45, 1.6), f, 0, amp * 0.5, Env{0.0005, decay * 0.6, decay * 4});
  if (rng.uniform() < 0.5)
    addTone(b, start, f * rng.range(2.3, 2.7), f * 2.4, 0, amp * 0.3, Env{0.0003, decay * 0.4, decay * 3});
}

void addRoom(Buffer& b, double mix, double size) {
  const int combLen[4] = {1116, 1188, 1277, 1356};
  const int apLen[2] = {556, 441};
  Comb combs[4];
  AllPass aps[2];
  for (int i = 0; i < 4; ++i) combs[i].line.assign(static_cast<size_t>(combLen[i] * size) + 1, 0.0f);
  for (int i = 0; i < 2; ++i) aps[i].line.assign(static_cast<size_t>(apLen[i] * size) + 1, 0.0f);
  // Appends 0.6·size seconds so the room's tail has room to ring out.
  ensure(b, b.size() + sampleAt(0.6 * size));
  for (float& v : b) {
    // Scaled by 0.25 because four comb outputs are summed.
    float in = v * 0.25f, wet = 0;
    for (auto& c : combs) wet += c.run(in, 0.78f, 0.3f);
    for (auto& a : aps) wet = a.run(wet);
    v = static_cast<float>(v * (1 - mix) + wet * mix);
  }
}

void saturate(Buffer& b, double drive) {
  float peak = 0;
  for (float v : b) peak = std::max(peak, std::fabs(v));
  if (peak <= 0) return;
  // Dividing by tanh(drive) keeps the peak where it was. With drive 2, a half-peak sample becomes
  // tanh(1)/tanh(2) ≈ 0.79 of the peak.
  for (float& v : b) v = static_cast<float>(std::tanh(drive * v / peak) / std::tanh(drive) * peak);
}

Sound finish(Buffer b, double peakDb) {
  // DC blocker: a gentle one-pole high-pass at about 20 Hz.
  double prevIn = 0, prevOut = 0;
  // r ≈ 0.99715, which puts the high-pass corner near 20 Hz.
  const double r = 1.0 - kTwoPi * 20.0 / kRate;
  for (float& v : b) {
    double y = v - prevIn + r * prevOut;
    prevIn = v;
    prevOut = y;
    v = static_cast<float>(y);
  }
  float peak = 0;
  for (float v : b) peak = std::max(peak, std::fabs(v));
  Sound s;
  // A silent buffer yields an empty Sound.
  if (peak <= 0) return s;
  // Start at the first audible sample; end where the sound has fallen 60 dB below its peak.
  const float floorStart = peak * 1e-3f, floorEnd = peak * 1e-3f;
  size_t first = 0;
  while (first < b.size() && std::fabs(b[first]) < floorStart) ++first;
  size_t last = b.size();
  while (last > first && std::fabs(b[last - 1]) < floorEnd) --last;
  s.data.assign(b.begin() + static_cast<long>(first), b.begin() + static_cast<long>(last));
  // The fade lasts at most 20 ms (882 samples) or a quarter of the sound, whichever is shorter.
  size_t fade = std::min<size_t>(s.data.size() / 4, kRate / 50);
  // The last sample gets gain 0, and the gain rises linearly toward the start of the fade.
  for (size_t i = 0; i < fade; ++i) s.data[s.data.size() - 1 - i] *= static_cast<float>(i) / fade;
  normalisePeak(s, peakDb);
  // If the loudest window measures −8 dB, everything drops by 4 dB, so a −3 dB peak ends at −7 dB.
  double over = measure(s).loudestDb - kEffectLoudestDb;
  if (over > 0)
    for (float& v : s.data) v *= static_cast<float>(fromDb(-over));
  return s;
}

void cutTo(Sound& s, double seconds, double fade) {
  size_t limit = sampleAt(seconds);
  // A sound already within the limit is left as it is, with no fade.
  if (s.data.size() <= limit) return;
  s.data.resize(limit);
  // The fade never exceeds the kept length.
  size_t n = std::min(limit, sampleAt(fade));
  for (size_t i = 0; i < n; ++i) s.data[limit - 1 - i] *= static_cast<float>(i) / n;
}

}  // namespace dg::audio
