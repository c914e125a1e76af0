// The generator's command line never writes where it should not: an empty output path, or a
// folder whose dataEN/icon.ico it did not make, is refused; a write that fails is an error.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/owned_dir.h"

namespace fs = std::filesystem;

namespace {

int runDatagen(const std::string& out) {
  std::string cmd = std::string("'") + DATAGEN_PROGRAM + "' '" + out + "' >/dev/null 2>&1";
  int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(DatagenCommand, RefusesAnEmptyOutputPath) { EXPECT_EQ(runDatagen(""), 2); }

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
