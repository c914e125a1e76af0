/*
 * Measures text as the game draws it, so checks can test that it fits. inkOf redraws a string on
 * the Scene's cleared canvas and scans its alpha for the ink box. widestName uses only
 * per-character widths to find the accepted name that is widest in a given font.
 */
#include "families/ui/textfit.h"

#include <algorithm>
#include <vector>

namespace dg::ui {

// Prints as (x0..x1 x y0..y1), for example (10..52 x 3..30).
std::string Box::str() const {
  return "(" + std::to_string(x0) + ".." + std::to_string(x1) + " x " + std::to_string(y0) + ".." + std::to_string(y1) +
         ")";
}

Box inkOf(Scene& screen, const std::string& s, int x, int y, int align, int font) {
  screen.clear();
  screen.text(s, x, y, align, font);
  Canvas& c = screen.canvas();
  // Flushes pending drawing so the raw pixel data read below is complete.
  cairo_surface_flush(c.surface());
  const unsigned char* data = cairo_image_surface_get_data(c.surface());
  int stride = cairo_image_surface_get_stride(c.surface());
  // Starts inverted so the first inked pixel sets every edge; if no pixel reaches alpha 64, x1
  // stays below x0 and an empty Box is returned.
  Box b{1 << 20, 1 << 20, -(1 << 20), -(1 << 20)};
  // Glyph cells are at most 42 px tall (font 6 cuts 27 of 25); nothing lands far from them.
  for (int py = std::max(0, y - 4); py < std::min(c.height(), y + 48); ++py)
    for (int px = 0; px < c.width(); ++px) {
      uint8_t a = data[py * stride + px * 4 + 3];  // ARGB32, little endian: alpha last
      if (a < 64) continue;
      b.x0 = std::min(b.x0, px);
      b.x1 = std::max(b.x1, px + 1);
      b.y0 = std::min(b.y0, py);
      b.y1 = std::max(b.y1, py + 1);
    }
  if (b.x1 < b.x0) return {};
  return b;
}

std::string widestName(Scene& screen, int font) {
  constexpr int kMaxChars = 12, kLimit = 150;
  // best[n][w]: the widest text in `font` of n characters whose font-1 width is w.
  std::vector<std::vector<int>> best(kMaxChars + 1, std::vector<int>(kLimit, -1));
  std::vector<std::vector<std::string>> text(kMaxChars + 1, std::vector<std::string>(kLimit));
  int w1[256] = {}, wf[256] = {};
  for (int code = 1; code < 256; ++code) {
    std::string ch(1, static_cast<char>(code));
    w1[code] = screen.width(ch, 1);
    wf[code] = screen.width(ch, font);
  }
  // A knapsack over font-1 width: from each reachable (n, w), every allowed code extends the text,
  // for example best[1][w1[c]] = wf[c]. Each cell keeps the text with the largest width in font.
  best[0][0] = 0;
  for (int n = 0; n < kMaxChars; ++n)
    for (int w = 0; w < kLimit; ++w) {
      if (best[n][w] < 0) continue;
      for (int code = 1; code < 256; ++code) {
        if (code == 8 || code == 13) continue;
        int to = w + w1[code];
        if (to >= kLimit) continue;
        int v = best[n][w] + wf[code];
        if (v > best[n + 1][to]) {
          best[n + 1][to] = v;
          text[n + 1][to] = text[n][w] + static_cast<char>(code);
        }
      }
    }
  // The answer is the best cell over every length and every width below the limit.
  int top = -1;
  std::string name;
  for (int n = 0; n <= kMaxChars; ++n)
    for (int w = 0; w < kLimit; ++w)
      if (best[n][w] > top) top = best[n][w], name = text[n][w];
  return name;
}

}  // namespace dg::ui
