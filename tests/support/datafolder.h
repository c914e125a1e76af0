#pragma once
// Data folders for tests: a small hand-made one in a temporary folder, or the generated one.
// Either is made the current directory for the test's lifetime, as start-up does for the game.
#include <cstdint>
#include <string>
#include <vector>

#include "support/temp_home.h"

namespace pmtest {

// Makes `folder` the current directory until destroyed; data paths are indexed afresh.
class InFolder {
 public:
  explicit InFolder(const std::string& folder);
  ~InFolder();
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::string previous_;
};

// A fresh temporary folder to fill with data files (paths relative to it).
class TempData {
 public:
  TempData();
  const std::string& root() const { return root_; }
  // Writes bytes to root/relative, creating the folders on the way.
  void write(const std::string& relative, const std::string& bytes) const;
  // A 16-bit mono PCM WAV file of `frames` silent-ish frames.
  void writeWav(const std::string& relative, int frames) const;
  // An RGBA PNG of w x h pixels, all of one colour (0xAABBGGRR as the platform's pixels).
  void writePng(const std::string& relative, int w, int h, uint32_t rgba) const;

 private:
  std::string root_;
};

// True when the generated data set is there (dataEN/ beside the tests).
bool haveGeneratedData();

}  // namespace pmtest
