#pragma once
// The full-screen paintings (1024 x 768): the 12 chapter pictures, the 17 level backdrops, the
// title background and the picture board.
#include "toolkit/raster.h"

namespace dg {

constexpr int kChapters = 12;
constexpr int kBackdrops = 17;

// The chapter's name as its story card shows it ("Dawn Beach" ...).
const char* chapterName(int chapter);
// Line 0 or 1 of the chapter's story card.
const char* chapterStoryLine(int chapter, int line);

// Chapter 1..12, from dawn to aurora.
void paintChapter(int chapter, Raster& r);
// Level backdrop 1..17: calm in the board's middle and behind the left panel.
void paintBackdrop(int n, Raster& r);
// The title background of the loading screen and main menu.
void paintTitleBackground(Raster& r);
// The picture board on which the chapter tiles are laid.
void paintBoardBackdrop(Raster& r);

}  // namespace dg
