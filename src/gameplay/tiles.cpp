#include "gameplay/tiles.h"

#include <string>

#include "core/tilehomes.h"
#include "gameplay/game.h"
#include "platform/files.h"
#include "platform/globals.h"

namespace pm {

Arr<int, 31> tilex, tiley, tileax, tileay, tilemove, tilefit;
int tileA = 0, tileE = 0;
int directionx = 0, directiony = 0;

static void resetTiles() {
  tilex.clear(), tiley.clear(), tileax.clear(), tileay.clear(), tilemove.clear(), tilefit.clear();
  tileA = tileE = 0;
  directionx = directiony = 0;
}
PM_REGISTER_RESET(resetTiles);

namespace {

// Tiles in place before level k of a chapter; the entry after the tenth is the whole picture.
constexpr int schedule[12] = {0, 0, 2, 5, 7, 9, 12, 15, 17, 19, 21, 23};

int clampLevelInChapter(int k) { return k < 1 ? 1 : k > 10 ? 10 : k; }

}  // namespace

int tilesBefore(int k) { return schedule[clampLevelInChapter(k)]; }
int tilesAfter(int k) { return schedule[clampLevelInChapter(k) + 1]; }

int readdirection(int chapter) {
  files::Reader in(files::resolve("dataEN/BG/bg" + std::to_string(chapter) + "/direction.txt"),
                   files::textLimit);
  // A missing or short file reads as unmirrored: every value but -1 leaves its axis alone.
  directionx = files::textToInt(in.readLine());
  directiony = files::textToInt(in.readLine());
  return 0;
}

int insttiles() {
  for (int i = 1; i <= tilecount; ++i) tilefit[i] = 0;
  tileA = tilesBefore((level - 1) % 10 + 1);
  for (int i = 1; i <= tileA; ++i) tilefit[i] = 40;
  for (int i = 1; i <= tilecount; ++i) {
    tilex[i] = tilehomex[i];
    tiley[i] = tilehomey[i];
  }
  readdirection((level - 1) / 10 + 1);
  for (int i = 1; i <= tilecount; ++i) {
    if (directionx == -1) tilex[i] = 1024 - tilex[i];
    if (directiony == -1) tiley[i] = 768 - tiley[i];
  }
  return 0;
}

}  // namespace pm
