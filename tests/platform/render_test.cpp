// The software backend: what the drawing state does to real pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"
#include "software_screen.h"
#include "support/temp_home.h"

using namespace pm::gfx;

namespace {

constexpr uint32_t blackPixel = 0x000000ff;

int red(uint32_t p) { return static_cast<int>(p >> 24); }
int green(uint32_t p) { return static_cast<int>((p >> 16) & 0xff); }
int blue(uint32_t p) { return static_cast<int>((p >> 8) & 0xff); }

class RenderTest : public pmtest::SoftwareScreen {
 protected:
  static Image solid(int w, int h, uint32_t colour) {
    return createImage(w, h, std::vector<uint32_t>(static_cast<size_t>(w * h), colour));
  }
  // The trimmed picture against the whole one, its clear pixels of the colour `clear`.
  static void trimmedDrawsLikeWhole(uint32_t clear);
};

}  // namespace

TEST_F(RenderTest, TintIsStoredUnclampedAndClampedWhenDrawn) {
  Image white = solid(8, 8, 0xffffffff);
  setColor(300, 128, -20);
  drawImage(white, 100, 100);
  EXPECT_EQ(colorRed(), 300);
  EXPECT_EQ(colorBlue(), -20);
  uint32_t p = readPixel(104, 104);
  EXPECT_EQ(red(p), 255);
  EXPECT_EQ(green(p), 128);
  EXPECT_EQ(blue(p), 0);
  EXPECT_EQ(readPixel(99, 104), blackPixel);
  EXPECT_EQ(readPixel(108, 104), blackPixel);
}

TEST_F(RenderTest, AlphaAndBlendModes) {
  Image grey = solid(4, 4, 0x808080ff);
  Image holed = createImage(2, 1, {0xffffffff, 0x00000000});
  struct Case {
    const char* what;
    int blend;
    float alpha;
    int draws;
    int expectRed;  // at the image's first pixel, over black
    bool transparentPixelCovers;
  } cases[] = {
      {"alpha full", alphablend, 1, 1, 128, false},
      {"alpha half", alphablend, 0.5f, 1, 64, false},
      {"alpha above one clamps", alphablend, 7, 1, 128, false},
      {"alpha below zero", alphablend, -1, 1, 0, false},
      {"light adds up", lightblend, 1, 2, 255, false},
      {"light half", lightblend, 0.5f, 2, 128, false},
      {"solid ignores alpha", solidblend, 0.25f, 1, 128, true},
  };
  int y = 10;
  for (const Case& c : cases) {
    setBlend(c.blend);
    setAlpha(c.alpha);
    for (int i = 0; i < c.draws; ++i) drawImage(grey, 10, static_cast<float>(y));
    EXPECT_NEAR(red(readPixel(11, y + 1)), c.expectRed, 2) << c.what;
    // Over a white background, the transparent pixel shows through unless the draw is solid.
    setBlend(alphablend);
    setAlpha(1);
    drawImage(solid(2, 1, 0xffffffff), 100, static_cast<float>(y));
    setBlend(c.blend);
    setAlpha(c.alpha);
    drawImage(holed, 100, static_cast<float>(y));
    EXPECT_EQ(red(readPixel(101, y)) < 128, c.transparentPixelCovers) << c.what;
    y += 10;
  }
}

TEST_F(RenderTest, ClipRectangleLimitsEveryKindOfDraw) {
  Image white = solid(20, 20, 0xffffffff);
  midHandle(white);
  setClip(100, 100, 10, 10);
  drawImage(white, 105, 105);  // unrotated: drawn as a copy of the visible part
  setScale(2, 2);
  drawImage(white, 305, 105);  // scaled: clipped by the renderer
  resetState();
  setClip(300, 100, 10, 10);
  setRotation(30);
  drawImage(white, 505, 105);  // outside its clip: nothing
  for (int x : {100, 109}) EXPECT_EQ(readPixel(x, 100), 0xffffffffu) << x;
  for (auto [x, y] : {std::pair{99, 100}, {110, 100}, {100, 99}, {100, 110}, {95, 95}, {114, 114}})
    EXPECT_EQ(readPixel(x, y), blackPixel) << x << "," << y;
  EXPECT_EQ(readPixel(296, 96), blackPixel);  // the scaled draw kept its own clip
  EXPECT_EQ(readPixel(505, 105), blackPixel);
}

TEST_F(RenderTest, ClippedCopyOfMirroredImageShowsTheRightPart) {
  std::vector<uint32_t> px(4 * 2, 0x0000ffff);  // blue, with a red left column
  px[0] = px[4] = 0xff0000ff;
  Image img = createImage(4, 2, px);
  setScale(-1, 1);  // mirrored: red ends up on the right
  setClip(0, 0, 1024, 768);
  drawImage(img, 10, 10);  // handle 0: covers 6..9
  setClip(8, 0, 100, 100);
  drawImage(img, 10, 20);
  EXPECT_EQ(readPixel(9, 10), 0xff0000ffu);
  EXPECT_EQ(readPixel(6, 10), 0x0000ffffu);
  EXPECT_EQ(readPixel(9, 20), 0xff0000ffu);
  EXPECT_EQ(readPixel(8, 20), 0x0000ffffu);
  EXPECT_EQ(readPixel(7, 20), blackPixel);
}

TEST_F(RenderTest, RotationTurnsAboutTheHandle) {
  Image bar = solid(40, 4, 0xffffffff);
  midHandle(bar);
  setRotation(90);
  drawImage(bar, 200, 200);
  EXPECT_GT(red(readPixel(200, 215)), 128);
  EXPECT_GT(red(readPixel(199, 184)), 128);
  EXPECT_EQ(readPixel(215, 200), blackPixel);
  EXPECT_EQ(readPixel(185, 200), blackPixel);
  // The overlap test agrees with what was drawn.
  Image dot = solid(1, 1, 0xffffffff);
  EXPECT_TRUE(imagesCollide(bar, {200, 200, 1, 1, 90}, dot, {200, 215}));
  EXPECT_FALSE(imagesCollide(bar, {200, 200, 1, 1, 90}, dot, {215, 200}));
}

TEST_F(RenderTest, ScreenshotIsStableAndReadsBack) {
  auto scene = [] {
    cls();
    resetState();
    std::vector<uint32_t> px(32 * 32);
    for (int i = 0; i < 32 * 32; ++i)
      px[static_cast<size_t>(i)] = (static_cast<uint32_t>(i * 7) << 24) | (static_cast<uint32_t>(i) << 8) | 0xc0;
    Image img = createImage(32, 32, px);
    midHandle(img);
    for (int k = 0; k < 12; ++k) {
      setRotation(static_cast<float>(k * 30));
      setScale(1 + k * 0.25f, k % 2 ? -1.0f : 1.0f);
      setColor(255, static_cast<float>(k * 20), 200);
      setBlend(k % 3 + 1);
      drawImage(img, 80.0f + static_cast<float>(k) * 75, 300);
    }
    std::vector<uint32_t> shot;
    EXPECT_TRUE(detail::render::readScreen(shot));
    return shot;
  };
  std::vector<uint32_t> first = scene();
  EXPECT_EQ(scene(), first);

  std::string path = pmtest::outputDir() + "/render_scene.png";
  ASSERT_TRUE(saveScreenshot(path));
  Image back = loadImage(path);
  ASSERT_TRUE(valid(back));
  EXPECT_EQ(imageWidth(back), screenWidth);
  EXPECT_EQ(detail::imageData(back)->pixels[300 * 1024 + 80], first[300 * 1024 + 80]);
}

TEST_F(RenderTest, ReopenKeepsImagesAndNullBackendReadsNothing) {
  Image white = solid(4, 4, 0xffffffff);
  drawImage(white, 0, 0);
  ASSERT_TRUE(openDisplay(true));
  cls();
  drawImage(white, 0, 0);
  EXPECT_EQ(readPixel(1, 1), 0xffffffffu);
  init(Backend::null);
  openDisplay(false);
  EXPECT_EQ(readPixel(1, 1), 0u);
  EXPECT_FALSE(saveScreenshot(pmtest::outputDir() + "/none.png"));
  EXPECT_TRUE(valid(white));
}

// A loaded picture keeps only the box of its visible pixels. Drawn in every way the game draws
// (plain, clipped, tinted, mirrored, scaled, rotated) and tested for overlap, it must behave
// exactly like the whole picture made from the same pixels, whether its clear pixels are black
// or, as our generator makes them, carry the colour of the edge next to them (which filtering
// mixes into the edge).
TEST_F(RenderTest, TrimmedPictureDrawsAndOverlapsLikeTheWholeOne) {
  for (uint32_t clear : {0u, 0x20c0f000u}) {
    SCOPED_TRACE(clear ? "coloured clear pixels" : "black clear pixels");
    trimmedDrawsLikeWhole(clear);
  }
}

void RenderTest::trimmedDrawsLikeWhole(uint32_t clear) {
  const int w = 40, h = 30;
  std::vector<uint32_t> px(static_cast<size_t>(w * h), clear);
  for (int y = 18; y < 24; ++y)
    for (int x = 25; x < 33; ++x) px[static_cast<size_t>(y * w + x)] = x == 25 ? 0xff000080u : 0x20c0f0ffu;
  const std::string path = pmtest::makeTempDir("trim") + "/sprite.png";
  ASSERT_TRUE(detail::writePng(path, w, h, px));
  Image loaded = loadImage(path);
  Image whole = createImage(w, h, px);
  ASSERT_LT(detail::imageData(loaded)->pixels.size(), px.size()) << "the empty rest is not kept";
  EXPECT_EQ(imageWidth(loaded), w);
  EXPECT_EQ(imageHeight(loaded), h);
  midHandle(loaded);
  midHandle(whole);
  EXPECT_EQ(handleX(loaded), handleX(whole));

  const struct {
    const char* what;
    float sx, sy, rotation;
    Rect clip;
    float tint;
  } cases[] = {{"plain", 1, 1, 0, {}, 255},       {"clipped", 1, 1, 0, {108, 90, 4, 20}, 255},
               {"tinted", 1, 1, 0, {}, 90},        {"mirrored", -1, 1, 0, {}, 255},
               {"scaled", 2.5f, 1.5f, 0, {}, 255}, {"rotated", 1, 1, 33, {}, 255},
               {"flipped and turned", -1.5f, -0.5f, 200, {}, 255}};
  for (const auto& c : cases) {
    std::vector<uint32_t> shots[2];
    int n = 0;
    for (Image img : {loaded, whole}) {
      cls();
      setScale(c.sx, c.sy);
      setRotation(c.rotation);
      setClip(c.clip.x, c.clip.y, c.clip.w, c.clip.h);
      setColor(c.tint, 255, c.tint);
      drawImage(img, 100.5f, 90);
      resetState();
      ASSERT_TRUE(detail::render::readScreen(shots[n++]));
    }
    EXPECT_TRUE(shots[0] == shots[1]) << c.what;
    EXPECT_GT(std::count_if(shots[0].begin(), shots[0].end(), [](uint32_t p) { return p != blackPixel; }), 0)
        << c.what << ": nothing drawn";
    Image dot = createImage(1, 1, {0xffffffff});
    for (int y = 60; y < 130; y += 3)
      for (int x = 60; x < 160; x += 3) {
        const Placement at{100.5f, 90, c.sx, c.sy, c.rotation}, pointer{static_cast<float>(x), static_cast<float>(y)};
        ASSERT_EQ(imagesCollide(loaded, at, dot, pointer), imagesCollide(whole, at, dot, pointer))
            << c.what << " at " << x << "," << y;
      }
  }
}

// Shrunk below one half, a picture is drawn from a half-size copy of its visible pixels alone:
// the clear ring a loaded picture keeps (whatever its colour) neither shifts how the copy pairs
// the pixels nor fades its edge.
TEST_F(RenderTest, ShrunkPictureIsHalvedFromItsVisiblePixels) {
  const int w = 40, h = 30, x0 = 25, y0 = 17, vw = 9, vh = 7;
  std::vector<uint32_t> px(static_cast<size_t>(w * h), 0x20c0f000u), visible;
  for (int y = y0; y < y0 + vh; ++y)
    for (int x = x0; x < x0 + vw; ++x) {
      const uint32_t p = 0x10204000u | static_cast<uint32_t>(x * 9) << 24 | static_cast<uint32_t>(y * 5) << 16 | 0xffu;
      px[static_cast<size_t>(y * w + x)] = p;
      visible.push_back(p);
    }
  const std::string path = pmtest::makeTempDir("shrunk") + "/sprite.png";
  ASSERT_TRUE(detail::writePng(path, w, h, px));
  Image loaded = loadImage(path);
  Image alone = createImage(vw, vh, visible);
  midHandle(loaded);
  setHandle(alone, handleX(loaded) - x0, handleY(loaded) - y0);
  for (float degrees : {0.0f, 30.0f}) {
    std::vector<uint32_t> shots[2];
    int n = 0;
    for (Image img : {loaded, alone}) {
      cls();
      setScale(0.45f, -0.3f);
      setRotation(degrees);
      drawImage(img, 100.25f, 90.5f);
      resetState();
      ASSERT_TRUE(detail::render::readScreen(shots[n++]));
    }
    EXPECT_TRUE(shots[0] == shots[1]) << degrees << " degrees";
    EXPECT_GT(std::count_if(shots[0].begin(), shots[0].end(), [](uint32_t p) { return p != blackPixel; }), 3);
  }
}

// Pieces of a picture stretched or turned a hair and laid edge to edge (the chapter picture's
// tiles) show no seam: a filtered picture keeps its edges instead of fading them into what lies
// below.
TEST_F(RenderTest, FilteredPiecesLaidEdgeToEdgeShowNoSeam) {
  const uint32_t colour = 0x4080c0ffu;
  Image piece = solid(10, 10, colour);
  for (float scale : {1.5f, 0.8f, 2.0f, 1.0f}) {
    cls();
    setScale(scale, scale);
    setRotation(scale == 1.0f ? 0.01f : 0);
    drawImage(piece, 100, 100);
    drawImage(piece, 100 + 10 * scale, 100);
    resetState();
    const int seam = static_cast<int>(100 + 10 * scale);
    for (int x = seam - 2; x <= seam + 1; ++x)
      EXPECT_EQ(readPixel(x, 104), colour) << "scale " << scale << ", column " << x;
  }
}

TEST_F(RenderTest, PictureSqueezedToASliverDrawsNothing) {
  Image white = solid(8, 8, 0xffffffff);
  struct Case {
    float sx, sy, degrees;
  } cases[] = {{1e-12f, 1, 0}, {1, 1e-12f, 0}, {1e-12f, 1, 30}, {1, -1e-12f, 75}, {1e-30f, 0.7f, 10}};
  for (const auto& c : cases) {
    cls();
    setScale(c.sx, c.sy);
    setRotation(c.degrees);
    drawImage(white, 100, 100);
    for (int y = 90; y < 110; ++y)
      for (int x = 90; x < 110; ++x) ASSERT_EQ(readPixel(x, y), blackPixel) << c.sx << " " << c.sy << " " << c.degrees;
  }
}

// The clear of a frame may wait for what is drawn over it, but the frame must come out as if
// cleared first: what a solid picture covers shows the picture, everything else is black, never
// the frame before.
TEST_F(RenderTest, EveryFrameStartsBlackWhateverIsDrawnFirst) {
  Image white = solid(1024, 768, 0xffffffffu);
  Image quarter = solid(512, 384, 0x336699ffu);
  Image glass = solid(300, 100, 0xff000080u);
  const struct {
    const char* what;
    int blend;
    Image img;
    float x, y;
    Rect clip;
  } cases[] = {{"solid quarter", solidblend, quarter, 0, 0, {}},
               {"solid quarter off the tile grid", solidblend, quarter, 100, 50, {}},
               {"solid quarter under a clip", solidblend, quarter, 0, 0, {0, 0, 300, 200}},
               {"blended picture", alphablend, glass, 200, 300, {}},
               {"nothing", solidblend, 0, 0, 0, {}}};
  for (const auto& c : cases) {
    setBlend(solidblend);
    drawImage(white, 0, 0);  // the frame before
    resetState();
    cls();
    setBlend(c.blend);
    setClip(c.clip.x, c.clip.y, c.clip.w, c.clip.h);
    if (c.img) drawImage(c.img, c.x, c.y);
    resetState();
    std::vector<uint32_t> shot;
    ASSERT_TRUE(detail::render::readScreen(shot));
    for (int y = 0; y < 768; y += 7)
      for (int x = 0; x < 1024; x += 7) {
        const bool inside = c.img && x >= c.x && y >= c.y && x < c.x + imageWidth(c.img) &&
                            y < c.y + imageHeight(c.img) && x >= c.clip.x && y >= c.clip.y &&
                            x < c.clip.x + c.clip.w && y < c.clip.y + c.clip.h;
        const uint32_t want = !inside ? blackPixel : c.blend == solidblend ? 0x336699ffu : 0x800000ffu;
        ASSERT_EQ(shot[static_cast<size_t>(y) * 1024 + static_cast<size_t>(x)], want) << c.what << " at " << x << "," << y;
      }
  }
}
