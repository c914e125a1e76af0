#include "levelsim.h"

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

// Greedy worth of a shot (higher is better).
int worth(const Outcome& o, bool puzzle) {
  if (puzzle) {
    if (o.blocks && o.filled + o.wrong == 0) return -5000;
    if (o.blocks && o.filled > 0) return -1000;
    if (o.filled > 0) return 1000 - o.row;
    if (o.crashed) return 0;
    if (o.wrong) return -10;
    return o.row > 12 ? -2000 : -300 - o.row - 20 * o.pairs;  // a stray stone may block a target
  }
  if (o.broken > 0) return 1000 + 10 * o.broken - o.row;
  if (o.crashed) return 0;
  if (o.pairs > 0) return 200 - o.row;
  return -100 - o.row;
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
    for (int k = 1; k <= 19; ++k) {
      Board trial = board;
      Sim sim(trial);
      int w = worth(sim.fire(nextcol, k), puzzle);
      if (w > bestWorth) bestWorth = w, bestK = k;
    }
    Sim sim(board);
    Outcome o = sim.fire(nextcol, bestK);
    ++res.shots;
    int screenRow = o.row - 2 * scrolledUp;
    clock.run(std::max(1, (636 - 36 * screenRow) / 12) + o.flyFrames + 1);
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

}  // namespace dg
