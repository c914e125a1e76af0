/*
 * instmenu builds the menu's state: a stone lattice with two round clearings cut out, the two
 * signs placed at alpha 0, and 300 falling tile pieces. showmenu then draws it each frame from
 * background to frame, runs the welcome zone, the signs and the buttons, and ends with
 * showingamemenu so an open pop-up lands on top. Menu clicks count only on layer1. While a pop-up
 * is open (ingame > 0) the layer becomes layer2 and signs and buttons dim with popupfade. A sign
 * click asks for a first player, opens a resume dialog, or fades to the single-game map or the
 * story intro.
 */
#include "frontend/menu.h"

#include <cmath>
#include <string>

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
#include "frontend/loading.h"
#include "frontend/playerdialogs.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/lose.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/random.h"

namespace pm {

Arr<int, latticeslots + 1> pstx, psty, psta;
Arr<float, menutiles + 1> mtilerx, mtilery, mtilely, mtilesc;
Arr<int, menutiles + 1> mtilea;
Arr<int, 7> sx, sy;
Arr<float, 7> sb;
int menurun = 0;

static void resetMenu() {
  pstx.clear();
  psty.clear();
  psta.clear();
  mtilerx.clear();
  mtilery.clear();
  mtilely.clear();
  mtilesc.clear();
  mtilea.clear();
  sx.clear();
  sy.clear();
  sb.clear();
  menurun = 0;
}
PM_REGISTER_RESET(resetMenu);

namespace {

// The sign numbers double as the gametype that runsigns stores on a click.
constexpr int signsingle = 5;
constexpr int signadventure = 6;

// Clearing psta frees every slot for instpstone. Each of the 12 rows gets 18 stones at x = 72i -
// 29 and 16 half-offset stones 36 lower, 408 stones in all, within the 600 slots.
void filllattice() {
  psta.clear();
  for (int j = 0; j <= 11; j++) {
    for (int i = -1; i <= 16; i++) instpstone(72 * i - 29, 72 * j, rnd::Rand(1, 8));
    for (int i = 0; i <= 15; i++) instpstone(72 * i + 7, 72 * j + 36, rnd::Rand(1, 8));
  }
}

// Two round clearings behind the signs.
void cutclearings() {
  // A stone whose truncated distance from (292, 424) or (732, 424) is under 330 gets cell 0.
  // drawlattice skips it and instpstone may reuse the slot.
  const int cx[2] = {292, 732};
  for (int k = 1; k <= latticeslots; k++) {
    for (int c : cx) {
      const double dx = pstx[k] - c, dy = psty[k] - 424;
      if (static_cast<int>(std::sqrt(dx * dx + dy * dy)) < 330) psta[k] = 0;
    }
  }
}

void starttilerain() {
  for (int i = 1; i <= menutiles; i++) {
    // Pieces start above the screen. Slot i falls Rand(20, i+20) * 0.006 pixels a frame, so slot 1
    // falls 0.12 to 0.126 and slot 300 up to 1.92. Its scale is a twentieth of its speed, so
    // faster pieces look bigger, for example speed 1.2 gives scale 0.06.
    mtilerx[i] = static_cast<float>(rnd::Rand(30, 994));
    mtilery[i] = static_cast<float>(-rnd::Rand(30, 600));
    mtilely[i] = static_cast<float>(rnd::Rand(20, i + 20)) * 0.006f;
    mtilesc[i] = mtilely[i] * 0.05f;
    mtilea[i] = rnd::Rand(1, 23);
  }
}

// No player yet: slot 1 becomes the first player, named by the new-player dialog.
void createfirstplayer() {
  // first = 1 makes a cancelled entry leave no player instead of returning to the manager.
  aktplayer = 1;
  player[1] = "";
  eingabe = 0;
  first = 1;
}

void drawbackground() {
  // The fade level tints the whole menu grey; showmenu sets the same tint again before the pop-up.
  const float c = static_cast<float>(fadecolor);
  gfx::setColor(c, c, c);
  gfx::setBlend(gfx::solidblend);
  gfx::drawImage(ddloadbg1, 0, 0);
  gfx::drawImage(ddloadbg2, 512, 0);
  gfx::drawImage(ddloadbg3, 0, 384);
  gfx::drawImage(ddloadbg4, 512, 384);
  gfx::setScale(1, 1);
}

void drawtilerain() {
  gfx::setBlend(gfx::lightblend);
  for (int i = 1; i <= menutiles; i++) {
    mtilery[i] += mtilely[i];
    // A piece that passes the bottom restarts 30 to 400 pixels above the screen with its speed and
    // scale kept.
    if (mtilery[i] > 768) mtilery[i] = static_cast<float>(-rnd::Rand(30, 400));
    // The alpha falls as the piece descends: with scale 0.05 it is 768 * 0.0012 = 0.92 at y 0 and
    // 0 at y 768.
    gfx::setAlpha((768 - mtilery[i]) * 0.002f * 0.6f * mtilesc[i] * 20);
    // Each piece turns about its vertical axis at its own rate.
    const float turn = (40 + 0.1f * static_cast<float>(i)) * static_cast<float>(frame) * 0.04f;
    // When the cosine goes negative the piece is drawn mirrored.
    gfx::setScale(mtilesc[i] * static_cast<float>(cosDeg(turn)), mtilesc[i]);
    gfx::drawImage(ddmenutile[mtilea[i]], mtilerx[i], mtilery[i]);
  }
}

// After an adventure lost with no tries left: show the champions and start the adventure anew.
void handlelostadventure() {
  if (aktplayer > -1 && loserun > 0 && adventure == 1 && ingame == 0) {
    pop(popchamp);
    deleteplayerfornewadventure(aktplayer);
    saveplayer(aktplayer);
  }
}

void drawlattice() {
  gfx::setAlpha(1);
  gfx::setScale(1, 1);
  gfx::setBlend(gfx::alphablend);
  // The stones share the signs' fade-in, which goes from 0 to 1 in 32 frames.
  gfx::setAlpha(sb[signsingle]);
  // The stone sheet's cells are 72 x 79 side by side; the clip shows one of them.
  for (int k = 1; k <= latticeslots; k++) {
    if (psta[k] <= 0) continue;
    // The sheet is shifted left by 72 per cell. For example, cell 3 at x 100 clips x 64..136 and
    // draws the sheet from x -152, so sheet columns 216..288 show.
    gfx::setClip(pstx[k] - 36, psty[k] - 39, 72, 79);
    gfx::drawImage(ddstones[1], static_cast<float>(pstx[k] - 36 - 72 * psta[k]),
                   static_cast<float>(psty[k] - 39));
  }
  gfx::setAlpha(1);
  gfx::setClip(0, 0, gfx::screenWidth, gfx::screenHeight);
}

void drawlogo() {
  // The logo continues the easing that the loading screen started, 5% of the distance to 265 per
  // frame.
  logoy -= (logoy - 265) * 0.05f;
  // The glow swings 5% around full size over 3600 frames and turns 0.2 degrees a frame.
  const float s = 1 + 0.05f * static_cast<float>(sinDeg(menurun * 0.1));
  gfx::setScale(s, s);
  gfx::setRotation(static_cast<float>(menurun) * 0.2f);
  gfx::drawImage(ddlogoglow, 512, logoy);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::setBlend(gfx::alphablend);
  gfx::setAlpha(1);
  gfx::drawImage(ddlogo, 512, logoy);
}

// The title's frame: the border strips of one picture.
void drawframe() {
  // This frame's strips are 80 pixels wide, against 60 on the loading screen.
  const gfx::Rect strips[4] = {{0, 0, 1024, 80}, {0, 688, 1024, 80}, {0, 80, 80, 608}, {944, 80, 80, 608}};
  for (const gfx::Rect& r : strips) {
    gfx::setClip(r.x, r.y, r.w, r.h);
    gfx::drawImage(ddtitleover, 0, 0);
  }
  gfx::setClip(0, 0, gfx::screenWidth, gfx::screenHeight);
}

void followsign(int i) {
  // Without a current player either sign opens the first-player entry.
  if (aktplayer <= -1) {
    createfirstplayer();
    pop(popnewplayer);
    return;
  }
  if (i == signsingle) {
    // A level of 0 means nothing to resume, so the map or story starts at once; otherwise the
    // resume dialog asks.
    if (silevel[aktplayer] == 0) {
      fadeout(singlemap, 0, 0);
    } else {
      pop(popresumesi);
    }
  } else {
    if (adlevel[aktplayer] == 0) {
      fadeout(storyintro, 0, 0);
    } else {
      pop(popresume);
    }
  }
}

bool signunderpointer(int i) {
  // Signs react only on layer1, with no pop-up open and no pause.
  if (layer != layer1 || ingame != 0 || pause != -1) return false;
  if (!gfx::valid(ddcoll) || !gfx::valid(ddmenusign[i])) return false;
  gfx::Placement sign{static_cast<float>(sx[i]), static_cast<float>(sy[i])};
  gfx::Placement pointer{static_cast<float>(mx), static_cast<float>(my)};
  // The sign is hovered when its image, placed at its centre, overlaps the pointer's collision
  // image at the mouse position.
  return gfx::imagesCollide(ddmenusign[i], sign, ddcoll, pointer);
}

// The sign plays its sound itself and leaves the click for whatever else is under the pointer.
void runsigns() {
  for (int i = signsingle; i <= signadventure; i++) {
    // The alpha grows by 1/32 a frame and stops at 1.
    if (sb[i] < 1) sb[i] += 0.03125f;
    if (sb[i] <= 0) continue;
    gfx::setAlpha(ingame > 0 ? popupfade() : sb[i]);
    const bool under = signunderpointer(i);
    if (under && fireleft == 1) {
      PlayS(soundbutton1, 400);
      gametype = i;
      followsign(i);
    }
    // A hovered sign is drawn 1.25% larger.
    gfx::setScale(under ? 1.0125f : 1.0f, under ? 1.0125f : 1.0f);
    gfx::drawImage(ddmenusign[i], static_cast<float>(sx[i]), static_cast<float>(sy[i]));
    gfx::setScale(1, 1);
  }
}

void runbuttons() {
  gfx::setAlpha(1);
  // The buttons fade in over 20 frames and, like the signs, dim while a pop-up opens.
  float a = static_cast<float>(menurun) * 0.05f;
  if (a > 1) a = 1;
  gfx::setAlpha(ingame > 0 ? popupfade() : a);
  if (butt(177, 620, bo2, layer1) == buttclick) pop(popoptions);
  if (butt(227, 710, bhe, layer1) == buttclick) pop(pophelp);
  if (butt(861, 620, bcr2, layer1) == buttclick) pop(popcredits);
  if (butt(811, 710, be, layer1) == buttclick) pop(popquit);
  if (butt(512, 690, bch, layer1) == buttclick) pop(popchamp);
}

}  // namespace

// A slot is free only when its cell is exactly 0. The scan takes the lowest free slot and returns
// 0 whether or not the stone was placed.
int instpstone(int x, int y, int a) {
  for (int k = 1; k <= latticeslots; k++) {
    if (psta[k] == 0) {
      psta[k] = a;
      pstx[k] = x;
      psty[k] = y;
      return 0;
    }
  }
  return 0;
}

int instmenu() {
  // filllattice must run first, because cutclearings reads the positions it places.
  filllattice();
  cutclearings();
  sx[signadventure] = 519;
  sy[signadventure] = 480;
  sb[signadventure] = 0;
  sx[signsingle] = 519;
  sy[signsingle] = 600;
  sb[signsingle] = 0;
  starttilerain();
  page = 1;
  mouseok = 1;
  ingame = 0;
  pause = -1;
  menurun = 0;
  // The title track keeps playing between the menu and the maps.
  if (show != adventuremap && show != singlemap && show != loadd) playmusic("titel.ogg");
  gametype = 0;
  if (show != loadd) fadein();
  // show is set last, so the music and fade checks above still see the screen the menu was entered
  // from.
  show = menu;
  return 0;
}

int drawelcome(int x, int y) {
  gfx::drawImage(ddwelcomesign, static_cast<float>(x), static_cast<float>(y + 20));
  const std::string greeting = german() ? "Willkommen, " : "Welcome, ";
  if (aktplayer > -1) {
    textout(greeting + player[aktplayer], x - 6, y - 12, 3, 5);
  } else {
    textout(greeting + (german() ? "Spieler!" : "Player!"), x - 4, y - 12, 3, 5);
  }

  // The zone reads the layer left from the previous frame and ignores the pause: a click here
  // both ends a pause and opens the player dialog.
  const bool inzone = x - 104 < mx && mx < x + 104 && y + 31 < my && my < y + 49 && layer == layer1;
  if (inzone && fireleft == 1) {
    if (aktplayer <= -1) {
      createfirstplayer();
      PlayS(soundbutton1, 512);
      pop(popnewplayer);
    } else {
      pop(popmanager);
    }
  }
  // The change plate shrinks to 98% width while the pointer is in the zone.
  gfx::setScale(inzone ? 0.98f : 1.0f, 1);
  gfx::drawImage(ddchange, static_cast<float>(x), static_cast<float>(y + 40));
  gfx::setScale(1, 1);
  return 0;
}

int showmenu() {
  holdclick();
  drawbackground();
  drawtilerain();
  handlelostadventure();
  drawlattice();
  drawlogo();
  drawframe();
  // The welcome sign fades in together with the signs.
  gfx::setAlpha(sb[signsingle]);
  drawelcome(512, 45);
  gfx::setAlpha(1);
  menurun++;
  // The layer is set only after drawelcome, so the zone tests the previous frame's value while
  // signs and buttons test this one.
  layer = ingame > 0 ? layer2 : layer1;
  runsigns();
  runbuttons();

  gfx::setAlpha(1);
  gfx::setBlend(gfx::alphablend);
  gfx::setScale(1, 1);
  const float c = static_cast<float>(fadecolor);
  gfx::setColor(c, c, c);
  showingamemenu();
  return 0;
}

}  // namespace pm
