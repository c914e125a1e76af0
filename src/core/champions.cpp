/*
 * Keeps the three champions tables in memory and in their files in the user folder. Table binds
 * one file to its score, optional level and name arrays. singletable, leveltable and adtable build
 * these views, and loadchampions and savechampions run all three in turn. checkchampions ranks the
 * current player's total into the adventure or single table, records sp as the per-level best in
 * single games, then saves every table. The arrays are used from index 1.
 */
#include "core/champions.h"

#include <algorithm>

#include "core/constants.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "gameplay/game.h"
#include "platform/files.h"
#include "platform/globals.h"

namespace pm {

Arr<std::string, 16> adchamp;
Arr<int, 16> adscore;
Arr<int, 16> adchlevel;
Arr<std::string, 16> singlechamp;
Arr<int, 16> singlescore;
Arr<std::string, 36> singlelevelchamp;
Arr<int, 36> singlelevelscore;
int rank = 0;

static void resetChampions() {
  adchamp.clear();
  adscore.clear();
  adchlevel.clear();
  singlechamp.clear();
  singlescore.clear();
  singlelevelchamp.clear();
  singlelevelscore.clear();
  rank = 0;
}
PM_REGISTER_RESET(resetChampions);

namespace {

constexpr int namebytes = 12;

// One table as its file stores it: a score per entry, for the adventure table also a level.
template <size_t N>
struct Table {
  const char* file;
  int entries;
  // References bind to the global arrays, so every read, write and shift goes straight to them.
  Arr<int, N>& score;
  // Null for the tables without a level column; every use checks it first.
  Arr<int, N>* level;
  Arr<std::string, N>& name;

  void clear() {
    for (int i = 1; i <= entries; i++) {
      score[i] = 0;
      if (level) (*level)[i] = 0;
      name[i].clear();
    }
  }

  // A missing or short file reads as an empty table (a short one is kept aside by its next save);
  // values no table can hold become empty.
  void read() {
    files::Reader r(userpath + file);
    for (int i = 1; i <= entries; i++) {
      score[i] = r.readInt();
      if (level) (*level)[i] = r.readInt();
      std::string n;
      for (int k = 0; k < namebytes; k++) n += static_cast<char>(r.readByte());
      name[i] = trimname(n);
      // A negative score marks an unusable entry, which is zeroed and left without a name.
      if (score[i] < 0) {
        score[i] = 0;
        name[i].clear();
      }
      // Levels outside 0..121 are clamped: 500 becomes 121 and -3 becomes 0.
      if (level) (*level)[i] = std::clamp((*level)[i], 0, 121);
    }
    // The whole table is emptied, not just its missing tail, so a partial read never leaves half
    // the entries filled.
    if (r.shortRead()) {
      if (r.ok()) files::keepBeforeReplacing(userpath + file);
      clear();
    }
  }

  // Names are padded to 12 characters in the table itself, as the file holds them.
  void write(bool defaults) {
    if (defaults) clear();
    files::Writer w(userpath + file);
    for (int i = 1; i <= entries; i++) {
      w.writeInt(score[i]);
      if (level) w.writeInt((*level)[i]);
      // Shorter names are padded in place first, so indexing k up to 11 stays in range; longer
      // ones are cut at 12 bytes in the file.
      if (name[i].size() < namebytes) name[i].resize(namebytes, ' ');
      for (int k = 0; k < namebytes; k++) w.writeByte(static_cast<unsigned char>(name[i][k]));
    }
    w.commit();
  }
};

// Each call builds a fresh view over the same global arrays, in the order of championsnames:
// single, per-level, adventure.
Table<16> singletable() { return {championsnames[0], champranks, singlescore, nullptr, singlechamp}; }
Table<36> leveltable() { return {championsnames[1], levelentries, singlelevelscore, nullptr, singlelevelchamp}; }
Table<16> adtable() { return {championsnames[2], champranks, adscore, &adchlevel, adchamp}; }

}  // namespace

int loadchampions() {
  singletable().read();
  leveltable().read();
  adtable().read();
  return 0;
}

int savechampions(int how) {
  singletable().write(how == def);
  leveltable().write(how == def);
  adtable().write(how == def);
  return 0;
}

// Maps a game type and a level to a slot of the per-level table, five slots per type. For example,
// endless level 4 gives 15 + 4 = 19. The caller's check keeps the result within 1..35.
int levelentry(int gt, int lv) {
  int offset = 0;
  switch (gt) {
    case classic1: offset = 5; break;
    case puzzles2: offset = 10; break;
    case endless: offset = 15; break;
    case puzzles3: offset = 20; break;
    case classic2: offset = 25; break;
    case puzzles4: offset = 30; break;
    default: offset = 0; break;  // puzzles1 and every other type
  }
  return offset + lv;
}

int checkchampions(int sp) {
  // With no current player, the tables are neither changed nor saved.
  if (aktplayer < 1 || aktplayer > maxplayers) return 0;
  Table<16> t = adventure == 1 ? adtable() : singletable();
  int total = adventure == 1 ? playerpoints[aktplayer] : playersinglepoints[aktplayer];

  rank = 0;
  for (int i = 1; i <= champranks; i++) {
    // rank is the first entry the total strictly beats, so a tie ranks below the existing entry.
    // For example, a total of 5000 against scores 8000, 5000, 3000 gives rank 3.
    if (rank == 0 && total > t.score[i]) rank = i;
  }
  if (rank > 0) {
    // Shifting from the bottom up moves each entry one place down without overwriting the next
    // one; the old rank 15 drops out.
    for (int i = champranks - 1; i >= rank; i--) {
      t.score[i + 1] = t.score[i];
      t.name[i + 1] = t.name[i];
      if (t.level) (*t.level)[i + 1] = (*t.level)[i];
    }
    t.score[rank] = total;
    t.name[rank] = player[aktplayer];
    if (t.level) (*t.level)[rank] = adlevel[aktplayer];
  }

  if (adventure == 0) {
    int e = levelentry(gametype, level);
    // Only a strictly higher sp replaces the per-level best, and a slot outside 1..35 is skipped.
    if (e >= 1 && e <= levelentries && sp > singlelevelscore[e]) {
      singlelevelscore[e] = sp;
      singlelevelchamp[e] = player[aktplayer];
    }
  }
  // Every table is saved on each call, even when nothing changed.
  savechampions(0);
  return 0;
}

}  // namespace pm
