#pragma once
// Value noise and fractal sums of it, for clouds, water, sand and rock. Pure functions of their
// arguments and a seed, so pictures come out the same on every run and in every thread.
#include <cmath>
#include <cstdint>

namespace dg {

inline uint32_t noiseHash(int32_t x, int32_t y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x27d4eb2du ^ static_cast<uint32_t>(y) * 0x165667b1u ^ seed * 0x9e3779b9u;
  h ^= h >> 15;
  h *= 0x85ebca6bu;
  h ^= h >> 13;
  h *= 0xc2b2ae35u;
  h ^= h >> 16;
  return h;
}

// Random value in [0, 1] at an integer lattice point.
inline float lattice(int32_t x, int32_t y, uint32_t seed) {
  return static_cast<float>(noiseHash(x, y, seed) & 0xffffffu) * (1.0f / 16777215.0f);
}

// The value noise itself: random values on the integer lattice (lattice(ix, iy)) blended across
// each cell along a fade curve (fade(t), t in [0, 1]). The pictures and the interface use it with
// a lattice and a curve each, below.
template <typename T, typename Lattice, typename Fade>
T latticeNoise(T x, T y, Lattice lattice, Fade fade) {
  T fx = std::floor(x), fy = std::floor(y);
  int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
  T tx = fade(x - fx), ty = fade(y - fy);
  T a = lattice(ix, iy), b = lattice(ix + 1, iy);
  T c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
  T top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

// Smooth value noise in [0, 1] for the pictures: a quintic fade, so slopes meet smoothly too.
inline float valueNoise(float x, float y, uint32_t seed) {
  return latticeNoise(
      x, y, [seed](int32_t i, int32_t j) { return lattice(i, j, seed); },
      [](float t) { return t * t * t * (t * (t * 6 - 15) + 10); });
}

// The interface's softer value noise in [0, 1] (frosted glass, stone pits, map water): a cubic
// fade over a lattice of its own.
inline double softNoise(double x, double y, uint32_t seed) {
  auto softLattice = [seed](int32_t i, int32_t j) {
    uint32_t h = static_cast<uint32_t>(i) * 374761393u + static_cast<uint32_t>(j) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
  };
  return latticeNoise(x, y, softLattice, [](double t) { return t * t * (3 - 2 * t); });
}

// Fractal sum of octaves of the soft noise, each twice as fine and half as strong, in [0, 1].
inline double softFbm(double x, double y, uint32_t seed, int octaves = 4) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * softNoise(x, y, seed + o * 101);
    norm += amp;
    x *= 2.03;
    y *= 2.03;
    amp *= 0.5;
  }
  return sum / norm;
}

// Fractal sum of `octaves` layers of value noise, normalised to [0, 1].
inline float fbm(float x, float y, int octaves, uint32_t seed, float gain = 0.5f) {
  float sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * valueNoise(x, y, seed + 131u * static_cast<uint32_t>(o));
    norm += amp;
    amp *= gain;
    // Rotate a little between octaves so the lattice does not line up.
    float nx = x * 1.6f - y * 1.2f, ny = x * 1.2f + y * 1.6f;
    x = nx + 17.3f;
    y = ny + 5.1f;
  }
  return sum / norm;
}

// One-dimensional fractal noise (a profile for hills, shores and curtains), in [0, 1].
inline float fbm1(float x, int octaves, uint32_t seed) { return fbm(x, 0.5f, octaves, seed); }

inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float smoothstep(float e0, float e1, float v) {
  float t = clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
inline float mixf(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace dg
