// The user files: settings, player profiles and the three champions tables. Each is read, then
// saved and read again: whatever a file held, what the game reads from it must be a fixed point
// of saving, or a save would change a player's data behind their back.
#include <array>
#include <string>
#include <vector>

#include "core/champions.h"
#include "core/constants.h"
#include "core/easysound.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/settings.h"
#include "gameplay/game.h"
#include "sandbox.h"
#include "targets.h"

namespace pmfuzz {
namespace {

using namespace pm;

std::array<int, 6> settingsNow() {
  return {fullscreen, musiklautsoll, soundlaut, aktplayer, sprache, aktmenubg};
}

// Everything a player file holds for slot p, in one comparable value.
struct Profile {
  std::string name;
  std::vector<int> values;
  bool operator==(const Profile&) const = default;
};

Profile profile(int p) {
  Profile r{player[p], {}};
  for (const auto* a : {&adlevel, &silevel, &sigametype, &adload, &playertrials, &playertrialsad,
                        &playerid, &playertimesoll, &playertimesollsi, &playerhelp, &playerpoints,
                        &playernextlevel, &playerset, &playerarrowrun, &playerendlessrun,
                        &playersinglepoints, &adloadpoints, &siloadpoints, &adscroll, &siscroll,
                        &playerfinished})
    r.values.push_back((*a)[p]);
  for (const auto* b : {&stloadx, &stloady, &stloada, &stloadpu, &stsloadx, &stsloady, &stsloada,
                        &stsloadpu, &loadpattx, &loadpatty, &loadpatta})
    for (int j = 1; j < boardslots; ++j) r.values.push_back((*b)(p, j));
  for (int k = 1; k <= 7; ++k) r.values.push_back(playerpusoll(p, k));
  return r;
}

struct Champions {
  std::vector<std::string> names;
  std::vector<int> values;
  bool operator==(const Champions&) const = default;
};

Champions championsNow() {
  Champions c;
  for (int i = 1; i <= champranks; ++i) {
    c.names.push_back(adchamp[i]);
    c.names.push_back(singlechamp[i]);
    c.values.insert(c.values.end(), {adscore[i], adchlevel[i], singlescore[i]});
  }
  for (int i = 1; i <= levelentries; ++i) {
    c.names.push_back(singlelevelchamp[i]);
    c.values.push_back(singlelevelscore[i]);
  }
  return c;
}

void championsFile(const char* file, const uint8_t* data, size_t size) {
  freshGame();
  writeFile(userFolder() + file, data, size);
  loadchampions();
  const Champions read = championsNow();
  savechampions(0);
  loadchampions();
  check(championsNow() == read, "champions tables read back as they were saved");

  // A result is entered into the tables the file filled: both kinds of game, a score that
  // ranks somewhere in the middle and one that beats everything.
  player[1] = "Fuzzer";
  aktplayer = 1;
  for (int adv : {1, 0}) {
    adventure = adv;
    gametype = adv == 1 ? 1 : classic2;
    level = 3;
    adlevel[1] = 42;
    for (int score : {1500, 2000000000}) {
      playerpoints[1] = playersinglepoints[1] = score;
      checkchampions(score);
    }
  }
}

}  // namespace

void settingsFile(const uint8_t* data, size_t size) {
  freshGame();
  writeFile(userFolder() + "settings.txt", data, size);
  loadsettings();
  const std::array<int, 6> read = settingsNow();
  savesettings(0);
  loadsettings();
  check(settingsNow() == read, "settings read back as they were saved");
}

void playerFile(const uint8_t* data, size_t size) {
  freshGame();
  writeFile(playerfile(1), data, size);
  loadplayers(0);
  const Profile read = profile(1);
  saveplayer(1);
  loadplayers(0);
  check(profile(1) == read, "a player file reads back as it was saved");
}

void adChampionsFile(const uint8_t* data, size_t size) { championsFile("adchampions.ppp", data, size); }
void singleChampionsFile(const uint8_t* data, size_t size) { championsFile("singlechampions.ppp", data, size); }
void singleLevelChampionsFile(const uint8_t* data, size_t size) {
  championsFile("singlelevelchampions.ppp", data, size);
}

}  // namespace pmfuzz
