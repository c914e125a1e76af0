#pragma once
// The game's tables are fixed, 1-based arrays (element 0 unused) whose index is checked: an index
// out of range is a bug that a test or the sanitizer build catches, never silent corruption.
#include <array>
#include <cassert>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

namespace pm {

[[noreturn]] inline void tableIndexFault(long index, long size) {
  std::fprintf(stderr, "table index %ld outside 0..%ld\n", index, size - 1);
  std::abort();
}

// N elements, indices 0..N-1.
template <typename T, std::size_t N>
struct Arr {
  std::array<T, N> v{};

  T& operator[](long i) {
    check(i);
    return v[static_cast<std::size_t>(i)];
  }
  const T& operator[](long i) const {
    check(i);
    return v[static_cast<std::size_t>(i)];
  }
  static constexpr long size() { return static_cast<long>(N); }
  void fill(const T& x) { v.fill(x); }
  void clear() { v.fill(T{}); }

 private:
  static void check(long i) {
#if PM_CHECK_BOUNDS
    if (i < 0 || i >= static_cast<long>(N)) tableIndexFault(i, static_cast<long>(N));
#endif
  }
};

// Two indices: (i, j) with i in 0..N-1 and j in 0..M-1.
template <typename T, std::size_t N, std::size_t M>
struct Arr2 {
  std::array<T, N * M> v{};

  T& operator()(long i, long j) { return v[index(i, j)]; }
  const T& operator()(long i, long j) const { return v[index(i, j)]; }
  void fill(const T& x) { v.fill(x); }
  void clear() { v.fill(T{}); }

 private:
  static std::size_t index(long i, long j) {
#if PM_CHECK_BOUNDS
    if (i < 0 || i >= static_cast<long>(N)) tableIndexFault(i, static_cast<long>(N));
    if (j < 0 || j >= static_cast<long>(M)) tableIndexFault(j, static_cast<long>(M));
#endif
    return static_cast<std::size_t>(i) * M + static_cast<std::size_t>(j);
  }
};

}  // namespace pm
