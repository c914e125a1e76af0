#pragma once
// Where the 1024 x 768 picture lies in a window of another size (full screen on a larger
// desktop), and which picture pixel lies under a point of that window. The CPU-drawn window shows
// the picture through this transform and maps the pointer back through it; SDL's OpenGL renderer
// does the same for its window by its logical size.
#include "platform/gfx.h"

namespace pm::gfx {

// The picture scaled as large as fits whole, keeping its shape, centred; the rest is black bars.
Rect pictureArea(int windowW, int windowH);

struct PicturePoint {
  int x = 0, y = 0;     // the picture pixel: the nearest one for a point in a bar
  bool inside = false;  // the point lies on the picture, not in a bar
};
// The picture pixel under the point (x, y) of a window whose picture lies at `area`.
PicturePoint pictureAt(const Rect& area, int x, int y);

}  // namespace pm::gfx
