#include "gameplay/clock.h"

#include "core/globals.h"

namespace pm {

int playtime = 0;
int points = 0;

static void resetClock() {
  playtime = 0;
  points = 0;
}
PM_REGISTER_RESET(resetClock);

}  // namespace pm
