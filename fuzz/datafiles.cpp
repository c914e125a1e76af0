// The data set's own text and binary files: level files, font descriptions and the chapters'
// direction files. Each is read where the game reads it and then used the way the game uses it.
#include <string>

#include "core/constants.h"
#include "core/fonter.h"
#include "frontend/storytiles.h"
#include "gameplay/board.h"
#include "gameplay/game.h"
#include "gameplay/tiles.h"
#include "levelscreen.h"
#include "sandbox.h"
#include "targets.h"

namespace pmfuzz {

namespace {

using namespace pm;

// The fonts' sheets; loadfonts() ends the program without them.
void writeFontSheets() {
  static bool written = false;
  if (written) return;
  for (const char* sheet : {"font20", "font20b", "font20c", "timefont", "font38", "font6", "font20d"})
    writePlaceholderPng(dataFolder() + "/dataEN/ui/" + sheet + ".png");
  written = true;
}

}  // namespace

void levelFile(const uint8_t* data, size_t size) {
  freshGame();
  writeLevelPictures();
  InDataFolder in;
  // The same file as the first level of each kind of board that reads one.
  struct Game {
    int adventure, gametype;
  };
  for (const Game g : {Game{1, 1}, Game{0, endless}, Game{0, puzzles1}}) {
    adventure = g.adventure;
    gametype = g.gametype;
    level = 1;
    writeFile(levelpath(adventure, gametype, level), data, size);
    playLevel(3);
  }
}

void fontDescription(const uint8_t* data, size_t size) {
  freshGame();
  writeFontSheets();
  InDataFolder in;
  for (const char* file : {"20.txt", "18.txt", "38.txt"}) writeFile(std::string("dataEN/ui/") + file, data, size);
  loadfonts();
  // Every character code in every font and alignment: measured, laid out and drawn.
  std::string codes;
  for (int c = 0; c < 256; ++c) codes += static_cast<char>(c);
  for (int f = 1; f <= fontcount; ++f) {
    textbreite(codes, f);
    for (int align = 1; align <= 3; ++align)
      for (size_t start = 0; start < codes.size(); start += 64)
        textout(std::string_view(codes).substr(start, 64), 512, 300, align, f);
  }
}

void directionFile(const uint8_t* data, size_t size) {
  freshGame();
  writeLevelPictures();
  InDataFolder in;
  writeFile("dataEN/BG/bg1/direction.txt", data, size);
  // The chapter's tiles on the level screen, then its picture in the story.
  level = 1;
  insttiles();
  enterstorypicture(1, 1);
  releasestorypicture(1);
}

}  // namespace pmfuzz
