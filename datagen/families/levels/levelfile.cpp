/*
 * Converts between the level file's 201 eight-byte records and the designer's Grid, and checks a
 * Grid against the rules of classic and puzzle play. cellPosition and cellIndex map the walk order
 * of the file to (row, k) and back. encodeLevel and decodeLevel both use cellPosition, so record i
 * is always the cell it names. Encoding writes -1 for the anchor row and cell 200, and decoding
 * rejects anything else there. The two problem checks only read the grid and return readable
 * reasons, empty when the board is playable.
 */
#include "families/levels/levelfile.h"

#include <functional>

namespace dg {

// Each block of 19 records covers two rows: q 0..9 is the even row at odd columns 1..19, and q
// 10..18 is the odd row at even columns 2..18. For example, i = 200 gives p 10, q 10, so row 21, k
// 2.
void cellPosition(int i, int& row, int& k) {
  int p = i / 19, q = i % 19;
  if (q < 10) {
    row = 2 * p;
    k = 1 + 2 * q;  // x = 301 + 72 q
  } else {
    row = 2 * p + 1;
    k = 2 + 2 * (q - 10);  // x = 337 + 72 (q - 10)
  }
}

// Inverts cellPosition and gives -1 for a cell off the lattice or past the walk. For example, row
// 21 k 4 would be index 201.
int cellIndex(int row, int k) {
  if (!Grid::exists(row, k)) return -1;
  int p = row / 2;
  int i = row % 2 == 0 ? 19 * p + (k - 1) / 2 : 19 * p + 10 + (k - 2) / 2;
  return i < kLevelCells ? i : -1;
}

static void put32(std::vector<uint8_t>& b, int32_t v) {
  auto u = static_cast<uint32_t>(v);
  for (int s = 0; s < 32; s += 8) b.push_back(static_cast<uint8_t>(u >> s));
}

// The top byte is widened to unsigned before the 24-bit shift so it is not shifted into an int's
// sign bit; four bytes of 255 come back as -1.
static int32_t get32(const uint8_t* p) {
  return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24));
}

std::vector<uint8_t> encodeLevel(const Grid& g) {
  std::vector<uint8_t> b;
  for (int i = 0; i < kLevelCells; ++i) {
    int row, k;
    cellPosition(i, row, k);
    bool placed = row >= 1 && i < kLevelCells - 1;  // the anchor row and cell 200 stay empty
    put32(b, placed ? g.get(row, k) : -1);
    put32(b, 0);
  }
  return b;
}

bool decodeLevel(const std::vector<uint8_t>& bytes, Grid& g, std::string& err) {
  if (bytes.size() != kLevelBytes) {
    err = std::to_string(bytes.size()) + " bytes, not " + std::to_string(kLevelBytes);
    return false;
  }
  // Starts from an all-empty grid so cells outside the walk read -1; after a failure g is left
  // partly filled.
  g = Grid();
  for (int i = 0; i < kLevelCells; ++i) {
    int32_t v = get32(&bytes[i * 8]), ignored = get32(&bytes[i * 8 + 4]);
    int row, k;
    cellPosition(i, row, k);
    std::string where = "cell " + std::to_string(i);
    if (v < -1 || v > 9) {
      err = where + " holds " + std::to_string(v) + ", outside -1..9";
      return false;
    }
    if (ignored != 0) {
      err = where + ": the second integer is not 0";
      return false;
    }
    if (v >= 0 && (row == 0 || i == kLevelCells - 1)) {
      err = where + " is in the anchor row or below the board but holds " + std::to_string(v);
      return false;
    }
    g.v[row][k] = v;
  }
  return true;
}

static std::string at(int row, int k) { return "row " + std::to_string(row) + " column " + std::to_string(k); }

std::vector<std::string> classicProblems(const Grid& g) {
  std::vector<std::string> p;
  // Occupied: the set-up's anchor row (row 0) and every stone of the file.
  auto occupied = [&](int row, int k) { return Grid::exists(row, k) && (row == 0 || g.get(row, k) >= 0); };
  int colours = 0;
  for (int row = 1; row < kRows; ++row)
    for (int k = 1; k <= 19; ++k) {
      int v = g.get(row, k);
      if (v < 0) continue;
      // Only values 0..8 count, so a board of anchor stones alone is reported as having no colour.
      if (v <= 8) ++colours;
      if (row > kLowestStoneRow) p.push_back(at(row, k) + ": stone below y 534");
      // A stone of value 9 needs no support. Any other stone needs an occupied cell diagonally
      // above or two rows straight up; for row 1 that second cell falls off the grid and counts as
      // empty.
      if (v != 9 && !occupied(row - 1, k - 1) && !occupied(row - 1, k + 1) && !occupied(row - 2, k))
        p.push_back(at(row, k) + ": stone hangs from nothing");
    }
  if (colours == 0) p.push_back("no colour stone: the level would be won at once");
  return p;
}

std::vector<std::string> puzzleProblems(const Grid& g) {
  std::vector<std::string> p;
  auto open = [&](int row, int k) { int v = g.get(row, k); return v >= 0 && v <= 8; };
  // The puzzle set-up lays anchors in row 0 and in the row above it (row -1, even columns).
  auto holds = [&](int row, int k) {
    // Row 0 holds wherever the lattice has a cell, which is the odd columns.
    if (row == 0) return Grid::exists(0, k);
    if (row == -1) return k >= 2 && k <= 18 && k % 2 == 0;
    return open(row, k);
  };
  int targets = 0;
  for (int row = 1; row < kRows; ++row)
    for (int k = 1; k <= 19; ++k) {
      if (g.get(row, k) < 0) continue;
      if (row > kLowestStoneRow) p.push_back(at(row, k) + ": target below y 534");
      // A value-9 target is never filled, so only its depth is checked, not its support.
      if (!open(row, k)) continue;
      ++targets;
      // Filled row by row from the top, a target needs a filled cell or an anchor diagonally
      // above it; the column below that is still empty then.
      if (!holds(row - 1, k - 1) && !holds(row - 1, k + 1))
        p.push_back(at(row, k) + ": target cannot be filled (nothing diagonally above it)");
    }
  if (targets == 0) p.push_back("no open target: the puzzle would be solved at once");
  // Groups of one colour, through diagonal contacts.
  bool seen[kRows][kCols] = {};
  // Flood fill over the four diagonal neighbours that hold the same value. Because seen is shared
  // across starts, each group is counted once and reported at its first cell in scan order.
  std::function<int(int, int, int)> group = [&](int row, int k, int colour) -> int {
    if (!Grid::exists(row, k) || seen[row][k] || g.get(row, k) != colour) return 0;
    seen[row][k] = true;
    return 1 + group(row - 1, k - 1, colour) + group(row - 1, k + 1, colour) + group(row + 1, k - 1, colour) +
           group(row + 1, k + 1, colour);
  };
  // Groups start only from open cells, so value-9 targets never form a group.
  for (int row = 1; row < kRows; ++row)
    for (int k = 1; k <= 19; ++k)
      if (open(row, k) && !seen[row][k] && group(row, k, g.get(row, k)) >= 3)
        p.push_back(at(row, k) + ": three or more targets of one colour touch");
  return p;
}

}  // namespace dg
