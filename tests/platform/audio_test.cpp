// The mixer's channel semantics, checked through mix() without a device.
#include "platform/audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/globals.h"
#include "platform/audio_internal.h"
#include "support/datafolder.h"
#include "support/memory_limit.h"
#include "support/temp_home.h"

using namespace pm::audio;

namespace {

void put16(std::ofstream& out, int v) {
  out.put(static_cast<char>(v & 0xff));
  out.put(static_cast<char>((v >> 8) & 0xff));
}
void put32(std::ofstream& out, uint32_t v) {
  put16(out, static_cast<int>(v & 0xffff));
  put16(out, static_cast<int>(v >> 16));
}

// A RIFF WAVE file of 16-bit samples (interleaved when stereo), with an extra chunk before
// the data as real files often have.
void writeWav(const std::string& path, int channels, int rate, const std::vector<int16_t>& samples) {
  std::ofstream out(path, std::ios::binary);
  uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  out << "RIFF";
  put32(out, 4 + 8 + 16 + 8 + 3 + 1 + 8 + dataBytes);
  out << "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);
  put16(out, channels);
  put32(out, static_cast<uint32_t>(rate));
  put32(out, static_cast<uint32_t>(rate * channels * 2));
  put16(out, channels * 2);
  put16(out, 16);
  out << "LIST";
  put32(out, 3);
  out << "abc";
  out.put(0);  // pad byte of the odd-sized chunk
  out << "data";
  put32(out, dataBytes);
  for (int16_t s : samples) put16(out, s);
}

// A steady mono Ogg Vorbis tone, so the decoder meets a real stream.
void writeOgg(const std::string& path, int rate, int frames) {
  ASSERT_TRUE(pmtest::TempData(std::filesystem::path(path).parent_path().string())
                  .writeOgg(std::filesystem::path(path).filename().string(), frames, rate));
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pm::resetglobals();
    dir = pmtest::makeTempDir("audio");
    // 100 frames of a constant stereo value: left 1000, right -2000.
    std::vector<int16_t> samples;
    for (int i = 0; i < 100; ++i) {
      samples.push_back(1000);
      samples.push_back(-2000);
    }
    writeWav(dir + "/beep.wav", 2, sampleRate, samples);
    beep = loadSound(dir + "/beep.wav", false);
    loop = loadSound(dir + "/beep.wav", true);
    ASSERT_NE(beep, 0);
    ASSERT_NE(loop, 0);
  }
  void TearDown() override {
    freeSound(beep);
    freeSound(loop);
  }
  std::vector<int16_t> run(int frames) {
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    mix(out.data(), frames);
    return out;
  }
  std::string dir;
  Sound beep = 0, loop = 0;
};

}  // namespace

TEST_F(AudioTest, WavLoadsWithItsLength) {
  EXPECT_TRUE(valid(beep));
  EXPECT_EQ(soundLength(beep), 100);
  EXPECT_EQ(loadSound(dir + "/none.wav", false), 0);
  std::ofstream(dir + "/junk.wav") << "RIFF1234WAVEjunk";
  EXPECT_EQ(loadSound(dir + "/junk.wav", false), 0);
}

TEST_F(AudioTest, CuedChannelWaitsUntilPlayed) {
  Channel c = cueSound(beep);
  EXPECT_FALSE(channelPlaying(c));
  EXPECT_TRUE(channelPaused(c));
  EXPECT_EQ(run(10)[0], 0);
  playChannel(c);
  EXPECT_TRUE(channelPlaying(c));
  auto out = run(10);
  EXPECT_EQ(out[0], 1000);
  EXPECT_EQ(out[1], -2000);
}

TEST_F(AudioTest, PausedChannelIsNotPlayingAndResumesWhereItStopped) {
  Channel c = cueSound(beep);
  playChannel(c);
  run(60);
  pauseChannel(c);
  EXPECT_FALSE(channelPlaying(c));
  EXPECT_TRUE(channelPaused(c));
  EXPECT_EQ(run(50)[0], 0);
  resumeChannel(c);
  EXPECT_TRUE(channelPlaying(c));
  auto out = run(50);
  EXPECT_EQ(out[2 * 39], 1000);  // the 40 frames that were left
  EXPECT_EQ(out[2 * 40], 0);
  EXPECT_FALSE(channelPlaying(c));
}

TEST_F(AudioTest, StoppedOrFinishedChannelCannotBeResumed) {
  Channel stopped = cueSound(loop);
  playChannel(stopped);
  stopChannel(stopped);
  Channel finished = cueSound(beep);
  playChannel(finished);
  run(100);
  Channel empty = newChannel();
  for (Channel c : {stopped, finished, empty, 0, 9999}) {
    EXPECT_FALSE(channelPlaying(c)) << c;
    resumeChannel(c);
    playChannel(c);
    EXPECT_FALSE(channelPlaying(c)) << c;
    EXPECT_FALSE(channelPaused(c)) << c;
  }
  EXPECT_EQ(run(10)[0], 0);
}

TEST_F(AudioTest, DroppedChannelAndFreedSoundPlayToTheEnd) {
  Channel c = cueSound(beep);
  playChannel(c);
  c = 0;  // the game forgets its channel
  Sound s = beep;
  freeSound(s);
  EXPECT_FALSE(valid(beep));
  auto out = run(150);
  EXPECT_EQ(out[2 * 99], 1000);
  EXPECT_EQ(out[2 * 100], 0);
  beep = 0;
}

TEST_F(AudioTest, LoopingSoundWrapsAround) {
  Channel c = cueSound(loop);
  playChannel(c);
  auto out = run(250);
  EXPECT_EQ(out[2 * 249], 1000);
  EXPECT_TRUE(channelPlaying(c));
}

TEST_F(AudioTest, VolumeAndPan) {
  struct Case {
    float volume, pan;
    int left, right;
  } cases[] = {
      {1, 0, 1000, -2000},   {0.5f, 0, 500, -1000}, {-0.1f, 0, 0, 0},
      {1, -1, 1000, 0},      {1, 1, 0, -2000},      {1, 0.5f, 500, -2000},
      {0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    Channel c = cueSound(beep);
    playChannel(c);
    setChannelVolume(c, k.volume);
    setChannelPan(c, k.pan);
    EXPECT_EQ(channelVolume(c), k.volume);
    EXPECT_EQ(channelPan(c), k.pan);
    auto out = run(1);
    EXPECT_EQ(out[0], k.left) << k.volume << " " << k.pan;
    EXPECT_EQ(out[1], k.right) << k.volume << " " << k.pan;
    stopChannel(c);
  }
}

TEST_F(AudioTest, VoicesAddUpAndClip) {
  for (int i = 0; i < 40; ++i) playChannel(cueSound(beep));
  auto out = run(1);
  EXPECT_EQ(out[0], 32767);
  EXPECT_EQ(out[1], -32768);
}

TEST_F(AudioTest, ManyDroppedChannelsDoNotPileUp) {
  Channel last = 0;
  for (int i = 0; i < 3000; ++i) {
    last = cueSound(beep);
    playChannel(last);
    run(100);  // each effect ends before the next starts
  }
  EXPECT_FALSE(channelPlaying(last));
  Channel c = cueSound(beep);
  playChannel(c);
  EXPECT_TRUE(channelPlaying(c));
}

TEST_F(AudioTest, MonoWavAtHalfRateBecomesStereoAtFullRate) {
  std::vector<int16_t> samples(50, 800);
  writeWav(dir + "/mono.wav", 1, sampleRate / 2, samples);
  Sound s = loadSound(dir + "/mono.wav", false);
  ASSERT_NE(s, 0);
  EXPECT_EQ(soundLength(s), 100);
  playChannel(cueSound(s));
  auto out = run(1);
  EXPECT_EQ(out[0], 800);
  EXPECT_EQ(out[1], 800);
  freeSound(s);
}

TEST_F(AudioTest, OggVorbisDecodes) {
  writeOgg(dir + "/tone.ogg", 22050, 22050);
  Sound s = loadSound(dir + "/tone.ogg", true);
  ASSERT_NE(s, 0);
  EXPECT_NEAR(soundLength(s), sampleRate, 64);
  playChannel(cueSound(s));
  auto out = run(4000);
  int peak = 0;
  for (int16_t v : out) peak = std::max(peak, std::abs(static_cast<int>(v)));
  EXPECT_GT(peak, 10000);
  EXPECT_LT(peak, 20000);
  freeSound(s);
}

// Music streams from its file: what is heard is the whole-decoded track sample for sample,
// through its loop, also from a file at another rate, resampled as it plays (across more source
// frames than the stream holds at once).
TEST_F(AudioTest, StreamedMusicSoundsLikeTheWholeTrackThroughItsLoop) {
  writeOgg(dir + "/track.ogg", sampleRate, 3000);
  writeOgg(dir + "/half.ogg", 22050, 9000);
  writeOgg(dir + "/high.ogg", 48000, 10001);
  for (const char* name : {"track.ogg", "half.ogg", "high.ogg"}) {
    SCOPED_TRACE(name);
    Sound whole = loadSound(dir + "/" + name, true);
    Sound streamed = streamSound(dir + "/" + name, true);
    ASSERT_NE(whole, 0);
    ASSERT_NE(streamed, 0);
    const int length = soundLength(whole);
    EXPECT_EQ(soundLength(streamed), length);
    Channel a = cueSound(whole);
    playChannel(a);
    auto expected = run(2 * length + 700);  // across two wraps
    stopChannel(a);
    Channel b = cueSound(streamed);
    playChannel(b);
    EXPECT_EQ(run(2 * length + 700), expected);
    EXPECT_TRUE(channelPlaying(b));
    freeSound(streamed);  // a dropped sound plays on
    EXPECT_TRUE(channelPlaying(b));
    stopChannel(b);
    EXPECT_EQ(run(10), std::vector<int16_t>(20, 0));
    freeSound(whole);
  }
  EXPECT_EQ(streamSound(dir + "/missing.ogg", true), 0);
  Sound once = streamSound(dir + "/track.ogg", false);
  Channel c = cueSound(once);
  playChannel(c);
  run(soundLength(once) + 10);
  EXPECT_FALSE(channelPlaying(c));
  freeSound(once);
}

TEST_F(AudioTest, NullBackendLoadsEveryNameSilentlyAndRecordsWhatStarts) {
  init(Backend::null);
  Sound a = loadSound(dir + "/none.ogg", false);
  Sound b = loadSound(dir + "/beep.wav", false);
  ASSERT_TRUE(valid(a));
  EXPECT_EQ(soundLength(b), 0);  // nothing is decoded
  Channel cued = cueSound(a);
  Channel c = cueSound(b);
  playChannel(c);
  setChannelVolume(c, 0.5f);
  setChannelPan(c, -0.25f);
  playChannel(cued);
  pauseChannel(cued);
  playChannel(cued);  // a resume is no new sound
  const std::vector<Played> list = played();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].sound, b);
  EXPECT_EQ(list[0].volume, 0.5f);
  EXPECT_EQ(list[0].pan, -0.25f);
  EXPECT_EQ(list[1].sound, a);
  EXPECT_EQ(list[1].pan, 0.0f);
  // A fresh start forgets the record and decodes files again.
  pm::resetglobals();
  EXPECT_TRUE(played().empty());
  EXPECT_EQ(loadSound(dir + "/none.ogg", false), 0);
  freeSound(a);
  freeSound(b);
}

// Under the test environment's dummy driver the device pulls the mix in real time.
TEST_F(AudioTest, DeviceDrivesTheMixer) {
  init();
  Channel cued = cueSound(loop);
  Channel c = cueSound(beep);
  playChannel(c);
  for (int i = 0; i < 200 && channelPlaying(c); ++i) SDL_Delay(10);
  EXPECT_FALSE(channelPlaying(c)) << "the device never mixed";
  EXPECT_TRUE(channelPaused(cued));
  shutdown();
  EXPECT_FALSE(valid(beep));
  init();  // opens again after a shutdown
  shutdown();
  beep = loop = 0;
}

namespace {

// A 16-bit WAV header whose data chunk claims `dataBytes`, followed by only `present` bytes.
void writeClaimingWav(const std::string& path, int channels, uint32_t dataBytes, int present) {
  std::ofstream out(path, std::ios::binary);
  out << "RIFF";
  put32(out, 36 + dataBytes);
  out << "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);
  put16(out, channels);
  put32(out, sampleRate);
  put32(out, static_cast<uint32_t>(sampleRate * channels * 2));
  put16(out, channels * 2);
  put16(out, 16);
  out << "data";
  put32(out, dataBytes);
  for (int i = 0; i < present; ++i) out.put(static_cast<char>(i));
}

}  // namespace

TEST_F(AudioTest, WavDataLongerThanItsFileTakesOnlyWhatIsThere) {
  // 44 bytes that claim 1.6 GB of eight channels: nothing to play, and no such allocation first.
  std::string bomb = dir + "/bomb.wav";
  writeClaimingWav(bomb, 8, 1600u << 20, 0);
  EXPECT_EXIT(
      {
        pmtest::limitAddressSpaceGrowth(size_t{256} << 20);
        std::vector<int16_t> stereo;
        _exit(detail::decodeSoundFile(bomb, soundBytesLimit, stereo) == detail::Decoded::ok ? 1 : 0);
      },
      ::testing::ExitedWithCode(0), "");
  // A cut file keeps the whole frames it holds: 400 bytes are 100 stereo frames.
  std::string cut = dir + "/cut.wav";
  writeClaimingWav(cut, 2, 4000, 402);
  Sound s = loadSound(cut, false);
  EXPECT_EQ(soundLength(s), 100);
  freeSound(s);
}

// A small file may decode to a hundred times its size. One sound may take two minutes of stereo,
// far above any sound of the game; past that it is refused as too large, before it is decoded.
TEST_F(AudioTest, ASoundThatDecodesPastItsLimitIsRefused) {
  const struct {
    const char* name;
    bool ogg;
    int rate, seconds;
    Refusal why;
  } cases[] = {
      {"music-long.ogg", true, 22050, 70, Refusal::none},  // as long as a track of the game
      {"ogg-bomb.ogg", true, 8000, 200, Refusal::tooLarge},
      {"wav-bomb.wav", false, 1000, 200, Refusal::tooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir + "/" + c.name;
    if (c.ogg)
      writeOgg(path, c.rate, c.rate * c.seconds);
    else
      writeWav(path, 1, c.rate, std::vector<int16_t>(static_cast<size_t>(c.rate * c.seconds), 300));
    Refusal why = Refusal::unreadable;
    Sound s = loadSound(path, false, &why);
    EXPECT_EQ(why, c.why);
    EXPECT_EQ(s != 0, c.why == Refusal::none);
    if (s) {
      EXPECT_NEAR(soundLength(s), sampleRate * c.seconds, 64);
    }
    // Music streams an Ogg file at any rate, so only a WAV is decoded whole and may be refused.
    Sound streamed = streamSound(path, false, &why);
    EXPECT_EQ(why, c.ogg ? Refusal::none : c.why);
    if (c.ogg) {
      EXPECT_NEAR(soundLength(streamed), sampleRate * c.seconds, 64);
    }
    freeSound(s);
    freeSound(streamed);
  }
}

// All sounds decoded whole share one limit: a sound that would pass it is refused, and a freed
// sound gives its room back once no voice plays it any more.
TEST_F(AudioTest, AllSoundsTogetherStayWithinTheirLimit) {
  const std::string path = dir + "/long.wav";
  writeWav(path, 1, 8000, std::vector<int16_t>(8000 * 100, 300));  // 17.6 MB once decoded
  std::vector<Sound> held;
  Refusal why = Refusal::none;
  for (int i = 0; i < 5 && why == Refusal::none; ++i)
    if (Sound s = loadSound(path, false, &why)) held.push_back(s);
  EXPECT_EQ(why, Refusal::tooLarge);
  ASSERT_FALSE(held.empty());
  Channel c = cueSound(held.back());
  playChannel(c);
  freeSound(held.back());
  held.pop_back();
  EXPECT_EQ(loadSound(path, false, &why), 0) << "still held by its voice";
  stopChannel(c);
  Sound again = loadSound(path, false, &why);
  EXPECT_NE(again, 0);
  EXPECT_EQ(why, Refusal::none);
  held.push_back(again);
  for (Sound& s : held) freeSound(s);
}

// On the device, SDL's audio thread mixes streamed music while the game's thread restarts the
// track, turns it up and starts effects over it, as the running game does on every screen.
TEST_F(AudioTest, StreamedMusicPlaysOnTheDeviceWhileTheGameChangesIt) {
  writeOgg(dir + "/track.ogg", sampleRate, sampleRate / 10);
  init();
  Sound track = 0;
  Channel music = 0;
  for (int i = 0; i < 10; ++i) {
    stopChannel(music);
    freeSound(track);
    track = streamSound(dir + "/track.ogg", true);
    music = cueSound(track);
    playChannel(music);
    playChannel(cueSound(beep));
    SDL_Delay(5);
  }
  for (int i = 0; i <= 20; ++i) {  // the fade in, a step every few milliseconds
    setChannelVolume(music, static_cast<float>(i) / 20);
    setChannelPan(music, static_cast<float>(i) / 40);
    SDL_Delay(3);
  }
  EXPECT_TRUE(channelPlaying(music));
  Sound once = streamSound(dir + "/track.ogg", false);
  Channel c = cueSound(once);
  playChannel(c);
  for (int i = 0; i < 300 && channelPlaying(c); ++i) SDL_Delay(10);
  EXPECT_FALSE(channelPlaying(c)) << "the device never played the track to its end";
  shutdown();
  beep = loop = 0;
}
