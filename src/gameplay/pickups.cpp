#include "gameplay/pickups.h"

#include "core/globals.h"

namespace pm {

Arr<float, maxpucollect + 1> pucx, pucy, pucly;
Arr<int, maxpucollect + 1> puca;

static void resetPickups() {
  pucx.clear(), pucy.clear(), pucly.clear(), puca.clear();
}
PM_REGISTER_RESET(resetPickups);

int killpus() {
  puca.clear();
  return 0;
}

}  // namespace pm
