/*
 * instgame prepares a level: backdrop, chapter images in the adventure, board set-up by game type,
 * cleared pickups, messages and effects, level flags, music and a fade-in into the game screen.
 * showgame then runs each frame in a fixed order where later steps draw over earlier ones. That
 * order is backdrop, board with cannon, stones and clock, start sign, win and lose checks,
 * particles, the frame around the board, the menu button, panel texts, messages, the pause screen
 * and the in-game menu. gamerun drives the timing: fades rise over the first 36 to 40 frames, the
 * start sign runs from 51 to 149, and firing and the clock wait until after 150.
 */
#include "gameplay/game.h"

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
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
#include "gameplay/effects.h"
#include "gameplay/gamestuff.h"
#include "gameplay/lose.h"
#include "gameplay/meldungen.h"
#include "gameplay/pickups.h"
#include "gameplay/powerups.h"
#include "gameplay/rules.h"
#include "gameplay/setup.h"
#include "gameplay/stonedraw.h"
#include "gameplay/storypanel.h"
#include "gameplay/tiles.h"
#include "gameplay/win.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/random.h"

namespace pm {

int adventure = 0;
int gametype = 0;
int level = 0;
int gamerun = 0;
float globalph = 0;
int wholeglow = 0;

static void resetGame() {
  adventure = 0;
  gametype = 0;
  level = 0;
  gamerun = 0;
  globalph = 0;
  wholeglow = 0;
}
PM_REGISTER_RESET(resetGame);

namespace {

float clamp(float v, float lo, float hi) { return v < lo ? lo : v > hi ? hi : v; }

// The adventure shares the classic preparation. A game type matching none of these leaves the
// board as it is.
void setupboard() {
  if (gametype == 1 || classicseries(gametype))
    preparelevelpellclassic();
  else if (gametype == endless)
    preparelevelpellendless();
  else if (puzzlelevel())
    preparelevelpuzzles();
}

// Fires only on the frame gamerun equals 45, with no menu open, not paused and help wanted by a
// valid player. It opens help on page 2 for puzzles and page 1 otherwise.
void autohelp() {
  if (gamerun != 45 || ingame != 0 || pause != -1) return;
  if (aktplayer < 1 || aktplayer > maxplayers || playerhelp[aktplayer] != 1) return;
  seite = puzzlelevel() ? 2 : 1;
  helprun = 0;
  pop(pophelp);
}

void drawbackdrop() {
  // Brightness rises 0.025 per frame and caps at 0.9 by frame 36, or 0.4 in puzzles. An adventure
  // win dims it back to 0 over winrun 301..336, and from 340 nothing is drawn.
  float bgfa = gamerun * 0.025f;
  if (adventure == 1 && winrun >= 301) bgfa = 0.9f - (winrun - 300) * 0.025f;
  bgfa = clamp(bgfa, 0, 0.9f);
  if (puzzlelevel() && bgfa > 0.4f) bgfa = 0.4f;
  if (winrun >= 340) return;
  gfx::setClip(0, 0, gfx::screenWidth, gfx::screenHeight);
  // Truncated to a whole value before use as the tint.
  const float tint = static_cast<float>(static_cast<int>(fadecolor * bgfa));
  gfx::setColor(tint, tint, tint);
  gfx::setBlend(gfx::solidblend);
  gfx::setAlpha(1);
  gfx::drawImage(ddgamebg1, 0, 0);
  gfx::drawImage(ddgamebg2, 512, 0);
  gfx::drawImage(ddgamebg3, 0, 384);
  gfx::drawImage(ddgamebg4, 512, 384);
  gfx::setScale(1, 1);
}

void boarddrawingstate() {
  gfx::setBlend(gfx::alphablend);
  gfx::setColor(fadecolor, fadecolor, fadecolor);
  // The same ramp up to 1, reached at frame 40. An adventure win fades it to 0 by winrun 340, the
  // point where the board, backdrop and frame stop drawing.
  globalph = gamerun * 0.025f;
  if (adventure == 1 && winrun >= 301) globalph = 1 - (winrun - 300) * 0.025f;
  globalph = clamp(globalph, 0, 1);
  gfx::setAlpha(globalph);
}

// Stones are updated only with no menu, win or lose running, but still drawn. Each row value from
// -42 to 750 in steps of 3 goes to both the stones and the puzzle targets, interleaving them by y.
void board() {
  if (winrun >= 340 || pause != -1) return;
  drawcannon();
  if (ingame == 0 && winrun == 0 && loserun == 0) rechnestones();
  for (int y = -42; y <= 750; y += 3) {
    drawstones(y);
    if (puzzlelevel()) drawpuzzles(y);
  }
  drawarrow();
  // Puzzle levels get the clock without power-ups; other game types get neither.
  if (scoringlevel()) {
    drawpu();
    drawpucollects();
    drawtimer(104, 499);
  } else if (puzzlelevel()) {
    drawtimer(104, 499);
  }
}

void startsign() {
  if (gamerun >= 150 || gamerun <= 50) return;
  if (gamerun <= 140) {
    // For frames 51..140 the sign shrinks from scale 2 to 1 as its alpha rises, both reaching full
    // at frame 90. For frames 141..149 it fades out from 0.9 to 0.1.
    const float sc = clamp((gamerun - 50) * 0.025f, 0, 1);
    gfx::setScale(2 - sc, 2 - sc);
    gfx::setAlpha(sc);
  } else {
    gfx::setScale(1, 1);
    gfx::setAlpha((150 - gamerun) * 0.1f);
  }
  gfx::drawImage(ddplaysign, 617, 334);
  gfx::setAlpha(1);
  gfx::setScale(1, 1);
}

void glintsweep() {
  // Moves 36 per frame. Past 5000 it restarts between -10535 and -3335, so the pause before the
  // next sweep varies.
  wholeglow += 36;
  if (wholeglow > 5000) wholeglow = 265 - 72 * rnd::Rand(50, 150);
}

void boardframe() {
  if (winrun >= 340) return;
  // The UI image is drawn only in the four strips around the board, leaving 300..924 by 100..668
  // open for the board.
  static const gfx::Rect parts[] = {
      {0, 0, 300, 768}, {300, 0, 724, 100}, {300, 668, 724, 100}, {924, 100, 100, 668}};
  for (const auto& c : parts) {
    gfx::setClip(c.x, c.y, c.w, c.h);
    gfx::drawImage(ddgameui, 0, 0);
  }
  gfx::setClip(0, 0, gfx::screenWidth, gfx::screenHeight);
}

void menubutton() {
  // Passes -1 instead of 1 while a win or lose runs. A result of 3 opens the in-game menu.
  const int h = loserun > 0 || winrun > 0 ? -1 : 1;
  if (butt(57, 723, bsm, h) == 3) pop(popingame);
}

}  // namespace

std::string gametitle() {
  if (adventure == 1) return german() ? "Abenteuer" : "Adventure";
  // Game types 5..8 read as Classic #1..4, and 11..14 as Puzzles #1..4.
  if (classicseries(gametype)) return "Classic #" + std::to_string(gametype - 4);
  if (gametype == endless) return german() ? "Endlos" : "Endless";
  if (puzzlelevel()) return "Puzzles #" + std::to_string(gametype - 10);
  return "";
}

std::string levelline() {
  // For example, adventure level 7 with 1 try reads "Level 7-1 try". In German the singular keeps
  // "Level " only below level 10, and the plural always uses "Lev. ".
  if (adventure == 0) return "Level " + std::to_string(level);
  const int t = playertrialsad[aktplayer];
  const std::string lt = std::to_string(level) + "-" + std::to_string(t);
  if (t == 1) {
    if (!german()) return "Level " + lt + " try";
    return (level < 10 ? "Level " : "Lev. ") + lt + " Versuch";
  }
  return german() ? "Lev. " + lt + " Versuche" : "Level " + lt + " tries";
}

std::string pointsline() {
  const int total = adventure == 1 ? playerpoints[aktplayer] + points : points;
  return std::to_string(total) + (german() ? " Punkte" : " Points");
}

namespace {

void paneltexts() {
  const int hx = 128, hy = 38;
  textout(gametitle(), hx, hy, 3, 5);
  textout(levelline(), hx, 83, 3, 7);
  textout(pointsline(), hx, 113, 3, 1);
}

void pausescreen() {
  if (ingame != 0 || pause != 1) return;
  gfx::setAlpha(1);
  gfx::drawImage(ddblack, 512, 384);
  gfx::drawImage(ddpausesign, 512, 314);
  // A click resumes play and zeroes the player's adload or silevel entry, as instgame does.
  if (fireleft != 1) return;
  pause = -1;
  if (adventure == 1)
    adload[aktplayer] = 0;
  else
    silevel[aktplayer] = 0;
}

}  // namespace

int instgame() {
  if (adventure == 1) {
    insttiles();
    loadbackdrop(backdropnumber(adventure, gametype, level));
    loadchapter(level);
  } else {
    loadbackdrop(backdropnumber(adventure, gametype, level));
  }
  // The saved cannon-stone types are cleared before the board set-up runs.
  points = 0;
  saveaktstone = 0;
  saveaktstonesi = 0;
  setupboard();
  killpus();
  killmeldungen();
  killeffs();
  wholeglow = -167;
  ingameshow = 0;
  ingame = 0;
  storry = 0;
  storryout = 0;
  puhhy = 0;
  rueckstoss = 0;
  pause = -1;
  // Guards the per-player tables against an unset player.
  if (aktplayer >= 1 && aktplayer <= maxplayers) {
    if (adventure == 1) adload[aktplayer] = 0;
    if (adventure == 0) silevel[aktplayer] = 0;
  }
  // The track from musictrack picks one of ingame1.ogg to ingame3.ogg.
  playmusic("ingame" + std::to_string(musictrack(adventure, gametype, level)) + ".ogg");
  show = game;
  fadein();
  return 0;
}

int showgame() {
  holdclick();
  // gamerun stops while a menu is open or the game is paused, which freezes every fade and wait
  // timed by it.
  if (ingame == 0 && pause == -1) ++gamerun;
  layer = ingameshow > 0 ? 2 : 1;
  autohelp();
  drawbackdrop();
  boarddrawingstate();
  board();
  startsign();
  // Endless has no win check, and lose checks skip paused frames.
  if (gametype != endless) makewin();
  if (pause == -1) makelose();
  draweff();
  glintsweep();
  boardframe();
  menubutton();
  paneltexts();
  showmeldungen();
  pausescreen();
  showingamemenu();
  return 0;
}

}  // namespace pm
