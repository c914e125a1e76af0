/*
 * Runs the game in-process for tests. Each GameHarness points XDG_DATA_HOME at a fresh folder,
 * chooses a program folder, and resets the game globals and input. Tests then call start() and
 * frames() or framesUntilClose(), and the destructor shuts down audio and graphics and restores
 * the working directory. Free helpers stamp folders and read and write file bytes.
 */
#include "support/game_harness.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/fader.h"
#include "platform/globals.h"
#include "core/pellomira.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/input.h"
#include "support/datafolder.h"
#include "support/temp_home.h"

namespace fs = std::filesystem;

namespace pmtest {

FolderSnapshot snapshot(const std::string& folder) {
  FolderSnapshot s;
  std::error_code ec;
  // A missing folder yields an empty map through the error code. Entries that stat cannot read are
  // skipped, and the modification time is kept in nanoseconds.
  for (const auto& e : fs::directory_iterator(folder, ec)) {
    struct stat st {};
    if (::stat(e.path().c_str(), &st) != 0) continue;
    s[e.path().filename().string()] = {static_cast<uintmax_t>(st.st_size), static_cast<uintmax_t>(st.st_ino),
                                       static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
  }
  return s;
}

std::string readBytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Reads bytes offset+3 down to offset, so 01 00 00 00 gives 1. at() throws when fewer than four
// bytes remain.
int32_t intAt(const std::string& bytes, size_t offset) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; i--) v = (v << 8) | static_cast<unsigned char>(bytes.at(offset + i));
  return static_cast<int32_t>(v);
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  f << bytes;
}

// Without the generated data, start-up gets placeholder images instead.
GameHarness::GameHarness() {
  oldDir_ = fs::current_path().string();
  appData_ = makeTempDir("appdata");
  setenv("XDG_DATA_HOME", appData_.c_str(), 1);
  hasData_ = haveGeneratedData();
  if (hasData_) {
    programFolder_ = dataRoot();
  } else {
    // A missing data file ends the program, so start-up needs at least its own images.
    programFolder_ = makeTempDir("program");
    writeStartupPlaceholders(programFolder_);
  }
  pm::resetglobals();
  pm::input::reset();
}

GameHarness::GameHarness(const std::string& programFolder) {
  oldDir_ = fs::current_path().string();
  appData_ = makeTempDir("appdata");
  setenv("XDG_DATA_HOME", appData_.c_str(), 1);
  programFolder_ = programFolder;
  // Here data counts as present whenever dataEN is a directory; its contents are not checked.
  hasData_ = fs::is_directory(fs::path(programFolder) / "dataEN");
  pm::resetglobals();
  pm::input::reset();
}

// The directory is restored through an error code so the destructor never throws, and the file
// index is dropped for the restored folder.
GameHarness::~GameHarness() {
  pm::audio::shutdown();
  pm::gfx::shutdown();
  pm::input::reset();
  std::error_code ec;
  fs::current_path(oldDir_, ec);
  pm::files::forgetIndex();
}

int GameHarness::start(pm::gfx::Backend backend) {
  pm::StartOptions o;
  o.programFolder = programFolder_;
  o.backend = backend;
  // An empty lock name means start-up takes no single-instance lock.
  o.lockName = "";
  return pm::startup(o);
}

void GameHarness::frames(int n) {
  for (int i = 0; i < n; i++) pm::runframe();
}

// close is checked before each pass, so if it is already set, no pass runs and 0 is returned.
int GameHarness::framesUntilClose(int limit) {
  int n = 0;
  while (n < limit && pm::close != 1) {
    pm::runframe();
    n++;
  }
  return n;
}

std::string GameHarness::userFolder() const { return appData_ + "/" + pm::userfoldername; }

}  // namespace pmtest
