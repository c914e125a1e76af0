#include "autoplay/chooser.h"

#include <algorithm>

#include "autoplay/lookahead.h"
#include "gameplay/cannon.h"

namespace ap {

namespace {

constexpr double wonWorth = 10000;
constexpr double stuckWorth = -100000;  // a shot after which the board never came to rest

// The second shot counts a little less than the first: it is a guess at a board not yet seen.
constexpr double deeperWeight = 0.8;

double clearWorth(const BoardView& b, const BoardView& a) {
  if (a.stones == 0) return wonWorth;
  // Every stone still to fire costs a shot's time later; broken stones bring time now.
  return (a.timeLeft - b.timeLeft) + 6.0 * (b.shotsToClear() - a.shotsToClear());
}

double fillWorth(const BoardView& b, const BoardView& a) {
  if (a.openTargets == 0) return wonWorth;
  const int filled = b.openTargets - a.openTargets;
  const int shut = a.shutTargets - b.shutTargets;
  const int strays = std::max(0, (a.stones - b.stones) - filled);  // stones left off the targets
  return 20.0 * filled - 25.0 * shut - 8.0 * strays;
}

struct Tried {
  Option option;
  int order;  // columns nearer the cannon first among equals
};

// Every column, tried once on a copy of the board.
std::vector<Tried> tryColumns(const Style& style) {
  const BoardView before = readBoard();
  std::vector<Tried> tried;
  for (int x : columns()) {
    Snapshot copy;
    ShotRun run = runShot(x);
    double w = run.settled ? worth(before, readBoard(), run.frames, style) : stuckWorth;
    tried.push_back({{x, w}, std::abs(x - pm::cx)});
  }
  return tried;
}

bool better(const Tried& a, const Tried& b) {
  if (a.option.worth != b.option.worth) return a.option.worth > b.option.worth;
  if (a.order != b.order) return a.order < b.order;
  return a.option.x < b.option.x;
}

// The best the next stone can do on the board a first shot leaves.
double bestFollowUp(const Style& style) {
  double best = stuckWorth;
  for (const Tried& t : tryColumns(style)) best = std::max(best, t.option.worth);
  return best;
}

}  // namespace

std::vector<int> columns() {
  std::vector<int> xs;
  for (int x = 301; x <= 949; x += 36) xs.push_back(x);
  return xs;
}

double worth(const BoardView& before, const BoardView& after, int frames, const Style& style) {
  const double time = static_cast<double>(frames) / style.framesPerUnit;
  return (style.goal == Goal::clear ? clearWorth(before, after) : fillWorth(before, after)) - time;
}

Option choose(const Style& style) {
  std::vector<Tried> tried = tryColumns(style);
  std::sort(tried.begin(), tried.end(), better);
  // Only the columns tried one shot deeper compete: their worths now count two shots.
  tried.resize(std::clamp<size_t>(style.deeper, 1, tried.size()));
  for (Tried& t : tried) {
    if (t.option.worth >= wonWorth || t.option.worth <= stuckWorth) continue;
    Snapshot copy;
    runShot(t.option.x);
    t.option.worth += deeperWeight * bestFollowUp(style);
  }
  std::sort(tried.begin(), tried.end(), better);
  return tried.front().option;
}

}  // namespace ap
