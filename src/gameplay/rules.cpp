#include "gameplay/rules.h"

#include "core/globals.h"

namespace pm {

int stonecount = 0, inruhe = 0, arrowx = 0, arrowy = 0;
Arr<int, maxgroups + 1> matchcount;

static void resetRules() {
  stonecount = inruhe = arrowx = arrowy = 0;
  matchcount.clear();
}
PM_REGISTER_RESET(resetRules);

}  // namespace pm
