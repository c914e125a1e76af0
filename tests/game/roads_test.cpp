// Whole-game roads a player takes through several screens: a single game left through the
// in-game menu and continued from the resume dialog; an adventure lost for good, through the
// lose panel to the champions and a new story intro; the whole intro into level 1; and a story
// panel that grants its offer, with the profile on disk after the advance.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/champions.h"
#include "core/constants.h"
#include "core/fader.h"
#include "core/inputter.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "frontend/storytiles.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/lose.h"
#include "gameplay/rules.h"
#include "gameplay/scrolling.h"
#include "gameplay/storypanel.h"
#include "gameplay/win.h"
#include "platform/input.h"
#include "support/game_harness.h"

using namespace pm;

namespace {

struct Stone {
  int slot, x, y, a, pu;
  bool operator==(const Stone&) const = default;
};

void PrintTo(const Stone& s, std::ostream* os) {
  *os << "slot " << s.slot << " (" << s.x << ", " << s.y << ") type " << s.a << " power-up " << s.pu;
}

// Every stone on the board but the one in the cannon.
std::vector<Stone> board() {
  std::vector<Stone> list;
  for (int i = 1; i <= maxstones; ++i)
    if (sta[i] > 0 && i != aktstone) list.push_back({i, stx[i], sty[i], sta[i], stpu[i]});
  return list;
}

class Roads : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!g_.hasData()) GTEST_SKIP() << "no generated data";
    ASSERT_EQ(g_.start(), -1);
    ASSERT_TRUE(until([] { return show == menu && fade == in && fadecolor >= 256; }, 3000));
    aktplayer = 1;
    player[1] = "Ada";
    playerhelp[1] = -1;  // no automatic help over the levels
  }
  // Runs frames until the predicate holds; false when it never does within the limit.
  bool until(const std::function<bool()>& done, int limit) {
    for (int n = 0; n < limit; ++n) {
      if (done()) return true;
      g_.frames(1);
    }
    return done();
  }
  // A click that the next frame reads.
  void click(int x, int y) {
    input::injectClick(x, y);
    g_.frames(1);
  }
  // Enters a level the way the front end does.
  void enter(int adv, int type, int lv) {
    adventure = adv;
    gametype = type;
    level = lv;
    fadeout(game, 0, 0);
    ASSERT_TRUE(until([] { return show == game; }, 20));
  }
  bool atrest() { return inruhe == 1 && scrolling == 0 && aktstone > 0 && gamerun > 150; }
  std::string profile() const { return pmtest::readBytes(g_.userFolder() + "players1.ppp"); }

  pmtest::GameHarness g_;
};

TEST_F(Roads, ASingleGameLeftThroughTheInGameMenuContinuesWithTheSameBoard) {
  playertimesollsi[1] = maxplaytime;
  enter(0, classic1, 2);
  const std::vector<Stone> fresh = board();
  // A few shots change the board.
  for (int x : {409, 697, 553}) {
    ASSERT_TRUE(until([this] { return atrest(); }, 400));
    click(x, 400);
  }
  ASSERT_TRUE(until([this] { return atrest(); }, 400));
  const std::vector<Stone> before = board();
  const int score = points;
  ASSERT_NE(before, fresh) << "the shots changed nothing";

  click(57, 723);  // the menu button
  ASSERT_EQ(ingameshow, popingame);
  g_.frames(15);
  click(402, 414);  // leave: the level is saved resumable
  ASSERT_TRUE(until([] { return show == menu; }, 20));
  EXPECT_EQ(silevel[1], 2);
  EXPECT_EQ(sigametype[1], classic1);

  g_.frames(20);
  click(519, 600);  // the single-games sign finds the saved game
  ASSERT_EQ(ingameshow, popresumesi);
  g_.frames(15);
  click(622, 420);  // continue
  ASSERT_TRUE(until([] { return show == game; }, 20));
  EXPECT_EQ(adventure, 0);
  EXPECT_EQ(gametype, classic1);
  EXPECT_EQ(level, 2);
  EXPECT_EQ(points, score);
  EXPECT_EQ(board(), before);
  EXPECT_EQ(silevel[1], 0) << "the resumed game is no longer marked";
}

TEST_F(Roads, AnAdventureLostForGoodShowsTheChampionsResetsTheProfileAndStartsANewIntro) {
  adlevel[1] = 3;
  playertrialsad[1] = 1;
  playerpoints[1] = 400;
  enter(1, 1, 3);
  playertimesoll[1] = 0;
  ASSERT_TRUE(until([] { return loserun > 2; }, 300));
  EXPECT_EQ(playertrialsad[1], 0);
  g_.frames(10);
  click(662, 475);  // the lose panel's way out
  ASSERT_TRUE(until([] { return show == menu; }, 20));

  // The menu finds the lost adventure: the champions, then a fresh adventure, saved.
  EXPECT_EQ(ingameshow, popchamp);
  EXPECT_EQ(adchamp[1].substr(0, 3), "Ada");
  EXPECT_EQ(adscore[1], 400);
  EXPECT_EQ(adlevel[1], 0);
  EXPECT_EQ(playerpoints[1], 0);
  const std::string file = profile();
  EXPECT_EQ(pmtest::intAt(file, 0), 0);   // adlevel
  EXPECT_EQ(pmtest::intAt(file, 20), 3);  // playertrialsad
  EXPECT_EQ(pmtest::intAt(file, 40), 0);  // playerpoints

  g_.frames(15);
  click(512, 690);  // OK
  EXPECT_EQ(loserun, 0);
  ASSERT_TRUE(until([] { return ingame == 0; }, 20));
  click(519, 480);  // the adventure sign: no adventure begun, so the story starts
  EXPECT_EQ(fadeshow, storyintro);
  ASSERT_TRUE(until([] { return show == storyintro; }, 20));
}

TEST_F(Roads, TheWholeStoryIntroLeadsIntoLevelOne) {
  adlevel[1] = 0;
  click(519, 480);
  ASSERT_TRUE(until([] { return show == storyintro; }, 20));
  ASSERT_EQ(pic, 1);
  int lastpic = pic;
  bool inorder = true;
  const bool reached = until(
      [&] {
        inorder &= pic == lastpic || pic == lastpic + 1;
        lastpic = pic;
        return show == game;
      },
      3000);
  ASSERT_TRUE(reached);
  EXPECT_TRUE(inorder) << "every part of the intro shows, one after the other";
  EXPECT_EQ(lastpic, 6) << "the intro ran to its end";
  EXPECT_EQ(adventure, 1);
  EXPECT_EQ(gametype, 1);
  EXPECT_EQ(level, 1);
  EXPECT_EQ(adlevel[1], 1);
}

TEST_F(Roads, TheStoryPanelGrantsItsOfferAndTheProfileOnDiskHoldsTheAdvance) {
  adlevel[1] = 12;
  playertrialsad[1] = 2;
  playerpoints[1] = 1000;
  for (int k = 1; k <= 5; ++k) playerpusoll(1, k) = 50;
  playerpusoll(1, 5) = 10;  // the arrow is not ready and not running: level 12 offers it
  enter(1, 1, 12);
  g_.frames(5);
  playertimesoll[1] = 90;
  points = 250;
  for (int i = 1; i <= maxstones; ++i)
    if (sta[i] >= 1 && sta[i] <= 9) sta[i] = 0;
  ASSERT_TRUE(until([] { return winrun == 705; }, 800));
  EXPECT_EQ(storry, 1);
  EXPECT_EQ(puadd, 5);
  click(110, 719);  // continue
  ASSERT_TRUE(until([] { return level == 13; }, 40));
  EXPECT_EQ(show, game) << "level 13 starts in place";
  EXPECT_EQ(playerpusoll(1, 5), 50);

  const std::string file = profile();
  EXPECT_EQ(pmtest::intAt(file, 0), 13);              // adlevel
  EXPECT_EQ(pmtest::intAt(file, 12), 0);              // adload
  EXPECT_EQ(pmtest::intAt(file, 20), 3);              // playertrialsad
  EXPECT_EQ(pmtest::intAt(file, 28), maxplaytime);    // playertimesoll
  EXPECT_EQ(pmtest::intAt(file, 40), 1250);           // playerpoints
  EXPECT_EQ(pmtest::intAt(file, 22084 + 4 * 4), 50);  // the arrow's charge
}

}  // namespace
