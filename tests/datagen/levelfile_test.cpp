// The level-file layout, the playability rules of the generator's check, the board figures and
// the quick player that keeps every generated level winnable.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/levels/figures.h"
#include "families/levels/levelfile.h"
#include "families/levels/levelsim.h"

namespace {

using dg::Grid;

// Matches a fragment anywhere in any message, so the rule tests depend on a key phrase, not on a
// problem's full wording.
bool mentions(const std::vector<std::string>& problems, const std::string& what) {
  for (const auto& p : problems)
    if (p.find(what) != std::string::npos) return true;
  return false;
}

struct WalkCase {
  int cell, x, y;
};

class GridWalk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(GridWalk, CellLiesWhereTheBoardPutsIt) {
  auto c = GetParam();
  int row, k;
  dg::cellPosition(c.cell, row, k);
  // The cases fit x = 265 + 36·k and y = 30 + 36·row: cell 10 at (337, 66) is row 1, column 2, and
  // cell 9 at x 949 is column 19. Rows therefore alternate ten cells on odd columns (0 to 9) with
  // nine on even ones (10 to 18), which puts cell 200 at row 21, column 2.
  EXPECT_EQ(265 + 36 * k, c.x);
  EXPECT_EQ(30 + 36 * row, c.y);
  // cellIndex must undo cellPosition for each sampled cell.
  EXPECT_EQ(dg::cellIndex(row, k), c.cell);
}

INSTANTIATE_TEST_SUITE_P(Cells, GridWalk,
                         ::testing::Values(WalkCase{0, 301, 30}, WalkCase{9, 949, 30}, WalkCase{10, 337, 66},
                                           WalkCase{18, 913, 66}, WalkCase{19, 301, 102}, WalkCase{200, 337, 786}));

TEST(GridWalk, EveryCellOnceAndOnTheLattice) {
  std::vector<bool> seen(dg::kLevelCells, false);
  for (int i = 0; i < dg::kLevelCells; ++i) {
    int row, k;
    dg::cellPosition(i, row, k);
    // Every index must land on a position that Grid::exists accepts and map back to itself.
    ASSERT_TRUE(Grid::exists(row, k)) << i;
    ASSERT_EQ(dg::cellIndex(row, k), i);
    seen[i] = true;
  }
  for (bool s : seen) EXPECT_TRUE(s);
}

TEST(LevelBytes, RoundTripAndLayout) {
  Grid g;
  g.set(1, 2, 0);
  g.set(2, 1, 8);
  g.set(3, 4, 9);
  auto bytes = dg::encodeLevel(g);
  // 1608 bytes is 201 cells of 8 bytes each, cells 0 to 200; cell 10 starts at byte 80, with its
  // ignored integer at byte 84.
  ASSERT_EQ(bytes.size(), 1608u);
  // Cell 10 is row 1, column 2: value 0, then the ignored integer 0.
  EXPECT_EQ(bytes[80], 0);
  EXPECT_EQ(bytes[84], 0);
  // Cell 0 (anchor row) and cell 200 are written empty.
  EXPECT_EQ(bytes[0], 0xFF);
  // Cell 200 starts at byte 1600.
  EXPECT_EQ(bytes[200 * 8], 0xFF);
  Grid back;
  std::string err;
  ASSERT_TRUE(dg::decodeLevel(bytes, back, err)) << err;
  for (int r = 0; r < dg::kRows; ++r)
    for (int k = 1; k <= 19; ++k) EXPECT_EQ(back.get(r, k), g.get(r, k));
}

// Each case starts from the encoded empty grid and breaks exactly one thing, so a refusal can only
// come from that change.
TEST(LevelBytes, DecodeRejectsWhatTheFormatForbids) {
  struct Case {
    const char* what;
    size_t offset;  // byte to change (or new size when resize)
    uint8_t value;
    bool resize;
  };
  const Case cases[] = {
      {"short file", 1600, 0, true},          {"value 10", 50 * 8, 10, false},
      {"value -2", 50 * 8, 0xFE, false},      {"ignored integer not 0", 50 * 8 + 4, 1, false},
      {"stone in the anchor row", 3 * 8, 0, false}, {"stone in cell 200", 200 * 8, 0, false},
  };
  for (const auto& c : cases) {
    auto bytes = dg::encodeLevel(Grid());
    if (c.resize) {
      // 1600 bytes is one 8-byte cell short of a full file.
      bytes.resize(c.offset);
    } else {
      bytes[c.offset] = c.value;
      // A value is a 4-byte little-endian integer, so -2 needs FE FF FF FF and not just the low
      // byte.
      if (c.value == 0xFE) bytes[c.offset + 1] = bytes[c.offset + 2] = bytes[c.offset + 3] = 0xFF;
      // For a value at the start of a cell, the upper bytes are zeroed so the integer is exactly
      // 10 or 0; offset 404 of the ignored-integer case is not a multiple of 8, so only its low
      // byte changes. Offset 24 is cell 3, which lies in row 0.
      if (c.value != 0xFE && c.offset % 8 == 0) bytes[c.offset + 1] = bytes[c.offset + 2] = bytes[c.offset + 3] = 0;
    }
    Grid g;
    std::string err;
    EXPECT_FALSE(dg::decodeLevel(bytes, g, err)) << c.what;
  }
}

TEST(ClassicRules, StonesHangFromTheAnchorsAndStayHighEnough) {
  Grid ok;
  ok.set(1, 2, 0);  // under two anchors
  ok.set(2, 1, 1);  // an anchor straight above
  ok.set(3, 2, 2);  // the stone of row 1 straight above
  ok.set(2, 3, 3);  // row 1 diagonally above
  EXPECT_TRUE(dg::classicProblems(ok).empty());

  Grid loose = ok;
  loose.set(5, 6, 0);
  EXPECT_TRUE(mentions(dg::classicProblems(loose), "hangs from nothing"));

  Grid deep;
  // Row 15 lies at y = 30 + 36·15 = 570; row 14, at 534, is the deepest row still allowed.
  for (int r = 1; r <= 15; r += 2) deep.set(r, 2, 0);  // a string straight down column 2
  EXPECT_TRUE(mentions(dg::classicProblems(deep), "below y 534"));

  Grid anchorsOnly;
  anchorsOnly.set(1, 2, 9);
  EXPECT_TRUE(mentions(dg::classicProblems(anchorsOnly), "no colour stone"));
  EXPECT_TRUE(mentions(dg::classicProblems(Grid()), "no colour stone"));
}

TEST(PuzzleRules, TargetsFillFromTheTopAndNeverBreakAway) {
  Grid ok;
  ok.set(1, 2, 0);
  ok.set(2, 3, 1);
  ok.set(3, 4, 0);
  EXPECT_TRUE(dg::puzzleProblems(ok).empty());

  Grid straight;
  straight.set(1, 2, 0);
  straight.set(3, 2, 1);  // only straight above: a fired stone crashes there
  EXPECT_TRUE(mentions(dg::puzzleProblems(straight), "cannot be filled"));

  Grid three = ok;
  three.set(2, 3, 0);  // three of one colour in a diagonal line
  EXPECT_TRUE(mentions(dg::puzzleProblems(three), "touch"));

  Grid closed;
  closed.set(1, 2, 9);  // the colour no stone fills
  EXPECT_TRUE(mentions(dg::puzzleProblems(closed), "no open target"));
}

TEST(Figures, EveryFigureLaysOutPlayableAndSymmetric) {
  for (const auto& f : dg::figures()) {
    // Rows go from minRows in steps of 3, capped at 13; a figure with minRows 4 is tried at 4, 7,
    // 10 and 13, once as classic and once as puzzle.
    for (int rows = f.minRows; rows <= std::min(f.maxRows, 13); rows += 3) {
      for (bool puzzle : {false, true}) {
        dg::Design d;
        d.figure = f.name;
        d.rows = rows;
        d.colours = puzzle ? 3 : 5;
        d.puzzle = puzzle;
        d.pattern = puzzle ? dg::Pattern::rowsAlternate : dg::Pattern::patches;
        Grid g = dg::layout(d);
        auto problems = puzzle ? dg::puzzleProblems(g) : dg::classicProblems(g);
        EXPECT_TRUE(problems.empty()) << f.name << " rows " << rows << (puzzle ? " puzzle: " : ": ")
                                      << (problems.empty() ? "" : problems[0]);
        // Column k must match column 20 − k, mirroring the board about column 10; row 0 is left
        // out of the check.
        for (int r = 1; r < dg::kRows; ++r)
          for (int k = 1; k <= 19; ++k) ASSERT_EQ(g.get(r, k), g.get(r, 20 - k)) << f.name << " rows " << rows << " puzzle " << puzzle << " at row " << r << " column " << k;
      }
    }
  }
}

TEST(QuickPlayer, WinsAnEasyBoardAndLosesWhenTheClockIsTooFast) {
  Grid pair;
  pair.set(1, 8, 0);
  pair.set(2, 9, 0);
  auto won = dg::playLevel(pair, false, 8);
  EXPECT_TRUE(won.won);
  EXPECT_LE(won.shots, 3);

  Grid target;
  // A single open target right at the top is filled by the first stone fired.
  target.set(1, 10, 4);
  auto filled = dg::playLevel(target, true, 20);
  EXPECT_TRUE(filled.won);
  EXPECT_EQ(filled.shots, 1);

  dg::Design big;
  big.figure = "block";
  big.rows = 12;
  big.colours = 9;
  big.pattern = dg::Pattern::patches;
  big.scale = 1;
  // The same player that wins the small boards with a clock value of 8 or 20 cannot clear a 12-row
  // block in nine colours when the value is 1.
  auto rushed = dg::playLevel(dg::layout(big), false, 1);  // a time unit every frame
  EXPECT_FALSE(rushed.won);
}

}  // namespace
