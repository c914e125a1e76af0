// Draws of the canvas, plain and scaled or turned: the fast paths (vector lanes where the
// processor has them) make exactly the pixels of the one-pixel-at-a-time arithmetic.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"

using namespace pm::gfx;
using pm::gfx::detail::ImageData;
namespace canvas = pm::gfx::detail::canvas;

namespace {

// Each kind of picture makes the samplers meet a different edge: alpha bands, colour left under
// clear pixels, an offset inside a larger frame, or too few pixels for full taps.
enum class Picture {
  mixed,     // clear, opaque and translucent areas, opaque up to its edges
  speckled,  // every pixel random, many with alpha 0 but colour left in them
  trimmed,   // the kept box of a larger picture, so the edge rule clamps inside the picture
  tiny,      // 3 x 2
  line,      // one pixel high: no sample has all four taps inside
};

// Builds a picture from rng, so a fixed seed repeats it. The large kinds are 37 to 76 wide and 29
// to 68 high, and the small ones are 3 wide. Each pixel holds its colour in the top three bytes
// and its alpha in the low byte.
ImageData makePicture(Picture kind, std::mt19937& rng) {
  ImageData img;
  const bool small = kind == Picture::tiny || kind == Picture::line;
  img.w = small ? 3 : 37 + static_cast<int>(rng() % 40);
  img.h = kind == Picture::line ? 1 : kind == Picture::tiny ? 2 : 29 + static_cast<int>(rng() % 40);
  img.pixels.resize(static_cast<size_t>(img.w) * static_cast<size_t>(img.h));
  for (int y = 0; y < img.h; ++y)
    for (int x = 0; x < img.w; ++x) {
      const uint32_t colour = static_cast<uint32_t>(rng()) & 0xffffff00u;
      uint32_t alpha = rng() & 0xff;
      if (kind == Picture::mixed || kind == Picture::trimmed) {
        // Bands: clear, opaque, translucent, and a ramp through every alpha.
        const int band = (x / 7 + y / 5) % 4;
        // For example x 14, y 5 gives band (2 + 1) % 4 = 3, so its alpha is the ramp (14 × 7 + 5)
        // & 0xff = 103.
        const uint32_t ramp = static_cast<uint32_t>(x * 7 + y) & 0xff;
        alpha = band == 0 ? 0 : band == 1 ? 255 : band == 2 ? 1 + rng() % 254 : ramp;
      } else if (kind == Picture::speckled && rng() % 3 == 0) {
        alpha = 0;
      }
      // Outside speckled, a clear pixel is stored as 0, so only speckled pictures keep colour
      // behind alpha 0.
      img.pixels[static_cast<size_t>(y) * static_cast<size_t>(img.w) + static_cast<size_t>(x)] =
          alpha == 0 && kind != Picture::speckled ? 0 : colour | alpha;
    }
  img.fullW = img.w, img.fullH = img.h;
  // A trimmed picture stands at 5, 3 inside a frame 12 wider and 4 taller, and its handle is the
  // frame's centre: w 50 gives fullW 62 and hx 31.
  if (kind == Picture::trimmed) {
    img.ox = 5, img.oy = 3;
    img.fullW = img.w + 12, img.fullH = img.h + 4;
  }
  img.hx = static_cast<float>(img.fullW) / 2, img.hy = static_cast<float>(img.fullH) / 2;
  return img;
}

// These are the tint r, g, b, the overall alpha a and the blend mode passed to each draw.
struct Mode {
  const char* name;
  uint8_t r, g, b, a;
  int blend;
};

const Mode modes[] = {
    {"plain", 255, 255, 255, 255, alphablend},     {"faded", 255, 255, 255, 97, alphablend},
    {"tinted", 200, 90, 255, 255, alphablend},     {"tinted faded", 13, 250, 128, 200, alphablend},
    {"light", 255, 255, 255, 255, lightblend},     {"light faded", 180, 255, 60, 41, lightblend},
    {"solid", 255, 255, 255, 255, solidblend},     {"solid tinted", 230, 230, 230, 255, solidblend},
    {"alpha 1 of 255", 255, 255, 255, 1, alphablend},
};

struct Case {
  const char* name;
  Picture picture;
  Placement at;
  Rect clip;
};

// Rows are 173 pixels apart though only 160 are drawn, so each row has 13 columns that the draws
// must leave alone. Because 173 is odd, three rows in four start off a multiple of four pixels.
constexpr int screenW = 160, screenH = 120, pitch = 173;
const Rect whole{0, 0, screenW, screenH};

// Negative scales mirror the picture. Clips are left, top, width and height, so whole is 0, 0,
// 160, 120.
const Case cases[] = {
    {"slightly scaled and turned", Picture::mixed, {80, 60, 1.05f, 1.05f, 17.3f}, whole},
    {"enlarged", Picture::mixed, {80, 60, 2.7f, 1.9f, 0}, whole},
    {"shrunk", Picture::mixed, {80, 60, 0.71f, 0.6f, 0}, whole},
    {"below one half (the half-size copy)", Picture::mixed, {80, 60, 0.3f, 0.45f, 33}, whole},
    {"far below one half", Picture::speckled, {80, 60, 0.07f, 0.11f, 200}, whole},
    {"a quarter turn", Picture::mixed, {80, 60, 1, 1, 90}, whole},
    {"a quarter turn, scaled", Picture::speckled, {81, 59, 1.5f, 1.5f, -90}, whole},
    {"half a turn", Picture::mixed, {80, 60, 1, 1, 180}, whole},
    {"odd angle", Picture::speckled, {80.3f, 59.7f, 1.3f, 0.8f, 251.9f}, whole},
    {"mirrored across, scaled", Picture::mixed, {80, 60, -1.2f, 1.2f, 0}, whole},
    {"mirrored both ways, turned", Picture::mixed, {80, 60, -0.9f, -1.4f, 41}, whole},
    {"only mirrored (not filtered)", Picture::mixed, {80, 60, -1, 1, 0}, whole},
    {"turning thin (the menu's rain)", Picture::mixed, {80, 60, 0.04f, 0.9f, 0}, whole},
    {"trimmed picture, turned", Picture::trimmed, {80, 60, 1.1f, 1.1f, 63}, whole},
    {"trimmed picture, enlarged", Picture::trimmed, {80, 60, 2.2f, 2.2f, 0}, whole},
    {"clipped", Picture::mixed, {80, 60, 1.7f, 1.7f, 12}, {37, 21, 51, 63}},
    {"clip of odd width", Picture::speckled, {80, 60, 1.3f, 1.1f, 5}, {79, 10, 3, 90}},
    {"partly off the left and top", Picture::mixed, {3, -4, 1.4f, 1.4f, 28}, whole},
    {"partly off the right and bottom", Picture::speckled, {158, 117, 1.2f, 0.9f, 300}, whole},
    {"larger than the screen", Picture::mixed, {80, 60, 6.5f, 6.5f, 7}, whole},
    {"tiny picture enlarged", Picture::tiny, {80, 60, 20, 20, 10}, whole},
    {"one pixel high", Picture::line, {80, 60, 15, 15, 30}, whole},
};

std::vector<uint32_t> randomScreen(std::mt19937& rng) {
  // Random bytes everywhere, the unused alpha byte too: an untouched pixel must stay as it was.
  std::vector<uint32_t> screen(static_cast<size_t>(pitch) * screenH);
  for (uint32_t& p : screen) p = static_cast<uint32_t>(rng());
  return screen;
}

::testing::AssertionResult sameScreens(const std::vector<uint32_t>& fast, const std::vector<uint32_t>& reference) {
  const auto differ = std::mismatch(fast.begin(), fast.end(), reference.begin());
  if (differ.first == fast.end()) return ::testing::AssertionSuccess();
  // An index turns into x and y by the pitch: index 200 is x 27, y 1.
  const auto at = static_cast<size_t>(differ.first - fast.begin());
  std::ostringstream text;
  text << "first at x " << at % pitch << " y " << at / pitch << ": " << std::hex << *differ.first << " instead of "
       << *differ.second;
  return ::testing::AssertionFailure() << text.str();
}

}  // namespace

// 22 cases, 9 modes and 3 variants give 594 draws, each compared pixel for pixel. The fixed seed
// makes a failure repeat with the same pictures and screens.
TEST(CanvasTransformTest, FastPathMakesExactlyTheReferencePixels) {
  std::mt19937 rng(20240917);
  for (const Case& c : cases)
    for (const Mode& mode : modes)
      for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(std::string(c.name) + ", " + mode.name + ", variant " + std::to_string(variant));
        ImageData img = makePicture(c.picture, rng);
        // Each variant moves and turns the draw a little, so the samples fall between pixels
        // at other fractions.
        Placement at = c.at;
        // Variant 2 moves x by +0.74 and y by -0.42.
        at.x += static_cast<float>(variant) * 0.37f;
        at.y -= static_cast<float>(variant) * 0.21f;
        // Only angles other than 0, ±90 and 180 gain 11.1 degrees per variant, so 251.9 becomes
        // 274.1 in variant 2 while quarter and half turns stay exact.
        if (at.rotation != 0 && at.rotation != 90 && at.rotation != -90 && at.rotation != 180)
          at.rotation += static_cast<float>(variant) * 11.1f;
        const std::vector<uint32_t> before = randomScreen(rng);
        // Both paths start from the same random screen, so any pixel that one touches and the
        // other does not shows up as a difference.
        std::vector<uint32_t> fast = before, reference = before;
        canvas::transformBlit(img, {fast.data(), pitch, screenW, screenH}, at, c.clip, mode.r, mode.g, mode.b,
                              mode.a, mode.blend);
        canvas::transformBlitReference(img, {reference.data(), pitch, screenW, screenH}, at, c.clip, mode.r,
                                       mode.g, mode.b, mode.a, mode.blend);
        ASSERT_TRUE(sameScreens(fast, reference));
        // Without this check, a draw that misses the screen entirely would pass trivially.
        EXPECT_NE(reference, before) << "the draw must show on the screen";
        // Columns 160 to 172 lie past the width but inside each row's pitch.
        for (int y = 0; y < screenH; ++y)
          for (int x = screenW; x < pitch; ++x)
            ASSERT_EQ(fast[static_cast<size_t>(y * pitch + x)], before[static_cast<size_t>(y * pitch + x)])
                << "beyond the screen's width";
      }
}

TEST(CanvasTransformTest, ClearPictureLeavesTheScreenUntouched) {
  // Colour in every pixel but alpha 0 everywhere: no draw but a solid one changes any byte.
  std::mt19937 rng(7);
  ImageData img;
  img.w = 64, img.h = 48;
  img.fullW = img.w, img.fullH = img.h;
  img.hx = 32, img.hy = 24;
  for (int i = 0; i < img.w * img.h; ++i) img.pixels.push_back(static_cast<uint32_t>(rng()) & 0xffffff00u);
  for (const Mode& mode : modes) {
    // Solid draws are skipped here, because they write pixels whatever their alpha.
    if (mode.blend == solidblend) continue;
    SCOPED_TRACE(mode.name);
    const std::vector<uint32_t> before = randomScreen(rng);
    std::vector<uint32_t> screen = before;
    canvas::transformBlit(img, {screen.data(), pitch, screenW, screenH}, {80, 60, 1.6f, 1.6f, 21}, whole, mode.r,
                          mode.g, mode.b, mode.a, mode.blend);
    // Tinted, faded and light modes must all leave every byte as it was, the unused top byte
    // included.
    EXPECT_EQ(screen, before);
  }
}

namespace {

// Rows of runs of every length from 1 to 17 (so runs end at every offset from a group of four),
// each clear, opaque or translucent, the clear ones with colour left in them.
ImageData makeRunPicture(std::mt19937& rng) {
  // Run lengths climb from 2 up to 17, then start again at 1, across the flattened pixel list, so
  // runs cross row ends. The first run is 2 long because left starts at 1: the first pixel brings
  // it to 0, which sets length to 1 % 17 + 1.
  ImageData img;
  img.w = 71, img.h = 23;
  img.pixels.resize(static_cast<size_t>(img.w) * static_cast<size_t>(img.h));
  int length = 1, kind = 0, left = 1;
  for (uint32_t& p : img.pixels) {
    if (--left == 0) {
      length = length % 17 + 1, left = length;
      // Each run draws its kind: 0 is clear, 1 is opaque, and 2 takes a random alpha from 1 to
      // 254.
      kind = static_cast<int>(rng() % 3);
    }
    const uint32_t colour = static_cast<uint32_t>(rng()) & 0xffffff00u;
    p = colour | (kind == 0 ? 0 : kind == 1 ? 255 : 1 + rng() % 254);
  }
  img.fullW = img.w, img.fullH = img.h;
  return img;
}

struct PlainCase {
  const char* name;
  int left, top;
  Rect clip;
};

// These placements and clips start and end runs at odd columns and cut them at every screen edge.
const PlainCase plainCases[] = {
    {"whole", 40, 30, whole},
    {"at an odd column", 41, 31, whole},
    {"clipped at odd columns", 17, 9, {23, 12, 37, 11}},
    {"clip one column wide", 20, 20, {45, 0, 1, screenH}},
    {"partly off the left and top", -13, -7, whole},
    {"partly off the right and bottom", screenW - 29, screenH - 11, whole},
};

}  // namespace

TEST(CanvasBlitTest, FastPathMakesExactlyTheReferencePixels) {
  std::mt19937 rng(20241214);
  for (const PlainCase& c : plainCases)
    for (const Mode& mode : modes)
      for (int variant = 0; variant < 3; ++variant) {
        SCOPED_TRACE(std::string(c.name) + ", " + mode.name + ", variant " + std::to_string(variant));
        ImageData img = makeRunPicture(rng);
        const std::vector<uint32_t> before = randomScreen(rng);
        std::vector<uint32_t> fast = before, reference = before;
        // Each variant shifts the draw one column right and one row up, so "at an odd column"
        // gives left 43, top 29 in variant 2.
        const int left = c.left + variant, top = c.top - variant;
        canvas::blit(img, {fast.data(), pitch, screenW, screenH}, left, top, c.clip, mode.r, mode.g, mode.b, mode.a,
                     mode.blend);
        canvas::blitReference(img, {reference.data(), pitch, screenW, screenH}, left, top, c.clip, mode.r, mode.g,
                              mode.b, mode.a, mode.blend);
        ASSERT_TRUE(sameScreens(fast, reference));
        EXPECT_NE(reference, before) << "the draw must show on the screen";
      }
}

TEST(CanvasBlitTest, BlendMatchesTheReferenceForEverySourceScreenAndAlpha) {
  // Red runs through every source value across and every screen value down, once for each alpha:
  // all 16.7 million (source, screen, alpha) triples. Green and blue take other pairings.
  constexpr int side = 256;
  std::mt19937 rng(99);
  ImageData img;
  img.w = side, img.h = side;
  img.fullW = side, img.fullH = side;
  img.pixels.resize(side * side);
  std::vector<uint32_t> before(side * side);
  // The screen keeps red in bits 16 to 23 with a random top byte, while the picture keeps red in
  // its top byte and alpha in its low byte. Screen red is y, green is 255 - x and blue is x ^ y.
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x)
      before[static_cast<size_t>(y * side + x)] = (static_cast<uint32_t>(rng()) & 0xff000000u) |
                                                  static_cast<uint32_t>(y << 16 | (255 - x) << 8 | (x ^ y));
  // Each pass keeps the screen and rewrites the picture with the next alpha. With a white, opaque
  // alphablend draw, only the blend itself is compared.
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x)
        img.pixels[static_cast<size_t>(y * side + x)] =
            static_cast<uint32_t>(x << 24 | y << 16 | ((x + y) & 0xff) << 8 | alpha);
    // The pixels have just changed, so the flag is cleared for blit to rebuild its runs rather
    // than reuse those of the previous alpha.
    img.runsBuilt = false;
    std::vector<uint32_t> fast = before, reference = before;
    canvas::blit(img, {fast.data(), side, side, side}, 0, 0, {0, 0, side, side}, 255, 255, 255, 255, alphablend);
    canvas::blitReference(img, {reference.data(), side, side, side}, 0, 0, {0, 0, side, side}, 255, 255, 255, 255,
                          alphablend);
    // The check stops at the first differing pixel and names it: index i is source red i % 256 and
    // screen red i / 256.
    for (size_t i = 0; i < fast.size(); ++i)
      ASSERT_EQ(fast[i], reference[i]) << "alpha " << alpha << ", source red " << i % side << ", screen red "
                                       << i / side;
  }
}
