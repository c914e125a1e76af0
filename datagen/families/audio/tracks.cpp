// The seven pieces. Each is one loop: its last bar leads back into its first, and every layer
// that plays at the end also plays at the start, so the loop has no seam to hear.
#include "families/audio/tracks.h"

#include "families/audio/compose.h"

namespace dg::audio {

namespace {

// Common arpeggio shapes (indexes into the chord's tones stacked from the root upward).
const std::vector<int> kUpDown = {0, 1, 2, 3, 4, 3, 2, 1};
const std::vector<int> kRolling = {0, 2, 1, 3, 2, 4, 3, 5};
const std::vector<int> kWaltz = {0, 2, 3, 4, 3, 2};
const std::vector<int> kSpread = {0, 2, 4, 5, 4, 2};

// Quiet percussion for the level tracks: a shaker on the eighths, a soft kick and a side stick.
const std::vector<Hit> kShakerGroove = {{0, gm::kick, 44},      {0, gm::shaker, 40}, {0.5, gm::shaker, 24},
                                        {1, gm::sideStick, 34}, {1, gm::shaker, 32}, {1.5, gm::shaker, 24},
                                        {2, gm::shaker, 36},    {2.5, gm::kick, 34}, {2.5, gm::shaker, 24},
                                        {3, gm::sideStick, 34}, {3, gm::shaker, 32}, {3.5, gm::shaker, 26}};
const std::vector<Hit> kShakerFill = {{0, gm::kick, 44},      {0, gm::shaker, 40},       {0.5, gm::shaker, 24},
                                      {1, gm::sideStick, 34}, {1, gm::shaker, 32},       {1.5, gm::shaker, 24},
                                      {2, gm::shaker, 36},    {2, gm::lowConga, 30},     {2.5, gm::highConga, 28},
                                      {3, gm::lowConga, 32},  {3.25, gm::highConga, 24}, {3.5, gm::tambourine, 30}};

// Plucked and struck instruments ring on for seconds after their notes end; in a dense texture
// the reverb carries that ring anyway, so their releases are shortened (fewer voices to render).
// A part is {channel, program, volume, pan, reverb send, release change}.
constexpr int kQuarterRelease = -2400, kHalfRelease = -1200;

}  // namespace

// Title, menu and maps: D major, unhurried; harp and strings, the piano sings the tune.
Score composeTitle() {
  Score s;
  s.bpm = 76;
  s.bars = 20;
  Harmony h({2}, 4, {"I",   "V",  "vi",    "IV",  // intro
                     "I",   "V",  "vi",    "IV",  // theme
                     "I",   "V",  "IV",    "V",   // theme again
                     "vi",  "IV", "I",     "V",   // the flute answers
                     "ii7", "IV", "Vsus4", "IV V"});
  s.parts = {{0, gm::piano, 127, 58, 50, kHalfRelease},
             {1, gm::strings, 56, 70, 70},
             {2, gm::harp, 70, 80, 60, kQuarterRelease},
             {3, gm::cello, 53, 50, 55},
             {4, gm::flute, 55, 72, 60},
             {5, gm::warmPad, 49, 64, 70}};
  Rng rng(1001);
  writePad(s, h, {0, 20}, 1, 4, 55, 74, 46);
  writePad(s, h, {12, 20}, 5, 3, 60, 76, 40);
  writeBass(s, h, {0, 20}, 3, 38, 52, 0, 58, rng);
  writeArpeggio(s, h, {0, 20}, 2, 50, kUpDown, 0.5, 1.5, 50, rng);
  Theme a = makeTheme(rng, 4, 4, 0.45);
  Theme b = makeTheme(rng, 4, 4, 0.3);
  writeMelody(s, h, a, 4, 0, 74, 66, 86, 72, rng);
  writeMelody(s, h, varyTheme(a, rng), 8, 0, 76, 66, 88, 74, rng);
  writeMelody(s, h, b, 12, 4, 79, 70, 88, 70, rng);
  writeMelody(s, h, a, 16, 0, 74, 66, 86, 70, rng);
  return s;
}

// Level music 1: G major, a gentle walk with shaker and side stick.
Score composeLevel1() {
  Score s;
  s.bpm = 92;
  s.bars = 24;
  Harmony h({7}, 4, {"I",   "vi", "IV", "V", "I",  "vi", "ii7", "V",  "IV",  "V",  "iii",   "vi",
                     "ii7", "V",  "I",  "I", "IV", "V",  "iii", "vi", "ii7", "IV", "Vsus4", "V"});
  s.parts = {{0, gm::piano, 127, 64, 45, kHalfRelease},
             {1, gm::strings, 54, 44, 65},
             {2, gm::nylonGuitar, 71, 84, 45, kQuarterRelease},
             {3, gm::acousticBass, 69, 60, 25},
             {gm::drumChannel, 0, 114, 64, 35}};
  Rng rng(1002);
  writePad(s, h, {0, 24}, 1, 4, 55, 72, 44);
  writeBass(s, h, {0, 24}, 3, 40, 55, 2, 64, rng);
  writeArpeggio(s, h, {0, 24}, 2, 52, kRolling, 0.5, 1.0, 52, rng);
  writeDrums(s, {0, 24}, kShakerGroove, kShakerFill, 4, rng);
  Theme a = makeTheme(rng, 4, 4, 0.6);
  Theme b = makeTheme(rng, 4, 4, 0.5);
  writeMelody(s, h, a, 4, 0, 71, 64, 84, 70, rng);
  writeMelody(s, h, b, 8, 0, 74, 66, 86, 70, rng);
  writeMelody(s, h, varyTheme(a, rng), 12, 0, 71, 64, 84, 68, rng);
  writeMelody(s, h, varyTheme(b, rng), 16, 0, 74, 66, 86, 72, rng);
  writeMelody(s, h, a, 20, 0, 71, 64, 84, 68, rng);
  return s;
}

// Level music 2: F major in three-four, harp and vibraphone over a soft pad.
Score composeLevel2() {
  Score s;
  s.bpm = 132;
  s.beatsPerBar = 3;
  s.bars = 48;
  std::vector<std::string> bars;
  const std::vector<std::vector<std::string>> phrases = {{"I", "IV", "I", "V"},    {"I", "IV", "vi", "V"},
                                                         {"vi", "IV", "I", "V"},   {"ii", "V", "I", "I"},
                                                         {"IV", "V", "iii", "vi"}, {"ii", "IV", "Vsus4", "V"}};
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& p : phrases) bars.insert(bars.end(), p.begin(), p.end());
  Harmony h({5}, 3, bars);
  s.parts = {{0, gm::vibraphone, 127, 56, 60, kHalfRelease},
             {1, gm::warmPad, 40, 64, 70},
             {2, gm::harp, 61, 76, 55, kQuarterRelease},
             {3, gm::pizzicato, 60, 52, 40, kQuarterRelease},
             {4, gm::flute, 51, 70, 60},
             {gm::drumChannel, 0, 114, 64, 40}};
  Rng rng(1003);
  writePad(s, h, {0, 48}, 1, 4, 57, 74, 46);
  writeBass(s, h, {0, 48}, 3, 41, 55, 0, 66, rng);
  writeArpeggio(s, h, {0, 48}, 2, 53, kWaltz, 0.5, 1.0, 50, rng);
  const std::vector<Hit> waltz = {
      {0, gm::kick, 40}, {0, gm::shaker, 34}, {1, gm::shaker, 24}, {1.5, gm::shaker, 18}, {2, gm::shaker, 26}};
  const std::vector<Hit> turn = {{0, gm::kick, 40}, {0, gm::shaker, 34}, {1, gm::shaker, 24}, {2, gm::triangle, 26}};
  writeDrums(s, {0, 48}, waltz, turn, 8, rng);
  Theme a = makeTheme(rng, 3, 8, 0.5);
  Theme b = makeTheme(rng, 3, 8, 0.4);
  writeMelody(s, h, a, 8, 0, 77, 69, 89, 72, rng);
  writeMelody(s, h, b, 16, 4, 79, 70, 88, 68, rng);
  writeMelody(s, h, varyTheme(a, rng), 32, 0, 77, 69, 89, 72, rng);
  writeMelody(s, h, b, 40, 0, 79, 70, 88, 70, rng);
  return s;
}

// Level music 3: E flat major, a little brighter; marimba broken chords and a warm pad.
Score composeLevel3() {
  Score s;
  s.bpm = 104;
  s.bars = 28;
  Harmony h({3}, 4,
            {"I",   "IVmaj7",  "vi", "V",      "I",  "IVmaj7", "ii7", "V", "vi",  "IV", "I",   "V", "vi", "IV",
             "ii7", "Vsus4 V", "I",  "IVmaj7", "vi", "V",      "IV",  "V", "iii", "vi", "ii7", "V", "IV", "Vsus4 V"});
  s.parts = {{0, gm::piano, 127, 68, 45, kHalfRelease},
             {1, gm::warmPad, 48, 60, 70},
             {2, gm::marimba, 71, 44, 45, kQuarterRelease},
             {3, gm::fingeredBass, 61, 64, 20},
             {4, gm::strings, 59, 84, 65},
             {gm::drumChannel, 0, 122, 64, 35}};
  Rng rng(1004);
  writePad(s, h, {0, 28}, 1, 3, 58, 74, 44);
  writePad(s, h, {8, 28}, 4, 4, 55, 72, 40);
  writeBass(s, h, {0, 28}, 3, 39, 53, 1, 66, rng);
  writeArpeggio(s, h, {0, 28}, 2, 55, kSpread, 0.5, 0.8, 50, rng);
  const std::vector<Hit> groove = {{0, gm::kick, 46},      {0, gm::closedHat, 30}, {0.5, gm::closedHat, 20},
                                   {1, gm::sideStick, 34}, {1, gm::closedHat, 26}, {1.5, gm::closedHat, 20},
                                   {2, gm::kick, 38},      {2, gm::closedHat, 28}, {2.5, gm::closedHat, 20},
                                   {3, gm::sideStick, 34}, {3, gm::closedHat, 26}, {3.5, gm::cabasa, 22}};
  const std::vector<Hit> fill = {{0, gm::kick, 46},         {0, gm::closedHat, 30},  {1, gm::sideStick, 34},
                                 {1.5, gm::closedHat, 20},  {2, gm::kick, 38},       {2, gm::tambourine, 30},
                                 {2.5, gm::tambourine, 22}, {3, gm::tambourine, 30}, {3.5, gm::tambourine, 24}};
  writeDrums(s, {0, 28}, groove, fill, 4, rng);
  Theme a = makeTheme(rng, 4, 4, 0.65);
  Theme b = makeTheme(rng, 4, 4, 0.5);
  writeMelody(s, h, a, 4, 0, 75, 67, 87, 70, rng);
  writeMelody(s, h, b, 8, 0, 75, 67, 87, 68, rng);
  writeMelody(s, h, varyTheme(a, rng), 16, 0, 75, 67, 87, 70, rng);
  writeMelody(s, h, b, 20, 0, 77, 67, 87, 72, rng);
  writeMelody(s, h, a, 24, 0, 75, 67, 87, 68, rng);
  return s;
}

// Story intro: A minor opening into C major; slow strings, choir and harp under a piano line.
Score composeIntro() {
  Score s;
  s.bpm = 66;
  s.bars = 18;
  Harmony h(
      {9, true}, 4,
      {"i", "VI", "III", "VII", "i", "VI", "iv", "V", "VI", "VII", "III", "VI", "iv", "i", "VI", "V", "VI", "VII"});
  s.parts = {{0, gm::piano, 127, 60, 60, kHalfRelease},
             {1, gm::slowStrings, 41, 64, 80},
             {2, gm::harp, 68, 82, 65, kQuarterRelease},
             {3, gm::contrabass, 45, 56, 60},
             {4, gm::choir, 49, 48, 85},
             {5, gm::oboe, 48, 74, 65}};
  Rng rng(1005);
  writePad(s, h, {0, 18}, 1, 4, 52, 72, 50);
  writePad(s, h, {4, 18}, 4, 3, 60, 74, 42);
  writeBass(s, h, {0, 18}, 3, 33, 48, 0, 56, rng);
  writeArpeggio(s, h, {0, 18}, 2, 57, kUpDown, 0.5, 1.5, 46, rng);
  Theme a = makeTheme(rng, 4, 4, 0.3);
  Theme b = makeTheme(rng, 4, 4, 0.35);
  writeMelody(s, h, a, 4, 0, 72, 64, 84, 68, rng);
  writeMelody(s, h, b, 8, 5, 76, 67, 86, 66, rng);
  writeMelody(s, h, varyTheme(a, rng), 12, 0, 74, 64, 86, 70, rng);
  return s;
}

// Story outro: C major, warm and settled; piano over strings and harp.
Score composeOutro() {
  Score s;
  s.bpm = 70;
  s.bars = 8;
  Harmony h({0}, 4, {"I", "iii", "IV", "I", "vi", "IV", "Vsus4", "V"});
  s.parts = {{0, gm::piano, 127, 60, 55, kHalfRelease},
             {1, gm::strings, 51, 68, 75},
             {2, gm::harp, 70, 80, 60, kQuarterRelease},
             {3, gm::cello, 50, 50, 60}};
  Rng rng(1006);
  writePad(s, h, {0, 8}, 1, 4, 55, 74, 48);
  writeBass(s, h, {0, 8}, 3, 36, 50, 0, 56, rng);
  writeArpeggio(s, h, {0, 8}, 2, 48, kRolling, 0.5, 1.5, 46, rng);
  Theme a = makeTheme(rng, 4, 4, 0.35);
  Theme b = makeTheme(rng, 4, 4, 0.3);
  writeMelody(s, h, a, 0, 0, 72, 64, 84, 70, rng);
  writeMelody(s, h, b, 4, 0, 74, 64, 86, 70, rng);
  return s;
}

// Win music: D major, bright and short; rippling harp, celesta tune, strings.
Score composeWin() {
  Score s;
  s.bpm = 80;
  s.bars = 4;
  Harmony h({2}, 4, {"I", "IV", "vi", "V"});
  s.parts = {{0, gm::celesta, 127, 66, 55, kHalfRelease},
             {1, gm::strings, 76, 60, 70},
             {2, gm::harp, 107, 76, 55, kQuarterRelease},
             {3, gm::cello, 72, 52, 55},
             {4, gm::glockenspiel, 104, 80, 65, kHalfRelease}};
  Rng rng(1007);
  writePad(s, h, {0, 4}, 1, 4, 57, 74, 48);
  writeBass(s, h, {0, 4}, 3, 38, 52, 0, 56, rng);
  writeArpeggio(s, h, {0, 4}, 2, 62, kUpDown, 0.25, 0.75, 46, rng);
  writeArpeggio(s, h, {0, 4}, 4, 86, {0, 2, 1, 2}, 1.0, 0.5, 64, rng);
  Theme a = makeTheme(rng, 4, 4, 0.6);
  writeMelody(s, h, a, 0, 0, 79, 72, 91, 70, rng);
  return s;
}

}  // namespace dg::audio
