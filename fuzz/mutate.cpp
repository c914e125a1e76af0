/*
 * Implements the field-row mutator. mutateFieldRows picks, from its seed, one of four equally
 * likely strategies: libFuzzer's mutation on the first or the last 128 bytes, an edge value
 * written into one aligned 32-bit field, or libFuzzer's mutation of the whole input.
 */
#include "mutate.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <random>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace pmfuzz {

namespace {

constexpr size_t window = 128;

// libFuzzer's mutation applied to data[begin, end) alone; the window may grow or shrink.
size_t mutateWindow(uint8_t* data, size_t size, size_t maxSize, size_t begin, size_t end) {
  // The window may grow by all the spare capacity. For size 1000, maxSize 1100 and a 128-byte
  // window, room = 228.
  const size_t room = (end - begin) + (maxSize - size);
  std::vector<uint8_t> part(data + begin, data + end);
  // At least one byte, so the buffer handed to libFuzzer is never empty.
  part.resize(std::max<size_t>(room, 1));
  const size_t n = std::min(LLVMFuzzerMutate(part.data(), end - begin, room), room);
  // The tail is moved to its new place before the window is copied in. If the window grew, copying
  // first would overwrite the start of the tail.
  std::memmove(data + begin + n, data + end, size - end);
  std::memcpy(data + begin, part.data(), n);
  return size - (end - begin) + n;
}

int32_t edgeValue(std::minstd_rand& rng, int32_t old) {
  static const int32_t edges[] = {INT_MAX, INT_MAX - 1, INT_MAX - 29, INT_MIN, INT_MIN + 1,
                                  -1, 0, 1, 1 << 30, -(1 << 30)};
  switch (rng() % 4) {
    case 0: return edges[rng() % std::size(edges)];
    case 1: return static_cast<int32_t>(rng() % 600) - 50;  // the game's own small ranges
    // Steps the old value by +1 or −1 through unsigned arithmetic, so INT_MAX + 1 wraps to
    // INT_MIN.
    case 2: return static_cast<int32_t>(static_cast<uint32_t>(old) + (rng() % 2 ? 1u : ~0u));
    default: return static_cast<int32_t>(rng() ^ (rng() << 16));
  }
}

size_t setField(uint8_t* data, size_t size, std::minstd_rand& rng) {
  if (size < 4) return size;
  const size_t fields = size / 4;
  size_t f = rng() % fields;
  // Half the time the field is pulled into the first 32 fields or the last 16. For a 22000-byte
  // input, the 5500 fields narrow to 0..31 or 5484..5499.
  if (rng() % 2) f = rng() % 2 ? f % std::min<size_t>(fields, window / 4) : fields - 1 - f % std::min<size_t>(fields, 16);
  int32_t v;
  std::memcpy(&v, data + 4 * f, 4);
  v = edgeValue(rng, v);
  // The value is stored byte by byte, least significant first.
  for (int b = 0; b < 4; ++b) data[4 * f + b] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * b));
  return size;
}

}  // namespace

size_t mutateFieldRows(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  std::minstd_rand rng(seed);
  // An empty input, or one already over the limit, goes to libFuzzer unchanged. This also keeps
  // maxSize − size from underflowing in mutateWindow.
  if (size == 0 || maxSize < size) return LLVMFuzzerMutate(data, size, maxSize);
  // Inputs shorter than 128 bytes use the whole input as both head and tail window.
  const size_t w = std::min(size, window);
  switch (rng() % 4) {
    case 0: return mutateWindow(data, size, maxSize, 0, w);
    case 1: return mutateWindow(data, size, maxSize, size - w, size);
    case 2: return setField(data, size, rng);
    default: return LLVMFuzzerMutate(data, size, maxSize);
  }
}

}  // namespace pmfuzz
