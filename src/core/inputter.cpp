#include "core/inputter.h"

#include "core/commoncode.h"
#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "core/settings.h"
#include "platform/audio.h"
#include "platform/globals.h"
#include "platform/input.h"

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

namespace {

// Losing the focus while running pauses the game, saves what could be lost, minimises the
// window and pauses the music. A loss while already paused waits until the pause ends.
void focuslost() {
  SuspendedEvent = 2;
  pause = 1;
  if (aktplayer > -1 && (show == game || show <= 0)) saveplayer(aktplayer);
  savesettings(0);
  ccMinimiseWindow(WindowHandle);
  if (musicchannel != 0) audio::pauseChannel(musicchannel);
}

}  // namespace

int inputter() {
  input::pump();
  fireleft = 0;
  leftdown = 0;
  if (mouseok == 1) {
    mx = input::mouseX();
    my = input::mouseY();
    fireleft = input::mouseHits();
    leftdown = input::mouseDown() ? 1 : 0;
  }
  enter = input::keyDown(13) ? 1 : 0;
  esc = input::keyDown(27) ? 1 : 0;
  space = input::keyDown(32) ? 1 : 0;

  // Closing the window only opens the quit dialog.
  if (input::closeRequested()) pop(popquit);

  for (auto e = input::nextEvent(); e != input::WindowEvent::none; e = input::nextEvent()) {
    if (e == input::WindowEvent::focusLost) SuspendedEvent = 1;
    if (e == input::WindowEvent::focusGained) SuspendedEvent = 0;
  }
  if (SuspendedEvent == 1 && pause == -1) focuslost();
  return 0;
}

}  // namespace pm
