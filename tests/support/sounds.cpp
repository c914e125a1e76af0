/*
 * Records the sound effects the game plays by mapping each entry the null audio backend recorded
 * back to its id in the sound table and to a screen x.
 */
#include "support/sounds.h"

#include <cmath>

#include "core/easysound.h"
#include "platform/audio.h"

namespace pmtest {

void PrintTo(const Sound& s, std::ostream* os) { *os << "sound " << s.id << " at x " << s.x; }

void recordSounds() {
  pm::audio::init(pm::audio::Backend::null);
  pm::initsound();
  pm::soundlaut = 160;
}

std::vector<Sound> playedSounds() {
  std::vector<Sound> list;
  for (const pm::audio::Played& p : pm::audio::played()) {
    // Entries that match no table sound, such as music, are dropped. The x reverses the pan, so
    // pan 0 gives 512 and pan 0.085 gives 612.
    for (int id = 1; id <= pm::soundcount; ++id) {
      if (pm::sound[id] != p.sound) continue;
      // PlayS pans by 0.00085 per pixel from the screen centre.
      list.push_back({id, static_cast<int>(std::lround(p.pan / 0.00085f)) + 512});
      break;
    }
  }
  return list;
}

std::vector<int> playedAt(int id) {
  std::vector<int> xs;
  for (const Sound& s : playedSounds())
    if (s.id == id) xs.push_back(s.x);
  return xs;
}

}  // namespace pmtest
