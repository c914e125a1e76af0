#pragma once
// The sets of levels the automatic player plays, each in one game from its start.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "autoplay/record.h"

namespace ap {

struct RunOptions {
  std::string data;        // folder that holds dataEN/ and icon.ico
  uint32_t seed = 1;
  int chapters = 12;       // adventure: chapters 1..chapters
  int perSeries = 5;       // single games: levels 1..perSeries of every series
  int endlessFrames = 12000;  // frames each endless level is played (d falls to 10 by then)
};

struct RunResult {
  std::vector<Record> records;
  bool completed = false;  // the run reached its end (adventure: the outro and the menu)
  long frames = 0;         // frames the game ran
  std::string error;       // why the run stopped early, if it did
};

// A new player from the main menu through the intro's skip into level 1, then level after level
// through the picture board and the story panel; after level 120 the outro and the menu.
RunResult runAdventure(const RunOptions& o, std::ostream& out);
// The 35 levels of the single-game map, series by series, for a player who has finished the
// adventure; endless levels for endlessFrames frames each.
RunResult runSingle(const RunOptions& o, std::ostream& out);
// One level: an adventure level by its number ("17"), or a single level by its name
// ("classic1-3", "puzzles2-4", "endless-2").
RunResult runLevel(const RunOptions& o, const std::string& name, std::ostream& out);

// The game type and level of a level name; false when it names no level.
bool parseLevelName(const std::string& name, int& gametype, int& level);

}  // namespace ap
