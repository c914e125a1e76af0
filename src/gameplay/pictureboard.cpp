/*
 * Draws the adventure's picture board during a win, driven by winrun. At winrun 300, launchTiles
 * places this level's new tiles off screen. After that, each frame fades in the backdrop and the
 * placed tiles, rains stars until 690, and moves each new tile through the stages kept in tilefit:
 * 0 while it flies home, 1 to 39 while it settles, and 40 once it is part of the picture. At a
 * chapter's tenth level the tiles grow to full size, colour stars flash, and the completed picture
 * is drawn.
 */
#include "gameplay/pictureboard.h"

#include <algorithm>

#include "core/butt.h"
#include "core/constants.h"
#include "core/degrees.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/logo.h"
#include "gameplay/effects.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/storypanel.h"
#include "gameplay/tiles.h"
#include "gameplay/win.h"
#include "platform/gfx.h"
#include "platform/random.h"

namespace pm {

namespace {

bool chapterEnds() { return level % 10 == 0; }
float mirrorX() { return directionx == -1 ? -1.0f : 1.0f; }
float mirrorY() { return directiony == -1 ? -1.0f : 1.0f; }

// Places the tiles this level earns outside the screen; whole steps bring each home exactly.
void launchTiles() {
  // The level's place in its chapter picks the tile count: level 13 gives tilesAfter(3).
  tileE = tilesAfter((level - 1) % 10 + 1);
  for (int i = tileA + 1; i <= tileE; ++i) {
    const int d = rnd::Rand(50, 120);
    // Offsets of 600+6d and 500+5d against steps of 6 and 5 px make both axes arrive after d+100
    // steps, the value put in tilemove.
    tileax[i] = tilex[i] < 512 ? tilex[i] - 600 - 6 * d : tilex[i] + 600 + 6 * d;
    tileay[i] = tiley[i] < 384 ? tiley[i] - 500 - 5 * d : tiley[i] + 500 + 5 * d;
    tilemove[i] = d + 100;
  }
}

void starRain() {
  // winrun stands still while paused: a paused frame must not play the glitter again.
  if (winrun % 40 == 0 && pause == -1) PlayS(soundglitter, 512);
  auto star = [](int x, int y) { insteff(static_cast<float>(x), static_cast<float>(y), 4000 + rnd::Rand(1, 9), 0, 0); };
  for (int j = 1; j <= 10; ++j) {
    // The chance is 1 in j/2+1: the rows nearest the edge get a star every frame, the tenth row
    // only one frame in six.
    if (rnd::Rand(1, j / 2 + 1) == 1) star(rnd::Rand(0, 1024), 2 * j);
    if (rnd::Rand(1, j / 2 + 1) == 1) star(rnd::Rand(0, 1024), 768 - 2 * j);
    if (rnd::Rand(1, j / 2 + 1) == 1) star(2 * j, rnd::Rand(0, 768));
    if (rnd::Rand(1, j / 2 + 1) == 1) star(1024 - 2 * j, rnd::Rand(0, 768));
  }
}

void drawBackdrop(double a) {
  gfx::setAlpha(static_cast<float>(a));
  gfx::drawImage(ddbgbuildback1, 0, 0);
  gfx::drawImage(ddbgbuildback2, 512, 0);
  gfx::drawImage(ddbgbuildback3, 0, 384);
  gfx::drawImage(ddbgbuildback4, 512, 384);
}

void drawPlacedTiles(double r) {
  for (int i = 1; i <= tilecount; ++i) {
    if (tilefit[i] != 40) continue;
    gfx::setScale(static_cast<float>((0.99 + r) * mirrorX()), static_cast<float>((0.99 + r) * mirrorY()));
    gfx::drawImage(ddtileshadow[i], static_cast<float>(tilex[i] + 8), static_cast<float>(tiley[i] + 8));
  }
  if (chapterEnds() && winrun > 550 && winrun < 610) {
    gfx::setScale(3, 3);
    for (int n = 0; n < 12; ++n) {
      const int colour = rnd::Rand(1, 9);
      const int x = rnd::Rand(0, 1024), y = rnd::Rand(0, 768);
      gfx::drawImage(ddglowstarcolor[colour], static_cast<float>(x), static_cast<float>(y));
    }
  }
  // The completed picture covers the shadows but lies under the tiles drawn next.
  if (chapterEnds() && winrun > 610) {
    gfx::setScale(4, 4);
    gfx::drawImage(ddbgcomplete[level / 10], 0, 0);
  }
  // Shrunk a little about their homes, the tiles leave a joint between them where the shadows show,
  // as a puzzle laid out does; at a chapter's end r grows them to full size, and the joints close.
  for (int i = 1; i <= tilecount; ++i) {
    if (tilefit[i] != 40) continue;
    gfx::setScale(static_cast<float>(0.99 + r), static_cast<float>(0.99 + r));
    gfx::drawImage(ddtile[i], static_cast<float>(tilex[i]), static_cast<float>(tiley[i]));
  }
  gfx::setScale(1, 1);
}

int stepToward(int from, int to, int step) {
  if (from < to) return std::min(from + step, to);
  if (from > to) return std::max(from - step, to);
  return from;
}

void flyTile(int i) {
  tilemove[i] -= 1;
  tileax[i] = stepToward(tileax[i], tilex[i], 6);
  tileay[i] = stepToward(tileay[i], tiley[i], 5);
  const float x = static_cast<float>(tileax[i]), y = static_cast<float>(tileay[i]);
  gfx::setRotation(static_cast<float>(tilemove[i]));
  gfx::setScale(1.2f * mirrorX(), 1.2f * mirrorY());
  gfx::drawImage(ddtileshadow[i], x + 40, y + 40);
  gfx::setScale(1.2f, 1.2f);
  gfx::drawImage(ddtile[i], x, y);
  if (tilemove[i] == 90) PlayS(soundpartfly, tileax[i]);
  gfx::setBlend(gfx::lightblend);
  // In the last 39 steps, a light-blended copy flickers as 2·sin(10·tilemove).
  gfx::setAlpha(tilemove[i] < 40 ? static_cast<float>(2 * sinDeg(tilemove[i] * 10)) : 0.0f);
  gfx::drawImage(ddtile[i], x, y);
  gfx::setBlend(gfx::alphablend);
  gfx::setAlpha(1);
  gfx::setRotation(0);
  // This can set tilefit to 1 in the same frame in which moveNewTiles then calls settleTile.
  if (tileax[i] == tilex[i] && tileay[i] == tiley[i]) tilefit[i] = 1;
}

void settleTile(int i) {
  tilefit[i] += 1;
  gfx::setRotation(0);
  // The scale shrinks from 1.18 at tilefit 2 to 0.99 at 40, while the shadow offset falls from 46
  // to 8. Both end at the size and offset of a placed tile, so the handover shows no jump.
  const float s = static_cast<float>(1.19 - 0.005 * tilefit[i]);
  gfx::setScale(s * mirrorX(), s * mirrorY());
  gfx::drawImage(ddtileshadow[i], static_cast<float>(tileax[i] + 48 - tilefit[i]),
                 static_cast<float>(tileay[i] + 48 - tilefit[i]));
  gfx::setScale(s, s);
  gfx::drawImage(ddtile[i], static_cast<float>(tileax[i]), static_cast<float>(tileay[i]));
  gfx::setScale(1, 1);
  if (tilefit[i] == 40) PlayS(soundlaypart, tileax[i]);
}

void moveNewTiles() {
  gfx::setAlpha(1);
  for (int i = tileA + 1; i <= tileE; ++i) {
    if (tilefit[i] == 0) flyTile(i);
    if (tilefit[i] >= 1 && tilefit[i] <= 39) settleTile(i);
  }
  gfx::setScale(1, 1);
}

}  // namespace

int drawpictureboard() {
  if (winrun == 300) launchTiles();
  if (winrun <= 300) return 0;
  if (winrun < 690) starRain();
  // Backdrop alpha reaches 1 at winrun 320, and the placed tiles reach it 50 frames later, at 370.
  double a = (winrun - 300) * 0.05, b = (winrun - 350) * 0.05;
  // While storryout runs, both use one alpha: 0 above 17, then (19-storryout)·0.05, which is 0.1
  // at 17 and 0.9 at 1.
  if (storryout > 0) a = b = storryout > 17 ? 0 : (19 - storryout) * 0.05;
  drawBackdrop(a);
  // r grows from 0 at winrun 550 to its cap of 0.01 around 610, the same span as the star flash.
  const double r = chapterEnds() ? std::clamp((winrun - 550) * 0.000167, 0.0, 0.01) : 0.0;
  gfx::setAlpha(static_cast<float>(b));
  drawPlacedTiles(r);
  moveNewTiles();
  return 0;
}

}  // namespace pm
