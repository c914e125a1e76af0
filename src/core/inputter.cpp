#include "core/inputter.h"

#include "core/globals.h"

namespace pm {

int mouseok = 0;
int mx = 0, my = 0;
int fireleft = 0;
int leftdown = 0;
int enter = 0, esc = 0, space = 0;
int SuspendedEvent = 0;

static void resetInputter() {
  mouseok = 0;
  mx = my = 0;
  fireleft = leftdown = 0;
  enter = esc = space = 0;
  SuspendedEvent = 0;
}
PM_REGISTER_RESET(resetInputter);

int inputter() { return 0; }

}  // namespace pm
