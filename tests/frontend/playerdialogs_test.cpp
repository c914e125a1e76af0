// The player manager, the new-player name entry and the delete confirmation.
#include "frontend/playerdialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "core/butt.h"
#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/inputter.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "dialogframe.h"
#include "core/menuimages.h"
#include "core/popup.h"
#include "platform/input.h"
#include "support/game_harness.h"

namespace pm {
namespace {

// Fixture for the three player dialogs: input is reset before and after each test so injected
// characters cannot carry over, each dialog background gets a fixed-size picture, and the test
// starts with aktplayer at -1, that is, with no current player.
class PlayerDialogTest : public pmtest::DialogFrameTest {
 protected:
  void SetUp() override {
    DialogFrameTest::SetUp();
    input::reset();
    ddplayermenu = picture(500, 400);
    ddcreateplayer = picture(500, 300);
    dddeleteplayer = picture(500, 300);
    aktplayer = -1;
  }
  void TearDown() override {
    input::reset();
    DialogFrameTest::TearDown();
  }
  // Named players by slot, with their adventure points.
  void players(const std::map<int, int>& points) {
    // Each listed slot s gets the name "P" followed by s and its points, so {4, 300} gives "P4"
    // with 300. Slots not listed keep their old values, which is why some tests clear player
    // first.
    for (const auto& [s, p] : points) {
      player[s] = "P" + std::to_string(s);
      playerpoints[s] = p;
    }
  }
  void openmanager() {
    pop(popmanager);
    // Setting ingame to 16 right after pop() skips the opening steps. The framework test below
    // only reaches 16 after its opening frames, and clicks here act at once at that value.
    ingame = 16;
  }
  // The name stored at the end of slot s's player file, "?" when there is no file.
  std::string filename(int s) const {
    // Finds a name stored as a four-byte length n followed by n bytes at the very end of the file.
    // For a file ending in the int 3 and then "Kim", the loop succeeds at n = 3 and returns "Kim".
    // Because n counts up from 0, trailing int 0 bytes read as an empty name. The n + 4 bound
    // keeps every read inside the file, and a missing or short file falls through to "?".
    const std::string bytes = pmtest::readBytes(playerfile(s));
    for (size_t n = 0; n <= 12 && n + 4 <= bytes.size(); ++n)
      if (pmtest::intAt(bytes, bytes.size() - n - 4) == static_cast<int>(n))
        return bytes.substr(bytes.size() - n);
    return "?";
  }
  std::string settingsfile() const { return userpath + "settings.txt"; }
  // The current-slot line of the settings file, "" when there is none.
  std::string settingsplayer() const {
    const std::string s = pmtest::readBytes(settingsfile());
    size_t a = 0;
    // Moves a past three line ends so that it points at the start of the fourth line. The value
    // then runs up to the '\r', so a file holding "x\r\ny\r\nz\r\n5\r\n" yields "5".
    for (int line = 1; line < 4 && a != std::string::npos; ++line) a = s.find('\n', a) + 1;
    if (s.empty()) return "";
    return s.substr(a, s.find('\r', a) - a);
  }
  // An empty user folder proves that a step wrote no player or settings file.
  bool nofiles() const { return pmtest::snapshot(userpath).empty(); }
  // Starts a name entry in slot s as the manager does.
  void entering(int s, int former, int forced) {
    aktplayer = s;
    oldplayer = former;
    first = forced;
    player[s].clear();
    eingabe = 0;
    pop(popnewplayer);
    ingame = 16;
  }
  // Runs one dialog frame per injected code, because the entry takes at most one character per
  // frame (see OneCharacterPerFrame).
  void type(const std::vector<int>& codes) {
    for (int c : codes) {
      input::injectChar(c);
      frame(newplayer);
    }
  }
};

// ---- the list order ----

TEST_F(PlayerDialogTest, ListRunsByAdventurePointsAndKeepsSlotOrderOnTies) {
  // Traced for the first case: slots 2 and 7 tie at 500 and keep slot order, 4 follows with 300,
  // then the unlisted slots 1, 3, 5, 6 and 8 come in slot order with 0 points. With no points at
  // all the list is plain slot order.
  const struct {
    const char* what;
    std::map<int, int> points;
    std::vector<int> head;  // the first entries
  } cases[] = {
      {"ties keep slot order", {{4, 300}, {2, 500}, {7, 500}}, {2, 7, 4, 1, 3, 5, 6, 8}},
      {"all zero", {}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {"last slot highest", {{15, 9}, {1, 8}, {14, 9}}, {14, 15, 1, 2}},
      {"ascending slots", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}, {7, 6, 5, 4, 3, 2, 1, 8}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case so that an earlier case's points cannot change this case's order.
    // Slots not set count as zero.
    playerpoints.clear();
    for (const auto& [s, p] : c.points) playerpoints[s] = p;
    managerentries();
    // entry is indexed from 1, so entry[1] is the top row.
    for (size_t i = 0; i < c.head.size(); ++i) EXPECT_EQ(entry[static_cast<long>(i + 1)], c.head[i]) << i;
  }
}

// ---- the manager ----

TEST_F(PlayerDialogTest, ManagerRowsShowNameLevelAndPoints) {
  // Rows are 25 pixels apart starting at y 250, in columns at x 315, 475 and 640. The current
  // slot's three texts use font 2 and all other rows use font 1. A finished player's level gets a
  // "+" suffix, and German uses "Pkt" for points.
  const struct {
    const char* what;
    int sprache, finished, level, current;
    std::vector<pmtest::DrawnText> rows;
  } cases[] = {
      {"English, current slot 2",
       english, 0, 3, 2,
       {{2, 315, 250, "P2"}, {2, 475, 250, "Lev. 3"}, {2, 640, 250, "500 Pts"},
        {1, 315, 275, "P7"}, {1, 475, 275, "Lev. 3"}, {1, 640, 275, "500 Pts"},
        {1, 315, 300, "P4"}, {1, 475, 300, "Lev. 3"}, {1, 640, 300, "300 Pts"}}},
      {"German, finished, current slot 4",
       deutsch, 1, 121, 4,
       {{1, 315, 250, "P2"}, {1, 475, 250, "Lev. 121+"}, {1, 640, 250, "500 Pkt"},
        {1, 315, 275, "P7"}, {1, 475, 275, "Lev. 121+"}, {1, 640, 275, "500 Pkt"},
        {2, 315, 300, "P4"}, {2, 475, 300, "Lev. 121+"}, {2, 640, 300, "300 Pkt"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sprache = c.sprache;
    players({{4, 300}, {2, 500}, {7, 500}});
    for (int s : {2, 4, 7}) {
      playerfinished[s] = c.finished;
      adlevel[s] = c.level;
    }
    aktplayer = c.current;
    openmanager();
    frame(manager);
    const auto got = texts();
    // Asserted rather than expected, so that the index loop below can never read past either
    // vector.
    ASSERT_EQ(got.size(), c.rows.size());
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, c.rows[i].text);
      EXPECT_EQ(got[i].font, c.rows[i].font) << got[i].text;
      EXPECT_EQ(got[i].x, c.rows[i].x) << got[i].text;
      EXPECT_EQ(got[i].y, c.rows[i].y) << got[i].text;
    }
  }
}

// The boundary cases show that row one (y 250) reacts for x from 316 to 599 and y from 251 to 272
// inclusive. A hovered row is drawn a second time, giving 6 texts instead of 3. Every text is font
// 2 here because the only player is also the current one.
TEST_F(PlayerDialogTest, HoveredRowIsDrawnAgainInTheHighlightFont) {
  const struct {
    int x, y;
    bool hovered;
  } cases[] = {{316, 251, true}, {599, 272, true}, {400, 260, true}, {315, 260, false},
               {600, 260, false}, {400, 250, false}, {400, 273, false}};
  players({{3, 10}});
  aktplayer = 3;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    openmanager();
    pointat(c.x, c.y);
    frame(manager);
    EXPECT_EQ(texts().size(), c.hovered ? 6u : 3u);
    for (const auto& t : texts()) EXPECT_EQ(t.font, 2);
  }
}

TEST_F(PlayerDialogTest, ClickOnARowMakesItsPlayerCurrentAtOnceWithoutSoundOrSave) {
  players({{4, 300}, {2, 500}, {7, 500}});
  aktplayer = 2;
  openmanager();
  listen(soundbutton1);
  // Slot 4 is in the third row because slots 2 and 7 rank above it with 500 points.
  click(400, 310);  // third row: slot 4
  frame(manager);
  EXPECT_EQ(aktplayer, 4);
  // fireleft back at 0 shows the dialog used up the press. Together with the checks below, picking
  // a row plays no sound and saves nothing.
  EXPECT_EQ(fireleft, 0);
  EXPECT_FALSE(heard());
  EXPECT_TRUE(nofiles());
  // The clicked row shows in the highlight font at once; the rows above it were drawn before
  // the click and change from the next frame on.
  for (const auto& t : texts()) EXPECT_EQ(t.font, t.y == 275 ? 1 : 2) << t.text;
  // Moving the pointer off the list removes the hover, so from this frame only the new current row
  // at y 300 keeps font 2.
  pointat(0, 0);
  frame(manager);
  for (const auto& t : texts()) EXPECT_EQ(t.font, t.y == 300 ? 2 : 1) << t.text;
}

TEST_F(PlayerDialogTest, ManagerOkWritesTheCurrentSlotAndCloses) {
  players({{5, 1}});
  aktplayer = 5;
  openmanager();
  // The OK button writes the current slot to the settings file's fourth line. It then sets
  // ingamedir to 2, which the framework test shows starts the closing steps.
  click(512, 545);
  frame(manager);
  EXPECT_EQ(settingsplayer(), "5");
  EXPECT_EQ(ingamedir, 2);
}

// The slot taken is the lowest unnamed one, not the one after the highest: with 1, 2, 3, 5, 6 and
// 9 named it is 4. With seven named players the button is drawn dimmed and the press is left in
// fireleft.
TEST_F(PlayerDialogTest, NewPlayerButtonTakesTheLowestFreeSlotUpToSevenPlayers) {
  const struct {
    const char* what;
    std::map<int, int> named;
    int slot;  // 0: the button is dimmed and inert
  } cases[] = {
      {"one player", {{1, 0}}, 2},
      {"a gap", {{1, 0}, {2, 0}, {4, 0}}, 3},
      {"six players", {{1, 0}, {2, 0}, {3, 0}, {5, 0}, {6, 0}, {9, 0}}, 4},
      {"seven players", {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {9, 0}}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    player.clear();
    players(c.named);
    aktplayer = 1;
    // playerid is preset to -5 so the range check below proves the button gave the new slot a
    // fresh id.
    playerid[c.slot] = -5;
    openmanager();
    click(402, 475);
    frame(manager);
    // The button image is drawn exactly once in both states, so button[0] is that one draw.
    const auto button = draws(ddbutt[bnp]);
    ASSERT_EQ(button.size(), 1u);
    if (c.slot == 0) {
      EXPECT_EQ(aktplayer, 1);
      EXPECT_EQ(ingameshow, popmanager);
      EXPECT_EQ(fireleft, 1);
      EXPECT_FLOAT_EQ(button[0].r, 127);  // half of the fade tint
      continue;
    }
    EXPECT_EQ(aktplayer, c.slot);
    EXPECT_EQ(oldplayer, 1);
    EXPECT_EQ(player[c.slot], "");
    EXPECT_EQ(eingabe, 0);
    EXPECT_GE(playerid[c.slot], 0);
    EXPECT_LE(playerid[c.slot], 100000);
    EXPECT_EQ(ingameshow, popnewplayer);
    EXPECT_EQ(ingame, 16);
    EXPECT_EQ(ingamedir, 1);
    // Nothing is saved until a name is accepted.
    EXPECT_TRUE(nofiles());
  }
}

TEST_F(PlayerDialogTest, DeleteButtonOpensTheConfirmationAtFullOpacity) {
  players({{1, 0}});
  aktplayer = 1;
  openmanager();
  // The delete button switches straight to the confirmation at step 16 and touches no file.
  click(622, 475);
  frame(manager);
  EXPECT_EQ(ingameshow, popdeleteplayer);
  EXPECT_EQ(ingame, 16);
  EXPECT_TRUE(nofiles());
}

// ---- the name entry ----

struct TypingCase {
  const char* what;
  std::vector<int> codes;
  std::string name;
};

TEST_F(PlayerDialogTest, TypedCharactersBuildTheName) {
  // Gives 'W' a width of 30 pixels in font 1. Four Ws make 120, and a fifth would reach 150, which
  // the limit refuses, yet a narrower letter can still fit after them. Independently of width, at
  // most 12 characters are taken.
  letterw2(1, 'W') = 30;
  // Code 8 removes the last character and does nothing on an empty name. Latin-1 letters are
  // stored as one byte each, and control codes such as 27, 127, 9, 1 and 0x85 are dropped without
  // touching the name.
  const TypingCase cases[] = {
      {"letters", {'A', 'n', 'n', 'a'}, "Anna"},
      {"backspace", {'A', 'b', 8, 'c'}, "Ac"},
      {"backspace on empty", {8, 8, 'x'}, "x"},
      {"thirteen narrow", {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm'}, "abcdefghijkl"},
      {"backspace then twelve and more",
       {8, '1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '1', '2', '3', '4'}, "123456789012"},
      {"wide letters stop below 150 pixels", {'W', 'W', 'W', 'W', 'W', 'a'}, "WWWWa"},
      {"narrow after wide", {'W', 'W', 'W', 'W', 'a', 'a', 'a', 'W'}, "WWWWaa"},
      {"Latin-1 letters", {0xe9, 0xdf, 0xff}, "\xe9\xdf\xff"},
      {"blanks count", {' ', 'a', ' ', ' '}, " a  "},
      // Keys that type no text: Escape, Delete, Tab, a Latin-1 control code.
      {"keys that type no text add nothing", {'A', 27, 'n', 127, 9, 1, 0x85, 'n'}, "Ann"},
  };
  for (const TypingCase& c : cases) {
    SCOPED_TRACE(c.what);
    entering(2, 1, 0);
    type(c.codes);
    EXPECT_EQ(player[2], c.name);
    // eingabe follows the name's length in bytes through typing and backspace.
    EXPECT_EQ(eingabe, static_cast<int>(c.name.size()));
    EXPECT_EQ(ingamedir, 1);
    EXPECT_TRUE(nofiles());
  }
}

TEST_F(PlayerDialogTest, CodesOutsideLatin1AreIgnored) {
  entering(3, 1, 0);
  // Codes above 0xFF and negative codes are dropped by typechar itself, which is called here
  // without going through a frame. A later ASCII letter still types normally.
  for (int code : {0x100, 0x141, 0x20ac, 0x1f600, -1, -65}) typechar(code);
  EXPECT_EQ(player[3], "");
  EXPECT_EQ(eingabe, 0);
  typechar('Z');
  EXPECT_EQ(player[3], "Z");
}

TEST_F(PlayerDialogTest, OneCharacterPerFrame) {
  entering(2, 1, 0);
  // Three characters are queued before one frame. Only the first is taken, and the other two
  // arrive on the next two frames.
  for (int c : {'a', 'b', 'c'}) input::injectChar(c);
  frame(newplayer);
  EXPECT_EQ(player[2], "a");
  frame(newplayer);
  frame(newplayer);
  EXPECT_EQ(player[2], "abc");
}

// Enter (13) and the OK button both accept. An empty name, or one made only of blanks, becomes the
// language's default name. Blanks at the ends are trimmed and inner blanks are kept, so " B o " is
// saved as "B o".
TEST_F(PlayerDialogTest, AcceptSavesTheNewPlayerAndCloses) {
  const struct {
    const char* what;
    std::vector<int> codes;
    bool okbutton;
    int sprache;
    std::string name;
  } cases[] = {
      {"Enter", {'B', 'o', 13}, false, english, "Bo"},
      {"OK button", {'B', 'o'}, true, english, "Bo"},
      {"Enter on an empty name", {13}, false, english, "No name"},
      {"OK on an empty name, German", {}, true, deutsch, "Kein Name"},
      {"Enter on blanks", {' ', ' ', ' ', 13}, false, english, "No name"},
      {"OK on blanks, German", {' '}, true, deutsch, "Kein Name"},
      {"blanks at the ends", {' ', 'B', ' ', 'o', ' ', 13}, false, english, "B o"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Both files are removed so that each case's checks see only what that case wrote.
    std::filesystem::remove(playerfile(2));
    std::filesystem::remove(settingsfile());
    sprache = c.sprache;
    // forced is 1 here so that first falling to 0 shows that accepting clears it.
    entering(2, 1, 1);
    listen(soundenterping);
    type(c.codes);
    if (c.okbutton) {
      click(622, 470);
      frame(newplayer);
    }
    EXPECT_EQ(player[2], c.name);
    EXPECT_EQ(filename(2), c.name);
    EXPECT_EQ(settingsplayer(), "2");
    EXPECT_EQ(aktplayer, 2);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(ingamedir, 2);
    EXPECT_TRUE(heard());
  }
}

// The cursor is shown for frames 0 to 2, hidden for 3 to 5 and back at 6, so it blinks with a
// period of six frames. It is left off while the dialog fades out.
TEST_F(PlayerDialogTest, NameIsShownWithABlinkingCursor) {
  const struct {
    int frame, fadestate;
    std::string shown;
  } cases[] = {{0, in, "Ed_"}, {2, in, "Ed_"}, {3, in, "Ed"}, {5, in, "Ed"}, {6, in, "Ed_"}, {1, out, "Ed"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.frame);
    entering(2, 1, 0);
    player[2] = "Ed";
    // Written as pm::frame to reach the global frame counter rather than the fixture's frame
    // helper.
    pm::frame = c.frame;
    fade = c.fadestate;
    frame(newplayer);
    const auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, c.shown);
    EXPECT_EQ(t[0].x, 322);
    EXPECT_EQ(t[0].y, 390);
    EXPECT_EQ(t[0].font, 1);
    // Checks that drawing the name leaves the horizontal scale at 1.
    EXPECT_FLOAT_EQ(gfx::scaleX(), 1.0f);
  }
}

// With oldplayer at -1 there is no slot to return to. Cancel therefore leaves no current player,
// clears the typed name and starts closing without saving anything.
TEST_F(PlayerDialogTest, CancelOfTheForcedFirstEntryLeavesNoPlayer) {
  entering(1, -1, 1);
  type({'A', 'l'});
  click(402, 470);
  frame(newplayer);
  EXPECT_EQ(aktplayer, -1);
  EXPECT_EQ(oldplayer, -1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(player[1], "");
  EXPECT_EQ(ingamedir, 2);
  EXPECT_TRUE(nofiles());
  // The closing dialog has no slot: typing and its buttons do nothing.
  type({'x', 13});
  click(622, 470);
  frame(newplayer);
  click(402, 470);
  frame(newplayer);
  EXPECT_EQ(aktplayer, -1);
  EXPECT_TRUE(texts().empty());
  EXPECT_TRUE(nofiles());
}

// Cancel puts the former slot back and writes it to the settings file. It leaves the new slot
// unnamed and without a file, and reopens the manager at step 16.
TEST_F(PlayerDialogTest, CancelFromTheManagerGoesBackToTheFormerPlayer) {
  players({{1, 10}, {3, 90}});
  entering(2, 1, 0);
  type({'Z'});
  click(402, 470);
  frame(newplayer);
  EXPECT_EQ(aktplayer, 1);
  EXPECT_EQ(player[2], "");
  EXPECT_EQ(settingsplayer(), "1");
  EXPECT_FALSE(std::filesystem::exists(playerfile(2)));
  EXPECT_EQ(ingameshow, popmanager);
  EXPECT_EQ(ingame, 16);
  // Slot 3 now heads the list because it has 90 points against slot 1's 10.
  EXPECT_EQ(entry[1], 3);  // the list was sorted again
}

// ---- deleting ----

TEST_F(PlayerDialogTest, DeleteDialogShowsTheNameAndCancelGoesBack) {
  players({{6, 0}});
  aktplayer = 6;
  pop(popdeleteplayer);
  ingame = 16;
  frame(delplayer);
  const auto t = texts();
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "P6");
  EXPECT_EQ(t[0].font, 5);
  // The name is drawn in font 5 at x 502, and cancel at (402, 475) returns to the manager with the
  // name kept.
  EXPECT_EQ(t[0].x, 512 - 10);
  EXPECT_EQ(t[0].y, 337);
  click(402, 475);
  frame(delplayer);
  EXPECT_EQ(ingameshow, popmanager);
  EXPECT_EQ(ingame, 16);
  EXPECT_EQ(player[6], "P6");
  EXPECT_TRUE(nofiles());
}

// A confirmed delete clears the slot's name and points, and it rewrites the slot's file with an
// empty name. The next current player is the lowest named slot left, not the one with the most
// points: deleting 5 from 2, 5, 9 and 11 picks 2. With nobody left it is -1, which also goes to
// the settings file, and the dialog closes.
TEST_F(PlayerDialogTest, ConfirmedDeleteResetsSavesAndPicksTheNextPlayer) {
  const struct {
    const char* what;
    std::map<int, int> named;
    int current;
    int after;  // -1: no player left
  } cases[] = {
      {"the only player", {{3, 50}}, 3, -1},
      {"two players", {{2, 0}, {5, 0}}, 2, 5},
      {"several: the lowest slot", {{2, 0}, {5, 0}, {9, 900}, {11, 0}}, 5, 2},
      {"several, deleting the first", {{2, 0}, {5, 0}, {9, 900}}, 2, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // player is cleared so that names from earlier cases do not count as remaining players.
    player.clear();
    players(c.named);
    aktplayer = c.current;
    pop(popdeleteplayer);
    ingame = 16;
    click(622, 475);
    frame(delplayer);
    EXPECT_EQ(player[c.current], "");
    EXPECT_EQ(playerpoints[c.current], 0);
    EXPECT_EQ(filename(c.current), "");
    EXPECT_EQ(aktplayer, c.after);
    EXPECT_EQ(settingsplayer(), std::to_string(c.after));
    if (c.after == -1) {
      EXPECT_EQ(ingamedir, 2);
      // The closing dialog has no player to show or delete.
      click(622, 475);
      frame(delplayer);
      EXPECT_TRUE(texts().empty());
      EXPECT_EQ(aktplayer, -1);
    } else {
      EXPECT_EQ(ingameshow, popmanager);
      EXPECT_EQ(ingame, 16);
    }
  }
}

// The whole road through the pop-up framework: manager, new player, a typed name, Enter; the
// dialogs switch at full opacity and the entry then fades out and closes.
TEST_F(PlayerDialogTest, ManagerToNewPlayerToEnterThroughThePopupFramework) {
  // Runs one framework frame at full alpha and then drops the press, so that a single click acts
  // in exactly one frame.
  auto popupframe = [] {
    gfx::cls();
    gfx::setAlpha(1);
    showingamemenu();
    fireleft = 0;
  };
  players({{1, 70}});
  aktplayer = 1;
  pop(popmanager);
  // Fifteen frames bring the opening manager up to step 16.
  for (int f = 0; f < 15; ++f) popupframe();
  EXPECT_EQ(ingame, 16);
  click(402, 475);
  // A single framework call handles the click: the manager switches to the name entry at once and
  // takes slot 2, the lowest free one.
  gfx::cls();
  showingamemenu();
  EXPECT_EQ(ingameshow, popnewplayer);
  EXPECT_EQ(aktplayer, 2);
  // The entry stays open through the letters. Enter saves immediately, and the closing steps
  // follow in later frames.
  for (int c : {int{'K'}, int{'i'}, int{'m'}, 13}) {
    input::injectChar(c);
    popupframe();
    EXPECT_EQ(ingameshow, popnewplayer);
  }
  EXPECT_EQ(player[2], "Kim");
  EXPECT_EQ(filename(2), "Kim");
  EXPECT_EQ(ingamedir, 2);
  int frames = 0;
  // The 40-frame cap stops a close that never ends from hanging the test.
  while (ingameshow != 0 && frames < 40) {
    popupframe();
    ++frames;
  }
  EXPECT_EQ(frames, 17);  // 16 closing steps, then the call that finds the step at 0
  EXPECT_EQ(aktplayer, 2);
  EXPECT_EQ(settingsplayer(), "2");
}

}  // namespace
}  // namespace pm
