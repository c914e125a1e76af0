#include "gameplay/meldungen.h"

#include "core/globals.h"

namespace pm {

Arr<int, maxmeld + 1> mex, mey, mer;
Arr<std::string, maxmeld + 1> mes;

static void resetMeldungen() {
  mex.clear(), mey.clear(), mer.clear(), mes.clear();
}
PM_REGISTER_RESET(resetMeldungen);

int killmeldungen() {
  for (int i = 1; i <= maxmeld; ++i) mer[i] = 0;
  return 0;
}

}  // namespace pm
