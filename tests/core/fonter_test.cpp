// Bitmap fonts: the glyph tables read from description files, the letter pool and text output.
#include "core/fonter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/globals.h"
#include "support/datafolder.h"

namespace pm {
namespace {

// ---- description files ----

class InitfontTest : public ::testing::Test {
 protected:
  // Glyph tables are globals, so they are reset before and after each test. Otherwise one font
  // read would leak into the next test.
  void SetUp() override { resetglobals(); }
  void TearDown() override { resetglobals(); }
  // Writes `lines` (each ended by CR LF) as the description file of font nr and reads it.
  void readfont(int nr, const std::string& file, const std::vector<std::string>& lines) {
    std::string text;
    // CR LF is used as the line end, so the parser is tested with the ending the shipped files
    // use.
    for (const std::string& l : lines) text += l + "\r\n";
    data.write(file, text);
    // The description is looked up by a relative path under data.root(), which holds only while in
    // lives.
    pmtest::InFolder in(data.root());
    // Cell width and height for each font number (index 0 is unused): fonts 1, 2, 3 and 7 are 30
    // by 30, fonts 4 and 6 are 24 by 25, and font 5 is 40 by 42. readfont calls initfont with the
    // same cells as these tests expect.
    const int cell[8][2] = {{0, 0}, {30, 30}, {30, 30}, {30, 30}, {24, 25}, {40, 42}, {24, 25}, {30, 30}};
    initfont(nr, cell[nr][0], cell[nr][1]);
  }
  pmtest::TempData data;
};

// 30 lines: codes 65 ("A") onwards, all of width 10.
std::vector<std::string> thirtyglyphs() {
  std::vector<std::string> lines;
  for (int k = 0; k < 30; ++k) lines.push_back(std::string(1, static_cast<char>('A' + k)) + "10");
  return lines;
}

// Glyph k (counting from 0) lands at x = (k mod 29) * 30, y = (k / 29) * 30. For example, 'A' + 28
// sits at (840, 0) and 'A' + 29 wraps to (0, 30).
TEST_F(InitfontTest, TwentyNineCellsPerSheetRow) {
  readfont(1, "dataEN/ui/20.txt", thirtyglyphs());
  const struct {
    int code, x, y;
  } cases[] = {{'A', 0, 0}, {'B', 30, 0}, {'A' + 28, 28 * 30, 0}, {'A' + 29, 0, 30}};
  for (const auto& c : cases) {
    EXPECT_EQ(letterx1(1, c.code), c.x) << c.code;
    EXPECT_EQ(lettery1(1, c.code), c.y) << c.code;
    EXPECT_EQ(letterh(1, c.code), 30) << c.code;
  }
}

// Traced cases: font 4 advances one less than its width (10 gives 9, and 0 gives -1). Font 6 reads
// the same file as font 4 but reports letterw 12, two more, while its advance stays 10. Font 5 has
// cell height 42.
TEST_F(InitfontTest, WidthsAndAdvancesByFont) {
  const struct {
    int font;
    const char* file;
    int w, letterw, advance, cellh;
  } cases[] = {
      {1, "dataEN/ui/20.txt", 10, 10, 10, 30}, {5, "dataEN/ui/38.txt", 10, 10, 10, 42},
      {4, "dataEN/ui/18.txt", 10, 10, 9, 25},  {6, "dataEN/ui/18.txt", 10, 12, 10, 25},
      {4, "dataEN/ui/18.txt", 0, 0, -1, 25},   {7, "dataEN/ui/20.txt", 27, 27, 27, 30},
  };
  for (const auto& c : cases) {
    // Font 4 is read twice with different widths, so the tables are cleared between cases.
    resetglobals();
    readfont(c.font, c.file, {"x" + std::to_string(c.w)});
    EXPECT_EQ(letterw(c.font, 'x'), c.letterw) << "font " << c.font;
    EXPECT_EQ(letterw2(c.font, 'x'), c.advance) << "font " << c.font;
    EXPECT_EQ(letterh(c.font, 'x'), c.cellh) << "font " << c.font;
  }
}

// Each line takes the next cell in file order, whatever it defines: line n (from 0) sits at x = n
// * 30. The second 'A' line, the tenth, moves 'A' to column 9.
TEST_F(InitfontTest, LineFormat) {
  readfont(1, "dataEN/ui/20.txt",
           {"A12", "715", " 9", "-9", "q  7", "z", "k-3", "w12px", std::string(1, '\xf6') + "11", "A9"});
  const struct {
    int code, width, column;
  } cases[] = {
      {'A', 9, 9},     // the later line wins, with its own cell
      {'7', 15, 1},    // the first byte is the glyph even when it is a digit
      {' ', 9, 2},     // the blank is a glyph like any other
      {'-', 9, 3},     {'q', 7, 4},  // blanks before the width are skipped
      {'z', 0, 5},     // no digits: width 0
      {'k', -3, 6},    {'w', 12, 7},  // reading stops at the first non-digit
      {246, 11, 8},    // Latin-1 byte "ö"
  };
  for (const auto& c : cases) {
    EXPECT_EQ(letterw(1, c.code), c.width) << c.code;
    EXPECT_EQ(letterx1(1, c.code), c.column * 30) << c.code;
  }
}

// The empty second line still uses cell 1, which puts 'b' at 2 * 30 = 60. It defines no glyph, so
// code 0 stays all zero.
TEST_F(InitfontTest, EmptyLineTakesItsCellButDefinesNothing) {
  readfont(1, "dataEN/ui/20.txt", {"a5", "", "b6"});
  EXPECT_EQ(letterx1(1, 'b'), 60);
  EXPECT_EQ(letterw(1, 0), 0);
  EXPECT_EQ(letterh(1, 0), 0);
}

// Bare LF ends a line as well, and a last line without an end is still read. 'c' is the third
// line, so in the 40-wide cells of font 5 it sits at x 2 * 40 = 80.
TEST_F(InitfontTest, LfOnlyAndNoFinalLineEnd) {
  data.write("dataEN/ui/38.txt", "a5\nb6\nc7");
  pmtest::InFolder in(data.root());
  initfont(5, 40, 42);
  EXPECT_EQ(letterw(5, 'c'), 7);
  EXPECT_EQ(letterx1(5, 'c'), 80);
}

// Codes never listed in the file keep width, advance and height 0.
TEST_F(InitfontTest, UnlistedCodesStayZero) {
  readfont(1, "dataEN/ui/20.txt", {"a5"});
  for (int code : {0, int{'b'}, 255}) {
    EXPECT_EQ(letterw(1, code), 0);
    EXPECT_EQ(letterw2(1, code), 0);
    EXPECT_EQ(letterh(1, code), 0);
  }
}

// 2147483647 is clamped so that font 1 gives 1024/1024, font 4 gives 1024/1023 (advance one less)
// and font 6 gives 1026/1024 (letterw two more). For 'b', -2147483648 advances by -2048 plus the
// same value: -1024, -1025 and -1024.
TEST_F(InitfontTest, WidthsBeyondTheScreenAreBroughtIntoRange) {
  const struct {
    int font;
    int letterw, advance;  // of 'a' (2147483647) and, negated less the font's margin, 'b'
  } cases[] = {{1, 1024, 1024}, {4, 1024, 1023}, {6, 1026, 1024}};
  for (const auto& c : cases) {
    resetglobals();
    readfont(c.font, c.font == 1 ? "dataEN/ui/20.txt" : "dataEN/ui/18.txt", {"a2147483647", "b-2147483648"});
    EXPECT_EQ(letterw(c.font, 'a'), c.letterw) << c.font;
    EXPECT_EQ(letterw2(c.font, 'a'), c.advance) << c.font;
    EXPECT_EQ(letterw2(c.font, 'b'), -2048 + c.advance) << c.font;
    // A sum of 100 clamped advances, such as 102400, stays far from int overflow.
    EXPECT_EQ(textbreite(std::string(100, 'a'), c.font), 100 * c.advance) << c.font;
  }
}

TEST_F(InitfontTest, DescriptionReadsNoFurtherThanItsLimit) {
  // Glyph lines after the first megabyte are never reached, however long the file.
  std::string text = "a5\r\n" + std::string(1 << 20, '\n') + "z7\r\n";
  data.write("dataEN/ui/38.txt", text);
  pmtest::InFolder in(data.root());
  initfont(5, 40, 42);
  EXPECT_EQ(letterw(5, 'a'), 5);
  EXPECT_EQ(letterw(5, 'z'), 0);
}

TEST_F(InitfontTest, DescriptionThatIsNoFileEndsWithAMessageAtOnce) {
  data.write("dataEN/ui/18.txt", "x");
  // /dev/zero never reaches an end, so a reader with no size limit would never stop.
  std::filesystem::create_symlink("/dev/zero", data.root() + "/dataEN/ui/38.txt");
  pmtest::InFolder in(data.root());
  EXPECT_EXIT(
      {
        alarm(3);  // an endless read shows as a failure, not a hung suite
        initfont(5, 40, 42);
      },
      ::testing::ExitedWithCode(1), "dataEN/ui/38.txt");
}

// Failing to open the file exits with code 1, and the output names the relative path.
TEST_F(InitfontTest, MissingDescriptionFileEndsWithAMessageNamingIt) {
  pmtest::InFolder in(data.root());
  EXPECT_EXIT(initfont(5, 40, 42), ::testing::ExitedWithCode(1), "dataEN/ui/38.txt");
}

// Uses the real font data when it is present. Fonts 2, 3 and 7 match font 1 in every table, font 6
// shares font 4's columns, and loading leaves every letter-pool slot free.
TEST(LoadfontsTest, GeneratedFontsShareTheirLayouts) {
  if (!pmtest::haveGeneratedData()) GTEST_SKIP() << "no generated data";
  resetglobals();
  // A null graphics backend is set up before loadfonts, which creates the seven sheet images.
  gfx::init(gfx::Backend::null);
  pmtest::InFolder in(pmtest::dataRoot());
  loadfonts();
  for (gfx::Image sheet : {ddfont1, ddfont2, ddfont3, ddfont4, ddfont5, ddfont6, ddfont7})
    EXPECT_TRUE(gfx::valid(sheet));
  for (int code = 0; code <= 255; ++code) {
    for (int f : {2, 3, 7}) {
      EXPECT_EQ(letterx1(f, code), letterx1(1, code));
      EXPECT_EQ(lettery1(f, code), lettery1(1, code));
      EXPECT_EQ(letterw(f, code), letterw(1, code));
      EXPECT_EQ(letterw2(f, code), letterw2(1, code));
    }
    EXPECT_EQ(letterx1(6, code), letterx1(4, code));
  }
  EXPECT_GT(letterw2(1, 'A'), 0);
  EXPECT_GT(letterw2(5, ' '), 0);
  for (int i = 1; i <= bbmax; ++i) EXPECT_EQ(buch[i], -1);
  gfx::shutdown();
  resetglobals();
}

// ---- text output ----

// Fonts with known glyphs: in every font, 'a' (advance 10), 'b' (7), ' ' (4), 'c' (5), 'ö' (8);
// sheets of the real sizes so that draws are recorded.
class TextTest : public ::testing::Test {
 protected:
  // Each font 1 to fontcount gets a white 64 by 64 sheet and the same five glyphs in row y 60. The
  // glyphs take columns 0 to 4 in the order a, b, blank, c, ö, at x 0, 30, 60, 90 and 120.
  void SetUp() override {
    resetglobals();
    gfx::init(gfx::Backend::null);
    // Index 0 is nullptr because font numbers start at 1. The array covers fonts 1 to 7 only.
    gfx::Image* sheets[] = {nullptr, &ddfont1, &ddfont2, &ddfont3, &ddfont4, &ddfont5, &ddfont6, &ddfont7};
    for (int f = 1; f <= fontcount; ++f) {
      *sheets[f] = gfx::createImage(64, 64, std::vector<uint32_t>(64 * 64, 0xffffffff));
      int column = 0;
      for (int code : {int{'a'}, int{'b'}, int{' '}, int{'c'}, 0xf6}) {
        const int w = code == 'a' ? 10 : code == 'b' ? 7 : code == ' ' ? 4 : code == 'c' ? 5 : 8;
        // The glyph accessors return references, so the tables are filled by assigning to them.
        letterx1(f, code) = 30 * column++;
        lettery1(f, code) = 60;
        letterw(f, code) = w;
        letterw2(f, code) = w;
        letterh(f, code) = 30;
      }
    }
  }
  void TearDown() override {
    gfx::shutdown();
    resetglobals();
  }
  // The log is cleared first, so the returned records hold only this call's draws.
  const std::vector<gfx::DrawRecord>& draw(std::string_view s, int x, int y, int align, int font) {
    gfx::cls();
    textout(s, x, y, align, font);
    return gfx::drawLog();
  }
  // A free slot holds code -1 and font 0. Text output must leave all of slots 1 to bbmax free
  // again.
  static void expectPoolEmpty() {
    for (int i = 1; i <= bbmax; ++i) {
      EXPECT_EQ(buch[i], -1) << i;
      EXPECT_EQ(buchf[i], 0) << i;
    }
  }
};

// instbuch fills the slot after bb and returns the letter's advance. Pen therefore steps by 10, 7,
// 4 and 5, giving x 100, 110, 117, 121 and a total of 26.
TEST_F(TextTest, LaysOutLettersInConsecutiveSlots) {
  bb = 0;
  int pen = 0;
  const std::string s = "ab c";
  for (char ch : s) pen += instbuch(100 + pen, 50, std::string(1, ch), 1);
  const int codes[] = {'a', 'b', ' ', 'c'};
  const int xs[] = {100, 110, 117, 121};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(buch[i], codes[i - 1]);
    EXPECT_EQ(buchx[i], xs[i - 1]);
    EXPECT_EQ(buchy[i], 50);
    EXPECT_EQ(buchf[i], 1);
  }
  EXPECT_EQ(buch[5], -1);
  EXPECT_EQ(bb, 4);
  EXPECT_EQ(pen, 26);
}

TEST_F(TextTest, AlignmentTable) {
  // "abc" is 22 wide; "ab" + "c" is odd: "bc" is 12, "abb" is 24, "abbc" is 29 (odd).
  const struct {
    const char* text;
    int x, align;
    int firstx;
  } cases[] = {
      {"abc", 300, 1, 300}, {"abc", 300, 2, 278}, {"abc", 300, 3, 289},
      {"abbc", 300, 3, 286},  // width 29: starts 14 left of x (truncated)
      {"abc", 915, 2, 893},   // the last advance ends exactly at x
  };
  // Align 1 starts at x. Align 2 starts at x - 22 = 278. Align 3 starts at x - 22/2 = 289, and for
  // width 29 at x - 14 = 286.
  for (const auto& c : cases) {
    const auto& log = draw(c.text, c.x, 40, c.align, 1);
    ASSERT_EQ(log.size(), std::string(c.text).size()) << c.text;
    EXPECT_EQ(log[0].clip.x, c.firstx) << c.text << " align " << c.align;
    const auto& last = log.back();
    const int lastcode = static_cast<unsigned char>(std::string(c.text).back());
    if (c.align == 2) {
      EXPECT_EQ(last.clip.x + letterw2(1, lastcode), c.x);
    }
    for (const auto& d : log) EXPECT_EQ(d.clip.y, 40);
  }
}

// The clip is the glyph width plus a margin that depends on the font: 7 + 3 = 10 for fonts 1, 2, 3
// and 7, 7 + 0 for font 4, and 7 + 4 for font 5. Font 6 adds no width but makes the clip 2 taller
// (32).
TEST_F(TextTest, GlyphIsCutFromItsCellWithTheFontsMargin) {
  const struct {
    int font, clipw, cliph;
  } cases[] = {{1, 10, 30}, {2, 10, 30}, {3, 10, 30}, {7, 10, 30}, {4, 7, 30}, {5, 11, 30}, {6, 7, 32}};
  for (const auto& c : cases) {
    const auto& log = draw("b", 200, 100, 1, c.font);
    ASSERT_EQ(log.size(), 1u) << c.font;
    const gfx::DrawRecord& d = log[0];
    EXPECT_EQ(d.clip, (gfx::Rect{200, 100, c.clipw, c.cliph})) << "font " << c.font;
    // The sheet is placed so that the glyph's cell (30, 60) lands at (200, 100).
    EXPECT_FLOAT_EQ(d.x, 200 - 30);
    EXPECT_FLOAT_EQ(d.y, 100 - 60);
  }
  // After drawing, the clip is back to the full 1024 by 768 screen.
  EXPECT_EQ(gfx::clip(), (gfx::Rect{0, 0, 1024, 768}));
}

// The clip is reset and the pool left free even when nothing is drawn.
TEST_F(TextTest, NothingIsDrawnForEmptyTextsOrOtherAlignments) {
  gfx::setClip(10, 10, 20, 20);
  EXPECT_TRUE(draw("", 300, 40, 1, 1).empty());
  EXPECT_EQ(gfx::clip(), (gfx::Rect{0, 0, 1024, 768}));
  for (int align : {0, 4, -1}) {
    gfx::setClip(10, 10, 20, 20);
    EXPECT_TRUE(draw("abc", 300, 40, align, 1).empty()) << align;
    EXPECT_EQ(gfx::clip(), (gfx::Rect{0, 0, 1024, 768}));
    expectPoolEmpty();
  }
}

// A letter whose x is -40 or less is skipped but still moves the pen. Starting at -50, 'b' lands
// on -40 and is skipped; starting at -49 it lands on -39 and is drawn.
TEST_F(TextTest, LettersFromXMinus40LeftwardAreSkippedButAdvance) {
  const auto& log = draw("ab", -50, 40, 1, 1);  // a at -50, b at -40
  EXPECT_TRUE(log.empty());
  const auto& log2 = draw("ab", -49, 40, 1, 1);  // a at -49, b at -39
  ASSERT_EQ(log2.size(), 1u);
  EXPECT_EQ(log2[0].clip.x, -39);
}

// The same holds in fonts with different margins, 4, 5 and 6, as in font 1.
TEST_F(TextTest, UnlistedCodeIsLaidOutButDrawsNothing) {
  for (int font : {1, 4, 5, 6}) {
    const auto& log = draw("aZb", 100, 40, 1, font);  // 'Z' is not in the font
    ASSERT_EQ(log.size(), 2u) << font;
    EXPECT_EQ(log[1].clip.x, 110) << "Z advances by 0";
  }
}

// 10 + 8 + 0 = 18. 'ö' is drawn at x 110 from column 4, so the sheet is placed at 110 - 120.
TEST_F(TextTest, EveryByteIsAGlyphCodeAndHighCodesUseTheirEntries) {
  const std::string s = std::string("a") + '\xf6' + '\xff';
  EXPECT_EQ(textbreite(s, 1), 18);  // 255 is unlisted: advance 0
  const auto& log = draw(s, 100, 40, 1, 1);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_FLOAT_EQ(log[1].x, 110 - 4 * 30);  // 'ö' is in the fifth cell
}

// Fonts with no glyphs (0, negative, or without tables, such as 8 or 1000) give width 0, draw
// nothing and still leave the pool free.
TEST_F(TextTest, FontNumbersWithoutGlyphsDrawNothing) {
  for (int font : {0, 8, 16, 17, -1, 1000}) {
    EXPECT_EQ(textbreite("abc", font), 0) << font;
    EXPECT_TRUE(draw("abc", 100, 40, 1, font).empty()) << font;
    expectPoolEmpty();
  }
}

TEST_F(TextTest, WidthIsTheSumOfAdvances) {
  const struct {
    const char* text;
    int width;
  } cases[] = {{"", 0}, {"a", 10}, {"abcabca", 10 + 7 + 5 + 10 + 7 + 5 + 10}, {"a b", 21}, {"  ", 8}};
  for (const auto& c : cases)
    for (int font = 1; font <= 7; ++font) EXPECT_EQ(textbreite(c.text, font), c.width) << c.text;
  // breiten measures only the first letter: "ba" gives 'b''s 7, and "" is measured as a blank, 4.
  EXPECT_EQ(breiten("", 1), 4) << "the empty text counts as a blank";
  EXPECT_EQ(breiten("ba", 1), 7);
}

// 105 letters at x = -1050 + (n - 1) * 10. Letters 1 to 99 end at -70, so they are skipped. From
// letter 100 on, each letter overwrites slot 100, and only 'b' at -10 is left to draw, with clip
// width 7 + 3.
TEST_F(TextTest, HundredLetterLimit) {
  const std::string s = std::string(104, 'a') + "b";
  const auto& log = draw(s, -1050, 40, 1, 1);  // letters 1..99 lie left of x -40
  // Letters 100..105 all land in slot 100; only the last one, 'b', is drawn.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0].clip.x, -1050 + 104 * 10);
  EXPECT_EQ(log[0].clip.w, 7 + 3);
  expectPoolEmpty();
}

// No cls comes between the two calls, so the log holds 3 + 2 draws, and log[3] is the 'b' of the
// second text. bb counts only the last text's letters, 2.
TEST_F(TextTest, TextsDrawnOneAfterTheOtherDoNotDisturbEachOther) {
  gfx::cls();
  textout("abc", 100, 40, 1, 1);
  textout("ba", 500, 80, 1, 2);
  const auto& log = gfx::drawLog();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[3].clip.x, 500);
  EXPECT_EQ(log[3].image, ddfont2);
  EXPECT_EQ(bb, 2);
  expectPoolEmpty();
}

// textout must not reset colour, alpha or blend mode; each draw keeps what the caller set.
TEST_F(TextTest, DrawsWithTheCallersState) {
  gfx::setColor(128, 64, 32);
  gfx::setAlpha(0.25f);
  gfx::setBlend(gfx::lightblend);
  const auto& log = draw("a", 100, 40, 1, 1);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_FLOAT_EQ(log[0].r, 128);
  EXPECT_FLOAT_EQ(log[0].b, 32);
  EXPECT_FLOAT_EQ(log[0].a, 0.25f);
  EXPECT_EQ(log[0].blend, gfx::lightblend);
}

// buchtod frees only the slot it is given, leaving slot 2's 'b' in place. schriftentod then frees
// every slot.
TEST_F(TextTest, SchriftentodAndBuchtodFreeSlots) {
  bb = 0;
  instbuch(1, 2, "a", 3);
  instbuch(1, 2, "b", 3);
  buchtod(1);
  EXPECT_EQ(buch[1], -1);
  EXPECT_EQ(buchf[1], 0);
  EXPECT_EQ(buch[2], 'b');
  schriftentod();
  expectPoolEmpty();
}

}  // namespace
}  // namespace pm
