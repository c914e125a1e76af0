// Whole-game runs through the main menu: from the first start to the menu, a click on a sign
// or a dialog button, and the screen it leads to; quitting through the quit dialog.
#include <gtest/gtest.h>

#include <string>

#include "core/butt.h"
#include "core/constants.h"
#include "core/fader.h"
#include "core/inputter.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "frontend/menu.h"
#include "gameplay/game.h"
#include "platform/globals.h"
#include "platform/input.h"
#include "support/game_harness.h"

namespace {

// Which screen was entered last, and in which frame. Each stand-in enters the real screen.
int enteredmode = 0;
int enteredframe = 0;
pm::Screen realscreens[20];

template <int Mode>
int recordentry(int param1) {
  enteredmode = Mode;
  enteredframe = pm::frame;
  return realscreens[Mode].enter ? realscreens[Mode].enter(param1) : 0;
}

template <int Mode>
void watch() {
  realscreens[Mode] = pm::screenof(Mode);
  pm::setscreen(Mode, {recordentry<Mode>, realscreens[Mode].run});
}

class MenuGame : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!g.hasData()) GTEST_SKIP() << "no generated data";
    ASSERT_EQ(g.start(), -1);
    enteredmode = enteredframe = 0;
    watch<pm::singlemap>();
    watch<pm::game>();
    watch<pm::adventuremap>();
    watch<pm::storyintro>();
    // The logo screens and the loading screen hand over to the menu by themselves.
    int n = 0;
    while (pm::show != pm::menu && n++ < 2000) g.frames(1);
    ASSERT_EQ(pm::show, pm::menu);
    g.frames(40);
  }
  // A click that the next frame reads; returns that frame's number.
  int clickat(int x, int y) {
    pm::input::injectClick(x, y);
    g.frames(1);
    return pm::frame;
  }
  void currentplayer(int slot, const char* name) {
    pm::aktplayer = slot;
    pm::player[slot] = name;
  }

  pmtest::GameHarness g;
};

TEST_F(MenuGame, TheMenuIsReadyAfterTheLoadingScreen) {
  EXPECT_EQ(pm::mouseok, 1);
  EXPECT_EQ(pm::fadecolor, 256);
  EXPECT_EQ(pm::ingame, 0);
  EXPECT_EQ(pm::layer, pm::layer1);
  EXPECT_EQ(pm::menurun, 40) << "the menu was entered inside the loading screen's last frame";
}

TEST_F(MenuGame, ASignReachesItsScreenSeventeenFramesLater) {
  const struct {
    const char* what;
    int x, y;
    int screen;
  } cases[] = {{"single games", 519, 600, pm::singlemap}, {"adventure", 519, 480, pm::storyintro}};
  for (auto c : cases) {
    pm::show = pm::menu;
    pm::fade = pm::in;
    currentplayer(1, "Ada");
    enteredmode = 0;
    const int clicked = clickat(c.x, c.y);
    EXPECT_EQ(pm::fadeshow, c.screen) << c.what;
    g.frames(16);
    EXPECT_EQ(enteredmode, 0) << c.what << ": not yet";
    g.frames(1);
    EXPECT_EQ(enteredmode, c.screen) << c.what;
    EXPECT_EQ(enteredframe, clicked + 17) << c.what;
    pm::instmenu();
  }
}

TEST_F(MenuGame, WithoutAPlayerASignOpensTheNameEntry) {
  pm::aktplayer = -1;
  clickat(519, 480);
  g.frames(20);
  EXPECT_EQ(pm::ingameshow, pm::popnewplayer);
  EXPECT_EQ(pm::aktplayer, 1);
  EXPECT_EQ(enteredmode, 0);
  EXPECT_EQ(pm::show, pm::menu);
}

// Typing does nothing on the menu or in the manager; what was typed there must not become the
// name of the next player, Enter least of all, whichever way the name entry opens.
struct EntryOpener {
  const char* what;
  bool aplayerexists;  // else the entry is forced: no player yet
  int x, y;            // the click that opens the entry (or the manager first)
  int slot;            // the slot the entry names
};

void PrintTo(const EntryOpener& c, std::ostream* os) { *os << c.what; }

class NameEntryOpens : public MenuGame, public ::testing::WithParamInterface<EntryOpener> {
 protected:
  void type(const std::string& text) {
    for (char c : text) pm::input::injectChar(static_cast<unsigned char>(c));
  }
};

TEST_P(NameEntryOpens, EmptyOfWhatWasTypedBefore) {
  const EntryOpener c = GetParam();
  if (c.aplayerexists) {
    currentplayer(1, "Ada");
  } else {
    pm::aktplayer = -1;
  }
  type("Hello\r");
  g.frames(2);
  clickat(c.x, c.y);
  if (c.aplayerexists) {
    ASSERT_EQ(pm::ingameshow, pm::popmanager);
    g.frames(16);
    type("Hello\r");
    g.frames(2);
    clickat(402, 475);  // new player
  }
  g.frames(20);
  ASSERT_EQ(pm::ingameshow, pm::popnewplayer);
  ASSERT_EQ(pm::aktplayer, c.slot);
  EXPECT_EQ(pm::player[c.slot], "") << "the box holds nothing typed before it opened";
  EXPECT_EQ(pm::ingamedir, 1) << "no Enter accepted it";
  EXPECT_EQ(pmtest::readBytes(pm::playerfile(c.slot)).size(), 22116u) << "no player was saved";

  // What is typed into the open box is its name.
  type("Bo\r");
  g.frames(4);
  EXPECT_EQ(pm::player[c.slot], "Bo");
  EXPECT_EQ(pmtest::readBytes(pm::playerfile(c.slot)).substr(22116), "Bo");
}

INSTANTIATE_TEST_SUITE_P(
    MenuGame, NameEntryOpens,
    ::testing::Values(EntryOpener{"AdventureSignWithoutAPlayer", false, 519, 480, 1},
                      EntryOpener{"SingleSignWithoutAPlayer", false, 519, 600, 1},
                      EntryOpener{"WelcomeSignWithoutAPlayer", false, 512, 85, 1},
                      EntryOpener{"ManagersNewPlayer", true, 512, 85, 2}),
    [](const ::testing::TestParamInfo<EntryOpener>& i) { return std::string(i.param.what); });

TEST_F(MenuGame, AdventureResumeContinueLeadsToTheMap) {
  currentplayer(2, "Ada");
  pm::adlevel[2] = 23;
  clickat(519, 480);
  EXPECT_EQ(pm::ingameshow, pm::popresume);
  g.frames(15);
  const int clicked = clickat(622, 420);
  g.frames(17);
  EXPECT_EQ(enteredmode, pm::adventuremap);
  EXPECT_EQ(enteredframe, clicked + 17);
  EXPECT_EQ(pm::level, 23);
  EXPECT_EQ(pm::adventure, 1);
  EXPECT_EQ(pm::gametype, 1);
}

TEST_F(MenuGame, QuitDialogConfirmationEndsTheLoop) {
  currentplayer(3, "Ada");
  auto before = pmtest::snapshot(g.userFolder());
  clickat(811, 710);  // exit
  EXPECT_EQ(pm::ingameshow, pm::popquit);
  auto opened = pmtest::snapshot(g.userFolder());
  EXPECT_NE(opened["settings.txt"], before["settings.txt"]);
  EXPECT_EQ(opened["players3.ppp"], before["players3.ppp"]) << "the menu saves no player on opening";

  // Cancel, then open it again through the window's close button and confirm.
  g.frames(15);
  clickat(402, 470);
  g.frames(17);
  EXPECT_EQ(pm::ingameshow, 0);
  pm::input::injectClose();
  g.frames(15);
  EXPECT_EQ(pm::ingameshow, pm::popquit);
  EXPECT_EQ(pm::close, 0);
  clickat(622, 470);
  EXPECT_EQ(g.framesUntilClose(100), 17) << "the 17th frame after the click ends it";
  EXPECT_NE(pmtest::snapshot(g.userFolder())["players3.ppp"], before["players3.ppp"]);
}

}  // namespace
