/*
 * Runs the loading screen one frame at a time. instload starts the sound, the title music and the
 * fade-in, and parks the bar below the screen. Each showload then draws the backdrop and frame,
 * cracks the title picture, and moves the bar and the logo according to the frame number. After
 * loadrun is advanced, runloaders calls the other screens' loaders at frames 200 to 215 and enters
 * the main menu at frame 500. The logo's height stays in logoy for the menu to keep easing.
 */
#include "frontend/loading.h"

#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/logo.h"
#include "core/menuimages.h"
#include "frontend/menu.h"
#include "frontend/singlemap.h"
#include "gameplay/gamestuff.h"
#include "gameplay/lose.h"
#include "gameplay/storyimages.h"
#include "platform/globals.h"

namespace pm {

int loadrun = 0;
int loadbary = 0;
float logoy = 0;

const CrackSounds loadcracksounds = {{{1, soundprebreak4},
                                      {20, soundprebreak2},
                                      {40, soundprebreak3},
                                      {45, soundprebreak1},
                                      {60, soundprebreak4},
                                      {65, soundprebreak5}}};

namespace {

void resetLoading() {
  loadrun = 0;
  loadbary = 0;
  logoy = 0;
}
PM_REGISTER_RESET(resetLoading);

void drawbackground() {
  gfx::setBlend(gfx::solidblend);
  gfx::drawImage(ddloadbg1, 0, 0);
  gfx::drawImage(ddloadbg2, 512, 0);
  gfx::drawImage(ddloadbg3, 0, 384);
  gfx::drawImage(ddloadbg4, 512, 384);
  gfx::setBlend(gfx::alphablend);
  // Only the frame's border strips are drawn.
  const gfx::Rect strips[] = {{0, 0, 1024, 60}, {0, 708, 1024, 60}, {0, 60, 60, 648}, {964, 60, 60, 648}};
  for (const gfx::Rect& r : strips) {
    gfx::setClip(r.x, r.y, r.w, r.h);
    gfx::drawImage(ddtitleover, 0, 0);
  }
  gfx::setClip(0, 0, gfx::screenWidth, gfx::screenHeight);
}

void drawloadbar(int c) {
  // Between frames 151 and 250 the bar moves a tenth of its remaining distance toward 708 each
  // frame. Truncating to int lets it land exactly on 708, for example 709 - 0.1 = 708.9 becomes
  // 708. After frame 250 it sinks 5 pixels a frame.
  if (c > 150 && c <= 250) {
    loadbary = static_cast<int>(static_cast<float>(loadbary) -
                                static_cast<float>(loadbary - 708) * 0.1f);
  }
  if (c > 250) loadbary = loadbary + 5;
  gfx::drawImage(ddloadtext, 512, static_cast<float>(loadbary - 70));
  gfx::drawImage(ddloadbar, 519, static_cast<float>(loadbary));
  // The fill shows left of x = w only, so it grows 3.68 pixels a frame.
  const int w = static_cast<int>(328.0f + static_cast<float>(c - 150) * 3.68f);
  if (w > 0) {
    gfx::setClip(0, 0, w, gfx::screenHeight);
    gfx::drawImage(ddloadfill, 512, static_cast<float>(loadbary - 7));
    gfx::setClip(0, 0, gfx::screenWidth, gfx::screenHeight);
  }
}

void drawlogo(int c) {
  // The logo holds at y 110 until frame 250, then moves 5% of its distance toward 265 each frame.
  if (c < 250) {
    logoy = 110;
  } else {
    logoy = logoy - (logoy - 265) * 0.05f;
  }
  // The alpha is 0 at frame 40 and 1 at frame 90.
  gfx::setAlpha(static_cast<float>(c - 40) * 0.02f);
  gfx::drawImage(ddlogoglow, 512, logoy);
  gfx::drawImage(ddlogo, 512, logoy);
  gfx::setAlpha(1);
}

// The loaders of the other screens run at fixed frames, each inside the frame that reaches it.
void runloaders() {
  // loadrun has already been advanced, so case 200 runs in the frame whose drawing used c = 199.
  switch (loadrun) {
    case 200:
      loadmenustuff();
      loadstoryintrostuff();
      break;
    case 205:
      loadfonts();
      break;
    case 210:
      loadgamestuff();
      break;
    case 215:
      loadmapstuff();
      loadstorystuff();
      break;
    case 500:
      // instmenu runs while show is still loadd, so it neither restarts the music nor fades in.
      loserun = 0;
      instmenu();
      break;
    default:
      break;
  }
}

}  // namespace

int instload() {
  // At 868 the bar and its text lie below the 768-pixel screen until the bar starts rising at
  // frame 151.
  loadbary = 868;
  loadrun = 0;
  initsound();
  playmusic("titel.ogg");
  show = loadd;
  fadein();
  return 0;
}

int showload() {
  // The helpers read the counter before the increment and runloaders reads it after, so the first
  // frame draws phase 0.
  const int c = loadrun;
  drawbackground();
  crackandshatter(titlepicture(), c, loadcrackframe, 1.0f, loadcracksounds, crackrandomx);
  drawloadbar(c);
  drawlogo(c);
  loadrun = loadrun + 1;
  runloaders();
  return 0;
}

}  // namespace pm
