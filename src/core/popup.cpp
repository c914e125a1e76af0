#include "core/popup.h"

#include <array>

#include "core/fader.h"
#include "core/inputter.h"
#include "core/playerstuff.h"
#include "core/settings.h"
#include "platform/gfx.h"
#include "platform/globals.h"

namespace pm {

int ingame = 0;
int ingamedir = 0;
int ingameshow = 0;
int seite = 0;
int helprun = 0;
int page = 0;
int soundbuttonhold = 0;
int musikbuttonhold = 0;

namespace {

// The click of this frame while the screen under an open pop-up runs.
struct HeldClick {
  bool held = false;
  int hits = 0;
  int down = 0;
} heldclick;

// Hands the held click on to the dialogs.
void releaseclick() {
  if (!heldclick.held) return;
  fireleft = heldclick.hits;
  leftdown = heldclick.down;
  heldclick = {};
}

void resetPopup() {
  ingame = 0;
  ingamedir = 0;
  ingameshow = 0;
  seite = 0;
  helprun = 0;
  page = 0;
  soundbuttonhold = 0;
  musikbuttonhold = 0;
  heldclick = {};
}
PM_REGISTER_RESET(resetPopup);

struct Dialog {
  int id;
  int (*run)();
  int (*onopen)();
};

// The order in which showingamemenu tests the open id. A dialog that switches in place to one
// further down this list has the new dialog drawn in the same frame. The functions are wiring,
// not game state: resetglobals leaves them alone.
constinit std::array<Dialog, 14> dialogs{{
    {popingame, nullptr, nullptr},
    {popquit, nullptr, nullptr},
    {popresume, nullptr, nullptr},
    {popresumesi, nullptr, nullptr},
    {popnewplayer, nullptr, nullptr},
    {popdeleteplayer, nullptr, nullptr},
    {popmanager, nullptr, nullptr},
    {popchamp, nullptr, nullptr},
    {popcredits, nullptr, nullptr},
    {popoptions, nullptr, nullptr},
    {pophelp, nullptr, nullptr},
    {popsinglehelp, nullptr, nullptr},
    {popstoneset, nullptr, nullptr},
    {popadventurehelp, nullptr, nullptr},
}};

}  // namespace

void installdialog(int id, int (*run)(), int (*onopen)()) {
  for (Dialog& d : dialogs)
    if (d.id == id) d = {id, run, onopen};
}

int pop(int w) {
  for (const Dialog& d : dialogs)
    if (d.id == w && d.onopen) d.onopen();
  if (w == popcredits) seite = 1;
  if (w == popquit) quitsaves();
  soundbuttonhold = 0;
  musikbuttonhold = 0;
  ingame = 1;
  ingamedir = 1;
  ingameshow = w;
  return 0;
}

int quitsaves() {
  // Closing from a map, a level or a story keeps the player's progress even if the program
  // is then ended some other way.
  if (show > 0 && aktplayer > -1) saveplayer(aktplayer);
  savesettings(0);
  return 0;
}

int quitconfirmsaves() {
  if (aktplayer > -1) saveplayer(aktplayer);
  return 0;
}

int holdclick() {
  heldclick = {};
  if (ingame <= 0) return 0;
  heldclick = {true, fireleft, leftdown};
  fireleft = 0;
  leftdown = 0;
  return 0;
}

bool clickheld() { return heldclick.held; }

int showingamemenu() {
  releaseclick();
  const float remembered = gfx::alpha();
  if (ingame == 0) ingameshow = 0;
  if (ingame > 0) {
    if (ingamedir == 1 && ingame < 16) ingame++;
    if (ingamedir == 2) ingame--;
    // The dialog fades by its own step alone: the level screen leaves the alpha of its board,
    // which is 0 while the level fades in again under a dialog and over the picture board.
    gfx::setAlpha(popupalpha());
    // Each test reads ingameshow afresh: a dialog may switch to another one in place.
    for (const Dialog& d : dialogs)
      if (ingameshow == d.id && d.run) d.run();
  }
  gfx::setAlpha(remembered);
  return 0;
}

}  // namespace pm
