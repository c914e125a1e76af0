// Start-up images, logo screens, the crack-and-shatter animation and the loading screen.
#include "frontend/loading.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/easysound.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/inputter.h"
#include "core/logo.h"
#include "core/menuimages.h"
#include "frontend/logoscreen.h"
#include "frontend/storytiles.h"
#include "gameplay/lose.h"
#include "platform/globals.h"
#include "platform/random.h"
#include "support/datafolder.h"

namespace pm {
namespace {

// Uses the null backend. Globals are reset before and after each test, so image handles and arrays
// never carry over between tests.
class LoadloadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetglobals();
    gfx::init(gfx::Backend::null);
  }
  void TearDown() override {
    gfx::shutdown();
    resetglobals();
  }
  // Every start-up image as a small PNG, but one.
  void writestartup(const std::string& skip) {
    for (const std::string& f : pmtest::startupImageFiles())
      if (f != skip) data.writePng(f, 6, 4, 0xff808080);
  }
  pmtest::TempData data;
};

// loadload ends the process with exit code 1 and prints the missing path; the dots are escaped
// because the expected message is a regular expression.
TEST_F(LoadloadTest, MissingImageEndsWithAMessageNamingIt) {
  writestartup("dataEN/UI/logoglow.png");
  pmtest::InFolder in(data.root());
  EXPECT_EXIT(loadload(), ::testing::ExitedWithCode(1), "dataEN/UI/logoglow\\.png");
}

TEST_F(LoadloadTest, MissingJpegLogoEndsWithAMessageNamingIt) {
  writestartup("dataEN/logos/qrv.jpg");
  pmtest::InFolder in(data.root());
  EXPECT_EXIT(loadload(), ::testing::ExitedWithCode(1), "dataEN/logos/qrv\\.jpg");
}

// With placeholders, ddmenutile[7] gets a horizontal handle of 3 and ddloadbg2 a handle of 0.
// Every piece rests at its home, and its scale-loss rate is i × 0.0002, e.g. 0.0046 for piece 23.
TEST_F(LoadloadTest, PlaceholdersLoadAndSetThePiecesAtRest) {
  pmtest::writeStartupPlaceholders(data.root());
  pmtest::InFolder in(data.root());
  loadload();
  EXPECT_TRUE(gfx::valid(ddlogo2));
  EXPECT_FLOAT_EQ(gfx::handleX(ddmenutile[7]), 3);
  EXPECT_FLOAT_EQ(gfx::handleX(ddloadbg2), 0);
  for (int i = 1; i <= 23; ++i) {
    EXPECT_EQ(menutilex[i], tilehomex[i]);
    EXPECT_FLOAT_EQ(menutilelsc[i], i * 0.0002f);
  }
}

// Runs only with the generated data. Cursors, bars and logos get a handle at half their width, and
// the backgrounds a handle at the top. Exactly 23 tiles load (slot 24 stays invalid), each at home
// with rotation 1, scale 1 and zero speed.
TEST_F(LoadloadTest, GeneratedImagesAndPiecesAtRest) {
  if (!pmtest::haveGeneratedData()) GTEST_SKIP() << "no generated data";
  pmtest::InFolder in(pmtest::dataRoot());
  loadload();
  for (int n = 1; n <= 12; ++n) {
    ASSERT_TRUE(gfx::valid(ddbgcomplete[n]));
    EXPECT_FLOAT_EQ(gfx::handleX(ddbgcomplete[n]), 0);
  }
  for (gfx::Image img : {ddcursor, ddcursor2, ddloadbar, ddloadtext, ddloadfill, ddlogo, ddlogoglow, ddlogo1, ddlogo2}) {
    ASSERT_TRUE(gfx::valid(img));
    EXPECT_FLOAT_EQ(gfx::handleX(img), gfx::imageWidth(img) / 2.0f);
  }
  for (gfx::Image img : {ddtitleover, ddloadbg1, ddloadbg2, ddloadbg3, ddloadbg4}) {
    ASSERT_TRUE(gfx::valid(img));
    EXPECT_FLOAT_EQ(gfx::handleY(img), 0);
  }
  for (int i = 1; i <= 23; ++i) {
    ASSERT_TRUE(gfx::valid(ddmenutile[i]));
    EXPECT_EQ(menutilex[i], tilehomex[i]);
    EXPECT_EQ(menutiley[i], tilehomey[i]);
    EXPECT_FLOAT_EQ(menutilerx[i], tilehomex[i]);
    EXPECT_FLOAT_EQ(menutilery[i], tilehomey[i]);
    EXPECT_FLOAT_EQ(menutilelx[i], 0);
    EXPECT_FLOAT_EQ(menutilely[i], 0);
    EXPECT_FLOAT_EQ(menutilerotation[i], 1);
    EXPECT_FLOAT_EQ(menutilesc[i], 1);
    EXPECT_FLOAT_EQ(menutilelsc[i], i * 0.0002f);
  }
  EXPECT_FALSE(gfx::valid(ddmenutile[24]));
}

// Fixed home positions of a few pieces in the tile table.
TEST(TileHomes, SpotChecks) {
  EXPECT_EQ(tilehomex[1], 116);
  EXPECT_EQ(tilehomey[1], 266);
  EXPECT_EQ(tilehomex[15], 175);
  EXPECT_EQ(tilehomey[15], 701);
  EXPECT_EQ(tilehomex[23], 709);
  EXPECT_EQ(tilehomey[23], 584);
}

// ---- the animation and the screens, on images made in memory ----

class ScreenTest : public ::testing::Test {
 protected:
  // Builds every image the animation and loading screen draw as a white image in memory, so no
  // data folder is needed. Tiles and logos are mid-handled, and all pieces are set at rest as
  // loadload leaves them.
  void SetUp() override {
    resetglobals();
    gfx::init(gfx::Backend::null);
    auto make = [](int w, int h) {
      gfx::Image img = gfx::createImage(w, h, std::vector<uint32_t>(static_cast<size_t>(w * h), 0xffffffff));
      return img;
    };
    for (int n = 1; n <= 12; ++n) ddbgcomplete[n] = make(16, 12);
    for (int i = 1; i <= 23; ++i) {
      ddmenutile[i] = make(10, 10);
      gfx::midHandle(ddmenutile[i]);
    }
    for (gfx::Image* img : {&ddcursor, &ddcursor2, &ddloadbar, &ddloadtext, &ddloadfill, &ddlogo,
                            &ddlogoglow, &ddlogo1, &ddlogo2}) {
      *img = make(8, 8);
      gfx::midHandle(*img);
    }
    for (gfx::Image* img : {&ddtitleover, &ddloadbg1, &ddloadbg2, &ddloadbg3, &ddloadbg4}) *img = make(8, 8);
    for (int i = 1; i <= 23; ++i) {
      menutilex[i] = tilehomex[i];
      menutiley[i] = tilehomey[i];
      menutilerx[i] = static_cast<float>(tilehomex[i]);
      menutilery[i] = static_cast<float>(tilehomey[i]);
      menutilerotation[i] = 1;
      menutilesc[i] = 1;
      menutilelsc[i] = i * 0.0002f;
    }
    // Every sound id has a sound, so each PlayS starts a channel that a test can see.
    data.writeWav("s.wav", 2000);
    // Every id up to soundcount shares one 2000-sample sound, so any PlayS call leaves a nonzero
    // soundchannel.
    for (int id = 1; id <= soundcount; ++id) sound[id] = audio::loadSound(data.root() + "/s.wav", false);
    soundlaut = 160;
    // Fixed seed, so the random burst speeds repeat; SameSeedSameFall depends on this.
    rnd::seed(7);
  }
  void TearDown() override {
    gfx::shutdown();
    resetglobals();
  }
  std::vector<gfx::DrawRecord> drawsof(gfx::Image img) {
    std::vector<gfx::DrawRecord> out;
    for (const gfx::DrawRecord& d : gfx::drawLog())
      if (d.image == img) out.push_back(d);
    return out;
  }
  // One frame of the animation on the title picture with the loading screen's parameters.
  void shatterframe(int c) {
    gfx::cls();
    soundchannel = 0;
    crackandshatter(titlepicture(), c, loadcrackframe, 1.0f, loadcracksounds, crackrandomx);
  }
  pmtest::TempData data;
};

TEST_F(ScreenTest, PictureRestsWholeBeforeTheCrackFrame) {
  // At frame 229, one before the crack frame, 24 draws: the whole picture ddbgcomplete[1] at scale
  // 4, opaque at x 0, then the 23 pieces at scale 1.
  shatterframe(229);
  const auto& log = gfx::drawLog();
  ASSERT_EQ(log.size(), 24u);
  EXPECT_EQ(log[0].image, ddbgcomplete[1]);
  EXPECT_FLOAT_EQ(log[0].sx, 4);
  EXPECT_FLOAT_EQ(log[0].x, 0);
  EXPECT_FLOAT_EQ(log[0].a, 1);
  for (int i = 1; i <= 23; ++i) {
    EXPECT_EQ(log[i].image, ddmenutile[i]);
    EXPECT_FLOAT_EQ(log[i].sx, 1);
  }
}

TEST_F(ScreenTest, AtTheCrackFrameOnlyThePiecesShowAtHomeAndWhole) {
  // In the crack frame the whole picture is no longer drawn, and no sound plays yet.
  shatterframe(230);
  const auto& log = gfx::drawLog();
  ASSERT_EQ(log.size(), 23u);
  for (int i = 1; i <= 23; ++i) {
    const gfx::DrawRecord& d = log[i - 1];
    EXPECT_EQ(d.image, ddmenutile[i]);
    EXPECT_FLOAT_EQ(d.x, tilehomex[i]);
    EXPECT_FLOAT_EQ(d.y, tilehomey[i]);
    EXPECT_FLOAT_EQ(d.sx, 1);
    EXPECT_FLOAT_EQ(d.sy, 1);
    EXPECT_EQ(d.blend, gfx::alphablend);
  }
  EXPECT_EQ(soundchannel, 0);
}

TEST_F(ScreenTest, PiecesCrackGroupByGroup) {
  // Offset from the crack frame at which each piece's group cracks; slot 0 is unused. A cracked
  // piece is drawn at scale 0.995. For example, piece 7 (offset 40) is 1.0 up to frame 269 and
  // 0.995 from 270.
  const int groupstart[] = {0, 1, 1, 1, 20, 20, 20, 40, 40, 40, 45, 45, 45, 60, 60, 60, 65, 65, 65, 20, 40, 45, 60, 65};
  for (int c = 231; c <= 309; ++c) {
    shatterframe(c);
    const auto& log = gfx::drawLog();
    ASSERT_EQ(log.size(), 23u);
    for (int i = 1; i <= 23; ++i) {
      EXPECT_EQ(crackoffset(i), groupstart[i]);
      const float expected = c >= 230 + groupstart[i] ? 0.995f : 1.0f;
      EXPECT_FLOAT_EQ(log[i - 1].sx, expected) << "piece " << i << " frame " << c;
      EXPECT_FLOAT_EQ(log[i - 1].x, tilehomex[i]);
    }
  }
  EXPECT_FLOAT_EQ(gfx::scaleX(), 1);
}

// Sounds come once each at 230 + 1, 20, 40, 45, 60 and 65, the group offsets above, and at 310,
// which is 80 after the crack frame.
TEST_F(ScreenTest, CrackSoundsAndTheGlassSoundEachOnceInTheirFrames) {
  std::set<int> heard;
  for (int c = 200; c <= 400; ++c) {
    shatterframe(c);
    if (soundchannel != 0) heard.insert(c);
  }
  EXPECT_EQ(heard, (std::set<int>{231, 250, 270, 275, 290, 295, 310}));
}

TEST_F(ScreenTest, StoryIntroParametersPlayCrackSoundsAtTheCentre) {
  // Six (offset, sound) slots; pairs of zeros play nothing. With crack frame 550, sounds fall at
  // 560 and 580, and 630 is the sound 80 frames after the crack frame. Crack x 512 gives pan 0.
  // Before 550 the picture is drawn at the 0.5 alpha passed in.
  const CrackSounds story = {{{10, soundprebreak1}, {30, soundprebreak2}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}};
  std::set<int> heard;
  for (int c = 500; c <= 700; ++c) {
    gfx::cls();
    soundchannel = 0;
    crackandshatter(titlepicture(), c, 550, 0.5f, story, 512);
    if (soundchannel != 0) {
      heard.insert(c);
      EXPECT_FLOAT_EQ(audio::channelPan(soundchannel), 0);
    }
    if (c < 550) {
      EXPECT_FLOAT_EQ(gfx::drawLog()[0].a, 0.5f);
    }
  }
  EXPECT_EQ(heard, (std::set<int>{560, 580, 630}));
}

TEST_F(ScreenTest, BurstGivesEachPieceASpeedAndThePiecesFall) {
  for (int c = 229; c <= 310; ++c) shatterframe(c);
  for (int i = 1; i <= 23; ++i) {
    // Dividing out the step sizes recovers whole numbers: x speed = 0.05·k with k in -100..100,
    // and y speed = 0.2 + 0.08·k with k in about -100..10.
    const float lx = menutilelx[i] / 0.05f, ly0 = (menutilely[i] - 0.2f) / 0.08f;
    EXPECT_NEAR(lx, std::round(lx), 1e-3);
    EXPECT_GE(lx, -100.0f);
    EXPECT_LE(lx, 100.0f);
    EXPECT_GE(ly0, -100.5f);
    EXPECT_LE(ly0, 10.5f);
  }
  const float y1 = menutilery[1];
  const float sc1 = menutilesc[1];
  // 189 frames after the burst, piece 1 has fallen more than 400 pixels. Its scale dropped 189 ×
  // 0.0002, its own per-frame rate, and every piece is below y 768.
  for (int c = 311; c <= 499; ++c) shatterframe(c);
  EXPECT_GT(menutilery[1], y1 + 400) << "pieces fall below the screen";
  EXPECT_NEAR(menutilesc[1], sc1 - 189 * 0.0002f, 1e-4);
  for (int i = 1; i <= 23; ++i) EXPECT_GT(menutiley[i], 768) << i;
}

// Frame 350 is 40 frames after the burst, so alpha is 1 - 40 × 0.004 = 0.84. Worked case for piece
// 5: glint = sin(11 × 350°) = sin(250°) < 0, so only the normal draw is made. Spin = cos(50 × 14°)
// = cos(340°) ≈ 0.94 scales the width only.
TEST_F(ScreenTest, FallingPieceSpinsGlintsAndFades) {
  for (int c = 229; c <= 349; ++c) shatterframe(c);
  shatterframe(350);
  const int i = 5;
  const auto draws = drawsof(ddmenutile[i]);
  const float glint = static_cast<float>(std::sin((10 + 0.2 * i) * 350 * M_PI / 180));
  const float spin = static_cast<float>(std::cos((2 * i + 40) * 350 * 0.04 * M_PI / 180));
  ASSERT_EQ(draws.size(), glint > 0 ? 3u : 1u);
  const gfx::DrawRecord& normal = draws.back();
  EXPECT_NEAR(normal.a, 1 - 40 * 0.004f, 1e-5);
  EXPECT_EQ(normal.blend, gfx::alphablend);
  EXPECT_NEAR(normal.sx, spin * menutilesc[i], 1e-4);
  EXPECT_NEAR(normal.sy, menutilesc[i], 1e-6);
  EXPECT_FLOAT_EQ(normal.x, menutilex[i]);
  // The drawn x is the real x truncated to int.
  EXPECT_EQ(menutilex[i], static_cast<int>(menutilerx[i]));
  if (glint > 0) {
    EXPECT_EQ(draws[0].blend, gfx::lightblend);
    EXPECT_NEAR(draws[0].a, glint, 1e-5);
  }
}

TEST_F(ScreenTest, SameSeedSameFall) {
  for (int c = 300; c <= 330; ++c) shatterframe(c);
  const float x = menutilerx[9], y = menutilery[9];
  // SetUp reseeds with 7 and resets all pieces, so the same frames must land piece 9 in the same
  // place.
  SetUp();
  for (int c = 300; c <= 330; ++c) shatterframe(c);
  EXPECT_FLOAT_EQ(menutilerx[9], x);
  EXPECT_FLOAT_EQ(menutilery[9], y);
}

// The loading screen's own drawing before the loaders run.
TEST_F(ScreenTest, LoadingBarRisesSettlesAndTheLogoFadesIn) {
  // The bar starts at y 868. The loop stops before frame 199.
  loadbary = 868;
  loadrun = 0;
  std::vector<int> bary;
  // Frame 199 would run the menu loader, which needs a data folder.
  for (int c = 0; c < 199; ++c) {
    gfx::cls();
    showload();
    bary.push_back(loadbary);
    const auto logo = drawsof(ddlogo);
    ASSERT_EQ(logo.size(), 1u);
    EXPECT_FLOAT_EQ(logo[0].y, 110);
    // Expected alpha is (c - 40) × 0.02, e.g. 0.2 at frame 50 and 1 at frame 90. The global alpha
    // must be back at 1 afterwards.
    EXPECT_NEAR(logo[0].a, (c - 40) * 0.02f, 1e-5) << c;
    EXPECT_FLOAT_EQ(gfx::alpha(), 1);
    const auto text = drawsof(ddloadtext);
    ASSERT_EQ(text.size(), 1u);
    EXPECT_FLOAT_EQ(text[0].y, loadbary - 70);
    const auto bar = drawsof(ddloadbar);
    EXPECT_FLOAT_EQ(bar[0].x, 519);
    // Fill width is 328 + (c - 150) × 3.68, clipped from the left. At frame 61 it truncates to 0
    // and nothing is drawn; at 62 it is 4.
    const int w = static_cast<int>(328 + (c - 150) * 3.68f);
    const auto fill = drawsof(ddloadfill);
    if (w > 0) {
      ASSERT_EQ(fill.size(), 1u) << c;
      EXPECT_EQ(fill[0].clip, (gfx::Rect{0, 0, w, 768}));
      EXPECT_FLOAT_EQ(fill[0].y, loadbary - 7);
    } else {
      EXPECT_TRUE(fill.empty()) << c;
    }
    EXPECT_EQ(gfx::clip(), (gfx::Rect{0, 0, 1024, 768}));
  }
  EXPECT_EQ(loadrun, 199);
  // The bar holds at 868 through frame 150, moves up 16 at 151, and first reaches its rest at 708
  // in frame 183.
  EXPECT_EQ(bary[150], 868);
  EXPECT_EQ(bary[151], 852);
  int settled = 0;
  while (bary[settled] != 708) ++settled;
  EXPECT_EQ(settled, 183);
  EXPECT_EQ(bary[198], 708);
}

// The four background quarters come first with the solid blend. Then ddtitleover is drawn four
// times, clipped to 60-pixel strips (top, bottom, left, right; the sides are 768 - 120 = 648
// tall). The shatter picture follows.
TEST_F(ScreenTest, BackgroundIsSolidAndTheFrameDrawnThroughFourStrips) {
  loadbary = 868;
  showload();
  const auto& log = gfx::drawLog();
  ASSERT_GE(log.size(), 8u);
  const gfx::Image quarters[] = {ddloadbg1, ddloadbg2, ddloadbg3, ddloadbg4};
  const float qx[] = {0, 512, 0, 512}, qy[] = {0, 0, 384, 384};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(log[k].image, quarters[k]);
    EXPECT_EQ(log[k].blend, gfx::solidblend);
    EXPECT_FLOAT_EQ(log[k].x, qx[k]);
    EXPECT_FLOAT_EQ(log[k].y, qy[k]);
  }
  const gfx::Rect strips[] = {{0, 0, 1024, 60}, {0, 708, 1024, 60}, {0, 60, 60, 648}, {964, 60, 60, 648}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(log[4 + k].image, ddtitleover);
    EXPECT_EQ(log[4 + k].clip, strips[k]);
    EXPECT_EQ(log[4 + k].blend, gfx::alphablend);
  }
  EXPECT_EQ(log[8].image, ddbgcomplete[1]);
}

TEST_F(ScreenTest, LogoGlidesTowardItsMenuPlaceFromFrame250) {
  // From frame 250 the logo moves 5 % of its remaining distance to 265 each frame; the first step
  // goes 110 → 117.75.
  loadrun = 250;
  logoy = 110;
  gfx::cls();
  // Frames from 250 on: 5 % of the distance to 265 each frame (loaders ran before 250).
  float expected = 110;
  for (int c = 250; c < 260; ++c) {
    gfx::cls();
    showload();
    expected = expected - (expected - 265) * 0.05f;
    EXPECT_NEAR(logoy, expected, 1e-3);
  }
}

// With pause set, doall still advances loadrun once per frame (10 after 10 frames) and never draws
// the pause sign.
TEST_F(ScreenTest, PauseNeitherStopsNorCoversTheLoadingScreen) {
  ddpausesign = gfx::createImage(4, 4, std::vector<uint32_t>(16, 0xffffffff));
  show = loadd;
  loadrun = 0;
  loadbary = 868;
  fade = in;
  fadecolor = 256;
  pause = 1;
  for (int f = 0; f < 10; ++f) {
    gfx::cls();
    doall();
    EXPECT_TRUE(drawsof(ddpausesign).empty());
  }
  EXPECT_EQ(loadrun, 10);
}

// ---- logo screens through the real dispatcher ----

class LogoScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // As start-up leaves it: no fade yet, tint 0, running.
    fade = 0;
    fadecolor = 0;
    pause = -1;
    instvexa(1);
  }
  // Runs frames until the logo screen shown changes or the loading screen starts; returns the
  // frames run.
  int runlogo(bool keyheld) {
    // Capped at 400 frames, so a screen that never ends fails instead of hanging.
    const int shown = vexashow;
    int frames = 0;
    while (show == vexa && vexashow == shown && frames < 400) {
      gfx::cls();
      enter = keyheld ? 1 : 0;
      doall();
      ++frames;
    }
    return frames;
  }
};

// The first frame draws ddlogo2 at the screen centre and advances vexarun to 1.
TEST_F(LogoScreenTest, LogoOneShowsQrvAndLeadsToLogoTwo) {
  gfx::cls();
  doall();
  const auto draws = drawsof(ddlogo2);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_FLOAT_EQ(draws[0].x, 512);
  EXPECT_FLOAT_EQ(draws[0].y, 384);
  EXPECT_EQ(show, vexa);
  EXPECT_EQ(vexarun, 1);
}

// Each logo holds 110 frames, and a fade-out of 17 frames follows.
TEST_F(LogoScreenTest, EachLogoStaysUntilItsFrame110AndFadesOutIn17) {
  // Logo 1: 110 frames, then 17 frames of fade-out; logo 2 is entered in the last of them.
  EXPECT_EQ(runlogo(false), 110 + 17);
  EXPECT_EQ(vexashow, 2);
  EXPECT_EQ(vexarun, 1) << "logo 2's first frame runs in the same pass";
  EXPECT_EQ(fadecolor, 0);
  // Logo 2 ran its first frame already: 109 more, then the fade-out to the loading screen.
  EXPECT_EQ(runlogo(false), 109 + 17);
  EXPECT_EQ(show, loadd);
}

// A held key takes effect only once the tint reaches 256 in frame 16; the fade-out then takes its
// 17 frames.
TEST_F(LogoScreenTest, AHeldKeyCannotShortenTheFadeIn) {
  const int first = runlogo(true);
  EXPECT_EQ(first, 16 + 17) << "logo 1 is left in its 16th frame";
  // Logo 2 starts at tint 0 and reaches 256 in its 17th frame.
  EXPECT_EQ(runlogo(true), 16 + 17);
  EXPECT_EQ(show, loadd);
}

// After the fade-out starts, each further frame with the key held lowers fadecolor by exactly 16,
// so holding the key never restarts the fade.
TEST_F(LogoScreenTest, FadeOutIsNotRestartedByAHeldKey) {
  for (int f = 0; f < 16; ++f) doall();
  enter = 1;
  doall();  // starts the fade-out
  ASSERT_EQ(fade, out);
  for (int f = 0; f < 10; ++f) {
    enter = 1;
    const int before = fadecolor;
    doall();
    EXPECT_EQ(fadecolor, before - 16);
  }
}

}  // namespace
}  // namespace pm

namespace pm {
namespace {

// ---- the whole loading screen on the generated data ----

class GeneratedLoadingTest : public ::testing::Test {
 protected:
  // Skipped without the generated data. The folder guard is kept in a unique_ptr so TearDown can
  // leave the folder after the graphics shut down and before the globals reset.
  void SetUp() override {
    if (!pmtest::haveGeneratedData()) GTEST_SKIP() << "no generated data";
    resetglobals();
    in = std::make_unique<pmtest::InFolder>(pmtest::dataRoot());
  }
  void TearDown() override {
    gfx::shutdown();
    in.reset();
    resetglobals();
  }
  std::unique_ptr<pmtest::InFolder> in;
};

// instload starts the loading screen at tint 0 with sound on and the title music playing, and
// resets loserun to 0. Menu buttons become valid at frame 199 and the font at 204. After 500
// frames the music is still playing.
TEST_F(GeneratedLoadingTest, LoadersRunInTheirFramesAndTheMenuFollowsAtFrame500) {
  gfx::init(gfx::Backend::null);
  loadload();
  musiklautsoll = 180;
  loserun = 2;
  fadecolor = 256;
  fade = out;
  instload();
  EXPECT_EQ(show, loadd);
  EXPECT_EQ(fadecolor, 0);
  EXPECT_EQ(soundpossible, 1);
  EXPECT_TRUE(audio::valid(music));
  EXPECT_TRUE(audio::channelPlaying(musicchannel));
  for (int c = 0; c < 500; ++c) {
    showload();
    EXPECT_EQ(gfx::valid(ddbutt[bok]), c >= 199) << c;
    EXPECT_EQ(gfx::valid(ddfont1), c >= 204) << c;
  }
  EXPECT_EQ(loadrun, 500);
  EXPECT_EQ(loserun, 0);
  EXPECT_TRUE(audio::channelPlaying(musicchannel)) << "the title music plays on into the menu";
}

// Screenshots of loading frames 100, 240, 300 (every piece cracked) and 350 on the software backend.
TEST_F(GeneratedLoadingTest, Screenshots) {
  gfx::init(gfx::Backend::software);
  ASSERT_TRUE(gfx::openDisplay(false));
  gfx::setRecording(false);
  loadload();
  fade = 0;
  fadecolor = 0;
  instload();
  // Reseeded after instload so the shatter in the shots repeats from run to run.
  rnd::seed(1);
  const std::set<int> shots = {100, 240, 300, 350};
  std::map<int, uint32_t> centre;
  for (int c = 0; c <= 350; ++c) {
    gfx::cls();
    fading();
    showload();
    if (shots.count(c)) {
      const std::string path = pmtest::outputDir() + "/loading_" + std::to_string(c) + ".png";
      EXPECT_TRUE(gfx::saveScreenshot(path)) << path;
      centre[c] = gfx::readPixel(512, 400);
    }
  }
  // At frame 240 the cracked pieces still show the picture; at 350 they have flown apart.
  EXPECT_EQ(centre[100] & 0xffffff, centre[240] & 0xffffff);
  EXPECT_NE(centre[100] & 0xffffff, 0u);
}

// Once every group has cracked, the pieces, drawn at 0.995 about their homes, open a thin gap
// along every cut between them, through which what lies beneath shows. Measured as the share of
// the ground each screen pixel lets through (the frame drawn once over black and once over white),
// away from the screen's edge: in the crack frame, with the pieces whole, no pixel lets any
// through; in the last frames of the cracks some 11000 pixels let a quarter or more through, on
// the title picture and on each story picture of the intro (tiles that overlap their neighbours
// by a few pixels let none through).
TEST_F(GeneratedLoadingTest, CracksOpenAThinGapBetweenThePieces) {
  gfx::init(gfx::Backend::software);
  ASSERT_TRUE(gfx::openDisplay(false));
  gfx::setRecording(false);
  loadload();
  gfx::Image white = gfx::createImage(gfx::screenWidth, gfx::screenHeight,
                                      std::vector<uint32_t>(static_cast<size_t>(gfx::screenWidth) * gfx::screenHeight, 0xffffffffu));
  // B is the crack frame. An 8-pixel margin at the screen's edge is left out of the count.
  constexpr int B = loadcrackframe, margin = 8;
  // Draws one frame over black (after cls) or over a full-screen white image, and returns bits 16
  // to 23 of each pixel inside the margin.
  auto frameOver = [&](const ShatterPicture& pic, int c, bool overWhite) {
    gfx::cls();
    gfx::resetState();
    if (overWhite) gfx::drawImage(white, 0, 0);
    crackandshatter(pic, c, B, 1.0f, loadcracksounds, 512);
    std::vector<int> green;
    for (int y = margin; y < gfx::screenHeight - margin; ++y)
      for (int x = margin; x < gfx::screenWidth - margin; ++x) green.push_back(static_cast<int>((gfx::readPixel(x, y) >> 16) & 255));
    return green;
  };
  // Pixels that let at least a quarter of the ground through.
  auto gapPixels = [&](const ShatterPicture& pic, int c) {
    const std::vector<int> black = frameOver(pic, c, false), light = frameOver(pic, c, true);
    int n = 0;
    // The difference over white minus over black is the share of the ground let through, out of
    // 255; 64 or more counts as a quarter.
    for (size_t k = 0; k < black.size(); ++k) n += light[k] - black[k] >= 64;
    return n;
  };
  struct Picture {
    const char* name;
    int chapter;  // 0: the title picture
  };
  // Each story picture must be entered before storypicture reads it and released after use.
  for (const Picture& p : {Picture{"title", 0}, Picture{"intro part 1", 12}, Picture{"intro part 2", 2}, Picture{"intro part 3", 5}}) {
    if (p.chapter) enterstorypicture(1, p.chapter);
    const ShatterPicture pic = p.chapter ? storypicture(1, p.chapter) : titlepicture();
    EXPECT_EQ(gapPixels(pic, B), 0) << p.name;
    // B + 70 lies past the last group's offset of 65, so every cut is open by then.
    const int open = gapPixels(pic, B + 70);
    EXPECT_GT(open, 3000) << p.name;
    std::printf("%s: %d pixels of the gap let a quarter or more of the ground through\n", p.name, open);
    if (p.chapter) releasestorypicture(1);
  }
  gfx::freeImage(white);
}

}  // namespace
}  // namespace pm
