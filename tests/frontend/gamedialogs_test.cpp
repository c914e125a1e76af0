// The in-game menu, the quit confirmation, the two resume dialogs and the stone-set chooser.
#include "frontend/gamedialogs.h"

#include <filesystem>

#include "core/constants.h"
#include "frontend/dialog_fixture.h"
#include "gameplay/game.h"
#include "gameplay/lose.h"

namespace pm {
namespace {

namespace fs = std::filesystem;

// Each test opens one dialog fully and then clicks.
class GameDialogsTest : public pmtest::DialogTest {
 protected:
  // Opens pop-up id and runs fifteen frames, so the click that follows meets the open dialog.
  void open(int id) {
    pop(id);
    for (int i = 0; i < 15; i++) popupframe();
  }
  // The press lasts one frame, and that frame runs at once.
  void clickframe(int x, int y) {
    clickat(x, y);
    popupframe();
  }
  // True only while a fade-out toward the given screen runs.
  bool fadingto(int screen) const { return fade == out && fadeshow == screen; }
};

// A button that switches to another pop-up keeps direction 1 and full opacity, while "back to the
// game" sets direction 2 to close.
TEST_F(GameDialogsTest, InGameMenuButtons) {
  struct Case {
    const char* what;
    int x, y;
    int showafter, dir;
  } cases[] = {
      {"help", 402, 354, pophelp, 1},
      {"options", 622, 354, popoptions, 1},
      {"stone set", 622, 414, popstoneset, 1},
      {"back to the game", 512, 474, popingame, 2},
  };
  for (const Case& c : cases) {
    // The state is set again in every case because the previous click changed the pop-up, the page
    // and the help counters.
    makeplayer(3, "Ada");
    playerset[3] = 2;
    seite = 5;
    helprun = 9;
    pause = -1;
    open(popingame);
    clickframe(c.x, c.y);
    EXPECT_EQ(ingameshow, c.showafter) << c.what;
    EXPECT_EQ(ingamedir, c.dir) << c.what;
    EXPECT_EQ(ingame, 16) << c.what << ": a switch keeps the opacity";
    EXPECT_EQ(fade, in) << c.what;
    if (c.showafter == pophelp) {
      // Opening the help starts it on page 1.
      EXPECT_EQ(seite, 1);
      EXPECT_EQ(helprun, 1) << "set to 0, then the help ran its first frame in the same pass";
    }
    if (c.showafter == popstoneset) {
      // The stone-set chooser opens on the player's own set, which is 2 here.
      EXPECT_EQ(page, 2);
    }
    EXPECT_TRUE(buttondrawn(brg, 512, 474)) << c.what << ": every button is still drawn";
  }
}

TEST_F(GameDialogsTest, InGameMenuExitSavesAndFadesToTheMenu) {
  makeplayer(3, "Ada");
  open(popingame);
  clickframe(402, 414);
  EXPECT_TRUE(fadingto(menu));
  EXPECT_TRUE(fs::exists(userpath + "players3.ppp"));
  EXPECT_EQ(ingameshow, popingame) << "stays drawn until the menu clears it";
  // While the fade-out runs its buttons no longer react.
  clickframe(512, 474);
  EXPECT_EQ(ingamedir, 1);
}

TEST_F(GameDialogsTest, QuitCancelCloses) {
  open(popquit);
  clickframe(402, 470);
  EXPECT_EQ(ingamedir, 2);
  EXPECT_EQ(fade, in);
}

// Runs once with player 4 and once with no player; only the first case may write players4.ppp.
TEST_F(GameDialogsTest, QuitOkSavesTheCurrentPlayerStopsTheMusicAndQuits) {
  for (int current : {4, -1}) {
    // The previous pass left a fade-out running, and open() needs the screen fading in.
    fade = in;
    if (current > 0) makeplayer(current, "Ada");
    // A playing music channel lets the test see the OK button stop it.
    musicchannel = audio::cueSound(sound[soundbutton1]);
    audio::playChannel(musicchannel);
    open(popquit);
    // The file is removed after opening, so only the OK click can create it again.
    fs::remove(userpath + "players4.ppp");
    clickframe(622, 470);
    EXPECT_TRUE(fadingto(exxx));
    EXPECT_FALSE(audio::channelPlaying(musicchannel));
    EXPECT_EQ(fs::exists(userpath + "players4.ppp"), current > 0);
    // Clears the player so that the second pass really runs without one.
    aktplayer = -1;
  }
}

// "New" zeroes the level and points in memory only and fades to the story intro without writing
// the player file.
TEST_F(GameDialogsTest, AdventureResumeNewResetsInMemoryAndStartsTheStory) {
  makeplayer(2, "Ada");
  adlevel[2] = 37;
  playerpoints[2] = 5000;
  open(popresume);
  clickframe(402, 420);
  EXPECT_EQ(adlevel[2], 0);
  EXPECT_EQ(playerpoints[2], 0);
  EXPECT_TRUE(fadingto(storyintro));
  EXPECT_FALSE(fs::exists(userpath + "players2.ppp")) << "not saved here";
}

// "Continue" switches to an adventure game at the saved level and clears a lose counter left by an
// earlier single game.
TEST_F(GameDialogsTest, AdventureResumeContinueGoesToTheMapAndForgetsALostSingleGame) {
  makeplayer(2, "Ada");
  adlevel[2] = 37;
  loserun = 12;  // a single game was lost before
  adventure = 0;
  open(popresume);
  clickframe(622, 420);
  EXPECT_EQ(gametype, 1);
  EXPECT_EQ(adventure, 1);
  EXPECT_EQ(level, 37);
  EXPECT_EQ(loserun, 0);
  EXPECT_EQ(adlevel[2], 37);
  EXPECT_TRUE(fadingto(adventuremap));
}

TEST_F(GameDialogsTest, ResumeDialogsClose) {
  makeplayer(2, "Ada");
  for (int id : {popresume, popresumesi}) {
    open(id);
    // The close button shares one position in both resume dialogs.
    clickframe(512, 480);
    EXPECT_EQ(ingamedir, 2) << id;
    EXPECT_EQ(fade, in) << id;
  }
}

// "New" clears the saved single game of the current player only, sets playertimesollsi to 266,
// ends any adventure and fades to the single-game map; the game type and load points stay as they
// were.
TEST_F(GameDialogsTest, SingleResumeNewClearsTheSavedGame) {
  makeplayer(5, "Ada");
  silevel[5] = 3;
  sigametype[5] = puzzles2;
  siloadpoints[5] = 700;
  siscroll[5] = 4;
  playerendlessrun[5] = 9;
  playertimesollsi[5] = 10;
  // Indices 1, 250 and 500 sample the board arrays across their range.
  for (int i : {1, 250, 500}) {
    stsloadx(5, i) = stsloady(5, i) = stsloada(5, i) = stsloadpu(5, i) = i;
    loadpattx(5, i) = loadpatty(5, i) = loadpatta(5, i) = i;
  }
  // An entry of player 4 must survive the reset of player 5.
  stsloada(4, 7) = 3;  // another player's board
  adventure = 1;
  open(popresumesi);
  clickframe(402, 420);
  EXPECT_EQ(silevel[5], 0);
  EXPECT_EQ(siscroll[5], 0);
  EXPECT_EQ(playerendlessrun[5], 0);
  EXPECT_EQ(playertimesollsi[5], 266);
  EXPECT_EQ(adventure, 0);
  for (int i : {1, 250, 500}) {
    EXPECT_EQ(stsloadx(5, i) + stsloady(5, i) + stsloada(5, i) + stsloadpu(5, i), 0) << i;
    EXPECT_EQ(loadpattx(5, i) + loadpatty(5, i) + loadpatta(5, i), 0) << i;
  }
  EXPECT_EQ(sigametype[5], puzzles2) << "kept";
  EXPECT_EQ(siloadpoints[5], 700) << "kept";
  EXPECT_EQ(stsloada(4, 7), 3);
  EXPECT_TRUE(fadingto(singlemap));
  EXPECT_FALSE(fs::exists(userpath + "players5.ppp"));
}

// "Continue" takes its game type and level from the player's saved single game.
TEST_F(GameDialogsTest, SingleResumeContinueEntersTheSavedLevel) {
  makeplayer(5, "Ada");
  silevel[5] = 4;
  sigametype[5] = classic2;
  adventure = 1;
  open(popresumesi);
  clickframe(622, 420);
  EXPECT_EQ(gametype, classic2);
  EXPECT_EQ(level, 4);
  EXPECT_EQ(adventure, 0);
  EXPECT_TRUE(fadingto(game));
}

// Arrows at an end are drawn at red 128 instead of 256 and ignore clicks; the right arrow walks 2,
// 3, 4 and then stays at 4.
TEST_F(GameDialogsTest, StoneSetArrowsStopAtTheEnds) {
  makeplayer(1, "Ada");
  page = 1;
  open(popstoneset);
  // At set 1 the previous arrow is dimmed and inert.
  auto left = drawsof(ddbutt[bnleft]);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_FLOAT_EQ(left[0].r, 128);
  EXPECT_FLOAT_EQ(drawsof(ddbutt[bnright])[0].r, 256);
  clickframe(352, 570);
  EXPECT_EQ(page, 1);
  // An active arrow takes the press, so a press that is left at 1 shows that the dimmed arrow did
  // nothing.
  EXPECT_EQ(fireleft, 1) << "the dimmed arrow leaves the click alone";

  const int expected[] = {2, 3, 4, 4};
  for (int want : expected) {
    clickframe(672, 570);
    EXPECT_EQ(page, want);
  }
  EXPECT_FLOAT_EQ(drawsof(ddbutt[bnright])[0].r, 128);
  clickframe(352, 570);
  EXPECT_EQ(page, 3);
}

// Only a new press turns the page; a button that stays down over later frames does not repeat it.
TEST_F(GameDialogsTest, StoneSetArrowHeldDoesNotRepeat) {
  makeplayer(1, "Ada");
  page = 2;
  open(popstoneset);
  clickat(672, 570);
  leftdown = 1;
  popupframe();
  EXPECT_EQ(page, 3);
  for (int i = 0; i < 5; i++) {
    leftdown = 1;
    popupframe();
  }
  EXPECT_EQ(page, 3);
}

// Two 360 x 79 windows show the top half of the 720 x 158 sheet: the first draw at x 332 shows
// columns 0 to 359, and the second, placed at 332 - 360 = -28, shows columns 360 to 719 one row
// lower.
TEST_F(GameDialogsTest, StoneSetPreviewShowsTheTopRowOfTheSheetShown) {
  makeplayer(1, "Ada");
  page = 3;
  open(popstoneset);
  auto d = drawsof(ddstones[3]);
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(d[0].x, 332);
  EXPECT_EQ(d[0].y, 285);
  EXPECT_EQ(d[0].clip, (gfx::Rect{332, 285, 360, 79}));
  EXPECT_EQ(d[1].x, -28);
  EXPECT_EQ(d[1].y, 385);
  EXPECT_EQ(d[1].clip, (gfx::Rect{332, 385, 360, 79}));
  // The dialog resets the clip window after the preview.
  EXPECT_EQ(gfx::clip(), gfx::Rect{});
}

// The caption is the only text drawn, centred on x 512 at y 489 in font 1, in the language that
// sprache selects.
TEST_F(GameDialogsTest, StoneSetCaptions) {
  struct Case {
    int page, language;
    const char* caption;
  } cases[] = {
      {1, english, "Set1 - Symbols"},   {1, deutsch, "Set1 - Symbole"},
      {2, english, "Set2 - Numbers"},   {2, deutsch, "Set2 - Zahlen"},
      {3, english, "Set3 - Simple"},    {3, deutsch, "Set3 - Simple"},
      {4, english, "Set4 - Original Pellomira"}, {4, deutsch, "Set4 - Original Pellomira"},
  };
  makeplayer(1, "Ada");
  open(popstoneset);
  for (const Case& c : cases) {
    page = c.page;
    sprache = c.language;
    popupframe();
    auto t = texts();
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].s, c.caption);
    EXPECT_EQ(t[0].font, 1);
    EXPECT_EQ(t[0].left, leftof(512, static_cast<int>(t[0].s.size()), 3));
    EXPECT_EQ(t[0].y, 489);
  }
}

// Two right clicks take set 1 to set 3; OK stores it for player 6, returns to the in-game menu and
// does not write the player file.
TEST_F(GameDialogsTest, StoneSetOkKeepsTheSetShownAndGoesBack) {
  makeplayer(6, "Ada");
  playerset[6] = 1;
  page = 1;
  open(popstoneset);
  clickframe(672, 570);
  clickframe(672, 570);
  clickframe(512, 570);
  EXPECT_EQ(playerset[6], 3);
  EXPECT_EQ(ingameshow, popingame);
  EXPECT_EQ(ingamedir, 1);
  EXPECT_FALSE(fs::exists(userpath + "players6.ppp")) << "saved with the next save";
}

}  // namespace
}  // namespace pm
