/*
 * Draws the adventure map each frame for the current player. holdclick comes first, then the
 * tinted background, the header, the twelve chapters and the buttons, with showingamemenu last so
 * an open pop-up lies on top. Each chapter's look comes only from adlevel: chapterprogress turns
 * it into levels won, and chaptersplit turns that into how much of the picture is in colour.
 */
#include "frontend/adventuremap.h"

#include <string>

#include "core/butt.h"
#include "core/constants.h"
#include "core/degrees.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/inputter.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "frontend/singlemap.h"
#include "platform/gfx.h"
#include "platform/globals.h"

namespace pm {

// Index 0 is unused. The reset places two zigzag columns at the sides and one straight column at x
// = 512.
Arr<int, 13> mapx, mapy;

static void resetAdventureMap() {
  constexpr int x[13] = {0, 180, 260, 180, 260, 512, 512, 512, 512, 844, 764, 844, 764};
  constexpr int y[13] = {0, 195, 335, 475, 615, 175, 315, 455, 595, 195, 335, 475, 615};
  for (int k = 0; k <= chapters; k++) {
    mapx[k] = x[k];
    mapy[k] = y[k];
  }
}
PM_REGISTER_RESET(resetAdventureMap);

namespace {

constexpr int adventuredone = 121;  // adlevel once level 120 is won

void drawheader() {
  gfx::setAlpha(1);
  const std::string title = "--- " + player[aktplayer] + " ---";
  textout(title, 170, 60, 3, 5);
  textout(std::to_string(playerpoints[aktplayer]) + (german() ? " Punkte" : " Points"), 170, 100, 3, 1);
  textout(title, 854, 60, 3, 5);
  if (adlevel[aktplayer] < adventuredone) {
    textout("Level " + std::to_string(adlevel[aktplayer]), 854, 100, 3, 1);
  } else {
    textout(german() ? "Alle Levels gel\xf6st!" : "All levels solved!", 854, 100, 3, 1);
  }
}

void drawchapter(int k) {
  const int a = adlevel[aktplayer];
  const float cx = static_cast<float>(mapx[k]), cy = static_cast<float>(mapy[k]);
  gfx::setClip(0, 0, gfx::screenWidth, gfx::screenHeight);
  if (k == currentchapter(a)) {
    gfx::setBlend(gfx::lightblend);
    gfx::setAlpha(0.5f + 0.5f * static_cast<float>(sinDeg(4.0 * frame)));  // one pulse in 90 frames
    gfx::drawImage(ddmapblend, cx, cy);
  }
  gfx::setBlend(gfx::alphablend);
  gfx::setAlpha(1);
  const int split = chaptersplit(k, a);
  // The chapter is drawn twice, clipped: in colour left of split and grey in the 300 pixels to its
  // right.
  gfx::setClip(0, 0, split, gfx::screenHeight);
  gfx::drawImage(ddmapfull[k], cx, cy);
  gfx::setClip(split, 0, 300, gfx::screenHeight);
  gfx::drawImage(ddmap[k], cx, cy);
  gfx::setClip(0, 0, gfx::screenWidth, gfx::screenHeight);

  const int p = chapterprogress(k, a);
  if (p >= 10) gfx::drawImage(ddhook, cx + 85, cy + 30);
  gfx::setAlpha(0.8f);
  if (p > 0 && p < 10) textout(std::to_string(10 * p) + "%", mapx[k] + 63, mapy[k] + 10, 3, 5);
  gfx::setAlpha(1);
}

void runbuttons() {
  // While a pop-up is open, the active layer becomes layer2 and these buttons dim with the fade.
  layer = ingame > 0 ? layer2 : layer1;
  if (ingame > 0) gfx::setAlpha(popupfade());
  if (butt(62, 722, bsm, layer1) == buttclick) fadeout(menu, 0, 0);
  if (butt(962, 722, bsh, layer1) == buttclick) pop(popadventurehelp);
  gfx::setAlpha(1);
  // Once the adventure is complete the start button belongs to no layer: dimmed and inert.
  const int startlayer = adlevel[aktplayer] < adventuredone ? layer1 : 0;
  if (butt(512, 719, bstart, startlayer) == buttclick) fadeout(game, 0, 0);
}

}  // namespace

// w counts the levels won; chapter k holds levels 10k - 9 to 10k. For reached = 15 and k = 2, w =
// 14 and the result is 13 % 10 + 1 = 4.
int chapterprogress(int k, int reached) {
  const int w = reached - 1;
  if (w < 10 * k - 9) return 0;
  if (w > 10 * k) return 11;
  return (w - 1) % 10 + 1;
}

int currentchapter(int reached) {
  // reached = 15 gives chapter 2. 121 gives 0, which matches none of the chapters 1 to 12, so none
  // pulses.
  if (reached >= adventuredone) return 0;
  return (reached - 1) / 10 + 1;
}

// For mapx 180 and progress 5, split is 180 - 109 + 110 = 181.
int chaptersplit(int k, int reached) { return mapx[k] - 109 + 22 * chapterprogress(k, reached); }

int instadventuremap() {
  mouseok = 1;
  ingame = 0;
  pause = -1;
  // From the main menu the title music is already playing.
  if (show != menu) playmusic("titel.ogg");
  show = adventuremap;
  fadein();
  return 0;
}

int showadventuremap() {
  holdclick();
  const float c = static_cast<float>(fadecolor);
  gfx::setColor(c, c, c);
  gfx::setBlend(gfx::solidblend);
  gfx::drawImage(ddadventuremap, 0, 0);
  gfx::setScale(1, 1);
  gfx::setBlend(gfx::alphablend);
  gfx::setAlpha(1);

  drawheader();
  for (int k = 1; k <= chapters; k++) drawchapter(k);
  runbuttons();

  gfx::setRotation(0);
  showingamemenu();
  return 0;
}

}  // namespace pm
