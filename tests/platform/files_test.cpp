/*
 * Checks the platform file layer through its public calls. It covers number parsing from text, the
 * byte and line formats that Reader and Writer share, and the rule that Writer changes the target
 * only on commit. It also covers folder and case-insensitive path lookup, refusal of special files
 * and oversized reads, and file modes and stderr messages on failed saves. Each TEST_F starts from
 * reset globals in a fresh temporary folder, so counts of folder entries see only what that test
 * made.
 */
#include "platform/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <csignal>
#include <functional>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/globals.h"
#include "support/temp_home.h"

namespace fs = std::filesystem;
using namespace pm::files;

namespace {

// Reads every byte in binary mode so CR and NUL can be compared exactly; a file that cannot be
// opened gives "".
std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The temporary ofstream is closed at the end of the statement, so the bytes are on disk before
// the next line reads them.
void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The fixture resets globals and makes a new folder per test, so no test sees another's files.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pm::resetglobals();
    dir = pmtest::makeTempDir("files");
  }
  std::string dir;
};

}  // namespace

// Worked examples: "%101" is binary 5 and "$ff" is hex 255. A leading '-' applies to either prefix
// ("-$10" is -16). Reading stops at the first character that is not a digit of the base ("%1012"
// gives 5, "12abc" gives 12). Leading blanks are skipped, but a blank after the sign gives 0.
// "$FFFFFFFF" comes back as the 32-bit value -1.
TEST(TextToInt, Table) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {
      {"42", 42},       {"  -17", -17},   {"\t7", 7},         {"+5", 5},
      {"%101", 5},      {"-%101", -5},    {"$ff", 255},       {"$FF", 255},
      {"-$10", -16},    {"12abc", 12},    {"1 2", 1},         {"%1012", 5},
      {"abc", 0},       {"", 0},          {"-", 0},           {"%", 0},
      {"$g", 0},        {"%2", 0},        {"007", 7},         {"180\r", 180},
      {"2147483647", INT_MAX},            {"-2147483648", INT_MIN},
      {"$FFFFFFFF", -1},                  {" - 5", 0},
  };
  // The streamed text names the failing case, since the table has no other label.
  for (const Case& c : cases) EXPECT_EQ(textToInt(c.text), c.value) << '"' << c.text << '"';
}

// For these inputs, textToNumber is empty where no digit follows the blanks, sign and prefix.
// Otherwise it must agree with textToInt, including "-0" giving 0.
TEST(TextToNumber, NothingWithoutDigitsElseWhatTextToIntReads) {
  for (const char* none : {"", "abc", "-", "%", "$g", "%2", " - 5", "\x01"})
    EXPECT_FALSE(textToNumber(none).has_value()) << '"' << none << '"';
  for (const char* some : {"0", "-0", " 12abc", "%1", "$f", "-2147483648"})
    EXPECT_EQ(textToNumber(some), textToInt(some)) << '"' << some << '"';
}

TEST_F(FilesTest, IntsAreLittleEndianAndRoundTrip) {
  const int32_t values[] = {0, 1, -1, 0x12345678, INT_MAX, INT_MIN, 280};
  std::string path = dir + "/ints.bin";
  {
    Writer w(path);
    ASSERT_TRUE(w.ok());
    for (int32_t v : values) w.writeInt(v);
    ASSERT_TRUE(w.commit());
  }
  std::string raw = bytesOf(path);
  // Seven 32-bit values make 28 bytes, so the file has no header and no padding.
  ASSERT_EQ(raw.size(), sizeof values);
  // Offset 12 holds the fourth value, 0x12345678, with its low byte 0x78 first; offset 8 holds -1
  // as four 0xff bytes.
  EXPECT_EQ(raw.substr(12, 4), std::string("\x78\x56\x34\x12", 4));
  EXPECT_EQ(raw.substr(8, 4), std::string("\xff\xff\xff\xff", 4));

  Reader r(path);
  for (int32_t v : values) EXPECT_EQ(r.readInt(), v);
  // At the end, eof is true but shortRead is still false; only a read past the end, which gives 0,
  // sets it.
  EXPECT_TRUE(r.eof());
  EXPECT_FALSE(r.shortRead());
  EXPECT_EQ(r.readInt(), 0);
  EXPECT_TRUE(r.shortRead());
}

TEST_F(FilesTest, LinesAreWrittenWithCrLfAndReadWithoutCr) {
  std::string path = dir + "/lines.txt";
  {
    Writer w(path);
    w.writeLine("1");
    w.writeLine("");
    w.writeLine("Anna");
    ASSERT_TRUE(w.commit());
  }
  // Every line, the empty one too, ends in CR LF.
  EXPECT_EQ(bytesOf(path), "1\r\n\r\nAnna\r\n");
  Reader r(path);
  EXPECT_EQ(r.readLine(), "1");
  EXPECT_EQ(r.readLine(), "");
  EXPECT_EQ(r.readLine(), "Anna");
  EXPECT_TRUE(r.eof());
}

TEST_F(FilesTest, LineEndsAtLfNulOrEndAndDropsEveryCr) {
  std::string path = dir + "/mixed.txt";
  // The explicit length of 15 keeps the NUL after "c", which a C-string literal would stop at.
  writeBytes(path, std::string("a\rb\nc\0d\r\r\ntail", 15));
  Reader r(path);
  // The lone CR inside "a\rb" is dropped rather than taken as a line end.
  EXPECT_EQ(r.readLine(), "ab");
  EXPECT_EQ(r.readLine(), "c");
  EXPECT_EQ(r.readLine(), "d");
  // "d\r\r\n" is consumed, but the unterminated "tail" remains, so eof is still false.
  EXPECT_FALSE(r.eof());
  EXPECT_EQ(r.readLine(), "tail");
  EXPECT_TRUE(r.eof());
  // Reading past the end gives an empty line.
  EXPECT_EQ(r.readLine(), "");
}

TEST_F(FilesTest, BytesAndShortReads) {
  std::string path = dir + "/short.bin";
  writeBytes(path, std::string("\x01\xff\x02", 3));
  Reader r(path);
  EXPECT_EQ(r.readByte(), 1);
  EXPECT_EQ(r.readByte(), 255);
  // A four-byte read with one byte left gives 0 rather than a partial value, and it sets both
  // shortRead and eof.
  EXPECT_EQ(r.readInt(), 0);  // only one byte left
  EXPECT_TRUE(r.shortRead());
  EXPECT_TRUE(r.eof());
}

TEST_F(FilesTest, MissingFileReadsAsEmpty) {
  Reader r(dir + "/nothing.ppp");
  // A missing file behaves as an empty one: every read gives its zero value, and shortRead records
  // that data was asked for.
  EXPECT_FALSE(r.ok());
  EXPECT_TRUE(r.eof());
  EXPECT_EQ(r.readInt(), 0);
  EXPECT_EQ(r.readByte(), 0);
  EXPECT_EQ(r.readLine(), "");
  EXPECT_TRUE(r.shortRead());
}

TEST_F(FilesTest, UncommittedWriterLeavesTheOldFileWhole) {
  std::string path = dir + "/settings.txt";
  writeBytes(path, "old\r\n");
  {
    Writer w(path);
    // Nothing reaches the target before commit; destroying the writer uncommitted leaves the old
    // bytes exactly.
    w.writeLine("new");
  }  // dropped without commit, as if the save had been interrupted
  EXPECT_EQ(bytesOf(path), "old\r\n");
  {
    Writer w(path);
    w.writeLine("new");
    EXPECT_TRUE(w.commit());
    // A second commit on the same Writer fails.
    EXPECT_FALSE(w.commit());  // once only
  }
  EXPECT_EQ(bytesOf(path), "new\r\n");
  // Only settings.txt may remain, which shows the commit left no temporary beside it.
  int entries = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++entries;
  EXPECT_EQ(entries, 1) << "no temporary file may stay behind";
}

TEST_F(FilesTest, WriterIntoMissingFolderFails) {
  // Opening fails at once, and later writes and commit fail quietly instead of creating the
  // folders.
  Writer w(dir + "/no/such/folder/file.txt");
  EXPECT_FALSE(w.ok());
  w.writeLine("x");
  EXPECT_FALSE(w.commit());
}

TEST_F(FilesTest, FoldersAreCreatedWithTheirParents) {
  // Backslashes count as separators and a trailing one is allowed, so this asks for two nested
  // folders.
  std::string deep = dir + "/Brightmoor\\Pellomira - The silent shore\\";
  EXPECT_FALSE(folderExists(deep));
  EXPECT_TRUE(createFolder(deep));
  EXPECT_TRUE(folderExists(dir + "/Brightmoor/Pellomira - The silent shore"));
  // An existing folder still counts as success, and fileExists is false for it.
  EXPECT_TRUE(createFolder(deep));  // already there
  EXPECT_FALSE(fileExists(deep));

  std::string file = dir + "/Brightmoor/x.bin";
  writeBytes(file, "12345");
  EXPECT_TRUE(fileExists(file));
  EXPECT_EQ(fileSize(file), 5);
  // A missing file reports size 0, the same as an empty one.
  EXPECT_EQ(fileSize(dir + "/none"), 0);
  EXPECT_FALSE(folderExists(file));
  // createFolder fails when a path component is a regular file.
  EXPECT_FALSE(createFolder(file + "/below"));  // a file is in the way
}

TEST_F(FilesTest, ProgramFolderHoldsTheTestProgram) {
  std::string folder = programFolder();
  ASSERT_FALSE(folder.empty());
  // The trailing slash lets a file name be appended directly, as the next line does.
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(fs::exists(folder + "pm_tests"));
}

TEST_F(FilesTest, DataPathsResolveWhateverTheirCase) {
  fs::create_directories(dir + "/dataEN/UI");
  fs::create_directories(dir + "/dataEN/BG/bg3");
  writeBytes(dir + "/dataEN/UI/x.png", "x");
  writeBytes(dir + "/dataEN/BG/bg3/Tile1.png", "t");
  writeBytes(dir + "/icon.ico", "i");

  // Each asked spelling must come back as the spelling on disk, with backslashes turned into
  // slashes. When the last name does not exist ("missing.png") or a folder is missing, the asked
  // text comes back unchanged.
  struct Case {
    const char* asked;
    const char* real;
  } cases[] = {
      {"dataEN/ui/x.png", "dataEN/UI/x.png"},
      {"dataEN/UI/x.png", "dataEN/UI/x.png"},
      {"DATAEN/Ui/X.PNG", "dataEN/UI/x.png"},
      {"dataEN\\ui\\x.png", "dataEN/UI/x.png"},
      {"dataEN/bg/BG3/tile1.png", "dataEN/BG/bg3/Tile1.png"},
      {"ICON.ico", "icon.ico"},
      {"dataEN/ui/missing.png", "dataEN/ui/missing.png"},
      {"dataEN/nofolder/x.png", "dataEN/nofolder/x.png"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(resolve(dir + "/" + c.asked), dir + "/" + c.real) << c.asked;

  // Relative to the current folder, as the game asks once it has moved to its own folder.
  std::string before = fs::current_path();
  // The same table is checked with relative paths after moving into dir, and fileExists and Reader
  // must find the file through the same folding.
  ASSERT_TRUE(changeDir(dir));
  for (const Case& c : cases) EXPECT_EQ(resolve(c.asked), c.real) << c.asked;
  EXPECT_TRUE(fileExists("dataEN/ui/x.png"));
  Reader r("dataEN/ui/x.png");
  EXPECT_EQ(r.readByte(), 'x');
  ASSERT_TRUE(changeDir(before));
  forgetIndex();
}

namespace {

// Runs `body` in a child process that a 3-second alarm ends: a read that blocks or never ends
// shows up as a failed test instead of a hung suite.
void withinSeconds(const std::function<bool()>& body) {
  // The block runs in a child process; SIGALRM ends it after three seconds, which fails the
  // exit-code check instead of stalling the suite.
  EXPECT_EXIT(
      {
        alarm(3);
        _exit(body() ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace

TEST_F(FilesTest, SpecialFilesReadAsMissingWithoutWaiting) {
  // Opening a FIFO with no writer for reading would block, and /dev/zero never ends. The folder
  // carries a save file's name. Each of the three must be refused as not a regular file.
  std::string fifo = dir + "/settings.txt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::string zero = dir + "/20.txt";
  fs::create_symlink("/dev/zero", zero);
  std::string folder = dir + "/players1.ppp";
  fs::create_directory(folder);
  for (const std::string& path : {fifo, zero, folder}) {
    SCOPED_TRACE(path);
    withinSeconds([&] {
      Reader r(path, textLimit);
      std::string line = r.readLine();
      std::string whole;
      // All four ways in must refuse: Reader with textLimit, its readLine, openRegular returning
      // null, and readWhole.
      return !r.ok() && r.eof() && line.empty() && openRegular(path) == nullptr &&
             !readWhole(path, 100, whole);
    });
  }
}

TEST_F(FilesTest, TextLimitEndsTheFile) {
  // Four-byte lines "abc\n": the limit cuts the file in the middle of a line.
  std::string path = dir + "/long.txt";
  std::string text;
  for (int i = 0; i < 1000; ++i) text += "abc\n";
  writeBytes(path, text);
  // With a 10-byte limit, the first two lines "abc\n" take 8 bytes and leave "ab" of the third
  // line, which ends as if the file ended there.
  Reader r(path, 10);
  EXPECT_EQ(r.readLine(), "abc");
  EXPECT_EQ(r.readLine(), "abc");
  EXPECT_FALSE(r.eof());
  EXPECT_EQ(r.readLine(), "ab");
  EXPECT_TRUE(r.eof());
  // Past the limit, reads behave as at the end of the file.
  EXPECT_EQ(r.readByte(), 0);
  EXPECT_TRUE(r.shortRead());

  Reader unlimited(path);
  int lines = 0;
  while (!unlimited.eof()) lines += unlimited.readLine() == "abc";
  EXPECT_EQ(lines, 1000);
}

TEST_F(FilesTest, ReadWholeStopsAtItsLimit) {
  std::string path = dir + "/icon.ico";
  writeBytes(path, std::string(5000, 'i'));
  std::string bytes;
  EXPECT_TRUE(readWhole(path, 5000, bytes));
  EXPECT_EQ(bytes.size(), 5000u);
  // One byte over the limit fails and leaves the output empty rather than holding part of the
  // file.
  EXPECT_FALSE(readWhole(path, 4999, bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_FALSE(readWhole(dir + "/none", 5000, bytes));
}

// A new file gets 0666 less the umask (022 gives 0644, 077 gives 0600). A file that replaces an
// existing one takes the old file's mode whatever the umask.
TEST_F(FilesTest, SavedFilesFollowTheUmaskOrKeepTheirMode) {
  struct Case {
    mode_t umask;
    int oldMode;  // -1: no old file
    mode_t mode;
  } cases[] = {
      {022, -1, 0644}, {077, -1, 0600}, {002, -1, 0664}, {027, -1, 0640},
      {077, 0644, 0644},  // replacing keeps what the player chose, whatever the umask
      {022, 0600, 0600},
  };
  for (const Case& c : cases) {
    std::string path = dir + "/players1.ppp";
    fs::remove(path);
    if (c.oldMode >= 0) {
      writeBytes(path, "old");
      chmod(path.c_str(), static_cast<mode_t>(c.oldMode));
    }
    // umask is process-wide, so it is restored right after commit, before any assertion can return
    // early.
    mode_t old = umask(c.umask);
    Writer w(path);
    w.writeInt(7);
    bool ok = w.commit();
    umask(old);
    ASSERT_TRUE(ok);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // Only the permission bits are compared, and the message prints the modes in octal.
    EXPECT_EQ(st.st_mode & 0777, c.mode) << std::oct << "umask " << c.umask << " old " << c.oldMode;
  }
}

TEST_F(FilesTest, FailedSaveSaysSoAndKeepsTheOldFile) {
  // A folder where the file should be: the new file cannot replace it.
  std::string blocked = dir + "/settings.txt";
  // A non-empty folder at the file's path cannot be replaced by the new file, and it must survive
  // with its contents.
  fs::create_directories(blocked + "/inside");
  testing::internal::CaptureStderr();
  {
    Writer w(blocked);
    w.writeLine("1");
    EXPECT_FALSE(w.commit());
  }
  std::string said = testing::internal::GetCapturedStderr();
  // The failure must reach stderr with the full path.
  EXPECT_NE(said.find("could not save " + blocked), std::string::npos) << said;
  EXPECT_TRUE(fs::is_directory(blocked + "/inside"));

  // A full disk, as a file size limit: the write fails, the old file stays whole. The limit holds
  // for the file that captures the death test's stderr too, so it leaves room for the message,
  // however long the temporary folder's path.
  std::string path = dir + "/players2.ppp";
  writeBytes(path, "old player");
  // The size limit is the path length plus 200 bytes, so the "could not save" line still fits in
  // the captured stderr file, which is bound by the same limit.
  const int room = static_cast<int>(path.size()) + 200;
  // SIGXFSZ is ignored, so going past RLIMIT_FSIZE makes the write fail instead of killing the
  // child. Writing room ints is four times room bytes. The child exits 0 only if commit fails.
  EXPECT_EXIT(
      {
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit;
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(room);
        setrlimit(RLIMIT_FSIZE, &limit);
        Writer w(path);
        for (int i = 0; i < room; ++i) w.writeInt(i);  // four times the limit
        _exit(w.commit() ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "could not save .*players2\\.ppp");
  // The parent still finds the old content.
  EXPECT_EQ(bytesOf(path), "old player");

  int entries = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++entries;
  // Only the blocking folder and players2.ppp remain.
  EXPECT_EQ(entries, 2) << "no temporary file may stay behind";
}

// With an old file, the line ends "; the old file stays as it was."; for a first save it ends
// right after the error text.
TEST_F(FilesTest, AFailedSaveSpeaksOfTheOldFileOnlyWhenThereIsOne) {
  writeBytes(dir + "/players2.ppp", "old player");
  struct Case {
    const char* name;
    std::string said;  // the whole line on stderr
  } cases[] = {
      {"players2.ppp", "could not save [^\n]*/players2\\.ppp: [^;\n]*; the old file stays as it was\\.\n"},
      {"players3.ppp", "could not save [^\n]*/players3\\.ppp: [^;\n]*\\.\n"},  // a first save on a full disk
  };
  for (const Case& c : cases) {
    EXPECT_EXIT(
        {
          signal(SIGXFSZ, SIG_IGN);
          rlimit limit;
          limit.rlim_cur = limit.rlim_max = 4096;  // room for the line on stderr (a file here)
          setrlimit(RLIMIT_FSIZE, &limit);
          Writer w(dir + "/" + c.name);
          for (int i = 0; i < 2000; ++i) w.writeInt(i);
          _exit(w.commit() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), c.said);
  }
  // A failed first save leaves no file at all.
  EXPECT_FALSE(fs::exists(dir + "/players3.ppp"));
}

TEST_F(FilesTest, StaleTemporariesOfOurFilesAreRemoved) {
  // In these cases a stale temporary is a target's name, ".save-" and six letters or digits. Five
  // or seven characters, a hyphen, an unlisted target, a prefixed name or another suffix are kept.
  struct Entry {
    std::string name;
    bool stale;
  } entries[] = {
      {"settings.txt.save-Ab12Cd", true},    {"players3.ppp.save-zzzzzz", true},
      {"players15.ppp.save-A1b2C3", true},   {"settings.txt", false},
      {"settings.txt.save-Ab12C", false},    {"settings.txt.save-Ab12Cd7", false},
      {"settings.txt.save-Ab-2Cd", false},   {"other.txt.save-Ab12Cd", false},
      {"players16.ppp.save-Ab12Cd", false},  {"xsettings.txt.save-Ab12Cd", false},
      {"settings.txt.backup", false},        {"settings.txt.Ab12Cd", false},
  };
  for (const Entry& e : entries) writeBytes(dir + "/" + e.name, "x");
  // Only plain files: a folder or a link of the same shape is somebody else's business.
  fs::create_directory(dir + "/players1.ppp.save-folder");
  // The folder and the link match the name shape but are not regular files.
  fs::create_symlink(dir + "/settings.txt", dir + "/players2.ppp.save-linkto");

  std::vector<std::string> targets{"settings.txt", "players1.ppp", "players2.ppp", "players3.ppp",
                                   "players15.ppp"};
  // Only the three stale table entries are removed, and the count returned says so.
  EXPECT_EQ(removeStaleTemporaries(dir, targets), 3);
  for (const Entry& e : entries) EXPECT_EQ(fs::exists(dir + "/" + e.name), !e.stale) << e.name;
  EXPECT_TRUE(fs::is_directory(dir + "/players1.ppp.save-folder"));
  EXPECT_TRUE(fs::is_symlink(dir + "/players2.ppp.save-linkto"));
}

// What a damaged file's first save keeps aside, beside it, and what it leaves alone.
TEST_F(FilesTest, ADamagedFileIsKeptAsideByItsNextSaveOnly) {
  const std::string path = dir + "/players5.ppp";
  // damagedSuffix, appended to the path, names the copy kept aside.
  const std::string copy = path + damagedSuffix;
  const std::string outside = dir + "/outside";
  struct Case {
    const char* what;
    // Each case sets up the folder, marks the file, then saves twice. Only the first save may make
    // a copy, and stderr carries at most one line.
    std::function<void()> before;  // the folder as the save finds it
    std::string copied;            // what the copy holds; "" for no copy (or none made)
    const char* said;              // on stderr
    bool linkAsCopy = false;       // a link stands where the copy would go
  } cases[] = {
      {"a cut file", [&] { writeBytes(path, "cut"); }, "cut", "did not read whole; its bytes are kept in"},
      {"an empty file: nothing to keep", [&] { writeBytes(path, ""); }, "", ""},
      {"a link in the file's place: the save replaces the link, the file stays",
       [&] { fs::create_symlink(outside, path); }, "", ""},
      {"a link in the copy's place is not followed",
       [&] {
         writeBytes(path, "cut");
         fs::create_symlink(outside, copy);
       },
       "", "holds an earlier copy and stays as it was", true},
      {"an earlier copy stays",
       [&] {
         writeBytes(path, "cut again");
         writeBytes(copy, "cut first");
       },
       "cut first", "holds an earlier copy and stays as it was"},
  };
  for (const Case& c : cases) {
    // remove_all on a link removes the link itself, so outside is rewritten fresh each round.
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path());
    // Links point at outside; it must still hold "not ours" afterwards, so no save writes through
    // a link.
    writeBytes(outside, "not ours");
    c.before();
    keepBeforeReplacing(path);
    testing::internal::CaptureStderr();
    // The second save must neither copy again nor write a second line.
    for (int save = 0; save < 2; ++save) {
      Writer w(path);
      w.writeInt(save);
      ASSERT_TRUE(w.commit()) << c.what;
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bytesOf(outside), "not ours") << c.what;
    // An empty expected message means nothing at all may reach stderr.
    if (std::string(c.said).empty()) {
      EXPECT_EQ(said, "") << c.what;
    } else {
      EXPECT_NE(said.find(path + " did not read whole"), std::string::npos) << c.what << ": " << said;
      EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
    }
    if (c.linkAsCopy) {
      EXPECT_TRUE(fs::is_symlink(copy)) << c.what;
    } else if (c.copied.empty()) {
      // symlink_status sees the entry itself, so a dangling link would count as a copy here.
      EXPECT_FALSE(fs::exists(fs::symlink_status(copy))) << c.what;
    } else {
      EXPECT_EQ(bytesOf(copy), c.copied) << c.what;
    }
    // The path must be a regular file itself, so a link that stood there was replaced, not written
    // through.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << c.what << ": the saves went on";
  }
}

// The mark waits for a save that really replaces the file.
TEST_F(FilesTest, ASaveThatDoesNotHappenLeavesTheDamagedFileMarked) {
  const std::string path = dir + "/settings.txt";
  // The marked file ends in a cut line.
  writeBytes(path, "1\r\n18");
  keepBeforeReplacing(path);
  testing::internal::CaptureStderr();
  {
    // A writer dropped without commit must not make the copy.
    Writer abandoned(path);
    abandoned.writeLine("1");
  }
  EXPECT_FALSE(fs::exists(path + damagedSuffix));
  Writer w(path);
  w.writeLine("1");
  EXPECT_TRUE(w.commit());
  // The captured text is read only to end the capture; it is not checked.
  testing::internal::GetCapturedStderr();
  // The copy appears with the first committed save and holds the bytes from before it.
  EXPECT_EQ(bytesOf(path + damagedSuffix), "1\r\n18");
  EXPECT_EQ(bytesOf(path), "1\r\n");
}
