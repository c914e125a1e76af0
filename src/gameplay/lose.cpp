#include "gameplay/lose.h"

#include "core/globals.h"

namespace pm {

int loserun = 0;

static void resetLose() { loserun = 0; }
PM_REGISTER_RESET(resetLose);

}  // namespace pm
