// The automatic player in the real game: levels reached through the screens with clicks and won,
// and a whole level's look-ahead leaving no trace: the same clicks replayed without the player
// end in exactly the same game.
#include <gtest/gtest.h>

#include <sstream>

#include "autoplay/runs.h"
#include "autoplay/session.h"
#include "core/fader.h"
#include "support/datafolder.h"
#include "support/temp_home.h"
#include "fingerprint.h"

namespace {

TEST(AutoplayGame, ReplayingTheClicksWithoutThePlayerEndsInTheSameGame) {
  if (!pmtest::haveGeneratedData()) GTEST_SKIP() << "no generated data";
  std::vector<ap::Session::Click> clicks;
  long frames = 0;
  fingerprint::State played;
  {
    ap::Session s(pmtest::dataRoot(), 7);
    s.preparePlayer(3);
    ASSERT_TRUE(s.toMenu() && s.continueAdventure()) << s.error();
    ap::Record r = ap::adventureRecord(3);
    s.playLevel(r);
    ASSERT_TRUE(r.won) << s.error();
    ASSERT_GT(r.shots, 3);
    clicks = s.clicks();
    frames = s.framesRun();
    played = fingerprint::take();
  }
  ap::Session replay(pmtest::dataRoot(), 7);
  replay.preparePlayer(3);
  ASSERT_TRUE(replay.replay(clicks, frames));
  EXPECT_GT(pm::winrun, 0) << "the replayed clicks win the level too";
  EXPECT_TRUE(fingerprint::take() == played);
}

TEST(AutoplayGame, LevelsOfEveryKindAreReachedByClicksAndWon) {
  if (!pmtest::haveGeneratedData()) GTEST_SKIP() << "no generated data";
  const char* names[] = {"2", "classic2-1", "puzzles3-1"};
  for (const char* name : names) {
    ap::RunOptions o;
    o.data = pmtest::dataRoot();
    std::ostringstream out;
    ap::RunResult r = ap::runLevel(o, name, out);
    ASSERT_EQ(r.records.size(), 1u) << name;
    EXPECT_TRUE(r.completed) << name << ": " << r.error;
    EXPECT_TRUE(r.records[0].won) << name << "\n" << out.str();
    EXPECT_GE(r.records[0].lowestFill(), 10.0) << name;
    if (r.records[0].kind != ap::Kind::adventure) {
      EXPECT_EQ(pm::show, pm::singlemap) << name << ": a won single level goes back to the map";
    }
  }
}

}  // namespace
