#include "platform/files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/globals.h"
#include "support/temp_home.h"

namespace fs = std::filesystem;
using namespace pm::files;

namespace {

std::string bytesOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pm::resetglobals();
    dir = pmtest::makeTempDir("files");
  }
  std::string dir;
};

}  // namespace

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
  for (const Case& c : cases) EXPECT_EQ(textToInt(c.text), c.value) << '"' << c.text << '"';
}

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
  ASSERT_EQ(raw.size(), sizeof values);
  EXPECT_EQ(raw.substr(12, 4), std::string("\x78\x56\x34\x12", 4));
  EXPECT_EQ(raw.substr(8, 4), std::string("\xff\xff\xff\xff", 4));

  Reader r(path);
  for (int32_t v : values) EXPECT_EQ(r.readInt(), v);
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
  EXPECT_EQ(bytesOf(path), "1\r\n\r\nAnna\r\n");
  Reader r(path);
  EXPECT_EQ(r.readLine(), "1");
  EXPECT_EQ(r.readLine(), "");
  EXPECT_EQ(r.readLine(), "Anna");
  EXPECT_TRUE(r.eof());
}

TEST_F(FilesTest, LineEndsAtLfNulOrEndAndDropsEveryCr) {
  std::string path = dir + "/mixed.txt";
  writeBytes(path, std::string("a\rb\nc\0d\r\r\ntail", 15));
  Reader r(path);
  EXPECT_EQ(r.readLine(), "ab");
  EXPECT_EQ(r.readLine(), "c");
  EXPECT_EQ(r.readLine(), "d");
  EXPECT_FALSE(r.eof());
  EXPECT_EQ(r.readLine(), "tail");
  EXPECT_TRUE(r.eof());
  EXPECT_EQ(r.readLine(), "");
}

TEST_F(FilesTest, BytesAndShortReads) {
  std::string path = dir + "/short.bin";
  writeBytes(path, std::string("\x01\xff\x02", 3));
  Reader r(path);
  EXPECT_EQ(r.readByte(), 1);
  EXPECT_EQ(r.readByte(), 255);
  EXPECT_EQ(r.readInt(), 0);  // only one byte left
  EXPECT_TRUE(r.shortRead());
  EXPECT_TRUE(r.eof());
}

TEST_F(FilesTest, MissingFileReadsAsEmpty) {
  Reader r(dir + "/nothing.ppp");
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
    w.writeLine("new");
  }  // dropped without commit, as if the save had been interrupted
  EXPECT_EQ(bytesOf(path), "old\r\n");
  {
    Writer w(path);
    w.writeLine("new");
    EXPECT_TRUE(w.commit());
    EXPECT_FALSE(w.commit());  // once only
  }
  EXPECT_EQ(bytesOf(path), "new\r\n");
  int entries = 0;
  for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++entries;
  EXPECT_EQ(entries, 1) << "no temporary file may stay behind";
}

TEST_F(FilesTest, WriterIntoMissingFolderFails) {
  Writer w(dir + "/no/such/folder/file.txt");
  EXPECT_FALSE(w.ok());
  w.writeLine("x");
  EXPECT_FALSE(w.commit());
}

TEST_F(FilesTest, FoldersAreCreatedWithTheirParents) {
  std::string deep = dir + "/Brightmoor\\Pellomira - The silent shore\\";
  EXPECT_FALSE(folderExists(deep));
  EXPECT_TRUE(createFolder(deep));
  EXPECT_TRUE(folderExists(dir + "/Brightmoor/Pellomira - The silent shore"));
  EXPECT_TRUE(createFolder(deep));  // already there
  EXPECT_FALSE(fileExists(deep));

  std::string file = dir + "/Brightmoor/x.bin";
  writeBytes(file, "12345");
  EXPECT_TRUE(fileExists(file));
  EXPECT_EQ(fileSize(file), 5);
  EXPECT_EQ(fileSize(dir + "/none"), 0);
  EXPECT_FALSE(folderExists(file));
  EXPECT_FALSE(createFolder(file + "/below"));  // a file is in the way
}

TEST_F(FilesTest, ProgramFolderHoldsTheTestProgram) {
  std::string folder = programFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_TRUE(fs::exists(folder + "pm_tests"));
}

TEST_F(FilesTest, DataPathsResolveWhateverTheirCase) {
  fs::create_directories(dir + "/dataEN/UI");
  fs::create_directories(dir + "/dataEN/BG/bg3");
  writeBytes(dir + "/dataEN/UI/x.png", "x");
  writeBytes(dir + "/dataEN/BG/bg3/Tile1.png", "t");
  writeBytes(dir + "/icon.ico", "i");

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
  ASSERT_TRUE(changeDir(dir));
  for (const Case& c : cases) EXPECT_EQ(resolve(c.asked), c.real) << c.asked;
  EXPECT_TRUE(fileExists("dataEN/ui/x.png"));
  Reader r("dataEN/ui/x.png");
  EXPECT_EQ(r.readByte(), 'x');
  ASSERT_TRUE(changeDir(before));
  forgetIndex();
}
