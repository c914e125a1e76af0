#pragma once
// Mouse, keys, typed characters and window events. pump() drains the system's event queue once a
// frame; the inject functions feed the same state from tests.
#include <string>

namespace pm::input {

enum class WindowEvent { none, focusLost, focusGained };

void pump();

int mouseX();
int mouseY();
// Left-button presses since the previous call; the count is then cleared.
int mouseHits();
bool mouseDown();
// Held state of a key by its character code: 13 Enter, 27 Escape, 32 Space.
bool keyDown(int code);
// Next typed character code (Latin-1), 0 when none.
int getChar();
// Forgets pending key presses and typed characters.
void flushKeys();
// True once per window close request.
bool closeRequested();
// Next focus event, none when the queue is empty.
WindowEvent nextEvent();

// Puts the whole input state back to "nothing happened".
void reset();

// ---- injection, for tests and scripted runs ----
void injectMouseMove(int x, int y);
void injectPress();    // button goes down
void injectRelease();  // button goes up
void injectClick(int x, int y);  // move, press, release
void injectKey(int code, bool down);
void injectChar(int code);
void injectClose();
void injectFocus(bool gained);

}  // namespace pm::input
