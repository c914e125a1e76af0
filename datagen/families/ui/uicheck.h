#pragma once
// Checks and contact sheets of the interface families: reading a written image back and testing
// what the game's code relies on (size, even size for centre handles, the clickable face of
// hit-tested images, dark borders of additive images, opacity, quiet areas that the code draws on).
#include <cstdint>
#include <string>
#include <vector>

#include "families/ui/uikit.h"
#include "family.h"
#include "toolkit/sheet.h"

namespace dg::ui {

struct Rect {
  int x, y, w, h;
};

// Reads dir/rel; reports a problem and returns false when it is missing or not a PNG.
bool load(const std::string& dir, const std::string& rel, Image& p, Report& r);

// Fraction of the pixels of rect (clipped to the image) with alpha >= threshold.
double alphaFraction(const Image& p, Rect rc, int threshold = 128);
// Highest luminance, over black, of the pixels in a ring of the given width along the border.
double borderLight(const Image& p, int ring = 2);
// Standard deviation of the luminance over the rect (low = no text or detail there).
double lumaSpread(const Image& p, Rect rc);
// Mean colour (0..1) of the pixels of rect with alpha >= 200.
Rgb meanColour(const Image& p, Rect rc);

// The checks every image of a family gets from its flags.
void checkImages(const std::string& dir, const std::vector<Painting>& images, Report& r);

}  // namespace dg::ui
