/*
 * Lists every fuzz target and finds one by name. The table is built on the first call of targets()
 * and never changes afterwards, so a pointer that findTarget returns stays valid for the whole
 * process. Entries that pass true set fieldRows; the rest keep its default of false.
 */
#include "targets.h"

namespace pmfuzz {

const std::vector<Target>& targets() {
  static const std::vector<Target> all = {
      {"settings", settingsFile, "settings.txt of the user folder"},
      {"players", playerFile, "a player file (playersN.ppp)", true},
      {"adchampions", adChampionsFile, "adchampions.ppp", true},
      {"singlechampions", singleChampionsFile, "singlechampions.ppp", true},
      {"singlelevelchampions", singleLevelChampionsFile, "singlelevelchampions.ppp", true},
      {"level", levelFile, "a level file (.lvl) set up as an adventure, endless and puzzle board", true},
      {"font", fontDescription, "a font description file (dataEN/ui/*.txt)"},
      {"direction", directionFile, "a chapter's direction.txt"},
      {"png", pngImage, "a PNG picture"},
      {"jpeg", jpegImage, "a JPEG picture"},
      {"ogg", oggSound, "an Ogg Vorbis sound"},
      {"wav", wavSound, "a WAV sound"},
      {"oggstream", oggMusic, "an Ogg Vorbis music track, streamed and looped"},
      {"ico", iconFile, "icon.ico"},
      {"resume", resumeBoard, "a player file whose saved board is resumed and played", true},
  };
  return all;
}

const Target* findTarget(std::string_view name) {
  // A linear search by name; if two entries shared a name, the first would win.
  for (const Target& t : targets())
    if (name == t.name) return &t;
  return nullptr;
}

}  // namespace pmfuzz
