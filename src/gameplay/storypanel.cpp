#include "gameplay/storypanel.h"

#include "core/globals.h"

namespace pm {

int storry = 0;
int storryout = 0;
int puadd = 0;

static void resetStorypanel() { storry = storryout = puadd = 0; }
PM_REGISTER_RESET(resetStorypanel);

}  // namespace pm
