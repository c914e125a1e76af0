/*
 * Runs the story outro. inststoryoutro counts the player's finished adventure, loads two story
 * pictures and two text panels, and switches show. Each frame, showstoryoutro draws the current
 * picture at rest (its complete image under its tiles at home) and moves on after picshow + 50
 * frames. pic 3 (natural end) or pic 4 (OK pressed) goes through endoutro, which frees the images,
 * ranks the adventure total and fades to the menu.
 */
#include "frontend/storyoutro.h"

#include <string>

#include "core/butt.h"
#include "core/champions.h"
#include "core/dataload.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/logo.h"
#include "core/menuimages.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "frontend/storytiles.h"
#include "gameplay/effects.h"
#include "gameplay/meldungen.h"
#include "gameplay/pickups.h"
#include "gameplay/storyimages.h"
#include "platform/globals.h"

namespace pm {

int storyoutrorun = 0;

static void resetStoryOutro() { storyoutrorun = 0; }
PM_REGISTER_RESET(resetStoryOutro);

namespace {

constexpr int outroended = 3;    // pic once the outro has run to its end
constexpr int outroskipped = 4;  // pic once it has been skipped

// With picshow set to 450 on entry, each part lasts 500 frames.
int partlength(int p) { return picshow[p] + 50; }

// Any p other than 1 gives panel 2.
gfx::Image& textpanel(int p) { return p == 1 ? ddsttext1 : ddsttext2; }

void drawpicture(int p) {
  gfx::setAlpha(storyalph);
  gfx::setScale(4, 4);
  // The chapter's complete picture is drawn at 4x scale under the tiles. The tiles keep the
  // positions enterstorypicture gave them, so the picture looks whole.
  gfx::drawImage(ddbgcomplete[outrochapter(p)], 0, 0);
  gfx::setScale(1, 1);
  for (int t = 1; t <= 23; t++)
    gfx::drawImage(ddstorytile(p, t), static_cast<float>(storytilex(p, t)), static_cast<float>(storytiley(p, t)));
}

void endoutro() {
  for (int j = 1; j <= outroparts; j++) releasestorypicture(j);
  gfx::freeImage(ddsttext1);
  gfx::freeImage(ddsttext2);
  checkchampions(0);  // still in the adventure: ranks the player's adventure total
  fadeout(menu, 0, 0);
}

}  // namespace

// Picture 1 comes from chapter 12; any other j gives chapter 5.
int outrochapter(int j) { return j == 1 ? 12 : 5; }

int inststoryoutro() {
  // Counted on entry, so a skipped outro counts as well.
  if (aktplayer > -1) playerfinished[aktplayer]++;
  // These overwrite the intro's values in the shared picshow table.
  picshow[1] = 450;
  picshow[2] = 450;
  storyoutrorun = 0;
  killpus();
  killmeldungen();
  killeffs();
  ingameshow = 0;
  ingame = 0;
  playmusic("endstory.ogg");
  for (int j = 1; j <= outroparts; j++) enterstorypicture(j, outrochapter(j));
  replaceimage(ddsttext1, "dataEN/story/outrostorypart1.png", true);
  replaceimage(ddsttext2, "dataEN/story/outrostorypart2.png", true);
  pic = 1;
  show = storyoutro;
  fadein();
  return 0;
}

int showstoryoutro() {
  gfx::setBlend(gfx::alphablend);
  storyoutrorun++;
  storyalph = storyfade(storyoutrorun);
  if (pic <= outroparts) drawpicture(pic);

  // As in the intro, a part ends on the exact frame it reaches its length, and only while fade is
  // in.
  if (fade == in && pic <= outroparts && storyoutrorun == partlength(pic)) {
    pic++;
    storyoutrorun = 0;
    if (pic == outroended) endoutro();
  }

  gfx::setAlpha(pic == 1 ? storyalph : 1);
  layer = layer1;
  gfx::drawImage(ddstoryborder, 512, 384);
  // pic 4 lies past both parts, so no picture or panel is drawn after a skip.
  if (butt(110, 719, bok, layer1) == buttclick && fade == in) {
    pic = outroskipped;
    endoutro();
  }
  if (pic <= outroparts) drawtextpanel(textpanel(pic), storyoutrorun, partlength(pic));
  gfx::setAlpha(1);
  return 0;
}

}  // namespace pm
