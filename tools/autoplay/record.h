#pragma once
// What the automatic player keeps of each level it played, and the table it prints.
#include <iosfwd>
#include <string>
#include <vector>

namespace ap {

enum class Kind { adventure, classic, puzzles, endless };

struct Record {
  Kind kind = Kind::adventure;
  int series = 0;  // chapter 1..12 in the adventure, the series 1..4 of a single game, 0 endless
  int level = 0;   // the game's level number
  std::string name;

  bool played = false;
  bool won = false;       // on the first try (endless: survived its frames)
  bool wonLater = false;  // won on a later try of the adventure
  int tries = 0;          // tries played
  int shots = 0;          // over every try
  int frames = 0;         // frames of the last try's play (the level counter at its end)
  int lowestUnits = 266;  // the lowest the clock came in the first try, 0..266
  int points = 0;         // points of the last try

  double lowestFill() const { return lowestUnits * 100.0 / 266.0; }
  bool winnable() const { return kind != Kind::endless; }
};

Record adventureRecord(int level);
// A level of the single-game map by its game type (2 endless, 5..8 classic, 11..14 puzzles).
Record singleRecord(int gametype, int level);

void printHeader(std::ostream& out);
void printRow(std::ostream& out, const Record& r);
// The closing lines: per group (chapter or series) the levels won and the clock margin (mean,
// hardest and easiest level, means of the first and the second half), then "won W of N levels".
void printSummary(std::ostream& out, const std::vector<Record>& records);

// Counts of the winnable levels played and won on the first try.
int winnableCount(const std::vector<Record>& records);
int wonCount(const std::vector<Record>& records);

}  // namespace ap
