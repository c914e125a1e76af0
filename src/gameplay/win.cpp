/*
 * Detects and plays out a level win. makewin runs every frame: winTest starts the sequence by
 * setting winrun to 1 when no puzzle target or no stone is left, and from then on winrun counts
 * unpaused frames that time the emblem, the music and the ending. Single games bank their points
 * and fade to the single map; adventure games go on to the picture board and the story panel.
 */
#include "gameplay/win.h"

#include "core/butt.h"
#include "core/champions.h"
#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/inputter.h"
#include "core/logo.h"
#include "core/playerstuff.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/lose.h"
#include "gameplay/pictureboard.h"
#include "gameplay/rules.h"
#include "gameplay/storypanel.h"
#include "platform/gfx.h"
#include "platform/globals.h"

namespace pm {

int winrun = 0;

static void resetWin() { winrun = 0; }
PM_REGISTER_RESET(resetWin);

namespace {

bool running() { return pause == -1; }

void winTest() {
  // A running win or loss blocks a new start, so winrun is set to 1 only once.
  if (winrun != 0 || loserun != 0) return;
  if (puzzlelevel() ? pattcount <= 0 : stonecount <= 0) winrun = 1;
}

// The emblem: a turning glow behind the win sign, both growing in and shrinking away.
void drawEmblem() {
  // The glow grows by 0.025 per frame up to 1 at frame 40; the sign peaks at 1.25 at frame 25 and
  // holds at 1 from frame 34; past frame 250 both shrink, the sign to 0 at 290 and the glow at
  // 300.
  double g = winrun * 0.025;
  if (winrun > 40) g = 1;
  if (winrun > 250) g = 1 - (winrun - 260) * 0.025;
  if (g > 0) {
    gfx::setScale(static_cast<float>(g), static_cast<float>(g));
    gfx::setRotation(static_cast<float>(frame));
    gfx::drawImage(ddlogoglow, 624, 334);
    gfx::setRotation(0);
  }
  double s = winrun * 0.05;
  if (winrun > 25) s = 1.2 - (winrun - 25) * 0.025;
  if (winrun > 33) s = 1;
  if (winrun > 250) s = 1 - (winrun - 250) * 0.025;
  if (s > 0) {
    gfx::setScale(static_cast<float>(s), static_cast<float>(s));
    gfx::drawImage(ddwinsign, 624, 334);
  }
  gfx::setAlpha(1);
  gfx::setScale(1, 1);
}

void commonFrames() {
  if (running()) winrun += 1;
  gfx::setAlpha(static_cast<float>(winrun * 0.1));
  if (winrun == 2 && running()) playmusic("story.wav");
  if (running()) drawEmblem();
}

void singleEnding() {
  // A fireleft press ends a single game after frame 100, otherwise it ends at frame 299; either
  // only while fade is 1.
  const bool trigger = (winrun > 100 && fireleft == 1) || winrun == 299;
  if (!trigger || fade != 1) return;
  const int p = aktplayer;
  playersinglepoints[p] += points;
  checkchampions(points);
  // The single save is emptied, so the next single game starts from its level file.
  silevel[p] = 0;
  siscroll[p] = 0;
  playerendlessrun[p] = 0;
  emptysingleboard(p);
  adventure = 0;
  playertimesollsi[p] = maxplaytime;
  saveplayer(p);
  fadeout(singlemap, 0, 0);
}

}  // namespace

int makewin() {
  winTest();
  if (winrun <= 0) return 0;
  commonFrames();
  if (adventure == 0) {
    singleEnding();
  } else {
    drawpictureboard();
    runstorypanel();
  }
  return 0;
}

}  // namespace pm
