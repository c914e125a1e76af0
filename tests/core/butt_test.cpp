// The button widget: hover by pixel overlap with the pointer mask, click, held press and drawing.
#include "core/butt.h"

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/inputter.h"
#include "core/menuimages.h"
#include "core/popup.h"
#include "platform/globals.h"
#include "support/datafolder.h"

namespace pm {
namespace {

// Every bit is set, so alpha is full whatever the channel order: a pixel the overlap test counts
// as solid.
constexpr uint32_t opaque = 0xffffffff;
// Fully transparent: the pointer mask overlapping only such pixels is no hover, as the left
// columns show.
constexpr uint32_t clear = 0x00000000;

// A 40 x 20 button whose left 10 columns are transparent, and a 4 x 4 pointer mask.
class ButtTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetglobals();
    gfx::init(gfx::Backend::null);
    // With midHandle below, a button drawn at (500, 300) covers x 480..519 and y 290..309, so
    // columns 480..489 are the transparent ones.
    std::vector<uint32_t> pixels(40 * 20, opaque);
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 10; ++x) pixels[y * 40 + x] = clear;
    // One image serves each id the tests press: OK, the arrow and page buttons and the slider. Ids
    // left out get no image.
    for (int id : {bok, bnmove, bnleft, bnright, bnmove2}) {
      ddbutt[id] = gfx::createImage(40, 20, pixels);
      gfx::midHandle(ddbutt[id]);
    }
    // The mask's top-left sits at (mx, my): at (487, 300) it spans x 487..490 and just touches the
    // first opaque column.
    ddcoll = gfx::createImage(4, 4, std::vector<uint32_t>(16, opaque));
    data.writeWav("click.wav", 4410);
    // A loaded click sound lets a consumed click show up as a non-zero soundchannel.
    sound[soundbutton1] = audio::loadSound(data.root() + "/click.wav", false);
    // Above the volume of 10 at which effects stay silent.
    soundlaut = 160;
    // Layer 1, faded in and not paused (-1): the state in which the table's buttons react.
    layer = layer1;
    fade = in;
    pause = -1;
    // Full brightness, so drawn colours can be compared with this tint.
    gfx::setColor(256, 256, 256);
    pointat(500, 300);  // the button's centre, when drawn at (500, 300)
  }
  void TearDown() override {
    gfx::shutdown();
    resetglobals();
  }
  void pointat(int x, int y) {
    mx = x;
    my = y;
  }
  // Draws and polls the button under test; returns the result and the draw it made.
  int press(int id, int l, gfx::DrawRecord* drawn = nullptr) {
    // Clearing first leaves only this button's draw in the log; the button draws once per call,
    // whatever its state.
    gfx::cls();
    const int r = butt(500, 300, id, l);
    EXPECT_EQ(gfx::drawLog().size(), 1u);
    if (drawn && !gfx::drawLog().empty()) *drawn = gfx::drawLog().back();
    return r;
  }
  bool soundstarted() {
    // Resetting soundchannel makes each check see only a sound started since the previous check.
    const bool started = soundchannel != 0;
    soundchannel = 0;
    return started;
  }

  pmtest::TempData data;
};

// Each row sets layer, fade, pause, fireleft (presses this frame), leftdown (button held) and
// ingameshow (open pop-up); consumed means fireleft ends at 0 and the click sound starts.
struct Case {
  const char* what;
  int buttonlayer, fadestate, pausestate, clicks, held, id, popup;
  int result;
  bool consumed;
};

TEST_F(ButtTest, ResultsByStateTable) {
  // Only exactly one press is a click. A held button reports buttheld for the slider and the
  // arrow, and for page buttons in options, but only hover for OK and for page buttons in help and
  // stone set. A press on the slider is consumed and plays while still reporting buttheld.
  const Case cases[] = {
      {"hover", 1, in, -1, 0, 0, bok, 0, butthover, false},
      {"click", 1, in, -1, 1, 0, bok, 0, buttclick, true},
      {"two presses in one frame", 1, in, -1, 2, 0, bok, 0, butthover, false},
      {"fade-out", 1, out, -1, 1, 0, bok, 0, buttidle, false},
      {"before the first fade", 1, 0, -1, 1, 0, bok, 0, buttidle, false},
      {"paused", 1, in, 1, 1, 0, bok, 0, buttidle, false},
      {"other layer", 2, in, -1, 1, 0, bok, 0, buttidle, false},
      {"held slider", 1, in, -1, 0, 1, bnmove2, 0, buttheld, false},
      {"press on slider", 1, in, -1, 1, 1, bnmove2, 0, buttheld, true},
      {"held arrow", 1, in, -1, 0, 1, bnmove, 0, buttheld, false},
      {"held OK is hover", 1, in, -1, 0, 1, bok, 0, butthover, false},
      {"held page button in help", 1, in, -1, 0, 1, bnleft, pophelp, butthover, false},
      {"page click in credits", 1, in, -1, 1, 1, bnright, popcredits, buttclick, true},
      {"held page button in stone set", 1, in, -1, 0, 1, bnright, popstoneset, butthover, false},
      {"held page button in options", 1, in, -1, 0, 1, bnright, popoptions, buttheld, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fade = c.fadestate;
    pause = c.pausestate;
    fireleft = c.clicks;
    leftdown = c.held;
    ingameshow = c.popup;
    soundchannel = 0;
    EXPECT_EQ(press(c.id, c.buttonlayer), c.result);
    EXPECT_EQ(fireleft, c.consumed ? 0 : c.clicks);
    EXPECT_EQ(soundstarted(), c.consumed);
  }
}

TEST_F(ButtTest, HoverIsPixelExactAgainstTheMask) {
  const struct {
    int x, y;
    int result;
  } cases[] = {
      {500, 300, butthover},  // centre
      {516, 306, butthover},  // mask reaches the bottom-right corner
      {520, 300, buttidle},   // just right of the image
      {500, 310, buttidle},   // just below
      {477, 300, buttidle},   // the mask covers only the transparent left columns (480..489)
      {487, 300, butthover},  // the mask's last column reaches x 490, the first opaque one
      {500, 287, butthover},  // mask rows 287..290 reach the top row 290
      {500, 286, buttidle},
  };
  for (const auto& c : cases) {
    pointat(c.x, c.y);
    EXPECT_EQ(press(bok, layer1), c.result) << c.x << "," << c.y;
  }
}

TEST_F(ButtTest, ClickIsConsumedByTheFirstButton) {
  fireleft = 1;
  // The first call takes the single press, so a second button under the pointer in the same frame
  // sees only hover.
  EXPECT_EQ(butt(500, 300, bok, layer1), buttclick);
  EXPECT_EQ(butt(500, 300, bok, layer1), butthover);
}

TEST_F(ButtTest, HoveredButtonIsDrawnEnlargedAndTheScaleRestored) {
  gfx::DrawRecord drawn{};
  press(bok, layer1, &drawn);
  // A hovered button is drawn 2.5 % larger around its centre, and the global scale is back to 1
  // afterwards.
  EXPECT_FLOAT_EQ(drawn.sx, 1.025f);
  EXPECT_FLOAT_EQ(drawn.sy, 1.025f);
  EXPECT_FLOAT_EQ(drawn.x, 500);
  EXPECT_FLOAT_EQ(drawn.y, 300);
  EXPECT_FLOAT_EQ(gfx::scaleX(), 1);
  pointat(0, 0);
  press(bok, layer1, &drawn);
  EXPECT_FLOAT_EQ(drawn.sx, 1);
}

TEST_F(ButtTest, FadeOutDrawsHoveredButtonAtNormalSize) {
  // A fade-out blocks both the click and the enlargement.
  fade = out;
  gfx::DrawRecord drawn{};
  EXPECT_EQ(press(bok, layer1, &drawn), buttidle);
  EXPECT_FLOAT_EQ(drawn.sx, 1);
}

TEST_F(ButtTest, InactiveLayerIsDimmedToHalfTheFadeLevel) {
  const struct {
    float tint, dimmed;
  } cases[] = {{256, 128}, {255, 127}, {100, 50}, {-16, -8}, {0, 0}};
  for (const auto& c : cases) {
    gfx::setColor(c.tint, c.tint, c.tint);
    gfx::DrawRecord drawn{};
    EXPECT_EQ(press(bok, layer2, &drawn), buttidle);
    EXPECT_FLOAT_EQ(drawn.r, c.dimmed);
    EXPECT_FLOAT_EQ(drawn.g, c.dimmed);
    EXPECT_FLOAT_EQ(gfx::colorRed(), c.tint) << "tint restored";
  }
}

TEST_F(ButtTest, LeavesTheTintGreyAtItsRedAndTheAlphaAsFound) {
  // Drawing sets green and blue to the red value, so a coloured tint comes back grey; alpha is
  // left alone.
  gfx::setColor(200, 10, 30);
  gfx::setAlpha(0.5f);
  gfx::DrawRecord drawn{};
  press(bok, layer1, &drawn);
  EXPECT_FLOAT_EQ(drawn.g, 200);
  EXPECT_FLOAT_EQ(gfx::colorGreen(), 200);
  EXPECT_FLOAT_EQ(gfx::colorBlue(), 200);
  EXPECT_FLOAT_EQ(gfx::alpha(), 0.5f);
}

TEST_F(ButtTest, HeldSliderReportsFourEveryFrameWhileHeld) {
  // The pressing frame plays the sound; later frames with only leftdown keep reporting buttheld
  // silently, and release falls back to hover.
  fireleft = 1;
  leftdown = 1;
  EXPECT_EQ(press(bnmove2, layer1), buttheld);
  EXPECT_TRUE(soundstarted());
  for (int f = 0; f < 3; ++f) {
    fireleft = 0;
    EXPECT_EQ(press(bnmove2, layer1), buttheld);
    EXPECT_FALSE(soundstarted());
  }
  leftdown = 0;
  EXPECT_EQ(press(bnmove2, layer1), butthover);
}

TEST_F(ButtTest, ButtonSoundIsPannedByTheButtonX) {
  fireleft = 1;
  // Drawn at x 100 while the pointer is at (500, 300): no hover, no click, no sound.
  butt(100, 300, bok, layer1);  // not under the pointer
  EXPECT_EQ(soundchannel, 0);
  pointat(100, 300);
  butt(100, 300, bok, layer1);
  ASSERT_NE(soundchannel, 0);
  // Pan is (x - 512) * 0.00085, so x 100 gives -0.3502.
  EXPECT_NEAR(audio::channelPan(soundchannel), (100 - 512) * 0.00085f, 1e-5);
}

TEST_F(ButtTest, AnIdWithoutImageNeitherReactsNorDraws) {
  fireleft = 1;
  // bcn2 and bh5 got no image in SetUp; 0, -1, 49 and 50 are tried as well. None draws, returns
  // anything but idle or takes the click.
  for (int id : {bcn2, bh5, 0, 49, 50, -1}) {
    gfx::cls();
    EXPECT_EQ(butt(500, 300, id, layer1), buttidle) << id;
    EXPECT_TRUE(gfx::drawLog().empty());
    EXPECT_EQ(fireleft, 1);
  }
}

}  // namespace
}  // namespace pm
