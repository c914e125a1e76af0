/*
 * Frame functions of five pop-ups, each drawing its picture and running layer2 buttons. A button
 * does one of three things. It closes the pop-up by setting ingamedir to 2, which lets
 * showingamemenu fade it out. It switches dialog by writing ingameshow directly. Or it fades to
 * another screen. State for the next dialog, such as seite, helprun and page, is set just before
 * the switch.
 */
#include "frontend/gamedialogs.h"

#include "core/butt.h"
#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/lose.h"
#include "platform/gfx.h"

namespace pm {

namespace {

constexpr int firstset = 1;
constexpr int lastset = 4;

void closepopup() { ingamedir = 2; }

}  // namespace

int showingamem() {
  gfx::setScale(1, 1);
  gfx::drawImage(ddingamemenu, 518, 384);
  if (butt(402, 354, bi, layer2) == buttclick) {
    // Writing ingameshow swaps the dialog without pop(), so no onopen step runs; the help state is
    // set here instead.
    seite = 1;
    helprun = 0;
    ingameshow = pophelp;
  }
  if (butt(622, 354, bo1, layer2) == buttclick) ingameshow = popoptions;
  if (butt(402, 414, be2, layer2) == buttclick) {
    // Saving here keeps the running level resumable.
    saveplayer(aktplayer);
    fadeout(menu, 0, 0);
  }
  if (butt(622, 414, bst, layer2) == buttclick) {
    // The chooser starts on the player's current set.
    page = playerset[aktplayer];
    ingameshow = popstoneset;
  }
  if (butt(512, 474, brg, layer2) == buttclick) {
    closepopup();
    pause = -1;
  }
  return 0;
}

int showquit() {
  gfx::setScale(1, 1);
  gfx::drawImage(ddquit, 518, 384);
  if (butt(402, 470, bc, layer2) == buttclick) closepopup();
  if (butt(622, 470, bok, layer2) == buttclick) {
    quitconfirmsaves();
    stopmusic();
    fadeout(exxx, 0, 0);
  }
  return 0;
}

int resumegame() {
  gfx::setScale(1, 1);
  gfx::drawImage(ddresume, 518, 384);
  if (butt(402, 420, bn, layer2) == buttclick) {
    deleteplayerfornewadventure(aktplayer);
    fadeout(storyintro, 0, 0);
  }
  if (butt(622, 420, br, layer2) == buttclick) {
    // Continuing sets up the adventure at the player's next level and shows the adventure map,
    // whose start button enters it.
    gametype = 1;
    adventure = 1;
    level = adlevel[aktplayer];
    // A single game lost before must not make the menu reset the adventure.
    loserun = 0;
    fadeout(adventuremap, 0, 0);
  }
  if (butt(512, 480, bc, layer2) == buttclick) closepopup();
  return 0;
}

int resumegamesi() {
  const int p = aktplayer;
  gfx::setScale(1, 1);
  gfx::drawImage(ddresume, 518, 384);
  if (butt(402, 420, bn, layer2) == buttclick) {
    // Starting anew clears player p's single-game progress, board and time, then shows the single
    // map.
    silevel[p] = 0;
    siscroll[p] = 0;
    playerendlessrun[p] = 0;
    emptysingleboard(p);
    adventure = 0;
    playertimesollsi[p] = maxplaytime;
    fadeout(singlemap, 0, 0);
  }
  if (butt(622, 420, br, layer2) == buttclick) {
    // Continuing goes straight into the saved level with its saved game type.
    gametype = sigametype[p];
    adventure = 0;
    level = silevel[p];
    fadeout(game, 0, 0);
  }
  if (butt(512, 480, bc, layer2) == buttclick) closepopup();
  return 0;
}

const char* stonesetname(int p) {
  const bool de = german();
  switch (p) {
    case 1:
      return de ? "Set1 - Symbole" : "Set1 - Symbols";
    case 2:
      return de ? "Set2 - Zahlen" : "Set2 - Numbers";
    case 3:
      return "Set3 - Simple";
    case 4:
      return "Set4 - Original Pellomira";
    default:
      // Any other p gives an empty caption.
      return "";
  }
}

int showstoneset() {
  gfx::drawImage(ddstonesetmenu, 512, 384);
  // An arrow that cannot move further is shown dimmed on a layer that never reacts.
  if (butt(352, 570, bnleft, page <= firstset ? -1 : layer2) == buttclick) page--;
  if (butt(672, 570, bnright, page >= lastset ? -1 : layer2) == buttclick) page++;

  // The top row of the sheet holds the ten normal stones, 72 x 79 each: five per preview row.
  gfx::setClip(332, 285, 360, 79);
  // The second row draws the sheet 360 pixels further left (332 - (-28)), so stones six to ten
  // fall inside the same clip.
  gfx::drawImage(ddstones[page], 332, 285);
  gfx::setClip(332, 385, 360, 79);
  gfx::drawImage(ddstones[page], -28, 385);
  gfx::setClip(0, 0, gfx::screenWidth, gfx::screenHeight);

  textout(stonesetname(page), 512, 489, 3, 1);
  if (butt(512, 570, bok, layer2) == buttclick) {
    // OK stores the shown set for the player and returns to the in-game menu instead of closing.
    playerset[aktplayer] = page;
    ingameshow = popingame;
  }
  return 0;
}

}  // namespace pm
