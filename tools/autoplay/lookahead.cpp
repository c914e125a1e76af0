#include "autoplay/lookahead.h"

#include <string>

#include "core/easysound.h"
#include "core/inputter.h"
#include "core/playerstuff.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
#include "gameplay/effects.h"
#include "gameplay/meldungen.h"
#include "gameplay/pickups.h"
#include "gameplay/rules.h"
#include "gameplay/scrolling.h"
#include "platform/gfx.h"
#include "platform/random.h"

namespace ap {

using namespace pm;

// Whatever `drawcannon` and `rechnestones` (with what they call: particles, pickups, floating
// messages, the clock and the score, the scrolling step, sounds, random draws) read or write.
struct Snapshot::Tables {
  // stone table
  decltype(stx) x = stx, y = sty, a = sta, pu = stpu, fly = stfly, dark = stdark, kill = stkill,
                glow = stglow, rumble = strumble;
  // pattern table
  decltype(pattx) px = pattx, py = patty, pa = patta, pglow = pattglow, pkill = pattkill;
  // rules, cannon, scrolling
  int stonecount = pm::stonecount, inruhe = pm::inruhe, arrowx = pm::arrowx, arrowy = pm::arrowy;
  decltype(matchcount) matches = matchcount;
  int cx = pm::cx, cy = pm::cy, zielx = pm::zielx, rueckstoss = pm::rueckstoss, aktstone = pm::aktstone,
      aktstoneappear = pm::aktstoneappear, nextcol = pm::nextcol, pattcount = pm::pattcount;
  int scrolling = pm::scrolling, realoffsety = pm::realoffsety;
  // particles, pickups, floating messages
  decltype(efx) ex = efx, ey = efy, elx = eflx, ely = efly;
  decltype(efa) ea = efa, er = efr;
  decltype(pucx) ux = pucx, uy = pucy, uly = pucly;
  decltype(puca) ua = puca;
  decltype(mex) mx = mex, my = mey, mr = mer;
  decltype(mes) ms = mes;
  // clock and score
  int points = pm::points;
  decltype(playertimesoll) timead = playertimesoll, timesi = playertimesollsi;
  // what the trial sets to fire and to stay silent
  int mousex = pm::mx, mousey = pm::my, fireleft = pm::fireleft, soundlaut = pm::soundlaut;
  float rotation = gfx::rotation();
  rnd::State random = rnd::saveState();

  void put() const {
    stx = x, sty = y, sta = a, stpu = pu, stfly = fly, stdark = dark, stkill = kill, stglow = glow,
    strumble = rumble;
    pattx = px, patty = py, patta = pa, pattglow = pglow, pattkill = pkill;
    pm::stonecount = stonecount, pm::inruhe = inruhe, pm::arrowx = arrowx, pm::arrowy = arrowy;
    matchcount = matches;
    pm::cx = cx, pm::cy = cy, pm::zielx = zielx, pm::rueckstoss = rueckstoss, pm::aktstone = aktstone;
    pm::aktstoneappear = aktstoneappear, pm::nextcol = nextcol, pm::pattcount = pattcount;
    pm::scrolling = scrolling, pm::realoffsety = realoffsety;
    efx = ex, efy = ey, eflx = elx, efly = ely, efa = ea, efr = er;
    pucx = ux, pucy = uy, pucly = uly, puca = ua;
    mex = mx, mey = my, mer = mr, mes = ms;
    pm::points = points;
    playertimesoll = timead, playertimesollsi = timesi;
    pm::mx = mousex, pm::my = mousey, pm::fireleft = fireleft, pm::soundlaut = soundlaut;
    gfx::setRotation(rotation);
    rnd::restoreState(random);
  }
};

Snapshot::Snapshot() : t_(std::make_unique<Tables>()) {}
Snapshot::~Snapshot() { t_->put(); }
void Snapshot::restore() const { t_->put(); }

namespace {

// The two board steps of one level frame, in the frame's order.
void boardFrame() {
  drawcannon();
  pm::fireleft = 0;
  rechnestones();
}

bool atRest() { return pm::inruhe == 1 && pm::scrolling == 0 && pm::aktstone > 0; }

}  // namespace

ShotRun runShot(int x) {
  ShotRun run;
  pm::soundlaut = 0;  // a trial is silent: the effects stay off while it runs
  pm::mx = x;
  pm::fireleft = 1;
  boardFrame();
  run.frames = 1;
  while (run.frames < trialFrameLimit && !atRest()) {
    boardFrame();
    ++run.frames;
  }
  run.settled = atRest();
  return run;
}

}  // namespace ap
