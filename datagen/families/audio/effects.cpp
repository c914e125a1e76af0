// The sound-effect family: writes the 37 effect files and checks them, and checks that the
// effects and the music sit at an even loudness.
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "families/audio/audiocheck.h"
#include "families/audio/music.h"
#include "families/audio/sfx.h"
#include "families/audio/synth.h"
#include "family.h"

namespace dg::audio {

namespace {

constexpr const char* kFolder = "dataEN/sound/";
constexpr float kEffectQuality = 0.4f;

// Each entry names the output file under kFolder, the function that synthesises it and its longest
// allowed length in seconds, which generate enforces and checkEffect tests.
const std::vector<Effect> kEffects = {
    {"bell1.ogg", fxBell, 2.0},
    {"bomb.ogg", fxBomb, 2.0},
    {"button1.ogg", fxButton, 0.3},
    {"colorer.ogg", fxColorer, 1.5},
    {"contact2.ogg", fxContact, 0.2},
    {"enterping.ogg", fxEnterPing, 1.5},
    {"explosion.ogg", fxExplosion, 1.0},
    {"failure.ogg", fxFailure, 1.0},
    {"flash.ogg", fxFlash, 1.0},
    {"gamebutt1.ogg", fxGameButton, 0.3},
    {"glassbreak2.ogg", fxGlassBreak, 3.0},
    {"glassprebreak1.ogg", fxPrebreak1, 0.8},
    {"glassprebreak2.ogg", fxPrebreak2, 0.8},
    {"glassprebreak3.ogg", fxPrebreak3, 0.8},
    {"glassprebreak4.ogg", fxPrebreak4, 0.8},
    {"glassprebreak5.ogg", fxPrebreak5, 0.8},
    {"glassvibration.ogg", fxGlassVibration, 2.0},
    {"hint.ogg", fxHint, 1.5},
    {"laypart.ogg", fxLayPart, 0.6},
    {"lose.ogg", fxLose, 3.0},
    {"mark1.ogg", fxMark1, 0.5},
    {"mark2.ogg", fxMark2, 0.8},
    {"match.ogg", fxMatch, 1.2},
    {"mo.ogg", fxMouseOver, 0.2},
    {"newbest.ogg", fxNewBest, 2.0},
    {"partflies2.ogg", fxPartFlies, 2.3},
    {"pucollect.ogg", fxPuCollect, 1.0},
    {"pucollect2.ogg", fxPuCollect2, 1.0},
    {"puhit.ogg", fxPuHit, 1.0},
    {"puready.ogg", fxPuReady, 1.0},
    {"putime.ogg", fxPuTime, 1.2},
    {"shuffle.ogg", fxShuffle, 0.95},
    {"takepu.ogg", fxTakePu, 1.0},
    {"timealarm.ogg", fxTimeAlarm, 0.65},
    {"turndown.ogg", fxTurnDown, 0.5},
    {"turnup.ogg", fxTurnUp, 0.5},
    {"win.ogg", fxWin, 2.5},
};

void generate(const std::string& out) {
  std::filesystem::create_directories(out + "/" + kFolder);
  for (const auto& e : kEffects) {
    std::string path = out + "/" + kFolder + e.file;
    Sound s = e.make();
    // The fade argument is 30% of the limit: 0.6 s for a 2 s effect.
    cutTo(s, e.maxSeconds, 0.3 * e.maxSeconds);  // a long ring fades out in time for its event
    if (!writeOgg(path, s, kEffectQuality)) failGeneration("cannot write " + path);
  }
}

// Paths relative to the output directory, in table order, the same ones check reads.
std::vector<std::string> files() {
  std::vector<std::string> v;
  for (const auto& e : kEffects) v.push_back(std::string(kFolder) + e.file);
  return v;
}

// Reports every problem found with one effect; only a file that load cannot read or finds empty
// stops the checks early.
void checkEffect(const std::string& dir, const Effect& e, Report& report, double musicLoudestDb) {
  std::string rel = std::string(kFolder) + e.file;
  Sound s;
  if (!load(dir, rel, s, report)) return;
  // Format problems are reported, but the remaining checks still run.
  if (s.channels != 1 || s.rate != kRate) report.fail(rel, "must be mono at 44100 Hz");
  // At least 30 ms, at most the table's limit with 1 ms of slack.
  if (s.seconds() < 0.03 || s.seconds() > e.maxSeconds + 0.001)
    report.fail(rel, "lasts " + std::to_string(s.seconds()) + " s, allowed up to " + std::to_string(e.maxSeconds));
  // Peak must lie between -7 and -1.5 dBFS, with no clipped sample.
  checkLevel(rel, s, -7.0, -1.5, report);
  // No leading silence: audible within the first 5 ms.
  size_t first = 0;
  while (first < s.data.size() && std::fabs(s.data[first]) < 0.01f) ++first;
  // The first sample reaching 0.01 must come within rate / 200 samples, 220 at 44100 Hz.
  if (first > static_cast<size_t>(s.rate / 200)) report.fail(rel, "starts with silence");
  // load has already rejected empty sounds, so back() has a sample; the last one must be within
  // 0.02 of zero.
  if (std::fabs(s.data.back()) > 0.02f) report.fail(rel, "ends abruptly");
  // Even loudness: an effect may be a little louder than the music at its height, never much.
  Levels lv = measure(s);
  // A music level at or below -100 dB skips the comparison.
  if (musicLoudestDb > -100 && lv.loudestDb > musicLoudestDb + kEffectHeadroomDb)
    report.fail(rel, "much louder than the music (" + std::to_string(lv.loudestDb) + " dBFS over 50 ms)");
}

void check(const std::string& dir, Report& report) {
  // The music is measured once and shared by every effect's comparison.
  double loudestMusic = loudestMusicDb(dir);
  for (const auto& e : kEffects) checkEffect(dir, e, report, loudestMusic);
}

}  // namespace

const std::vector<Effect>& effects() { return kEffects; }

}  // namespace dg::audio

DATAGEN_FAMILY(sounds, "sounds", dg::audio::generate, dg::audio::check, dg::audio::files, nullptr);
