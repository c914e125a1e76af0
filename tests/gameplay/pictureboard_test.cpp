// The picture board of the adventure win sequence: its sounds, also across a pause.
#include "gameplay/pictureboard.h"

#include <gtest/gtest.h>

#include "core/constants.h"
#include "core/fader.h"
#include "gameplay/game.h"
#include "gameplay/level_images.h"
#include "gameplay/tiles.h"
#include "gameplay/win.h"
#include "support/sounds.h"

using namespace pm;

namespace {

class PictureBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    pmtest::setUpLevelImages();
    pmtest::recordSounds();
    pm::pause = -1;
    fade = 1;
    adventure = 1;
    gametype = 1;
    level = 12;  // second level of chapter 2
    tileA = tilesAfter(1);
    for (int i = 1; i <= tilecount; ++i) tilex[i] = 100 + 30 * i, tiley[i] = 100 + 20 * i;
    winrun = 299;
  }
  // Runs the win sequence up to frame 699, pausing for `pausedframes` calls at frame `at`.
  void runTo699(int at, int pausedframes) {
    while (winrun < 699) {
      makewin();
      if (winrun == at && pausedframes > 0) {
        pm::pause = 1;
        for (int n = 0; n < pausedframes; ++n) makewin();
        pm::pause = -1;
      }
    }
  }
};

TEST_F(PictureBoard, GlitterEveryFortyFramesAndEachTileSoundOnce) {
  for (int paused : {0, 30}) {
    SCOPED_TRACE(paused);
    SetUp();
    runTo699(360, paused);
    EXPECT_EQ(pmtest::playedAt(soundglitter),
              (std::vector<int>{512, 512, 512, 512, 512, 512, 512, 512, 512, 512}));
    const size_t newtiles = static_cast<size_t>(tileE - tileA);
    ASSERT_GT(newtiles, 0u);
    EXPECT_EQ(pmtest::playedAt(soundpartfly).size(), newtiles);
    EXPECT_EQ(pmtest::playedAt(soundlaypart).size(), newtiles);
  }
}

}  // namespace
