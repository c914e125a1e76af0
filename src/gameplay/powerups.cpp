/*
 * Draws the power-up bar and the aiming arrow each frame. drawpu eases the bar toward its resting
 * height, sets each slot's centre in pux/puy for the pickups to fly to, and draws each slot filled
 * to the current player's charge. A full slot glows, and a left click on it uses its power-up when
 * the pointer is over it and the game is quiet. Most kinds turn the stone in the cannon into a
 * special stone; one refills the clock, and one starts the arrow that drawarrow then shows for
 * 4000 frames.
 */
#include "gameplay/powerups.h"

#include "core/butt.h"
#include "core/constants.h"
#include "core/degrees.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/inputter.h"
#include "core/logo.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
#include "gameplay/effects.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/lose.h"
#include "gameplay/rules.h"
#include "gameplay/win.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/random.h"

namespace pm {

Arr<int, 6> pux, puy;
int puhhy = 0;

static void resetPowerups() {
  pux.clear(), puy.clear();
  puhhy = 0;
}
PM_REGISTER_RESET(resetPowerups);

namespace {

constexpr int slotHalf = 25;  // a slot is 50 px tall around its centre
constexpr int ready = 50;

float r() { return static_cast<float>(rnd::Rand(-100, 100) * 0.03); }
float gph() { return static_cast<float>(globalph); }

bool haveLoadedStone() { return aktstone >= 1 && aktstone <= maxstones && sta[aktstone] > 0; }

void burstAtLoadedStone(int kind) {
  for (int n = 0; n < 12; ++n) {
    const float lx = r(), ly = r() - 1;
    insteff(static_cast<float>(stx[aktstone]), static_cast<float>(sty[aktstone]), kind, lx, ly);
  }
}

// Turns the loaded stone into a special stone; false when the cannon holds none.
bool makeSpecial(int type, int particleKind) {
  if (!haveLoadedStone()) return false;
  sta[aktstone] = type;
  burstAtLoadedStone(particleKind);
  aktstoneappear = 9;
  return true;
}

// Uses power-up k. Without a loaded stone the stone-changing kinds keep their charge.
void usePowerup(int k) {
  const int p = aktplayer;
  PlayS(soundtakepu, 200);
  bool used = true;
  switch (k) {
    case 1: used = makeSpecial(11, 1); break;
    case 2:
      for (int n = 1; n <= 36; ++n) {
        const float lx = r(), ly = r() - 1;
        insteff(100, static_cast<float>(550 + 150 * sinDeg(10.0 * n)), 4, lx, ly);
      }
      (adventure == 1 ? playertimesoll[p] : playertimesollsi[p]) = maxplaytime;
      PlayS(soundputime, 200);
      break;
    case 3: {
      // Picks a random colour type from 101 to 109, with sparkles of the matching colour 1 to 9.
      const int type = 100 + rnd::Rand(1, 9);
      used = makeSpecial(type, type - 100);
      break;
    }
    case 4: used = makeSpecial(12, 4); break;
    case 5: playerarrowrun[p] = 1; break;
  }
  // Kinds 2 and 5 always spend the charge; the others spend it only when makeSpecial found a
  // stone.
  if (used) playerpusoll(p, k) = 0;
}

bool pointerOver(int k) {
  gfx::Placement mouse{static_cast<float>(mx), static_cast<float>(my)};
  gfx::Placement slot{static_cast<float>(pux[k]), static_cast<float>(puy[k])};
  return gfx::imagesCollide(ddcoll, mouse, ddpufill[k], slot) || gfx::imagesCollide(ddcoll, mouse, ddpuframe, slot);
}

void drawReadySlot(int k) {
  const float x = static_cast<float>(pux[k]), y = static_cast<float>(puy[k]);
  gfx::setBlend(gfx::lightblend);
  gfx::setAlpha(static_cast<float>((0.4 + 0.3 * sinDeg(5.0 * frame)) * globalph));
  gfx::drawImage(ddpufill[k], x, y);
  gfx::drawImage(ddpuframe, x, y);
  gfx::setBlend(gfx::alphablend);
  gfx::setAlpha(gph());
  // Hover and click work only when ingame is 0, fade is 1, and neither winrun nor loserun is
  // running.
  if (ingame != 0 || fade != 1 || winrun != 0 || loserun != 0 || !pointerOver(k)) return;
  gfx::setScale(0.15f, 0.15f);
  gfx::setRotation(static_cast<float>(frame));
  gfx::drawImage(ddlogoglow, x, y);
  gfx::setScale(1, 1);
  gfx::setRotation(0);
  gfx::drawImage(ddpucoll[k], x, y);
  gfx::setAlpha(gph());
  // The click is left for others: using a power-up does not consume it.
  if (fireleft == 1) usePowerup(k);
}

void drawSlot(int k) {
  const int p = aktplayer;
  // The target charge is capped at 50, and the shown fill moves one step per frame toward it, so a
  // catch fills the slot gradually.
  if (playerpusoll(p, k) > ready) playerpusoll(p, k) = ready;
  if (playerpu(p, k) < playerpusoll(p, k)) playerpu(p, k) += 1;
  else if (playerpu(p, k) > playerpusoll(p, k)) playerpu(p, k) -= 1;
  const int h = playerpu(p, k);
  const float x = static_cast<float>(pux[k]), y = static_cast<float>(puy[k]);

  // Of the 50 px slot, the bottom h rows show the fill image and the top 50-h rows the empty one:
  // at h 20 the fill starts 5 px below the centre.
  gfx::setClip(0, puy[k] + slotHalf - h, 1024, 300);
  gfx::drawImage(ddpufill[k], x, y);
  gfx::setClip(0, puy[k] - slotHalf, 1024, 2 * slotHalf - h);
  gfx::drawImage(ddpuempty[k], x, y);

  gfx::setBlend(gfx::lightblend);
  gfx::setAlpha(static_cast<float>((0.7 + 0.3 * sinDeg(10.0 * frame + 5.0 * k)) * globalph));
  gfx::setClip(0, puy[k] + slotHalf - h, 1024, 1);
  gfx::drawImage(ddpufill[k], x, y);
  gfx::drawImage(ddpufill[k], x, y);

  gfx::setBlend(gfx::alphablend);
  gfx::setAlpha(gph());
  gfx::setClip(0, 0, 1024, 768);
  gfx::drawImage(ddpuframe, x, y);
  if (h == ready) drawReadySlot(k);
}

}  // namespace

int drawpu() {
  // Moves 20% of the remaining way toward 700 each frame.
  puhhy = static_cast<int>(puhhy + (700 - puhhy) * 0.2);
  static const int slotOffset[6] = {0, 470, 390, 310, 230, 150};
  for (int k = 1; k <= 5; ++k) {
    pux[k] = 195;
    puy[k] = puhhy - slotOffset[k];
  }
  static const int chainOffset[5] = {510, 450, 335, 270, 200};
  for (int c : chainOffset) gfx::drawImage(ddchain, 195, static_cast<float>(puhhy - c));
  for (int k = 1; k <= 5; ++k) drawSlot(k);
  gfx::setClip(0, 0, 1024, 768);
  return 0;
}

int drawarrow() {
  int& run = playerarrowrun[aktplayer];
  if (run == 0) return 0;
  // Counts up to 4000 and then clears, which ends the arrow; it keeps counting even on frames when
  // the arrow is not drawn.
  if (run < 4000) run += 1;
  else run = 0;
  int c = haveLoadedStone() ? sta[aktstone] : 0;
  // Special stones and an empty cannon show the arrow of colour 7.
  if (c < 1 || c > 9) c = 7;
  float scale = 1;
  if (run < 10) scale = static_cast<float>(run * 0.1);
  // Scales up over the first 10 frames and back down over the last 10: the scale is 0.5 at run
  // 3995.
  if (run > 3990) scale = static_cast<float>((4000 - run) * 0.1);
  gfx::setScale(scale, scale);
  // Drawn only while inruhe is 1, which rechnestones clears while a stone is in flight, at the aim
  // point it sets in arrowx and arrowy.
  if (inruhe == 1) gfx::drawImage(ddarrow[c], static_cast<float>(arrowx), static_cast<float>(arrowy));
  gfx::setScale(1, 1);
  return 0;
}

}  // namespace pm
