#pragma once
// Figures for the level designs: symmetric shapes on the board lattice (hearts, rings, letters,
// a ship's anchor ...) and the colour patterns laid over them (bands, chevrons, rings, sectors,
// spirals, checks, patches). Both work in lattice units: ax is the distance from the middle
// column in columns (36 px), r the row below the anchor row.
#include <string>
#include <vector>

#include "families/levels/levelfile.h"

namespace dg {

struct Figure {
  const char* name;
  int minRows, maxRows;  // sizes at which the shape still reads
  bool threads;          // parts that hang from nothing get a string straight up (else a roof)
  bool (*inside)(double ax, double r, int rows);
};

const std::vector<Figure>& figures();
const Figure& figure(const std::string& name);

enum class Pattern { bands, chevrons, vees, columns, rings, sectors, spiral, checks, waves, patches, rowsAlternate };

struct Design {
  std::string figure;
  Pattern pattern = Pattern::bands;
  int rows = 4;      // depth of the figure
  int colours = 3;   // how many colours
  int scale = 2;     // width of bands, rings ... in lattice units; size of patches in stones
  int paletteShift = 0;  // which of the nine colours are used
  unsigned seed = 1;
  bool puzzle = false;
};

// Lays the design out: the figure's cells (with the strings or roof that hold every part), each
// given a colour value 0..8. Puzzle figures hold only by diagonal neighbours and never put three
// targets of one colour together.
Grid layout(const Design& d);

}  // namespace dg
