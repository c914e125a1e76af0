#pragma once
// The button widget: a button-table image drawn centred at a position, enlarged while the
// pointer is over it and dimmed when it belongs to an inactive layer. One call per frame both
// draws the button and reports hover, click and held press.
#include "core/table.h"
#include "platform/gfx.h"

namespace pm {

// Button layers: the screen's own buttons, and those of an open pop-up or overlay.
constexpr int layer1 = 1;
constexpr int layer2 = 2;

// Results of butt.
constexpr int buttidle = 0;
constexpr int butthover = 2;
constexpr int buttclick = 3;
constexpr int buttheld = 4;

extern Arr<gfx::Image, 50> ddbutt;  // button images by id 1..45, handle at the centre
extern gfx::Image ddcoll;           // pointer mask, handle top-left, placed at the mouse
extern int layer;                   // the active button layer

// Draws button id a centred at (x, y) as a button of layer l; returns 0 idle, 2 hover,
// 3 clicked (click consumed, button sound started) or 4 held (buttons 22..25).
int butt(int x, int y, int a, int l);

}  // namespace pm
