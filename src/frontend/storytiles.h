#pragma once
// What the story intro and outro share: the story tile table (up to three 23-piece story
// pictures, each a chapter's complete picture and its tiles), the current part and its timing,
// and the text panels.
#include "core/shatter.h"
#include "core/table.h"
#include "platform/gfx.h"

namespace pm {

// The story tile table [story picture 1..3, tile 1..23].
using StoryInts = Arr2<int, 5, 31>;
using StoryFloats = Arr2<float, 5, 31>;
extern StoryInts storytilex, storytiley;          // current centre
extern StoryFloats storytilerx, storytilery;      // exact centre while falling
extern StoryFloats storytilelx, storytilely;      // speed, pixels per frame
extern StoryFloats storytilerotation;             // spin: the horizontal scale factor
extern StoryFloats storytilesc, storytilelsc;     // scale, and scale lost per frame
extern Arr2<gfx::Image, 5, 31> ddstorytile;       // tile images, handle at the centre

extern int pic;                 // the current part of a story
extern Arr<int, 11> picshow;    // per part: the frame its timed events start
extern float storyalph;         // fade-in factor of the current part
extern gfx::Image ddsttext1, ddsttext2, ddsttext3, ddsttext4, ddsttext5;  // text panels

// Sets story picture j up from chapter folder h: its tiles at their home positions, mirrored by
// the chapter's direction file, at rest, and their images loaded. Returns 0.
int enterstorypicture(int j, int h);
// Releases the tile images of story picture j. Returns 0.
int releasestorypicture(int j);
// Story picture j, showing chapter h's complete picture, as the crack-and-shatter animation sees it.
ShatterPicture storypicture(int j, int h);

// The text panel of part `run` frames in, of a part `length` frames long: hidden for 50 frames,
// then fading in, and out again over the last 10.
float textpanelalpha(int run, int length);
// min(run x 0.033, 1).
float storyfade(int run);
// Draws the text panel at its place on the story border.
void drawtextpanel(gfx::Image panel, int run, int length);

}  // namespace pm
