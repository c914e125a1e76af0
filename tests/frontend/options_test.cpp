// The options dialog: two volume sliders dragged by held knobs, the full-screen and the
// automatic-help check boxes, and OK, which writes the settings file and goes back.
#include "frontend/options.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/butt.h"
#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/inputter.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/settings.h"
#include "dialogframe.h"
#include "core/menuimages.h"
#include "core/popup.h"
#include "support/game_harness.h"

namespace pm {
namespace {

// Gives the dialog's images their sizes, opens the options dialog and starts in windowed mode.
class OptionsTest : public pmtest::DialogFrameTest {
 protected:
  void SetUp() override {
    DialogFrameTest::SetUp();
    ddopti = picture(600, 400);
    ddcheckbox = picture(30, 30);
    ddhook = picture(20, 20);
    openpopup(popoptions);
    fullscreen = 0;
  }
  // The effects knob is drawn at y 305 and the music knob at y 405, each at x = volume +
  // sliderleft.
  gfx::DrawRecord knob(int y) {
    for (const auto& d : draws(ddbutt[bnmove2]))
      if (d.y == y) return d;
    ADD_FAILURE() << "no knob at y " << y;
    return {};
  }
  std::string settingsfile() const { return userpath + "settings.txt"; }
};

// Both volumes are clamped to 0..280 in the same frame, before drawing. For example, 281 becomes
// 280 and its knob is drawn at 280 + sliderleft.
TEST_F(OptionsTest, VolumesAreClampedBeforeTheKnobsAreDrawn) {
  const struct {
    int volume, expected;
  } cases[] = {{-40, 0}, {0, 0}, {140, 140}, {280, 280}, {281, 280}, {999, 280}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.volume);
    soundlaut = c.volume;
    musiklautsoll = c.volume;
    frame(ingameoptions);
    EXPECT_EQ(soundlaut, c.expected);
    EXPECT_EQ(musiklautsoll, c.expected);
    EXPECT_EQ(knob(305).x, c.expected + sliderleft);
    EXPECT_EQ(knob(405).x, c.expected + sliderleft);
  }
}

// Press on a knob, drag to x, release; the value settles with the next frame's clamp.
TEST_F(OptionsTest, DraggingAKnobFollowsThePointerEvenOffTheKnob) {
  // In the middle cases the value is the pointer x minus 372 (500 gives 128, 600 gives 228). Drags
  // past either end are clamped to 0 or 280.
  const struct {
    const char* what;
    int y, dragx, expected;
  } cases[] = {
      {"effects to the middle", 305, 500, 128},
      {"effects past the left end", 305, 100, 0},
      {"effects past the right end", 305, 900, 280},
      {"music to the middle", 405, 600, 228},
      {"music past the right end", 405, 1000, 280},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    soundlaut = 160;
    musiklautsoll = 180;
    // References to the slider under test, so one loop covers both sliders.
    int& volume = c.y == 305 ? soundlaut : musiklautsoll;
    int& hold = c.y == 305 ? soundbuttonhold : musikbuttonhold;
    listen(soundbutton1);
    click(volume + sliderleft, c.y);
    pm::leftdown = 1;
    frame(ingameoptions);
    // The press frame sets the hold flag, the drag frame keeps it without another sound, the
    // release frame clears it, and one further frame applies the clamp.
    EXPECT_EQ(hold, 1);
    EXPECT_TRUE(heard());  // the press plays the button sound once
    pointat(c.dragx, c.y + 100);  // well away from the knob
    frame(ingameoptions);
    EXPECT_EQ(hold, 1);
    EXPECT_FALSE(heard());
    pm::leftdown = 0;
    frame(ingameoptions);
    EXPECT_EQ(hold, 0);
    frame(ingameoptions);
    EXPECT_EQ(volume, c.expected);
    // The other slider kept its value.
    EXPECT_EQ(c.y == 305 ? musiklautsoll : soundlaut, c.y == 305 ? 180 : 160);
  }
}

// While the effects knob is held, a press on the music knob neither grabs it nor moves it. The
// effects value stays at 100 because the pointer's x is 100 + sliderleft.
TEST_F(OptionsTest, WhileOneKnobIsDraggedTheOtherCannotBeGrabbed) {
  soundlaut = 100;
  musiklautsoll = 100;
  soundbuttonhold = 1;
  click(100 + sliderleft, 405);  // a press on the music knob
  pm::leftdown = 1;
  frame(ingameoptions);
  EXPECT_EQ(musikbuttonhold, 0);
  EXPECT_EQ(musiklautsoll, 100);
  EXPECT_EQ(soundlaut, 100);  // the effects drag follows the pointer's x
}

// The boxes are centred at (385, 466) and (385, 504), and each lights up only when the pointer is
// less than 20 px away on both axes. For example, y 486 is 20 px from 466 and lights only the
// second box. Highlights are drawn with lightblend, and the blend mode is back to alphablend
// afterwards.
TEST_F(OptionsTest, CheckBoxesAreUnderThePointerStrictlyWithinTwentyPixels) {
  const struct {
    int x, y;
    bool box1, box2;
  } cases[] = {
      {385, 466, true, false}, {404, 485, true, true}, {366, 447, true, false},
      {405, 466, false, false}, {385, 486, false, true}, {365, 466, false, false},
      {385, 504, false, true},  {385, 524, false, false}, {385, 446, false, false},
  };
  aktplayer = 1;
  playerhelp[1] = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
    pointat(c.x, c.y);
    frame(ingameoptions);
    bool lit1 = false, lit2 = false;
    for (const auto& d : draws(ddcheckbox)) {
      EXPECT_EQ(d.blend, gfx::lightblend);
      lit1 = lit1 || d.y == 466;
      lit2 = lit2 || d.y == 504;
    }
    EXPECT_EQ(lit1, c.box1);
    EXPECT_EQ(lit2, c.box2);
    EXPECT_EQ(gfx::blend(), gfx::alphablend);
  }
}

// holding sets both musikbuttonhold and leftdown. The fields ending in "after" are the expected
// values once the click has been handled.
struct BoxClick {
  const char* what;
  int y;
  int player;  // current slot, -1 none
  int holding;  // 1: a slider drag is running
  int pausebefore;
  int fullscreenafter, helpafter, pauseafter;
  bool sound;
  int fireleftafter;
};

// The full-screen box turns full screen on, pauses, plays a sound and clears fireleft. The help
// box switches the current player's help to -1 with a sound but leaves fireleft set. Nothing
// happens without a player, during a drag or while paused.
TEST_F(OptionsTest, ClicksOnTheCheckBoxes) {
  const BoxClick cases[] = {
      {"full screen on", 466, 2, 0, -1, 1, 1, 1, true, 0},
      {"help off", 504, 2, 0, -1, 0, -1, -1, true, 1},
      {"help without a player", 504, -1, 0, -1, 0, 1, -1, false, 1},
      {"full screen while dragging", 466, 2, 1, -1, 0, 1, -1, false, 1},
      {"help while dragging", 504, 2, 1, -1, 0, 1, -1, false, 1},
      {"full screen while paused", 466, 2, 0, 1, 0, 1, 1, false, 1},
      {"help while paused", 504, 2, 0, 1, 0, 1, 1, false, 1},
  };
  for (const BoxClick& c : cases) {
    SCOPED_TRACE(c.what);
    fullscreen = 0;
    pm::pause = c.pausebefore;
    aktplayer = c.player;
    playerhelp[2] = 1;
    musikbuttonhold = c.holding;
    pm::leftdown = c.holding;
    listen(soundbutton1);
    click(385, c.y);
    frame(ingameoptions);
    EXPECT_EQ(fullscreen, c.fullscreenafter);
    EXPECT_EQ(playerhelp[2], c.helpafter);
    EXPECT_EQ(pm::pause, c.pauseafter);
    EXPECT_EQ(heard(), c.sound);
    EXPECT_EQ(fireleft, c.fireleftafter);
  }
}

// Switching to full screen pauses the dialog, so neither OK nor the box reacts until the pause
// ends. ingamedir stays 1 until OK works.
TEST_F(OptionsTest, TheFullScreenSwitchPausesUntilTheNextClick) {
  click(385, 466);
  frame(ingameoptions);
  EXPECT_EQ(fullscreen, 1);
  EXPECT_EQ(pm::pause, 1);
  // Paused, OK does not react; the click that ends the pause comes first.
  click(512, 570);
  frame(ingameoptions);
  EXPECT_EQ(ingamedir, 1);
  // Nor does the box: the click that ends the pause, made where the pointer still is, keeps
  // the new mode.
  click(385, 466);
  frame(ingameoptions);
  EXPECT_EQ(fullscreen, 1);
  EXPECT_EQ(fireleft, 1);
  pm::pause = -1;
  click(512, 570);
  frame(ingameoptions);
  EXPECT_EQ(ingamedir, 2);
}

// Ticks are drawn at x 391, y 460 for full screen and y 498 for help. With no current player,
// playerhelp[3] still shows a help tick, at half alpha, and the draw alpha returns to 1
// afterwards.
TEST_F(OptionsTest, TicksShowFullScreenAndTheCurrentPlayersHelp) {
  const struct {
    const char* what;
    int full, player, help;
    std::vector<std::pair<int, float>> ticks;  // y and alpha of each tick
  } cases[] = {
      {"nothing on", 0, 3, -1, {}},
      {"full screen", 1, 3, -1, {{460, 1.0f}}},
      {"help", 0, 3, 1, {{498, 1.0f}}},
      {"both", 1, 3, 1, {{460, 1.0f}, {498, 1.0f}}},
      {"no player: a faint help tick", 0, -1, 1, {{498, 0.5f}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fullscreen = c.full;
    aktplayer = c.player;
    playerhelp[3] = c.help;
    pointat(0, 0);
    frame(ingameoptions);
    const auto t = draws(ddhook);
    ASSERT_EQ(t.size(), c.ticks.size());
    for (size_t i = 0; i < t.size(); ++i) {
      EXPECT_EQ(t[i].x, 391);
      EXPECT_EQ(t[i].y, c.ticks[i].first);
      EXPECT_FLOAT_EQ(t[i].a, c.ticks[i].second);
    }
    EXPECT_FLOAT_EQ(gfx::alpha(), 1.0f);
  }
}

// OK writes the settings file with CRLF line ends, including musiklautsoll 40, soundlaut 200,
// aktplayer 4 and aktmenubg 5. Opened from the menu, the dialog starts closing with ingamedir 2.
// Opened in a game, it returns to the in-game dialog with ingamedir 1.
TEST_F(OptionsTest, OkWritesTheSettingsAndGoesBackWhereTheDialogCameFrom) {
  const struct {
    int screen;
    int dirafter, showafter;
  } cases[] = {{menu, 2, popoptions}, {game, 1, popingame}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen);
    std::filesystem::remove(settingsfile());
    openpopup(popoptions);
    show = c.screen;
    soundlaut = 200;
    musiklautsoll = 40;
    fullscreen = 0;
    aktplayer = 4;
    aktmenubg = 5;
    frame(ingameoptions);
    EXPECT_FALSE(std::filesystem::exists(settingsfile()));  // the values apply before OK
    click(512, 570);
    frame(ingameoptions);
    EXPECT_EQ(pmtest::readBytes(settingsfile()), "0\r\n40\r\n200\r\n4\r\n0\r\n5\r\n");
    EXPECT_EQ(ingamedir, c.dirafter);
    EXPECT_EQ(ingameshow, c.showafter);
  }
}

// Both drags last while the button is held, even with the pointer away from the knobs, and a
// single release ends them both.
TEST_F(OptionsTest, ReleasingTheButtonEndsBothDrags) {
  soundbuttonhold = 1;
  musikbuttonhold = 1;
  pm::leftdown = 1;
  pointat(500, 600);
  frame(ingameoptions);
  EXPECT_EQ(soundbuttonhold, 1);
  pm::leftdown = 0;
  frame(ingameoptions);
  EXPECT_EQ(soundbuttonhold, 0);
  EXPECT_EQ(musikbuttonhold, 0);
}

}  // namespace
}  // namespace pm
