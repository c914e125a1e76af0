#pragma once
// Contact sheets: many images laid out on one page, each with its name and size, so a person can
// look at a whole family in a minute. Families call these from their sheet functions.
#include <string>
#include <vector>

#include "toolkit/image.h"

namespace dg {

struct SheetItem {
  std::string name;
  Image image;
  std::string problem;  // when not empty, shown in place of the image
};

struct SheetOptions {
  int pageWidth = 1600;
  int maxThumb = 256;       // each image is scaled down to fit a square of this size ...
  double fixedScale = 0.0;  // ... unless a scale is given here (1.0 = pixel for pixel)
  bool checker = true;      // show transparency over a checkerboard (else over the page colour)
};

// Lays the items out in reading order and writes the page as a PNG. Returns false when the page
// cannot be written.
bool writeContactSheet(const std::string& outPng, const std::string& title, const std::vector<SheetItem>& items,
                       const SheetOptions& opt = {});

// The same for data files: each path found below dir as the game finds it (without regard to
// letter case) and named as given.
bool sheetOfFiles(const std::string& dir, const std::vector<std::string>& paths, const std::string& outPng,
                  const std::string& title, const SheetOptions& opt = {});

}  // namespace dg
