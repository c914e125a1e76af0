#include "support/temp_home.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits.h>

#include "support/owned_dir.h"

namespace fs = std::filesystem;

namespace pmtest {
namespace {

std::string g_root;  // set once in main, before any test runs

void fail(const char* what) {
  std::fprintf(stderr, "test support: %s\n", what);
  std::_Exit(2);
}

constexpr const char* homePrefix = "pellomira-test";
constexpr const char* homeVariable = "PM_TEST_HOME";  // the folder of the process that set it

// A new folder inside the parent process's temporary folder, "" when the parent has none: only a
// folder of the exact shape the parent's own pid gives is taken for it.
std::string folderInParentsHome() {
  const char* parent = std::getenv(homeVariable);
  const std::string prefix = std::string(homePrefix) + "-" + std::to_string(getppid()) + "-";
  if (!parent || !isOwnedTempDirShape(parent, prefix)) return "";
  const std::string folder = std::string(parent) + "/death-test-" + std::to_string(getpid());
  std::error_code ec;
  return fs::create_directory(folder, ec) ? folder : "";
}

}  // namespace

void useTemporaryHome(bool deathTestChild) {
  if (!g_root.empty()) return;
  g_root = deathTestChild ? folderInParentsHome() : "";
  if (g_root.empty()) g_root = processTempDir(homePrefix);
  if (g_root.empty()) fail("cannot make a temporary folder");
  setenv(homeVariable, g_root.c_str(), 1);
  if (std::getenv("PM_TEST_LOG_REMOVAL")) std::fprintf(stderr, "pm-test-home made [%s]\n", g_root.c_str());
  fs::create_directories(g_root + "/home");
  fs::create_directories(g_root + "/xdg");
  setenv("HOME", (g_root + "/home").c_str(), 1);
  setenv("XDG_DATA_HOME", (g_root + "/xdg").c_str(), 1);
}

std::string temporaryHome() { return g_root; }

std::string makeTempDir(const std::string& name) {
  static std::atomic<int> counter{0};
  if (g_root.empty()) fail("makeTempDir before useTemporaryHome");
  fs::path p = fs::path(g_root) / (name + "-" + std::to_string(counter++));
  fs::create_directories(p);
  return p.string();
}

std::string dataRoot() { return PM_DATA_ROOT; }

std::string outputDir() {
  fs::create_directories(PM_TEST_OUTPUT);
  return PM_TEST_OUTPUT;
}

}  // namespace pmtest
