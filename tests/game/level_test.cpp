// A whole adventure level played through the real frame loop: entered from the menu with a
// current player, stones fired with scripted clicks.
#include <gtest/gtest.h>

#include <functional>

#include "core/fader.h"
#include "core/inputter.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/gamestuff.h"
#include "gameplay/lose.h"
#include "gameplay/rules.h"
#include "gameplay/scrolling.h"
#include "gameplay/win.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/input.h"
#include "support/datafolder.h"
#include "support/game_harness.h"

namespace {

using namespace pm;

bool occupied(int x, int y) {
  for (int i = 1; i <= maxstones; ++i)
    if (i != aktstone && sta[i] > 0 && stx[i] == x && sty[i] == y) return true;
  return false;
}

int colourat(int x, int y) {
  for (int i = 1; i <= maxstones; ++i)
    if (i != aktstone && sta[i] > 0 && stx[i] == x && sty[i] == y) return sta[i];
  return 0;
}

// Where a stone fired in column x stops: its y, or 0 when it would crash.
int landing(int x) {
  for (int y = cy - 18; y > -200; y -= 12) {
    if (occupied(x - 36, y - 36) || occupied(x + 36, y - 36)) return y;
    if (occupied(x, y - 72)) return 0;
  }
  return 0;
}

// The size of the group a stone of colour c would join at (x, y), itself included.
int groupsize(int x, int y, int c) {
  std::vector<std::pair<int, int>> seen{{x, y}}, todo{{x, y}};
  while (!todo.empty()) {
    auto [px, py] = todo.back();
    todo.pop_back();
    for (int dx : {-36, 36})
      for (int dy : {-36, 36}) {
        const int nx = px + dx, ny = py + dy;
        if (colourat(nx, ny) != c) continue;
        bool known = false;
        for (auto& s : seen) known |= s.first == nx && s.second == ny;
        if (known) continue;
        seen.push_back({nx, ny});
        todo.push_back({nx, ny});
      }
  }
  return static_cast<int>(seen.size());
}

// The column where the loaded stone makes the biggest group.
int bestcolumn() {
  int best = 0, bestsize = 0;
  for (int x = 301; x <= 949; x += 36) {
    const int y = landing(x);
    if (y == 0) continue;
    const int size = groupsize(x, y, sta[aktstone]);
    if (size > bestsize) best = x, bestsize = size;
  }
  return best ? best : 625;
}

bool rununtil(pmtest::GameHarness& g, const std::function<bool()>& done, int limit) {
  for (int f = 0; f < limit; ++f) {
    if (done()) return true;
    g.frames(1);
  }
  return done();
}

bool ready() { return inruhe == 1 && scrolling == 0 && aktstone > 0 && gamerun > 150; }

int flying() {
  int n = 0;
  for (int i = 1; i <= maxstones; ++i) n += sta[i] > 0 && stfly[i] == 1 && sty[i] > -50;
  return n;
}

TEST(WholeGameLevel, AdventureLevelOnePlayedWithClicks) {
  if (!pmtest::haveGeneratedData()) GTEST_SKIP() << "no complete generated data set";
  pmtest::GameHarness g;
  ASSERT_EQ(g.start(), -1);
  // Through the logo screens to the loading screen's image loaders, then into the level.
  ASSERT_TRUE(rununtil(g, [] { return gfx::valid(ddcannon); }, 3000));
  g.frames(20);
  mouseok = 1;  // as the main menu's first entry sets it

  player[1] = "Tester";
  aktplayer = 1;
  playerhelp[1] = -1;  // no help pop-up over the level
  adlevel[1] = 1;
  adventure = 1;
  gametype = 1;
  level = 1;
  fadeout(game, 0, 0);
  g.frames(17);
  ASSERT_EQ(show, game);
  EXPECT_EQ(gamerun, 1);
  EXPECT_EQ(points, 0);
  int anchors = 0;
  for (int i = 1; i <= maxstones; ++i) anchors += sta[i] == stanchor && sty[i] == 30;
  EXPECT_EQ(anchors, 10);
  ASSERT_GT(stonecount, 0);

  ASSERT_TRUE(rununtil(g, ready, 400));
  int breaks = 0;
  for (int shot = 0; shot < 40 && winrun == 0; ++shot) {
    const int before = points;
    const int x = bestcolumn();
    input::injectClick(x, 400);
    g.frames(1);
    EXPECT_EQ(aktstone == 0 || gamerun <= 150, true) << "shot " << shot << " did not leave";
    ASSERT_TRUE(rununtil(g, [] { return ready() || winrun > 0; }, 600)) << "shot " << shot;
    if (points >= before + 60) ++breaks;
    EXPECT_GE(points, before);
  }
  EXPECT_GT(breaks, 0);
  EXPECT_GT(points, 0);
  EXPECT_EQ(loserun, 0);
  // The board comes to rest: nothing flies over the board and the stack stands still.
  EXPECT_EQ(flying(), 0);
  EXPECT_EQ(inruhe, 1);
  EXPECT_EQ(scrolling, 0);
}

}  // namespace
