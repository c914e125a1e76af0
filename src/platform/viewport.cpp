#include "platform/viewport.h"

#include <algorithm>

namespace pm::gfx {

namespace {

// The picture pixel under the middle of window pixel v along one axis, where the picture of
// `size` pixels lies `length` window pixels long from `from`; -1 or `size` off the picture.
int toPicture(int v, int from, int length, int size) {
  const long long twice = (2 * (static_cast<long long>(v) - from) + 1) * size;
  const long long p = twice >= 0 ? twice / (2LL * length) : -1;
  return static_cast<int>(std::min<long long>(p, size));
}

}  // namespace

Rect pictureArea(int windowW, int windowH) {
  if (windowW <= 0 || windowH <= 0) return Rect{};
  const double scale = std::min(static_cast<double>(windowW) / screenWidth,
                                static_cast<double>(windowH) / screenHeight);
  const int w = std::max(1, static_cast<int>(screenWidth * scale));
  const int h = std::max(1, static_cast<int>(screenHeight * scale));
  return Rect{(windowW - w) / 2, (windowH - h) / 2, w, h};
}

PicturePoint pictureAt(const Rect& area, int x, int y) {
  if (area.w <= 0 || area.h <= 0) return PicturePoint{std::clamp(x, 0, screenWidth - 1), std::clamp(y, 0, screenHeight - 1), false};
  const int px = toPicture(x, area.x, area.w, screenWidth);
  const int py = toPicture(y, area.y, area.h, screenHeight);
  PicturePoint p;
  p.inside = px >= 0 && px < screenWidth && py >= 0 && py < screenHeight;
  p.x = std::clamp(px, 0, screenWidth - 1);
  p.y = std::clamp(py, 0, screenHeight - 1);
  return p;
}

}  // namespace pm::gfx
