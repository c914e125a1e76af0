#include "gameplay/game.h"

#include "core/globals.h"

namespace pm {

int gamerun = 0;
float globalph = 0;
int wholeglow = 0;

static void resetGame() {
  gamerun = 0;
  globalph = 0;
  wholeglow = 0;
}
PM_REGISTER_RESET(resetGame);

}  // namespace pm
