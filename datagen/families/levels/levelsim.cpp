#include "families/levels/levelsim.h"

#include <algorithm>
#include <vector>

namespace dg {

namespace {

constexpr int kSimRows = 72;  // the stack may grow far below the screen while it scrolls up
constexpr int kOff = 2;       // row r lives at r + kOff, so row -1 (puzzle anchors) fits
constexpr int kAnchor = 10;
constexpr int kNone = -100;

struct Cell {
  int row, k;
};

struct Board {
  int8_t stone[kSimRows][21] = {};   // 0 empty, 1..9 colour, 10 anchor
  int8_t target[kSimRows][21] = {};  // puzzles: 0 none, 1..10 target colour still open

  int8_t at(int row, int k) const {
    if (k < 1 || k > 19 || row + kOff < 0 || row + kOff >= kSimRows) return 0;
    return stone[row + kOff][k];
  }
  void put(int row, int k, int v) {
    if (row + kOff < kSimRows) stone[row + kOff][k] = static_cast<int8_t>(v);
  }
  int lowest(int k) const {
    if (k < 1 || k > 19) return kNone;
    for (int r = kSimRows - 1; r >= 0; --r)
      if (stone[r][k]) return r - kOff;
    return kNone;
  }
  int count(bool targets) const {
    int n = 0;
    for (int r = 0; r < kSimRows; ++r)
      for (int k = 1; k <= 19; ++k) {
        int c = targets ? target[r][k] : stone[r][k];
        n += c >= 1 && c <= 9;
      }
    return n;
  }
  bool present(int colour, bool puzzle) const {
    for (int r = 0; r < kSimRows; ++r)
      for (int k = 1; k <= 19; ++k)
        if (stone[r][k] == colour || (puzzle && target[r][k] == colour)) return true;
    return false;
  }
  // Stones still to fire, roughly: a group of touching stones of one colour breaks with one more
  // stone of its colour, a single stone needs two.
  int shotsToClear() const {
    int top = kSimRows, bottom = -1;
    for (int r = 0; r < kSimRows; ++r)
      for (int k = 1; k <= 19; ++k)
        if (stone[r][k] >= 1 && stone[r][k] <= 9) {
          top = std::min(top, r);
          bottom = r;
          break;
        }
    bool seen[kSimRows][21];
    for (int r = top; r <= bottom; ++r)
      for (int k = 0; k < 21; ++k) seen[r][k] = false;
    int groups = 0, singles = 0;
    int todo[kSimRows * 21][2];
    for (int r = top; r <= bottom; ++r)
      for (int k = 1; k <= 19; ++k) {
        int c = stone[r][k];
        if (c < 1 || c > 9 || seen[r][k]) continue;
        int size = 0, n = 0;
        seen[r][k] = true;
        todo[n][0] = r, todo[n][1] = k, ++n;
        while (n > 0) {
          --n;
          int rr = todo[n][0], kk = todo[n][1];
          ++size;
          for (int dr : {-1, 1})
            for (int dk : {-1, 1}) {
              int r2 = rr + dr, k2 = kk + dk;
              if (r2 < top || r2 > bottom || k2 < 1 || k2 > 19 || seen[r2][k2] || stone[r2][k2] != c) continue;
              seen[r2][k2] = true;
              todo[n][0] = r2, todo[n][1] = k2, ++n;
            }
        }
        ++groups;
        singles += size == 1;
      }
    return groups + singles;
  }
  int deepestRow() const {
    for (int r = kSimRows - 1; r >= 0; --r)
      for (int k = 1; k <= 19; ++k)
        if (stone[r][k] >= 1 && stone[r][k] <= 9) return r - kOff;
    return 0;
  }
};

// What one shot did.
struct Outcome {
  bool crashed = false;
  int row = 0;         // where the stone stuck, or crashed
  int broken = 0;      // stones broken by groups (each gives 5 time units outside puzzles)
  int filled = 0;      // puzzle targets filled (5 units each)
  int wrong = 0;       // stones destroyed on a wrong target
  int flyFrames = 0;   // frames the loose stones fly
  int pairs = 0;       // same-colour neighbours of the stone where it stays
  bool blocks = false; // puzzles: it shuts an open target above it off from the cannon
  bool keeps = false;  // the fired stone stays on the board
};

class Sim {
 public:
  explicit Sim(Board& b) : b_(b) {}

  Outcome fire(int colour, int k) {
    Outcome o;
    int rn = std::max(b_.lowest(k - 1), b_.lowest(k + 1)), rs = b_.lowest(k);
    if (rn == kNone || rn + 1 < rs + 2) {  // the stone straight above wins: crash
      o.crashed = true;
      o.row = rs + 2;
      return o;
    }
    o.row = rn + 1;
    // A stone in column k stops every later stone of columns k-1..k+1 below it, so an open
    // target above it in those columns could never be reached again.
    for (int kk = k - 1; kk <= k + 1; ++kk)
      for (int r = -1; r < o.row && kk >= 1 && kk <= 19; ++r) {
        int8_t t = b_.target[r + kOff][kk];
        if (t >= 1 && t <= 9) o.blocks = true;
      }
    b_.put(o.row, k, colour);
    settle({{o.row, k}}, o);
    o.keeps = b_.at(o.row, k) == colour;
    if (o.keeps)
      for (int dk : {-1, 1})
        for (int dr : {-1, 1}) o.pairs += b_.at(o.row + dr, k + dk) == colour;
    return o;
  }

 private:
  // A stone that has just stuck: a target takes it or destroys it, a group of three or more
  // breaks, and whatever then hangs from nothing flies up and sticks again (or crashes).
  void settle(std::vector<Cell> stuck, Outcome& o) {
    while (!stuck.empty()) {
      bool broke = false;
      for (auto [r, k] : stuck) {
        int c = b_.at(r, k);
        if (c < 1 || c > 9) continue;
        int8_t& t = b_.target[r + kOff][k];
        if (t) {
          if (t != c) {
            b_.put(r, k, 0);
            ++o.wrong;
            continue;
          }
          t = 0;
          ++o.filled;
        }
        int n = breakGroup(r, k, c);
        o.broken += n;
        broke = broke || n > 0;
      }
      stuck = broke ? fly(o) : std::vector<Cell>{};
    }
  }

  int breakGroup(int r0, int k0, int c) {
    std::vector<Cell> group{{r0, k0}}, todo{{r0, k0}};
    std::vector<bool> mark(kSimRows * 21, false);
    mark[(r0 + kOff) * 21 + k0] = true;
    while (!todo.empty()) {
      Cell cur = todo.back();
      todo.pop_back();
      for (int dk : {-1, 1})
        for (int dr : {-1, 1}) {
          int rr = cur.row + dr, kk = cur.k + dk;
          if (b_.at(rr, kk) == c && !mark[(rr + kOff) * 21 + kk]) {
            mark[(rr + kOff) * 21 + kk] = true;
            group.push_back({rr, kk});
            todo.push_back({rr, kk});
          }
        }
    }
    if (group.size() < 3) return 0;
    for (auto [r, k] : group) b_.put(r, k, 0);
    return static_cast<int>(group.size());
  }

  // Loose stones rise in their columns, the highest first; the ones below meet them where they
  // stopped. Returns where stones stuck.
  std::vector<Cell> fly(Outcome& o) {
    bool held[kSimRows][21] = {};
    struct Loose {
      int row, k, colour;
    };
    std::vector<Loose> loose;
    for (int i = 0; i < kSimRows; ++i)
      for (int k = 1; k <= 19; ++k) {
        int c = b_.stone[i][k];
        if (!c) continue;
        auto h = [&](int ii, int kk) { return ii >= 0 && kk >= 1 && kk <= 19 && held[ii][kk]; };
        held[i][k] = c == kAnchor || h(i - 1, k - 1) || h(i - 1, k + 1) || h(i - 2, k);
        if (!held[i][k]) loose.push_back({i - kOff, k, c});
      }
    for (auto& l : loose) b_.put(l.row, l.k, 0);
    std::vector<Cell> stuck;
    for (auto& l : loose) {
      for (int r = l.row - 2; r >= -1; r -= 2) {
        if (b_.at(r - 1, l.k - 1) || b_.at(r - 1, l.k + 1)) {
          b_.put(r, l.k, l.colour);
          stuck.push_back({r, l.k});
          o.flyFrames = std::max(o.flyFrames, 3 * (l.row - r));
          break;
        }
        if (b_.at(r - 2, l.k)) {
          o.flyFrames = std::max(o.flyFrames, 3 * (l.row - r));
          break;  // crashed
        }
      }
    }
    return stuck;
  }

  Board& b_;
};

// What a puzzle shot is worth (higher is better): filling a target, never shutting one off.
int puzzleWorth(const Outcome& o) {
  if (o.blocks && o.filled + o.wrong == 0) return -5000;
  if (o.blocks && o.filled > 0) return -1000;
  if (o.filled > 0) return 1000 - o.row;
  if (o.crashed) return 0;
  if (o.wrong) return -10;
  return o.row > 12 ? -2000 : -300 - o.row - 20 * o.pairs;  // a stray stone may block a target
}

struct Clock {
  int d;
  int gamerun = 0;
  int units = 266;
  int lowest = 266;
  bool lost = false;
  void run(int frames) {
    for (int i = 0; i < frames && !lost; ++i) {
      ++gamerun;
      if (gamerun <= 150) continue;
      if (units <= 0) {
        lost = true;
      } else if (gamerun % d == 0) {
        --units;
        lowest = std::min(lowest, units);
      }
    }
  }
  void gain(int u) { units = std::min(266, units + u); }
};

// Frames a shot keeps the board busy: the stone's flight from the cannon and the loose stones'.
int frameCost(const Outcome& o, int scrolledUp) {
  int screenRow = o.row - 2 * scrolledUp;
  return std::max(1, (636 - 36 * screenRow) / 12) + o.flyFrames + 1;
}

// What a classic shot is worth: the time it brings minus the time it takes, and the shots it
// saves later (each worth about a shot's time).
double shotWorth(int beforeShots, const Board& after, const Outcome& o, int scrolledUp, int d) {
  if (after.count(false) == 0) return 10000;
  return 5.0 * o.broken - static_cast<double>(frameCost(o, scrolledUp)) / d +
         6.0 * (beforeShots - after.shotsToClear());
}

// The colour the cannon loads after `after`: the next one present on the board.
int nextColour(const Board& b, int after) {
  int c = after;
  for (int i = 0; i < 9; ++i) {
    c = c % 9 + 1;
    if (b.present(c, false)) return c;
  }
  return 0;
}

struct Choice {
  double worth;
  int k;
};

std::vector<Choice> tryAll(const Board& board, int colour, int scrolledUp, int d) {
  std::vector<Choice> out;
  const int before = board.shotsToClear();
  for (int k = 1; k <= 19; ++k) {
    Board trial = board;
    Sim sim(trial);
    Outcome o = sim.fire(colour, k);
    out.push_back({shotWorth(before, trial, o, scrolledUp, d), k});
  }
  return out;
}

// Every column for the loaded colour; the best three again with the colour that comes next, the
// second shot counting a little less.
int chooseClassic(const Board& board, int colour, int scrolledUp, int d) {
  std::vector<Choice> first = tryAll(board, colour, scrolledUp, d);
  std::stable_sort(first.begin(), first.end(), [](const Choice& a, const Choice& b) { return a.worth > b.worth; });
  first.resize(3);
  for (Choice& c : first) {
    if (c.worth >= 10000) continue;
    Board trial = board;
    Sim sim(trial);
    sim.fire(colour, c.k);
    int next = nextColour(trial, colour);
    if (next == 0) continue;
    double best = -1e9;
    for (const Choice& f : tryAll(trial, next, scrolledUp, d)) best = std::max(best, f.worth);
    c.worth += 0.8 * best;
  }
  std::stable_sort(first.begin(), first.end(), [](const Choice& a, const Choice& b) { return a.worth > b.worth; });
  return first.front().k;
}

}  // namespace

PlayResult playLevel(const Grid& g, bool puzzle, int d) {
  Board board;
  for (int k = 1; k <= 19; ++k) {
    if (Grid::exists(0, k)) board.put(0, k, kAnchor);
    if (puzzle && k % 2 == 0) board.put(-1, k, kAnchor);
  }
  for (int r = 1; r < kRows; ++r)
    for (int k = 1; k <= 19; ++k) {
      int v = g.get(r, k);
      if (v < 0) continue;
      if (puzzle)
        board.target[r + kOff][k] = static_cast<int8_t>(v + 1);
      else
        board.put(r, k, v + 1);
    }
  Clock clock{d};
  clock.run(151);  // the start sign: the cannon fires only after frame 150
  PlayResult res;
  int nextcol = 0, scrolledUp = 0;
  auto done = [&] { return puzzle ? board.count(true) == 0 : board.count(false) == 0; };
  while (!done() && !clock.lost && res.shots < 1000) {
    // The cannon loads the next colour present, in the order 1..9.
    do nextcol = nextcol % 9 + 1;
    while (!board.present(nextcol, puzzle));
    clock.run(1);
    int bestK = 1, bestWorth = -1 << 30;
    if (puzzle) {
      for (int k = 1; k <= 19; ++k) {
        Board trial = board;
        Sim sim(trial);
        int w = puzzleWorth(sim.fire(nextcol, k));
        if (w > bestWorth) bestWorth = w, bestK = k;
      }
    } else {
      bestK = chooseClassic(board, nextcol, scrolledUp, d);
    }
    Sim sim(board);
    Outcome o = sim.fire(nextcol, bestK);
    ++res.shots;
    clock.run(frameCost(o, scrolledUp));
    clock.gain(5 * (puzzle ? o.filled : o.broken));
    // The stack scrolls up while a stone rests below row 14 and back down once nothing is below
    // row 12; the cannon waits.
    for (;;) {
      int deepest = board.deepestRow() - 2 * scrolledUp;
      if (deepest > kLowestStoneRow) {
        ++scrolledUp;
      } else if (scrolledUp > 0 && deepest <= 12) {
        --scrolledUp;
      } else {
        break;
      }
      clock.run(24);
    }
  }
  res.won = done() && !clock.lost;
  res.frames = clock.gamerun;
  res.unitsLeft = clock.units;
  res.lowestUnits = clock.lowest;
  return res;
}

int colourGroups(const Grid& g) {
  bool seen[kRows][kCols] = {};
  int groups = 0;
  for (int r = 1; r < kRows; ++r)
    for (int k = 1; k <= 19; ++k) {
      const int c = g.get(r, k);
      if (c < 0 || c > 8 || seen[r][k]) continue;
      ++groups;
      std::vector<Cell> todo{{r, k}};
      seen[r][k] = true;
      while (!todo.empty()) {
        Cell at = todo.back();
        todo.pop_back();
        for (int dr : {-1, 1})
          for (int dk : {-1, 1}) {
            const int r2 = at.row + dr, k2 = at.k + dk;
            if (r2 < 1 || g.get(r2, k2) != c || seen[r2][k2]) continue;
            seen[r2][k2] = true;
            todo.push_back({r2, k2});
          }
      }
    }
  return groups;
}

}  // namespace dg
