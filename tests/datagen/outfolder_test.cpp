// Where a run of the generator may write: the check that refuses the root folder, the kernel's
// folders and the home folder, in every spelling of their paths.
#include "outfolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "support/owned_dir.h"

namespace fs = std::filesystem;

namespace {

// Sets HOME for the scope of a test and puts the earlier value back.
class HomeFor {
 public:
  explicit HomeFor(const std::string& home) {
    if (const char* h = std::getenv("HOME")) earlier_ = h;
    ::setenv("HOME", home.c_str(), 1);
  }
  ~HomeFor() {
    if (earlier_)
      ::setenv("HOME", earlier_->c_str(), 1);
    else
      ::unsetenv("HOME");
  }

 private:
  std::optional<std::string> earlier_;
};

std::string replaced(std::string s, const std::string& name, const std::string& by) {
  for (size_t at = s.find(name); at != std::string::npos; at = s.find(name, at + by.size()))
    s.replace(at, name.size(), by);
  return s;
}

TEST(OutputFolder, RefusesTheRootTheKernelFoldersAndTheHomeInEverySpelling) {
  pmtest::OwnedTempDir tmp("pellomira-outfolder-");
  pmtest::OwnedTempDir home("pellomira-outfolder-home-");
  ASSERT_FALSE(tmp.path().empty() || home.path().empty());
  fs::create_directory_symlink("/", tmp.path() + "/root-link");
  fs::create_directory_symlink("/dev", tmp.path() + "/dev-link");
  HomeFor homeFor(home.path());
  struct Row {
    const char* out;  // {tmp} and {home} stand for the two folders above
    bool refused;
  };
  const Row rows[] = {
      {"/", true},
      {"//", true},
      {"/.", true},
      {"/dev/..", true},
      {"/pellomira-datagen-none/..", true},  // the folder a run would make, and back up
      {"/pellomira-datagen-none/../", true},
      {"{tmp}/root-link", true},
      {"{tmp}/root-link/", true},
      {"{tmp}/none/../root-link", true},
      {"/dev", true},
      {"/dev/", true},
      {"/dev/pellomira-datagen-none", true},
      {"/dev/pts", true},
      {"/dev/shm/../pellomira-datagen-none", true},
      {"{tmp}/dev-link", true},
      {"{tmp}/dev-link/pellomira-datagen-none", true},
      {"{tmp}/none/../dev-link/new", true},
      {"/proc", true},
      {"/proc/self", true},
      {"/sys", true},
      {"/sys/pellomira-datagen-none", true},
      {"{home}", true},
      {"{home}/", true},
      {"{home}/none/..", true},
      {"{tmp}", false},
      {"{tmp}/new/deeper", false},
      {"{tmp}/devices", false},
      {"{home}/data", false},
      {"/devices-pellomira-datagen-none", false},
  };
  for (const Row& row : rows) {
    const std::string out = replaced(replaced(row.out, "{tmp}", tmp.path()), "{home}", home.path());
    EXPECT_EQ(!dg::forbiddenOutput(out).empty(), row.refused) << row.out << ": " << dg::forbiddenOutput(out);
  }
  // A shared memory folder is for anyone's files, as a temporary folder is.
  if (fs::is_directory("/dev/shm")) {
    EXPECT_EQ(dg::forbiddenOutput("/dev/shm/pellomira-datagen-none"), "");
  }
}

}  // namespace
