// The story intro and outro: entering with the story tile table, the parts and their timing,
// the crack sounds, the fade-ins, the text panels, the skip button and what each story leaves.
#include <memory>
#include <set>

#include "core/champions.h"
#include "core/constants.h"
#include "core/tilehomes.h"
#include "frontend/map_fixture.h"
#include "frontend/storyintro.h"
#include "frontend/storyoutro.h"
#include "frontend/storytiles.h"
#include "gameplay/game.h"
#include "gameplay/storyimages.h"
#include "gameplay/tiles.h"
#include "platform/random.h"
#include "platform/timer.h"

namespace pm {
namespace {

// Builds a small data tree with direction files and 23 tiles of 6x4 pixels for chapters 12, 2 and
// 5, drop images and the story part pictures, then works inside that tree. The 256x192 chapter
// backgrounds are drawn at scale 4 to fill 1024 by 768, and Ada is in slot 4.
class StoryTest : public pmtest::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    // Chapter 12 lies as the home table, chapter 2 is mirrored both ways, chapter 5 upside down.
    data.write("dataEN/BG/bg12/direction.txt", "1\r\n1\r\n");
    data.write("dataEN/BG/bg2/direction.txt", "-1\r\n-1\r\n");
    data.write("dataEN/BG/bg5/direction.txt", "1\r\n-1\r\n");
    for (int h : {12, 2, 5})
      for (int t = 1; t <= 23; t++)
        data.writePng("dataEN/BG/bg" + std::to_string(h) + "/tile" + std::to_string(t) + ".png", 6, 4, 0xff808080);
    for (int k = 1; k <= 4; k++)
      for (const char* b : {"b5", "b6"})
        data.writePng("dataEN/BG/drops/" + std::to_string(k) + "/" + b + ".png", 8, 8, 0xff404040);
    for (int n = 1; n <= 5; n++) data.writePng("dataEN/story/introstorypart" + std::to_string(n) + ".png", 10, 4, 0xffffffff);
    for (int n = 1; n <= 2; n++) data.writePng("dataEN/story/outrostorypart" + std::to_string(n) + ".png", 10, 4, 0xffffffff);
    // The folder is held until TearDown and released before the base fixture's teardown, so that
    // file loads during the test resolve inside the written tree.
    folder_ = std::make_unique<pmtest::InFolder>(data.root());
    for (int h = 1; h <= 12; h++) ddbgcomplete[h] = sheet(256, 192);
    ddstoryborder = rect(1024, 768);
    makeplayer(4, "Ada");
  }
  void TearDown() override {
    folder_.reset();
    MapTest::TearDown();
  }
  static void introframe() {
    gfx::cls();
    showstoryintro();
  }
  static void outroframe() {
    gfx::cls();
    showstoryoutro();
  }
  // Uses at(0), so the test fails with an exception when the image was not drawn at all.
  static float alphaof(gfx::Image img) { return drawsof(img).at(0).a; }
  // Only sound id `id` can be heard, on the same short sound as the button's.
  static void onlysound(int id) {
    // Leaves only id with a sound, which is the same short sound as the button's, and silences
    // every other id. The final soundstarted() runs before any frame, so the frame loop's calls
    // see only starts that come later.
    const audio::Sound click = sound[soundbutton1];
    for (int s = 1; s <= soundcount; s++)
      if (s != soundbutton1) sound[s] = 0;
    sound[id] = click;
    soundstarted();
  }

  std::unique_ptr<pmtest::InFolder> folder_;
};

// ---- the intro ----

TEST_F(StoryTest, IntroEntersWithThreePicturesLaidOutByTheirChapters) {
  adlevel[4] = 0;
  ingame = 5;
  ingameshow = popresume;
  inststoryintro();
  EXPECT_EQ(show, storyintro);
  EXPECT_EQ(pic, 1);
  EXPECT_EQ(storyintrorun, 0);
  EXPECT_EQ(ingame, 0);
  EXPECT_EQ(ingameshow, 0);
  EXPECT_EQ(fade, in);
  const int starts[] = {0, 550, 170, 170, 370, 450};
  for (int p = 1; p <= 5; p++) EXPECT_EQ(picshow[p], starts[p]);
  for (int t = 1; t <= 23; t++) {
    EXPECT_EQ(storytilex(1, t), tilehomex[t]);
    EXPECT_EQ(storytiley(1, t), tilehomey[t]);
    EXPECT_EQ(storytilex(2, t), 1024 - tilehomex[t]);
    EXPECT_EQ(storytiley(2, t), 768 - tilehomey[t]);
    EXPECT_EQ(storytilex(3, t), tilehomex[t]);
    EXPECT_EQ(storytiley(3, t), 768 - tilehomey[t]);
    EXPECT_FLOAT_EQ(storytilerx(2, t), static_cast<float>(1024 - tilehomex[t]));
    EXPECT_FLOAT_EQ(storytilelsc(3, t), t * 0.0002f);
    EXPECT_FLOAT_EQ(storytilesc(1, t), 1);
    EXPECT_FLOAT_EQ(storytilerotation(1, t), 1);
    for (int j = 1; j <= 3; j++) {
      ASSERT_TRUE(gfx::valid(ddstorytile(j, t)));
      EXPECT_FLOAT_EQ(gfx::handleX(ddstorytile(j, t)), 3);
    }
  }
  EXPECT_EQ(directionx, 1) << "chapter 5's direction file was read last";
  EXPECT_EQ(directiony, -1);
  EXPECT_TRUE(gfx::valid(ddstorybackdrop4[2]));
  EXPECT_FLOAT_EQ(gfx::handleX(ddstorybackdrop4[2]), 0);
  EXPECT_TRUE(gfx::valid(ddsttext5));
}

// The parts last 760, 380, 380, 420 and 500 frames, 2440 in all. After that pic becomes 6, level 1
// of the adventure starts for the player, and the story images are released.
TEST_F(StoryTest, IntroRunsItsFivePartsIntoTheFirstLevel) {
  adlevel[4] = 0;
  adventure = 0;
  inststoryintro();
  const int lengths[] = {760, 380, 380, 420, 500};
  int f = 0;
  for (int p = 1; p <= 5; p++) {
    ASSERT_EQ(pic, p);
    for (int k = 1; k < lengths[p - 1]; k++, f++) introframe();
    EXPECT_EQ(pic, p) << "part " << p << " lasts " << lengths[p - 1] << " frames";
    EXPECT_EQ(fade, in);
    introframe();
    f++;
  }
  EXPECT_EQ(f, 2440);
  EXPECT_EQ(pic, 6);
  EXPECT_EQ(fade, out);
  EXPECT_EQ(fadeshow, game);
  EXPECT_EQ(adventure, 1);
  EXPECT_EQ(gametype, 1);
  EXPECT_EQ(adlevel[4], 1);
  EXPECT_EQ(level, 1);
  EXPECT_FALSE(gfx::valid(ddstorytile(1, 1)));
  EXPECT_FALSE(gfx::valid(ddstorybackdrop1[1]));
  EXPECT_FALSE(gfx::valid(ddsttext3));

  // While the fade-out runs only the border and the inert skip button are drawn.
  clickat(110, 719);
  introframe();
  EXPECT_EQ(pic, 6);
  EXPECT_EQ(drawsof(ddstoryborder).size(), 1u);
  EXPECT_EQ(drawsof(ddbgcomplete[5]).size(), 0u);
}

// Part 1 draws its 256-wide background at x scale 4. Part 4 instead draws four quarter backdrops
// at the screen's quarters, each fading in from 0.033.
TEST_F(StoryTest, IntroShowsEachPartsPictureAndBackdrop) {
  inststoryintro();
  introframe();
  EXPECT_EQ(drawsof(ddbgcomplete[12]).size(), 1u);
  EXPECT_FLOAT_EQ(drawsof(ddbgcomplete[12]).at(0).sx, 4);
  for (int k = 1; k < 760 + 380 + 380; k++) introframe();
  ASSERT_EQ(pic, 4);
  introframe();
  EXPECT_EQ(drawsof(ddbgcomplete[5]).size(), 0u);
  const gfx::Image quarters[] = {ddstorybackdrop1[1], ddstorybackdrop2[1], ddstorybackdrop3[1], ddstorybackdrop4[1]};
  const float at[4][2] = {{0, 0}, {512, 0}, {0, 384}, {512, 384}};
  for (int q = 0; q < 4; q++) {
    const auto d = drawsof(quarters[q]);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].x, at[q][0]);
    EXPECT_EQ(d[0].y, at[q][1]);
    EXPECT_FLOAT_EQ(d[0].a, 0.033f);
  }
}

// A sound's frame is its part's start plus that part's picshow start plus the offset. Part 2's
// first crack, for example, falls on 760 + 170 + 1 = 931. The glass break comes at offset 80 in
// each of the first three parts.
TEST_F(StoryTest, IntroCrackSoundsAreHeardOnceInTheirFrames) {
  // Part starts: part 1 in frame 1, part 2 after 760 frames, part 3 after 1140.
  const int partstart[] = {0, 0, 760, 1140};
  const int P[] = {0, 550, 170, 170};
  struct Crack {
    int part, offset, id;
  };
  const Crack cracks[] = {
      {1, 1, soundprebreak3},  {1, 20, soundprebreak2}, {1, 40, soundprebreak4}, {1, 45, soundprebreak5},
      {1, 60, soundprebreak2}, {1, 65, soundprebreak1}, {2, 1, soundprebreak1},  {2, 30, soundprebreak2},
      {2, 40, soundprebreak3}, {2, 45, soundprebreak4}, {2, 55, soundprebreak5}, {2, 60, soundprebreak3},
      {3, 1, soundprebreak2},  {3, 15, soundprebreak1}, {3, 35, soundprebreak3}, {3, 45, soundprebreak4},
      {3, 49, soundprebreak2}, {3, 65, soundprebreak5}, {1, 80, soundglassbreak}, {2, 80, soundglassbreak},
      {3, 80, soundglassbreak}};
  for (int id : {soundglassbreak, soundprebreak1, soundprebreak2, soundprebreak3, soundprebreak4, soundprebreak5}) {
    std::set<int> expected, heard;
    for (const Crack& c : cracks)
      if (c.id == id) expected.insert(partstart[c.part] + P[c.part] + c.offset);
    inststoryintro();
    onlysound(id);
    // 1520 + 420 + 500 is 2440, which covers all five parts.
    for (int f = 1; f <= 1520 + 420 + 500; f++) {
      introframe();
      if (soundstarted()) heard.insert(f);
    }
    EXPECT_EQ(heard, expected) << "sound " << id;
  }
}

// Pictures fade in at about 0.033 per frame. The text panel stays at 0 for the first 50 frames,
// shows 0.04 on frame 51 and fades out over the part's last ten frames. The border fades in only
// during part 1.
TEST_F(StoryTest, IntroFadesInItsPartsAndHidesTheTextPanelAtFirst) {
  inststoryintro();
  introframe();
  EXPECT_FLOAT_EQ(alphaof(ddstoryborder), 0.033f) << "in part 1 the border fades in with the picture";
  EXPECT_FLOAT_EQ(alphaof(ddbutt[bstart]), 0.033f);
  EXPECT_FLOAT_EQ(alphaof(ddbgcomplete[12]), 0.033f);
  for (int run = 2; run <= 50; run++) {
    introframe();
    EXPECT_FLOAT_EQ(alphaof(ddsttext1), 0) << run;
  }
  introframe();
  EXPECT_NEAR(alphaof(ddsttext1), 0.04f, 1e-6);
  EXPECT_FLOAT_EQ(alphaof(ddbgcomplete[12]), 1);
  for (int run = 52; run <= 755; run++) introframe();
  EXPECT_NEAR(alphaof(ddsttext1), 0.5f, 1e-6) << "fading out over the part's last 10 frames";
  for (int run = 756; run <= 760; run++) introframe();
  ASSERT_EQ(pic, 2);
  introframe();
  EXPECT_FLOAT_EQ(alphaof(ddstoryborder), 1) << "from part 2 on the border stays";
  EXPECT_FLOAT_EQ(alphaof(ddbgcomplete[2]), 0.033f);
  EXPECT_FLOAT_EQ(alphaof(ddsttext2), 0);
}

TEST_F(StoryTest, IntroSkipInTheFirstFrameStartsTheFirstLevel) {
  adlevel[4] = 0;
  inststoryintro();
  // The skip button at (110, 719) jumps straight to pic 6 and starts level 1 as a normal ending
  // would, so the text images are released and never drawn.
  clickat(110, 719);
  introframe();
  EXPECT_EQ(pic, 6);
  EXPECT_EQ(fade, out);
  EXPECT_EQ(fadeshow, game);
  EXPECT_EQ(adlevel[4], 1);
  EXPECT_EQ(adventure, 1);
  EXPECT_FALSE(gfx::valid(ddsttext1));
  EXPECT_TRUE(drawsof(ddsttext1).empty());
}

// While paused the run counter still counts frames, but the skip button is ignored until the pause
// ends.
TEST_F(StoryTest, IntroRunsOnWhilePausedButTheSkipButtonWaits) {
  inststoryintro();
  pause = 1;
  for (int k = 0; k < 3; k++) {
    clickat(110, 719);
    introframe();
  }
  EXPECT_EQ(pic, 1);
  EXPECT_EQ(storyintrorun, 3);
  EXPECT_EQ(fade, in);
  pause = -1;
  clickat(110, 719);
  introframe();
  EXPECT_EQ(pic, 6);
}

TEST_F(StoryTest, IntroIsDealtFromTheWallClockAsStartUpIs) {
  // Two starts of the intro at the same time since the program began but at different times of
  // day get different deals: the seed is the whole wall clock, not milliseconds since the start.
  static uint64_t wall = 0;
  timer::setClockSource([] { return wall; });
  const uint64_t day = 1765000000000001234ull;
  for (uint64_t at : {day, day + (uint64_t{1} << 40)}) {
    wall = at;
    inststoryintro();
    EXPECT_EQ(rnd::lastSeed(), at);
  }
  // Restores the default clock source so that later tests do not read the fixed time.
  timer::setClockSource(nullptr);
}

// ---- the outro ----

TEST_F(StoryTest, OutroEntersCountingTheFinishedAdventure) {
  playerfinished[4] = 2;
  ingame = 3;
  inststoryoutro();
  EXPECT_EQ(playerfinished[4], 3);
  EXPECT_EQ(show, storyoutro);
  EXPECT_EQ(pic, 1);
  EXPECT_EQ(picshow[1], 450);
  EXPECT_EQ(picshow[2], 450);
  EXPECT_EQ(ingame, 0);
  for (int t = 1; t <= 23; t++) {
    EXPECT_EQ(storytilex(1, t), tilehomex[t]);
    EXPECT_EQ(storytiley(2, t), 768 - tilehomey[t]);
  }
  EXPECT_TRUE(gfx::valid(ddsttext2));
}

// Each part lasts 500 frames. After the second one pic becomes 3, the player is ranked in the
// adventure champions with their points, images are released and the screen fades to the menu.
TEST_F(StoryTest, OutroRunsTwoPartsThenRanksThePlayerAndReturnsToTheMenu) {
  adventure = 1;
  playerpoints[4] = 5000;
  inststoryoutro();
  for (int f = 1; f < 500; f++) outroframe();
  EXPECT_EQ(pic, 1);
  outroframe();
  EXPECT_EQ(pic, 2);
  for (int f = 1; f < 500; f++) outroframe();
  EXPECT_EQ(pic, 2);
  EXPECT_EQ(fade, in);
  outroframe();
  EXPECT_EQ(pic, 3);
  EXPECT_EQ(fade, out);
  EXPECT_EQ(fadeshow, menu);
  EXPECT_EQ(trimname(adchamp[1]), "Ada");
  EXPECT_EQ(adscore[1], 5000);
  EXPECT_FALSE(gfx::valid(ddstorytile(2, 23)));
  EXPECT_FALSE(gfx::valid(ddsttext1));
}

// The outro's tiles rest at their home places at scale 1, with set 2 flipped vertically. As in the
// intro, the border fades in only during part 1.
TEST_F(StoryTest, OutroPartsShowTheirPictureWithTheTilesAtRest) {
  inststoryoutro();
  outroframe();
  const auto full = drawsof(ddbgcomplete[12]);
  ASSERT_EQ(full.size(), 1u);
  EXPECT_FLOAT_EQ(full[0].sx, 4);
  EXPECT_FLOAT_EQ(full[0].a, 0.033f);
  const auto tile = drawsof(ddstorytile(1, 7));
  ASSERT_EQ(tile.size(), 1u);
  EXPECT_EQ(tile[0].x, tilehomex[7]);
  EXPECT_FLOAT_EQ(tile[0].sx, 1);
  EXPECT_FLOAT_EQ(alphaof(ddstoryborder), 0.033f);
  EXPECT_FLOAT_EQ(alphaof(ddbutt[bok]), 0.033f);
  EXPECT_FLOAT_EQ(alphaof(ddsttext1), 0);
  for (int f = 2; f <= 501; f++) outroframe();
  ASSERT_EQ(pic, 2);
  EXPECT_EQ(drawsof(ddbgcomplete[5]).size(), 1u);
  EXPECT_FLOAT_EQ(alphaof(ddstoryborder), 1);
  EXPECT_EQ(drawsof(ddstorytile(2, 7)).at(0).y, 768 - tilehomey[7]);
}

// Skipping ends at pic 4 instead of the 3 of a normal ending, but it still counts the finish and
// ranks the player.
TEST_F(StoryTest, OutroSkipInTheFirstFrameStillCountsAndRanks) {
  adventure = 1;
  playerpoints[4] = 700;
  playerfinished[4] = 0;
  inststoryoutro();
  clickat(110, 719);
  outroframe();
  EXPECT_EQ(pic, 4);
  EXPECT_EQ(playerfinished[4], 1);
  EXPECT_EQ(trimname(adchamp[1]), "Ada");
  EXPECT_EQ(fadeshow, menu);
  EXPECT_EQ(fade, out);
}

// When the skip lands on the same frame as the natural end, the player is ranked only once, and a
// further skip does nothing more.
TEST_F(StoryTest, OutroEndsOnceWhenTheLastPartEndsAsTheSkipIsClicked) {
  adventure = 1;
  playerpoints[4] = 700;
  inststoryoutro();
  for (int f = 1; f < 1000; f++) outroframe();
  clickat(110, 719);
  outroframe();
  EXPECT_EQ(pic, 3);
  EXPECT_EQ(trimname(adchamp[1]), "Ada");
  EXPECT_NE(trimname(adchamp[2]), "Ada") << "ranked once";
  clickat(110, 719);
  outroframe();
  EXPECT_EQ(pic, 3);
  EXPECT_NE(trimname(adchamp[2]), "Ada");
}

TEST_F(StoryTest, OutroRunsOnWhilePausedButTheSkipButtonWaits) {
  inststoryoutro();
  pause = 1;
  clickat(110, 719);
  outroframe();
  EXPECT_EQ(pic, 1);
  EXPECT_EQ(storyoutrorun, 1);
  EXPECT_EQ(fade, in);
}

// textpanelalpha is 0 up to run 50, then rises by about 0.04 per frame, and the test clips values
// above 1. It then falls over the last ten runs, reaching 0.9 at length - 9 and 0 at length.
// storyfade(10) is 0.33, and at 31 it is full.
TEST(StoryTiles, TextPanelAlpha) {
  const struct {
    int run, length;
    float alpha;
  } cases[] = {{1, 760, 0}, {50, 760, 0}, {51, 760, 0.04f}, {75, 760, 1}, {750, 760, 1.0f},
               {751, 760, 0.9f}, {760, 760, 0}, {495, 500, 0.5f}};
  for (const auto& c : cases) {
    const float a = textpanelalpha(c.run, c.length);
    EXPECT_NEAR(a > 1 ? 1 : a, c.alpha, 1e-5) << c.run;
  }
  EXPECT_FLOAT_EQ(storyfade(10), 0.33f);
  EXPECT_FLOAT_EQ(storyfade(31), 1);
}

}  // namespace
}  // namespace pm
