// The single-game map: the unlock table, the level fan's geometry, open and closed cells, hover
// info, starting a level, the champions, the buttons and entering the screen.
#include "frontend/singlemap.h"

#include <cmath>

#include "core/constants.h"
#include "core/pellomira.h"
#include "frontend/map_fixture.h"
#include "gameplay/game.h"

namespace pm {
namespace {

// Fixture with player Ada in slot 2 on the single-game map. fummalpha starts at 0, and the tests
// show it rising to at most 10 while a stone is hovered and falling by one per frame otherwise.
// wholeglow starts at 100000 and drops by 10 each frame.
class SingleMapTest : public pmtest::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    makeplayer(2, "Ada");
    show = singlemap;
    fummalpha = 0;
    wholeglow = 100000;
  }
  // Clears the recorded draws first, so that each check sees only this frame's output.
  static void frame() {
    gfx::cls();
    showsinglemap();
  }
  // Draws of spoke i's stone image at the stone centre of cell (i, j).
  static int stonedraws(int i, int j) {
    const MapPoint c = stonecentre(i, j);
    int n = 0;
    for (const gfx::DrawRecord& d : drawsof(ddmapfit[i])) n += d.x == c.x && d.y == c.y;
    return n;
  }
  // Counts cells rather than draws, so a stone drawn together with its glow counts once.
  static int openstones() {
    int n = 0;
    for (int j = 1; j <= maprings; j++)
      for (int i = 1; i <= mapspokes; i++) n += stonedraws(i, j) > 0;
    return n;
  }
  static void pointatstone(int i, int j) {
    const MapPoint c = stonecentre(i, j);
    pointat(static_cast<int>(c.x), static_cast<int>(c.y));
  }
  static void clickstone(int i, int j) {
    pointatstone(i, j);
    // Exactly one press. Two presses in the same frame start nothing.
    fireleft = 1;
  }
};

// freicells maps an adventure level to a number of open cells. Levels 0 to 4 open nothing, 5 opens
// one, 8 opens two, and 115 or more open all 35. The value -1 also gives 35.
TEST(SingleMapTables, UnlockTableByAdventureLevel) {
  const struct {
    int adlevel, frei;
  } cases[] = {{-1, 35}, {0, 0},   {4, 0},   {5, 1},   {7, 1},   {8, 2},   {9, 2},    {10, 3},   {14, 4},
               {15, 5},  {18, 5},  {19, 6},  {35, 11}, {38, 11}, {39, 12}, {48, 14},  {49, 15},  {98, 29},
               {99, 30}, {101, 30}, {112, 34}, {114, 34}, {115, 35}, {120, 35}, {121, 35}, {5000, 35}};
  for (const auto& c : cases) EXPECT_EQ(freicells(c.adlevel), c.frei) << "adlevel " << c.adlevel;
  // Never fewer open cells for a later adventure level.
  for (int a = 1; a <= 120; a++) EXPECT_GE(freicells(a), freicells(a - 1)) << a;
}

// Spokes are 15 degrees apart, from 45 to 135, and the fan's centre is at (512, 705). Spoke 4 at
// 90 degrees with radius 380 therefore lands straight above the centre at y 325. Cells are
// numbered ring by ring as (ring - 1) * 7 + spoke, so (7, 5) is cell 35.
TEST(SingleMapTables, FanGeometry) {
  EXPECT_FLOAT_EQ(spokeangle(1), 45);
  EXPECT_FLOAT_EQ(spokeangle(7), 135);
  const MapPoint up = fanpoint(380, spokeangle(4));
  EXPECT_NEAR(up.x, 512, 1e-3);
  EXPECT_NEAR(up.y, 325, 1e-3);
  const MapPoint left = socketcentre(1, 1);  // up and to the left
  EXPECT_NEAR(left.x, 512 - 380 * 0.63 * std::cos(M_PI / 4), 1e-3);
  EXPECT_NEAR(left.y, 705 - 380 * 0.63 * std::sin(M_PI / 4), 1e-3);
  const MapPoint right = stonecentre(7, 5);
  EXPECT_NEAR(right.x, 512 + 380 * 1.23 * 1.01 * std::cos(M_PI / 4), 1e-2);
  EXPECT_EQ(cellnumber(1, 1), 1);
  EXPECT_EQ(cellnumber(7, 1), 7);
  EXPECT_EQ(cellnumber(1, 2), 8);
  EXPECT_EQ(cellnumber(7, 5), 35);
  const int types[] = {0, puzzles1, classic1, puzzles2, endless, puzzles3, classic2, puzzles4};
  for (int i = 1; i <= 7; i++) EXPECT_EQ(spokegametype(i), types[i]);
}

// Cells open in cellnumber order. Level 35 opens 11 cells: all seven of ring 1, then spokes 1 to 4
// of ring 2. A finished player sees all 35 stones whatever the level, and every cell's socket is
// drawn in every case.
TEST_F(SingleMapTest, OpenStonesFollowTheAdventure) {
  const struct {
    int adlevel, finished, stones;
  } cases[] = {{0, 0, 0}, {4, 0, 0}, {5, 0, 1}, {35, 0, 11}, {121, 0, 35}, {0, 1, 35}};
  for (const auto& c : cases) {
    adlevel[2] = c.adlevel;
    playerfinished[2] = c.finished;
    pointat(0, 0);
    frame();
    EXPECT_EQ(openstones(), c.stones) << "adlevel " << c.adlevel;
    // Every cell has its socket, open or not.
    int sockets = 0;
    for (int i = 1; i <= mapspokes; i++) sockets += static_cast<int>(drawsof(ddmapblip[i]).size());
    EXPECT_EQ(sockets, 35);
  }
  playerfinished[2] = 0;
  adlevel[2] = 5;
  frame();
  EXPECT_EQ(stonedraws(1, 1), 2) << "stone and its glow";
  adlevel[2] = 35;
  frame();
  for (int i = 1; i <= 7; i++) EXPECT_GT(stonedraws(i, 1), 0);
  for (int i = 1; i <= 4; i++) EXPECT_GT(stonedraws(i, 2), 0);
  EXPECT_EQ(stonedraws(5, 2), 0);
}

// The text is based on freicells of the level alone. A finished player at level 0 sees every
// stone, yet is still told that no levels are available.
TEST_F(SingleMapTest, UnlockTextCountsTheTableAlone) {
  const struct {
    int adlevel, finished;
    const char* line1;
    const char* line2;
  } cases[] = {{0, 0, "There are no levels", "available at this time."},
               {0, 1, "There are no levels", "available at this time."},
               {6, 0, "There is one game unlocked", "at the moment."},
               {121, 0, "There are currently 35", "games unlocked."}};
  for (const auto& c : cases) {
    adlevel[2] = c.adlevel;
    playerfinished[2] = c.finished;
    pointat(0, 0);
    frame();
    EXPECT_EQ(textat(630), c.line1);
    EXPECT_EQ(textat(656), c.line2);
  }
}

// Stone (4, 3) is spoke 4, the endless type, at ring 3, so level 3. Starting it sets playertrials
// to 1 and playerendlessrun to 0, leaves adventure mode, fades out toward the game and uses up the
// press.
TEST_F(SingleMapTest, ClickOnAnOpenStoneStartsThatLevel) {
  adlevel[2] = 121;
  playertrials[2] = 3;
  playertimesollsi[2] = 40;
  playerendlessrun[2] = 7;
  adventure = 1;
  soundstarted();
  clickstone(4, 3);
  frame();
  EXPECT_EQ(adventure, 0);
  EXPECT_EQ(gametype, endless);
  EXPECT_EQ(level, 3);
  EXPECT_EQ(playertrials[2], 1);
  EXPECT_EQ(playertimesollsi[2], 266);
  EXPECT_EQ(playerendlessrun[2], 0);
  EXPECT_EQ(fade, out);
  EXPECT_EQ(fadeshow, game);
  EXPECT_EQ(fireleft, 0);
}

TEST_F(SingleMapTest, ClicksThatStartNothing) {
  const struct {
    const char* what;
    int adlevel, presses;
    int spoke, ring;
  } cases[] = {
      {"a closed cell", 5, 1, 4, 3},
      {"two presses in one frame", 121, 2, 4, 3},
  };
  for (const auto& c : cases) {
    adlevel[2] = c.adlevel;
    gametype = 0;
    pointatstone(c.spoke, c.ring);
    fireleft = c.presses;
    frame();
    EXPECT_EQ(fade, in) << c.what;
    EXPECT_EQ(gametype, 0) << c.what;
  }
  // An open map with the pointer above the fan shows that a click hitting no stone starts nothing.
  clickat(512, 120);  // the background above the fan
  adlevel[2] = 121;
  frame();
  EXPECT_EQ(fade, in);
}

TEST_F(SingleMapTest, PauseDoesNotStopAStoneClick) {
  adlevel[2] = 121;
  pause = 1;
  clickstone(2, 1);
  frame();
  EXPECT_EQ(gametype, classic1);
  EXPECT_EQ(level, 1);
  EXPECT_EQ(fadeshow, game);
}

// Hover text alpha is fummalpha / 10, so it is 0.1 on the first hovered frame and stops at 10.
// Once the pointer leaves, fummalpha falls by one per frame, and the unlock text comes back at 1 -
// fummalpha / 10. At fummalpha 9 that is 0.1.
TEST_F(SingleMapTest, HoverInfoFadesInAndTheUnlockTextBackIn) {
  adlevel[2] = 121;
  pointatstone(7, 5);
  frame();
  EXPECT_EQ(fummalpha, 1);
  float a = 0;
  EXPECT_EQ(textat(630, &a), "- Puzzles chapter 4 -");
  EXPECT_FLOAT_EQ(a, 0.1f);
  EXPECT_EQ(textat(656), "Level 5 (very hard)");
  EXPECT_EQ(textat(694), "No player has won");
  EXPECT_EQ(textat(720), "this level yet.");
  EXPECT_FALSE(drawn("There are currently 35")) << "the unlock text vanishes at once";
  for (int k = 0; k < 12; k++) frame();
  EXPECT_EQ(fummalpha, 10);

  pointat(0, 0);
  frame();
  EXPECT_EQ(fummalpha, 9);
  EXPECT_EQ(textat(630, &a), "There are currently 35");
  EXPECT_NEAR(a, 0.1f, 1e-6);
  EXPECT_FALSE(drawn("- Puzzles chapter 4 -"));
}

TEST_F(SingleMapTest, HoverShowsTheLevelsBestPlayer) {
  adlevel[2] = 121;
  // A level's best-player entry is indexed (spoke - 1) * 5 + ring, so spoke 2 ring 4 is entry 9.
  // The stored name "  Bo " is shown trimmed.
  singlelevelchamp[(2 - 1) * 5 + 4] = "  Bo ";
  singlelevelscore[(2 - 1) * 5 + 4] = 1234;
  pointatstone(2, 4);
  frame();
  EXPECT_EQ(textat(630), "- Classic chapter 1 -");
  EXPECT_EQ(textat(656), "Level 4 (hard)");
  EXPECT_EQ(textat(694), "Best player: Bo");
  EXPECT_EQ(textat(720), "1234 Points");
}

// Under a pop-up the map draws into layer2 and the hover info keeps fading, as it also does during
// a fade-out.
TEST_F(SingleMapTest, NoHoverUnderAPopupOrDuringAFadeOut) {
  adlevel[2] = 121;
  fummalpha = 5;
  ingame = 8;
  ingameshow = popsinglehelp;
  pointatstone(4, 1);
  frame();
  EXPECT_EQ(layer, layer2);
  EXPECT_EQ(fummalpha, 4);
  ingame = 0;
  ingameshow = 0;
  fade = out;
  fadeshow = menu;
  frame();
  EXPECT_EQ(fummalpha, 3);
}

TEST_F(SingleMapTest, GermanTexts) {
  sprache = deutsch;
  adlevel[2] = 9;
  pointat(0, 0);
  frame();
  EXPECT_EQ(textat(50), "--- Auswahl ---");
  // Level 9 opens two cells. The difficulty line stays in English in German mode.
  EXPECT_EQ(textat(630), "Im Moment sind 2");
  EXPECT_EQ(textat(720), "um ein Einzelspiel zu starten.");
  adlevel[2] = 121;
  singlelevelchamp[(4 - 1) * 5 + 3] = "Bo";
  singlelevelscore[(4 - 1) * 5 + 3] = 80;
  pointatstone(4, 3);
  frame();
  EXPECT_EQ(textat(630), "- Endlos -");
  EXPECT_EQ(textat(656), "Level 3 (medium)");
  EXPECT_EQ(textat(694), "Bester Spieler: Bo");
  EXPECT_EQ(textat(720), "mit 80 Punkten");
}

TEST_F(SingleMapTest, ChampionsShowTheTopThree) {
  singlechamp[1] = "Ada";
  singlescore[1] = 900;
  pointat(0, 0);
  frame();
  EXPECT_TRUE(drawn("--- Champions ---"));
  // The champion rows sit at y 90, 115 and 140. Empty places show "---", and the score's left edge
  // is placed with leftof(915, 3, 2).
  EXPECT_EQ(textat(90), "Click on a stone") << "the instruction shares the line";
  bool name = false, score = false;
  int dashes = 0;
  for (const auto& t : alltexts()) {
    name |= t.s == "Ada" && t.left == 699 && t.y == 90;
    score |= t.s == "900" && t.left == leftof(915, 3, 2) && t.y == 90;
    dashes += t.s == "---" && (t.y == 115 || t.y == 140);
  }
  EXPECT_TRUE(name);
  EXPECT_TRUE(score);
  EXPECT_EQ(dashes, 2);
}

TEST_F(SingleMapTest, BackAndHelpButtons) {
  pointat(0, 0);
  frame();
  EXPECT_TRUE(buttondrawn(bsm, 62, 722));
  EXPECT_TRUE(buttondrawn(bsh, 962, 722));
  clickat(962, 722);
  frame();
  EXPECT_EQ(ingameshow, popsinglehelp);
  // The help pop-up is cleared by hand so that the back button click below is not taken by the
  // pop-up.
  ingame = 0;
  ingameshow = 0;
  clickat(62, 722);
  frame();
  EXPECT_EQ(fade, out);
  EXPECT_EQ(fadeshow, menu);
}

TEST_F(SingleMapTest, GlowWaveFollowsTheStonesHeight) {
  adlevel[2] = 121;
  pointat(0, 0);
  frame();
  // One frame lowers wholeglow by 10. The glow draw's alpha is the sine of (stone y - wholeglow)
  // taken in degrees.
  EXPECT_EQ(wholeglow, 99990);
  const MapPoint c = stonecentre(3, 2);
  bool found = false;
  for (const gfx::DrawRecord& d : drawsof(ddmapfit[3]))
    if (d.x == c.x && d.y == c.y && d.blend == gfx::lightblend) {
      EXPECT_NEAR(d.a, std::sin((c.y - 99990.0f) * M_PI / 180), 1e-3);
      found = true;
    }
  EXPECT_TRUE(found);
}

// Entering resets the hover, glow, pop-up, pause and fade. Coming from the menu it leaves the
// music volume at 100, while coming from a game it sets the volume to 0.
TEST_F(SingleMapTest, EnteringResetsTheScreenAndKeepsTheMenuMusic) {
  const struct {
    int from;
    bool music;
  } cases[] = {{menu, false}, {game, true}};
  for (const auto& c : cases) {
    show = c.from;
    musiklaut = 100;
    fummalpha = 7;
    ingame = 4;
    pause = 1;
    mouseok = 0;
    fade = out;
    instsinglemap();
    EXPECT_EQ(show, singlemap);
    EXPECT_EQ(fummalpha, 0);
    EXPECT_EQ(wholeglow, 100000);
    EXPECT_EQ(ingame, 0);
    EXPECT_EQ(pause, -1);
    EXPECT_EQ(mouseok, 1);
    EXPECT_EQ(fade, in);
    EXPECT_EQ(musiklaut == 0, c.music) << c.from;
  }
}

// The two full-screen maps have their x handle at 0. Every other map image has its handle at half
// its width.
TEST_F(SingleMapTest, LoadsEveryMapImageFromTheGeneratedData) {
  if (!pmtest::haveGeneratedData()) GTEST_SKIP() << "no generated data";
  pmtest::InFolder in(pmtest::dataRoot());
  resetglobals();
  loadmapstuff();
  for (gfx::Image img : {ddsinglemap, ddadventuremap}) {
    ASSERT_TRUE(gfx::valid(img));
    EXPECT_FLOAT_EQ(gfx::handleX(img), 0);
  }
  std::vector<gfx::Image> centred = {ddmapblend, ddsingleperg, ddstange, ddsinglehelp, ddadventurehelp};
  for (int n = 1; n <= 12; n++) centred.insert(centred.end(), {ddmapfull[n], ddmap[n]});
  for (int i = 1; i <= 7; i++) centred.insert(centred.end(), {ddfaecher[i], ddmapblip[i], ddmapfit[i]});
  for (gfx::Image img : centred) {
    ASSERT_TRUE(gfx::valid(img));
    EXPECT_FLOAT_EQ(gfx::handleX(img), gfx::imageWidth(img) / 2.0f);
  }
}

}  // namespace
}  // namespace pm
