#pragma once
// The three champions tables and their files.
#include <string>

#include "core/table.h"

namespace pm {

constexpr int champranks = 15;
constexpr int levelentries = 35;
// The files of the single, per-level and adventure tables, in the user data folder.
inline constexpr const char* championsnames[3] = {"singlechampions.ppp", "singlelevelchampions.ppp",
                                                  "adchampions.ppp"};

extern Arr<std::string, 16> adchamp;  // adventure table, ranks 1..15
extern Arr<int, 16> adscore;
extern Arr<int, 16> adchlevel;
extern Arr<std::string, 16> singlechamp;  // single-game table, ranks 1..15
extern Arr<int, 16> singlescore;
extern Arr<std::string, 36> singlelevelchamp;  // best score of each single level, 1..35
extern Arr<int, 36> singlelevelscore;
extern int rank;  // rank the last checkchampions gave the current player, 0 none

int loadchampions();
// how = def clears every table before writing it.
int savechampions(int how);
// Enters the current player's result (and sp into the per-level table in single games).
int checkchampions(int sp);

// Entry of the per-level best table for a game type and level 1..5.
int levelentry(int gametype, int level);

}  // namespace pm
