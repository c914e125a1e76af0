#include "frontend/helpdialogs.h"

#include <algorithm>

#include "core/butt.h"
#include "core/constants.h"
#include "core/degrees.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/inputter.h"
#include "core/logo.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "frontend/singlemap.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "platform/gfx.h"

namespace pm {

namespace {

using gfx::Image;

const char* nextpagecaption(int page) {
  if (page == 2) return german() ? "Zur 2. Seite" : "second page";
  return german() ? "Zur 3. Seite" : "third page";
}
const char* previouspagecaption(int page) {
  if (page == 1) return german() ? "Zur 1. Seite" : "first page";
  return german() ? "Zur 2. Seite" : "second page";
}

void draw(Image img, float x, float y) { gfx::drawImage(img, x, y); }
void scale(float s) { gfx::setScale(s, s); }

// A stone flying up: four copies rising 6 pixels apart, the lower ones fainter.
void trail(Image img, float x, float y, float a) {
  const float fade[] = {0.2f, 0.3f, 0.4f, 1.0f};
  for (int i = 0; i < 4; ++i) {
    gfx::setAlpha(fade[i] * a);
    draw(img, x, y - 6.0f * i);
  }
  gfx::setAlpha(a);
}

// The cannon sways to and fro with its loaded stone; beside it a second cannon fires a stone
// that rises and fades while the next one appears.
void cannondemos(float a) {
  const float sx = 280 + 80 * static_cast<float>(sinDeg(3.0 * frame));
  draw(ddcannon, sx, 212);
  draw(ddmapfit[2], sx, 197);

  const int d = std::max(5 - helprun, 0);
  draw(ddcannon, 745, 212 + d);
  const float firedalpha = helprun < 15 ? 1.0f : 1.0f - (helprun - 15) * 0.1f;
  gfx::setAlpha(a * std::max(firedalpha, 0.0f));
  draw(ddmapfit[2], 745, 197 - 5 * helprun);
  gfx::setAlpha(a * std::min(0.1f * helprun, 1.0f));
  draw(ddmapfit[2], 745, 197 + d);
  if (helprun >= 60) helprun = 0;
  gfx::setAlpha(a);
}

// Contact, match and a straight hit, each as "before", arrow, "after".
void stoneexamples(float a) {
  scale(0.75f);
  draw(ddmapfit[2], 115, 330);
  trail(ddmapfit[3], 142, 408, a);
  draw(ddmapfit[2], 265, 330);
  draw(ddmapfit[3], 292, 357);
  scale(1);
  draw(ddhelparrow, 200, 360);

  scale(0.75f);
  draw(ddmapfit[2], 400, 330);
  draw(ddmapfit[2], 454, 330);
  trail(ddmapfit[2], 427, 408, a);
  scale(0.3f);
  draw(ddglo[6], 570, 330);
  draw(ddglo[6], 624, 330);
  draw(ddglo[6], 597, 357);
  scale(1);
  draw(ddhelparrow, 505, 360);

  scale(0.75f);
  draw(ddmapfit[2], 740, 330);
  trail(ddmapfit[3], 740, 408, a);
  draw(ddmapfit[2], 910, 330);
  scale(0.3f);
  draw(ddglo[4], 910, 384);
  scale(1);
  draw(ddhelparrow, 825, 360);
}

// Four bomb pickups fill a power-up slot; a click on the full slot turns the stone into a bomb.
void powerupexamples() {
  const int pickupx[] = {540, 620, 700, 780};
  scale(0.11f);
  for (int x : pickupx) draw(ddlogoglow, x, 525);
  scale(1);
  for (int x : pickupx) draw(ddpucoll[1], x, 525);
  draw(ddpufill[1], 900, 525);
  draw(ddpuframe, 900, 525);
  for (int x : {578, 658, 738}) textout("+", x, 512, 3, 1);
  textout("=", 838, 512, 3, 1);

  draw(ddpufill[1], 585, 600);
  draw(ddpuframe, 585, 600);
  draw(ddhelpclick, 625, 625);
  draw(ddhelparrow, 665, 595);
  draw(ddpubomb, 740, 600);
  scale(0.1f);
  draw(ddglo[4], 778, 580);
  scale(1);
}

void levelpage1(float a) {
  draw(ddhelp1, 512, 384);
  cannondemos(a);
  stoneexamples(a);
  powerupexamples();
  textout(nextpagecaption(2), 852, 690, 2, 1);
  if (butt(912, 690, bnright, layer2) == buttclick) seite = 2;
}

void levelpage2(float a) {
  draw(ddhelp2, 512, 384);
  scale(0.75f);
  draw(ddpatt[1], 120, 510);
  trail(ddmapfit[1], 120, 598, a);
  scale(1);
  draw(ddhook, 170, 545);
  textout(previouspagecaption(1), 172, 690, 1, 1);
  if (butt(112, 690, bnleft, layer2) == buttclick) seite = 1;
}

bool pointeron(Image img, int x, int y) {
  if (!gfx::valid(img) || !gfx::valid(ddcoll)) return false;
  return gfx::imagesCollide(img, {static_cast<float>(x), static_cast<float>(y)}, ddcoll,
                            {static_cast<float>(mx), static_cast<float>(my)});
}

// The automatic-help check box reacts whatever the layer, fade or pause; it leaves the click set.
void helpcheckbox() {
  draw(ddshowhelp, 250, 100);
  draw(ddcheckbox, 80, 100);
  const bool player = aktplayer > -1;
  if (pointeron(ddcheckbox, 80, 100)) {
    gfx::setBlend(gfx::lightblend);
    draw(ddcheckbox, 80, 100);
    gfx::setBlend(gfx::alphablend);
    if (fireleft == 1 && player) {
      PlayS(soundbutton1, 80);
      playerhelp[aktplayer] = -playerhelp[aktplayer];
    }
  }
  if (player && playerhelp[aktplayer] == 1) draw(ddhook, 86, 94);
}

// The automatic help opens in the level's frame 45 and the counter stands still under it: closed
// before frame 50 it goes straight back to the level, later back to the in-game menu.
void levelclose() {
  if (butt(512, 690, bcl, layer2) != buttclick) return;
  if (gamerun < 50) {
    ingamedir = 2;
    pm::pause = -1;
  } else {
    ingameshow = popingame;
  }
}

void closebutton(int y) {
  if (butt(512, y, bcl, layer2) == buttclick) ingamedir = 2;
}

void picturedialog(Image img) {
  draw(img, 518, 384);
  closebutton(570);
}

}  // namespace

int help() {
  helprun += 1;
  const float a = popupalpha();
  gfx::setClip(0, 0, gfx::screenWidth, gfx::screenHeight);
  gfx::setAlpha(a);
  if (show == game) {
    if (seite == 1) levelpage1(a);
    if (seite == 2) levelpage2(a);
    helpcheckbox();
    levelclose();
  }
  if (show == menu) picturedialog(ddmenuhelp);
  return 0;
}

int credits() {
  if (seite == 1) {
    draw(ddcredits1, 512, 384);
    scale(0.75f);
    draw(ddlogo, 512, 190);
    scale(1);
    textout(nextpagecaption(2), 852, 690, 2, 1);
    if (butt(912, 690, bnright, layer2) == buttclick) seite = 2;
  }
  if (seite == 2) {
    draw(ddcredits2, 512, 384);
    textout(previouspagecaption(1), 172, 690, 1, 1);
    if (butt(112, 690, bnleft, layer2) == buttclick) seite = 1;
    textout(nextpagecaption(3), 852, 690, 2, 1);
    if (butt(912, 690, bnright, layer2) == buttclick) seite = 3;
  }
  if (seite == 3) {
    draw(ddcredits3, 512, 384);
    textout(previouspagecaption(2), 172, 690, 1, 1);
    if (butt(112, 690, bnleft, layer2) == buttclick) seite = 2;
  }
  closebutton(690);
  return 0;
}

int singlehelp() {
  picturedialog(ddsinglehelp);
  return 0;
}

int adventurehelp() {
  picturedialog(ddadventurehelp);
  return 0;
}

}  // namespace pm
