// Weak stand-ins for what other modules provide (see pending.h). A screen that does not exist
// yet enters nothing and draws nothing.
#include "core/pending.h"

namespace pm {

[[gnu::weak]] int adventure = 0;
[[gnu::weak]] int level = 0;
[[gnu::weak]] int gametype = 0;

}  // namespace pm
