// The adventure map: chapter progress, the colour split, the pulse of the current chapter, the
// header and the three buttons.
#include "frontend/adventuremap.h"

#include <cmath>

#include "core/constants.h"
#include "frontend/map_fixture.h"

namespace pm {
namespace {

// Every test plays as player slot 3, named Ada, with the map as the current screen; the tests then
// set adlevel[3] and read back the draws the fixture records.
class AdventureMapTest : public pmtest::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    makeplayer(3, "Ada");
    show = adventuremap;
  }
  // Clearing first leaves only this frame's draws for drawsof and alltexts to report.
  static void frame() {
    gfx::cls();
    showadventuremap();
  }
  // The clip the coloured picture of chapter k was drawn under.
  static gfx::Rect colourclip(int k) { return drawsof(ddmapfull[k]).at(0).clip; }
  static int hooks() { return static_cast<int>(drawsof(ddhook).size()); }
};

TEST(AdventureMapTables, ProgressSplitAndCurrentChapter) {
  resetglobals();
  const struct {
    int adlevel, k, progress;
  } cases[] = {{1, 1, 0},   {2, 1, 1},    {4, 1, 3},   {10, 1, 9},   {11, 1, 10}, {11, 2, 0},  {12, 1, 11},
               {15, 1, 11}, {15, 2, 4},   {120, 11, 11}, {120, 12, 9}, {121, 12, 10}, {121, 11, 11}, {1, 12, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(chapterprogress(c.k, c.adlevel), c.progress) << "adlevel " << c.adlevel << " chapter " << c.k;
  // The split grows 22 px a level from 71: progress 3 gives 71 + 66 = 137, progress 10 gives 291,
  // and progress 11 gives 313.
  EXPECT_EQ(chaptersplit(1, 1), 180 - 109);
  EXPECT_EQ(chaptersplit(1, 4), 137);
  EXPECT_EQ(chaptersplit(1, 11), 180 + 111);
  EXPECT_EQ(chaptersplit(1, 15), 180 + 133);
  const struct {
    int adlevel, chapter;
  } current[] = {{1, 1}, {10, 1}, {11, 2}, {15, 2}, {120, 12}, {121, 0}};
  for (const auto& c : current) EXPECT_EQ(currentchapter(c.adlevel), c.chapter) << c.adlevel;
}

TEST_F(AdventureMapTest, ChaptersShowTheirProgress) {
  const struct {
    int adlevel;
    int pulsing;   // chapter drawn with the glow, 0 none
    int ticks;
    const char* percent;  // the one percentage shown, "" none
  } cases[] = {{1, 1, 0, ""}, {4, 1, 0, "30%"}, {11, 2, 1, ""}, {15, 2, 1, "40%"}, {120, 12, 11, "90%"},
               {121, 0, 12, ""}};
  for (const auto& c : cases) {
    adlevel[3] = c.adlevel;
    frame();
    const auto glow = drawsof(ddmapblend);
    if (c.pulsing == 0) {
      EXPECT_TRUE(glow.empty()) << c.adlevel;
    } else {
      ASSERT_EQ(glow.size(), 1u) << c.adlevel;
      EXPECT_EQ(glow[0].x, mapx[c.pulsing]);
      EXPECT_EQ(glow[0].y, mapy[c.pulsing]);
      EXPECT_EQ(glow[0].blend, gfx::lightblend);
    }
    // One tick per finished chapter: adlevel 120 gives 11 and adlevel 121 gives all 12.
    EXPECT_EQ(hooks(), c.ticks) << c.adlevel;
    int percents = 0;
    // Only the current chapter shows a percentage, and only when its progress is above 0: adlevel
    // 4 has progress 3 and shows 30%, while at adlevel 11 chapter 2 stands at 0 and shows none.
    for (const auto& t : alltexts()) percents += !t.s.empty() && t.s.back() == '%';
    EXPECT_EQ(percents, c.percent[0] ? 1 : 0) << c.adlevel;
    if (c.percent[0]) {
      EXPECT_TRUE(drawn(c.percent)) << c.adlevel;
    }
    for (int k = 1; k <= chapters; k++) {
      // The coloured picture is clipped to the left of the split and the ddmap picture to the 300
      // px from the split onward, so together they show the chapter's progress.
      EXPECT_EQ(colourclip(k), (gfx::Rect{0, 0, chaptersplit(k, c.adlevel), 768}));
      EXPECT_EQ(drawsof(ddmap[k]).at(0).clip, (gfx::Rect{chaptersplit(k, c.adlevel), 0, 300, 768}));
    }
  }
}

TEST_F(AdventureMapTest, GlowPulsesOverNinetyFrames) {
  adlevel[3] = 1;
  for (int f : {0, 22, 45, 67}) {
    pm::frame = f;
    frame();
    // The argument is in degrees, 4·f of them, so a pulse lasts 90 frames: alpha is 0.5 at frame
    // 0, close to 1 at 22 (88°), 0.5 at 45 (180°) and close to 0 at 67 (268°).
    EXPECT_NEAR(drawsof(ddmapblend).at(0).a, 0.5 + 0.5 * std::sin(4 * f * M_PI / 180), 1e-5) << f;
  }
}

TEST_F(AdventureMapTest, HeaderShowsNamePointsAndLevel) {
  adlevel[3] = 7;
  playerpoints[3] = 4521;
  frame();
  int titles = 0;
  // Two draws of the name line at y 60 are expected.
  for (const auto& t : alltexts()) titles += t.s == "--- Ada ---" && t.y == 60;
  EXPECT_EQ(titles, 2);
  EXPECT_TRUE(drawn("4521 Points"));
  EXPECT_TRUE(drawn("Level 7"));
  adlevel[3] = 121;
  frame();
  EXPECT_TRUE(drawn("All levels solved!"));
  EXPECT_FALSE(drawn("Level 121"));
}

TEST_F(AdventureMapTest, Buttons) {
  const struct {
    const char* what;
    int adlevel, x, y;
    int fadeto;  // -1: no fade-out
    int popup;
  } cases[] = {
      {"back", 5, 62, 722, menu, 0},
      {"help", 5, 962, 722, -1, popadventurehelp},
      {"start", 5, 512, 719, game, 0},
      {"start once the adventure is complete", 121, 512, 719, -1, 0},
  };
  for (const auto& c : cases) {
    // Each click can leave fade, ingame and ingameshow changed, so they are reset before the next
    // case.
    fade = in;
    ingame = 0;
    ingameshow = 0;
    adlevel[3] = c.adlevel;
    clickat(c.x, c.y);
    frame();
    if (c.fadeto >= 0) {
      EXPECT_EQ(fade, out) << c.what;
      EXPECT_EQ(fadeshow, c.fadeto) << c.what;
    } else {
      EXPECT_EQ(fade, in) << c.what;
    }
    EXPECT_EQ(ingameshow, c.popup) << c.what;
  }
}

// With a popup up, all three button positions are clicked and none of them starts a fade or
// changes the popup.
TEST_F(AdventureMapTest, UnderAPopupNoButtonReacts) {
  adlevel[3] = 5;
  ingame = 8;
  ingameshow = popadventurehelp;
  for (int x : {62, 962, 512}) {
    clickat(x, x == 512 ? 719 : 722);
    frame();
    EXPECT_EQ(fade, in) << x;
    EXPECT_EQ(ingameshow, popadventurehelp);
  }
  EXPECT_EQ(layer, layer2);
  // Under the popup, back and help are drawn at half alpha while start is drawn fully opaque.
  for (int id : {bsm, bsh}) EXPECT_FLOAT_EQ(drawsof(ddbutt[id]).at(0).a, 0.5f);
  EXPECT_FLOAT_EQ(drawsof(ddbutt[bstart]).at(0).a, 1.0f);
}

TEST_F(AdventureMapTest, EnteringKeepsTheMenuMusic) {
  const struct {
    int from;
    bool music;
  } cases[] = {{menu, false}, {game, true}};
  for (const auto& c : cases) {
    show = c.from;
    musiklaut = 100;
    ingame = 4;
    pause = 1;
    mouseok = 0;
    fade = out;
    instadventuremap();
    EXPECT_EQ(show, adventuremap);
    EXPECT_EQ(ingame, 0);
    EXPECT_EQ(pause, -1);
    EXPECT_EQ(mouseok, 1);
    EXPECT_EQ(fade, in);
    // Coming from the game silences the music (musiklaut set to 0); coming from the menu leaves it
    // playing, while the other resets happen in both cases.
    EXPECT_EQ(musiklaut == 0, c.music) << c.from;
  }
}

}  // namespace
}  // namespace pm
