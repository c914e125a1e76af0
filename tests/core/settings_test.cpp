/*
 * Tests saving and loading the settings file. A save writes six CRLF-ended lines: fullscreen,
 * music volume, sound volume, current player, language and menu background. Loading accepts LF or
 * CRLF, leading blanks, `$` hex and `%` binary numbers, trailing letters, short or garbled files,
 * and values out of range. Each test starts from reset globals and a fresh temporary user folder,
 * so a settings file exists only when the test writes one.
 */
#include "core/settings.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/easysound.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "platform/globals.h"
#include "support/game_harness.h"
#include "support/temp_home.h"

namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pm::resetglobals();
    // The trailing slash is needed because file() appends the name directly.
    pm::userpath = pmtest::makeTempDir("settings") + "/";
  }
  std::string file() const { return pm::userpath + "settings.txt"; }
};

// Passing 1 saves the defaults and also resets the globals, so fullscreen 0 comes back as 1 and
// player 4 as -1; the six lines total 3+5+5+4+3+3 = 23 bytes.
TEST_F(SettingsTest, DefaultsAreTheSixLinesInTwentyThreeBytes) {
  pm::fullscreen = 0;
  pm::aktplayer = 4;
  pm::savesettings(1);
  EXPECT_EQ(pmtest::readBytes(file()), "1\r\n180\r\n160\r\n-1\r\n0\r\n5\r\n");
  EXPECT_EQ(pm::fullscreen, 1);
  EXPECT_EQ(pm::aktplayer, -1);
}

TEST_F(SettingsTest, SaveWritesTheCurrentValuesAndLeavesNoTemporaryFile) {
  pm::fullscreen = 0;
  pm::musiklautsoll = 35;
  pm::soundlaut = 280;
  pm::aktplayer = 12;
  pm::sprache = 0;
  pm::aktmenubg = -7;
  pm::savesettings(0);
  EXPECT_EQ(pmtest::readBytes(file()), "0\r\n35\r\n280\r\n12\r\n0\r\n-7\r\n");
  // The folder holds only settings.txt, so no temporary file is left after the save.
  EXPECT_EQ(pmtest::snapshot(pm::userpath).size(), 1u);
}

struct SettingsCase {
  const char* name;
  const char* content;  // nullptr: no file
  int fullscreen, musik, sound, player, sprache, menubg;
};

// Prints only the case name, so failure messages name the case instead of dumping its bytes.
void PrintTo(const SettingsCase& c, std::ostream* os) { *os << c.name; }

class SettingsRead : public SettingsTest, public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(SettingsRead, ReadsAsExpected) {
  const SettingsCase& c = GetParam();
  if (c.content) pmtest::writeBytes(file(), c.content);
  // The 99 is a marker: the last check proves loading copies the music target into the current
  // volume.
  pm::musiklaut = 99;
  pm::loadsettings();
  EXPECT_EQ(pm::fullscreen, c.fullscreen);
  EXPECT_EQ(pm::musiklautsoll, c.musik);
  EXPECT_EQ(pm::soundlaut, c.sound);
  EXPECT_EQ(pm::aktplayer, c.player);
  EXPECT_EQ(pm::sprache, c.sprache);
  EXPECT_EQ(pm::aktmenubg, c.menubg);
  EXPECT_EQ(pm::musiklaut, pm::musiklautsoll);
  // Reading never writes: a missing file stays missing until the next save.
  EXPECT_EQ(std::filesystem::exists(file()), c.content != nullptr);
}

// In out_of_range_brought_in, fullscreen 2 reads as 1, music 300 as 280, sound -5 as 0, player 16
// as -1, language 7 as 0, while background 99 is kept.
const SettingsCase settingsCases[] = {
    {"crlf", "0\r\n200\r\n100\r\n3\r\n1\r\n2\r\n", 0, 200, 100, 3, 1, 2},
    {"lf_only", "0\n200\n100\n3\n1\n2\n", 0, 200, 100, 3, 1, 2},
    {"blanks_before_numbers", "  0\n\t200\n 100\n 3\n 1\n 2", 0, 200, 100, 3, 1, 2},
    {"letters_after_digits", "0\n7abc\n100\n3\n1\n2\n", 0, 7, 100, 3, 1, 2},
    {"hex_and_binary", "%0\n$B4\n%1010\n$F\n0\n$10\n", 0, 180, 10, 15, 0, 16},
    {"missing_file", nullptr, 1, 180, 160, -1, 0, 5},
    // A line missing at the end reads as empty: 0 for the sixth, the default for the others.
    {"empty_file", "", 1, 180, 160, -1, 0, 0},
    {"short_file_keeps_its_lines", "0\r\n90\r\n", 0, 90, 160, -1, 0, 0},
    {"missing_sixth_line_reads_as_zero", "0\r\n200\r\n100\r\n3\r\n1\r\n", 0, 200, 100, 3, 1, 0},
    {"empty_lines_read_as_zero", "\r\n\n\r\n\n\r\n\r\n", 0, 0, 0, -1, 0, 0},
    {"lines_without_numbers_take_defaults", "x\n-\n-\nabc\n?\n \n", 1, 180, 160, -1, 0, 5},
    {"garbled_bytes", "\x01\xff\x80\n\x00\x00", 1, 180, 160, -1, 0, 0},
    {"out_of_range_brought_in", "2\n300\n-5\n16\n7\n99\n", 1, 280, 0, -1, 0, 99},
    {"player_slot_zero_is_none", "1\n180\n160\n0\n0\n5\n", 1, 180, 160, -1, 0, 5},
    {"player_below_none", "1\n180\n160\n-2\n0\n5\n", 1, 180, 160, -1, 0, 5},
};

// Each case's name becomes its test suffix, so names must stay valid identifiers.
INSTANTIATE_TEST_SUITE_P(Files, SettingsRead, ::testing::ValuesIn(settingsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, NulByteEndsALine) {
  // The NUL ends the first line; the next line starts after it.
  pmtest::writeBytes(file(), std::string("0\0" "33\n150\n160\n1\n4\n", 17));
  pm::loadsettings();
  EXPECT_EQ(pm::fullscreen, 0);
  EXPECT_EQ(pm::musiklautsoll, 33);
  EXPECT_EQ(pm::soundlaut, 150);
  EXPECT_EQ(pm::aktplayer, -1);  // 160 is no player slot
  EXPECT_EQ(pm::sprache, 1);
  EXPECT_EQ(pm::aktmenubg, 4);
}

TEST_F(SettingsTest, GarbledFileIsRewrittenWholeByTheNextSave) {
  pmtest::writeBytes(file(), "zz\n-\n?\n\x01\nq\nz\n");
  pm::loadsettings();
  pm::savesettings(0);
  // After a garbled load every value holds its default, so the save writes the full default file.
  EXPECT_EQ(pmtest::readBytes(file()), "1\r\n180\r\n160\r\n-1\r\n0\r\n5\r\n");
}

}  // namespace
