#include "platform/random.h"

#include <cmath>
#include <utility>

#include "platform/globals.h"

namespace pm::rnd {

namespace {

// xoshiro256** seeded through splitmix64: small, fast, and defined bit for bit, so a seeded run
// gives the same numbers with every compiler and standard library.
uint64_t state[4];
uint64_t seeded = 0;

uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t next() {
  uint64_t result = rotl(state[1] * 5, 7) * 9;
  uint64_t t = state[1] << 17;
  state[2] ^= state[0];
  state[3] ^= state[1];
  state[1] ^= state[2];
  state[0] ^= state[3];
  state[2] ^= t;
  state[3] = rotl(state[3], 45);
  return result;
}

void resetRandom() { seed(0); }
PM_REGISTER_RESET(resetRandom);
[[maybe_unused]] const bool seededAtStart = (resetRandom(), true);

}  // namespace

void seed(uint64_t s) {
  seeded = s;
  for (uint64_t& word : state) word = splitmix(s);
}

uint64_t lastSeed() { return seeded; }

State saveState() {
  State s;
  for (int i = 0; i < 4; ++i) s.words[i] = state[i];
  return s;
}

void restoreState(const State& s) {
  for (int i = 0; i < 4; ++i) state[i] = s.words[i];
}

int Rand(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  uint64_t range = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1;
  // Reject the top partial block so every value of the range is equally likely.
  uint64_t limit = UINT64_MAX - (UINT64_MAX % range + 1) % range;
  uint64_t x;
  do x = next();
  while (x > limit);
  return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(x % range));
}

float Rnd(float lo, float hi) {
  float unit = static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);  // 24 bits: [0, 1)
  float v = lo + unit * (hi - lo);
  if (lo < hi && v >= hi) v = std::nextafter(hi, lo);  // rounding must not reach hi
  return v;
}

}  // namespace pm::rnd
