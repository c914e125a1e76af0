#include "core/playerstuff.h"

#include "core/globals.h"

namespace pm {

int aktplayer = 0;
Arr<std::string, playerslots> player;
Arr<int, playerslots> adlevel, silevel, sigametype, adload, playertrials, playertrialsad, playerid,
    playertimesoll, playertimesollsi, playerhelp, playerpoints, playernextlevel, playerset,
    playerarrowrun, playerendlessrun, playersinglepoints, adloadpoints, siloadpoints, adscroll,
    siscroll, playerfinished;
Arr2<int, playerslots, 8> playerpusoll, playerpu;
Arr2<int, playerslots, boardslots> stloadx, stloady, stloada, stloadpu;
Arr2<int, playerslots, boardslots> stsloadx, stsloady, stsloada, stsloadpu;
Arr2<int, playerslots, boardslots> loadpattx, loadpatty, loadpatta;
int saveaktstone = 0;
int saveaktstonesi = 0;

static void resetPlayerstuff() {
  aktplayer = 0;
  player.clear();
  for (auto* a : {&adlevel, &silevel, &sigametype, &adload, &playertrials, &playertrialsad,
                  &playerid, &playertimesoll, &playertimesollsi, &playerhelp, &playerpoints,
                  &playernextlevel, &playerset, &playerarrowrun, &playerendlessrun,
                  &playersinglepoints, &adloadpoints, &siloadpoints, &adscroll, &siscroll,
                  &playerfinished})
    a->clear();
  playerpusoll.clear();
  playerpu.clear();
  for (auto* b : {&stloadx, &stloady, &stloada, &stloadpu, &stsloadx, &stsloady, &stsloada,
                  &stsloadpu, &loadpattx, &loadpatty, &loadpatta})
    b->clear();
  saveaktstone = 0;
  saveaktstonesi = 0;
}
PM_REGISTER_RESET(resetPlayerstuff);

int loadplayers(int) { return 0; }
int saveplayer(int) { return 0; }
int deleteplayer(int) { return 0; }
int deleteplayerfornewadventure(int) { return 0; }
std::string playerfile(int) { return ""; }
std::string trimname(const std::string& name) { return name; }

}  // namespace pm
