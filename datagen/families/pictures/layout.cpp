#include "families/pictures/layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "families/levels/directions.h"

namespace dg::layout {

namespace {

constexpr Point kHomes[kPieces + 1] = {
    {0, 0},     {116, 266}, {593, 301}, {166, 584}, {312, 118}, {256, 416}, {789, 339}, {452, 612},
    {198, 254}, {837, 77},  {676, 319}, {460, 508}, {906, 544}, {492, 82},  {96, 489},  {175, 701},
    {859, 591}, {760, 78},  {565, 610}, {979, 272}, {140, 77},  {456, 276}, {798, 227}, {709, 584},
};

struct Cells {
  std::vector<uint8_t> owner;  // unmirrored, row by row
  Size size[kPieces + 1];
  Size tile[kPieces + 1];
  std::vector<uint8_t> onTile[kPieces + 1];  // unmirrored, over each tile's canvas
};

// A pixel lies within `grow` of cell i when, for every other home j, it is at most `grow` beyond
// the perpendicular bisector of i and j (the cell's sides pushed out, corners mitred).
bool withinCell(int i, int x, int y, double grow) {
  double px = x + 0.5, py = y + 0.5;
  double di = (px - kHomes[i].x) * (px - kHomes[i].x) + (py - kHomes[i].y) * (py - kHomes[i].y);
  for (int j = 1; j <= kPieces; ++j) {
    if (j == i) continue;
    double dj = (px - kHomes[j].x) * (px - kHomes[j].x) + (py - kHomes[j].y) * (py - kHomes[j].y);
    double gap = std::hypot(kHomes[i].x - kHomes[j].x, kHomes[i].y - kHomes[j].y);
    if (di - dj > 2 * grow * gap) return false;
  }
  return true;
}

// The tile of piece i: its cell grown by kBleed, over the screen and kBleed beyond its edges.
void cutTileMask(Cells& c, int i, int x0, int y0, int x1, int y1) {
  const int hx = kHomes[i].x, hy = kHomes[i].y;
  auto inside = [&](int x, int y) {
    return x >= -kBleed && y >= -kBleed && x < kScreenW + kBleed && y < kScreenH + kBleed && withinCell(i, x, y, kBleed);
  };
  // Mitred corners reach past kBleed; look well around the cell.
  const int reach = 4 * kBleed;
  int tx0 = 1 << 20, tx1 = -(1 << 20), ty0 = 1 << 20, ty1 = -(1 << 20);
  for (int y = y0 - reach; y <= y1 + reach; ++y)
    for (int x = x0 - reach; x <= x1 + reach; ++x)
      if (inside(x, y)) tx0 = std::min(tx0, x), tx1 = std::max(tx1, x), ty0 = std::min(ty0, y), ty1 = std::max(ty1, y);
  Size t{2 * std::max(hx - tx0, tx1 + 1 - hx), 2 * std::max(hy - ty0, ty1 + 1 - hy)};
  c.tile[i] = t;
  c.onTile[i].assign(static_cast<size_t>(t.w) * t.h, 0);
  for (int y = 0; y < t.h; ++y)
    for (int x = 0; x < t.w; ++x) c.onTile[i][y * t.w + x] = inside(hx - t.w / 2 + x, hy - t.h / 2 + y);
}

const Cells& cells() {
  static const Cells c = [] {
    Cells c;
    c.owner.resize(kScreenW * kScreenH);
    int x0[kPieces + 1], x1[kPieces + 1], y0[kPieces + 1], y1[kPieces + 1];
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
      c.size[i] = {2 * std::max(hx - x0[i], x1[i] + 1 - hx), 2 * std::max(hy - y0[i], y1[i] + 1 - hy)};
      cutTileMask(c, i, x0[i], y0[i], x1[i], y1[i]);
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
  if (d.x == -1) p.x = kScreenW - p.x;
  if (d.y == -1) p.y = kScreenH - p.y;
  return p;
}

int owner(int x, int y, Direction d) {
  if (d.x == -1) x = kScreenW - 1 - x;
  if (d.y == -1) y = kScreenH - 1 - y;
  return cells().owner[y * kScreenW + x];
}

bool onTile(int piece, int x, int y, Direction d) {
  // The canvases are centred on the homes, so a mirrored tile is the mirrored canvas.
  if (d.x == -1) x = kScreenW - 1 - x;
  if (d.y == -1) y = kScreenH - 1 - y;
  const Cells& c = cells();
  Size t = c.tile[piece];
  int cx = x - (kHomes[piece].x - t.w / 2), cy = y - (kHomes[piece].y - t.h / 2);
  if (cx < 0 || cy < 0 || cx >= t.w || cy >= t.h) return false;
  return c.onTile[piece][cy * t.w + cx];
}

Size cellSize(int piece) { return cells().size[piece]; }
Size tileSize(int piece) { return cells().tile[piece]; }

}  // namespace dg::layout
