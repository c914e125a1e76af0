// The music families: one per track, so that the tracks render in parallel. Each composes its
// score, renders it through the sound font as a seamless loop, evens its loudness and writes it.
#include "families/audio/music.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "families/audio/audiocheck.h"
#include "families/audio/tracks.h"
#include "family.h"

namespace dg::audio {

namespace {

constexpr const char* kFolder = "dataEN/music/";
constexpr float kMusicQuality = 0.3f;
// The reverb and the releases have died away (below -70 dB) within 5 s of the loop's end.
constexpr double kTailSeconds = 5.0;
constexpr double kLeadSeconds = 0.05;
// Every track is brought to the same RMS level; the limiter keeps its peaks under the ceiling.
constexpr double kMusicRmsDb = -18.0;
constexpr double kMusicPeakCeilingDb = -2.0;

const Track kTracks[] = {
    {"titel.ogg", composeTitle, {0.6, 0.4, 0.9, 0.55}, 60, 75},
    {"ingame1.ogg", composeLevel1, {0.5, 0.5, 0.8, 0.45}, 60, 75},
    {"ingame2.ogg", composeLevel2, {0.55, 0.45, 0.9, 0.5}, 60, 75},
    {"ingame3.ogg", composeLevel3, {0.5, 0.5, 0.8, 0.45}, 60, 75},
    {"introstory.ogg", composeIntro, {0.7, 0.35, 1.0, 0.6}, 61, 80},
    {"endstory.ogg", composeOutro, {0.65, 0.4, 0.9, 0.55}, 25, 40},
    {"story.wav", composeWin, {0.6, 0.4, 0.9, 0.5}, 10, 20},
};

bool isWav(const std::string& file) { return file.size() > 4 && file.substr(file.size() - 4) == ".wav"; }

template <int I>
void generate(const std::string& out) {
  const Track& t = kTracks[I];
  std::filesystem::create_directories(out + "/" + kFolder);
  Sound s = renderLoop(t.compose(), t.room, kTailSeconds, kLeadSeconds);
  std::string path = out + "/" + kFolder + t.file;
  if (s.data.empty()) {
    failGeneration(std::string("cannot load the sound font ") + kSoundFont + " for " + path);
    return;
  }
  levelLoop(s, kMusicRmsDb, kMusicPeakCeilingDb);
  bool ok = isWav(t.file) ? writeWav(path, s) : writeOgg(path, s, kMusicQuality);
  if (!ok) failGeneration("cannot write " + path);
}

template <int I>
std::vector<std::string> files() {
  return {std::string(kFolder) + kTracks[I].file};
}

template <int I>
void check(const std::string& dir, Report& report) {
  const Track& t = kTracks[I];
  std::string rel = std::string(kFolder) + t.file;
  Sound s;
  if (!load(dir, rel, s, report)) return;
  if (s.channels != 2 || s.rate != kRate) report.fail(rel, "must be stereo at 44100 Hz");
  if (s.seconds() < t.minSeconds || s.seconds() > t.maxSeconds) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "lasts %.1f s, expected %.0f..%.0f s", s.seconds(), t.minSeconds, t.maxSeconds);
    report.fail(rel, buf);
  }
  checkLevel(rel, s, -9.0, -1.0, report);
  checkSeam(rel, s, report);
}

}  // namespace

double loudestMusicDb(const std::string& dir) {
  double loudest = -200;
  for (const auto& t : kTracks) {
    Sound s;
    Report ignore;
    if (load(dir, std::string(kFolder) + t.file, s, ignore)) loudest = std::max(loudest, measure(s).loudestDb);
  }
  return loudest;
}

}  // namespace dg::audio

#define DG_MUSIC_FAMILY(id, index)                                                                               \
  DATAGEN_FAMILY(id, "music " #id, dg::audio::generate<index>, dg::audio::check<index>, dg::audio::files<index>, \
                 nullptr)
DG_MUSIC_FAMILY(titel, 0);
DG_MUSIC_FAMILY(ingame1, 1);
DG_MUSIC_FAMILY(ingame2, 2);
DG_MUSIC_FAMILY(ingame3, 3);
DG_MUSIC_FAMILY(introstory, 4);
DG_MUSIC_FAMILY(endstory, 5);
DG_MUSIC_FAMILY(storywav, 6);
