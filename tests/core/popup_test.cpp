// The pop-up framework: opening with its saves, the fade steps, the dispatch order, in-place
// switches and closing.
#include "core/popup.h"

#include <filesystem>

#include "frontend/dialog_fixture.h"
#include "frontend/gamedialogs.h"

namespace pm {
namespace {

namespace fs = std::filesystem;
using PopupTest = pmtest::DialogTest;

// The alpha the quit dialog's picture was drawn at in the last frame, -1 when not drawn.
float quitalpha() {
  auto d = PopupTest::drawsof(ddquit);
  return d.empty() ? -1 : d.back().a;
}

TEST_F(PopupTest, PopOpensAtStepOneWhateverIsOpen) {
  soundbuttonhold = 1;
  musikbuttonhold = 1;
  pop(popoptions);
  EXPECT_EQ(ingame, 1);
  EXPECT_EQ(ingamedir, 1);
  EXPECT_EQ(ingameshow, popoptions);
  EXPECT_EQ(soundbuttonhold, 0);
  EXPECT_EQ(musikbuttonhold, 0);

  // A second pop replaces the open one and starts its fade-in again.
  for (int i = 0; i < 20; i++) popupframe();
  EXPECT_EQ(ingame, 16);
  pop(popquit);
  EXPECT_EQ(ingame, 1);
  EXPECT_EQ(ingameshow, popquit);
  popupframe();
  EXPECT_FLOAT_EQ(quitalpha(), 2.0f / 16);
}

TEST_F(PopupTest, CreditsStartOnPageOne) {
  seite = 3;
  pop(popcredits);
  EXPECT_EQ(seite, 1);
  seite = 3;
  pop(pophelp);
  EXPECT_EQ(seite, 3);
}

// The level screen leaves the alpha of its board, 0 while it fades in or hides under the picture
// board: the dialog over it fades by its own step alone.
TEST_F(PopupTest, FadesInOverFifteenFramesWhateverAlphaTheHostLeft) {
  pop(popquit);
  for (int n = 1; n <= 17; n++) {
    gfx::cls();
    gfx::setAlpha(n % 2 == 0 ? 0.5f : 0.0f);
    showingamemenu();
    const int step = n + 1 > 16 ? 16 : n + 1;
    EXPECT_EQ(ingame, step) << n;
    EXPECT_FLOAT_EQ(quitalpha(), step / 16.0f) << n;
    EXPECT_FLOAT_EQ(gfx::alpha(), n % 2 == 0 ? 0.5f : 0.0f) << "the host's alpha comes back";
  }
}

TEST_F(PopupTest, ClosingDrawsSixteenMoreFramesThenClears) {
  pop(popquit);
  for (int i = 0; i < 15; i++) popupframe();
  ASSERT_EQ(ingame, 16);
  ingamedir = 2;
  for (int step = 15; step >= 0; step--) {
    popupframe();
    EXPECT_EQ(ingame, step);
    EXPECT_FLOAT_EQ(quitalpha(), step / 16.0f) << "drawn, the last time invisibly";
    EXPECT_EQ(ingameshow, popquit);
  }
  popupframe();
  EXPECT_EQ(quitalpha(), -1);
  EXPECT_EQ(ingameshow, 0);
}

TEST_F(PopupTest, CloseDuringTheFadeInFallsFromWhereItStands) {
  pop(popquit);
  for (int i = 0; i < 4; i++) popupframe();
  ASSERT_EQ(ingame, 5);
  ingamedir = 2;
  popupframe();
  EXPECT_EQ(ingame, 4);
}

TEST_F(PopupTest, AnyOtherDirectionHoldsTheStep) {
  pop(popquit);
  popupframe();
  ingamedir = 0;  // as the lose sequence leaves it
  for (int i = 0; i < 3; i++) popupframe();
  EXPECT_EQ(ingame, 2);
  EXPECT_FLOAT_EQ(quitalpha(), 2.0f / 16);
}

TEST_F(PopupTest, ClosedDrawsNothing) {
  ingameshow = popquit;  // left over, with no pop-up open
  popupframe();
  EXPECT_TRUE(gfx::drawLog().empty());
  EXPECT_EQ(ingameshow, 0);
}

TEST_F(PopupTest, SwitchFurtherDownRunsTheNewDialogInTheSameFrame) {
  makeplayer(1, "Ada");
  playerset[1] = 3;
  pop(popingame);
  for (int i = 0; i < 15; i++) popupframe();
  clickat(622, 414);  // stone set
  popupframe();
  EXPECT_EQ(ingameshow, popstoneset);
  EXPECT_EQ(drawsof(ddingamemenu).size(), 1u);
  EXPECT_EQ(drawsof(ddstonesetmenu).size(), 1u);
  EXPECT_FLOAT_EQ(drawsof(ddstonesetmenu)[0].a, 1) << "at the opacity of the dialog it replaced";
  EXPECT_EQ(page, 3);
  EXPECT_EQ(fireleft, 0) << "the new dialog's buttons did not see the click";

  // Back up the order: only the stone set is drawn in the frame of its OK.
  clickat(512, 570);
  popupframe();
  EXPECT_EQ(ingameshow, popingame);
  EXPECT_EQ(drawsof(ddingamemenu).size(), 0u);
  EXPECT_EQ(drawsof(ddstonesetmenu).size(), 1u);
  popupframe();
  EXPECT_EQ(drawsof(ddingamemenu).size(), 1u);
  EXPECT_EQ(drawsof(ddstonesetmenu).size(), 0u);
  EXPECT_EQ(ingame, 16);
}

TEST_F(PopupTest, DialogButtonsReactWhileFadingInAndOut) {
  pop(popquit);
  clickat(402, 470);  // cancel, in the first frame
  popupframe();
  EXPECT_EQ(ingamedir, 2);
  // The closing dialog's OK still works, even in the frame drawn at alpha 0.
  while (ingame > 1) popupframe();
  clickat(622, 470);
  popupframe();
  EXPECT_EQ(ingame, 0);
  EXPECT_EQ(fade, out);
  EXPECT_EQ(fadeshow, exxx);
}

struct QuitSaveCase {
  const char* where;
  int screen;
  int current;
  bool playerfile;
};

class PopQuitSaves : public PopupTest, public ::testing::WithParamInterface<QuitSaveCase> {};

TEST_P(PopQuitSaves, SettingsAlwaysPlayerOnlyOffTheMenu) {
  const QuitSaveCase c = GetParam();
  show = c.screen;
  if (c.current > 0) makeplayer(c.current, "Ada");
  pop(popquit);
  EXPECT_TRUE(fs::exists(userpath + "settings.txt")) << c.where;
  EXPECT_EQ(fs::exists(userpath + "players2.ppp"), c.playerfile) << c.where;
  EXPECT_EQ(ingameshow, popquit);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PopQuitSaves,
    ::testing::Values(QuitSaveCase{"main menu", menu, 2, false},
                      QuitSaveCase{"loading screen", loadd, 2, false},
                      QuitSaveCase{"single-game map", singlemap, 2, true},
                      QuitSaveCase{"adventure map", adventuremap, 2, true},
                      QuitSaveCase{"story outro", storyoutro, 2, true},
                      QuitSaveCase{"map without a player", singlemap, -1, false}));

TEST_F(PopupTest, CloseRequestOverTheQuitDialogReopensItAndSavesAgain) {
  show = singlemap;
  makeplayer(2, "Ada");
  pop(popquit);
  for (int i = 0; i < 20; i++) popupframe();
  fs::remove(userpath + "players2.ppp");
  pop(popquit);
  EXPECT_EQ(ingame, 1);
  EXPECT_TRUE(fs::exists(userpath + "players2.ppp"));
}

}  // namespace
}  // namespace pm
