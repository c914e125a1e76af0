// Sound effects and music, checked on the mixer's channel state (no device is opened).
#include "core/easysound.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/fader.h"
#include "platform/globals.h"
#include "support/datafolder.h"

namespace pm {
namespace {

class EasysoundTest : public ::testing::Test {
 protected:
  // Gives soundbutton1 a loaded effect and sets effect volume 160, music target 180, the menu
  // screen, no pause and full fade level.
  void SetUp() override {
    resetglobals();
    data.writeWav("effect.wav", 44100);
    data.writeWav("dataEN/music/titel.ogg", 44100);
    effect = audio::loadSound(data.root() + "/effect.wav", false);
    ASSERT_TRUE(audio::valid(effect));
    sound[soundbutton1] = effect;
    soundlaut = 160;
    musiklautsoll = 180;
    show = menu;
    pause = -1;
    fadecolor = 256;
  }
  void TearDown() override { resetglobals(); }

  pmtest::TempData data;
  audio::Sound effect = 0;
};

struct VolumeCase {
  int soundlaut;
  bool plays;
};

TEST_F(EasysoundTest, EffectsAreSilentUpToVolumeTen) {
  // Channel volume is soundlaut / 280; at 10 and below, no channel starts at all.
  const VolumeCase cases[] = {{0, false}, {10, false}, {11, true}, {160, true}, {280, true}};
  for (const VolumeCase& c : cases) {
    soundlaut = c.soundlaut;
    soundchannel = 0;
    PlayS(soundbutton1, 512);
    EXPECT_EQ(soundchannel != 0, c.plays) << "soundlaut " << c.soundlaut;
    if (c.plays) {
      EXPECT_TRUE(audio::channelPlaying(soundchannel));
      EXPECT_FLOAT_EQ(audio::channelVolume(soundchannel), c.soundlaut / 280.0f);
    }
  }
}

TEST_F(EasysoundTest, EffectIsPannedByScreenX) {
  // Pan is (x - 512) * 0.00085: x 0 gives -0.4352, x 1023 gives 0.43435, and x 612 gives 0.085.
  const struct {
    int x;
    float pan;
  } cases[] = {{512, 0.0f}, {0, -0.4352f}, {1023, 0.43435f}, {612, 0.085f}};
  for (const auto& c : cases) {
    PlayS(soundbutton1, c.x);
    EXPECT_NEAR(audio::channelPan(soundchannel), c.pan, 1e-5) << "x " << c.x;
  }
}

TEST_F(EasysoundTest, EachEffectGetsItsOwnChannelAndTheOldOneKeepsPlaying) {
  // A second effect does not cut the first one off.
  PlayS(soundbutton1, 100);
  const audio::Channel first = soundchannel;
  PlayS(soundbutton1, 900);
  EXPECT_NE(soundchannel, first);
  EXPECT_TRUE(audio::channelPlaying(first));
  EXPECT_TRUE(audio::channelPlaying(soundchannel));
}

TEST_F(EasysoundTest, AnIdWithoutASoundOrOutsideTheTablePlaysNothing) {
  // soundwin and soundprebreak5 have no loaded sound here; the other ids include 0, negatives and
  // large values.
  for (int t : {soundwin, soundprebreak5, 0, -3, 42, 50, 1000}) {
    soundchannel = 0;
    PlayS(t, 512);
    EXPECT_EQ(soundchannel, 0) << "id " << t;
  }
}

TEST_F(EasysoundTest, InitsoundWithoutTheProbeSoundLoadsNoEffect) {
  pmtest::InFolder in(data.root());
  data.writeWav("dataEN/sound/bomb.ogg", 100);  // present, but the probe file is missing
  // Frees the SetUp effect so that only what initsound loads counts.
  audio::freeSound(sound[soundbutton1]);
  // bomb.ogg exists but the probe file does not, so soundpossible stays 0 and no effect loads,
  // though both channels are still set up.
  initsound();
  EXPECT_EQ(soundpossible, 0);
  for (int id = 1; id <= soundcount; ++id) EXPECT_FALSE(audio::valid(sound[id])) << id;
  EXPECT_NE(musicchannel, 0);
  EXPECT_NE(soundchannel, 0);
  soundchannel = 0;
  PlayS(soundbomb, 512);
  EXPECT_EQ(soundchannel, 0);
}

TEST_F(EasysoundTest, InitsoundLoadsEveryIdItsOwnCopy) {
  pmtest::InFolder in(data.root());
  // Every name in soundfiles is written, including names that several ids share.
  for (int id = 1; id <= soundcount; ++id) data.writeWav(std::string("dataEN/sound/") + soundfiles[id], 50);
  initsound();
  EXPECT_EQ(soundpossible, 1);
  for (int id = 1; id <= soundcount; ++id) EXPECT_TRUE(audio::valid(sound[id])) << id;
  // Files that serve two ids give two sounds.
  EXPECT_NE(sound[soundfailure], sound[soundfailure2]);
  EXPECT_NE(sound[sounddo2], sound[soundpuzzlematch]);
  EXPECT_NE(sound[soundglassbreak], sound[soundglassbreak2]);
}

// 200 s at 1 kHz: a 400 kB file that would decode to 35 MB of stereo at the mixer's rate, past
// what one sound may take.
constexpr int tooLongFrames = 200000;
constexpr int tooLongRate = 1000;

// The lines of what was written to stderr that name `file`.
int linesNaming(const std::string& said, const std::string& file) {
  int n = 0;
  // Each next search starts at the newline after a hit, so a line naming the file twice counts
  // once; with no newline left, find returns npos and the loop ends.
  for (size_t at = said.find(file); at != std::string::npos; at = said.find(file, said.find('\n', at)))
    ++n;
  return n;
}

// An effect too long to hold is left out as a missing one is: its ids play nothing, the others
// play, and the file is named once on stderr, however many ids load it. Too long a probe sound
// leaves every effect out, as a missing one does.
TEST_F(EasysoundTest, AnEffectTooLongToHoldPlaysNothingAndTheOthersPlay) {
  const struct {
    const char* file;
    std::vector<int> silent;
    bool othersPlay;
  } cases[] = {
      {"bomb.ogg", {soundbomb}, true},
      {"failure.ogg", {soundfailure, soundfailure2}, true},
      {"button1.ogg", {soundbutton1}, false},
  };
  pmtest::InFolder in(data.root());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Each case starts from clean globals and fresh 50-frame files, then makes one file too long.
    resetglobals();
    soundlaut = 160;
    for (int id = 1; id <= soundcount; ++id) data.writeWav(std::string("dataEN/sound/") + soundfiles[id], 50);
    const std::string file = std::string("dataEN/sound/") + c.file;
    data.writeWav(file, tooLongFrames, tooLongRate);
    testing::internal::CaptureStderr();
    initsound();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(linesNaming(said, file), 1) << said;
    EXPECT_NE(said.find("is too long for a sound of the game"), std::string::npos) << said;
    // Only one line in all: a file shared by two ids is reported once.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    for (int id = 1; id <= soundcount; ++id) {
      const bool refused = std::find(c.silent.begin(), c.silent.end(), id) != c.silent.end();
      soundchannel = 0;
      PlayS(id, 512);
      // A too-long button1.ogg, the probe, silences every id; any other too-long file silences
      // just its own ids.
      EXPECT_EQ(audio::channelPlaying(soundchannel), !refused && c.othersPlay) << "id " << id;
    }
    data.writeWav(file, 50);
  }
}

// Music too long to hold gives no music, as a missing track does, and the game goes on; played
// again, it says nothing more.
TEST_F(EasysoundTest, MusicTooLongToHoldGivesNoMusicAndIsNamedOnce) {
  pmtest::InFolder in(data.root());
  data.writeWav("dataEN/music/story.wav", tooLongFrames, tooLongRate);
  testing::internal::CaptureStderr();
  playmusic("story.wav");
  EXPECT_FALSE(audio::valid(music));
  // Forty frames of volume stepping do not start a track that never loaded.
  for (int f = 0; f < 40; ++f) sounds();
  EXPECT_FALSE(audio::channelPlaying(musicchannel));
  // Asked for again, the track stays silent and prints nothing more, as the exact stderr below
  // shows.
  playmusic("story.wav");
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said,
            "Pellomira: the sound file \"dataEN/music/story.wav\" is too long for a sound of the game; it stays "
            "silent.\n");
  EXPECT_FALSE(audio::valid(music));
  playmusic("titel.ogg");
  // The refusal does not stop the next track from playing.
  EXPECT_TRUE(audio::channelPlaying(musicchannel)) << "the next track plays";
}

TEST_F(EasysoundTest, PlaymusicStartsSilentAndRisesFiveAFrame) {
  pmtest::InFolder in(data.root());
  playmusic("titel.ogg");
  ASSERT_TRUE(audio::valid(music));
  EXPECT_TRUE(audio::channelPlaying(musicchannel));
  EXPECT_EQ(musiklaut, 0);
  EXPECT_FLOAT_EQ(audio::channelVolume(musicchannel), 0.0f);
  // 36 frames of +5 take musiklaut from 0 to its target of 180.
  for (int f = 1; f <= 36; ++f) sounds();
  EXPECT_EQ(musiklaut, 180);
  EXPECT_FLOAT_EQ(audio::channelVolume(musicchannel), 180 / 280.0f);
}

TEST_F(EasysoundTest, MissingMusicGivesNoMusicAndNoFault) {
  pmtest::InFolder in(data.root());
  playmusic("nothere.ogg");
  EXPECT_FALSE(audio::valid(music));
  EXPECT_FALSE(audio::channelPlaying(musicchannel));
  sounds();
  EXPECT_FALSE(audio::channelPlaying(musicchannel));
}

TEST_F(EasysoundTest, MusicVolumeSettlesOnTheFiveGrid) {
  const struct {
    int start, target, settled;
  } cases[] = {{0, 180, 180}, {0, 178, 175}, {200, 178, 175}, {0, 9, 0}, {180, 0, 0}, {0, 280, 280}, {3, 12, 8}};
  for (const auto& c : cases) {
    musiklaut = c.start;
    musiklautsoll = c.target;
    for (int f = 0; f < 100; ++f) sounds();
    EXPECT_EQ(musiklaut, c.settled) << c.start << " -> " << c.target;
  }
}

TEST_F(EasysoundTest, TargetBelowTenSilencesAtOnceAndRaisingItComesBackFiveAFrame) {
  musiklaut = 180;
  musiklautsoll = 5;
  // A target of 5, under 10, silences in one frame instead of stepping down.
  sounds();
  EXPECT_EQ(musiklaut, 0);
  musiklautsoll = 180;
  sounds();
  EXPECT_EQ(musiklaut, 5);
  sounds();
  EXPECT_EQ(musiklaut, 10);
}

TEST_F(EasysoundTest, MusicFollowsTheFadeLevel) {
  pmtest::InFolder in(data.root());
  playmusic("titel.ogg");
  musiklaut = 180;
  for (int level : {256, 128, 0, -16}) {
    fadecolor = level;
    sounds();
    // Channel volume is musiklaut / 280 scaled by fadecolor / 256, so it falls to 0 and below with
    // the fade.
    EXPECT_FLOAT_EQ(audio::channelVolume(musicchannel), 180 / 280.0f * level / 256.0f) << level;
  }
}

TEST_F(EasysoundTest, NoMusicStepOnTheLogoScreens) {
  // On the logo screen, sounds() leaves musiklaut where it is.
  show = vexa;
  musiklaut = 0;
  sounds();
  EXPECT_EQ(musiklaut, 0);
}

TEST_F(EasysoundTest, PausedMusicResumesOnlyWhenThePauseEnds) {
  pmtest::InFolder in(data.root());
  playmusic("titel.ogg");
  audio::pauseChannel(musicchannel);
  pause = 1;
  // While paused, sounds() does not resume the channel; in the frame after the pause ends, it
  // does.
  sounds();
  EXPECT_FALSE(audio::channelPlaying(musicchannel));
  pause = -1;
  sounds();
  EXPECT_TRUE(audio::channelPlaying(musicchannel));
}

TEST_F(EasysoundTest, StoppedMusicStaysStopped) {
  pmtest::InFolder in(data.root());
  playmusic("titel.ogg");
  // After stopmusic, the volume stepping does not start the channel again.
  stopmusic();
  for (int f = 0; f < 5; ++f) sounds();
  EXPECT_FALSE(audio::channelPlaying(musicchannel));
}

TEST_F(EasysoundTest, PlaymusicReplacesTheTrack) {
  pmtest::InFolder in(data.root());
  playmusic("titel.ogg");
  const audio::Channel first = musicchannel;
  musiklaut = 120;
  // The same track again: the old channel stops, a new one starts and the volume rises from 0
  // again.
  playmusic("titel.ogg");
  EXPECT_FALSE(audio::channelPlaying(first));
  EXPECT_NE(musicchannel, first);
  EXPECT_TRUE(audio::channelPlaying(musicchannel));
  EXPECT_EQ(musiklaut, 0);
}

}  // namespace
}  // namespace pm
