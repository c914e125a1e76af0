/*
 * Assigns every screen pixel to its nearest home point and derives one canvas size per piece. The
 * per-pixel owner map and the sizes are built together on first use and then shared by every
 * query. Mirrored layouts reuse the one unmirrored map: home and owner reflect their coordinates
 * instead of building a new map.
 */
#include "families/pictures/layout.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "families/levels/directions.h"

namespace dg::layout {

namespace {

// Index 0 is a placeholder so that piece numbers index the table directly; the nearest-point
// search starts at 1 and never considers it.
constexpr Point kHomes[kPieces + 1] = {
    {0, 0},     {116, 266}, {593, 301}, {166, 584}, {312, 118}, {256, 416}, {789, 339}, {452, 612},
    {198, 254}, {837, 77},  {676, 319}, {460, 508}, {906, 544}, {492, 82},  {96, 489},  {175, 701},
    {859, 591}, {760, 78},  {565, 610}, {979, 272}, {140, 77},  {456, 276}, {798, 227}, {709, 584},
};

struct Cells {
  std::vector<uint8_t> owner;  // unmirrored, row by row
  Size size[kPieces + 1];
};

const Cells& cells() {
  // A function-local static, so the full scan of screen pixels times kPieces distance tests runs
  // only once.
  static const Cells c = [] {
    Cells c;
    c.owner.resize(kScreenW * kScreenH);
    int x0[kPieces + 1], x1[kPieces + 1], y0[kPieces + 1], y1[kPieces + 1];
    // The bounds start inverted, so the first pixel a piece owns sets both its minimum and its
    // maximum.
    std::fill(x0, x0 + kPieces + 1, kScreenW);
    std::fill(y0, y0 + kPieces + 1, kScreenH);
    std::fill(x1, x1 + kPieces + 1, -1);
    std::fill(y1, y1 + kPieces + 1, -1);
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < kScreenW; ++x) {
        // Distances from the pixel centre, doubled to stay in integers; ties go to the lower
        // number, which keeps mirrored layouts exact mirrors.
        int best = 1;
        int64_t bestD = INT64_MAX;
        for (int i = 1; i <= kPieces; ++i) {
          // Doubling keeps the half-pixel exact: pixel x 115 against home x 116 gives dx = 231 -
          // 232 = -1.
          int64_t dx = 2 * x + 1 - 2 * kHomes[i].x, dy = 2 * y + 1 - 2 * kHomes[i].y;
          int64_t d = dx * dx + dy * dy;
          if (d < bestD) bestD = d, best = i;
        }
        c.owner[y * kScreenW + x] = static_cast<uint8_t>(best);
        x0[best] = std::min(x0[best], x);
        x1[best] = std::max(x1[best], x);
        y0[best] = std::min(y0[best], y);
        y1[best] = std::max(y1[best], y);
      }
    for (int i = 1; i <= kPieces; ++i) {
      int hx = kHomes[i].x, hy = kHomes[i].y;
      // Twice the larger reach from the home to either edge of the cell, with x1 + 1 as the
      // exclusive right edge. A home at x 116 whose cell spans columns 0..200 gets w = 2 *
      // max(116, 85) = 232.
      c.size[i] = {2 * std::max(hx - x0[i], x1[i] + 1 - hx), 2 * std::max(hy - y0[i], y1[i] + 1 - hy)};
    }
    return c;
  }();
  return c;
}

}  // namespace

Point home(int piece) { return kHomes[piece]; }

Direction chapterDirection(int chapter) { return {directionX(chapter), directionY(chapter)}; }

Point home(int piece, Direction d) {
  Point p = kHomes[piece];
  // Homes reflect about the screen edge, so x 116 becomes 908.
  if (d.x == -1) p.x = kScreenW - p.x;
  if (d.y == -1) p.y = kScreenH - p.y;
  return p;
}

int owner(int x, int y, Direction d) {
  // Pixel x covers [x, x+1), whose mirror is [W-1-x, W-x); this pairs with the homes reflected by
  // W - x.
  if (d.x == -1) x = kScreenW - 1 - x;
  if (d.y == -1) y = kScreenH - 1 - y;
  return cells().owner[y * kScreenW + x];
}

Size cellSize(int piece) { return cells().size[piece]; }

}  // namespace dg::layout
