// Where a run of the generator may write: the check that refuses the root folder, the kernel's
// folders and the home folder, in every spelling of their paths; and two runs into one folder,
// each in a working folder of its own that the other leaves alone.
#include "outfolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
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

// What a run writes into its working folder, in short: a data set whose one file names the run.
bool writeDataSet(const std::string& work, const std::string& run) {
  std::error_code ec;
  fs::create_directories(work + "/dataEN", ec);
  std::ofstream(work + "/dataEN/run.txt") << run;
  std::ofstream(work + "/icon.ico") << run;
  return !ec && fs::exists(work + "/icon.ico");
}

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first run, in a process of its own: it begins, says where its working folder is, waits
// until it is told to go on, then writes its data set and finishes. Exits 0 when all went well.
[[noreturn]] void firstRun(const std::string& out, int toParent, int fromParent) {
  std::string work;
  bool ok = dg::beginOutput(out, work).empty();
  const std::string said = ok ? work : "";
  ok = ::write(toParent, said.c_str(), said.size() + 1) == static_cast<ssize_t>(said.size() + 1) && ok;
  char go = 0;
  ok = ::read(fromParent, &go, 1) == 1 && ok;
  ok = ok && writeDataSet(work, "first") && dg::finishOutput(out, work).empty();
  ::_exit(ok ? 0 : 1);
}

// A second run into the folder of a first that is still writing: its clean-up of stopped runs
// removes the folder a run left when it was stopped, but not the first's, and both complete.
TEST(OutputFolder, ASecondRunLeavesTheWorkingFolderOfALiveRunAlone) {
  pmtest::OwnedTempDir dir("pellomira-outfolder-");
  ASSERT_FALSE(dir.path().empty());
  const std::string out = dir.path() + "/out";
  int up[2], down[2];
  ASSERT_EQ(::pipe(up), 0);
  ASSERT_EQ(::pipe(down), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) firstRun(out, up[1], down[0]);
  ::close(up[1]);
  ::close(down[0]);
  std::string first;
  for (char c; ::read(up[0], &c, 1) == 1 && c != '\0';) first += c;
  EXPECT_FALSE(first.empty()) << "the first run did not begin";

  // Left by a run that was stopped: no one holds it.
  const std::string stopped = out + "/.pellomira-datagen-run-stoppd";
  fs::create_directory(stopped);
  std::string second;
  EXPECT_EQ(dg::beginOutput(out, second), "");
  EXPECT_TRUE(fs::is_directory(first)) << "the second run removed the first's working folder";
  EXPECT_FALSE(fs::exists(stopped)) << "a stopped run's folder stays";

  EXPECT_EQ(::write(down[1], "g", 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the first run did not complete";
  EXPECT_EQ(contents(out + "/dataEN/run.txt"), "first");
  ::close(up[0]);
  ::close(down[1]);

  ASSERT_TRUE(writeDataSet(second, "second"));
  EXPECT_EQ(dg::finishOutput(out, second), "");
  EXPECT_EQ(contents(out + "/dataEN/run.txt"), "second");
  std::set<std::string> left;
  for (const auto& e : fs::directory_iterator(out)) left.insert(e.path().filename().string());
  EXPECT_EQ(left, (std::set<std::string>{".pellomira-datagen", "dataEN", "icon.ico"}));
}

}  // namespace
