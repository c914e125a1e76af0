#pragma once
// Small stand-in images for every gameplay image global, so drawing code can run on the null
// backend and tests can tell from the draw log which picture was drawn.
#include <vector>

#include "platform/gfx.h"

namespace pmtest {

// Starts the null backend, puts every global back to its start value and gives every gameplay
// image global a distinct solid image. Player slot 1 becomes the current player, and the user
// folder a fresh temporary one.
void setUpLevelImages();

// The draws recorded since the last cls() that used this image.
std::vector<pm::gfx::DrawRecord> drawsOf(pm::gfx::Image img);

}  // namespace pmtest
