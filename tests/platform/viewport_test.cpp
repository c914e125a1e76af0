// The picture in a window of another size: where it lies, and which picture pixel is under a
// point of the window.
#include "platform/viewport.h"

#include <gtest/gtest.h>

using namespace pm::gfx;

TEST(Viewport, PictureFillsTheWindowWholeAndCentred) {
  const struct {
    int w, h;
    Rect area;
  } cases[] = {
      {1024, 768, {0, 0, 1024, 768}},      // the window: drawn as it is
      {1920, 1080, {240, 0, 1440, 1080}},  // wide desktop: bars left and right
      {1280, 1024, {0, 32, 1280, 960}},    // tall desktop: bars above and below
      {1366, 768, {171, 0, 1024, 768}},    // as high: unscaled, odd bar widths
      {2048, 1536, {0, 0, 2048, 1536}},    // twice the size, no bars
      {800, 600, {0, 0, 800, 600}},        // smaller: scaled down
      {3440, 1440, {760, 0, 1920, 1440}},
      {1, 1, {0, 0, 1, 1}},                // never empty
  };
  for (const auto& c : cases) EXPECT_EQ(pictureArea(c.w, c.h), c.area) << c.w << "x" << c.h;
}

TEST(Viewport, PointMapsToThePicturePixelUnderIt) {
  const struct {
    int windowW, windowH, x, y;
    PicturePoint expected;
  } cases[] = {
      {1024, 768, 0, 0, {0, 0, true}},
      {1024, 768, 1023, 767, {1023, 767, true}},
      {1024, 768, 1024, 300, {1023, 300, false}},  // dragged out of the window
      {1024, 768, -5, -1, {0, 0, false}},
      {1920, 1080, 960, 540, {512, 384, true}},     // the middle stays the middle
      {1920, 1080, 240, 0, {0, 0, true}},           // the picture's first pixel
      {1920, 1080, 1679, 1079, {1023, 767, true}},  // and its last
      {1920, 1080, 239, 500, {0, 355, false}},      // the bar's last pixel: the edge, no press
      {1920, 1080, 177, 620, {0, 441, false}},      // deep in the left bar
      {1920, 1080, 1680, 620, {1023, 441, false}},  // the right bar
      {1920, 1080, 1919, 1079, {1023, 767, false}},
      {1920, 1080, 488, 869, {176, 618, true}},     // the scaled Options button of the menu
      {1280, 1024, 640, 10, {512, 0, false}},       // the bar above
      {1280, 1024, 640, 32, {512, 0, true}},
      {1280, 1024, 1279, 991, {1023, 767, true}},
      {1280, 1024, 1279, 992, {1023, 767, false}},  // the bar below
      {800, 600, 799, 599, {1023, 767, true}},
      {800, 600, 400, 300, {512, 384, true}},
  };
  for (const auto& c : cases) {
    const PicturePoint p = pictureAt(pictureArea(c.windowW, c.windowH), c.x, c.y);
    EXPECT_EQ(p.x, c.expected.x) << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
    EXPECT_EQ(p.y, c.expected.y) << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
    EXPECT_EQ(p.inside, c.expected.inside) << c.windowW << "x" << c.windowH << " at " << c.x << "," << c.y;
  }
}
