#include "core/settings.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/easysound.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "platform/files.h"
#include "platform/globals.h"

namespace pm {

int aktmenubg = 0;

static void resetSettings() { aktmenubg = 0; }
PM_REGISTER_RESET(resetSettings);

namespace {

// The six lines of the file, in file order, with their defaults.
struct Line {
  int* value;
  int fallback;
};

std::array<Line, 6> lines() {
  return {{{&fullscreen, 1},
           {&musiklautsoll, 180},
           {&soundlaut, 160},
           {&aktplayer, -1},
           {&sprache, 0},
           {&aktmenubg, 5}}};
}

std::string settingsfile() { return userpath + settingsname; }

// Values the rest of the game could not use are brought back to their defaults or limits.
void bringintorange() {
  if (fullscreen != 0 && fullscreen != 1) fullscreen = 1;
  musiklautsoll = std::clamp(musiklautsoll, 0, 280);
  soundlaut = std::clamp(soundlaut, 0, 280);
  if (aktplayer != -1 && (aktplayer < 1 || aktplayer > maxplayers)) aktplayer = -1;
  if (sprache != deutsch && sprache != english) sprache = english;
}

// One line of an existing file. An empty line reads as 0, and so does a missing last line
// (nothing uses that value); other missing lines and a line without a number keep the default.
int readvalue(files::Reader& r, const Line& l, bool last) {
  if (r.eof()) return last ? 0 : l.fallback;
  const std::string text = r.readLine();
  if (text.empty()) return 0;
  return files::textToNumber(text).value_or(l.fallback);
}

}  // namespace

int loadsettings() {
  files::Reader r(settingsfile(), files::textLimit);
  const auto all = lines();
  bool cut = false;
  for (size_t n = 0; n < all.size(); ++n) {
    const bool last = n + 1 == all.size();
    cut = cut || (r.ok() && !last && r.eof());
    *all[n].value = r.ok() ? readvalue(r, all[n], last) : all[n].fallback;
  }
  // A file that ends before its last line was cut short: its next save keeps it aside first.
  if (cut) files::keepBeforeReplacing(settingsfile());
  bringintorange();
  musiklaut = musiklautsoll;
  return 0;
}

int savesettings(int how) {
  if (how == 1) {
    for (const Line& l : lines()) *l.value = l.fallback;
  }
  files::Writer w(settingsfile());
  for (const Line& l : lines()) w.writeLine(std::to_string(*l.value));
  w.commit();
  return 0;
}

}  // namespace pm
