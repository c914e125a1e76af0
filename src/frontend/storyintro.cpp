/*
 * Runs the story intro. inststoryintro sets the part timings, clears the previous game's leftovers
 * and loads three story pictures' tiles, both backdrops (each in four quarters) and five text
 * panels, then switches show and fades in. Each frame, showstoryintro counts storyintrorun, draws
 * the current part, moves pic on when the part's length is reached, and draws the border, the skip
 * button and the text panel. Parts 1..3 crack and shatter a story picture, and parts 4..5 show
 * backdrop 1..2. Running past part 5 or pressing skip calls endintro, which frees the images and
 * fades into adventure level 1.
 */
#include "frontend/storyintro.h"

#include <string>
#include <vector>

#include "core/butt.h"
#include "core/constants.h"
#include "core/dataload.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/menuimages.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "core/shatter.h"
#include "frontend/storytiles.h"
#include "gameplay/effects.h"
#include "gameplay/game.h"
#include "gameplay/meldungen.h"
#include "gameplay/pickups.h"
#include "gameplay/storyimages.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/random.h"
#include "platform/timer.h"

namespace pm {

int storyintrorun = 0;
Arr<gfx::Image, 11> ddstorybackdrop1, ddstorybackdrop2, ddstorybackdrop3, ddstorybackdrop4;

static void resetStoryIntro() {
  storyintrorun = 0;
  for (auto* b : {&ddstorybackdrop1, &ddstorybackdrop2, &ddstorybackdrop3, &ddstorybackdrop4}) b->clear();
}
PM_REGISTER_RESET(resetStoryIntro);

namespace {

constexpr int storypictures = 3;
// Both the natural end and the skip set pic to 6, so later frames draw no part and no panel.
constexpr int introend = introparts + 1;  // pic once the intro has ended

// Each story picture cracks to its own tune.
const CrackSounds cracksounds[storypictures + 1] = {
    {},
    {{{1, soundprebreak3}, {20, soundprebreak2}, {40, soundprebreak4}, {45, soundprebreak5}, {60, soundprebreak2},
      {65, soundprebreak1}}},
    {{{1, soundprebreak1}, {30, soundprebreak2}, {40, soundprebreak3}, {45, soundprebreak4}, {55, soundprebreak5},
      {60, soundprebreak3}}},
    {{{1, soundprebreak2}, {15, soundprebreak1}, {35, soundprebreak3}, {45, soundprebreak4}, {49, soundprebreak2},
      {65, soundprebreak5}}},
};

// Index 0..3 is the quarter, and slot b (1..2) within a table is backdrop b, so loadbackdrops and
// endintro can loop over all four alike.
Arr<gfx::Image, 11>* quarters[4] = {&ddstorybackdrop1, &ddstorybackdrop2, &ddstorybackdrop3, &ddstorybackdrop4};

// Maps part 1..5 to its panel; slot 0 is null, so callers pass only 1..introparts.
gfx::Image* textpanel(int p) {
  gfx::Image* panels[introparts + 1] = {nullptr, &ddsttext1, &ddsttext2, &ddsttext3, &ddsttext4, &ddsttext5};
  return panels[p];
}

// Every picture the intro's entry loads, decoded together before the loads below take them.
void prefetchintro() {
  std::vector<std::string> files;
  for (int j = 1; j <= storypictures; j++)
    for (int t = 1; t <= shatterpieces; t++)
      files.push_back(datapath("dataEN/BG/bg" + std::to_string(introchapter(j)) + "/tile" + std::to_string(t) + ".png"));
  for (const char* name : {"b5", "b6"})
    for (int k = 1; k <= 4; k++) files.push_back(datapath("dataEN/BG/drops/" + std::to_string(k) + "/" + name + ".png"));
  for (int p = 1; p <= introparts; p++)
    files.push_back(datapath("dataEN/story/introstorypart" + std::to_string(p) + ".png"));
  gfx::prefetchImages(files);
}

void loadbackdrops() {
  // Entry 0 only pads, so b = 1 picks "b5" and b = 2 picks "b6"; quarter folder k goes to
  // quarters[k - 1].
  const char* names[3] = {"", "b5", "b6"};
  for (int b = 1; b <= 2; b++)
    for (int k = 1; k <= 4; k++)
      replaceimage((*quarters[k - 1])[b], "dataEN/BG/drops/" + std::to_string(k) + "/" + names[b] + ".png", false);
}

void drawbackdrop(int b) {
  // Backdrops fade in with storyalph just like the pictures; the quarters sit at x 0 or 512 and y
  // 0 or 384.
  gfx::setAlpha(storyalph);
  gfx::drawImage(ddstorybackdrop1[b], 0, 0);
  gfx::drawImage(ddstorybackdrop2[b], 512, 0);
  gfx::drawImage(ddstorybackdrop3[b], 0, 384);
  gfx::drawImage(ddstorybackdrop4[b], 512, 384);
}

// Reached from both the natural end and the skip. It frees every picture, backdrop quarter and
// panel, then starts the adventure at level 1 for the current player.
void endintro() {
  for (int j = 1; j <= storypictures; j++) releasestorypicture(j);
  for (auto* q : quarters)
    for (int b = 1; b <= 2; b++) gfx::freeImage((*q)[b]);
  for (int p = 1; p <= introparts; p++) gfx::freeImage(*textpanel(p));
  adventure = 1;
  gametype = 1;
  adlevel[aktplayer] = 1;
  level = 1;
  fadeout(game, 0, 0);
}

}  // namespace

// Example: part 1 lasts 550 + 210 = 760 frames, and part 4 lasts 370 + 50 = 420. The shattering
// pictures get 210 frames after their start frame, the backdrops 50.
int intropartlength(int p) { return picshow[p] + (p <= storypictures ? 210 : 50); }

int introchapter(int j) {
  // Entry 0 is unused; pictures 1, 2 and 3 come from chapters 12, 2 and 5.
  constexpr int folders[storypictures + 1] = {0, 12, 2, 5};
  return folders[j];
}

int inststoryintro() {
  const int starts[introparts + 1] = {0, 550, 170, 170, 370, 450};
  // picshow is shared with the outro, which overwrites parts 1..2, so every entry sets all five
  // again.
  for (int p = 1; p <= introparts; p++) picshow[p] = starts[p];
  // Dealt from the wall clock as start-up is: milliseconds since the start would give only the
  // few tens of thousands of intros a player can reach in the first minute or so.
  rnd::seed(timer::systemNanos());
  storyintrorun = 0;
  killpus();
  killmeldungen();
  killeffs();
  playmusic("introstory.ogg");
  ingameshow = 0;
  ingame = 0;
  prefetchintro();
  for (int j = 1; j <= storypictures; j++) enterstorypicture(j, introchapter(j));
  loadbackdrops();
  for (int p = 1; p <= introparts; p++)
    replaceimage(*textpanel(p), "dataEN/story/introstorypart" + std::to_string(p) + ".png", true);
  // show changes only after every load, so the first showstoryintro frame finds all images in
  // place.
  pic = 1;
  show = storyintro;
  fadein();
  return 0;
}

int showstoryintro() {
  gfx::setBlend(gfx::alphablend);
  storyintrorun++;
  // run is incremented first, so a part's first frame is run 1; storyfade then reaches 1 at run 31
  // (31 x 0.033 > 1).
  storyalph = storyfade(storyintrorun);
  if (pic <= storypictures) {
    crackandshatter(storypicture(pic, introchapter(pic)), storyintrorun, picshow[pic], storyalph, cracksounds[pic],
                    512);
  } else if (pic <= introparts) {
    // pic 4 and 5 show backdrops 1 and 2.
    drawbackdrop(pic - storypictures);
  }

  // A part ends on the exact frame its length is reached and only while fade is in; for example,
  // part 1 ends on frame 760.
  if (fade == in && pic <= introparts && storyintrorun == intropartlength(pic)) {
    pic++;
    storyintrorun = 0;
    if (pic == introend) endintro();
  }

  // Only during part 1 does the border follow the fade; after that it is opaque.
  gfx::setAlpha(pic == 1 ? storyalph : 1);
  layer = layer1;
  gfx::drawImage(ddstoryborder, 512, 384);
  // The skip counts only while fade is in, and it jumps pic straight to the end value.
  if (butt(110, 719, bstart, layer1) == buttclick && fade == in) {
    pic = introend;
    endintro();
  }
  if (pic <= introparts) drawtextpanel(*textpanel(pic), storyintrorun, intropartlength(pic));
  gfx::setAlpha(1);
  return 0;
}

}  // namespace pm
