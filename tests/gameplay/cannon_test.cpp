// The cannon: columns, easing, the turn of colours, loading and firing.
#include "gameplay/cannon.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/popup.h"
#include "gameplay/gamestuff.h"
#include "gameplay/lose.h"
#include "gameplay/win.h"
#include "support/boardkit.h"

namespace {

using namespace pm;
using namespace boardkit;

class Cannon : public Fixture {
 protected:
  // gamerun 200 is past the 150 at which the start sign still blocks a shot, and inruhe 1 means no
  // stone is in flight.
  void SetUp() override {
    Fixture::SetUp();
    gamerun = 200;
    inruhe = 1;
    mx = 625;
  }
};

TEST_F(Cannon, TheMouseAimsAtOneOfTheNineteenColumns) {
  struct Aim {
    int mousex, column;
  };
  // Columns lie 36 pixels apart from 301 to 949, and each takes the mouse from 18 left of it to 17
  // right of it. So 606 gives 589 and 607 gives 625, and anything beyond the ends clamps to 301 or
  // 949.
  const Aim cases[] = {{0, 301},   {246, 301}, {282, 301}, {283, 301}, {318, 301},
                       {319, 337}, {606, 589}, {607, 625}, {642, 625}, {643, 661}, {930, 913},
                       {931, 949}, {1023, 949}};
  for (const auto& c : cases) EXPECT_EQ(aimcolumn(c.mousex), c.column) << c.mousex;
}

TEST_F(Cannon, EasesAFifthOfTheGapPlusOnePixel) {
  // From 1000 toward 625 the gap is 375, so the first step is 375/5+1 = 76. The gap of 299 then
  // gives 60, 239 gives 48, and so on until the cannon lands in 22 frames.
  cx = 1000;
  mx = 625;
  std::vector<int> steps;
  int frames = 0;
  while (cx != 625 && frames < 100) {
    const int before = cx;
    drawcannon();
    steps.push_back(before - cx);
    ++frames;
  }
  ASSERT_GE(steps.size(), 5u);
  EXPECT_EQ(std::vector<int>(steps.begin(), steps.begin() + 5), (std::vector<int>{76, 60, 48, 39, 31}));
  EXPECT_EQ(frames, 22);
  drawcannon();
  EXPECT_EQ(cx, 625);
  EXPECT_EQ(zielx, 625);
}

TEST_F(Cannon, StandsStillUnderAPopUpAndInTheWinOrLoseSequence) {
  struct Hold {
    int ingameshow, winrun, loserun;
  };
  for (const Hold h : {Hold{popingame, 0, 0}, Hold{0, 5, 0}, Hold{0, 0, 1}}) {
    cx = 1000;
    zielx = 625;
    mx = 337;
    ingameshow = h.ingameshow;
    winrun = h.winrun;
    loserun = h.loserun;
    // A pop-up, a win run or a lose run each alone freezes the cannon: neither cx nor zielx
    // follows the mouse to 337.
    drawcannon();
    EXPECT_EQ(cx, 1000);
    EXPECT_EQ(zielx, 625);
  }
}

// Loads a stone, notes its colour and takes it off again, as a shot would.
int loadone() {
  // With the cannon empty, drawcannon loads a stone into aktstone. Clearing its colour and
  // aktstone frees the slot, so the next call loads again.
  drawcannon();
  const int s = aktstone;
  EXPECT_GT(s, 0);
  const int colour = sta[s];
  sta[s] = 0;
  aktstone = 0;
  return colour;
}

TEST_F(Cannon, ColoursTakeTurnsAmongThoseOnTheBoard) {
  anchors();
  put(337, 66, 2);
  put(409, 66, 5);
  put(481, 66, 7);
  // The turn moves to the next board colour above nextcol and wraps to the lowest, so from 5 it
  // runs 7, 2, 5.
  nextcol = 5;
  std::vector<int> got;
  for (int k = 0; k < 7; ++k) got.push_back(loadone());
  EXPECT_EQ(got, (std::vector<int>{7, 2, 5, 7, 2, 5, 7}));

  resetglobals();
  SetUp();
  anchors();
  put(409, 66, 4);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(loadone(), 4);
}

TEST_F(Cannon, TheFirstStoneHasTheLowestColourPresent) {
  anchors();
  put(337, 66, 6);
  put(409, 66, 3);
  EXPECT_EQ(loadone(), 3);
}

TEST_F(Cannon, PuzzleLevelsOfferColoursThatOnlyATargetStillNeeds) {
  gametype = puzzles1;
  anchors();
  put(337, 66, 2);
  instpatt(409, 66, 6);
  instpatt(481, 66, 10);  // colour 10 is never offered
  // Colour 2 stands on the board and 6 only in a target, and the two alternate. The colour-10
  // target stays out of the turn.
  EXPECT_EQ(loadone(), 2);
  EXPECT_EQ(loadone(), 6);
  EXPECT_EQ(loadone(), 2);
  EXPECT_EQ(pattcount, 1);

  gametype = classic1;  // elsewhere the pattern table does not count
  EXPECT_EQ(loadone(), 2);
  EXPECT_EQ(loadone(), 2);
}

TEST_F(Cannon, ANewStoneFadesInAtTheCannon) {
  anchors();
  put(337, 66, 2);
  drawcannon();
  ASSERT_GT(aktstone, 0);
  EXPECT_EQ(stx[aktstone], cx);
  EXPECT_EQ(sty[aktstone], cy);
  EXPECT_EQ(stpu[aktstone], 0);
  EXPECT_EQ(aktstoneappear, 5);
  EXPECT_EQ(particles(2), 12);
  EXPECT_EQ(stfly[aktstone], 0);  // never fired in the frame it was loaded
}

// ---- firing ----

struct FireCase {
  const char* name;
  int fireleft, mx, ingameshow, loserun, winrun, inruhe, gamerun, scrolling;
  bool fires;
};

TEST_F(Cannon, FiresOnlyWhenEveryConditionHolds) {
  const FireCase cases[] = {
      {"a click at rest", 1, 625, 0, 0, 0, 1, 151, 0, true},
      {"no click", 0, 625, 0, 0, 0, 1, 151, 0, false},
      {"a click over the power-up bar", 1, 245, 0, 0, 0, 1, 151, 0, false},
      {"a click just right of it", 1, 246, 0, 0, 0, 1, 151, 0, true},
      {"a pop-up is open", 1, 625, popingame, 0, 0, 1, 151, 0, false},
      {"the level is lost", 1, 625, 0, 1, 0, 1, 151, 0, false},
      {"the level is won", 1, 625, 0, 0, 1, 1, 151, 0, false},
      {"a stone flies", 1, 625, 0, 0, 0, 0, 151, 0, false},
      {"the start sign still shows", 1, 625, 0, 0, 0, 1, 150, 0, false},
      {"the stack scrolls", 1, 625, 0, 0, 0, 1, 151, 42, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    resetglobals();
    SetUp();
    anchors();
    put(337, 66, 3);
    // Aligning cx and zielx with the aim first keeps easing out of the way, so the second call
    // tests only the firing conditions.
    cx = zielx = aimcolumn(c.mx);
    drawcannon();
    const int s = aktstone;
    ASSERT_GT(s, 0);
    fireleft = c.fireleft;
    mx = c.mx;
    ingameshow = c.ingameshow;
    loserun = c.loserun;
    winrun = c.winrun;
    inruhe = c.inruhe;
    gamerun = c.gamerun;
    scrolling = c.scrolling;
    drawcannon();
    EXPECT_EQ(aktstone == 0, c.fires);
    EXPECT_EQ(stfly[s], c.fires ? 1 : 0);
    if (c.fires) {
      EXPECT_EQ(rueckstoss, 5);
      EXPECT_EQ(fireleft, 1);  // the click is not consumed
    }
  }
}

TEST_F(Cannon, AShotLeavesFromTheAimedColumnNotTheEasedCannon) {
  anchors();
  put(337, 66, 3);
  cx = 1000;
  drawcannon();
  rechnestones();  // the rules hold the loaded stone at the cannon
  const int s = aktstone;
  mx = 337;
  fireleft = 1;
  drawcannon();
  EXPECT_EQ(aktstone, 0);
  // The cannon is still easing from 1000, yet the shot starts on the aimed column 18 pixels above
  // the cannon; each rechnestones then lifts it 12 more.
  EXPECT_EQ(stx[s], 337);
  EXPECT_NE(cx, 337);
  EXPECT_EQ(sty[s], cy - 18);
  rechnestones();
  EXPECT_EQ(sty[s], cy - 18 - 12);
}

TEST_F(Cannon, AShotSoundsAtTheAimedColumnAndAFlashAtTheCannon) {
  for (int loaded : {3, stflash}) {
    SCOPED_TRACE(loaded);
    resetglobals();
    SetUp();
    anchors();
    put(337, 66, 3);
    cx = 1000;
    drawcannon();
    rechnestones();  // the loaded stone stands at the cannon
    sta[aktstone] = loaded;
    mx = 409;
    fireleft = 1;
    const int at = stx[aktstone];
    drawcannon();
    std::vector<pmtest::Sound> sounds;
    // A flash stone sounds first, at the cannon where it stood, before the shot's sound at the
    // aimed column.
    if (loaded == stflash) sounds.push_back({soundflash, at});
    sounds.push_back({soundturnup, 409});
    EXPECT_EQ(pmtest::playedSounds(), sounds);
  }
}

TEST_F(Cannon, RecoilAndFadeInCountDown) {
  anchors();
  put(337, 66, 3);
  rueckstoss = 2;
  aktstoneappear = 1;
  drawcannon();
  EXPECT_EQ(rueckstoss, 1);
  // aktstoneappear was 1 with no stone loaded, so loading a stone in this frame sets it to 5
  // again.
  EXPECT_EQ(aktstoneappear, 5);  // a new stone was loaded in the same frame
  drawcannon();
  EXPECT_EQ(rueckstoss, 0);
  EXPECT_EQ(aktstoneappear, 4);
  drawcannon();
  EXPECT_EQ(rueckstoss, 0);
}

// ---- a saved board took the loaded stone, and a full stone table ----

TEST_F(Cannon, ALoadedStoneTakenByASaveComesBack) {
  anchors();
  put(337, 66, 3);
  for (int adv : {1, 0}) {
    adventure = adv;
    drawcannon();
    const int s = aktstone;
    ASSERT_GT(s, 0);
    (adv ? saveaktstone : saveaktstonesi) = sta[s];
    sta[s] = 0;  // what the save does
    // With its colour held in the adventure or single-game save variable, the stone goes back into
    // the same slot s instead of a new one being loaded.
    drawcannon();
    EXPECT_EQ(aktstone, s);
    EXPECT_EQ(sta[s], 3);
    sta[s] = 0;
    aktstone = 0;
  }
}

TEST_F(Cannon, AFullStoneTableLeavesTheCannonEmptyUntilASlotFrees) {
  anchors();
  // Fills every slot with colour 4 until inststone reports the table full.
  while (inststone(100, 700, 4, 0) <= maxstones) {
  }
  drawcannon();
  EXPECT_EQ(aktstone, 0);
  drawcannon();
  EXPECT_EQ(aktstone, 0);
  // Freeing slot 321 lets the very next draw load colour 4 into it.
  sta[321] = 0;
  drawcannon();
  EXPECT_EQ(aktstone, 321);
  EXPECT_EQ(sta[321], 4);
}

TEST_F(Cannon, AnEmptyBoardAtTheStartOfALevelLoadsNothing) {
  anchors();
  drawcannon();
  EXPECT_EQ(aktstone, 0);
  EXPECT_EQ(stones(), 10);
}

TEST_F(Cannon, DrawsTailsAndCannonWithTheRecoil) {
  const std::vector<uint32_t> pixels(16, 0xffffffffu);
  ddcannon = gfx::createImage(4, 4, pixels);
  ddtail = gfx::createImage(4, 4, pixels);
  ddtail2 = gfx::createImage(4, 4, pixels);
  cx = 700;
  mx = 625;
  rueckstoss = 3;
  gfx::cls();
  drawcannon();
  // dx = Int(75 * 0.2) = 15
  const auto& log = gfx::drawLog();
  std::vector<gfx::DrawRecord> mine;
  for (const auto& d : log)
    if (d.image == ddcannon || d.image == ddtail || d.image == ddtail2) mine.push_back(d);
  ASSERT_EQ(mine.size(), 3u);
  EXPECT_EQ(mine[0].image, ddtail2);
  EXPECT_FLOAT_EQ(mine[0].rotation, -30);
  EXPECT_FLOAT_EQ(mine[0].y, cy + 20);
  EXPECT_EQ(mine[1].image, ddtail);
  EXPECT_FLOAT_EQ(mine[1].rotation, -15);
  EXPECT_EQ(mine[2].image, ddcannon);
  EXPECT_FLOAT_EQ(mine[2].rotation, 0);
  // The cannon is drawn at its eased position: the gap of 75 gives a step of 15+1, so x is 700-16
  // = 684, and it sits 3 lower for the recoil. Both tails are drawn before it, so the cannon lies
  // on top.
  EXPECT_FLOAT_EQ(mine[2].x, 700 - 15 - 1);
  EXPECT_FLOAT_EQ(mine[2].y, cy + 3);
}

}  // namespace
