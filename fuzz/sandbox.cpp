/*
 * Builds and resets the world each fuzz input runs in. sandbox() makes one temporary folder per
 * process on its first call, holding user/ and data/dataEN/, and userFolder and dataFolder derive
 * their paths from it. freshGame empties the user folder and restarts graphics, audio, globals and
 * input before each input. InDataFolder switches the current directory to the data folder and
 * back, and forgets the file index both times. check ends the process with a message so the
 * failing input is kept.
 */
#include "sandbox.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits.h>
#include <vector>

#include "platform/globals.h"
#include "core/pellomira.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/gfx.h"
#include "platform/gfx_internal.h"
#include "platform/input.h"
#include "support/owned_dir.h"

namespace fs = std::filesystem;

namespace pmfuzz {
namespace {

std::string makeSandbox() {
  std::string root = pmtest::processTempDir("pellomira-fuzz");
  // An empty path means no folder could be made; no input can run without the sandbox, so the
  // process stops at once.
  if (root.empty()) {
    std::fprintf(stderr, "fuzz: cannot make a temporary folder\n");
    std::abort();
  }
  fs::create_directories(root + "/user");
  fs::create_directories(root + "/data/dataEN");
  return root;
}

}  // namespace

const std::string& sandbox() {
  // A function-local static: the folder is made only on the first call, and every later call
  // returns the same path.
  static const std::string root = makeSandbox();
  return root;
}

std::string userFolder() { return sandbox() + "/user/"; }
std::string dataFolder() { return sandbox() + "/data"; }

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
  fs::path p(path);
  // A bare file name has no parent path, so no folder is created for it.
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  out.close();
  // Checking after close also catches a failure to flush the buffered bytes, not only a failure to
  // open or write.
  check(!out.fail(), "the input is written to the sandbox");
}

void writeFile(const std::string& path, const std::string& bytes) {
  writeFile(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

void writePlaceholderPng(const std::string& path) {
  fs::create_directories(fs::path(path).parent_path());
  check(pm::gfx::detail::writePng(path, 2, 2, std::vector<uint32_t>(4, 0x808080ffu)),
        "a placeholder picture is written");
}

void freshGame() {
  // Each input starts from an empty user folder, so no file of an earlier input takes part.
  std::error_code ec;
  // The error_code overloads keep a missing folder or an unremovable entry from throwing; such an
  // entry is simply left.
  for (const auto& e : fs::directory_iterator(userFolder(), ec)) fs::remove_all(e.path(), ec);
  pm::gfx::shutdown();
  pm::audio::shutdown();
  pm::resetglobals();
  pm::input::reset();
  pm::gfx::init(pm::gfx::Backend::null);
  pm::gfx::openDisplay(false);
  // Assigned after resetglobals so the reset cannot put userpath back to its start-up value.
  pm::userpath = userFolder();
}

// The previous directory is captured in the initializer list, before the body changes it.
InDataFolder::InDataFolder() : previous_(fs::current_path().string()) {
  fs::current_path(dataFolder());
  pm::files::forgetIndex();
}

InDataFolder::~InDataFolder() {
  std::error_code ec;
  // The error_code overload keeps the destructor from throwing if the previous directory is gone.
  fs::current_path(previous_, ec);
  pm::files::forgetIndex();
}

void check(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: a property does not hold: %s\n", what);
  std::abort();
}

}  // namespace pmfuzz
