// The game under a real X server of its own (Xvfb; skipped where there is none): the display
// going away while the game runs, and the box of a fatal error.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/pellomira.h"
#include "platform/os.h"
#include "support/child_process.h"
#include "support/game_harness.h"
#include "support/temp_home.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> environmentOn(const pmtest::PrivateXServer& x, const std::string& appData) {
  return {"DISPLAY=" + x.display(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "XDG_DATA_HOME=" + appData};
}

std::string userFolder(const std::string& appData) { return appData + "/" + pm::userfoldername; }

// True once `path` holds something, false after `seconds`.
bool waitForContent(const std::string& path, int seconds) {
  for (int i = 0; i < seconds * 100; ++i) {
    std::error_code ec;
    if (fs::file_size(path, ec) > 0 && !ec) return true;
    usleep(10000);
  }
  return false;
}

// The X server ending under the running game (a crash, a logout) ends the game as a quit
// signal does: the quit saves are made, the audio device is closed, exit 1 with a word why.
TEST(RealDisplay, LostWhileTheGameRunsEndsItWithTheQuitSaves) {
  const std::string program = PM_GAME_PROGRAM;
  if (!fs::is_directory(fs::path(program).parent_path() / "dataEN")) GTEST_SKIP() << "no data beside the game";
  pmtest::PrivateXServer x;
  if (!x.running()) GTEST_SKIP() << "no Xvfb";
  const std::string appData = pmtest::makeTempDir("lost-display");
  const std::string frames = appData + "/frames.txt";
  std::vector<std::string> env = environmentOn(x, appData);
  env.push_back("PELLOMIRA_FRAMELOG=" + frames);
  pmtest::Child game = pmtest::spawn({program}, env, pmtest::Output::stdoutAndStderr);
  // The frame log is written a second of frames at a time: the frame loop runs.
  ASSERT_TRUE(waitForContent(frames, 60)) << "the game never reached its frame loop";
  const auto before = pmtest::snapshot(userFolder(appData));
  x.stop();
  std::string said;
  pmtest::waitToSay(game, "display was lost", 20, said);
  const pmtest::Ending e = pmtest::waitEnd(game, 20000);
  ASSERT_TRUE(e.ended) << "still running 20 s after the display went";
  ASSERT_TRUE(WIFEXITED(e.status)) << "ended by signal " << WTERMSIG(e.status);
  EXPECT_EQ(WEXITSTATUS(e.status), 1);
  EXPECT_NE(said.find("the connection to the display was lost"), std::string::npos) << said;
  const auto after = pmtest::snapshot(userFolder(appData));
  EXPECT_NE(after.at("settings.txt"), before.at("settings.txt")) << "the quit saves were not made";
  EXPECT_EQ(after.size(), before.size()) << "no temporary file left behind";
}

struct BoxCase {
  const char* name;
  int signal;
};

void PrintTo(const BoxCase& c, std::ostream* os) { *os << c.name; }

class FatalErrorBox : public ::testing::TestWithParam<BoxCase> {};

// The child that shows the game's error box: one child that is still there 0.3 s after it was
// first seen (SDL first tries a helper program, which fails at once where it is not installed),
// or 0 when the game ended without one (SDL's own box needs the X core fonts).
pid_t boxChild(const pmtest::Child& game) {
  for (int i = 0; i < 2000 && pmtest::alive(game.pid); ++i, usleep(10000)) {
    const std::vector<pid_t> first = pmtest::childrenOf(game.pid);
    if (first.size() != 1) continue;
    usleep(300000);
    if (pmtest::childrenOf(game.pid) == first) return first[0];
  }
  return 0;
}

// A fatal error shows its box from a child that SDL forks. Killed or told to end while the box
// shows, the game goes at once, and the box with it: nothing is left holding the instance lock
// that would keep every later start from running.
TEST_P(FatalErrorBox, GoesWithTheGameAndHoldsNoLock) {
  pmtest::PrivateXServer x;
  if (!x.running()) GTEST_SKIP() << "no Xvfb";
  const std::string appData = pmtest::makeTempDir("error-box");
  // Not a first start, so the lock is taken before the missing data ends the start.
  fs::create_directories(userFolder(appData));
  const std::string noData = pmtest::makeTempDir("no-data");
  pmtest::Child game =
      pmtest::spawn({PM_SIGNAL_CHILD, noData, "logo"}, environmentOn(x, appData), pmtest::Output::stdoutAndStderr);
  std::string said;
  ASSERT_TRUE(pmtest::waitToSay(game, "data folder is missing", 60, said)) << said;
  const pid_t box = boxChild(game);
  ASSERT_NE(box, 0) << "the game ended without showing its box";
  const std::string lock = userFolder(appData) + "PMVRT.lock";
  EXPECT_FALSE(pmtest::lockIsFree(lock)) << "the game holds its lock while the box shows";

  kill(game.pid, GetParam().signal);
  const pmtest::Ending e = pmtest::waitEnd(game, 10000);
  EXPECT_TRUE(e.ended) << "the game did not end while its box showed";
  bool boxGone = false;
  for (int i = 0; i < 1000 && !boxGone; ++i, usleep(10000)) boxGone = !pmtest::alive(box);
  EXPECT_TRUE(boxGone) << "the box outlived the game";
  if (!boxGone) kill(box, SIGKILL);
  EXPECT_TRUE(pmtest::lockIsFree(lock)) << "something still holds the lock";
}

INSTANTIATE_TEST_SUITE_P(Signals, FatalErrorBox,
                         ::testing::Values(BoxCase{"SIGTERM", SIGTERM}, BoxCase{"SIGKILL", SIGKILL}),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// A quit signal that came before the fatal error (the start was being ended anyway) leaves no
// box to wait on: the game ends at once.
TEST(FatalError, AfterAQuitSignalShowsNoBox) {
  pmtest::PrivateXServer x;
  if (!x.running()) GTEST_SKIP() << "no Xvfb";
  EXPECT_EXIT(
      {
        alarm(20);  // a box waiting for its click ends this as a failure
        setenv("DISPLAY", x.display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        pm::os::watchQuitSignals();
        raise(SIGTERM);
        pm::os::fatalExit("The game's data folder is missing.");
      },
      ::testing::ExitedWithCode(1), "data folder is missing");
}

}  // namespace
