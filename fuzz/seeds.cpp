// Writes the seeds that the game's own code makes: default user files, files of a player with
// progress and filled champions tables, and player files saved in the middle of a level (from
// the data set's level files) for the resume target.
//   pm_fuzzseeds OUT DATAROOT   (DATAROOT holds the generated dataEN/)
// Seeds go to OUT/<target>/<name>. The data set's own files are copied by scripts/fuzz-seeds.
#include <cstdio>
#include <filesystem>
#include <string>

#include "core/champions.h"
#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/settings.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/setup.h"
#include "platform/files.h"
#include "sandbox.h"

namespace fs = std::filesystem;
using namespace pm;

namespace {

fs::path seedRoot;

void keep(const std::string& userfile, const std::string& target, const std::string& name) {
  fs::create_directories(seedRoot / target);
  fs::copy_file(pmfuzz::userFolder() + userfile, seedRoot / target / name, fs::copy_options::overwrite_existing);
}

void settingsSeeds() {
  pmfuzz::freshGame();
  savesettings(1);
  keep("settings.txt", "settings", "default");
  fullscreen = 0;
  musiklautsoll = 0;
  soundlaut = 280;
  aktplayer = 3;
  sprache = deutsch;
  aktmenubg = 2;
  savesettings(0);
  keep("settings.txt", "settings", "german-window-quiet");
}

void championsSeeds() {
  pmfuzz::freshGame();
  savechampions(def);
  for (const char* t : {"adchampions", "singlechampions", "singlelevelchampions"})
    keep(std::string(t) + ".ppp", t, "default");
  // Fifteen players' results in both kinds of game and over several single levels.
  aktplayer = 1;
  for (int i = 1; i <= 15; ++i) {
    player[1] = "Player " + std::to_string(i);
    adlevel[1] = 8 * i;
    playerpoints[1] = playersinglepoints[1] = 1000 * i + 37;
    adventure = 1;
    checkchampions(0);
    adventure = 0;
    gametype = i % 2 ? classic1 + i % 4 : puzzles1 + i % 4;
    level = i % 5 + 1;
    checkchampions(300 * i);
  }
  for (const char* t : {"adchampions", "singlechampions", "singlelevelchampions"})
    keep(std::string(t) + ".ppp", t, "filled");
}

// Sets up a level of the data set as the game does and saves the player in the middle of it.
void saveInLevel(int adv, int gt, int lv, int score) {
  adventure = adv;
  gametype = gt;
  level = lv;
  if (gt == 1 || (gt >= classic1 && gt <= classic4))
    preparelevelpellclassic();
  else if (gt == endless)
    preparelevelpellendless();
  else
    preparelevelpuzzles();
  show = game;
  points = score;
  saveplayer(1);
  show = menu;
}

void playerSeeds(const std::string& dataroot) {
  pmfuzz::freshGame();
  loadplayers(def);
  keep("players1.ppp", "players", "default");

  files::changeDir(dataroot);
  struct Saved {
    const char* name;
    int adventure, gametype, level;
  };
  const Saved saved[] = {{"adventure-level-7", 1, 1, 7},   {"adventure-level-58", 1, 1, 58},
                         {"classic-2-level-3", 0, classic2, 3}, {"endless-level-4", 0, endless, 4},
                         {"puzzles-3-level-2", 0, puzzles3, 2}};
  for (const Saved& s : saved) {
    pmfuzz::freshGame();
    loadplayers(0);
    aktplayer = 1;
    player[1] = "Mira";
    adlevel[1] = s.adventure == 1 ? s.level : 12;
    playerpoints[1] = 23450;
    saveInLevel(s.adventure, s.gametype, s.level, 780);
    keep("players1.ppp", "resume", s.name);
    keep("players1.ppp", "players", s.name);
  }
  // Both boards in one file: an adventure left running, then a single game.
  pmfuzz::freshGame();
  loadplayers(0);
  aktplayer = 1;
  player[1] = "Both Boards";
  adlevel[1] = 21;
  saveInLevel(1, 1, 21, 120);
  saveInLevel(0, puzzles1, 5, 40);
  keep("players1.ppp", "resume", "adventure-and-puzzles");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s OUT DATAROOT\n", argv[0]);
    return 2;
  }
  seedRoot = fs::absolute(argv[1]);
  const std::string dataroot = fs::absolute(argv[2]).string();
  if (!fs::is_directory(fs::path(dataroot) / "dataEN")) {
    std::fprintf(stderr, "%s holds no dataEN/\n", dataroot.c_str());
    return 2;
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  settingsSeeds();
  championsSeeds();
  playerSeeds(dataroot);
  return 0;
}
