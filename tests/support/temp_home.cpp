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

// The process's temporary folder lives in plain static arrays: they have no destructor, so the
// exit handler that removes the folder always reads the path it was given, whatever order the
// C++ run time tears objects down in.
char g_root[PATH_MAX];
char g_prefix[64];
pid_t g_owner = 0;

// Runs at exit. A forked child (a death test, say) inherits the handler but not the folder.
void removeTemporaryHome() {
  if (g_root[0] == '\0' || getpid() != g_owner) return;
  removeOwnedTempDir(g_root, g_prefix);
  g_root[0] = '\0';
}

void fail(const char* what) {
  std::fprintf(stderr, "test support: %s\n", what);
  std::_Exit(2);
}

}  // namespace

void useTemporaryHome() {
  if (g_root[0] != '\0') return;
  std::snprintf(g_prefix, sizeof g_prefix, "pellomira-test-%ld-", static_cast<long>(getpid()));
  std::string root = makeOwnedTempDir(g_prefix);
  if (root.empty() || root.size() >= sizeof g_root) fail("cannot make a temporary folder");
  std::memcpy(g_root, root.c_str(), root.size() + 1);
  g_owner = getpid();
  if (std::getenv("PM_TEST_LOG_REMOVAL")) std::fprintf(stderr, "pm-test-home made [%s]\n", g_root);
  if (std::atexit(removeTemporaryHome) != 0) fail("cannot register the temporary folder's removal");
  fs::create_directories(root + "/home");
  fs::create_directories(root + "/xdg");
  setenv("HOME", (root + "/home").c_str(), 1);
  setenv("XDG_DATA_HOME", (root + "/xdg").c_str(), 1);
}

std::string temporaryHome() { return g_root; }

std::string makeTempDir(const std::string& name) {
  static std::atomic<int> counter{0};
  if (g_root[0] == '\0') fail("makeTempDir before useTemporaryHome");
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
