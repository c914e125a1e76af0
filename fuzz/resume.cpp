// A saved board coming back: a player file whose adventure or single game was left running is
// read, the game it belongs to is entered the way the resume dialogs enter it, and the resumed
// level runs a few frames.
#include <algorithm>
#include <string>

#include "core/constants.h"
#include "core/playerstuff.h"
#include "gameplay/board.h"
#include "gameplay/game.h"
#include "levelscreen.h"
#include "sandbox.h"
#include "targets.h"

namespace pmfuzz {

namespace {

using namespace pm;

// A level file of one row of stones below the anchors: the resumed board replaces it.
std::string smallLevel() {
  std::string cells;
  for (int i = 0; i < levelcells; ++i) {
    const int v = i >= 10 && i < 19 ? i % 5 : -1;
    for (int b = 0; b < 8; ++b) cells += static_cast<char>(b < 4 ? (static_cast<unsigned>(v) >> (8 * b)) & 0xff : 0);
  }
  return cells;
}

}  // namespace

void resumeBoard(const uint8_t* data, size_t size) {
  freshGame();
  writeLevelPictures();
  InDataFolder in;
  writeFile(playerfile(1), data, size);
  loadplayers(0);
  aktplayer = 1;
  if (adload[1] == 1) {
    adventure = 1;
    gametype = 1;
    level = std::clamp(adlevel[1], 1, 120);  // the adventure map offers levels 1..120
  } else if (silevel[1] > 0) {
    adventure = 0;
    gametype = sigametype[1];
    level = silevel[1];
  } else {
    return;  // no saved board to resume
  }
  const std::string file = levelpath(adventure, gametype, level);
  if (file.empty()) return;
  writeFile(file, smallLevel());
  playLevel(12);
}

}  // namespace pmfuzz
