/*
 * Runs the lose panel, with one call of makelose per frame while loserun is above 0. It takes one
 * try, fades the panel in, shows the score and the tries left, and offers retry or leave. tries()
 * picks the current player's adventure or single-game counter, so every step reads and writes the
 * same one. Retry restarts the level with a full clock; leave ends the adventure or the single
 * game.
 */
#include "gameplay/lose.h"

#include <string>

#include "core/butt.h"
#include "core/champions.h"
#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/logo.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "gameplay/board.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/setup.h"
#include "platform/gfx.h"
#include "platform/globals.h"

namespace pm {

int loserun = 0;

static void resetLose() { loserun = 0; }
PM_REGISTER_RESET(resetLose);

namespace {

constexpr int panelx = 662;

// Returns a reference, so the decrement in takeATry lands in the player's adventure or single-game
// table.
int& tries() { return adventure == 1 ? playertrialsad[aktplayer] : playertrials[aktplayer]; }

void takeATry() {
  stopmusic();
  PlayS(soundlose, 512);
  tries() -= 1;
  if (adventure == 1) points = 0;
}

void drawSign() {
  gfx::drawImage(gametype == endless ? ddlosesignendless : ddlosesign, panelx, 384);
  if (gametype == endless) textout(scoreline(), panelx, 375, 3, 1);
}

void retry() {
  playertimesoll[aktplayer] = maxplaytime;
  saveplayer(aktplayer);
  // The music cycles over three tracks by level: level 5 plays ingame3.ogg.
  playmusic("ingame" + std::to_string(level % 3 + 1) + ".ogg");
  preparelevelpellclassic();
}

void leaveSingleGame() {
  const int p = aktplayer;
  silevel[p] = 0;
  playerendlessrun[p] = 0;
  emptysingleboard(p);
  adventure = 0;
  playertimesollsi[p] = maxplaytime;
  if (gametype == endless) {
    playersinglepoints[p] += points;
    checkchampions(points);
  }
  saveplayer(p);
  fadeout(singlemap, 0, 0);
}

void leave() {
  if (adventure == 1) {
    checkchampions(0);
    fadeout(menu, 0, 0);
  } else {
    leaveSingleGame();
  }
  ingamedir = 0;
}

}  // namespace

std::string scoreline() {
  if (gametype != endless) return "";
  const std::string n = std::to_string(points);
  return german() ? "Du hast " + n + " Punkte erreicht." : "You scored " + n + " Points.";
}

std::string triesline(int h) {
  if (h <= 0) {
    if (adventure != 1) return "";
    return german() ? "Du hast keine Versuche mehr." : "You have no more tries.";
  }
  if (h == 1) return german() ? "Du hast noch einen Versuch." : "Only one try left.";
  const std::string n = std::to_string(h);
  return german() ? "Du hast noch " + n + " Versuche." : n + " tries left.";
}

int makelose() {
  if (loserun > 0) {
    layer = 2;
    // This runs only at loserun 2, which the next line leaves behind at once, so a loss costs one
    // try and not one per frame.
    if (loserun == 2) takeATry();
    loserun += 1;
    // Alpha grows by 0.1 per frame: 0.3 at loserun 3 and 1.0 by loserun 10.
    gfx::setAlpha(static_cast<float>(loserun * 0.1));
    drawSign();
    const int h = tries();
    if (const std::string line = triesline(h); !line.empty()) textout(line, panelx, 405, 3, 1);
    if (h > 0) {
      if (butt(panelx, 475, brg, 2) == 3) retry();
    } else {
      if (butt(panelx, 475, bm, 2) == 3) leave();
    }
  }
  // Restores full alpha for whatever is drawn next, also when no loss is running.
  gfx::setAlpha(1);
  return 0;
}

}  // namespace pm
