#include "autoplay/boardview.h"

#include <unordered_map>
#include <vector>

#include "core/playerstuff.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"

namespace ap {

using namespace pm;

namespace {

long key(int x, int y) { return (static_cast<long>(y) + 100000) * 2048 + x; }

struct Stone {
  int x, y, colour;
};

// Resting stones by position (the loaded stone and flying ones are not part of the stack).
struct Stack {
  std::vector<Stone> stones;
  std::unordered_map<long, int> at;  // position -> index into stones

  Stack() {
    for (int i = 1; i <= maxstones; ++i) {
      if (sta[i] <= 0 || i == aktstone || stfly[i] != 0) continue;
      at[key(stx[i], sty[i])] = static_cast<int>(stones.size());
      stones.push_back({stx[i], sty[i], sta[i]});
    }
  }
  int find(int x, int y) const {
    auto it = at.find(key(x, y));
    return it == at.end() ? -1 : it->second;
  }
};

bool colour(int a) { return a >= 1 && a <= 9; }

// Counts the groups of one colour and the single stones among them.
void countGroups(const Stack& s, BoardView& v) {
  std::vector<bool> seen(s.stones.size(), false);
  std::vector<int> todo;
  for (size_t i = 0; i < s.stones.size(); ++i) {
    if (seen[i] || !colour(s.stones[i].colour)) continue;
    int size = 0;
    seen[i] = true;
    todo.assign(1, static_cast<int>(i));
    while (!todo.empty()) {
      const Stone& c = s.stones[todo.back()];
      todo.pop_back();
      ++size;
      for (int dx : {-36, 36})
        for (int dy : {-36, 36}) {
          int j = s.find(c.x + dx, c.y + dy);
          if (j < 0 || seen[j] || s.stones[j].colour != c.colour) continue;
          seen[j] = true;
          todo.push_back(j);
        }
    }
    ++v.groups;
    if (size == 1) ++v.singles;
  }
}

// An open target is shut off when a stone rests at or below its row in its own column or in one
// beside it: a stone fired at it stops on that stone first.
bool shut(const Stack& s, int tx, int ty) {
  for (const Stone& st : s.stones)
    if (st.y >= ty && st.x >= tx - 36 && st.x <= tx + 36) return true;
  return false;
}

}  // namespace

BoardView readBoard() {
  BoardView v;
  Stack s;
  for (const Stone& st : s.stones)
    if (colour(st.colour) && st.y > v.lowestY) v.lowestY = st.y;
  for (int i = 1; i <= maxstones; ++i)
    if (colour(sta[i]) && i != aktstone) ++v.stones;
  for (int p = 1; p <= maxpatts; ++p) {
    if (!colour(patta[p]) || pattkill[p] != 0) continue;
    ++v.openTargets;
    if (shut(s, pattx[p], patty[p])) ++v.shutTargets;
  }
  countGroups(s, v);
  v.loaded = aktstone > 0 ? sta[aktstone] : 0;
  v.timeLeft = adventure == 1 ? playertimesoll[aktplayer] : playertimesollsi[aktplayer];
  v.points = points;
  return v;
}

}  // namespace ap
