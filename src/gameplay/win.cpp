#include "gameplay/win.h"

#include "core/globals.h"

namespace pm {

int winrun = 0;

static void resetWin() { winrun = 0; }
PM_REGISTER_RESET(resetWin);

}  // namespace pm
