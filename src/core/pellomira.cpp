#include "core/pellomira.h"

namespace pm {

int gamemain() { return 0; }

}  // namespace pm
