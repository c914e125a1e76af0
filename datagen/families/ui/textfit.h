#pragma once
// Texts that the game writes with our bitmap fonts on our pictures: where their ink lands, and
// the widest player name that the name entry lets through, so the checks can test that every
// such text fits the plate it is written on.
#include <string>

#include "families/ui/scene.h"

namespace dg::ui {

// A box of pixels: x0..x1-1, y0..y1-1.
struct Box {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool inside(const Box& o, int margin) const {
    return x0 >= o.x0 + margin && y0 >= o.y0 + margin && x1 <= o.x1 - margin && y1 <= o.y1 - margin;
  }
  bool meets(const Box& o, int gap) const {
    return x0 < o.x1 + gap && o.x0 < x1 + gap && y0 < o.y1 + gap && o.y0 < y1 + gap;
  }
  std::string str() const;
};

// Writes s on a cleared screen the way the game does (font 1..7, y the top of the glyph cells,
// align 1 left, 2 right, 3 centre) and returns the box of its ink (alpha 64 or more).
Box inkOf(Scene& screen, const std::string& s, int x, int y, int align, int font);

// The name that the name entry accepts (at most 12 characters, narrower than 150 px in font 1;
// every code but 8 and 13 can be typed) that is widest in `font`.
std::string widestName(Scene& screen, int font);

}  // namespace dg::ui
