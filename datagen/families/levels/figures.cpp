/*
 * Defines the figure shapes for level layouts and turns a Design into a coloured Grid. Each figure
 * is a predicate on a cell's offset from centre column 10, its row (row 1 at the top) and the
 * board depth; because it only sees the absolute offset, every shape is mirror-symmetric. layout
 * marks the cells the named figure covers, adds support stones until every stone hangs from the
 * row above, gives each stone a colour index from the design's pattern, maps the indices through a
 * rotated nine-colour order, and for puzzle designs recolours cells until puzzleProblems reports
 * nothing touching.
 */
#include "families/levels/figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "toolkit/rng.h"

namespace dg {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Projects the point onto the segment and clamps t to 0..1 so the nearest point stays between the
// ends; a zero-length segment measures to its first end. Example: point (0, 1) against (0, 0)-(2,
// 0) gives t = 0 and distance 1.
double segDist(double px, double py, double x1, double y1, double x2, double y2) {
  double vx = x2 - x1, vy = y2 - y1, wx = px - x1, wy = py - y1;
  double len = vx * vx + vy * vy;
  double t = len > 0 ? std::clamp((wx * vx + wy * vy) / len, 0.0, 1.0) : 0.0;
  return std::hypot(px - (x1 + t * vx), py - (y1 + t * vy));
}

// A polyline of strokes in the right half; the left half mirrors it.
bool strokes(double ax, double r, std::initializer_list<double> pts, double width) {
  // pts holds x, y pairs in (offset, row) units; the first pair starts the polyline and each later
  // pair ends one segment. A cell is inside when it lies within width of any segment.
  auto p = pts.begin();
  double x0 = *p++, y0 = *p++;
  while (p != pts.end()) {
    double x1 = *p++, y1 = *p++;
    if (segDist(ax, r, x0, y0, x1, y1) <= width) return true;
    x0 = x1;
    y0 = y1;
  }
  return false;
}

// Middle row of a board whose rows run 1..rows: 7 rows give 4, 8 rows give 4.5.
double mid(int rows) { return (rows + 1) / 2.0; }

// Letter strokes: two stones wide, a little bolder on deep boards.
double stroke(int rows) { return 1.05 + std::max(0, rows - 7) * 0.08; }

// A five-pointed star, one point up.
bool star(double ax, double r, int rows) {
  // Outer radius is half the board depth, the inner points sit at 0.45 of it, and the centre lies
  // 0.6 of a row below that radius.
  double R = rows / 2.0, cy = R + 0.6, ri = R * 0.45;
  double px = ax, py = cy - r;  // y up
  double vx[10], vy[10];
  // Ten vertices every 36 degrees, alternating outer and inner radius; vertex 0 (sin 0, cos 1) is
  // the upper point.
  for (int i = 0; i < 10; ++i) {
    double a = i * kPi / 5, rad = i % 2 ? ri : R;
    vx[i] = rad * std::sin(a);
    vy[i] = rad * std::cos(a);
  }
  // Even-odd ray test: each edge that crosses the point's height to its right toggles inside.
  bool inside = false;
  for (int i = 0, j = 9; i < 10; j = i++)
    if ((vy[i] > py) != (vy[j] > py) && px < (vx[j] - vx[i]) * (py - vy[i]) / (vy[j] - vy[i]) + vx[i])
      inside = !inside;
  return inside;
}

// Each entry gives a name, two numbers, the flag layout reads as threads, and the predicate.
// Funnel example: n = 5, row 5 allows offset 9.5 * 1 / 5 = 1.9, so only columns 8..12.
const std::vector<Figure> kFigures = {
    {"block", 2, 14, false, [](double, double r, int n) { return r <= n; }},
    {"funnel", 3, 14, false, [](double ax, double r, int n) { return ax <= 9.5 * (n - r + 1) / n; }},
    {"tent", 3, 10, false, [](double ax, double r, int n) { return r <= n && ax <= r - 0.5; }},
    {"diamond", 5, 14, true,
     [](double ax, double r, int n) { return ax + std::fabs(r - mid(n)) <= mid(n) - 0.5; }},
    {"heart", 6, 14, false,
     [](double ax, double r, int n) {
       // Heart curve (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0 with y flipped, so the lobes are at the top
       // and the cusp points down; the cap on sx limits the half-width to about 8.8 columns.
       double sy = (n - 1) / 2.25, cy = 1 + 1.25 * sy, sx = std::min(8.8 / 1.14, sy * 1.15);
       double x = ax / sx, y = (cy - r) / sy;
       double q = x * x + y * y - 1;
       return q * q * q - x * x * y * y * y <= 0;
     }},
    {"ring", 6, 14, false,
     [](double ax, double r, int n) {
       // Radius is capped at 9.2 columns and the band is 2.3 wide.
       double R = std::min(n / 2.0, 9.2), cy = R + 0.5, d = std::hypot(ax, r - cy);
       return d <= R && d >= R - 2.3;
     }},
    {"hem", 3, 14, false,
     [](double ax, double r, int n) {
       // Bottom edge is scalloped with a 6-column period: offset 0 rises by a rows, offset 3
       // reaches row n.
       double a = std::min(3.0, n / 2.0);
       return r <= n - a * (1 + std::cos(ax * 2 * kPi / 6)) / 2;
     }},
    {"arches", 5, 14, false,
     [](double ax, double r, int n) {
       // A filled block with two half-discs of radius rho cut from its bottom edge, centred at
       // offsets 0 and 6.
       if (r > n) return false;
       double rho = std::min(2.6, n * 0.45);
       for (double c : {0.0, 6.0})
         if (std::hypot(ax - c, r - (n + 0.5)) < rho) return false;
       return true;
     }},
    {"vee", 5, 14, false,
     [](double ax, double r, int n) { return strokes(ax, r, {0, double(n), 6.5, 1}, stroke(n)); }},
    {"double-u", 6, 14, false,
     [](double ax, double r, int n) { return strokes(ax, r, {0, 2.5, 4.3, double(n), 8.2, 1}, stroke(n)); }},
    {"wye", 6, 14, false,
     [](double ax, double r, int n) {
       // The stem runs from the bottom centre up to 0.55 of the depth, then out to the top corner.
       double c = n * 0.55;
       return strokes(ax, r, {0, double(n), 0, c, 6.5, 1}, stroke(n));
     }},
    {"tee", 5, 14, false,
     [](double ax, double r, int n) { return (r <= 2.2 && ax <= 7.5) || (ax <= stroke(n) && r <= n); }},
    {"aitch", 5, 14, false,
     [](double ax, double r, int n) {
       return (ax >= 4.2 && ax <= 6.4 && r <= n) || (ax <= 5 && std::fabs(r - mid(n)) <= 1.0);
     }},
    {"cup", 6, 14, false,
     [](double ax, double r, int n) {
       // Straight walls above cy, a half-ring of radius R below.
       double R = std::min(6.0, n * 0.55), cy = n - R + 0.2;
       if (r < cy) return ax >= R - 2.0 && ax <= R + 0.2;
       double d = std::hypot(ax, r - cy);
       return d <= R + 0.2 && d >= R - 2.0;
     }},
    {"ay", 6, 14, false,
     [](double ax, double r, int n) {
       return strokes(ax, r, {0, 1, 6.5, double(n)}, stroke(n)) || (std::fabs(r - n * 0.62) <= 0.8 && ax <= 4.6);
     }},
    {"em", 6, 14, false,
     [](double ax, double r, int n) {
       return (ax >= 6.0 && ax <= 7.8 && r <= n) || strokes(ax, r, {7, 1, 0, n * 0.65}, stroke(n));
     }},
    {"ex", 5, 14, false,
     [](double ax, double r, int n) { return strokes(ax, r, {7.5, 1, 0, mid(n), 7.5, double(n)}, stroke(n)); }},
    {"star", 7, 14, true, star},
    {"anchor", 9, 14, true,
     [](double ax, double r, int n) {
       // Ring near the top, shank down the centre, a stock across row 5.2, and curved arms with
       // flukes in the lower part of a circle of radius R.
       double R = std::min(6.5, n * 0.48), cy = n - R;
       bool ring = std::hypot(ax, r - 2.3) <= 2.2 && std::hypot(ax, r - 2.3) >= 0.9;
       bool shank = ax <= 0.6 && r >= 3 && r <= n;
       bool stock = std::fabs(r - 5.2) <= 0.7 && ax <= 3.6;
       double d = std::hypot(ax, r - cy);
       bool arms = r >= cy + R * 0.25 && d <= R + 0.3 && d >= R - 1.2;
       bool fluke = ax >= R - 1.6 && ax <= R + 1.2 && r >= cy + R * 0.15 && r <= cy + R * 0.55;
       return ring || shank || stock || arms || fluke;
     }},
    {"sailboat", 7, 14, true,
     [](double ax, double r, int n) {
       double hullTop = n - 1.6;
       bool mast = ax <= 0.5 && r <= hullTop;
       bool sail = r >= 1.5 && r <= hullTop - 1 && ax <= (r - 1) * 0.75 + 0.5;
       bool hull = r > hullTop && r <= n && ax <= 8.0 - (r - hullTop) * 1.6;
       return mast || sail || hull;
     }},
    {"lighthouse", 8, 14, false,
     [](double ax, double r, int n) {
       // Lamp rows at fixed widths, then a tower that widens 0.32 columns per row.
       if (r <= 1.5) return ax <= 1.0;
       if (r <= 3.5) return ax <= 2.3;
       if (r <= 4.5) return ax <= 3.6;
       return r <= n && ax <= 1.6 + (r - 5) * 0.32;
     }},
    {"crown", 4, 14, false,
     [](double ax, double r, int n) {
       // A band along the top two rows plus three points at offsets 0, 4.3 and 8.6 that narrow
       // toward the top.
       if (r <= 2.2) return ax <= 8.6;
       for (double s : {0.0, 4.3, 8.6})
         if (std::fabs(ax - s) <= (n - r + 0.6) * 0.55) return r <= n;
       return false;
     }},
    {"butterfly", 7, 14, true,
     [](double ax, double r, int n) {
       double cy = mid(n), ry = n / 2.2;
       bool upper = std::hypot((ax - 4.2) / 4.4, (r - (cy - ry * 0.35)) / (ry * 0.8)) <= 1;
       bool lower = std::hypot((ax - 3.2) / 3.2, (r - (cy + ry * 0.55)) / (ry * 0.55)) <= 1;
       return upper || lower || (ax <= 0.5 && r <= n - 0.5);
     }},
    {"sun", 8, 14, true,
     [](double ax, double r, int n) {
       // A disc of radius 0.28 n plus rays every 45 degrees from straight up; ray tolerance in
       // degrees is 22.5 / d + 2, so at d = 4 it is 7.625, narrowing outward.
       double cy = mid(n), R = n * 0.28, d = std::hypot(ax, r - cy);
       if (d <= R) return true;
       double a = std::atan2(ax, cy - r) * 180 / kPi;
       double off = std::fmod(a + 22.5 / 2, 45.0);
       return d <= n / 2.0 && std::fabs(off - 22.5 / 2) <= 7.5 * 3 / d + 2;
     }},
    {"hourglass", 5, 14, false,
     [](double ax, double r, int n) { return r <= n && ax <= std::fabs(r - mid(n)) * 1.0 + 0.6; }},
    {"zigzag", 4, 14, false,
     [](double ax, double r, int n) {
       // Triangle wave of period 4 columns: offset 0 reaches row n, offset 2 only row n - 2.
       double t = std::fmod(ax, 4.0);
       return r <= n - 2 + std::fabs(t - 2.0);
     }},
    {"fan", 4, 14, false,
     [](double ax, double r, int n) { return std::hypot(ax * 0.9, r) <= n + 0.3; }},
    {"tree", 7, 14, false,
     [](double ax, double r, int n) {
       // The trunk is one column wide and at least one row deep; above it three tiers each widen
       // one column per row, plus 1.2 per tier.
       int trunk = std::max(1, n / 6);
       if (r > n - trunk) return ax <= 0.6 && r <= n;
       double tier = (n - trunk) / 3.0;
       double in = std::fmod(r - 1, tier);
       return ax <= in + 0.5 + std::floor((r - 1) / tier) * 1.2;
     }},
    {"bowl", 5, 14, true,
     [](double ax, double r, int n) {
       double R = std::min(8.5, n - 0.5), cy = n - R;
       double d = std::hypot(ax, r - cy);
       return r >= cy + 0.5 && d <= R + 0.2 && d >= R - 2.2;
     }},
};

// Colour index 0..colours-1 of a cell.
int patternIndex(const Design& d, double ax, int dx, int r, int rows) {
  // wrap maps any value, negative too, into 0..colours-1 (colours = 3, v = -1 gives 2); colours
  // must be at least 1, and scale below 1 is treated as 1.
  int n = d.colours, s = std::max(1, d.scale);
  auto wrap = [n](long v) { return static_cast<int>(((v % n) + n) % n); };
  double cy = mid(rows);
  switch (d.pattern) {
    case Pattern::bands:
      return wrap((r - 1) / s);
    case Pattern::chevrons:
      return wrap(static_cast<long>(r + ax) / s);
    case Pattern::vees:
      // Adding 40 keeps r - ax positive, since ax is at most 9, so truncation acts as floor.
      return wrap(static_cast<long>(r - ax + 40) / s);
    case Pattern::columns:
      return wrap(static_cast<long>(ax + 1) / s);
    case Pattern::rings:
      return wrap(static_cast<long>(std::hypot(ax, r - cy) / s));
    case Pattern::sectors: {
      double a = std::atan2(ax, r - 0.5);  // 0 straight down .. pi straight up
      // Each slice spans pi / (2n), so the half-turn holds 2n slices and every colour gets two of
      // them.
      return wrap(static_cast<long>(a / (kPi / (2 * n)) ));
    }
    case Pattern::spiral: {
      double a = std::atan2(ax, cy - r) / kPi;  // 0..1, the same on both sides
      // Adds the angle fraction to the distance from the middle, so the bands twist around the
      // centre.
      return wrap(static_cast<long>(std::floor(a * n + std::hypot(ax, r - cy) / s)));
    }
    case Pattern::checks:
      return wrap(static_cast<long>((r + ax) / s) + 2 * static_cast<long>((r - ax + 40) / s));
    case Pattern::waves:
      // Rows shifted by a cosine of 1.5 rows amplitude and 7-column period.
      return wrap(static_cast<long>(std::floor((r + 1.5 * std::cos(ax * 2 * kPi / 7)) / s)));
    case Pattern::rowsAlternate:
      return wrap(r - 1);
    case Pattern::patches:
      break;  // needs the whole figure: see layout
  }
  (void)dx;
  // Patches and any unhandled pattern get index 0 here.
  return 0;
}

struct Cell {
  int r, k;
};

}  // namespace

const std::vector<Figure>& figures() { return kFigures; }

// Linear search by name; an unknown name prints a message and aborts.
const Figure& figure(const std::string& name) {
  for (const auto& f : kFigures)
    if (name == f.name) return f;
  std::fprintf(stderr, "datagen: no figure named %s\n", name.c_str());
  std::abort();  // a typing error in the level plan
}

Grid layout(const Design& d) {
  const Figure& fig = figure(d.figure);
  bool in[kRows][kCols] = {};
  // Puzzle designs stop at row 12, or sooner when kLowestStoneRow is smaller.
  int lastRow = std::min(kLowestStoneRow, d.puzzle ? 12 : kLowestStoneRow);
  for (int r = 1; r <= lastRow; ++r)
    for (int k = 1; k <= 19; ++k)
      if (Grid::exists(r, k) && fig.inside(std::abs(k - 10), r, d.rows)) in[r][k] = true;

  // Every part must hang from the anchors: a stone needs a neighbour diagonally above (or, in
  // classic levels, one straight above). Add strings straight up, or a roof toward the middle.
  auto has = [&](int r, int k) { return r == 0 ? Grid::exists(0, k) : (r > 0 && k >= 1 && k <= 19 && in[r][k]); };
  // Repeats until a full pass adds nothing: supports land in rows already passed, and they may
  // themselves be loose.
  for (bool changed = true; changed;) {
    changed = false;
    for (int r = 1; r <= lastRow; ++r) {
      // The whole row is judged before anything is added, so both halves get the same supports.
      std::vector<int> loose;
      // A stone is loose when neither diagonal cell above is filled (in row 0 an existing grid
      // cell counts), nor, outside puzzles, the cell two rows straight up.
      for (int k = 1; k <= 19; ++k)
        if (in[r][k] && !(has(r - 1, k - 1) || has(r - 1, k + 1) || (!d.puzzle && has(r - 2, k))))
          loose.push_back(k);
      for (int k : loose) {
        int dx = k - 10;
        // Threaded figures and centre stones outside puzzles get a stone two rows up; others a
        // stone diagonally toward the centre; a centre stone in a puzzle gets both diagonals.
        if (!d.puzzle && (fig.threads || dx == 0)) {
          in[r - 2][k] = true;
        } else if (dx > 0) {
          in[r - 1][k - 1] = true;
        } else if (dx < 0) {
          in[r - 1][k + 1] = true;
        } else {
          in[r - 1][k - 1] = in[r - 1][k + 1] = true;
        }
        changed = true;
      }
    }
  }

  Grid g;
  std::vector<Cell> cells;
  for (int r = 1; r <= lastRow; ++r)
    for (int k = 1; k <= 19; ++k)
      if (in[r][k]) cells.push_back({r, k});
  // Colour index per cell, stored flat at r * kCols + k.
  std::vector<int> index(kRows * kCols, 0);
  if (d.pattern == Pattern::patches) {
    // Patches of about `scale` stones: seeds in the right half, mirrored; colours dealt in turn
    // so that each appears.
    Rng rng(d.seed);
    // Seeds come only from column 10 rightward; distances use offsets, so each left cell takes its
    // mirror's colour.
    std::vector<Cell> half;
    for (auto c : cells)
      if (c.k >= 10) half.push_back(c);
    // At least one seed per colour, about one per scale stones, never more than the half holds: 40
    // cells, scale 4 and 3 colours give 10.
    size_t seeds = std::max<size_t>(static_cast<size_t>(d.colours), half.size() / std::max(1, d.scale));
    seeds = std::min(seeds, half.size());
    std::vector<Cell> seed;
    std::vector<int> colour;
    // Each cell is taken with probability needed / remaining, which reaches 1 once every remaining
    // cell is needed, so exactly seeds cells are picked.
    for (size_t i = 0; i < half.size() && seed.size() < seeds; ++i)
      if (rng.uniform() < double(seeds - seed.size()) / double(half.size() - i)) {
        seed.push_back(half[i]);
        colour.push_back(static_cast<int>((seed.size() - 1) % d.colours));
      }
    // Shuffles the round-robin colours among the seeds; the counts stay, so each colour still
    // appears.
    for (size_t i = colour.size(); i-- > 1;) std::swap(colour[i], colour[rng.irange(0, static_cast<int>(i))]);
    for (auto c : cells) {
      int ax = std::abs(c.k - 10);
      double best = 1e9;
      int pick = 0;
      for (size_t i = 0; i < seed.size(); ++i) {
        double dist = std::hypot(ax - (seed[i].k - 10), c.r - seed[i].r);
        // The 1e-9 margin gives ties to the earlier seed.
        if (dist < best - 1e-9) best = dist, pick = colour[i];
      }
      index[c.r * kCols + c.k] = pick;
    }
  } else {
    for (auto c : cells) index[c.r * kCols + c.k] = patternIndex(d, std::abs(c.k - 10), c.k - 10, c.r, d.rows);
  }

  // The nine colours in a fixed order, rotated per design so that every colour gets its turns;
  // red comes first in the easiest levels.
  static const int kOrder[9] = {0, 5, 2, 3, 7, 1, 4, 6, 8};  // red, blue, yellow, green, pink ...
  // Example: paletteShift 2 maps index 0 to kOrder[2] = 2.
  auto colourOf = [&](int i) { return kOrder[(i + d.paletteShift) % 9]; };
  for (auto c : cells) g.v[c.r][c.k] = colourOf(index[c.r * kCols + c.k]);

  if (d.puzzle) {
    // No three targets of one colour may touch: recolour a cell (and its mirror) until none do.
    for (int pass = 0; pass < 50; ++pass) {
      // Only problems whose text contains "touch" drive the recolouring.
      auto problems = puzzleProblems(g);
      bool touching = false;
      for (auto& p : problems) touching = touching || p.find("touch") != std::string::npos;
      if (!touching) break;
      for (auto c : cells) {
        int v = g.v[c.r][c.k];
        int same = 0;
        for (int dr : {-1, 1})
          for (int dk : {-1, 1}) same += g.get(c.r + dr, c.k + dk) == v;
        // A cell with two same-coloured diagonal neighbours is the middle of a chain of three.
        if (same < 2) continue;
        for (int step = 1; step < d.colours; ++step) {
          // Inverts colourOf: shift 2 and v = 7 (kOrder[4]) give (4 - 2 + 18) % 9 = 2.
          int i = static_cast<int>((std::find(kOrder, kOrder + 9, v) - kOrder - d.paletteShift + 18) % 9);
          // Tries the design's other colours in turn and keeps the first with no diagonal
          // neighbour of that colour.
          int nv = colourOf((i + step) % d.colours);
          int clash = 0;
          for (int dr : {-1, 1})
            for (int dk : {-1, 1}) clash += g.get(c.r + dr, c.k + dk) == nv;
          if (clash == 0) {
            g.v[c.r][c.k] = nv;
            // Column 20 - k is the mirror (7 and 13); column 10 maps to itself.
            g.set(c.r, 20 - c.k, nv);
            break;
          }
        }
      }
    }
  }
  return g;
}

}  // namespace dg
