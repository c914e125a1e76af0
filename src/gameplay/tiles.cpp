#include "gameplay/tiles.h"

#include "core/globals.h"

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

}  // namespace pm
