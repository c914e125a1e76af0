/*
 * Runs the adventure's panel after a win. runstorypanel opens it when winrun reaches 700, draws
 * the border and one card chosen by level, and waits for the button; closing fades panel and music
 * over 19 frames and sets storry to 999. advance then banks the points, moves on a level, saves
 * the player and either builds the next board or leaves for the map or the outro at a chapter end.
 * puadd carries the power-up offered on the card over to advance.
 */
#include "gameplay/storypanel.h"

#include <string>

#include "core/butt.h"
#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/logo.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/setup.h"
#include "gameplay/storyimages.h"
#include "gameplay/tiles.h"
#include "gameplay/win.h"
#include "platform/gfx.h"
#include "platform/globals.h"

namespace pm {

int storry = 0;
int storryout = 0;
int puadd = 0;

static void resetStorypanel() { storry = storryout = puadd = 0; }
PM_REGISTER_RESET(resetStorypanel);

namespace {

// Levels whose win opens one more single level.
bool opensSingleLevel(int lv) {
  // The card of each listed level announces a new single level instead of an upgrade offer.
  static const int levels[] = {4,  7,  9,  11, 14, 18, 21, 24, 28,  31,  34,  38,  41,  44,  48,  51,  54, 58,
                               61, 64, 68, 71, 74, 78, 81, 84, 88,  91,  94,  98,  101, 104, 108, 111, 114};
  for (int l : levels)
    if (l == lv) return true;
  return false;
}

// Four glows, then four icons of power-up kind k, at the given points.
void iconRow(int kind, double glowScale, int y, const int (&xs)[4]) {
  gfx::setScale(static_cast<float>(glowScale), static_cast<float>(glowScale));
  for (int x : xs) gfx::drawImage(ddlogoglow, static_cast<float>(x), static_cast<float>(y));
  gfx::setScale(1, 1);
  for (int x : xs) gfx::drawImage(ddpucoll[kind], static_cast<float>(x), static_cast<float>(y));
}

void card(gfx::Image img, int y = 644) { gfx::drawImage(img, 620, static_cast<float>(y)); }

// The upgrade offer: the first power-up that is worth filling, or none.
void upgradeOffer() {
  const int p = aktplayer;
  // True when the last two digits of the points are below 50 (1230 yes, 1260 no); it gates three
  // of the offers.
  const bool evenHundred = playerpoints[p] % 100 < 50;
  struct Offer {
    int kind;
    bool holds;
    gfx::Image img;
  };
  // Tried in this order, the first that holds wins; each needs the player's target for that kind
  // below 50, and advance raises it to 50.
  const Offer offers[] = {
      {5, playerpusoll(p, 5) < 50 && playerarrowrun[p] == 0, ddinfoaddarrow},
      {1, playerpusoll(p, 1) < 50 && evenHundred, ddinfoaddbomb},
      {3, playerpusoll(p, 3) < 50 && evenHundred, ddinfoaddcolorer},
      {4, playerpusoll(p, 4) < 50 && evenHundred, ddinfoaddflash},
      {2, playerpusoll(p, 2) < 50, ddinfoaddtimer},
  };
  puadd = 0;
  for (const Offer& o : offers) {
    if (!o.holds) continue;
    puadd = o.kind;
    card(o.img);
    return;
  }
  // With nothing to offer the panel is marked done at once, so advance runs as soon as the fade
  // and pause allow.
  storry = 999;
}

void drawCard() {
  static const int inner[4] = {710, 650, 590, 530}, outer[4] = {880, 820, 420, 360};
  // Fixed levels show a tutorial card and an icon row; level 6 places its icons differently when
  // german() holds.
  switch (level) {
    case 1: card(ddlevel1text); return;
    case 2: card(ddinfoarrow); iconRow(5, 0.13, 644, inner); return;
    case 3: card(ddinfobomb); iconRow(1, 0.13, 624, inner); return;
    case 5: card(ddinfoflash); iconRow(4, 0.13, 644, outer); return;
    case 6:
      card(ddinfocolorer);
      if (german()) iconRow(3, 0.1, 617, inner);
      else iconRow(3, 0.1, 624, outer);
      return;
    case 8: card(ddinfotimer, 684); iconRow(2, 0.13, 611, inner); return;
    case 43: card(ddinfotriplearrow); return;
    case 46: card(ddinfotripleflash); return;
    case 53: card(ddinfotriplecolorer); return;
    case 56: card(ddinfotriplebomb); return;
    case 63: card(ddinfotripletimer); return;
  }
  // Otherwise every tenth level shows the story text, the listed levels the single-level card, the
  // rest an upgrade offer.
  if (level % 10 == 0) card(ddstorytext);
  else if (opensSingleLevel(level)) card(ddinfosingle);
  else upgradeOffer();
}

// Like winrun, the panel's fades stand still while the game is paused.
bool running() { return pause == -1; }

void showPanel() {
  if (running() && storryout >= 1 && storryout <= 19) {
    storryout += 1;
    // Music volume falls by 14 per frame, from 252 at storryout 2 to 0 at 20.
    musiklaut = (20 - storryout) * 14;
    if (storryout == 20) storry = 999;
  }
  // Alpha rises with winrun while opening (winrun 720 gives 20 * 0.05 = 1) and falls with
  // storryout while closing (storryout 10 gives 0.45).
  const int step = storryout > 0 ? 19 - storryout : winrun - 700;
  gfx::setAlpha(static_cast<float>(step * 0.05));
  gfx::drawImage(ddstoryborder, 512, 384);
  drawCard();
  // A result of 3 from butt starts the close, only if it has not started yet.
  if (butt(110, 719, brg, 1) == 3 && storryout == 0) storryout = 1;
  gfx::setAlpha(1);
}

void advance() {
  const int p = aktplayer;
  adload[p] = 0;
  playerpoints[p] += points;
  points = 0;
  playertrialsad[p] = 3;
  level += 1;
  adlevel[p] += 1;
  // The offered power-up's target is raised only now, when the level is left.
  if (puadd > 0) playerpusoll(p, puadd) = 50;
  playertimesoll[p] = maxplaytime;
  saveplayer(p);
  storry = 0;
  storryout = 0;
  // level is already raised, so this tests whether the won level ended a chapter; winning level
  // 120 makes level 121 and fades to the outro instead of the map.
  if ((level - 1) % 10 != 0) {
    loadbackdrop(level % 17 + 1);
    insttiles();
    playmusic("ingame" + std::to_string(level % 3 + 1) + ".ogg");
    preparelevelpellclassic();
  } else {
    fadeout(level < 121 ? adventuremap : storyoutro, 0, 0);
  }
}

}  // namespace

int runstorypanel() {
  // winrun counts unpaused frames of the win sequence, so the panel opens at its frame 700.
  if (winrun == 700) storry = 1;
  if (storry > 0) showPanel();
  if (storry == 999 && fade == 1 && running()) advance();
  return 0;
}

}  // namespace pm
