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

// Each tile image carries kBleed px of its neighbours' picture (and of its own edge beyond the
// screen's) around its cell. The game shrinks the tiles it has laid on the picture board to 0.99
// about their homes, which opens gaps of up to 1 % of the distance between two homes (3.2 px);
// the overlap closes them. Drawn at full size, a tile's bleed lies under or over the same
// picture in its neighbour, so the pieces still rebuild the picture exactly.
constexpr int kBleed = 4;

// True when screen pixel (x, y), on the screen or up to kBleed beyond its edge, belongs to the
// image of `piece`: it lies within kBleed of the piece's cell.
bool onTile(int piece, int x, int y, Direction d = {});

// Canvases: the smallest even-sized rectangles centred on the piece's home that hold its cell,
// or its tile image; the same for mirrored layouts.
struct Size {
  int w, h;
};
Size cellSize(int piece);
Size tileSize(int piece);

}  // namespace dg::layout
