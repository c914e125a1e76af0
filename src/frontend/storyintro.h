#pragma once
// The story intro (screen mode 14) that opens a new adventure: three story pictures that crack
// and burst apart, then two painted backdrops, each part with its text panel. It can be skipped;
// at its end the adventure's first level begins.
#include "core/table.h"
#include "platform/gfx.h"

namespace pm {

constexpr int introparts = 5;

extern int storyintrorun;  // frames of the current part
// Quarters (top-left, top-right, bottom-left, bottom-right) of backdrop 1 ("b5") and 2 ("b6").
extern Arr<gfx::Image, 11> ddstorybackdrop1, ddstorybackdrop2, ddstorybackdrop3, ddstorybackdrop4;

// Enters the story intro. Returns 0.
int inststoryintro();
// One frame of the story intro. Returns 0.
int showstoryintro();

// The length in frames of intro part p (1..5).
int intropartlength(int p);
// The chapter folder of story picture j (1..3) of the intro.
int introchapter(int j);

}  // namespace pm
