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

// Smooth value noise in [0, 1]: lattice values blended with a quintic fade.
inline float valueNoise(float x, float y, uint32_t seed) {
  float fx = std::floor(x), fy = std::floor(y);
  int32_t ix = static_cast<int32_t>(fx), iy = static_cast<int32_t>(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * tx * (tx * (tx * 6 - 15) + 10);
  ty = ty * ty * ty * (ty * (ty * 6 - 15) + 10);
  float a = lattice(ix, iy, seed), b = lattice(ix + 1, iy, seed);
  float c = lattice(ix, iy + 1, seed), d = lattice(ix + 1, iy + 1, seed);
  float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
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

// Cellular noise: distances to the nearest and second-nearest random feature point (one per
// lattice cell) and a random value in [0, 1] that identifies the nearest one. Gives blocks,
// cobbles and cracks.
struct CellSample {
  float f1, f2, id;
};
inline CellSample cellular(float x, float y, uint32_t seed) {
  int32_t ix = static_cast<int32_t>(std::floor(x)), iy = static_cast<int32_t>(std::floor(y));
  CellSample c{1e9f, 1e9f, 0};
  for (int32_t j = -1; j <= 1; ++j)
    for (int32_t i = -1; i <= 1; ++i) {
      uint32_t h = noiseHash(ix + i, iy + j, seed);
      float px = ix + i + (h & 0xffff) / 65535.0f, py = iy + j + (h >> 16) / 65535.0f;
      float d = std::sqrt((px - x) * (px - x) + (py - y) * (py - y));
      if (d < c.f1) {
        c.f2 = c.f1;
        c.f1 = d;
        c.id = lattice(ix + i, iy + j, seed + 77);
      } else if (d < c.f2) {
        c.f2 = d;
      }
    }
  return c;
}

inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float smoothstep(float e0, float e1, float v) {
  float t = clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
inline float mixf(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace dg
