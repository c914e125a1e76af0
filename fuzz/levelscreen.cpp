/*
 * Prepares the placeholder pictures that level and story screens load, and runs a level through
 * the game's frame loop for a bounded number of frames.
 */
#include "levelscreen.h"

#include <string>

#include "core/fader.h"
#include "core/pellomira.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "sandbox.h"

namespace pmfuzz {

namespace {

constexpr int backdrops = 17;
constexpr int chapters = 12;
constexpr int chaptertiles = 23;

}  // namespace

void writeLevelPictures() {
  static bool written = false;
  if (written) return;
  const std::string bg = dataFolder() + "/dataEN/BG/";
  // Four backdrop sets of 17 pictures each, then for each of the 12 chapters 23 tiles plus a story
  // picture.
  for (int k = 1; k <= 4; ++k)
    for (int n = 1; n <= backdrops; ++n)
      writePlaceholderPng(bg + "drops/" + std::to_string(k) + "/b" + std::to_string(n) + ".png");
  for (int c = 1; c <= chapters; ++c) {
    const std::string folder = bg + "bg" + std::to_string(c) + "/";
    for (int t = 1; t <= chaptertiles; ++t) writePlaceholderPng(folder + "tile" + std::to_string(t) + ".png");
    writePlaceholderPng(folder + "storytext.png");
  }
  // Set only after every file is written, so later calls in the same process write nothing.
  written = true;
}

void playLevel(int frames) {
  pm::instgame();
  // Stops early once the show leaves the game or a fade-out begins.
  for (int f = 0; f < frames && pm::show == pm::game && pm::fade != pm::out; ++f) pm::runframe();
}

}  // namespace pmfuzz
