/*
 * Tests the operating-system layer. It checks the single-instance lock file across real processes
 * made with fork, including refused paths and the lock's release when its holder dies. It checks
 * fatal messages on stderr and the wrapping of their text, and the choice of the per-user data
 * folder from the environment and the password entry. It also checks decoding of icon files built
 * in memory by the helpers below. The lock tests talk to child processes only through exit codes
 * and pipes.
 */
#include "platform/os.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/child_answer.h"
#include "platform/globals.h"
#include "platform/gfx_internal.h"
#include "platform/icon.h"
#include "support/temp_home.h"

using namespace pm::os;

namespace {

// Runs takeInstanceLock in a separate process, as a second start of the game would; gives what
// it got there.
Lock lockInAnotherProcess(const std::string& name) {
  // The child gets a copy of this process's lock descriptor, so it must drop it before asking for
  // the lock as a newcomer would.
  pid_t child = fork();
  if (child == 0) {
    releaseInstanceLock();  // drop the copy of our descriptor; the parent still holds its lock
    alarm(3);               // a lock that waits shows as a failure, not a hung suite
    // The Lock value is passed back as the child's exit code.
    _exit(static_cast<int>(takeInstanceLock(name)));
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal, such as the alarm when the lock call waits, gives -1, which
  // matches no Lock value, so every comparison with a real value fails.
  return WIFEXITED(status) ? static_cast<Lock>(WEXITSTATUS(status)) : static_cast<Lock>(-1);
}

// The child exits at once after taking the lock, so the lock is free again when this returns.
bool lockFreeForAnotherProcess(const std::string& name) { return lockInAnotherProcess(name) == Lock::taken; }

// Saves an environment variable on construction and puts it back at scope end, unsetting it if it
// was absent. `name_` is only pointed to, so the string must outlive the guard.
class EnvGuard {
 public:
  explicit EnvGuard(const char* name) : name_(name) {
    if (const char* v = std::getenv(name)) {
      had_ = true;
      old_ = v;
    }
  }
  ~EnvGuard() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  bool had_ = false;
  std::string old_;
};

// Writes the low 16 bits little-endian; for example, 0x1234 gives 0x34 then 0x12.
void put16(std::vector<uint8_t>& v, int x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}
void put32(std::vector<uint8_t>& v, uint32_t x) {
  put16(v, static_cast<int>(x & 0xffff));
  put16(v, static_cast<int>(x >> 16));
}

// An icon file holding the given images (each already encoded), in that order.
std::vector<uint8_t> iconFile(const std::vector<std::pair<int, std::vector<uint8_t>>>& images) {
  // The ICO header holds reserved 0, type 1 (icon) and the image count. Each image then gets a
  // 16-byte directory entry, and the image data follows the whole directory.
  std::vector<uint8_t> f;
  put16(f, 0);
  put16(f, 1);
  put16(f, static_cast<int>(images.size()));
  // The first image starts after the 6-byte header and all entries; with two images that is 6 + 32
  // = 38.
  uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
  for (auto& [side, data] : images) {
    f.push_back(static_cast<uint8_t>(side));
    f.push_back(static_cast<uint8_t>(side));
    f.push_back(0);
    f.push_back(0);
    put16(f, 1);
    put16(f, 32);
    put32(f, static_cast<uint32_t>(data.size()));
    put32(f, offset);
    offset += static_cast<uint32_t>(data.size());
  }
  for (auto& image : images) f.insert(f.end(), image.second.begin(), image.second.end());
  return f;
}

// A bottom-up BMP of bits 24 or 32 whose top-left pixel is red, the rest blue; the AND mask
// marks the bottom-right pixel transparent.
std::vector<uint8_t> bmp(int side, int bits) {
  std::vector<uint8_t> d;
  // A 40-byte BITMAPINFOHEADER. The height is doubled, as icon images count the colour rows and
  // the AND-mask rows together.
  put32(d, 40);
  put32(d, static_cast<uint32_t>(side));
  put32(d, static_cast<uint32_t>(side * 2));
  put16(d, 1);
  put16(d, bits);
  for (int i = 0; i < 6; ++i) put32(d, 0);
  // Rows are padded to whole 4-byte words; for example, side 16 at 24 bits gives (384 + 31) / 32 *
  // 4 = 48 bytes.
  size_t stride = ((static_cast<size_t>(side) * static_cast<size_t>(bits) + 31) / 32) * 4;
  for (int y = side - 1; y >= 0; --y) {
    size_t start = d.size();
    for (int x = 0; x < side; ++x) {
      bool red = x == 0 && y == 0;
      d.push_back(red ? 0 : 255);  // B
      d.push_back(0);              // G
      d.push_back(red ? 255 : 0);  // R
      if (bits == 32) d.push_back(0);  // no alpha: the mask decides
    }
    d.resize(start + stride, 0);
  }
  size_t maskStride = ((static_cast<size_t>(side) + 31) / 32) * 4;
  for (int y = side - 1; y >= 0; --y) {
    std::vector<uint8_t> row(maskStride, 0);
    // The first row written is the bottom one, and its bit for the last column is set. For side
    // 16, that is byte 1 with mask 0x80 >> 7 = 0x01.
    if (y == side - 1) row[static_cast<size_t>(side - 1) / 8] |= static_cast<uint8_t>(0x80 >> ((side - 1) % 8));
    d.insert(d.end(), row.begin(), row.end());
  }
  return d;
}

}  // namespace

TEST(InstanceLock, SecondHolderIsRefusedUntilRelease) {
  pm::resetglobals();
  std::string name = pmtest::makeTempDir("lock") + "/PMVRT.lock";
  EXPECT_TRUE(lockFreeForAnotherProcess(name));
  // A second take by the holder itself still reports taken rather than held elsewhere.
  ASSERT_EQ(takeInstanceLock(name), Lock::taken);
  EXPECT_EQ(takeInstanceLock(name), Lock::taken) << "we already hold it";
  EXPECT_EQ(lockInAnotherProcess(name), Lock::heldElsewhere);
  EXPECT_TRUE(lockFreeForAnotherProcess(name + "X")) << "another file is another lock";
  releaseInstanceLock();
  EXPECT_TRUE(lockFreeForAnotherProcess(name));
}

TEST(InstanceLock, DiesWithItsProcess) {
  std::string name = pmtest::makeTempDir("lock") + "/PMVRT.lock";
  int pipeFds[2];
  ASSERT_EQ(pipe(pipeFds), 0);
  pid_t holder = fork();
  if (holder == 0) {
    close(pipeFds[0]);
    char ok = takeInstanceLock(name) == Lock::taken ? 'y' : 'n';
    (void)!write(pipeFds[1], &ok, 1);
    pause();  // hold it until killed
    _exit(0);
  }
  close(pipeFds[1]);
  char ok = 0;
  ASSERT_EQ(read(pipeFds[0], &ok, 1), 1);
  close(pipeFds[0]);
  EXPECT_EQ(ok, 'y');
  EXPECT_EQ(lockInAnotherProcess(name), Lock::heldElsewhere);
  // SIGKILL runs no cleanup in the holder, so a free lock afterwards shows the system drops it
  // when the process dies.
  kill(holder, SIGKILL);
  waitpid(holder, nullptr, 0);
  EXPECT_TRUE(lockFreeForAnotherProcess(name));
}

// Children forked without exec (SDL's message-box child, the driver probe's) hold no share of
// the lock: once this process lets it go, a new start gets it though they live on.
TEST(InstanceLock, ForkedChildrenHoldNoShareOfIt) {
  std::string name = pmtest::makeTempDir("lock") + "/PMVRT.lock";
  ASSERT_EQ(takeInstanceLock(name), Lock::taken);
  int hold[2];
  ASSERT_EQ(pipe(hold), 0);
  pid_t plain = fork();
  if (plain == 0) {
    close(hold[1]);
    char c;
    // Reads until end of file, which comes only once every copy of the pipe's write end is closed.
    while (read(hold[0], &c, 1) > 0) {
    }
    _exit(0);
  }
  close(hold[0]);
  ChildAnswer probe([] { return std::string("llvmpipe"); });
  ASSERT_EQ(probe.answer(), "llvmpipe");
  // Both children are still alive here, yet after the parent releases the lock a new process can
  // take it.
  releaseInstanceLock();
  EXPECT_TRUE(lockFreeForAnotherProcess(name));
  probe.end();  // it holds a copy of the pipe that keeps the other child waiting
  // Closing the last write end gives the waiting child end of file, so the waitpid below returns.
  close(hold[1]);
  waitpid(plain, nullptr, 0);
}

TEST(InstanceLock, BlockedWhereNoPlainFileCanBeHad) {
  std::string dir = pmtest::makeTempDir("lock");
  std::filesystem::create_symlink(dir + "/elsewhere", dir + "/link.lock");
  std::filesystem::create_directory(dir + "/folder.lock");
  ASSERT_EQ(mkfifo((dir + "/fifo.lock").c_str(), 0600), 0);
  struct Case {
    std::string name, why;
  } cases[] = {
      {"link.lock", "a link stands in its place"},  // never followed: nothing is made where it points
      {"folder.lock", "something that is not a plain file stands in its place"},
      {"fifo.lock", "something that is not a plain file stands in its place"},  // and no wait
      {"missing/PMVRT.lock", "its folder cannot be written: No such file or directory"},
  };
  for (const Case& c : cases) {
    // Each case runs in a death-test child. It drops the inherited lock there, and the alarm turns
    // a blocking open of the fifo into a failed exit rather than a hang. The reason is printed in
    // brackets so the regex can match it exactly.
    EXPECT_EXIT(
        {
          releaseInstanceLock();
          alarm(3);
          std::string why;
          Lock got = takeInstanceLock(dir + "/" + c.name, &why);
          std::fprintf(stderr, "[%s]", why.c_str());
          _exit(static_cast<int>(got));
        },
        ::testing::ExitedWithCode(static_cast<int>(Lock::blocked)), "\\[" + c.why + "\\]")
        << c.name;
  }
  // Neither the link's target nor the missing folder was created by the refused attempts.
  EXPECT_FALSE(std::filesystem::exists(dir + "/elsewhere"));
  EXPECT_FALSE(std::filesystem::exists(dir + "/missing"));
}

TEST(InstanceLock, BackslashesInItsPathAreSeparators) {
  std::string dir = pmtest::makeTempDir("lock");
  std::filesystem::create_directory(dir + "/user");
  std::string name = dir + "\\user\\PMVRT.lock";
  // The backslashes act as separators, so the file lands in the existing `user` folder.
  EXPECT_EQ(lockInAnotherProcess(name), Lock::taken);
  EXPECT_TRUE(std::filesystem::is_regular_file(dir + "/user/PMVRT.lock"));
}

TEST(FatalMessage, NamesTheGameOnceOnStderr) {
  struct Case {
    std::string text, said;
  } cases[] = {
      {"The game's data folder is missing", "Pellomira: The game's data folder is missing\n"},
      {"Pellomira cannot go on: a file", "Pellomira cannot go on: a file\n"},
      {"two\nlines", "Pellomira: two\nlines\n"},
  };
  // A fatal message gains the game's name and a colon, except when the text already begins with
  // that name, and always ends with one newline.
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    fatalMessage(c.text);  // no box on the dummy video driver
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.said);
  }
}

TEST(FatalMessage, WrapsLongLinesForTheMessageBox) {
  const std::string path = "/home/someone/.local/share/Brightmoor/Pellomira/players1.ppp";
  struct Case {
    std::string text;
    size_t width;
    std::string wrapped;
  } cases[] = {
      {"short text", 20, "short text"},
      {"one two three four five six", 9, "one two\nthree\nfour five\nsix"},
      {"kept\n\nline ends", 20, "kept\n\nline ends"},
      {"blanks   between    words ", 40, "blanks between words"},
      // A path longer than a line is cut after a '/' where it can be.
      {"in " + path + " now", 30,
       "in\n/home/someone/.local/share/\nBrightmoor/Pellomira/\nplayers1.ppp now"},
      {"abcdefghijkl", 5, "abcde\nfghij\nkl"},
  };
  // Runs of blanks collapse, and existing line ends stay. A word longer than the width is cut
  // after a '/' where one fits, else hard at the width.
  for (const Case& c : cases) EXPECT_EQ(wrapText(c.text, c.width), c.wrapped) << c.text;
}

TEST(AppDataFolder, XdgThenHomeThenThePasswordEntry) {
  struct Case {
    const char *xdg, *home, *passwdHome;
    std::string folder;
  } cases[] = {
      {"/x/data", "/h", "/p", "/x/data/"},
      {nullptr, "/h", "/p", "/h/.local/share/"},
      {nullptr, nullptr, "/p", "/p/.local/share/"},
      {"", "", "/p//", "/p/.local/share/"},
      {"rel", "rel", "/p", "/p/.local/share/"},
      {nullptr, nullptr, nullptr, ""},  // no home anywhere: the caller must say so
      {nullptr, nullptr, "", ""},
      {"rel", "", "rel", ""},
  };
  // Only absolute values count: empty or relative ones fall through to the next source. Trailing
  // slashes collapse to one, and an empty result means no home was found.
  for (const Case& c : cases)
    EXPECT_EQ(appDataFolderFrom(c.xdg, c.home, c.passwdHome), c.folder)
        << (c.xdg ? c.xdg : "-") << " " << (c.home ? c.home : "-") << " " << (c.passwdHome ? c.passwdHome : "-");
}

TEST(AppDataFolder, FollowsXdgThenHome) {
  EnvGuard xdg("XDG_DATA_HOME"), home("HOME");
  struct Case {
    const char* xdg;
    const char* home;
    std::string folder;
  } cases[] = {
      {"/x/data", "/h", "/x/data/"},
      {"/x/data//", "/h", "/x/data/"},
      {"", "/h", "/h/.local/share/"},
      {"relative", "/h/", "/h/.local/share/"},
      {nullptr, "/h", "/h/.local/share/"},
  };
  for (const Case& c : cases) {
    if (c.xdg)
      setenv("XDG_DATA_HOME", c.xdg, 1);
    else
      unsetenv("XDG_DATA_HOME");
    setenv("HOME", c.home, 1);
    // Unlike the pure function above, this reads the live environment; the guards restore both
    // variables afterwards.
    EXPECT_EQ(appDataFolder(), c.folder) << (c.xdg ? c.xdg : "(unset)");
  }
}

TEST(Icon, ReadsTheLargestImageAsPngOrBmp) {
  std::string dir = pmtest::makeTempDir("icon");
  std::vector<uint32_t> px(32 * 32, 0x00ff00ff);
  px[0] = 0x12345678;
  ASSERT_TRUE(pm::gfx::detail::writePng(dir + "/i.png", 32, 32, px));
  FILE* f = std::fopen((dir + "/i.png").c_str(), "rb");
  std::vector<uint8_t> png(100000);
  // The buffer is only an upper bound; resizing to the count read leaves exactly the file's bytes.
  png.resize(std::fread(png.data(), 1, png.size(), f));
  std::fclose(f);

  for (int bits : {24, 32}) {
    int w = 0, h = 0;
    std::vector<uint32_t> out;
    // Of the 16 and 8 images the larger is chosen. Pixels come out as RGBA: the top-left is opaque
    // red, then blue, and the masked bottom-right keeps blue with alpha 0.
    ASSERT_TRUE(pm::os::detail::decodeIcon(iconFile({{16, bmp(16, bits)}, {8, bmp(8, 24)}}), w, h, out)) << bits;
    EXPECT_EQ(w, 16);
    EXPECT_EQ(h, 16);
    EXPECT_EQ(out[0], 0xff0000ffu) << bits;
    EXPECT_EQ(out[1], 0x0000ffffu) << bits;
    EXPECT_EQ(out[16 * 16 - 1], 0x0000ff00u) << bits;
  }
  int w = 0, h = 0;
  std::vector<uint32_t> out;
  // The PNG image wins as the larger one, and its pixels come through unchanged, so out[0] equals
  // the value written at px[0].
  ASSERT_TRUE(pm::os::detail::decodeIcon(iconFile({{16, bmp(16, 32)}, {32, png}}), w, h, out));
  EXPECT_EQ(w, 32);
  EXPECT_EQ(out[0], 0x12345678u);

  std::vector<uint8_t> broken = iconFile({{16, bmp(16, 32)}});
  broken.resize(broken.size() / 2);
  EXPECT_FALSE(pm::os::detail::decodeIcon(broken, w, h, out));
  // Both a file cut in half and a four-byte header with no count must fail rather than read past
  // the data.
  EXPECT_FALSE(pm::os::detail::decodeIcon({0, 0, 1, 0}, w, h, out));
}
