#pragma once
// Checks and contact sheets of the interface families: reading a written image back and testing
// what the game's code relies on (size, even size for centre handles, the clickable face of
// hit-tested images, dark borders of additive images, opacity, quiet areas that the code draws on).
#include <string>
#include <vector>

#include "families/ui/uikit.h"
#include "family.h"
#include "toolkit/imagecheck.h"
#include "toolkit/sheet.h"

namespace dg::ui {

// Reads dir/rel; reports a problem and returns false when it is missing or not a PNG.
bool load(const std::string& dir, const std::string& rel, Image& p, Report& r);

// The checks every image of a family gets from its flags.
void checkImages(const std::string& dir, const std::vector<Painting>& images, Report& r);

}  // namespace dg::ui
