/*
 * Runs the level clock once per frame: drawtimer gets the frames per time unit, takes units off
 * the time left, eases the shown fill toward it and draws the timer and captions. The time left
 * sits in per-player tables, one for the adventure and one for single games, and timeLeft picks
 * between them on every access. playtime is only the display, while points is the level score.
 */
#include "gameplay/clock.h"

#include <string>

#include "core/constants.h"
#include "core/degrees.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "gameplay/effects.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/lose.h"
#include "gameplay/meldungen.h"
#include "gameplay/win.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/random.h"

namespace pm {

int playtime = 0;
int points = 0;

static void resetClock() {
  playtime = 0;
  points = 0;
}
PM_REGISTER_RESET(resetClock);

namespace {

// The clock of the game being played: adventure and single games keep their own.
int& timeLeft() { return adventure == 1 ? playertimesoll[aktplayer] : playertimesollsi[aktplayer]; }

// False once a win or lose sequence has started; both stop the countdown and the alarm.
bool levelRunning() { return winrun == 0 && loserun == 0; }

// Frames per time unit in the adventure, by the tries left.
int adventureFramesPerUnit(int tries) {
  // Keyed on playertrialsad: 3 gives the fewest frames per unit, so the fastest clock, and any
  // value outside 0..3 gives 11. From level 25 the cases 3, 2 and 1 are one frame faster.
  switch (tries) {
    case 3: return level >= 25 ? 7 : 8;
    case 2: return level >= 25 ? 8 : 9;
    case 1: return level >= 25 ? 9 : 10;
    case 0: return 10;
    default: return 11;
  }
}

// Levels 1, 2 and 3..5 of a classic series get 9, 8 and 7 frames; from level 6 on, the d passed in
// (20) stays.
int classicFramesPerUnit(int d) {
  if (level == 1) return 9;
  if (level == 2) return 8;
  if (level >= 3 && level <= 5) return 7;
  return d;
}

// Every 800 counted frames an endless level speeds up and pays a bonus.
int endlessStep(int x, int y) {
  // The counter only advances on frames when framesPerUnit calls this, so it pauses with the
  // clock. Run 0..799 gives d 25, 800 gives 24 and the bonus, and d reaches its floor of 2 at run
  // 18400.
  int& run = playerendlessrun[aktplayer];
  run += 1;
  int d = std::max(2, 25 - run / 800);
  if (run % 800 == 0) {
    for (int n = 0; n < 24; ++n) {
      const float lx = static_cast<float>(rnd::Rand(-100, 100) * 0.03);
      const float ly = static_cast<float>(rnd::Rand(-100, 100) * 0.03 - 1);
      insteff(static_cast<float>(x), static_cast<float>(y - 174), 1, lx, ly);
    }
    PlayS(soundhint, 200);
    inctimee(70);
    incpoints(x, y - 184, 500);
  }
  return d;
}

// Later rules override earlier ones. A paused endless level keeps the default 20.
int framesPerUnit(int x, int y) {
  int d = 20;
  if (gametype == 1 && adventure == 1) d = adventureFramesPerUnit(playertrialsad[aktplayer]);
  if (classicseries(gametype) && adventure == 0) d = classicFramesPerUnit(d);
  if (gametype == 2 && levelRunning() && ingameshow == 0) d = endlessStep(x, y);
  return d;
}

void count(int d) {
  // The first 150 frames of the level never count.
  if (gamerun <= 150) return;
  int& t = timeLeft();
  if (t > 0) {
    // With d 20, one unit goes every 20 frames. An in-game show only pauses this; at 0 the lose
    // sequence still starts in the else branch.
    if (frame % d == 0 && levelRunning() && ingameshow == 0) t -= 1;
  } else if (levelRunning()) {
    loserun = 1;
  }
}

void easeDisplay() {
  const int t = timeLeft();
  // Moves a fifth of the gap, truncated, then one more step so small gaps close: playtime 100
  // toward 90 gives 98, then 97.
  playtime = static_cast<int>(playtime - (playtime - t) * 0.2);
  if (playtime < t) playtime += 1;
  else if (playtime > t) playtime -= 1;
}

void drawClock(int x, int y) {
  gfx::drawImage(ddtimer, static_cast<float>(x), static_cast<float>(y));
  // Under 50 shown units a second copy pulses with a 24-frame sine, and the alarm plays every 30
  // frames.
  if (playtime < 50 && levelRunning()) {
    gfx::setBlend(gfx::lightblend);
    gfx::setAlpha(static_cast<float>(0.5 + 0.5 * sinDeg(15.0 * frame)));
    gfx::drawImage(ddtimer, static_cast<float>(x), static_cast<float>(y));
    gfx::setAlpha(1);
    gfx::setBlend(gfx::alphablend);
    if (frame % 30 == 0) PlayS(soundtimealarm, static_cast<int>(512 + 500 * sinDeg(60.0 * frame)));
  }
  // The fill shows from y + 147 - playtime down, so one unit is one pixel of fill; the arrow rides
  // one pixel above that edge.
  gfx::setClip(0, y + 147 - playtime, 1024, 300);
  gfx::drawImage(ddtimerfill, static_cast<float>(x - 4), static_cast<float>(y + 14));
  gfx::setClip(0, 0, 1024, 768);
  gfx::drawImage(ddtimerarrow, static_cast<float>(x - 4), static_cast<float>(y + 146 - playtime));
}

void drawLabels(int x, int y, int d) {
  if (gametype == endless) {
    textout(clockcaption(d), x - 4, y - 164, 3, 1);
  } else {
    textout(clockcaption(d), x - 57, y - 164, 1, 1);
    textout(clockpercent(), x + 46, y - 164, 2, 1);
  }
}

}  // namespace

// Shows 26 - d: d 25 at the start reads step 1, and the floor d 2 reads step 24.
std::string clockcaption(int d) {
  if (gametype == endless) return (german() ? "Stufe " : "Speed ") + std::to_string(26 - d);
  return german() ? "Zeit" : "Time";
}

std::string clockpercent() {
  if (gametype == endless) return "";
  // Integer percent, truncated: playtime 133 of 266 gives 50%.
  return std::to_string(playtime * 100 / maxplaytime) + "%";
}

int drawtimer(int x, int y) {
  const int d = framesPerUnit(x, y);
  count(d);
  easeDisplay();
  drawClock(x, y);
  drawLabels(x, y, d);
  return 0;
}

// Changes the stored time, not playtime; the display eases up over the following frames. There is
// no lower bound here.
int inctimee(int w) {
  int& t = timeLeft();
  t += w;
  if (t > maxplaytime) t = maxplaytime;
  return 0;
}

// The score is floored after adding, but the message shows p itself, not the new total.
int incpoints(int x, int y, int p) {
  points += p;
  if (points < 0) points = 0;
  if (x >= 0) instmeldung(x, y, std::to_string(p));
  return 0;
}

}  // namespace pm
