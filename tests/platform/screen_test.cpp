// The CPU-drawn screen draws again only where a frame differs from the one on show: every frame
// must come out exactly as if it were drawn whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"
#include "software_screen.h"

using namespace pm::gfx;
using detail::screen::Box;
using detail::screen::Draw;

namespace {

int64_t areaOf(const std::vector<Rect>& areas) {
  int64_t sum = 0;
  for (const Rect& r : areas) sum += int64_t{r.w} * r.h;
  return sum;
}

bool covers(const std::vector<Rect>& areas, const Box& b) {
  // Every pixel of b lies in one of the areas (checked on a grid, b is small here).
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      const bool in = std::any_of(areas.begin(), areas.end(), [&](const Rect& r) {
        return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h;
      });
      if (!in) return false;
    }
  return true;
}

Draw drawAt(Image image, int x, int y, int w = 20, int h = 20) {
  Draw d;
  d.image = image;
  d.x = static_cast<float>(x), d.y = static_cast<float>(y);
  d.left = x, d.top = y;
  d.box = Box{x, y, x + w, y + h};
  return d;
}

std::vector<Draw> row(int n) {
  std::vector<Draw> draws;
  for (int i = 0; i < n; ++i) draws.push_back(drawAt(i + 1, 40 * i, 100));
  return draws;
}

}  // namespace

TEST(ChangedAreas, OnlyWhatChangedIsDrawnAgain) {
  const std::vector<Draw> before = row(20);
  EXPECT_TRUE(detail::screen::changedAreas(before, before).empty());

  struct Case {
    const char* what;
    std::vector<Draw> after;
    std::vector<Box> mustCover;
    int64_t atMost;
  };
  std::vector<Case> cases;
  {
    std::vector<Draw> moved = before;
    moved[5] = drawAt(6, 203, 300);
    cases.push_back({"one draw moved", moved, {before[5].box, moved[5].box}, 2 * 400});
  }
  {
    std::vector<Draw> fewer = before;
    fewer.erase(fewer.begin() + 3);
    cases.push_back({"one draw left out: those after it still match", fewer, {before[3].box}, 400});
  }
  {
    std::vector<Draw> more = before;
    more.insert(more.begin() + 7, drawAt(99, 500, 500));
    cases.push_back({"one draw added", more, {Box{500, 500, 520, 520}}, 400});
  }
  {
    std::vector<Draw> faded = before;
    faded[0].a = 128;
    faded[19].clip = Rect{0, 0, 770, 768};
    cases.push_back({"alpha and clip count", faded, {before[0].box, before[19].box}, 2 * 400});
  }
  {
    std::vector<Draw> empty;
    cases.push_back({"nothing drawn", empty, {before[0].box, before[19].box}, 20 * 400});
  }
  for (const Case& c : cases) {
    const std::vector<Rect> areas = detail::screen::changedAreas(before, c.after);
    for (const Box& b : c.mustCover) EXPECT_TRUE(covers(areas, b)) << c.what;
    EXPECT_LE(areaOf(areas), c.atMost) << c.what;
    // And the other way round: what appears must be drawn as what goes.
    const std::vector<Rect> back = detail::screen::changedAreas(c.after, before);
    for (const Box& b : c.mustCover) EXPECT_TRUE(covers(back, b)) << c.what << " (back)";
  }
}

TEST(ChangedAreas, ChangesOverMostOfTheScreenDrawItWhole) {
  std::vector<Draw> before, after;
  for (int i = 0; i < 12; ++i) {
    before.push_back(drawAt(1, 0, 64 * i, 1024, 64));
    after.push_back(drawAt(2, 0, 64 * i, 1024, 64));
  }
  const std::vector<Rect> areas = detail::screen::changedAreas(before, after);
  ASSERT_EQ(areas.size(), 1u);
  EXPECT_EQ(areas[0], (Rect{0, 0, 1024, 768}));
}

namespace {

class CpuScreenTest : public pmtest::SoftwareScreen {
 protected:
  std::mt19937 rng{20261214};
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }

  // Opaque, translucent and holed pictures, some large.
  Image picture(int w, int h) { return createImage(w, h, pixels(w, h)); }
  std::vector<uint32_t> pixels(int w, int h) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * static_cast<size_t>(h));
    const int kind = pick(0, 2);
    for (size_t i = 0; i < px.size(); ++i) {
      const uint32_t colour = static_cast<uint32_t>(pick(0, 0xffffff)) << 8;
      const uint32_t alpha = kind == 0 ? 255 : kind == 1 ? static_cast<uint32_t>(pick(0, 255)) : (i % 7 < 3 ? 0 : 255);
      px[i] = colour | alpha;
    }
    return px;
  }

  struct Step {
    Image img;
    float x, y, sx, sy, rotation, alpha;
    int blend, r;
    Rect clip;
  };
  Step randomStep(const std::vector<Image>& pictures) {
    Step s{pictures[static_cast<size_t>(pick(0, static_cast<int>(pictures.size()) - 1))],
           static_cast<float>(pick(-50, 1000)), static_cast<float>(pick(-50, 740)), 1, 1, 0, 1, pick(1, 3), 255, Rect{}};
    if (pick(0, 2) == 0) {
      s.sx = static_cast<float>(pick(-150, 150)) / 50, s.sy = static_cast<float>(pick(5, 150)) / 50;
      s.rotation = static_cast<float>(pick(0, 359));
    }
    if (pick(0, 3) == 0) s.alpha = static_cast<float>(pick(0, 100)) / 100;
    if (pick(0, 3) == 0) s.r = pick(0, 255);
    if (pick(0, 4) == 0) s.clip = Rect{pick(0, 500), pick(0, 400), pick(1, 500), pick(1, 360)};
    return s;
  }
  static void draw(const Step& s) {
    setBlend(s.blend);
    setAlpha(s.alpha);
    setColor(static_cast<float>(s.r), 255, 255);
    setScale(s.sx, s.sy);
    setRotation(s.rotation);
    setClip(s.clip.x, s.clip.y, s.clip.w, s.clip.h);
    drawImage(s.img, s.x, s.y);
    resetState();
  }
  static std::vector<uint32_t> shot() {
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(detail::render::readScreen(pixels));
    return pixels;
  }
};

}  // namespace

// Frames that repeat most of their draws with a few moved, changed, added or left out, read
// back mid-frame now and then, and sometimes freeing a picture they drew: each must equal the
// same frame drawn whole.
TEST_F(CpuScreenTest, EachFrameEqualsTheSameFrameDrawnWhole) {
  std::vector<Image> pictures;
  for (int k = 0; k < 10; ++k) pictures.push_back(picture(pick(1, 90), pick(1, 90)));
  pictures.push_back(picture(512, 384));
  std::vector<Step> steps;
  for (int k = 0; k < 60; ++k) steps.push_back(randomStep(pictures));
  int partlyDrawn = 0;
  for (int frame = 0; frame < 80; ++frame) {
    for (int change = pick(0, 6); change > 0; --change) {
      const size_t at = static_cast<size_t>(pick(0, static_cast<int>(steps.size()) - 1));
      switch (pick(0, 3)) {
        case 0: steps[at].x += static_cast<float>(pick(-3, 3)), steps[at].y += 1.5f; break;
        case 1: steps.erase(steps.begin() + static_cast<long>(at)); break;
        case 2: steps.insert(steps.begin() + static_cast<long>(at), randomStep(pictures)); break;
        default: steps[at] = randomStep(pictures); break;
      }
    }
    const bool readMidFrame = frame % 9 == 4, freeOne = frame % 13 == 6;
    Image doomed = 0;
    const std::vector<uint32_t> doomedPixels = pixels(40, 30);
    if (freeOne) {
      doomed = createImage(40, 30, doomedPixels);
      steps.insert(steps.begin() + 10, Step{doomed, 300, 300, 1, 1, 0, 1, alphablend, 255, Rect{}});
    }
    auto drawFrame = [&] {
      cls();
      for (size_t k = 0; k < steps.size(); ++k) {
        draw(steps[k]);
        if (readMidFrame && k == steps.size() / 2) (void)readPixel(300, 300);
      }
    };
    drawFrame();
    if (freeOne) freeImage(doomed);  // after its draw, before the frame is shown
    flip();
    const int64_t drawn = areaOf(detail::screen::takeDrawnAreas());
    if (drawn < int64_t{screenWidth} * screenHeight) ++partlyDrawn;
    const std::vector<uint32_t> incremental = shot();

    // The freed picture's twin stands in for it in the frame drawn whole.
    if (freeOne) steps[10].img = createImage(40, 30, doomedPixels);
    detail::screen::forget();
    cls();
    for (const Step& s : steps) draw(s);
    ASSERT_EQ(shot(), incremental) << "frame " << frame;
    if (freeOne) steps.erase(steps.begin() + 10);
  }
  EXPECT_GT(partlyDrawn, 40);  // most frames were drawn only where they changed
}

// A frame that is not cleared keeps what is on the screen and draws over it.
TEST_F(CpuScreenTest, DrawingWithoutAClearAddsToTheFrameOnShow) {
  std::vector<uint32_t> red(100, 0xff0000ffu), glass(100, 0x0000ff80u);
  Image a = createImage(10, 10, red), b = createImage(10, 10, glass);
  drawImage(a, 10, 10);
  flip();
  drawImage(b, 15, 10);
  flip();
  EXPECT_EQ(readPixel(12, 12), 0xff0000ffu);
  EXPECT_EQ(readPixel(17, 12), 0x7f0080ffu);
  EXPECT_EQ(readPixel(22, 12), 0x000080ffu);
  cls();
  flip();
  EXPECT_EQ(readPixel(12, 12), 0x000000ffu);
}
