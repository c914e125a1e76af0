#pragma once
// A mutator for files made of 32-bit integer rows (player, champions and level files). libFuzzer
// picks byte positions evenly, but in a 22 KB player file the fields that steer the game (levels,
// points, scroll offsets, the name) are the first 84 and the last few dozen bytes; the rest is
// board cells. So a quarter of the mutations work on the head, a quarter on the tail, a quarter
// put a value from the edges of the integer range into an aligned field, and the rest are
// libFuzzer's own. Only the fuzzer program links this (it calls LLVMFuzzerMutate).
#include <cstddef>
#include <cstdint>

namespace pmfuzz {

size_t mutateFieldRows(uint8_t* data, size_t size, size_t maxSize, unsigned seed);

}  // namespace pmfuzz
