#pragma once
// Every reader of bytes from outside the program (user files, data files, media, the icon, a
// saved board) has one entry function here. libFuzzer calls it for each generated input, and
// the test suite calls it for each input kept under tests/fuzz/regressions/<name>/, so a defect
// found once stays found. An entry returns normally for every input; a crash, a sanitizer
// report or a broken check() is a defect.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace pmfuzz {

using Entry = void (*)(const uint8_t* data, size_t size);

struct Target {
  const char* name;   // also the folder name of its seeds and kept inputs
  Entry run;
  const char* reads;  // what the input stands for
  // The file is rows of 32-bit integers whose meaningful fields sit at its head and tail (the
  // middle is board cells): the fuzzer changes those more often (mutate.h).
  bool fieldRows = false;
};

const std::vector<Target>& targets();
// nullptr when no target has that name.
const Target* findTarget(std::string_view name);

// The entries, by the kind of file they read (userfiles.cpp, datafiles.cpp, media.cpp,
// resume.cpp).
void settingsFile(const uint8_t* data, size_t size);
void playerFile(const uint8_t* data, size_t size);
void adChampionsFile(const uint8_t* data, size_t size);
void singleChampionsFile(const uint8_t* data, size_t size);
void singleLevelChampionsFile(const uint8_t* data, size_t size);
void levelFile(const uint8_t* data, size_t size);
void fontDescription(const uint8_t* data, size_t size);
void directionFile(const uint8_t* data, size_t size);
void pngImage(const uint8_t* data, size_t size);
void jpegImage(const uint8_t* data, size_t size);
void oggSound(const uint8_t* data, size_t size);
void wavSound(const uint8_t* data, size_t size);
void oggMusic(const uint8_t* data, size_t size);
void iconFile(const uint8_t* data, size_t size);
void resumeBoard(const uint8_t* data, size_t size);

}  // namespace pmfuzz
