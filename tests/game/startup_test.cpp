// Whole-game runs: the real start-up and frame loop against a user data folder of their own.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pthread.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <iterator>
#include <functional>
#include <optional>

#include "core/champions.h"
#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/inputter.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/settings.h"
#include "gameplay/game.h"
#include "platform/audio.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/input.h"
#include "platform/os.h"
#include "platform/random.h"
#include "support/child_process.h"
#include "support/datafolder.h"
#include "support/game_harness.h"
#include "support/temp_home.h"

namespace fs = std::filesystem;

namespace {

const char* const defaultSettings = "1\r\n180\r\n160\r\n-1\r\n0\r\n5\r\n";

TEST(WholeGame, FirstStartWritesTheDefaultFiles) {
  pmtest::GameHarness g;
  ASSERT_FALSE(fs::exists(g.userFolder()));
  ASSERT_EQ(g.start(), -1);
  EXPECT_EQ(pm::virginizer, 1);
  EXPECT_EQ(pm::userpath, g.userFolder());

  auto files = pmtest::snapshot(g.userFolder());
  EXPECT_EQ(files.size(), 19u);  // settings, 15 players, 3 champions tables; no temporary file
  EXPECT_EQ(pmtest::readBytes(g.userFolder() + "settings.txt"), defaultSettings);
  for (int p = 1; p <= 15; p++) {
    std::string b = pmtest::readBytes(g.userFolder() + "players" + std::to_string(p) + ".ppp");
    ASSERT_EQ(b.size(), 22116u);
    EXPECT_EQ(pmtest::intAt(b, 24), -9999);
    EXPECT_EQ(pmtest::intAt(b, 28), 266);
  }
  EXPECT_EQ(files["singlechampions.ppp"].size, 240u);
  EXPECT_EQ(files["singlelevelchampions.ppp"].size, 560u);
  EXPECT_EQ(files["adchampions.ppp"].size, 300u);

  // ... and reads them back: full screen, no current player, English.
  EXPECT_EQ(pm::fullscreen, 1);
  EXPECT_TRUE(pm::gfx::isFullscreen());
  EXPECT_EQ(pm::aktplayer, -1);
  EXPECT_EQ(pm::sprache, pm::english);
  EXPECT_EQ(pm::musiklautsoll, 180);
  EXPECT_EQ(pm::soundlaut, 160);
  EXPECT_EQ(pm::playertrialsad[15], 3);
  EXPECT_EQ(pm::pause, -1);
  EXPECT_EQ(pm::frame, 0);
  EXPECT_EQ(pm::mouseok, 0);
}

TEST(WholeGame, LaterStartWritesNothing) {
  pmtest::GameHarness g;
  ASSERT_EQ(g.start(), -1);
  auto before = pmtest::snapshot(g.userFolder());
  pm::resetglobals();
  ASSERT_EQ(g.start(), -1);
  EXPECT_EQ(pm::virginizer, 0);
  EXPECT_EQ(pmtest::snapshot(g.userFolder()), before);
}

TEST(WholeGame, LanguageFromTheFileIsOverriddenWithEnglish) {
  pmtest::GameHarness g;
  ASSERT_EQ(g.start(), -1);
  pmtest::writeBytes(g.userFolder() + "settings.txt", "0\r\n100\r\n50\r\n2\r\n1\r\n9\r\n");
  pm::resetglobals();
  ASSERT_EQ(g.start(), -1);
  EXPECT_EQ(pm::sprache, pm::english);
  EXPECT_FALSE(pm::gfx::isFullscreen());
  pm::savesettings(0);
  EXPECT_EQ(pmtest::readBytes(g.userFolder() + "settings.txt"), "0\r\n100\r\n50\r\n2\r\n0\r\n9\r\n");
}

// A nameless player with progress is given the default name as its file is read; the game runs
// in English whatever the settings file says, and so is that name.
TEST(WholeGame, ANamelessPlayerIsNamedInTheLanguageTheGameRunsIn) {
  pmtest::GameHarness g;
  ASSERT_EQ(g.start(), -1);
  pm::deleteplayer(5);
  pm::adlevel[5] = 7;
  pm::saveplayer(5);
  ASSERT_EQ(pmtest::readBytes(g.userFolder() + "players5.ppp").size(), 22116u);
  pmtest::writeBytes(g.userFolder() + "settings.txt", "0\r\n180\r\n160\r\n-1\r\n1\r\n5\r\n");

  pm::resetglobals();
  ASSERT_EQ(g.start(), -1);
  EXPECT_EQ(pm::player[5], "No name");
  pm::saveplayer(5);
  EXPECT_EQ(pmtest::readBytes(g.userFolder() + "players5.ppp").substr(22116), "No name");
}

TEST(WholeGame, DamagedUserFilesReadAsDefaultsAndWaitForTheirNextSave) {
  pmtest::GameHarness g;
  ASSERT_EQ(g.start(), -1);
  pm::aktplayer = 2;
  pm::player[2] = "Rea";
  pm::playerpoints[2] = 300;
  pm::saveplayer(2);
  pm::adventure = 1;
  pm::checkchampions(0);
  pm::savesettings(0);

  fs::remove(g.userFolder() + "settings.txt");
  pmtest::writeBytes(g.userFolder() + "players2.ppp", "short");
  pmtest::writeBytes(g.userFolder() + "adchampions.ppp", std::string(299, 'x'));
  auto before = pmtest::snapshot(g.userFolder());

  pm::resetglobals();
  ASSERT_EQ(g.start(), -1);
  EXPECT_EQ(pm::virginizer, 0);
  EXPECT_EQ(pm::aktplayer, -1);
  EXPECT_EQ(pm::fullscreen, 1);
  EXPECT_EQ(pm::player[2], "");
  EXPECT_EQ(pm::playertrialsad[2], 3);
  EXPECT_EQ(pm::adscore[1], 0);
  EXPECT_EQ(pmtest::snapshot(g.userFolder()), before);

  pm::savesettings(0);
  pm::saveplayer(2);
  pm::savechampions(0);
  EXPECT_EQ(pmtest::readBytes(g.userFolder() + "settings.txt"), defaultSettings);
  EXPECT_EQ(pmtest::readBytes(g.userFolder() + "players2.ppp").size(), 22116u);
  EXPECT_EQ(pmtest::readBytes(g.userFolder() + "adchampions.ppp").size(), 300u);
}

// A user file that does not read whole gives its defaults, and its next save would replace
// what is left of it: before that save its bytes go aside into NAME.damaged, once, and stderr
// says so. A whole file or a missing one is simply saved.
namespace damaged {

enum class Kind { player, settings, champions };
enum class State { cutshort, whole, missing };

struct Case {
  Kind kind;
  State state;
};

std::string filename(Kind k) {
  if (k == Kind::player) return "players5.ppp";
  return k == Kind::settings ? "settings.txt" : "adchampions.ppp";
}

void save(Kind k) {
  if (k == Kind::player) pm::saveplayer(5);
  if (k == Kind::settings) pm::savesettings(0);
  if (k == Kind::champions) pm::savechampions(0);
}

size_t count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A start on the files of an earlier run, with slot 5, the settings and the adventure table all
// holding something worth keeping.
void earlierrun(pmtest::GameHarness& g) {
  ASSERT_EQ(g.start(), -1);
  pm::player[5] = "Rea";
  pm::adlevel[5] = 42;
  pm::playerpoints[5] = 9000;
  pm::saveplayer(5);
  pm::aktplayer = 5;
  pm::fullscreen = 0;
  pm::savesettings(0);
  pm::adventure = 1;
  pm::checkchampions(0);
  pm::resetglobals();
}

void PrintTo(const Case& c, std::ostream* os) { *os << filename(c.kind) << " " << static_cast<int>(c.state); }

class DamagedUserFile : public ::testing::TestWithParam<Case> {};

TEST_P(DamagedUserFile, IsKeptAsideOnceBeforeItsFirstSave) {
  const Case c = GetParam();
  pmtest::GameHarness g;
  earlierrun(g);
  const std::string file = g.userFolder() + filename(c.kind);
  const std::string aside = file + ".damaged";
  std::string original = pmtest::readBytes(file);
  // One byte short; the settings lose their last lines (one byte less only loses an LF).
  if (c.state == State::cutshort) original.resize(c.kind == Kind::settings ? original.size() / 2 : original.size() - 1);
  if (c.state == State::missing) {
    fs::remove(file);
  } else {
    pmtest::writeBytes(file, original);
  }

  testing::internal::CaptureStderr();
  ASSERT_EQ(g.start(), -1);
  save(c.kind);
  save(c.kind);
  const std::string said = testing::internal::GetCapturedStderr();

  if (c.state == State::cutshort) {
    EXPECT_EQ(pmtest::readBytes(aside), original);
    EXPECT_EQ(count(said, ".damaged"), 1u) << said;
    EXPECT_EQ(count(said, file + " "), 1u) << "the line names the file: " << said;
    EXPECT_EQ(count(said, aside), 1u) << "and its copy: " << said;
  } else {
    EXPECT_FALSE(fs::exists(aside));
    EXPECT_EQ(count(said, ".damaged"), 0u) << said;
  }
  EXPECT_TRUE(fs::exists(file)) << "the save went on";
}

std::string casename(const ::testing::TestParamInfo<Case>& info) {
  const char* kinds[] = {"Player", "Settings", "Champions"};
  const char* states[] = {"CutShort", "Whole", "Missing"};
  return std::string(kinds[static_cast<int>(info.param.kind)]) + states[static_cast<int>(info.param.state)];
}

INSTANTIATE_TEST_SUITE_P(WholeGame, DamagedUserFile,
                         ::testing::Values(Case{Kind::player, State::cutshort}, Case{Kind::player, State::whole},
                                           Case{Kind::player, State::missing},
                                           Case{Kind::settings, State::cutshort},
                                           Case{Kind::settings, State::whole},
                                           Case{Kind::settings, State::missing},
                                           Case{Kind::champions, State::cutshort},
                                           Case{Kind::champions, State::whole},
                                           Case{Kind::champions, State::missing}),
                         casename);

// A later damage of the same file leaves the first copy as it is: what was put aside is never
// overwritten, and stderr says why this one is not kept.
TEST(WholeGame, AnEarlierDamagedCopyStaysAsItWas) {
  pmtest::GameHarness g;
  earlierrun(g);
  const std::string file = g.userFolder() + "players5.ppp";
  std::string first = pmtest::readBytes(file);
  first.resize(first.size() - 1);
  pmtest::writeBytes(file, first);
  ASSERT_EQ(g.start(), -1);
  testing::internal::CaptureStderr();
  pm::saveplayer(5);
  testing::internal::GetCapturedStderr();
  pm::resetglobals();

  pmtest::writeBytes(file, "later damage");
  testing::internal::CaptureStderr();
  ASSERT_EQ(g.start(), -1);
  pm::saveplayer(5);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(pmtest::readBytes(file + ".damaged"), first);
  EXPECT_EQ(count(said, file + ".damaged"), 1u) << said;
  EXPECT_EQ(count(said, "\n"), 1u) << said;
}

}  // namespace damaged

TEST(WholeGame, QuitFadeEndsTheLoopSeventeenFramesLater) {
  pmtest::GameHarness g;
  ASSERT_EQ(g.start(), -1);
  g.frames(40);
  int n = pm::frame;
  pm::fadeout(pm::exxx, 0, 0);
  int ran = g.framesUntilClose(100);
  EXPECT_EQ(ran, 17);
  EXPECT_EQ(pm::frame, n + 17);
}

TEST(WholeGame, FocusLossOnTheMainMenuSaves) {
  pmtest::GameHarness g;
  ASSERT_EQ(g.start(), -1);
  g.frames(5);
  pm::show = pm::menu;  // as if the loading screen had handed over
  pm::mouseok = 1;
  pm::aktplayer = 4;
  pm::player[4] = "Noa";
  auto before = pmtest::snapshot(g.userFolder());

  pm::input::injectFocus(false);
  g.frames(1);
  EXPECT_EQ(pm::pause, 1);
  EXPECT_EQ(pm::SuspendedEvent, 2);
  auto after = pmtest::snapshot(g.userFolder());
  EXPECT_NE(after["players4.ppp"], before["players4.ppp"]);
  EXPECT_EQ(after["players4.ppp"].size, 22119u);
  EXPECT_NE(after["settings.txt"], before["settings.txt"]);
  EXPECT_EQ(after["players3.ppp"], before["players3.ppp"]);
  EXPECT_EQ(after["adchampions.ppp"], before["adchampions.ppp"]);

  // Back in focus the pause waits for a click on the overlay.
  pm::input::injectFocus(true);
  g.frames(3);
  EXPECT_EQ(pm::pause, 1);
  pm::input::injectClick(500, 500);
  g.frames(1);
  EXPECT_EQ(pm::pause, -1);
}

TEST(WholeGame, MissingDataFolderEndsWithoutTouchingTheUserFolder) {
  pmtest::GameHarness g;
  std::string empty = pmtest::makeTempDir("nodata");
  pm::StartOptions o;
  o.programFolder = empty;
  o.backend = pm::gfx::Backend::null;
  o.lockName = "";
  EXPECT_EXIT(pm::startup(o), ::testing::ExitedWithCode(1), "data folder is missing");
  EXPECT_FALSE(fs::exists(g.userFolder()));
}

TEST(WholeGame, SecondCopyEndsSilentlyTouchingNoFile) {
  pmtest::GameHarness g;
  ASSERT_EQ(g.start(), -1);
  auto before = pmtest::snapshot(g.userFolder());
  std::string lock = "PMVRT-test-" + std::to_string(::getpid());
  pm::StartOptions o;
  o.programFolder = g.programFolder();
  o.backend = pm::gfx::Backend::null;
  o.lockName = lock;
  ASSERT_EQ(pm::os::takeInstanceLock(g.userFolder() + lock + ".lock"), pm::os::Lock::taken);
  before = pmtest::snapshot(g.userFolder());
  // The forked child first drops its inherited copy of our lock, so it asks for the lock as a
  // new process would.
  EXPECT_EXIT(
      {
        pm::os::releaseInstanceLock();
        pm::startup(o);
      },
      ::testing::ExitedWithCode(0), "^$");
  EXPECT_EQ(pmtest::snapshot(g.userFolder()), before);
  // Once the first copy has ended, a new start gets the lock.
  pm::os::releaseInstanceLock();
  EXPECT_EQ(pm::os::takeInstanceLock(g.userFolder() + lock + ".lock"), pm::os::Lock::taken);
  pm::os::releaseInstanceLock();
}

// A start as a separate process would make it: options with the real lock.
pm::StartOptions lockedStart(const pmtest::GameHarness& g) {
  pm::StartOptions o;
  o.programFolder = g.programFolder();
  o.backend = pm::gfx::Backend::null;
  o.lockName = "PMVRT";
  return o;
}

// Starts the game in a child process that holds on to it until killed; returns its id once its
// start-up is done. The child's data home is `xdgDataHome` when given.
pid_t runningCopy(const pm::StartOptions& o, const std::string& runtimeDir, const std::string& xdgDataHome = "") {
  int ready[2];
  if (pipe(ready) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    setenv("XDG_RUNTIME_DIR", runtimeDir.c_str(), 1);
    if (!xdgDataHome.empty()) setenv("XDG_DATA_HOME", xdgDataHome.c_str(), 1);
    pm::startup(o);
    char ok = 'y';
    (void)!write(ready[1], &ok, 1);
    for (;;) pause();
  }
  close(ready[1]);
  char ok = 0;
  (void)!read(ready[0], &ok, 1);
  close(ready[0]);
  return ok == 'y' ? child : -1;
}

TEST(WholeGame, CopiesSharingAUserFolderNeverRunTogether) {
  pmtest::GameHarness g;
  ASSERT_EQ(g.start(), -1);
  pm::StartOptions o = lockedStart(g);
  // Each copy with a runtime folder of its own: the lock must not depend on it.
  pid_t first = runningCopy(o, pmtest::makeTempDir("runtimeA"));
  ASSERT_GT(first, 0);
  auto before = pmtest::snapshot(g.userFolder());
  EXPECT_TRUE(before.count("PMVRT.lock")) << "the lock lives in the user data folder";
  EXPECT_EXIT(
      {
        setenv("XDG_RUNTIME_DIR", pmtest::makeTempDir("runtimeB").c_str(), 1);
        pm::startup(o);
      },
      ::testing::ExitedWithCode(0), "^$");
  EXPECT_EQ(pmtest::snapshot(g.userFolder()), before);

  // A copy that was killed leaves its lock file, but never its lock.
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
  EXPECT_EXIT(
      {
        pm::startup(o);
        _exit(7);
      },
      ::testing::ExitedWithCode(7), "");
}

TEST(WholeGame, TemporaryFilesOfKilledSavesAreRemovedAtStart) {
  pmtest::GameHarness g;
  ASSERT_EQ(g.start(), -1);
  // Copies killed in the middle of their saves, over and over.
  int leftover = 0;
  for (int i = 0; i < 20; ++i) {
    pid_t saver = fork();
    if (saver == 0) {
      for (;;) {
        pm::savesettings(0);
        pm::saveplayer(3);
        pm::savechampions(0);
      }
    }
    usleep(2000 + 500 * i);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
  }
  for (const auto& [name, stamp] : pmtest::snapshot(g.userFolder()))
    leftover += name.find(".save-") != std::string::npos;
  ASSERT_GT(leftover, 0) << "twenty kills in the middle of saves leave temporary files";
  // Files of a like shape that are not the game's own stay.
  for (const char* other : {"notes.txt.save-Ab12Cd", "settings.txt.backup", "players16.ppp.save-Ab12Cd"})
    pmtest::writeBytes(g.userFolder() + other, "keep");
  // A damaged file's copy is saved the same way, and a kill leaves the same kind of file.
  const std::string killedcopy = g.userFolder() + "players3.ppp.damaged.save-Zz9Yx8";
  pmtest::writeBytes(killedcopy, "cut");

  pm::resetglobals();
  ASSERT_EQ(g.start(), -1);
  EXPECT_FALSE(fs::exists(killedcopy));
  std::vector<std::string> names;
  for (const auto& [name, stamp] : pmtest::snapshot(g.userFolder())) names.push_back(name);
  EXPECT_EQ(names.size(), 22u) << "19 files of the game and the 3 others";
  for (const char* other : {"notes.txt.save-Ab12Cd", "settings.txt.backup", "players16.ppp.save-Ab12Cd"})
    EXPECT_EQ(pmtest::readBytes(g.userFolder() + other), "keep");
  EXPECT_EQ(pmtest::readBytes(g.userFolder() + "settings.txt"), defaultSettings);
  EXPECT_EQ(pmtest::readBytes(g.userFolder() + "players3.ppp").size(), 22116u);
}

TEST(WholeGame, SpecialFilesInPlaceOfUserFilesNeitherStopTheStartNorSurviveASave) {
  pmtest::GameHarness g;
  ASSERT_EQ(g.start(), -1);
  const std::string u = g.userFolder();
  std::filesystem::remove(u + "settings.txt");
  ASSERT_EQ(mkfifo((u + "settings.txt").c_str(), 0600), 0);
  std::filesystem::remove(u + "players2.ppp");
  std::filesystem::create_symlink("/dev/zero", u + "players2.ppp");
  std::filesystem::remove(u + "adchampions.ppp");
  std::filesystem::create_directory(u + "adchampions.ppp");
  EXPECT_EXIT(
      {
        alarm(5);  // a start that waits on the FIFO shows as a failure, not a hung suite
        pm::resetglobals();
        bool started = g.start() == -1;
        bool defaults = pm::fullscreen == 1 && pm::aktplayer == -1 && pm::player[2].empty() &&
                        pm::playertrialsad[2] == 3 && pm::adscore[1] == 0;
        pm::savesettings(0);
        pm::saveplayer(2);
        bool replaced = pmtest::readBytes(u + "settings.txt") == defaultSettings &&
                        std::filesystem::is_regular_file(u + "players2.ppp");
        _exit(started && defaults && replaced ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(WholeGame, AFailedSaveIsReportedAndTheGameGoesOn) {
  pmtest::GameHarness g;
  ASSERT_EQ(g.start(), -1);
  g.frames(5);
  pm::show = pm::menu;
  pm::aktplayer = 4;
  pm::player[4] = "Noa";
  // Something the save cannot replace stands where the player file goes.
  std::filesystem::remove(g.userFolder() + "players4.ppp");
  std::filesystem::create_directories(g.userFolder() + "players4.ppp/x");
  auto before = pmtest::snapshot(g.userFolder());

  testing::internal::CaptureStderr();
  pm::input::injectFocus(false);  // the focus loss saves the player and the settings
  g.frames(3);
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_NE(said.find("could not save " + g.userFolder() + "players4.ppp"), std::string::npos) << said;
  EXPECT_EQ(said.find("settings.txt"), std::string::npos) << said;
  EXPECT_NE(pmtest::snapshot(g.userFolder())["settings.txt"], before["settings.txt"]);
  EXPECT_EQ(pm::close, 0);
  EXPECT_EQ(pm::pause, 1);
}

TEST(WholeGame, TheSeedIsTheWallClockInNanoseconds) {
  auto now = [] {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<uint64_t>(ts.tv_sec) * 1000000000u + static_cast<uint64_t>(ts.tv_nsec);
  };
  pmtest::GameHarness g;
  uint64_t seeds[2];
  for (uint64_t& seed : seeds) {
    pm::resetglobals();
    uint64_t before = now();
    ASSERT_EQ(g.start(), -1);
    seed = pm::rnd::lastSeed();
    EXPECT_GE(seed, before);
    EXPECT_LE(seed, now());
  }
  EXPECT_NE(seeds[0], seeds[1]);
}

// The threads of this process when it last forked.
int threadsAtFork = 0;
void countThreads() {
  threadsAtFork = static_cast<int>(std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()));
}

// The window's driver probe forks before start-up has started any thread (the audio device's):
// a child forked from a threaded process may wait for ever on a lock held at the fork by a thread
// it does not have, and the window would then wait out the probe's time and be drawn on the CPU.
TEST(WholeGame, TheDriverProbeForksBeforeAnyThreadStarts) {
  // A fresh process: this one may have threads left by earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  pmtest::GameHarness g;
  EXPECT_EXIT(
      {
        pthread_atfork(countThreads, nullptr, nullptr);
        g.start(pm::gfx::Backend::window);
        _exit(threadsAtFork);
      },
      ::testing::ExitedWithCode(1), "");
}

TEST(WholeGame, BackslashesInTheDataHomeLeadTheLockToTheUserFolder) {
  pmtest::GameHarness g;
  ASSERT_EQ(g.start(), -1);
  std::string xdg = g.appData();
  xdg[xdg.rfind('/')] = '\\';
  pm::StartOptions o = lockedStart(g);
  pid_t first = runningCopy(o, pmtest::makeTempDir("runtime"), xdg);
  ASSERT_GT(first, 0);
  EXPECT_TRUE(fs::is_regular_file(g.userFolder() + "PMVRT.lock"));
  auto before = pmtest::snapshot(g.userFolder());
  EXPECT_EXIT(
      {
        setenv("XDG_DATA_HOME", xdg.c_str(), 1);
        pm::startup(o);
      },
      ::testing::ExitedWithCode(0), "^$");
  EXPECT_EQ(pmtest::snapshot(g.userFolder()), before);
  kill(first, SIGKILL);
  waitpid(first, nullptr, 0);
}

// A user id without a password entry: without HOME such a user has no home folder at all.
uid_t homelessUser() {
  uid_t id = 54321;
  while (getpwuid(id) != nullptr) ++id;
  return id;
}

// Lets another user pass through (not list) the test's temporary folder while it lives.
class PassableTemporaryHome {
 public:
  PassableTemporaryHome() { chmod(pmtest::temporaryHome().c_str(), 0711); }
  ~PassableTemporaryHome() { chmod(pmtest::temporaryHome().c_str(), 0700); }
};

// A program folder with the start-up images, that `owner` may write to when given.
std::string programFolderFor(std::optional<uid_t> owner) {
  std::string folder = pmtest::makeTempDir("program");
  pmtest::writeStartupPlaceholders(folder);
  if (owner && chown(folder.c_str(), *owner, *owner) != 0) return "";
  return folder;
}

// Why the starts cannot run as `uid` here ("" when they can): a private temporary directory keeps
// every other user out of the test's folders, and it must stay private.
std::string unreachableFor(uid_t uid) {
  if (pmtest::reachableBy(uid, pmtest::temporaryHome())) return "";
  return "user " + std::to_string(uid) + " cannot reach the test's folders below " + pmtest::temporaryHome() +
         " (a private TMPDIR)";
}

TEST(WholeGame, WithoutAHomeFolderTheUserFolderGoesBesideTheProgram) {
  if (getuid() != 0) GTEST_SKIP() << "needs to become a user without a password entry";
  const uid_t nobody = homelessUser();
  PassableTemporaryHome passable;
  if (std::string why = unreachableFor(nobody); !why.empty()) GTEST_SKIP() << why;
  std::string xdg = pmtest::makeTempDir("xdg"), home = pmtest::makeTempDir("home");
  ASSERT_EQ(chown(xdg.c_str(), nobody, nobody), 0);
  ASSERT_EQ(chown(home.c_str(), nobody, nobody), 0);
  const std::string beside = pm::userfoldername;  // relative to the program's folder
  struct Case {
    const char *xdg, *home;  // nullptr: unset
    bool programWritable;
    std::string userpath;  // "" when the start must end with the message
  } cases[] = {
      {nullptr, nullptr, true, beside},
      {"", "", true, beside},
      {"relative", "relative", true, beside},
      {xdg.c_str(), nullptr, true, xdg + "/" + beside},
      {nullptr, home.c_str(), true, home + "/.local/share/" + beside},
      {nullptr, nullptr, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.xdg ? c.xdg : "-") + " " + (c.home ? c.home : "-") + " " +
                 (c.programWritable ? "writable" : "read-only"));
    std::string program = programFolderFor(c.programWritable ? std::optional(nobody) : std::nullopt);
    ASSERT_FALSE(program.empty());
    pmtest::GameHarness g(program);
    pm::StartOptions o = lockedStart(g);
    auto programFiles = pmtest::snapshot(program);
    auto startAs = [&](int virginizer) {
      for (auto [name, value] : {std::pair{"XDG_DATA_HOME", c.xdg}, std::pair{"HOME", c.home}})
        value ? setenv(name, value, 1) : unsetenv(name);
      if (!pmtest::becomeUser(nobody)) _exit(5);
      pm::startup(o);
      _exit(pm::userpath == c.userpath && pm::virginizer == virginizer ? 0 : 3);
    };
    if (c.userpath.empty()) {
      EXPECT_EXIT(startAs(1), ::testing::ExitedWithCode(1), "HOME is not set(.|\n)*cannot be written");
      EXPECT_EQ(pmtest::snapshot(program), programFiles);
      continue;
    }
    EXPECT_EXIT(startAs(1), ::testing::ExitedWithCode(0), "");
    std::string user = c.userpath[0] == '/' ? c.userpath : program + "/" + c.userpath;
    auto made = pmtest::snapshot(user);
    EXPECT_EQ(made.size(), 20u) << "the 19 files of the game and the lock";
    EXPECT_TRUE(made.count("settings.txt") && made.count("players15.ppp") && made.count("PMVRT.lock"));
    EXPECT_EXIT(startAs(0), ::testing::ExitedWithCode(0), "") << "the next start finds the folder";
    EXPECT_EQ(pmtest::snapshot(user), made);
  }
}

// What a start makes of what it finds where its lock file goes.
enum class LockOutcome {
  holdsTheLock,    // starts, holding the lock
  runsWithoutIt,   // starts without a lock and says so in one line
  endsSilently,    // another copy holds it: exit 0, no word, no file touched
  endsWithMessage  // exit 1 with the message, no file touched
};

struct LockSituation {
  const char* name;
  bool anotherUsersFile;  // only root can make one
  bool heldByAnotherCopy;
  // Lays out the user folder; `player` is the user the start runs as, whose own files are his.
  void (*arrange)(const std::string& user, uid_t player);
  LockOutcome outcome;
};

void PrintTo(const LockSituation& s, std::ostream* os) { *os << s.name; }

void ownedBy(const std::string& path, uid_t owner, mode_t mode) {
  ASSERT_EQ(lchown(path.c_str(), owner, owner), 0) << path;
  if (fs::is_symlink(path)) return;
  ASSERT_EQ(chmod(path.c_str(), mode), 0) << path;
}
void lockFileOf(const std::string& user, uid_t owner, mode_t mode) {
  pmtest::writeBytes(user + "PMVRT.lock", "");
  ownedBy(user + "PMVRT.lock", owner, mode);
}

const LockSituation lockSituations[] = {
    {"OurOwnReadOnlyLockFile", false, false,
     [](const std::string& user, uid_t player) { lockFileOf(user, player, 0444); },
     LockOutcome::holdsTheLock},
    {"ALockFileLeftByAnotherUserThatWeMayRead", true, false,
     [](const std::string& user, uid_t) { lockFileOf(user, 0, 0644); }, LockOutcome::holdsTheLock},
    {"ALockFileLeftByAnotherUserThatWeMayNotOpen", true, false,
     [](const std::string& user, uid_t) { lockFileOf(user, 0, 0600); }, LockOutcome::runsWithoutIt},
    {"OurOwnReadOnlyLockFileHeldByAnotherCopy", false, true,
     [](const std::string& user, uid_t player) { lockFileOf(user, player, 0444); },
     LockOutcome::endsSilently},
    {"AFolderInItsPlace", false, false,
     [](const std::string& user, uid_t player) {
       fs::create_directory(user + "PMVRT.lock");
       ownedBy(user + "PMVRT.lock", player, 0700);
     },
     LockOutcome::endsWithMessage},
    {"AFifoInItsPlace", false, false,
     [](const std::string& user, uid_t player) {
       ASSERT_EQ(mkfifo((user + "PMVRT.lock").c_str(), 0600), 0);
       ownedBy(user + "PMVRT.lock", player, 0600);
     },
     LockOutcome::endsWithMessage},
    {"AnotherUsersFifoInItsPlace", true, false,
     [](const std::string& user, uid_t) { ASSERT_EQ(mkfifo((user + "PMVRT.lock").c_str(), 0600), 0); },
     LockOutcome::endsWithMessage},
    {"ALinkInItsPlace", false, false,
     [](const std::string& user, uid_t player) {
       fs::create_symlink(user + "elsewhere", user + "PMVRT.lock");
       ownedBy(user + "PMVRT.lock", player, 0);
     },
     LockOutcome::endsWithMessage},
    {"AReadOnlyUserFolder", false, false,
     [](const std::string& user, uid_t player) { ownedBy(user, player, 0555); },
     LockOutcome::endsWithMessage},
    {"AReadOnlyUserFolderWithOurOwnReadOnlyLockFile", false, false,
     [](const std::string& user, uid_t player) {
       lockFileOf(user, player, 0444);
       ownedBy(user, player, 0555);
     },
     LockOutcome::endsWithMessage},
};

// What the start says on stderr.
::testing::Matcher<const std::string&> saidAt(LockOutcome outcome) {
  using namespace ::testing;
  switch (outcome) {
    case LockOutcome::holdsTheLock:
      return Not(HasSubstr("PMVRT"));
    case LockOutcome::runsWithoutIt:
      return MatchesRegex("Pellomira: no lock can be had on [^\n]*/PMVRT\\.lock \\(Permission denied\\); "
                          "the game runs without it[^\n]*\n");
    case LockOutcome::endsSilently:
      return IsEmpty();
    case LockOutcome::endsWithMessage:
      break;
  }
  // The game's name once, then what stood in the way.
  return AllOf(StartsWith("Pellomira cannot take its lock file"), ContainsRegex("PMVRT\\.lock"));
}

// Gives a folder that a test made read-only back to its owner's writing, so it can go.
class WritableAtTheEnd {
 public:
  explicit WritableAtTheEnd(std::string folder) : folder_(std::move(folder)) {}
  ~WritableAtTheEnd() { chmod(folder_.c_str(), 0700); }

 private:
  std::string folder_;
};

class LockFileAtStart : public ::testing::TestWithParam<LockSituation> {};

// Only another copy, something that is not a plain file in the lock file's place or a user folder
// that cannot be written stops a start. Run as root, the start becomes a user without a password
// entry, who owns the user folder, to whom a read-only folder is read-only and root's files are
// another user's.
TEST_P(LockFileAtStart, OnlyASecondCopyOrABlockedLockFileStopsTheStart) {
  const LockSituation& c = GetParam();
  const bool root = getuid() == 0;
  if (c.anotherUsersFile && !root) GTEST_SKIP() << "needs root to leave a file of another user";
  const uid_t player = root ? homelessUser() : getuid();
  PassableTemporaryHome passable;
  if (root)
    if (std::string why = unreachableFor(player); !why.empty()) GTEST_SKIP() << why;
  pmtest::GameHarness g(programFolderFor(std::nullopt));
  WritableAtTheEnd writable(g.userFolder());
  ASSERT_EQ(g.start(), -1);
  // The death test forks, and its child's fatal exit closes the audio device: with the parent's
  // audio thread running, the child could inherit the device's lock held by a thread it lacks.
  pm::audio::shutdown();
  for (const auto& e : fs::recursive_directory_iterator(g.appData()))
    ASSERT_EQ(lchown(e.path().c_str(), player, player), 0);
  ASSERT_EQ(chown(g.appData().c_str(), player, player), 0);
  ASSERT_NO_FATAL_FAILURE(c.arrange(g.userFolder(), player));
  const pm::StartOptions o = lockedStart(g);
  pid_t first = c.heldByAnotherCopy ? runningCopy(o, pmtest::makeTempDir("runtime")) : 0;
  ASSERT_GE(first, 0);
  const std::string lockfile = g.userFolder() + "PMVRT.lock";
  const bool started = c.outcome == LockOutcome::holdsTheLock || c.outcome == LockOutcome::runsWithoutIt;
  const int exitCode = started ? 7 : c.outcome == LockOutcome::endsSilently ? 0 : 1;
  auto before = pmtest::snapshot(g.userFolder());
  EXPECT_EXIT(
      {
        if (root && !pmtest::becomeUser(player)) _exit(5);
        pm::startup(o);
        _exit(c.outcome == LockOutcome::holdsTheLock && pmtest::lockIsFree(lockfile) ? 8 : 7);
      },
      ::testing::ExitedWithCode(exitCode), saidAt(c.outcome));
  if (!started) {
    EXPECT_EQ(pmtest::snapshot(g.userFolder()), before) << "a copy that ends touches no file";
  }
  EXPECT_FALSE(fs::exists(g.userFolder() + "elsewhere")) << "a link is never followed";
  if (first > 0) {
    kill(first, SIGKILL);
    waitpid(first, nullptr, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Situations, LockFileAtStart, ::testing::ValuesIn(lockSituations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
