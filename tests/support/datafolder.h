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

// A folder to fill with data files (paths relative to it); by default a fresh temporary one.
class TempData {
 public:
  TempData();
  // Writes into an existing folder instead.
  explicit TempData(const std::string& root);
  const std::string& root() const { return root_; }
  // Writes bytes to root/relative, creating the folders on the way.
  void write(const std::string& relative, const std::string& bytes) const;
  // A 16-bit mono PCM WAV file of `frames` silent-ish frames at `rate`.
  void writeWav(const std::string& relative, int frames, int rate = 44100) const;
  // A mono Ogg Vorbis file of `frames` frames at `rate`: a steady tone of `amplitude` (0: silence,
  // which takes only a few bytes a second). False when it could not be written.
  bool writeOgg(const std::string& relative, int frames, int rate, float amplitude = 0.5f) const;
  // An RGBA PNG of w x h pixels, all of one colour (0xAABBGGRR as the platform's pixels).
  void writePng(const std::string& relative, int w, int h, uint32_t rgba) const;

 private:
  std::string root_;
};

// The images start-up loads before the first logo screen.
std::vector<std::string> startupImageFiles();
// Writes a small grey placeholder (a PNG, also for the JPEG logo) for each start-up image below
// root, so that start-up and the logo screens run without the generated data set.
void writeStartupPlaceholders(const std::string& root);

// True when the generated data set is there and complete: every file of the generator's list.
bool haveGeneratedData();

// A program folder (a fresh temporary one named after `name`) whose data set and icon are the
// generated ones, linked entry by entry, except `replaced` (a path below dataEN/): no entry stands
// there, for the caller to put its own file in place. Returns the folder.
std::string generatedDataWithout(const std::string& name, const std::string& replaced);

}  // namespace pmtest
