/*
 * Builds the record list for a run, drives one Session through it level by level, and prints a row
 * per level as it ends. The three runs (adventure, single-game map, one named level) all build
 * every record first and then play them. Each stops at the first step the session cannot make and
 * returns through finish(), so the frame count and the first error always reach the result.
 */
#include "autoplay/runs.h"

#include <cstdio>
#include <ostream>

#include "autoplay/session.h"
#include "core/constants.h"

namespace ap {

namespace {

// The spokes of the single-game map in the order played: classic, puzzles, endless.
constexpr int spokeOrder[] = {2, 6, 1, 3, 5, 7, 4};

// Returns 0 for any game type with no stone on the map, such as classic3 or classic4, and
// parseLevelName uses that 0 to reject those names.
int spokeOf(int gametype) {
  switch (gametype) {
    case pm::puzzles1: return 1;
    case pm::classic1: return 2;
    case pm::puzzles2: return 3;
    case pm::endless: return 4;
    case pm::puzzles3: return 5;
    case pm::classic2: return 6;
    case pm::puzzles4: return 7;
  }
  return 0;
}

// Finds the spoke by trying each mapped game type in turn; a spoke outside 1..7 gives 0.
int gametypeOf(int spoke) {
  for (int t : {pm::puzzles1, pm::classic1, pm::puzzles2, pm::endless, pm::puzzles3, pm::classic2, pm::puzzles4})
    if (spokeOf(t) == spoke) return t;
  return 0;
}

// An error the run set itself (such as a bad level name) is kept ahead of the session's.
RunResult finish(RunResult r, const Session& s) {
  r.frames = s.framesRun();
  if (r.error.empty()) r.error = s.error();
  return r;
}

// Plays the single level on the screen and goes back to the map (or the menu).
bool playSingle(Session& s, Record& rec, const RunOptions& o, std::ostream& out) {
  // Only endless levels get a frame limit; the other kinds pass 0 and play until won or lost.
  s.playLevel(rec, rec.kind == Kind::endless ? o.endlessFrames : 0);
  printRow(out, rec);
  return s.leaveSingle(rec);
}

}  // namespace

// Each form must use up the whole name through %n, so "17x" or a trailing character fails.
// gametype and level may be written even when the result is false: "121" sets gametype 1.
bool parseLevelName(const std::string& name, int& gametype, int& level) {
  int series = 0, n = 0, used = 0;
  if (std::sscanf(name.c_str(), "%d%n", &level, &used) == 1 && used == static_cast<int>(name.size())) {
    gametype = 1;
    return level >= 1 && level <= 120;
  }
  struct {
    const char* format;
    int first;
  } forms[] = {{"classic%d-%d%n", pm::classic1 - 1}, {"puzzles%d-%d%n", pm::puzzles1 - 1}};
  for (auto f : forms)
    if (std::sscanf(name.c_str(), f.format, &series, &level, &n) == 2 && n == static_cast<int>(name.size())) {
      // The series counts on from the kind's first type, so "classic2-5" gives classic1 - 1 + 2.
      gametype = f.first + series;
      return series >= 1 && series <= 4 && spokeOf(gametype) > 0 && level >= 1 && level <= 5;
    }
  if (std::sscanf(name.c_str(), "endless-%d%n", &level, &n) == 1 && n == static_cast<int>(name.size())) {
    gametype = pm::endless;
    return level >= 1 && level <= 5;
  }
  return false;
}

RunResult runAdventure(const RunOptions& o, std::ostream& out) {
  RunResult result;
  // Twelve chapters give levels 1..120, ten per chapter.
  const int last = 10 * o.chapters;
  // Every level's record exists before play, so unplayed levels still show in the summary. The
  // vector is never resized afterwards, which keeps the rec reference below valid.
  for (int l = 1; l <= last; ++l) result.records.push_back(adventureRecord(l));
  Session s(o.data, o.seed);
  if (!s.toMenu() || !s.startNewAdventure()) return finish(result, s);
  printHeader(out);
  for (int l = 1; l <= last; ++l) {
    Record& rec = result.records[l - 1];
    for (;;) {
      s.playLevel(rec);
      if (rec.won || rec.wonLater) break;
      if (!s.retryAdventure()) {
        printRow(out, rec);
        return finish(result, s);
      }
    }
    printRow(out, rec);
    // A shortened run (chapters < 12) counts as complete at its last level without asking for the
    // next.
    if (l == last && last < 120) {
      result.completed = true;
      break;
    }
    if (!s.nextAdventureLevel()) {
      // Only the end of level 120, followed by the outro and the menu, makes a full run complete;
      // any other refusal is a failure.
      result.completed = l == 120 && s.outroSeen() && s.atMenu();
      break;
    }
  }
  return finish(result, s);
}

RunResult runSingle(const RunOptions& o, std::ostream& out) {
  RunResult result;
  for (int spoke : spokeOrder)
    for (int ring = 1; ring <= o.perSeries; ++ring) result.records.push_back(singleRecord(gametypeOf(spoke), ring));
  Session s(o.data, o.seed);
  s.preparePlayer(121);
  if (!s.toMenu()) return finish(result, s);
  printHeader(out);
  size_t i = 0;
  for (int spoke : spokeOrder)
    for (int ring = 1; ring <= o.perSeries; ++ring) {
      Record& rec = result.records[i++];
      if (!s.startSingle(spoke, ring) || !playSingle(s, rec, o, out)) return finish(result, s);
    }
  result.completed = true;
  return finish(result, s);
}

RunResult runLevel(const RunOptions& o, const std::string& name, std::ostream& out) {
  RunResult result;
  int gametype = 0, level = 0;
  if (!parseLevelName(name, gametype, level)) {
    result.error = "no level is called " + name;
    return result;
  }
  result.records.push_back(gametype == 1 ? adventureRecord(level) : singleRecord(gametype, level));
  Record& rec = result.records.front();
  Session s(o.data, o.seed);
  // An adventure level is reached by continuing a player whose adventure stands at that level; a
  // single level needs the finished player (121).
  s.preparePlayer(gametype == 1 ? level : 121);
  if (!s.toMenu()) return finish(result, s);
  printHeader(out);
  if (gametype == 1) {
    if (!s.continueAdventure()) return finish(result, s);
    s.playLevel(rec);
    printRow(out, rec);
  } else {
    if (!s.startSingle(spokeOf(gametype), level) || !playSingle(s, rec, o, out)) return finish(result, s);
  }
  // Complete means the level was reached and played, whether or not it was won; a lost adventure
  // level gets no retry here.
  result.completed = true;
  return finish(result, s);
}

}  // namespace ap
