#pragma once
// Level files: 201 records of two little-endian int32 (a cell value and an ignored 0), one per
// cell of the grid walk. The designer's view is a grid of rows below the anchor row and the 19
// board columns k (x = 265 + 36 k); a cell exists where k + row is odd, so row 0 holds the
// 10 anchor columns, row 1 the 9 between them, and so on. Cell values: -1 empty, 0..8 the
// colours 1..9, 9 an anchor stone (classic) or the target colour that no stone fills (puzzles).
#include <cstdint>
#include <string>
#include <vector>

namespace dg {

constexpr int kLevelCells = 201;
constexpr int kLevelBytes = 1608;
constexpr int kRows = 22;  // rows 0..21 of the grid walk; cell 200 is the first of row 21
constexpr int kCols = 20;  // columns 1..19 are the board's
constexpr int kLowestStoneRow = 14;  // y 534: anything lower scrolls the stack at once

struct Grid {
  int v[kRows][kCols];
  Grid() {
    for (auto& row : v)
      for (int& c : row) c = -1;
  }
  static bool exists(int row, int k) { return row >= 0 && row < kRows && k >= 1 && k <= 19 && (k + row) % 2 == 1; }
  int get(int row, int k) const { return exists(row, k) ? v[row][k] : -1; }
  void set(int row, int k, int value) {
    if (exists(row, k)) v[row][k] = value;
  }
};

// Grid walk: cell i <-> (row, k).
void cellPosition(int i, int& row, int& k);
int cellIndex(int row, int k);

std::vector<uint8_t> encodeLevel(const Grid& g);
// Reads the bytes of a level file; false with a reason when the layout itself is wrong (size,
// values outside -1..9, the ignored integers not 0, a value in the anchor row or in cell 200).
bool decodeLevel(const std::vector<uint8_t>& bytes, Grid& g, std::string& err);

// What makes a board playable (empty when it is):
// classic and adventure: colour stones exist, every stone hangs from something diagonally or
// straight above it, nothing below row 14.
std::vector<std::string> classicProblems(const Grid& g);
// puzzles: open targets exist, every target can be filled from the top down (each has a
// fillable target or an anchor diagonally above it), no target below row 14, and no three
// targets of one colour touch (they would break away as soon as they are filled).
std::vector<std::string> puzzleProblems(const Grid& g);

}  // namespace dg
