// The generator's command line never writes where it should not: an empty output path, the root
// folder, the kernel's folders (/dev, /proc, /sys), the home folder, a folder whose dataEN/icon.ico
// it did not make, or a link at any name it writes is refused; a write that fails is an error.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/owned_dir.h"

namespace fs = std::filesystem;

namespace {

// Runs the generator on `out`, with `env` ("NAME=value ...") before it.
int runDatagen(const std::string& out, const std::string& env = "") {
  std::string cmd = env + " '" + DATAGEN_PROGRAM + "' '" + out + "' >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

size_t entriesBelow(const std::string& dir) {
  size_t n = 0;
  std::error_code ec;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) ++n;
  return n;
}

TEST(DatagenCommand, RefusesAnEmptyOutputPath) { EXPECT_EQ(runDatagen(""), 2); }

// Runs the generator on `out` where it can write nothing into the root folder or the kernel's
// folders, whatever it does: in a mount namespace of its own in which they are read-only, or as a
// user who cannot write there. Returns its exit status, or kNoSafeRoot when neither is had here.
constexpr int kNoSafeRoot = -2;
int runDatagenOnReadOnlyRoot(const std::string& out) {
  const std::string readOnly =
      "unshare --mount --propagation private sh -c 'for m in / /dev /proc /sys; do "
      "! mountpoint -q \"$m\" || mount -o remount,bind,ro \"$m\" || exit 1; done; exec \"$0\" \"$@\"' ";
  static const int probe = std::system((readOnly + "sh -c 'exit 77' 2>/dev/null").c_str());
  if (WIFEXITED(probe) && WEXITSTATUS(probe) == 77) {
    const int status =
        std::system((readOnly + "'" + DATAGEN_PROGRAM + "' '" + out + "' >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  if (::access("/", W_OK) != 0 && ::access("/dev", W_OK) != 0) return runDatagen(out);
  return kNoSafeRoot;
}

// Refused (exit 2), not failed: the refusal comes before anything is made there.
TEST(DatagenCommand, RefusesTheRootAndTheKernelFolders) {
  for (const char* out :
       {"/", "/.", "/dev/..", "/pellomira-datagen-none/..", "/dev", "/dev/pellomira-datagen-none"}) {
    const int rc = runDatagenOnReadOnlyRoot(out);
    if (rc == kNoSafeRoot)
      GTEST_SKIP() << "no read-only root here (unshare needs root) and the root is writable";
    EXPECT_EQ(rc, 2) << out;
  }
  EXPECT_FALSE(fs::exists(fs::symlink_status("/.pellomira-datagen")));
  EXPECT_FALSE(fs::exists(fs::symlink_status("/dev/.pellomira-datagen")));
}

TEST(DatagenCommand, RefusesTheHomeFolder) {
  pmtest::OwnedTempDir home("pellomira-datagen-home-");
  ASSERT_FALSE(home.path().empty());
  for (const std::string& out : {home.path(), home.path() + "/", home.path() + "/."}) {
    EXPECT_EQ(runDatagen(out, "HOME='" + home.path() + "'"), 2) << out;
    EXPECT_EQ(entriesBelow(home.path()), 0u) << out;
  }
}

// A folder that an earlier run made, in which one of the names datagen writes (or its marker) has
// become a link to someone else's file or folder: the run stops, and nothing is written through
// the link.
TEST(DatagenCommand, NeverWritesThroughALink) {
  struct Case {
    const char* name;
    bool toFolder;
  };
  for (const Case& c : {Case{"dataEN", true}, Case{"icon.ico", false}, Case{".pellomira-datagen", false}}) {
    pmtest::OwnedTempDir dir("pellomira-datagen-cmd-");
    pmtest::OwnedTempDir elsewhere("pellomira-datagen-else-");
    ASSERT_FALSE(dir.path().empty() || elsewhere.path().empty());
    if (std::string(c.name) != ".pellomira-datagen") std::ofstream(dir.path() + "/.pellomira-datagen") << "written by datagen\n";
    // What lies elsewhere: a folder laid out like a data set, or a single file.
    std::string target = elsewhere.path() + (c.toFolder ? "" : "/precious.txt");
    if (c.toFolder) fs::create_directories(elsewhere.path() + "/BG/bg1");
    std::ofstream(c.toFolder ? elsewhere.path() + "/BG/bg1/direction.txt" : target) << "keep";
    const size_t before = entriesBelow(elsewhere.path());
    fs::create_symlink(target, dir.path() + "/" + c.name);

    EXPECT_EQ(runDatagen(dir.path()), 1) << c.name;
    EXPECT_TRUE(fs::is_symlink(dir.path() + "/" + c.name)) << c.name;
    EXPECT_TRUE(contents(c.toFolder ? elsewhere.path() + "/BG/bg1/direction.txt" : target) == "keep") << c.name;
    EXPECT_EQ(entriesBelow(elsewhere.path()), before) << c.name;
  }
}

TEST(DatagenCommand, LeavesAFolderItDidNotMakeAlone) {
  pmtest::OwnedTempDir dir("pellomira-datagen-cmd-");
  ASSERT_FALSE(dir.path().empty());
  fs::create_directories(dir.path() + "/dataEN");
  std::ofstream(dir.path() + "/dataEN/precious.txt") << "keep";
  EXPECT_NE(runDatagen(dir.path()), 0);
  EXPECT_TRUE(fs::exists(dir.path() + "/dataEN/precious.txt"));
  EXPECT_FALSE(fs::exists(dir.path() + "/dataEN/levelz"));
}

TEST(DatagenCommand, AFailedWriteEndsInAnError) {
  pmtest::OwnedTempDir dir("pellomira-datagen-cmd-");
  ASSERT_FALSE(dir.path().empty());
  std::ofstream(dir.path() + "/.pellomira-datagen") << "written by datagen\n";
  fs::create_directories(dir.path() + "/icon.ico/in-the-way");
  EXPECT_EQ(runDatagen(dir.path()), 1);
  EXPECT_TRUE(fs::is_directory(dir.path() + "/icon.ico/in-the-way"));
}

}  // namespace
