#pragma once
// Whole-game runs inside the test process: the real start-up and frame loop on the null
// backend, with a user data folder of their own and scripted input.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/gfx.h"

namespace pmtest {

// Size, inode and modification time of every file of a folder, to prove nothing was written.
struct FileStamp {
  uintmax_t size = 0;
  uintmax_t inode = 0;
  int64_t mtime = 0;
  bool operator==(const FileStamp&) const = default;
};
using FolderSnapshot = std::map<std::string, FileStamp>;
FolderSnapshot snapshot(const std::string& folder);

// The whole content of a file as bytes ("" when missing).
std::string readBytes(const std::string& path);
// The 32-bit little-endian integer at a byte offset of a file's content.
int32_t intAt(const std::string& bytes, size_t offset);
void writeBytes(const std::string& path, const std::string& bytes);

class GameHarness {
 public:
  // A fresh application-data folder (XDG_DATA_HOME) and fresh globals. The program folder is
  // the generated data's when it exists, else a temporary one with an empty data folder, so the
  // runs that need no particular image work without data.
  GameHarness();
  // The same with a program folder of the caller's choice (one that holds dataEN/ and icon.ico).
  explicit GameHarness(const std::string& programFolder);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  // Runs start-up on the null backend (or the software one, for screenshots), without the
  // single-instance lock; returns what pm::startup returns (-1 when the frame loop may run).
  int start(pm::gfx::Backend backend = pm::gfx::Backend::null);
  // Runs n passes of the frame loop (without waiting for the tick).
  void frames(int n);
  // Runs passes until close is set or the limit is reached; returns the passes run.
  int framesUntilClose(int limit);

  bool hasData() const { return hasData_; }
  const std::string& programFolder() const { return programFolder_; }
  const std::string& appData() const { return appData_; }
  // The game's own user data folder, with a trailing '/'.
  std::string userFolder() const;

 private:
  std::string programFolder_;
  std::string appData_;
  std::string oldDir_;
  bool hasData_ = false;
};

}  // namespace pmtest
