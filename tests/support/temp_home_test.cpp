// The test support's temporary folders: removed at exit when made by the process itself, and
// nothing else is ever removed.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/owned_dir.h"
#include "support/temp_home.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Runs this test binary again with one test and `report` in its environment; returns its exit code.
int runChild(const std::string& test, const std::string& report) {
  std::string filter = "--gtest_filter=" + test;
  const char* argv[] = {"pm_tests", filter.c_str(), "--gtest_also_run_disabled_tests", nullptr};
  setenv("PM_TEMP_HOME_REPORT", report.c_str(), 1);
  pid_t pid = 0;
  int rc = posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(argv), environ);
  unsetenv("PM_TEMP_HOME_REPORT");
  if (rc != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Run only as the child above: says which folder is its home, and makes a second folder of the
// very same shape that its exit must leave alone.
TEST(TempHomeChild, DISABLED_ReportsItsFolders) {
  const char* report = std::getenv("PM_TEMP_HOME_REPORT");
  if (!report) GTEST_SKIP();
  std::string home = pmtest::temporaryHome();
  std::string lookalike = pmtest::makeOwnedTempDir("pellomira-test-" + std::to_string(getpid()) + "-");
  ASSERT_FALSE(lookalike.empty());
  std::ofstream(report) << home << "\n" << lookalike << "\n";
  ASSERT_TRUE(fs::is_directory(home));
}

TEST(TempHome, ChildRemovesExactlyItsOwnFolderAtExit) {
  std::string report = pmtest::makeTempDir("child") + "/report.txt";
  ASSERT_EQ(runChild("TempHomeChild.DISABLED_ReportsItsFolders", report), 0);
  std::ifstream in(report);
  std::string home, lookalike;
  std::getline(in, home);
  std::getline(in, lookalike);
  ASSERT_FALSE(home.empty());
  ASSERT_FALSE(lookalike.empty());
  EXPECT_NE(home, lookalike);
  EXPECT_FALSE(fs::exists(home)) << home;
  EXPECT_TRUE(fs::is_directory(lookalike)) << lookalike;
  std::error_code ec;
  fs::remove(lookalike, ec);
}

TEST(TempHome, IsAFreshMkdtempFolderUnderTheTemporaryDirectory) {
  fs::path home = pmtest::temporaryHome();
  EXPECT_TRUE(fs::is_directory(home));
  EXPECT_EQ(home.parent_path(), fs::path(pmtest::temporaryDirectory()));
  EXPECT_TRUE(pmtest::isOwnedTempDirShape(home, "pellomira-test-" + std::to_string(getpid()) + "-"));
}

// A death test of the "threadsafe" style runs this program again, and the child ends with _exit,
// so nothing it made in the temporary directory could go with it: it works inside our folder.
TEST(TempHome, ADeathTestRunAgainLeavesNothingInTheTemporaryDirectory) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::ofstream(pmtest::temporaryHome() + "/child-of-" + std::to_string(getppid())) << "x";
        _exit(0);
      },
      ::testing::ExitedWithCode(0), "");
  // The child's mark names its parent (us, whatever else runs beside us); it lies in a folder of
  // the temporary directory or one below.
  const std::string mark = "child-of-" + std::to_string(getpid());
  std::vector<std::string> found;
  std::error_code ec;
  const auto skip = fs::directory_options::skip_permission_denied;
  fs::recursive_directory_iterator it(pmtest::temporaryDirectory(), skip, ec);
  for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->path().filename() == mark) found.push_back(it->path().string());
    if (it.depth() >= 2) it.disable_recursion_pending();
  }
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].rfind(pmtest::temporaryHome() + "/", 0), 0u) << found[0];
}

TEST(OwnedTempDir, RefusesEveryPathItDidNotMake) {
  pmtest::OwnedTempDir mine("pellomira-guard-");
  ASSERT_FALSE(mine.path().empty());
  std::string tmp = pmtest::temporaryDirectory();
  fs::create_directories(mine.path() + "/inner");
  std::ofstream(mine.path() + "/file.txt") << "x";
  std::string link = tmp + "/pellomira-guard-LINKED";
  fs::create_directory_symlink(mine.path() + "/inner", link);
  struct Case {
    std::string path, prefix;
  } refused[] = {
      {"", "pellomira-guard-"},
      {"/", "pellomira-guard-"},
      {".", "pellomira-guard-"},
      {"..", "pellomira-guard-"},
      {"pellomira-guard-ABCDEF", "pellomira-guard-"},
      {tmp, "pellomira-guard-"},
      {tmp + "/", "pellomira-guard-"},
      {mine.path() + "/inner", "pellomira-guard-"},
      {mine.path() + "/file.txt", "pellomira-guard-"},
      {mine.path() + "/..", "pellomira-guard-"},
      {mine.path() + "/inner/..", "pellomira-guard-"},
      {mine.path(), "pellomira-other-"},
      {mine.path(), ""},
      {link, "pellomira-guard-"},
      {tmp + "/pellomira-guard-NOSUCH", "pellomira-guard-"},
  };
  for (const auto& c : refused) EXPECT_FALSE(pmtest::removeOwnedTempDir(c.path, c.prefix)) << "[" << c.path << "]";
  EXPECT_TRUE(fs::is_directory(mine.path() + "/inner"));
  EXPECT_TRUE(fs::exists(mine.path() + "/file.txt"));
  fs::remove(link);

  pmtest::OwnedTempDir other("pellomira-guard-");
  EXPECT_TRUE(pmtest::removeOwnedTempDir(other.path(), "pellomira-guard-"));
  EXPECT_FALSE(fs::exists(other.path()));
}

}  // namespace
