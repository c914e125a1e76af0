/*
 * Formats the run's records as text: a label for each level, one row per level, and a summary per
 * group. Groups are formed by name in first-seen order and show their won count, mean lowest fill,
 * hardest and easiest level, and the means of their first and last halves. A last line counts won
 * levels among the winnable ones.
 */
#include "autoplay/record.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>

namespace ap {

namespace {

// Output longer than the 255 characters the buffer can hold is cut short by snprintf, not
// overflowed.
std::string format(const char* fmt, auto... args) {
  char buf[256];
  std::snprintf(buf, sizeof buf, fmt, args...);
  return buf;
}

const char* outcome(const Record& r) {
  if (!r.played) return "-";
  if (r.kind == Kind::endless) return r.won ? "survived" : "lost";
  if (r.won) return "won";
  // Without a first-try win, a non-endless level reports won-late if wonLater is set.
  return r.wonLater ? "won-late" : "lost";
}

std::string groupName(const Record& r) {
  switch (r.kind) {
    case Kind::adventure: return format("chapter %d", r.series);
    case Kind::classic: return format("classic %d", r.series);
    case Kind::puzzles: return format("puzzles %d", r.series);
    case Kind::endless: return "endless";
  }
  return "";
}

double mean(const std::vector<const Record*>& v, size_t from, size_t to) {
  double s = 0;
  for (size_t i = from; i < to; ++i) s += v[i]->lowestFill();
  // An empty range gives 0 rather than a division by zero.
  return to > from ? s / static_cast<double>(to - from) : 0;
}

}  // namespace

Record adventureRecord(int level) {
  Record r;
  r.kind = Kind::adventure;
  // Ten levels per chapter: levels 1 to 10 give chapter 1, and level 11 gives chapter 2.
  r.series = (level - 1) / 10 + 1;
  r.level = level;
  r.name = format("A%03d", level);
  return r;
}

Record singleRecord(int gametype, int level) {
  Record r;
  r.level = level;
  if (gametype == 2) {
    r.kind = Kind::endless;
    r.name = format("endless-%d", level);
  } else if (gametype >= 11) {
    r.kind = Kind::puzzles;
    r.series = gametype - 10;
    r.name = format("puzzles%d-%d", r.series, level);
  } else {
    r.kind = Kind::classic;
    // Any gametype other than 2 and below 11 is taken as classic, so gametype 5 becomes classic 1.
    r.series = gametype - 4;
    r.name = format("classic%d-%d", r.series, level);
  }
  return r;
}

void printHeader(std::ostream& out) {
  out << format("%-12s %-9s %5s %5s %7s %7s %7s\n", "level", "result", "tries", "shots", "frames", "lowest",
                "points");
}

void printRow(std::ostream& out, const Record& r) {
  out << format("%-12s %-9s %5d %5d %7d %6.1f%% %7d\n", r.name.c_str(), outcome(r), r.tries, r.shots, r.frames,
                r.lowestFill(), r.points);
  // Flushed so that each row appears as soon as its level ends.
  out.flush();
}

int winnableCount(const std::vector<Record>& records) {
  return static_cast<int>(std::count_if(records.begin(), records.end(), [](const Record& r) { return r.winnable(); }));
}

int wonCount(const std::vector<Record>& records) {
  return static_cast<int>(
      std::count_if(records.begin(), records.end(), [](const Record& r) { return r.winnable() && r.won; }));
}

void printSummary(std::ostream& out, const std::vector<Record>& records) {
  std::vector<std::string> order;
  std::map<std::string, std::vector<const Record*>> groups;
  for (const Record& r : records) {
    if (!r.played) continue;
    std::string g = groupName(r);
    if (!groups.count(g)) order.push_back(g);
    groups[g].push_back(&r);
  }
  out << format("%-11s %5s %6s %20s %20s %15s\n", "group", "won", "mean", "hardest (lowest)", "easiest (lowest)",
                "halves' means");
  for (const std::string& g : order) {
    const auto& v = groups[g];
    int won = 0;
    // Strict comparisons keep the earliest record when several tie on lowestUnits.
    const Record *hard = v.front(), *easy = v.front();
    for (const Record* r : v) {
      won += r->won;
      if (r->lowestUnits < hard->lowestUnits) hard = r;
      if (r->lowestUnits > easy->lowestUnits) easy = r;
    }
    const size_t half = v.size() / 2;
    // The middle record of an odd-sized group is left out of both halves: with 5 records the
    // halves are records 0 to 1 and 3 to 4.
    std::string halves = half == 0 ? "-" : format("%5.1f%% %5.1f%%", mean(v, 0, half), mean(v, v.size() - half, v.size()));
    out << format("%-11s %2d/%-2d %5.1f%% %11s %6.1f%% %11s %6.1f%% %s\n", g.c_str(), won,
                  static_cast<int>(v.size()), mean(v, 0, v.size()), hard->name.c_str(), hard->lowestFill(),
                  easy->name.c_str(), easy->lowestFill(), halves.c_str());
  }
  // Counts over all records, played or not, unlike the group rows above.
  out << "won " << wonCount(records) << " of " << winnableCount(records) << " levels\n";
}

}  // namespace ap
