#include "support/temp_home.h"

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace pmtest {
namespace {

fs::path& root() {
  static fs::path r;
  return r;
}

struct Cleanup {
  ~Cleanup() {
    std::error_code ec;
    if (!root().empty()) fs::remove_all(root(), ec);
  }
} cleanup;

}  // namespace

void useTemporaryHome() {
  root() = fs::temp_directory_path() / ("pellomira-test-" + std::to_string(getpid()));
  fs::remove_all(root());
  fs::create_directories(root() / "home");
  fs::create_directories(root() / "xdg");
  setenv("HOME", (root() / "home").c_str(), 1);
  setenv("XDG_DATA_HOME", (root() / "xdg").c_str(), 1);
}

std::string makeTempDir(const std::string& name) {
  static std::atomic<int> counter{0};
  fs::path p = root() / (name + "-" + std::to_string(counter++));
  fs::create_directories(p);
  return p.string();
}

std::string dataRoot() { return PM_DATA_ROOT; }

std::string outputDir() {
  fs::create_directories(PM_TEST_OUTPUT);
  return PM_TEST_OUTPUT;
}

}  // namespace pmtest
