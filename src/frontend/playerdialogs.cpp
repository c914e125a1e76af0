/*
 * Runs the player dialogs, which share aktplayer, the name table and the state here. The manager
 * lists slots in the order managerentries built, the new-player dialog edits player[aktplayer] in
 * place through typechar, and the delete dialog removes aktplayer. Moves between dialogs go
 * through switchto and leave the new dialog fully opaque; closing sets ingamedir to 2. oldplayer
 * and first decide where a cancelled name entry returns: to the previous player and the manager,
 * or, when the entry was forced, to no player at all.
 */
#include "frontend/playerdialogs.h"

#include <string>

#include "core/butt.h"
#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/inputter.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "core/settings.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/input.h"
#include "platform/random.h"

namespace pm {

Arr<int, 16> entry;
int oldplayer = -1;
int first = 0;
int eingabe = 0;

namespace {

void resetPlayerdialogs() {
  entry.clear();
  oldplayer = -1;
  first = 0;
  eingabe = 0;
}
PM_REGISTER_RESET(resetPlayerdialogs);

bool slotcurrent() { return aktplayer >= 1 && aktplayer <= maxplayers; }

// Switches to another player dialog at full opacity, without a fade-in.
void switchto(int w) {
  pop(w);
  // Setting ingame to 16 after pop shows the next dialog fully opaque at once.
  ingame = 16;
}

// One row of the manager: name, level reached and adventure points.
void drawrow(int s, int y, int font) {
  std::string lev = "Lev. " + std::to_string(adlevel[s]);
  if (playerfinished[s] != 0) lev += "+";
  textout(player[s], 315, y, 1, font);
  textout(lev, 475, y, 1, font);
  textout(std::to_string(playerpoints[s]) + (german() ? " Pkt" : " Pts"), 710, y, 2, font);
}

// Draws the named players in list order; a click on a row makes its player current. Returns the
// number of rows drawn.
int playerrows() {
  int n = 0;
  for (int i = 1; i <= maxplayers; ++i) {
    const int s = entry[i];
    if (player[s].empty()) continue;
    n += 1;
    // Rows are 25 pixels apart from y 250, counting only named slots, so empty slots leave no
    // gaps.
    const int y = 225 + 25 * n;
    // The current row is drawn in font 2 before the click test and the others in font 1 after it;
    // a hovered row is drawn over again in font 2.
    if (s == aktplayer) drawrow(s, y, 2);
    const bool hovered = mx > 315 && mx < 600 && my > y && my < y + 23;
    if (hovered && fireleft == 1) {
      // Clearing fireleft keeps later rows and the dialog's buttons from taking the same click.
      fireleft = 0;
      aktplayer = s;
    }
    if (s != aktplayer) drawrow(s, y, 1);
    if (hovered) drawrow(s, y, 2);
  }
  return n;
}

int lowestfreeslot() {
  for (int h = 1; h <= maxplayers; ++h)
    if (player[h].empty()) return h;
  // 0 means every slot is named.
  return 0;
}

void startnewplayer() {
  const int h = lowestfreeslot();
  if (h == 0) return;
  // The previous player is remembered so that cancelling the entry can restore it.
  oldplayer = aktplayer;
  aktplayer = h;
  player[h].clear();
  eingabe = 0;
  // The new slot gets a fresh random id from 0 to 100000.
  playerid[h] = rnd::Rand(0, 100000);
  switchto(popnewplayer);
}

void accept() {
  // playerok trims the name, or uses the default one, before the settings and the player file are
  // written.
  playerok();
  savesettings(0);
  saveplayer(aktplayer);
  first = 0;
  ingamedir = 2;
  PlayS(soundenterping, 512);
}

void cancelentry() {
  // Clearing the name frees the slot again, since an empty name is what marks a slot free.
  player[aktplayer].clear();
  if (first == 1) {
    aktplayer = -1;
    oldplayer = -1;
    first = 0;
    ingamedir = 2;
  } else {
    aktplayer = oldplayer;
    savesettings(0);
    switchto(popmanager);
  }
}

int firstnamedslot() {
  for (int s = 1; s <= maxplayers; ++s)
    if (!player[s].empty()) return s;
  return 0;
}

void deletecurrent() {
  // After a deletion the first named slot becomes current. If none is left there is no player and
  // the dialog closes.
  deleteplayer(aktplayer);
  saveplayer(aktplayer);
  const int s = firstnamedslot();
  if (s > 0) {
    aktplayer = s;
    switchto(popmanager);
  } else {
    aktplayer = -1;
    ingamedir = 2;
  }
  savesettings(0);
}

}  // namespace

int managerentries() {
  for (int i = 1; i <= maxplayers; ++i) entry[i] = i;
  // The bubble sort swaps only on strictly fewer points, so equal scores keep slot order. For
  // example, slots 1 and 2 with 10 and 30 points end as entry[1] = 2.
  for (int pass = 1; pass <= maxplayers; ++pass)
    for (int i = 1; i < maxplayers; ++i)
      if (playerpoints[entry[i]] < playerpoints[entry[i + 1]]) std::swap(entry[i], entry[i + 1]);
  return 0;
}

int manager() {
  gfx::drawImage(ddplayermenu, 517, 354);
  const int rows = playerrows();
  if (butt(512, 545, bok, layer2) == buttclick) {
    savesettings(0);
    ingamedir = 2;
  }
  // With 7 named players the new-player button is put on layer -1 instead of the dialogs' layer2.
  const int newlayer = rows < maxnamedplayers ? layer2 : -1;
  if (butt(402, 475, bnp, newlayer) == buttclick) startnewplayer();
  if (butt(622, 475, bdp, layer2) == buttclick) switchto(popdeleteplayer);
  return 0;
}

int playerok() {
  // The function returns 1 whether or not there was a slot to fix.
  if (!slotcurrent()) return 1;
  std::string& name = player[aktplayer];
  name = trimname(name);
  if (name.empty()) name = defaultname();
  return 1;
}

namespace {

// A key that types no text (Escape, Delete, a control code) must not hide in the name.
bool printable(int code) { return code >= 32 && code != 127 && (code < 128 || code >= 160); }

}  // namespace

int typechar(int code) {
  // Without a current slot (a closing dialog after a cancelled first entry) there is no name.
  if (!slotcurrent() || code <= 0 || code > 255) return 0;
  std::string& name = player[aktplayer];
  if (code == 8) {
    if (!name.empty()) name.pop_back();
  } else if (code == 13) {
    accept();
  } else if (printable(code)) {
    const std::string longer = name + static_cast<char>(code);
    // The longer name is measured before it is kept, so a character is refused if it would make 13
    // characters or reach 150 pixels.
    if (static_cast<int>(name.size()) < maxnamelength && textbreite(longer, 1) < maxnamewidth)
      name = longer;
  }
  // eingabe follows the name's length after every code, including after Enter.
  eingabe = static_cast<int>(player[aktplayer].size());
  return 0;
}

int newplayer() {
  gfx::setScale(1, 1);
  gfx::drawImage(ddcreateplayer, 518, 384);
  typechar(input::getChar());
  // The cursor shows only once the fade-in is done, for 3 of every 6 frames.
  const std::string cursor = fade == in && frame % 6 < 3 ? "_" : "";
  if (slotcurrent()) textout(player[aktplayer] + cursor, 322, 390, 1, 1);
  if (butt(402, 470, bc, layer2) == buttclick && slotcurrent()) cancelentry();
  if (butt(622, 470, bok, layer2) == buttclick && slotcurrent()) accept();
  return 0;
}

int newplayeropens() {
  input::flushKeys();
  return 0;
}

int delplayer() {
  gfx::drawImage(dddeleteplayer, 518, 384);
  if (slotcurrent()) textout(player[aktplayer], 512, 337, 3, 5);
  // Cancel returns to the manager with nothing deleted.
  if (butt(402, 475, bc, layer2) == buttclick) switchto(popmanager);
  if (butt(622, 475, bok, layer2) == buttclick && slotcurrent()) deletecurrent();
  return 0;
}

}  // namespace pm
