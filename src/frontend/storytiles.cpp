/*
 * Holds what the story intro and outro share: one row of the tile table per story picture, the
 * current part, the timings and the text panels. enterstorypicture fills a row with home
 * positions, mirrored by the chapter's direction, a rest state and loaded images. storypicture
 * gives the crack-and-shatter code pointers into that row, so its animation writes the table
 * directly, and releasestorypicture frees the row's images. The fade helpers turn a part's frame
 * count into alpha values.
 */
#include "frontend/storytiles.h"

#include <string>

#include "core/dataload.h"
#include "platform/globals.h"
#include "core/logo.h"
#include "core/tilehomes.h"
#include "gameplay/tiles.h"

namespace pm {

StoryInts storytilex, storytiley;
StoryFloats storytilerx, storytilery;
StoryFloats storytilelx, storytilely;
StoryFloats storytilerotation;
StoryFloats storytilesc, storytilelsc;
Arr2<gfx::Image, 5, 31> ddstorytile;

int pic = 0;
Arr<int, 11> picshow;
float storyalph = 0;
gfx::Image ddsttext1 = 0, ddsttext2 = 0, ddsttext3 = 0, ddsttext4 = 0, ddsttext5 = 0;

static void resetStoryTiles() {
  for (StoryInts* t : {&storytilex, &storytiley}) t->clear();
  for (StoryFloats* t : {&storytilerx, &storytilery, &storytilelx, &storytilely, &storytilerotation, &storytilesc,
                         &storytilelsc})
    t->clear();
  ddstorytile.clear();
  pic = 0;
  picshow.clear();
  storyalph = 0;
  ddsttext1 = ddsttext2 = ddsttext3 = ddsttext4 = ddsttext5 = 0;
}
PM_REGISTER_RESET(resetStoryTiles);

int enterstorypicture(int j, int h) {
  const std::string folder = "dataEN/BG/bg" + std::to_string(h) + "/";
  // The direction file only tells how the chapter's tiles are laid out; the complete picture
  // under them is never mirrored.
  readdirection(h);
  for (int t = 1; t <= shatterpieces; t++) {
    int x = tilehomex[t], y = tilehomey[t];
    // Mirroring flips around the screen size; for example, home x 300 becomes 724 when directionx
    // is -1.
    if (directionx == -1) x = 1024 - x;
    if (directiony == -1) y = 768 - y;
    storytilex(j, t) = x;
    storytiley(j, t) = y;
    replaceimage(ddstorytile(j, t), folder + "tile" + std::to_string(t) + ".png", true);
    // At rest: no spin, no speed, full size. The scale loss rises with the tile number, so tile 10
    // loses 0.002 per frame once it falls.
    storytilerotation(j, t) = 1;
    storytilelx(j, t) = 0;
    storytilely(j, t) = 0;
    storytilesc(j, t) = 1;
    storytilelsc(j, t) = static_cast<float>(t) * 0.0002f;
    storytilerx(j, t) = static_cast<float>(x);
    storytilery(j, t) = static_cast<float>(y);
  }
  return 0;
}

int releasestorypicture(int j) {
  for (int t = 1; t <= shatterpieces; t++) gfx::freeImage(ddstorytile(j, t));
  return 0;
}

ShatterPicture storypicture(int j, int h) {
  ShatterPicture p;
  p.complete = ddbgcomplete[h];
  for (int t = 1; t <= shatterpieces; t++) {
    // The fields are pointers into the tables, so what the animation changes persists from frame
    // to frame for this picture row.
    p.piece[t] = ShatterPiece{&storytilex(j, t),        &storytiley(j, t),  &storytilerx(j, t),
                              &storytilery(j, t),       &storytilelx(j, t), &storytilely(j, t),
                              &storytilerotation(j, t), &storytilesc(j, t), &storytilelsc(j, t),
                              ddstorytile(j, t)};
  }
  return p;
}

float textpanelalpha(int run, int length) {
  // The fade-out test comes first. Example for length 760: runs up to 50 give 0, run 60 gives 0.4,
  // run 751 gives 0.9 and run 760 gives 0.
  if (run <= 50) return 0;
  if (run > length - 10) return static_cast<float>(length - run) * 0.1f;
  return static_cast<float>(run - 50) * 0.04f;
}

float storyfade(int run) {
  const float a = static_cast<float>(run) * 0.033f;
  return a > 1 ? 1 : a;
}

void drawtextpanel(gfx::Image panel, int run, int length) {
  gfx::setAlpha(textpanelalpha(run, length));
  // The same place is used for every panel of both stories.
  gfx::drawImage(panel, 620, 644);
}

}  // namespace pm
