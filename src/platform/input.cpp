#include "platform/input.h"

#include <SDL.h>

#include <array>
#include <deque>

#include "platform/gfx_internal.h"
#include "platform/globals.h"
#include "platform/viewport.h"

namespace pm::input {

namespace {

struct State {
  int x = 0, y = 0;
  int hits = 0;  // left-button presses not yet read
  bool down = false;
  std::array<bool, 256> keys{};
  std::deque<int> chars;
  bool close = false;
  std::deque<WindowEvent> events;
};

State s;

void resetInput() { s = State{}; }
PM_REGISTER_RESET(resetInput);

// A focus change makes held keys and pending presses meaningless: their releases may never
// reach us.
void focusChanged(bool gained) {
  s.hits = 0;
  s.down = false;
  s.keys.fill(false);
  s.events.push_back(gained ? WindowEvent::focusGained : WindowEvent::focusLost);
}

// Keys the game asks about by character code; SDL's key codes for them are those codes.
int keyCode(SDL_Keycode k) {
  if (k == SDLK_KP_ENTER) return 13;
  if (k >= 0 && k < 256) return static_cast<int>(k);
  return -1;
}

// The two editing keys of the name entry, typed as characters; text input gives the printable
// ones, and every other key (Escape, Delete) types nothing.
bool typesControlChar(int code) { return code == 8 || code == 13; }

void typeUtf8(const char* text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  while (*p) {
    unsigned c = *p;
    if (c < 0x80) {
      injectChar(static_cast<int>(c));
      ++p;
    } else if ((c & 0xe0) == 0xc0 && (p[1] & 0xc0) == 0x80) {
      unsigned code = ((c & 0x1f) << 6) | (p[1] & 0x3f);
      if (code < 256) injectChar(static_cast<int>(code));  // Latin-1 only
      p += 2;
    } else {
      ++p;  // beyond Latin-1: skip the whole sequence
      while (*p && (*p & 0xc0) == 0x80) ++p;
    }
  }
}

// Moves the pointer to the picture pixel under a window position; false when the position lies
// in a black bar beside a scaled picture (the pointer then stays at the picture's edge, and a
// press there reaches nothing).
bool pointTo(int windowX, int windowY) {
  const gfx::PicturePoint p = gfx::pictureAt(gfx::detail::render::pointerArea(), windowX, windowY);
  injectMouseMove(p.x, p.y);
  return p.inside;
}

void handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      pointTo(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT && pointTo(e.button.x, e.button.y)) injectPress();
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) injectRelease();
      break;
    case SDL_KEYDOWN: {
      int code = keyCode(e.key.keysym.sym);
      if (code < 0) break;
      if (!e.key.repeat) injectKey(code, true);
      if (typesControlChar(code)) injectChar(code);
      break;
    }
    case SDL_KEYUP: {
      int code = keyCode(e.key.keysym.sym);
      if (code >= 0) injectKey(code, false);
      break;
    }
    case SDL_TEXTINPUT:
      typeUtf8(e.text.text);
      break;
    case SDL_QUIT:
      injectClose();
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) injectFocus(false);
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) injectFocus(true);
      break;
    default:
      break;
  }
}

}  // namespace

void pump() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // no window, no events (null backend)
  SDL_Event e;
  while (SDL_PollEvent(&e)) handle(e);
}

int mouseX() { return s.x; }
int mouseY() { return s.y; }

int mouseHits() {
  int n = s.hits;
  s.hits = 0;
  return n;
}

bool mouseDown() { return s.down; }

bool keyDown(int code) { return code >= 0 && code < 256 && s.keys[static_cast<size_t>(code)]; }

int getChar() {
  if (s.chars.empty()) return 0;
  int c = s.chars.front();
  s.chars.pop_front();
  return c;
}

// Held state follows the keys themselves; only what is queued is forgotten.
void flushKeys() { s.chars.clear(); }

bool closeRequested() {
  bool c = s.close;
  s.close = false;
  return c;
}

WindowEvent nextEvent() {
  if (s.events.empty()) return WindowEvent::none;
  WindowEvent e = s.events.front();
  s.events.pop_front();
  return e;
}

void reset() { resetInput(); }

void injectMouseMove(int x, int y) {
  s.x = x;
  s.y = y;
}

void injectPress() {
  ++s.hits;
  s.down = true;
}

void injectRelease() { s.down = false; }

void injectClick(int x, int y) {
  injectMouseMove(x, y);
  injectPress();
  injectRelease();
}

void injectKey(int code, bool down) {
  if (code >= 0 && code < 256) s.keys[static_cast<size_t>(code)] = down;
}

void injectChar(int code) {
  // A name is typed a few letters a frame; a bound keeps a stuck key from growing the queue.
  if (s.chars.size() < 256) s.chars.push_back(code & 0xff);
}

void injectClose() { s.close = true; }

void injectFocus(bool gained) { focusChanged(gained); }

}  // namespace pm::input
