// The main menu: entering it, the lattice, the signs and their roads, the buttons, the welcome
// sign and the lost-adventure handling.
#include "frontend/menu.h"

#include <cmath>
#include <filesystem>

#include "core/constants.h"
#include "frontend/dialog_fixture.h"
#include "frontend/loading.h"
#include "frontend/playerdialogs.h"
#include "gameplay/game.h"
#include "gameplay/lose.h"

namespace pm {
namespace {

namespace fs = std::filesystem;

// Indices of the two menu signs in sx, sy, sb and ddmenusign; a click on a sign also sets gametype
// to its index. The tests below click the single-games sign at (519, 600) and the adventure sign
// at (519, 480).
constexpr int signsingle = 5, signadventure = 6;

class MenuTest : public pmtest::DialogTest {
 protected:
  // Enters the menu as the loading screen does (no fade, no music) and runs n frames.
  void enter(int frames = 0) {
    show = loadd;
    instmenu();
    run(frames);
  }
  // Each frame clears the screen and calls showmenu, which both draws and handles the pointer, so
  // input set before a frame takes effect in that frame.
  void run(int frames) {
    for (int i = 0; i < frames; i++) menuframe();
  }
  static void menuframe() {
    gfx::cls();
    showmenu();
  }
  // clickat only arms the click; the click is acted on by the single menu frame that follows.
  static void clickframe(int x, int y) {
    clickat(x, y);
    menuframe();
  }
  // Slots run from 1 to latticeslots, and a psta value of 0 marks an empty slot.
  static int latticestones() {
    int n = 0;
    for (int k = 1; k <= latticeslots; k++) n += psta[k] > 0;
    return n;
  }
};

// Euclidean distance truncated toward zero, so a stone 329.9 px from a centre counts as 329 and
// stays inside the clearing.
int truncdistance(int x, int y, int cx, int cy) {
  const double dx = x - cx, dy = y - cy;
  return static_cast<int>(std::sqrt(dx * dx + dy * dy));
}

// Rebuilds the lattice grid independently: rows every 72 px, a row of 18 stones offset by -29 and
// a row of 16 offset by +7 and 36 px lower. A stone survives only if it is at least 330 px from
// both centres. For example, (259, 360) is 72 px from (292, 424) and is cut.
TEST_F(MenuTest, LatticeHasTwoClearingsCutAtDistance330) {
  enter();
  int expected = 0, nearedge = 0;
  for (int j = 0; j <= 11; j++) {
    auto count = [&](int x, int y) {
      const int d = std::min(truncdistance(x, y, 292, 424), truncdistance(x, y, 732, 424));
      expected += d >= 330;
      nearedge += d == 330 || d == 329;
    };
    for (int i = -1; i <= 16; i++) count(72 * i - 29, 72 * j);
    for (int i = 0; i <= 15; i++) count(72 * i + 7, 72 * j + 36);
  }
  // Without stones at exactly 329 or 330 the count could not tell >= 330 from > 330.
  ASSERT_GT(nearedge, 0) << "the grid has stones on the edge of a clearing";
  EXPECT_EQ(latticestones(), expected);
  // Every stone that is kept has a kind from 1 to 8 and lies outside both clearings.
  for (int k = 1; k <= latticeslots; k++) {
    if (psta[k] == 0) continue;
    EXPECT_GE(psta[k], 1);
    EXPECT_LE(psta[k], 8);
    EXPECT_GE(truncdistance(pstx[k], psty[k], 292, 424), 330);
    EXPECT_GE(truncdistance(pstx[k], psty[k], 732, 424), 330);
  }
  // Entering again rebuilds it rather than adding to it.
  enter();
  EXPECT_EQ(latticestones(), expected);
}

// Slot k receives x = k, so pstx[600] == 600 shows that the calls filled the slots in order. Once
// every slot is taken, the next stone is dropped, and a slot freed later is the one reused.
TEST_F(MenuTest, InstpstoneTakesTheLowestFreeSlotAndDropsWhenFull) {
  psta.clear();
  for (int k = 1; k <= latticeslots; k++) instpstone(k, 2 * k, 1 + k % 8);
  EXPECT_EQ(pstx[600], 600);
  instpstone(-5, -5, 3);
  for (int k = 1; k <= latticeslots; k++) EXPECT_NE(pstx[k], -5);
  psta[17] = 0;
  instpstone(-5, -6, 4);
  EXPECT_EQ(pstx[17], -5);
  EXPECT_EQ(psty[17], -6);
  EXPECT_EQ(psta[17], 4);
}

// Before each case the menu state is set to values that instmenu must reset. Only the loading
// screen neither fades in nor sets musiklaut to 0. From the maps the menu fades in but musiklaut
// is left alone.
TEST_F(MenuTest, EnteringFadesInAndStartsTheMusicByWhereItCameFrom) {
  struct Case {
    const char* from;
    int screen;
    bool fadesin, music;
  } cases[] = {
      {"loading screen", loadd, false, false}, {"level screen", game, true, true},
      {"story outro", storyoutro, true, true}, {"single-game map", singlemap, true, false},
      {"adventure map", adventuremap, true, false},
  };
  for (const Case& c : cases) {
    show = c.screen;
    fade = out;
    fadecolor = -16;
    musiklaut = 100;
    gametype = 6;
    ingame = 9;
    pause = 1;
    page = 4;
    mouseok = 0;
    menurun = 40;
    instmenu();
    EXPECT_EQ(fadecolor == 0 && fade == in, c.fadesin) << c.from;
    EXPECT_EQ(musiklaut == 0, c.music) << c.from;
    EXPECT_EQ(show, menu);
    EXPECT_EQ(gametype, 0);
    EXPECT_EQ(ingame, 0);
    EXPECT_EQ(pause, -1);
    EXPECT_EQ(page, 1);
    EXPECT_EQ(mouseok, 1);
    EXPECT_EQ(menurun, 0);
    EXPECT_EQ(sb[signsingle], 0);
    EXPECT_EQ(sx[signadventure], 519);
    EXPECT_EQ(sy[signadventure], 480);
    EXPECT_EQ(sy[signsingle], 600);
  }
}

// A tile's fall speed mtilely lies between 20*0.006 and (i+20)*0.006, and its scale is 5 % of that
// speed. For example, tile 1 falls at 0.12 to 0.126. The 1e-6 slack absorbs float rounding. A tile
// that reaches the bottom respawns 30 to 400 px above the screen, keeping its x and its speed.
TEST_F(MenuTest, TileRainStartsAboveTheScreenAndRestartsAboveIt) {
  enter();
  for (int i = 1; i <= menutiles; i++) {
    ASSERT_GE(mtilerx[i], 30);
    ASSERT_LE(mtilerx[i], 994);
    ASSERT_LE(mtilery[i], -30);
    ASSERT_GE(mtilery[i], -600);
    ASSERT_GE(mtilely[i], 20 * 0.006f - 1e-6f);
    ASSERT_LE(mtilely[i], (i + 20) * 0.006f + 1e-6f);
    ASSERT_FLOAT_EQ(mtilesc[i], mtilely[i] * 0.05f);
    ASSERT_GE(mtilea[i], 1);
    ASSERT_LE(mtilea[i], 23);
  }
  mtilery[7] = 768;
  mtilely[7] = 0.5f;
  const float x = mtilerx[7];
  menuframe();
  EXPECT_LE(mtilery[7], -30);
  EXPECT_GE(mtilery[7], -400);
  EXPECT_EQ(mtilerx[7], x);
  EXPECT_EQ(mtilely[7], 0.5f);
}

// On the first frame the signs are drawn at alpha 1/32 and the buttons at 1/20, and the hovered
// sign is scaled by 1.0125. With a player who has nothing saved, the same click starts the
// fade-out to the single-game map. After 40 more frames the signs and buttons are fully opaque.
TEST_F(MenuTest, FirstFrameSignsAndButtonsFadeIn) {
  enter();
  makeplayer(1, "Ada");
  clickframe(519, 600);  // the single-games sign, already in the first frame
  auto sign = drawsof(ddmenusign[signsingle]);
  ASSERT_EQ(sign.size(), 1u);
  EXPECT_FLOAT_EQ(sign[0].a, 0.03125f);
  EXPECT_FLOAT_EQ(sign[0].sx, 1.0125f) << "under the pointer";
  EXPECT_FLOAT_EQ(drawsof(ddmenusign[signadventure])[0].sx, 1);
  EXPECT_FLOAT_EQ(drawsof(ddbutt[bo2])[0].a, 0.05f);
  EXPECT_TRUE(fade == out && fadeshow == singlemap);
  run(40);
  EXPECT_FLOAT_EQ(drawsof(ddmenusign[signsingle])[0].a, 1);
  EXPECT_FLOAT_EQ(drawsof(ddbutt[bch])[0].a, 1);
}

// silev and adlev are the saved single-game and adventure levels of the player in the slot.
struct RoadCase {
  const char* what;
  int sign;
  int current;  // slot, or -1 for no player
  int silev, adlev;
  int fadeto;   // -1: no fade-out
  int popup;    // 0: none
};

class SignRoads : public MenuTest, public ::testing::WithParamInterface<RoadCase> {};

// Every sign click plays a sound and sets gametype. The menu either fades out to a screen, or it
// stays faded in, keeps fireleft set and opens a dialog. With no player, slot 1 is prepared with
// an empty name, first = 1 and eingabe = 0.
TEST_P(SignRoads, ClickOnASign) {
  const RoadCase c = GetParam();
  enter(40);
  if (c.current > 0) {
    makeplayer(c.current, "Ada");
    silevel[c.current] = c.silev;
    adlevel[c.current] = c.adlev;
  }
  // Reading soundstarted clears the flag, so this call discards sounds from earlier frames.
  soundstarted();
  clickframe(519, c.sign == signsingle ? 600 : 480);
  EXPECT_TRUE(soundstarted()) << c.what;
  EXPECT_EQ(gametype, c.sign) << c.what;
  if (c.fadeto >= 0) {
    EXPECT_EQ(fade, out) << c.what;
    EXPECT_EQ(fadeshow, c.fadeto) << c.what;
  } else {
    EXPECT_EQ(fade, in) << c.what;
    EXPECT_EQ(fireleft, 1) << c.what << ": the sign leaves the click set";
  }
  EXPECT_EQ(ingameshow, c.popup) << c.what;
  if (c.current < 0) {
    EXPECT_EQ(aktplayer, 1);
    EXPECT_EQ(player[1], "");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(eingabe, 0);
  }
}

// Only the clicked mode's saved level decides the route: single games go to the map at level 0 and
// offer popresumesi at level 2. The adventure goes to the intro at level 0 and offers popresume
// once it has begun. The other mode's level is ignored, as the cases with adlev 5 and silev 4
// show.
INSTANTIATE_TEST_SUITE_P(
    Signs, SignRoads,
    ::testing::Values(RoadCase{"single games, nothing saved", signsingle, 3, 0, 5, singlemap, 0},
                      RoadCase{"single games, a saved game", signsingle, 3, 2, 0, -1, popresumesi},
                      RoadCase{"adventure, not begun", signadventure, 3, 4, 0, storyintro, 0},
                      RoadCase{"adventure, begun", signadventure, 3, 0, 1, -1, popresume},
                      RoadCase{"single games, no player", signsingle, -1, 0, 0, -1, popnewplayer},
                      RoadCase{"adventure, no player", signadventure, -1, 0, 0, -1, popnewplayer}));

// A repeated click while the fade-out is under way plays the sound again and restarts the fade
// from 256, keeping the same target.
TEST_F(MenuTest, ASecondClickOnASignRestartsItsFadeOut) {
  enter(40);
  makeplayer(1, "Ada");
  clickframe(519, 480);
  ASSERT_EQ(fadeshow, storyintro);
  fadecolor = 208;  // the fade-out is under way
  soundstarted();
  clickframe(519, 480);
  EXPECT_TRUE(soundstarted());
  EXPECT_EQ(fadecolor, 256);
  EXPECT_EQ(fadeshow, storyintro);
}

// The five buttons and the dialog each one opens. Each case re-enters the menu so that no earlier
// dialog stays open.
TEST_F(MenuTest, ButtonsOpenTheirDialogs) {
  const struct {
    int x, y, popup;
  } cases[] = {{177, 620, popoptions}, {227, 710, pophelp}, {861, 620, popcredits},
               {811, 710, popquit},    {512, 690, popchamp}};
  for (auto c : cases) {
    enter(20);
    clickframe(c.x, c.y);
    EXPECT_EQ(ingameshow, c.popup);
    EXPECT_EQ(ingame, 2) << "opened and stepped in the same frame";
  }
}

// Under the quit dialog the menu is drawn at 1 - (step-1)/16 and the dialog at step/16. For
// example, at step 4 the menu is at 0.8125 and the dialog at 0.25. Pointing at a sign does not
// enlarge it, and clicks on the signs, the champions button or the welcome zone change nothing and
// play no sound.
TEST_F(MenuTest, UnderAPopupTheMenuFadesOutAndTakesNoClicks) {
  enter(40);
  makeplayer(1, "Ada");
  pop(popquit);
  for (int step = 2; step <= 16; step++) {
    pointat(519, 480);
    menuframe();
    ASSERT_EQ(ingame, step);
    const float a = 1 - step / 16.0f;
    // The screen drew at the step before the pop-up's own step was raised.
    const float screen = 1 - (step - 1) / 16.0f;
    EXPECT_FLOAT_EQ(drawsof(ddmenusign[signadventure])[0].a, screen) << step;
    EXPECT_FLOAT_EQ(drawsof(ddmenusign[signadventure])[0].sx, 1) << "no hover";
    EXPECT_FLOAT_EQ(drawsof(ddbutt[be])[0].a, screen) << step;
    EXPECT_FLOAT_EQ(drawsof(ddquit)[0].a, 1 - a) << step;
  }
  for (auto [x, y] : {std::pair{519, 480}, {519, 600}, {512, 690}, {500, 85}}) {
    soundstarted();
    clickframe(x, y);
    EXPECT_EQ(ingameshow, popquit) << x << "," << y;
    EXPECT_EQ(fade, in);
    EXPECT_FALSE(soundstarted());
  }
}

// During a pause the signs and buttons ignore clicks. The welcome zone still opens the player
// manager and leaves fireleft set.
TEST_F(MenuTest, WhilePausedOnlyTheWelcomeZoneReacts) {
  enter(40);
  makeplayer(1, "Ada");
  pause = 1;
  for (auto [x, y] : {std::pair{519, 480}, {519, 600}, {177, 620}}) {
    clickframe(x, y);
    EXPECT_EQ(ingame, 0) << x << "," << y;
    EXPECT_EQ(fade, in);
  }
  clickframe(500, 85);
  EXPECT_EQ(ingameshow, popmanager);
  EXPECT_EQ(fireleft, 1) << "the same click can end the pause";
}

// The greeting is a single text in font 5 at y 33. It is centred on x 506 when a name is shown and
// on x 508 for the generic greeting, and the sign itself is drawn at y 65.
TEST_F(MenuTest, WelcomeSignGreetsThePlayer) {
  const struct {
    int language;
    const char* name;
    const char* text;
    int x;
  } cases[] = {{english, "Ada", "Welcome, Ada", 506},
               {deutsch, "Ada", "Willkommen, Ada", 506},
               {english, nullptr, "Welcome, Player!", 508},
               {deutsch, nullptr, "Willkommen, Spieler!", 508}};
  enter(40);
  for (auto c : cases) {
    sprache = c.language;
    aktplayer = -1;
    if (c.name) makeplayer(2, c.name);
    menuframe();
    auto t = texts();
    ASSERT_EQ(t.size(), 1u) << c.text;
    EXPECT_EQ(t[0].s, c.text);
    EXPECT_EQ(t[0].font, 5);
    EXPECT_EQ(t[0].left, leftof(c.x, static_cast<int>(t[0].s.size()), 3));
    EXPECT_EQ(t[0].y, 33);
    EXPECT_EQ(drawsof(ddwelcomesign)[0].y, 65);
  }
}

// The zone is x 409..615 and y 77..93 inclusive, so 408, 616, 76 and 94 fall outside. Hovering
// narrows only the x scale of ddchange, to 0.98. Each case re-enters the menu so that the previous
// click's dialog is gone.
TEST_F(MenuTest, WelcomeZoneBoundsAreExclusive) {
  const struct {
    int x, y;
    bool in;
  } cases[] = {{409, 77, true},  {615, 93, true},  {408, 85, false}, {616, 85, false},
               {512, 76, false}, {512, 94, false}, {512, 85, true}};
  for (auto c : cases) {
    enter(1);
    makeplayer(1, "Ada");
    pointat(c.x, c.y);
    menuframe();
    EXPECT_FLOAT_EQ(drawsof(ddchange)[0].sx, c.in ? 0.98f : 1) << c.x << "," << c.y;
    EXPECT_FLOAT_EQ(drawsof(ddchange)[0].sy, 1);
    clickframe(c.x, c.y);
    EXPECT_EQ(ingameshow, c.in ? popmanager : 0) << c.x << "," << c.y;
  }
}

// With no player, a click on the welcome zone plays a sound and opens the new-player dialog for
// slot 1 with first set.
TEST_F(MenuTest, WelcomeZoneWithoutAPlayerCreatesTheFirstOne) {
  enter(1);
  soundstarted();
  clickframe(512, 85);
  EXPECT_TRUE(soundstarted());
  EXPECT_EQ(ingameshow, popnewplayer);
  EXPECT_EQ(aktplayer, 1);
  EXPECT_EQ(first, 1);

  // With a player the manager opens without a sound.
  enter(1);
  makeplayer(1, "Ada");
  clickframe(512, 85);
  EXPECT_FALSE(soundstarted());
  EXPECT_EQ(ingameshow, popmanager);
}

// On the first frame after losing an adventure, the champions dialog opens, the adventure restarts
// at level 0 with 3 trials, and the player file is written. Deleting the file shows that leaving
// the dialog with loserun at 0 does not reset and save again.
TEST_F(MenuTest, LostAdventureShowsTheChampionsOnceAndStartsAnew) {
  enter(0);
  makeplayer(2, "Ada");
  adlevel[2] = 57;
  playertrialsad[2] = 0;
  adventure = 1;
  loserun = 300;
  menuframe();
  EXPECT_EQ(ingameshow, popchamp);
  EXPECT_EQ(adlevel[2], 0);
  EXPECT_EQ(playertrialsad[2], 3);
  ASSERT_TRUE(fs::exists(userpath + "players2.ppp"));
  fs::remove(userpath + "players2.ppp");

  run(20);
  clickframe(512, 690);  // the champions dialog's OK
  EXPECT_EQ(loserun, 0);
  run(30);
  EXPECT_EQ(ingame, 0);
  EXPECT_FALSE(fs::exists(userpath + "players2.ppp")) << "not reset again";
}

// After a lost single game, no dialog opens and the adventure level is kept.
TEST_F(MenuTest, LostSingleGameDoesNotTouchTheAdventure) {
  enter(0);
  makeplayer(2, "Ada");
  adlevel[2] = 57;
  adventure = 0;
  loserun = 300;
  menuframe();
  EXPECT_EQ(ingame, 0);
  EXPECT_EQ(adlevel[2], 57);
}

// Each frame moves the logo 5 % of the remaining way to 265, so 110 becomes 117.75 after one frame
// and is within 0.01 of 265 after 300 more. The glow is rotated while the logo stays upright.
TEST_F(MenuTest, LogoEasesTowardItsPlace) {
  logoy = 110;
  enter(1);
  EXPECT_FLOAT_EQ(logoy, 110 - (110 - 265) * 0.05f);
  run(300);
  EXPECT_NEAR(logoy, 265, 0.01);
  auto glow = drawsof(ddlogoglow);
  ASSERT_EQ(glow.size(), 1u);
  EXPECT_FLOAT_EQ(glow[0].rotation, 300 * 0.2f);
  EXPECT_FLOAT_EQ(drawsof(ddlogo)[0].rotation, 0);
}

// Each stone is drawn from ddstones[1] as one 72x79 cell clipped around its centre. The sheet is
// shifted left by 72 times the stone's kind, so cell psta[k] shows through. The lattice is
// invisible on the first frame and reaches alpha 1/32 on the second.
TEST_F(MenuTest, LatticeShowsOneCellOfTheFirstSheetPerStone) {
  enter(1);
  EXPECT_FLOAT_EQ(drawsof(ddstones[1])[0].a, 0) << "the signs' fade-in starts after the lattice";
  menuframe();
  auto d = drawsof(ddstones[1]);
  ASSERT_EQ(static_cast<int>(d.size()), latticestones());
  int k = 0;
  // Finds the first occupied slot, whose stone is the first one drawn.
  while (psta[++k] == 0) {
  }
  EXPECT_EQ(d[0].clip, (gfx::Rect{pstx[k] - 36, psty[k] - 39, 72, 79}));
  EXPECT_EQ(d[0].x, pstx[k] - 36 - 72 * psta[k]);
  EXPECT_FLOAT_EQ(d[0].a, 0.03125f);
  EXPECT_EQ(drawsof(ddtitleover).size(), 4u);
}

}  // namespace
}  // namespace pm
