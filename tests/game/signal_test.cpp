// A logout, Ctrl-C or kill ends the game in order: real child processes of the game, each on one
// screen, get the signal and must end with the quit dialog's saves and exit 0. How fast they end
// is measured, not asserted (about a tenth of a second on an idle machine): a loaded test machine
// running the sanitizer build can take several times that, and a hang still fails the test.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/pellomira.h"
#include "support/child_process.h"
#include "support/datafolder.h"
#include "support/game_harness.h"
#include "support/temp_home.h"

namespace {

using pmtest::Child;
using pmtest::Ending;
using pmtest::waitEnd;

// Starts `argv` with the game's user data below `appData`, the dummy drivers and, optionally,
// one signal ignored as a shell's nohup would leave it.
Child spawn(const std::vector<std::string>& argv, const std::string& appData, int ignored = 0) {
  return pmtest::spawn(argv, {"XDG_DATA_HOME=" + appData, "SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"},
                       pmtest::Output::stdoutOnly, ignored);
}

// True once the child printed "ready" (it has reached its screen), false after `seconds`.
bool ready(const Child& c, int seconds) {
  std::string said;
  return pmtest::waitToSay(c, "ready\n", seconds, said);
}

bool stillRunningAfter(const Child& c, int ms) {
  usleep(static_cast<useconds_t>(ms) * 1000);
  int status = 0;
  return waitpid(c.pid, &status, WNOHANG) == 0;
}

std::string userFolder(const std::string& appData) { return appData + "/" + pm::userfoldername; }

struct ScreenCase {
  const char* screen;
  int signal;
  bool playerSaved;  // confirming the quit dialog saves the current player, on every screen
};

void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.screen; }

class QuitSignalOn : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(QuitSignalOn, EndsTheGameInOrder) {
  if (!pmtest::haveGeneratedData()) GTEST_SKIP() << "no generated data";
  const ScreenCase& c = GetParam();
  std::string appData = pmtest::makeTempDir(std::string("signal-") + c.screen);
  Child child = spawn({PM_SIGNAL_CHILD, pmtest::dataRoot(), c.screen}, appData);
  ASSERT_TRUE(ready(child, 60));
  auto before = pmtest::snapshot(userFolder(appData));
  kill(child.pid, c.signal);
  Ending e = waitEnd(child, 20000);
  ASSERT_TRUE(e.ended) << "still running 20 s after the signal";
  ASSERT_TRUE(WIFEXITED(e.status));
  EXPECT_EQ(WEXITSTATUS(e.status), 0);

  auto after = pmtest::snapshot(userFolder(appData));
  EXPECT_NE(after["settings.txt"], before["settings.txt"]);
  EXPECT_EQ(after["players1.ppp"] != before["players1.ppp"], c.playerSaved);
  EXPECT_EQ(after["players2.ppp"], before["players2.ppp"]);
  EXPECT_EQ(after.size(), before.size()) << "no temporary file left behind";
  std::string settings = pmtest::readBytes(userFolder(appData) + "settings.txt");
  // The settings keep the current player (none before the menu has been reached).
  const bool beforeMenu = std::string(c.screen) == "logo" || std::string(c.screen) == "loading";
  EXPECT_NE(settings.find(beforeMenu ? "\r\n-1\r\n0\r\n" : "\r\n1\r\n0\r\n"), std::string::npos) << settings;
  std::string player = pmtest::readBytes(userFolder(appData) + "players1.ppp");
  if (c.playerSaved) {
    // The profile as the game held it: the name and the automatic help switched off.
    EXPECT_EQ(player.substr(22116), "Sig");
    EXPECT_EQ(pmtest::intAt(player, 36), -1) << "playerhelp";
  }
  if (std::string(c.screen) == "game") {
    // Saved as the quit dialog saves a running level: resumable, nothing lost.
    EXPECT_EQ(pmtest::intAt(player, 12), 1) << "adload";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, QuitSignalOn,
                         ::testing::Values(ScreenCase{"logo", SIGTERM, false},
                                           ScreenCase{"loading", SIGINT, false},
                                           ScreenCase{"menu", SIGHUP, true},
                                           ScreenCase{"singlemap", SIGTERM, true},
                                           ScreenCase{"game", SIGINT, true},
                                           ScreenCase{"adventuremap", SIGHUP, true},
                                           ScreenCase{"storyintro", SIGTERM, true},
                                           ScreenCase{"storyoutro", SIGINT, true}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.screen); });

// A program folder whose data set is the generated one, except that `fifo` (a path below
// dataEN/) is a FIFO with no writer.
std::string dataWithFifo(const std::string& name, const std::string& fifo) {
  const std::string root = pmtest::generatedDataWithout(name, fifo);
  if (mkfifo((root + "/dataEN/" + fifo).c_str(), 0600) != 0) return "";
  return root;
}

TEST(QuitSignal, AFifoInPlaceOfTheTitleMusicHoldsNothingUp) {
  if (!pmtest::haveGeneratedData()) GTEST_SKIP() << "no generated data";
  // Opening a FIFO for reading waits for a writer that never comes: the music must read as
  // missing, so the loading screen shows and a quit signal ends the game as anywhere else.
  const std::string program = dataWithFifo("signal-fifo-data", "music/titel.ogg");
  ASSERT_FALSE(program.empty());
  std::string appData = pmtest::makeTempDir("signal-fifo");
  Child child = spawn({PM_SIGNAL_CHILD, program, "loading"}, appData);
  const bool shown = ready(child, 60);
  kill(child.pid, shown ? SIGTERM : SIGKILL);
  Ending e = waitEnd(child, 20000);
  ASSERT_TRUE(shown) << "the loading screen never showed";
  ASSERT_TRUE(e.ended) << "still running 20 s after SIGTERM";
  ASSERT_TRUE(WIFEXITED(e.status));
  EXPECT_EQ(WEXITSTATUS(e.status), 0);
  RecordProperty("ms_to_end", static_cast<int>(e.ms));
}

TEST(QuitSignal, ASecondSignalEndsAtOnce) {
  if (!pmtest::haveGeneratedData()) GTEST_SKIP() << "no generated data";
  std::string appData = pmtest::makeTempDir("signal-stall");
  // The main thread never comes back to the loop, so the first signal cannot be acted on.
  Child child = spawn({PM_SIGNAL_CHILD, pmtest::dataRoot(), "logo", "stall"}, appData);
  ASSERT_TRUE(ready(child, 60));
  kill(child.pid, SIGTERM);
  EXPECT_TRUE(stillRunningAfter(child, 300));
  kill(child.pid, SIGINT);
  // Killed by the signal itself, not ended in order: the stalled loop never saw the first one.
  Ending e = waitEnd(child, 20000);
  ASSERT_TRUE(e.ended);
  ASSERT_TRUE(WIFSIGNALED(e.status));
  EXPECT_EQ(WTERMSIG(e.status), SIGINT);
}

TEST(QuitSignal, ASignalIgnoredAtTheStartStaysIgnored) {
  if (!pmtest::haveGeneratedData()) GTEST_SKIP() << "no generated data";
  std::string appData = pmtest::makeTempDir("signal-nohup");
  Child child = spawn({PM_SIGNAL_CHILD, pmtest::dataRoot(), "logo"}, appData, SIGHUP);
  ASSERT_TRUE(ready(child, 60));
  kill(child.pid, SIGHUP);
  EXPECT_TRUE(stillRunningAfter(child, 300));
  kill(child.pid, SIGTERM);
  Ending e = waitEnd(child, 20000);
  ASSERT_TRUE(e.ended);
  ASSERT_TRUE(WIFEXITED(e.status));
  EXPECT_EQ(WEXITSTATUS(e.status), 0);
}

TEST(QuitSignal, TheGameItselfEndsBySigterm) {
  // The real program, window and audio device through SDL's dummy drivers: SDL must not take
  // the signal for a window close (that would only open the quit dialog).
  std::string program = PM_GAME_PROGRAM;
  std::string folder = std::filesystem::path(program).parent_path().string();
  if (!std::filesystem::is_directory(folder + "/dataEN")) GTEST_SKIP() << "no data beside the game";
  std::string appData = pmtest::makeTempDir("signal-game");
  Child child = spawn({program}, appData);
  // The first start writes the settings before it opens the display; give it a moment more to
  // reach the frame loop.
  std::string settings = userFolder(appData) + "settings.txt";
  for (int i = 0; i < 3000 && !std::filesystem::exists(settings); ++i) usleep(10000);
  ASSERT_TRUE(std::filesystem::exists(settings));
  usleep(500000);
  auto before = pmtest::snapshot(userFolder(appData));
  kill(child.pid, SIGTERM);
  Ending e = waitEnd(child, 20000);
  ASSERT_TRUE(e.ended) << "still running 20 s after SIGTERM";
  ASSERT_TRUE(WIFEXITED(e.status));
  EXPECT_EQ(WEXITSTATUS(e.status), 0);
  EXPECT_NE(pmtest::snapshot(userFolder(appData))["settings.txt"], before["settings.txt"]);
}

}  // namespace
