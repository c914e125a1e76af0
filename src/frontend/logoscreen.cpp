/*
 * Shows one logo picture a frame and counts its frames. After 110 frames, or on Enter, Space or
 * Escape once fadecolor has reached 256, screen 1 fades out into the vexa mode with argument 2,
 * and any other screen fades out into the loading screen.
 */
#include "frontend/logoscreen.h"

#include "core/fader.h"
#include "core/inputter.h"
#include "core/logo.h"
#include "platform/gfx.h"
#include "platform/globals.h"

namespace pm {

int vexashow = 0;
int vexarun = 0;

static void resetLogoscreen() {
  vexashow = 0;
  vexarun = 0;
}
PM_REGISTER_RESET(resetLogoscreen);

int instvexa(int w) {
  gfx::hideSystemPointer();
  vexarun = 0;
  vexashow = w;
  show = vexa;
  // Only logo screen 1 skips the fade-in.
  if (w != 1) fadein();
  return 0;
}

int showvexa() {
  gfx::setBlend(gfx::alphablend);
  gfx::setScale(1, 1);
  gfx::drawImage(vexashow == 1 ? ddlogo2 : ddlogo1, 512, 384);
  vexarun = vexarun + 1;
  // Only once the fade-in has finished and while no fade-out runs.
  if (fadecolor == 256 && (vexarun >= 110 || enter == 1 || space == 1 || esc == 1)) {
    if (vexashow == 1) {
      fadeout(vexa, 2, 0);
    } else {
      fadeout(loadd, 0, 0);
    }
  }
  return 0;
}

}  // namespace pm
