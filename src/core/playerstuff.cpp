#include "core/playerstuff.h"

#include <algorithm>
#include <string>

#include "core/constants.h"
#include "core/pellomira.h"
#include "platform/files.h"
#include "platform/globals.h"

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

namespace {

// Wiring, not game state: resetglobals leaves it alone.
int (*boardkeeper)(int p) = nullptr;

constexpr int maxname = 12;
constexpr int pucolumns = 7;  // power-up columns stored in the file
// Far above any total a player can reach, and low enough that a level's points added to it
// (or it to another total) stay inside an int.
constexpr int maxpoints = 999999999;
// Saved stones and target cells lie on or near the 1024 x 768 screen; any coordinate within
// this bound keeps every distance and sum of the board rules inside an int.
constexpr int maxcoordinate = 10000;
// A board scrolls by at most one row (72 px) in steps of 3 until it reaches 0.
constexpr int maxscroll = 72;

int scrollinrange(int v) { return std::clamp(v, -maxscroll, maxscroll) / 3 * 3; }

// The 21 integers at the head of a player file, in file order.
std::array<Arr<int, playerslots>*, 21> headfields() {
  return {&adlevel,        &silevel,          &sigametype,         &adload,
          &playertrials,   &playertrialsad,   &playerid,           &playertimesoll,
          &playertimesollsi, &playerhelp,     &playerpoints,       &playernextlevel,
          &playerset,      &playerarrowrun,   &playerendlessrun,   &playersinglepoints,
          &adloadpoints,   &siloadpoints,     &adscroll,           &siscroll,
          &playerfinished};
}

bool validslot(int p) { return p >= 1 && p <= maxplayers; }

bool singlegametype(int t) { return t == endless || classicseries(t) || puzzleseries(t); }

void writeboard(files::Writer& w, int p, Arr2<int, playerslots, boardslots>& x,
                Arr2<int, playerslots, boardslots>& y, Arr2<int, playerslots, boardslots>& a,
                Arr2<int, playerslots, boardslots>* pu) {
  for (int j = 1; j <= maxstones; j++) {
    w.writeInt(x(p, j));
    w.writeInt(y(p, j));
    w.writeInt(a(p, j));
    if (pu) w.writeInt((*pu)(p, j));
  }
}

void readboard(files::Reader& r, int p, Arr2<int, playerslots, boardslots>& x,
               Arr2<int, playerslots, boardslots>& y, Arr2<int, playerslots, boardslots>& a,
               Arr2<int, playerslots, boardslots>* pu) {
  for (int j = 1; j <= maxstones; j++) {
    x(p, j) = r.readInt();
    y(p, j) = r.readInt();
    a(p, j) = r.readInt();
    if (pu) (*pu)(p, j) = r.readInt();
  }
}

// A file changed by an outside hand may hold values no screen expects; bring them back into the
// ranges the profile allows.
void bringintorange(int s) {
  adlevel[s] = std::clamp(adlevel[s], 0, 121);
  if (silevel[s] < 0 || silevel[s] > 5) silevel[s] = 0;
  if (silevel[s] > 0 && !singlegametype(sigametype[s])) silevel[s] = 0;
  if (adload[s] != 0 && adload[s] != 1) adload[s] = 0;
  playertrialsad[s] = std::clamp(playertrialsad[s], 0, 3);
  playertimesoll[s] = std::clamp(playertimesoll[s], 0, maxplaytime);
  playertimesollsi[s] = std::clamp(playertimesollsi[s], 0, maxplaytime);
  if (playerhelp[s] != 1 && playerhelp[s] != -1) playerhelp[s] = 1;
  if (playerset[s] < 1 || playerset[s] > 4) playerset[s] = 1;
  playerarrowrun[s] = std::clamp(playerarrowrun[s], 0, 4000);
  playertrials[s] = std::clamp(playertrials[s], 0, 3);
  for (auto* total : {&playerpoints, &playersinglepoints, &adloadpoints, &siloadpoints, &playerendlessrun,
                      &playerfinished})
    (*total)[s] = std::clamp((*total)[s], 0, maxpoints);
  adscroll[s] = scrollinrange(adscroll[s]);
  siscroll[s] = scrollinrange(siscroll[s]);
  for (int k = 1; k <= pucolumns; k++) playerpusoll(s, k) = k <= 5 ? std::clamp(playerpusoll(s, k), 0, 50) : 0;
  for (auto* c : {&stloadx, &stloady, &stsloadx, &stsloady, &loadpattx, &loadpatty})
    for (int j = 1; j <= maxstones; j++) (*c)(s, j) = std::clamp((*c)(s, j), -maxcoordinate, maxcoordinate);
  for (int j = 1; j <= maxstones; j++) {
    if (stloada(s, j) < 0 || stloada(s, j) > 10) stloada(s, j) = 0;
    if (stsloada(s, j) < 0 || stsloada(s, j) > 10) stsloada(s, j) = 0;
    if (stloadpu(s, j) < 0 || stloadpu(s, j) > 5) stloadpu(s, j) = 0;
    if (stsloadpu(s, j) < 0 || stsloadpu(s, j) > 5) stsloadpu(s, j) = 0;
    if (loadpatta(s, j) < 0 || loadpatta(s, j) > 10) loadpatta(s, j) = 0;
  }
}

// A name of only blanks was once accepted and saved as no name at all. A slot with progress but
// no name is such a player: taken for a free slot, the next new player would be given it with
// its progress, and its owner could no longer choose it.
bool hasprogress(int s) {
  return adlevel[s] > 0 || silevel[s] > 0 || playerpoints[s] > 0 || playersinglepoints[s] > 0 ||
         playerfinished[s] > 0;
}

// Reads slot s's file; a missing, short or garbled file gives the slot's defaults, and one that
// was there is kept aside by its next save.
void readplayer(int s) {
  files::Reader r(playerfile(s));
  for (auto* f : headfields()) (*f)[s] = r.readInt();
  readboard(r, s, stloadx, stloady, stloada, &stloadpu);
  readboard(r, s, stsloadx, stsloady, stsloada, &stsloadpu);
  readboard(r, s, loadpattx, loadpatty, loadpatta, nullptr);
  for (int k = 1; k <= pucolumns; k++) playerpusoll(s, k) = r.readInt();
  int n = r.readInt();
  std::string name;
  if (n > 0 && n <= 1000) {
    for (int i = 0; i < n; i++) name += static_cast<char>(r.readByte());
  }
  if (r.shortRead() || n < 0 || n > 1000) {
    if (r.ok()) files::keepBeforeReplacing(playerfile(s));
    deleteplayer(s);
    return;
  }
  player[s] = savedname(name);
  bringintorange(s);
  if (player[s].empty() && hasprogress(s)) player[s] = defaultname();
}

}  // namespace

static void resetPlayerstuff() {
  aktplayer = 0;
  player.clear();
  for (auto* a : headfields()) a->clear();
  playerpusoll.clear();
  playerpu.clear();
  for (auto* b : {&stloadx, &stloady, &stloada, &stloadpu, &stsloadx, &stsloady, &stsloada,
                  &stsloadpu, &loadpattx, &loadpatty, &loadpatta})
    b->clear();
  saveaktstone = 0;
  saveaktstonesi = 0;
}
PM_REGISTER_RESET(resetPlayerstuff);

std::string playerfilename(int p) { return "players" + std::to_string(p) + ".ppp"; }
std::string playerfile(int p) { return userpath + playerfilename(p); }

std::string trimname(const std::string& name) {
  auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
  size_t b = 0, e = name.size();
  while (b < e && blank(name[b])) b++;
  while (e > b && blank(name[e - 1])) e--;
  return name.substr(b, e - b);
}

std::string savedname(const std::string& name) {
  std::string kept = trimname(name);
  if (kept.size() > maxname) kept = trimname(kept.substr(0, maxname));
  return kept;
}

std::string defaultname() { return german() ? "Kein Name" : "No name"; }

int loadplayers(int how) {
  if (how == def) {
    for (int s = 1; s <= maxplayers; s++) {
      deleteplayer(s);
      saveplayer(s);
    }
  }
  for (int s = 1; s <= maxplayers; s++) readplayer(s);
  return 0;
}

int saveplayer(int p) {
  if (!validslot(p)) return 0;
  if (boardkeeper) boardkeeper(p);

  files::Writer w(playerfile(p));
  for (auto* f : headfields()) w.writeInt((*f)[p]);
  writeboard(w, p, stloadx, stloady, stloada, &stloadpu);
  writeboard(w, p, stsloadx, stsloady, stsloada, &stsloadpu);
  writeboard(w, p, loadpattx, loadpatty, loadpatta, nullptr);
  for (int k = 1; k <= pucolumns; k++) w.writeInt(playerpusoll(p, k));
  std::string name = savedname(player[p]);
  w.writeInt(static_cast<int>(name.size()));
  for (char c : name) w.writeByte(static_cast<unsigned char>(c));
  w.commit();
  return 0;
}

void installboardkeeper(int (*keep)(int p)) { boardkeeper = keep; }

int deleteplayer(int p) {
  if (!validslot(p)) return 0;
  // The adventure part first, then everything else of the slot.
  deleteplayerfornewadventure(p);
  playerpoints[p] = 0;
  player[p].clear();
  silevel[p] = 0;
  sigametype[p] = 0;
  playertrials[p] = 1;
  playerid[p] = -9999;
  playertimesollsi[p] = maxplaytime;
  playerhelp[p] = 1;
  playerendlessrun[p] = 0;
  playersinglepoints[p] = 0;
  siloadpoints[p] = 0;
  siscroll[p] = 0;
  playerfinished[p] = 0;
  emptysingleboard(p);
  return 0;
}

int deleteplayerfornewadventure(int p) {
  if (!validslot(p)) return 0;
  if (adlevel[p] < 121) playerpoints[p] = 0;
  adlevel[p] = 0;
  adload[p] = 0;
  playertrialsad[p] = 3;
  playertimesoll[p] = maxplaytime;
  playernextlevel[p] = 1;
  playerset[p] = 1;
  playerarrowrun[p] = 0;
  adloadpoints[p] = 0;
  adscroll[p] = 0;
  for (int j = 1; j <= maxstones; j++) stloadx(p, j) = stloady(p, j) = stloada(p, j) = stloadpu(p, j) = 0;
  for (int k = 1; k <= pucolumns; k++) playerpusoll(p, k) = 0;
  return 0;
}

int emptysingleboard(int p) {
  if (!validslot(p)) return 0;
  for (int i = 1; i < boardslots; ++i) {
    stsloadx(p, i) = stsloady(p, i) = stsloada(p, i) = stsloadpu(p, i) = 0;
    loadpattx(p, i) = loadpatty(p, i) = loadpatta(p, i) = 0;
  }
  return 0;
}

}  // namespace pm
