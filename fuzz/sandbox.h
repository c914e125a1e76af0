#pragma once
// The world a fuzz input runs in: one temporary folder per process with a user folder and a
// data folder, fresh globals for every input, and a check that stops the run loudly.
#include <cstddef>
#include <cstdint>
#include <string>

namespace pmfuzz {

// <temporary directory>/pellomira-fuzz-<pid>-XXXXXX, made on first use and removed at exit.
const std::string& sandbox();
// The game's user data folder for the inputs, with a trailing '/'.
std::string userFolder();
// The folder that holds dataEN/ for the inputs.
std::string dataFolder();

// Writes the bytes to the file (creating its folders), replacing what was there.
void writeFile(const std::string& path, const uint8_t* data, size_t size);
void writeFile(const std::string& path, const std::string& bytes);
// A small opaque PNG, for data files the game needs beside the one being fuzzed.
void writePlaceholderPng(const std::string& path);

// Frees every image and sound of the previous input, puts every global back to its start-up
// value, opens the null display and points the user folder at the sandbox, emptied.
void freshGame();

// Makes the data folder the current directory for its lifetime, as start-up does for the game.
class InDataFolder {
 public:
  InDataFolder();
  ~InDataFolder();
  InDataFolder(const InDataFolder&) = delete;
  InDataFolder& operator=(const InDataFolder&) = delete;

 private:
  std::string previous_;
};

// A property every input must keep; a broken one ends the process with the message, so the
// fuzzer keeps the input and the replay test fails on it.
void check(bool holds, const char* what);

}  // namespace pmfuzz
