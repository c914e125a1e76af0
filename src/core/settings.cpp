#include "core/settings.h"

#include "core/globals.h"

namespace pm {

int aktmenubg = 0;

static void resetSettings() { aktmenubg = 0; }
PM_REGISTER_RESET(resetSettings);

int loadsettings() { return 0; }
int savesettings(int) { return 0; }

}  // namespace pm
