/*
 * Tests for inputter, which on each call copies the queued input (mouse moves, presses, the held
 * button, keys and focus changes) into the game's globals. The mouse is read only when mouseok is
 * set, and queued presses wait until it is. A focus loss sets pause to 1 and writes settings.txt,
 * plus the current player's profile on some screens. SuspendedEvent tracks how far a loss has been
 * handled: 2 once it has been saved, 1 while it waits for a running pause, 0 while the focus is
 * back. SetUp gives each test an empty temporary user folder and a running game (pause -1).
 */
#include "core/inputter.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/fader.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/settings.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/input.h"
#include "support/game_harness.h"
#include "support/temp_home.h"

namespace fs = std::filesystem;

namespace {

class InputterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pm::resetglobals();
    pm::input::reset();
    pm::gfx::init(pm::gfx::Backend::null);
    pm::userpath = pmtest::makeTempDir("inputter") + "/";
    // -1 is the running state; every focus loss in these tests turns it into 1.
    pm::pause = -1;
  }
  void TearDown() override {
    pm::input::reset();
    pm::gfx::shutdown();
  }
  bool exists(const std::string& name) const { return fs::exists(pm::userpath + name); }
  void forget(const std::string& name) const { fs::remove(pm::userpath + name); }
};

// Presses queued while mouseok is 0 are kept, not dropped. Once it is 1, both arrive in the same
// call as fireleft 2, and the next call without presses brings fireleft back to 0.
TEST_F(InputterTest, MouseIsReadOnlyWhenAllowedAndPressesWait) {
  pm::input::injectMouseMove(300, 400);
  pm::input::injectClick(300, 400);
  pm::input::injectClick(300, 400);
  pm::inputter();
  EXPECT_EQ(pm::fireleft, 0);
  EXPECT_EQ(pm::mx, 0);
  EXPECT_EQ(pm::my, 0);
  pm::mouseok = 1;
  pm::inputter();
  EXPECT_EQ(pm::mx, 300);
  EXPECT_EQ(pm::my, 400);
  EXPECT_EQ(pm::fireleft, 2);  // both presses arrive at once, which is no click
  pm::inputter();
  EXPECT_EQ(pm::fireleft, 0);
}

TEST_F(InputterTest, HeldButtonAndKeys) {
  pm::mouseok = 1;
  pm::input::injectPress();
  pm::input::injectKey(13, true);
  pm::input::injectKey(32, true);
  pm::inputter();
  EXPECT_EQ(pm::leftdown, 1);
  EXPECT_EQ(pm::fireleft, 1);
  EXPECT_EQ(pm::enter, 1);
  EXPECT_EQ(pm::esc, 0);
  EXPECT_EQ(pm::space, 1);
  pm::input::injectRelease();
  pm::input::injectKey(13, false);
  pm::input::injectKey(27, true);
  pm::inputter();
  EXPECT_EQ(pm::leftdown, 0);
  EXPECT_EQ(pm::enter, 0);
  EXPECT_EQ(pm::esc, 1);
}

// Trace: the first loss saves and sets SuspendedEvent 2. Regaining the focus sets it to 0. A
// second loss during the pause only reaches 1 and writes nothing, and once pause is -1 again the
// next call finishes it with 2 and a save.
TEST_F(InputterTest, FocusLossOnARunningMenuSavesOnce) {
  pm::aktplayer = 3;
  pm::show = pm::menu;
  pm::input::injectFocus(false);
  pm::inputter();
  EXPECT_EQ(pm::SuspendedEvent, 2);
  EXPECT_EQ(pm::pause, 1);
  EXPECT_TRUE(exists("players3.ppp"));
  EXPECT_TRUE(exists("settings.txt"));
  pm::aktplayer = -1;
  pm::loadsettings();
  EXPECT_EQ(pm::aktplayer, 3);  // the settings file holds the current values

  // A second loss without a click in between saves nothing.
  forget("players3.ppp");
  forget("settings.txt");
  pm::input::injectFocus(true);
  pm::inputter();
  EXPECT_EQ(pm::SuspendedEvent, 0);
  EXPECT_EQ(pm::pause, 1);  // regaining the focus does not end the pause
  pm::input::injectFocus(false);
  pm::inputter();
  EXPECT_EQ(pm::SuspendedEvent, 1);
  EXPECT_FALSE(exists("players3.ppp"));
  EXPECT_FALSE(exists("settings.txt"));

  // The loss is handled once the pause ends while the focus is still away.
  pm::pause = -1;
  pm::inputter();
  EXPECT_EQ(pm::SuspendedEvent, 2);
  EXPECT_TRUE(exists("players3.ppp"));
}

// settings.txt is written on every screen. The profile is written only on vexa, loadd, menu and
// game, and only for a real player: aktplayer -1 writes none.
TEST_F(InputterTest, WhichScreensSaveTheProfileOnFocusLoss) {
  struct Case {
    int show, player;
    bool profile;
  } cases[] = {
      {pm::vexa, 3, true},          {pm::loadd, 3, true},         {pm::menu, 3, true},
      {pm::game, 3, true},          {pm::singlemap, 3, false},    {pm::adventuremap, 3, false},
      {pm::storyintro, 3, false},   {pm::storyoutro, 3, false},   {pm::menu, -1, false},
  };
  for (const Case& c : cases) {
    forget("players3.ppp");
    forget("settings.txt");
    pm::show = c.show;
    pm::aktplayer = c.player;
    pm::pause = -1;
    pm::SuspendedEvent = 0;
    pm::input::injectFocus(false);
    pm::inputter();
    EXPECT_EQ(exists("players3.ppp"), c.profile) << c.show;
    EXPECT_TRUE(exists("settings.txt")) << c.show;
    EXPECT_EQ(pm::pause, 1);
  }
}

// When the focus returns before the pause ends, the pending loss is dropped, so the user folder
// stays empty.
TEST_F(InputterTest, FocusBackBeforeThePauseEndsDoesNothing) {
  pm::pause = 1;
  pm::aktplayer = 3;
  pm::input::injectFocus(false);
  pm::inputter();
  EXPECT_EQ(pm::SuspendedEvent, 1);
  pm::input::injectFocus(true);
  pm::inputter();
  EXPECT_EQ(pm::SuspendedEvent, 0);
  pm::pause = -1;
  pm::inputter();
  EXPECT_EQ(pm::SuspendedEvent, 0);
  EXPECT_TRUE(pmtest::snapshot(pm::userpath).empty());
}

}  // namespace
