// The automatic player's choice of a column, on small boards written in code: it tries every
// column through the game's own cannon and board rules and leaves no trace of the trials.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "autoplay/boardview.h"
#include "autoplay/chooser.h"
#include "autoplay/lookahead.h"
#include "support/boardkit.h"
#include "fingerprint.h"

namespace {

using namespace boardkit;

// A classic or puzzle level in play with the cannon at rest and a stone of colour c loaded.
class Player : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    pm::gamerun = 200;
    pm::inruhe = 1;
    pm::mx = 625;
    pm::soundlaut = 200;
  }
  void load(int c) { pm::aktstone = put(pm::cx, pm::cy - 18, c); }

 public:
  void puzzle() {
    pm::gametype = pm::puzzles1;
    for (int n = 0; n < 9; ++n) put(337 + 72 * n, -6, pm::stanchor);
  }

 protected:
  // Fires the chosen column in the real game steps and runs the board to rest.
  void fire(int x) {
    pm::mx = x;
    pm::fireleft = 1;
    for (int f = 0; f < 300; ++f) {
      pm::drawcannon();
      pm::fireleft = 0;
      pm::rechnestones();
      if (f > 0 && pm::inruhe == 1 && pm::scrolling == 0 && pm::aktstone > 0) return;
    }
  }
};

TEST_F(Player, TryingEveryColumnLeavesTheGameAsItWas) {
  anchors();
  put(337, row(1), 1);
  put(373, row(2), 1);
  put(409, row(1), 2, 3);  // carries a power-up, so a trial that breaks it releases a pickup
  load(1);
  pm::points = 40;
  for (int i = 0; i < 30; ++i) pm::insteff(500, 500, 4, 1, 1);  // particles already flying
  const fingerprint::State before = fingerprint::take();
  ap::choose(ap::Style{});
  EXPECT_TRUE(fingerprint::take() == before);
}

int colourStones() { return ap::readBoard().stones; }

TEST_F(Player, ChoosesWhatTheBoardCallsFor) {
  // A puzzle with a target of colour 3 and one of colour 5 under the anchors.
  const auto twoTargets = [](Player& p) {
    p.puzzle();
    anchors();
    pm::instpatt(337, row(1), 3);
    pm::instpatt(409, row(1), 5);
  };
  struct Case {
    const char* what;
    ap::Goal goal;
    std::function<void(Player&)> board;
    int loaded;
    std::function<bool()> done;  // holds once the chosen shot has settled
  } cases[] = {
      {"the red stone joins the two reds and all three break", ap::Goal::clear,
       [](Player&) {
         anchors();
         put(337, row(1), 1);
         put(373, row(2), 1);
         put(481, row(1), 2);
         put(553, row(1), 3);
       },
       1, [] { return colourStones() == 2 && typeat(337, row(1)) == 0; }},
      {"a target of the loaded colour is filled", ap::Goal::fill,
       twoTargets,
       3, [] { return ap::readBoard().openTargets == 1 && typeat(337, row(1)) == 3; }},
      {"with no target for its colour the stone is spent where it leaves nothing behind", ap::Goal::fill,
       twoTargets,
       4, [] { return colourStones() == 0 && ap::readBoard().openTargets == 2; }},
  };
  for (const Case& c : cases) {
    SetUp();
    c.board(*this);
    load(c.loaded);
    const ap::Option o = ap::choose(ap::Style{c.goal, 8, 3});
    fire(o.x);
    EXPECT_TRUE(c.done()) << c.what << ": chose column " << o.x;
  }
}

}  // namespace
