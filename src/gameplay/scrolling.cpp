#include "gameplay/scrolling.h"

#include "core/globals.h"

namespace pm {

int scrolling = 0, realoffsety = 0;

static void resetScrolling() { scrolling = realoffsety = 0; }
PM_REGISTER_RESET(resetScrolling);

}  // namespace pm
