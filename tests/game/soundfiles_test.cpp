// Whole-game runs with a music file in the data folder that the game cannot hold: the game starts,
// reaches the menu and wins an adventure level as with its own files; that track stays silent and
// stderr names the file once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>

#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "gameplay/board.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/win.h"
#include "platform/audio.h"
#include "platform/input.h"
#include "support/datafolder.h"
#include "support/game_harness.h"

using namespace pm;

namespace {

enum class Fixture {
  twentyMinuteWav,  // 20 minutes of 1 kHz mono PCM: 2.4 MB, 212 MB once decoded for the mixer
  longOgg48k,       // 3 minutes of silence at 48 kHz, mono Ogg Vorbis: a few kilobytes
};

struct Case {
  const char* what;
  const char* file;  // below dataEN/music/
  Fixture fixture;
  bool titlePlays, storyPlays;  // the menu's music, the won level's
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class SoundFileInTheDataFolder : public ::testing::TestWithParam<Case> {
 protected:
  // Runs frames until the predicate holds; false when it never does within the limit.
  bool until(pmtest::GameHarness& g, const std::function<bool()>& done, int limit) {
    for (int n = 0; n < limit; ++n) {
      if (done()) return true;
      g.frames(1);
    }
    return done();
  }
};

TEST_P(SoundFileInTheDataFolder, NeitherStopsTheGameNorLosesAWin) {
  if (!pmtest::haveGeneratedData()) GTEST_SKIP() << "no generated data";
  const Case& c = GetParam();
  const std::string file = std::string("music/") + c.file;
  const std::string program = pmtest::generatedDataWithout("sound-file", file);
  const pmtest::TempData data(program);
  if (c.fixture == Fixture::twentyMinuteWav)
    data.writeWav("dataEN/" + file, 20 * 60 * 1000, 1000);
  else
    ASSERT_TRUE(data.writeOgg("dataEN/" + file, 3 * 60 * 48000, 48000, 0.0f));

  pmtest::GameHarness g(program);
  testing::internal::CaptureStderr();
  ASSERT_EQ(g.start(), -1);
  const bool menuReached = until(g, [] { return show == menu && fade == in && fadecolor >= 256; }, 3000);
  const bool titlePlays = audio::channelPlaying(musicchannel);

  // A new player in the first adventure level, which the next frame finds won.
  aktplayer = 1;
  player[1] = "Ada";
  playerhelp[1] = -1;
  adlevel[1] = 1;
  for (int k = 1; k <= 5; ++k) playerpusoll(1, k) = 50;  // no upgrade on offer
  adventure = 1;
  gametype = 1;
  level = 1;
  fadeout(game, 0, 0);
  const bool levelEntered = until(g, [] { return show == game; }, 20);
  g.frames(5);
  points = 120;
  for (int i = 1; i <= maxstones; ++i)
    if (sta[i] >= 1 && sta[i] <= 9) sta[i] = 0;
  const bool winRuns = until(g, [] { return winrun == 10; }, 20);
  const bool storyPlays = audio::channelPlaying(musicchannel);
  // A card of the story panel waits for its continue button.
  until(g, [] { return level == 2 || winrun == 705; }, 800);
  if (level != 2) {
    input::injectClick(110, 719);
    g.frames(1);
  }
  const bool nextLevel = until(g, [] { return level == 2; }, 40);
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_TRUE(menuReached);
  EXPECT_EQ(titlePlays, c.titlePlays);
  EXPECT_TRUE(levelEntered);
  EXPECT_TRUE(winRuns);
  EXPECT_EQ(storyPlays, c.storyPlays);
  EXPECT_TRUE(nextLevel) << "the game goes on into the next level";
  EXPECT_EQ(show, game);
  EXPECT_EQ(pmtest::intAt(pmtest::readBytes(g.userFolder() + "players1.ppp"), 0), 2) << "the win is saved";
  const std::string refusal = "Pellomira: the sound file \"dataEN/" + file +
                              "\" is too long for a sound of the game; it stays silent.\n";
  EXPECT_EQ(said, c.titlePlays && c.storyPlays ? "" : refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Music, SoundFileInTheDataFolder,
    ::testing::Values(Case{"a twenty-minute story track", "story.wav", Fixture::twentyMinuteWav, true, false},
                      Case{"a twenty-minute title track", "titel.ogg", Fixture::twentyMinuteWav, false, true},
                      Case{"a three-minute title track at 48 kHz", "titel.ogg", Fixture::longOgg48k, true, true}),
    [](const ::testing::TestParamInfo<Case>& info) {
      std::string name = info.param.what;
      name.erase(std::remove_if(name.begin(), name.end(),
                                [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }),
                 name.end());
      return name;
    });

}  // namespace
