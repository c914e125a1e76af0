#pragma once
// The shared cut of every 23-piece picture: piece i is the set of screen pixels nearer to home
// point i than to any other (a Voronoi cell), and each piece image is a canvas centred on its home.
// A chapter whose direction file mirrors an axis uses the mirrored homes, which mirrors the cells,
// so one outline set (the shared shadows) serves every chapter.
#include <array>

namespace dg::layout {

constexpr int kScreenW = 1024, kScreenH = 768;
constexpr int kPieces = 23;

struct Point {
  int x, y;
};

// The 23 home points of the unmirrored layout (index 1..23).
Point home(int piece);

// Mirror flags as the direction files hold them: -1 mirrors that axis, anything else does not.
struct Direction {
  int x = 1, y = 1;
};
// The direction of chapter 1..12 (what its direction.txt says).
Direction chapterDirection(int chapter);
Point home(int piece, Direction d);

// The piece (1..23) that owns screen pixel (x, y).
int owner(int x, int y, Direction d = {});

// The tiles are cut exactly along the cells, without overlap: the crack of the loading screen and
// the story intro draws them at 0.995 about their homes, which opens the thin gap it shows
// between the pieces, as the picture board's 0.99 opens the joints of a puzzle laid out.

// Canvases: the smallest even-sized rectangles centred on the piece's home that hold its cell
// (the size of its tile image); the same for mirrored layouts.
struct Size {
  int w, h;
};
Size cellSize(int piece);

}  // namespace dg::layout
