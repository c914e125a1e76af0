#include "core/fader.h"

#include "core/globals.h"

namespace pm {

int show = 0;
int frame = 0;
int fade = 0;
int fadecolor = 0;
int fadeshow = 0;
int fadeparam1 = 0;
int pause = 0;

static void resetFader() {
  show = 0;
  frame = 0;
  fade = 0;
  fadecolor = 0;
  fadeshow = 0;
  fadeparam1 = 0;
  pause = 0;
}
PM_REGISTER_RESET(resetFader);

int doall() { return 0; }
int fadeout(int, int, int) { return 0; }
int fadein() { return 0; }
int fading() { return 0; }

}  // namespace pm
