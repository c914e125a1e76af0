#pragma once
// Switching the window between full screen and the 1024 x 768 window.
struct SDL_Window;

namespace pm::gfx::detail {

// Full screen asks whatever manages the desktop to give the window the whole display. On X11
// nothing answers without a window manager; the window then covers the display itself,
// borderless. Off, the window is 1024 x 768 in the middle of the display.
void setFullscreen(SDL_Window* window, bool on);

}  // namespace pm::gfx::detail
