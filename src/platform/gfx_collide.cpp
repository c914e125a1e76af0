// Pixel-exact overlap of two placed images. Each image maps to the screen as
//   screen = position + rotate(angle) * scale * (pixel - handle)
// (the same transform the renderer uses: clockwise degrees with y pointing down, negative scale
// mirrors). Every screen pixel inside both images' bounds is mapped back into each image and
// tested for alpha >= 128, sampling at the pixel centre.
#include <algorithm>
#include <cmath>

#include "platform/gfx_internal.h"

namespace pm::gfx {

namespace {

struct Placed {
  const detail::ImageData* img;
  float x, y, sx, sy, hx, hy, c, s;
  float minX, minY, maxX, maxY;
};

Placed place(const detail::ImageData& img, const Placement& p) {
  Placed q{&img, p.x, p.y, p.sx, p.sy, img.boxHx(), img.boxHy(), 0, 0, 0, 0, 0, 0};
  double radians = static_cast<double>(p.rotation) * 3.14159265358979323846 / 180.0;
  q.c = static_cast<float>(std::cos(radians));
  q.s = static_cast<float>(std::sin(radians));
  const float corners[4][2] = {{0, 0}, {static_cast<float>(img.w), 0},
                               {0, static_cast<float>(img.h)},
                               {static_cast<float>(img.w), static_cast<float>(img.h)}};
  q.minX = q.minY = 1e30f;
  q.maxX = q.maxY = -1e30f;
  for (const auto& corner : corners) {
    float dx = q.sx * (corner[0] - q.hx), dy = q.sy * (corner[1] - q.hy);
    float X = q.x + dx * q.c - dy * q.s, Y = q.y + dx * q.s + dy * q.c;
    q.minX = std::min(q.minX, X);
    q.maxX = std::max(q.maxX, X);
    q.minY = std::min(q.minY, Y);
    q.maxY = std::max(q.maxY, Y);
  }
  return q;
}

// Whether the screen point (X, Y) falls on a solid pixel of the placed image.
bool solidAt(const Placed& q, float X, float Y) {
  float ex = X - q.x, ey = Y - q.y;
  float dx = ex * q.c + ey * q.s, dy = -ex * q.s + ey * q.c;
  float u = dx / q.sx + q.hx, v = dy / q.sy + q.hy;
  if (!(u >= 0 && v >= 0)) return false;  // also catches NaN
  int iu = static_cast<int>(u), iv = static_cast<int>(v);
  if (iu >= q.img->w || iv >= q.img->h) return false;
  const uint32_t pixel = q.img->pixels[static_cast<size_t>(iv) * static_cast<size_t>(q.img->w) + static_cast<size_t>(iu)];
  return (pixel & 0xff) >= 128;
}

}  // namespace

bool imagesCollide(Image a, const Placement& pa, Image b, const Placement& pb) {
  const detail::ImageData* ia = detail::imageData(a);
  const detail::ImageData* ib = detail::imageData(b);
  if (!ia || !ib) return false;
  if (pa.sx == 0 || pa.sy == 0 || pb.sx == 0 || pb.sy == 0) return false;  // drawn as nothing
  Placed qa = place(*ia, pa), qb = place(*ib, pb);
  float left = std::max(qa.minX, qb.minX), right = std::min(qa.maxX, qb.maxX);
  float top = std::max(qa.minY, qb.minY), bottom = std::min(qa.maxY, qb.maxY);
  if (left >= right || top >= bottom) return false;
  // Keep the scan bounded whatever the placements: nothing beyond a few screens can be seen.
  left = std::max(left, -4096.0f);
  top = std::max(top, -4096.0f);
  right = std::min(right, 8192.0f);
  bottom = std::min(bottom, 8192.0f);
  int x0 = static_cast<int>(std::floor(left)), x1 = static_cast<int>(std::ceil(right));
  int y0 = static_cast<int>(std::floor(top)), y1 = static_cast<int>(std::ceil(bottom));
  for (int Y = y0; Y < y1; ++Y) {
    for (int X = x0; X < x1; ++X) {
      float cx = static_cast<float>(X) + 0.5f, cy = static_cast<float>(Y) + 0.5f;
      if (solidAt(qa, cx, cy) && solidAt(qb, cx, cy)) return true;
    }
  }
  return false;
}

}  // namespace pm::gfx
