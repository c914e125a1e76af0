#pragma once
// The input step of the frame loop: mouse, three keys, close request and focus events.

namespace pm {

extern int mouseok;         // 1 = read the mouse (from the first main menu on)
extern int mx, my;          // last mouse position read
extern int fireleft;        // left presses since the previous read; a click is 1
extern int leftdown;        // 1 while the left button is held
extern int enter, esc, space;  // 1 while the key is held
extern int SuspendedEvent;  // 0 focused, 1 focus lost and not handled, 2 handled

// Once per frame, before doall.
int inputter();

}  // namespace pm
