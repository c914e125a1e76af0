// The 160 level files: 120 adventure levels (12 chapters of 10), classic series 1..4 and puzzle
// series 1..4 (5 levels each). Each level is a symmetric figure with a colour pattern; colours,
// depth and how broken up the colours are rise along the adventure and along each series.
// Every design is played by the greedy player of levelsim before it is written: a design the
// player does not win with time to spare is made easier, and the levels of a chapter or series
// are put in the order of the shots the player needed, so each group starts gently.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>

#include "decode.h"
#include "families/levels/figures.h"
#include "families/levels/levelfile.h"
#include "families/levels/levelsim.h"
#include "family.h"
#include "toolkit/canvas.h"
#include "toolkit/palette.h"
#include "toolkit/parallel.h"
#include "toolkit/paths.h"
#include "toolkit/sheet.h"

namespace dg {

namespace {

enum class Kind { adventure, classic, puzzle };

struct Slot {
  std::string path;
  int d;  // clock frames per time unit when played
  // Classic levels: the lowest clock fill (in % of the clock) the greedy player should see; the
  // design nearest to it is taken. 0 for puzzles, which are only made winnable.
  double target = 0;
};

// A board as laid out and how the greedy player did on it.
struct Made {
  Grid grid;
  PlayResult play;
  double fill() const { return play.lowestUnits * 100.0 / 266.0; }
};

// Levels designed together and ordered by difficulty: an adventure chapter or a single series.
struct Group {
  Kind kind;
  int minUnits;  // the greedy player must never let the clock fall below this
  int maxShots;  // ... nor need more shots than this (a level is a few minutes at most)
  std::vector<Slot> slots;
  std::vector<Design> designs;  // one per slot, in no particular order
  int maxColours = 9;           // classic series 1 leaves pink out (see makePlan)
  std::vector<Made> made;       // the boards, one per design, once fitted
};

std::string pad3(int n) {
  char b[8];
  std::snprintf(b, sizeof b, "%03d", n);
  return b;
}

// The figures in the order the adventure meets them. The solid ones come twice: from the middle
// of the adventure on they carry the harder colour patterns.
const char* const kFigureCycle[] = {
    "tent",     "funnel", "hem",     "diamond",  "crown",      "vee",    "heart",    "arches",   "zigzag",
    "ring",     "block",  "tee",     "fan",      "hourglass",  "wye",    "star",     "sailboat", "heart",
    "cup",      "ex",     "crown",   "tree",     "aitch",      "funnel", "bowl",     "butterfly", "double-u",
    "hem",      "lighthouse", "em",  "diamond",  "anchor",     "ay",     "arches",   "sun",      "zigzag",
};
constexpr int kCycle = sizeof kFigureCycle / sizeof *kFigureCycle;

// How many stones a board holds and how many colours it shows.
void measure(const Grid& g, int& stones, int& colours) {
  bool seen[10] = {};
  stones = colours = 0;
  for (int r = 1; r < kRows; ++r)
    for (int k = 1; k <= 19; ++k) {
      int v = g.get(r, k);
      if (v < 0) continue;
      ++stones;
      if (!seen[v]) ++colours, seen[v] = true;
    }
}

// The next figure of the cycle that reads at the design's depth and, laid out, is big enough
// for its chapter and shows (nearly) all of the design's colours.
// No two levels of the game are the same board.
std::string nextFigure(int& cursor, Design d, int minStones, std::set<std::vector<uint8_t>>& used) {
  for (int i = 0; i < kCycle; ++i) {
    const Figure& f = figure(kFigureCycle[cursor++ % kCycle]);
    if (d.rows < f.minRows || d.rows > f.maxRows) continue;
    d.figure = f.name;
    Grid g = layout(d);
    int stones, colours;
    measure(g, stones, colours);
    if (stones >= minStones && colours >= std::min(d.colours, 3 + (d.colours - 3) / 2) &&
        used.insert(encodeLevel(g)).second)
      return f.name;
  }
  return "block";
}

struct PatternChoice {
  Pattern pattern;
  int scale;
};

// Long bands and chevrons break in big groups; patches of a few stones need care.
PatternChoice patternFor(double difficulty, int pick) {
  static const PatternChoice easy[] = {{Pattern::bands, 2},   {Pattern::chevrons, 2}, {Pattern::vees, 2},
                                       {Pattern::columns, 2}, {Pattern::waves, 2},    {Pattern::rings, 2}};
  static const PatternChoice middle[] = {{Pattern::sectors, 2}, {Pattern::checks, 2},   {Pattern::patches, 7},
                                         {Pattern::rings, 2},   {Pattern::chevrons, 2}, {Pattern::spiral, 2}};
  static const PatternChoice hard[] = {{Pattern::patches, 5}, {Pattern::spiral, 2},  {Pattern::checks, 2},
                                       {Pattern::patches, 4}, {Pattern::sectors, 2}, {Pattern::patches, 3}};
  if (difficulty < 2.5) return easy[pick % 6];
  if (difficulty < 6) return middle[pick % 6];
  return hard[pick % 6];
}

// A classic design at a difficulty measured in chapters (0 = the first, 11 = the last) plus the
// step within the chapter (0..1).
Design classicDesign(double chapter, double within, int& cursor, int pick, unsigned seed,
                     std::set<std::vector<uint8_t>>& used) {
  Design d;
  d.colours = std::clamp(static_cast<int>(std::lround(3 + chapter * 5 / 11 + within)), 3, 9);
  d.rows = std::clamp(static_cast<int>(std::lround(3 + chapter * 7 / 11 + within * 2)), 3, 13);
  PatternChoice pc = patternFor(chapter + within, pick);
  d.pattern = pc.pattern;
  d.scale = pc.scale;
  d.paletteShift = chapter >= 2 ? pick % 9 : 0;  // the first chapters: red, blue, yellow, green
  d.seed = seed;
  d.figure = nextFigure(cursor, d, static_cast<int>(8 + 3 * chapter + 4 * within), used);
  return d;
}

// The clock margin the greedy player should keep in a chapter's level, easiest first: every
// chapter starts a little harder than the one before and ends harder than it starts.
// The hardest boards the figures and patterns give (nine colours in checks) keep a good player
// above 80 % of the clock, and the small boards of the first chapters below 98 %: the chapters'
// means step down from 96 % to 85.5 % and each chapter spreads a little wider than the one before.
// The first chapter's widest boards fall to a few shots and are left out, so its margins top out
// near 96 %: the second chapter sits half a point lower to stay below it.
double adventureTarget(int chapter, int step) {
  const double mean = 96 - 0.95 * chapter - (chapter == 1 ? 0.5 : 0), spread = 3 + 0.3 * chapter;
  return mean + spread / 2 - spread * step / 9.0;
}

// The same for the five levels of a classic series.
double seriesTarget(int series, int step) {
  const double first = 97 - 1.5 * series, fall = 4 + 1.5 * series;
  return first - fall * step / 4.0;
}

std::vector<Group> makePlan() {
  std::vector<Group> groups;
  std::set<std::vector<uint8_t>> used;
  int cursor = 0;
  for (int c = 0; c < 12; ++c) {
    // The first two chapters keep to red, blue, yellow and green.
    Group g{Kind::adventure, 60, 50 + 10 * c, {}, {}, c < 2 ? 4 : 9, {}};
    for (int i = 0; i < 10; ++i) {
      int L = c * 10 + i + 1;
      g.slots.push_back({"dataEN/levelz/adventureclassic/lvla" + pad3(L) + ".lvl", L < 25 ? 8 : 7,
                         adventureTarget(c, i)});
      g.designs.push_back(classicDesign(c, i / 9.0, cursor, L * 7 + c, 1000u + L, used));
    }
    groups.push_back(g);
  }
  const double seriesStart[] = {1.0, 3.5, 6.0, 8.5};
  const int classicD[] = {9, 8, 7, 7, 7};
  cursor = 5;
  for (int s = 1; s <= 4; ++s) {
    Group g{Kind::classic, 60, 60 + 25 * s, {}, {}, 9, {}};
    for (int j = 1; j <= 5; ++j) {
      g.slots.push_back({"dataEN/levelz/singleclassic/lvls" + std::to_string(s) + std::to_string(j) + ".lvl",
                         classicD[j - 1], seriesTarget(s, j - 1)});
      Design d = classicDesign(seriesStart[s - 1] + (j - 1) * 0.7, (j - 1) / 8.0, cursor, s * 3 + j, 2000u + 10 * s + j,
                               used);
      // Series 1 also feeds endless levels 1, 4 and 5, and endless 5 turns every colour-8
      // stone into an anchor: series 1 leaves pink out.
      if (s == 1) d.paletteShift = 5, g.maxColours = 8;
      g.designs.push_back(d);
    }
    groups.push_back(g);
  }
  const char* const puzzleFigures[] = {"tent",   "diamond", "funnel", "heart", "crown",  "arches", "star",
                                       "ring",   "hem",     "vee",    "tee",   "zigzag", "fan",    "sun"};
  for (int s = 1; s <= 4; ++s) {
    Group g{Kind::puzzle, 60, 150, {}, {}, 9, {}};
    for (int j = 1; j <= 5; ++j) {
      g.slots.push_back(
          {"dataEN/levelz/singlepuzzles/puzzles" + std::to_string(s) + std::to_string(j) + ".lvl", 20});
      int pick = (s - 1) * 5 + (j - 1);
      Design d;
      d.puzzle = true;
      d.colours = std::clamp(1 + s + (j >= 3) + (j >= 5), 2, 7);
      d.rows = std::clamp(3 + s + (j - 1) / 2 + (s >= 3), 3, 12);
      d.figure = puzzleFigures[pick % 14];
      const Figure& f = figure(d.figure);
      if (d.rows < f.minRows || d.rows > f.maxRows) d.figure = "tent";
      d.pattern = s == 1 || pick % 3 == 1 ? Pattern::rowsAlternate : pick % 3 == 0 ? Pattern::columns : Pattern::patches;
      d.scale = d.pattern == Pattern::columns ? 1 : 2;
      d.paletteShift = pick % 4;
      d.seed = 3000u + pick;
      g.designs.push_back(d);
    }
    groups.push_back(g);
  }
  return groups;
}

// Every group of the game, planned once.
const std::vector<Group>& plan() {
  static const std::vector<Group> groups = makePlan();
  return groups;
}

// Makes a design easier by one step: larger patches, then up to two colours fewer, then long
// bands instead of a broken-up pattern, then a shallower figure, and at last fewer colours still.
bool easier(Design& d, int plannedColours) {
  int minColours = d.puzzle ? 2 : 3;
  if (d.pattern == Pattern::patches && d.scale < 8) {
    ++d.scale;
    return true;
  }
  if (d.colours > std::max(minColours, plannedColours - 2)) {
    --d.colours;
    return true;
  }
  if (d.pattern == Pattern::patches || d.pattern == Pattern::checks || d.pattern == Pattern::spiral) {
    d.pattern = d.puzzle ? Pattern::rowsAlternate : Pattern::bands;
    d.scale = d.puzzle ? 1 : 2;
    return true;
  }
  if (d.rows > figure(d.figure).minRows) {
    --d.rows;
    return true;
  }
  if (d.colours > minColours) {
    --d.colours;
    return true;
  }
  return false;
}

int fastestClock(const Group& g) {
  int d = 99;
  for (const auto& s : g.slots) d = std::min(d, s.d);
  return d;
}

// Too little to play: a classic board over within a few shots or of only a few colour groups
// (the widest margins of the first levels would otherwise go to a band that falls to one shot).
bool tooSlight(const Made& m, const Group& g) {
  return g.kind != Kind::puzzle && (m.play.shots < kMinClassicShots || colourGroups(m.grid) < kMinClassicGroups);
}

bool passes(const Made& m, const Group& g) {
  return m.play.won && m.play.lowestUnits >= g.minUnits && m.play.shots <= g.maxShots && !tooSlight(m, g);
}

// The design as laid out, made easier until the greedy player wins it in at most maxShots with
// the clock never below minUnits (played with the group's fastest clock).
Made make(Design d, const Group& g) {
  const int planned = d.colours;
  for (;;) {
    Made m;
    m.grid = layout(d);
    bool puzzle = g.kind == Kind::puzzle;
    if ((puzzle ? puzzleProblems(m.grid) : classicProblems(m.grid)).empty()) {
      m.play = playLevel(m.grid, puzzle, fastestClock(g));
      if (passes(m, g)) return m;
    }
    if (!easier(d, planned)) {
      failGeneration("a level of " + g.slots[0].path + " cannot be made winnable");
      return m;
    }
  }
}

// A classic design's neighbours on the same figure, easiest first: each colour pattern from long
// bands through patches, sectors and spirals to checks, with two colours fewer up to one more. Along it the clock margin falls,
// though not strictly.
std::vector<Design> ladder(const Design& d, int maxColours) {
  static const PatternChoice patterns[] = {{Pattern::bands, 2},   {Pattern::chevrons, 2}, {Pattern::patches, 4},
                                           {Pattern::sectors, 2}, {Pattern::spiral, 2},   {Pattern::checks, 2}};
  struct Rung {
    double key;
    Design d;
  };
  std::vector<Rung> rungs;
  const int minRows = figure(d.figure).minRows;
  for (int c = std::max(3, d.colours - 2); c <= std::min(maxColours, d.colours + 1); ++c)
    for (int p = 0; p < static_cast<int>(std::size(patterns)); ++p)
      for (int rows : {d.rows, d.rows - 3}) {
        if (rows < minRows) continue;
        Design v = d;
        v.colours = c;
        v.pattern = patterns[p].pattern;
        v.scale = patterns[p].scale;
        v.rows = rows;
        // A shallower board of many colours is harder: its first breaks take longer to set up.
        rungs.push_back({c + 1.5 * p + (rows < d.rows ? 1.0 : 0.0), v});
      }
  std::stable_sort(rungs.begin(), rungs.end(), [](const Rung& a, const Rung& b) { return a.key < b.key; });
  std::vector<Design> out;
  for (auto& r : rungs) out.push_back(r.d);
  return out;
}

// Where a pattern sits on the ladder: long bands and stripes first, checks last.
int patternRank(Pattern p) {
  switch (p) {
    case Pattern::chevrons: return 1;
    case Pattern::patches: return 2;
    case Pattern::sectors: return 3;
    case Pattern::spiral: return 4;
    case Pattern::checks: return 5;
    default: return 0;
  }
}

// The boards a classic slot tried on its way to its target, nearest first.
std::vector<Made> fitSlot(const Design& d, const Group& g, double target) {
  const std::vector<Design> steps = ladder(d, g.maxColours);
  // Start where the planned design's colours and pattern sit on the ladder.
  int i = 0;
  for (int j = 0; j < static_cast<int>(steps.size()); ++j)
    if (steps[j].colours == d.colours && patternRank(steps[j].pattern) == patternRank(d.pattern)) i = j;
  std::vector<Made> tried;
  // Walk toward the target, a rung at a time; a rung that breaks the rules or that the player
  // cannot win in time is stepped over (easier when nothing was won yet), one too slight to
  // play is stepped over toward harder rungs.
  for (int dir = 0, n = 0; n < 14 && i >= 0 && i < static_cast<int>(steps.size()); ++n) {
    Made m;
    m.grid = layout(steps[i]);
    int step = dir == 0 ? -1 : dir;
    if (classicProblems(m.grid).empty()) {
      m.play = playLevel(m.grid, false, fastestClock(g));
      if (passes(m, g)) {
        tried.push_back(m);
        if (std::abs(m.fill() - target) <= 1.0) break;
        step = m.fill() > target ? 1 : -1;
        if (dir != 0 && step != dir) break;  // stepped over the target
      } else if (m.play.won && tooSlight(m, g)) {
        // Wider than any margin a level may have: only harder rungs can do.
        if (dir < 0 && !tried.empty()) break;
        step = 1;
      }
    }
    dir = step;
    i += step;
  }
  std::stable_sort(tried.begin(), tried.end(), [&](const Made& a, const Made& b) {
    return std::abs(a.fill() - target) < std::abs(b.fill() - target);
  });
  return tried;
}

// When every board a slot tried is already another level's (figures come back in later
// chapters), the nearest board of the whole ladder that no level has yet.
Made untaken(const Design& d, const Group& g, double target, const std::set<std::vector<uint8_t>>& taken) {
  Made best;
  bool found = false;
  for (const Design& v : ladder(d, g.maxColours)) {
    Made m;
    m.grid = layout(v);
    if (!classicProblems(m.grid).empty() || taken.count(encodeLevel(m.grid))) continue;
    m.play = playLevel(m.grid, false, fastestClock(g));
    if (passes(m, g) && (!found || std::abs(m.fill() - target) < std::abs(best.fill() - target))) best = m, found = true;
  }
  return found ? best : make(d, g);
}

// Fills every group's boards: puzzles made winnable; each classic slot given the board nearest
// its target margin (no board twice in the game), or the made-easier design when nothing fits.
void fit(std::vector<Group>& groups) {
  struct Job {
    size_t group, slot;
  };
  std::vector<Job> jobs;
  for (size_t gi = 0; gi < groups.size(); ++gi)
    for (size_t si = 0; si < groups[gi].designs.size(); ++si) jobs.push_back({gi, si});
  std::vector<std::vector<Made>> tried(jobs.size());
  std::vector<Made> fallback(jobs.size());
  parallelFor(jobs.size(), [&](size_t j) {
    const Group& g = groups[jobs[j].group];
    const Design& d = g.designs[jobs[j].slot];
    if (g.kind != Kind::puzzle) tried[j] = fitSlot(d, g, g.slots[jobs[j].slot].target);
    if (tried[j].empty()) fallback[j] = make(d, g);
  });
  std::set<std::vector<uint8_t>> taken;
  for (size_t j = 0; j < jobs.size(); ++j) {
    Group& g = groups[jobs[j].group];
    const Made* chosen = nullptr;
    for (const Made& m : tried[j])
      if (!taken.count(encodeLevel(m.grid))) {
        chosen = &m;
        break;
      }
    Made other;
    if (!chosen && !tried[j].empty()) {
      other = untaken(g.designs[jobs[j].slot], g, g.slots[jobs[j].slot].target, taken);
      chosen = &other;
    }
    if (!chosen) chosen = &fallback[j];
    if (taken.count(encodeLevel(chosen->grid))) failGeneration("two levels of the game would be the same board");
    g.made.push_back(*chosen);
    taken.insert(encodeLevel(chosen->grid));
  }
}

// The group's boards in slot order: classic levels from the widest clock margin to the
// narrowest, puzzles from the fewest shots to the most.
std::vector<Grid> ordered(const Group& g) {
  std::vector<Made> made = g.made;
  if (g.kind == Kind::puzzle) {
    std::stable_sort(made.begin(), made.end(), [](const Made& a, const Made& b) { return a.play.shots < b.play.shots; });
  } else {
    std::stable_sort(made.begin(), made.end(), [](const Made& a, const Made& b) {
      if (a.play.lowestUnits != b.play.lowestUnits) return a.play.lowestUnits > b.play.lowestUnits;
      return a.play.shots < b.play.shots;
    });
  }
  std::vector<Grid> out;
  for (auto& m : made) out.push_back(m.grid);
  return out;
}

void writeLevel(const std::string& path, const Grid& g) {
  makeParents(path);
  auto bytes = encodeLevel(g);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), kLevelBytes);
}

// The plan with every board made; the first job to need it makes all of them.
const std::vector<Group>& fitted() {
  static const std::vector<Group> groups = [] {
    std::vector<Group> g = plan();
    fit(g);
    return g;
  }();
  return groups;
}

// One job per group: 12 chapters, 4 classic series, 4 puzzle series.
int jobCount() { return static_cast<int>(plan().size()); }

void generateJob(const std::string& out, int job) {
  const Group& g = fitted()[job];
  auto grids = ordered(g);
  for (size_t i = 0; i < g.slots.size(); ++i) writeLevel(out + "/" + g.slots[i].path, grids[i]);
}

void generate(const std::string& out) {
  for (int j = 0, n = jobCount(); j < n; ++j) generateJob(out, j);
}

std::vector<uint8_t> readAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void check(const std::string& dir, Report& report) {
  for (const auto& g : plan())
    for (const auto& s : g.slots) {
      std::string path = dir + "/" + s.path;
      if (!std::ifstream(path)) continue;  // the presence check reports it
      Grid grid;
      std::string err;
      if (!decodeLevel(readAll(path), grid, err)) {
        report.fail(s.path, err);
        continue;
      }
      for (auto& p : g.kind == Kind::puzzle ? puzzleProblems(grid) : classicProblems(grid)) report.fail(s.path, p);
    }
}

std::vector<std::string> files() {
  std::vector<std::string> v;
  for (const auto& g : plan())
    for (const auto& s : g.slots) v.push_back(s.path);
  return v;
}

// A picture of a board: the anchor row in grey, stones as diamonds in their colours, puzzle
// targets as outlines; a line marks the lowest row a stone may start in.
Image boardPicture(const Grid& g, bool puzzle) {
  const double u = 9;  // half a stone's width
  Canvas c(static_cast<int>(20 * u), static_cast<int>(17 * u));
  cairo_t* cr = c.cr();
  cairo_set_source_rgb(cr, 0.10, 0.14, 0.22);
  cairo_paint(cr);
  for (int r = 0; r < kRows; ++r)
    for (int k = 1; k <= 19; ++k) {
      if (!Grid::exists(r, k)) continue;
      int v = r == 0 ? 9 : g.get(r, k);
      if (v < 0) continue;
      double x = k * u, y = (r + 1) * u, s = u * 0.92;
      cairo_move_to(cr, x, y - s);
      cairo_line_to(cr, x + s, y);
      cairo_line_to(cr, x, y + s);
      cairo_line_to(cr, x - s, y);
      cairo_close_path(cr);
      Rgb col = v == 9 ? Rgb{0.45, 0.45, 0.48} : stoneColour(v + 1);
      cairo_set_source_rgb(cr, col.r, col.g, col.b);
      if (puzzle && r > 0) {
        cairo_set_line_width(cr, 2.0);
        cairo_stroke(cr);
      } else {
        cairo_fill(cr);
      }
    }
  cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, 0, (kLowestStoneRow + 1.5) * u);
  cairo_line_to(cr, c.width(), (kLowestStoneRow + 1.5) * u);
  cairo_stroke(cr);
  Image img;
  img.w = c.width();
  img.h = c.height();
  img.hasAlpha = true;
  img.rgba = c.rgba();
  return img;
}

// Every level as a picture, labelled with how the greedy player did: shots, seconds of play and
// the lowest the clock came (of 266 units).
void sheet(const std::string& dir, const std::string& sheetDir) {
  std::vector<std::pair<const Group*, const Slot*>> all;
  for (const auto& g : plan())
    for (const auto& s : g.slots) all.push_back({&g, &s});
  std::vector<SheetItem> items(all.size());
  parallelFor(all.size(), [&](size_t i) {
    auto [g, s] = all[i];
    std::string name = s->path.substr(s->path.rfind('/') + 1);
    name = name.substr(0, name.size() - 4);
    Grid grid;
    std::string err;
    if (!decodeLevel(readAll(dir + "/" + s->path), grid, err)) {
      items[i].name = name;
      items[i].problem = err;
      return;
    }
    PlayResult p = playLevel(grid, g->kind == Kind::puzzle, s->d);
    char label[160];
    std::snprintf(label, sizeof label, "%s %s %d shots %.0f s, low %d", name.c_str(), p.won ? "won" : "LOST",
                  p.shots, p.frames / 40.0, p.lowestUnits);
    items[i].name = label;
    items[i].image = boardPicture(grid, g->kind == Kind::puzzle);
  });
  std::vector<SheetItem> adventure(items.begin(), items.begin() + 120), single(items.begin() + 120, items.end());
  writeContactSheet(sheetDir + "/levels-adventure.png", "Adventure levels, a chapter a row (greedy player's result)",
                    adventure, {10 * 200, 256, 1.0, false});
  writeContactSheet(sheetDir + "/levels-single.png", "Classic series 1..4, then puzzle series 1..4, a series a row",
                    single, {5 * 200, 256, 1.0, false});
}

}  // namespace

DATAGEN_FAMILY(levels, "levels", generate, check, files, sheet, jobCount, generateJob);

}  // namespace dg
