#pragma once
// The options dialog (pop-up 100): effects and music volume sliders, the full-screen and the
// automatic-help check boxes, and OK, which writes the settings file.

namespace pm {

// The slider knobs run from x 372 (volume 0) to x 652 (volume 280).
constexpr int sliderleft = 372;
constexpr int maxvolume = 280;

// One frame of the options dialog; returns 0.
int ingameoptions();

}  // namespace pm
