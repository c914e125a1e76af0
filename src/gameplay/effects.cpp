#include "gameplay/effects.h"

#include "core/globals.h"

namespace pm {

Arr<float, maxeff + 1> efx, efy, eflx, efly;
Arr<int, maxeff + 1> efa, efr;

static void resetEffects() {
  efx.clear(), efy.clear(), eflx.clear(), efly.clear();
  efa.clear(), efr.clear();
}
PM_REGISTER_RESET(resetEffects);

int killeffs() {
  efa.clear();
  return 0;
}

}  // namespace pm
