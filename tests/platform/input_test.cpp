/*
 * Checks the input layer's stored mouse, key, typed-character, focus and close state, first by
 * injecting events directly and then through SDL's own event queue and `pump`. Mouse presses are
 * counted until `mouseHits` reads and clears them. A focus change forgets held keys, the held
 * button and uncounted presses, and queues a window event for `nextEvent`. A close request is
 * reported once. Typed characters queue for `getChar` until `flushKeys` empties them.
 */
#include "platform/input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "platform/globals.h"

using namespace pm::input;

namespace {

class InputTest : public ::testing::Test {
 protected:
  // Input state lives in globals, so each test starts from a reset and nothing left by an earlier
  // test leaks in.
  void SetUp() override { pm::resetglobals(); }
};

}  // namespace

TEST_F(InputTest, PressesAccumulateUntilTheMouseIsRead) {
  for (int frame = 0; frame < 5; ++frame) {
    // Clicks land in frames 0, 2 and 4, so three presses pile up unread and the position is the
    // last click's: x = 10 * 4 = 40, y = 7.
    if (frame % 2 == 0) injectClick(10 * frame, 7);  // frames in which nobody reads the mouse
  }
  EXPECT_EQ(mouseHits(), 3);
  EXPECT_EQ(mouseHits(), 0);
  EXPECT_EQ(mouseX(), 40);
  EXPECT_EQ(mouseY(), 7);
  EXPECT_FALSE(mouseDown());
  injectPress();
  EXPECT_TRUE(mouseDown());
  injectRelease();
  EXPECT_FALSE(mouseDown());
  // Only the press counts as a hit; the release ends the hold but adds no hit.
  EXPECT_EQ(mouseHits(), 1);
}

TEST_F(InputTest, FocusChangeForgetsHeldKeysAndPresses) {
  for (bool gained : {false, true}) {
    injectPress();
    injectPress();
    injectKey(13, true);
    injectKey(32, true);
    // Both a loss and a gain of focus clear the two presses and both held keys, and each queues
    // exactly one window event.
    injectFocus(gained);
    EXPECT_EQ(mouseHits(), 0);
    EXPECT_FALSE(mouseDown());
    EXPECT_FALSE(keyDown(13));
    EXPECT_FALSE(keyDown(32));
    EXPECT_EQ(nextEvent(), gained ? WindowEvent::focusGained : WindowEvent::focusLost);
    EXPECT_EQ(nextEvent(), WindowEvent::none);
  }
}

TEST_F(InputTest, CloseRequestIsReportedOnce) {
  EXPECT_FALSE(closeRequested());
  injectClose();
  EXPECT_TRUE(closeRequested());
  EXPECT_FALSE(closeRequested());
}

TEST_F(InputTest, KeysAndTypedCharacters) {
  injectKey(27, true);
  EXPECT_TRUE(keyDown(27));
  EXPECT_FALSE(keyDown(13));
  EXPECT_FALSE(keyDown(-1));
  EXPECT_FALSE(keyDown(999));
  for (int c : {int{'A'}, int{'n'}, 0xe9, 8}) injectChar(c);
  EXPECT_EQ(getChar(), 'A');
  EXPECT_EQ(getChar(), 'n');
  flushKeys();
  EXPECT_EQ(getChar(), 0);
  EXPECT_TRUE(keyDown(27)) << "a held key stays held until released";
  injectKey(27, false);
  EXPECT_FALSE(keyDown(27));
  reset();
  EXPECT_EQ(mouseX(), 0);
}

// The real event pump, fed through SDL's own queue under the dummy video driver.
TEST_F(InputTest, PumpReadsSdlEvents) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // A failed ASSERT inside the lambda returns only from the lambda; the failure is still recorded
  // against the test.
  auto push = [](SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); };
  SDL_Event e;
  std::memset(&e, 0, sizeof e);
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 300;
  e.motion.y = 200;
  push(e);
  for (int i = 0; i < 2; ++i) {
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 310;
    e.button.y = 210;
    push(e);
  }
  std::memset(&e, 0, sizeof e);
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_RIGHT;  // only the left button counts
  push(e);
  std::memset(&e, 0, sizeof e);
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_RETURN;
  push(e);
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_DELETE, SDLK_F1}) {  // keys that type no text
    std::memset(&e, 0, sizeof e);
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    push(e);
  }
  std::memset(&e, 0, sizeof e);
  e.type = SDL_TEXTINPUT;
  std::strcpy(e.text.text, "a\xc3\xa9\xe2\x82\xac!");  // a, e acute, euro sign (not Latin-1), !
  push(e);
  std::memset(&e, 0, sizeof e);
  e.type = SDL_QUIT;
  push(e);

  pump();
  // The later button events win over the earlier motion, so the position is the last click's, not
  // 300,200.
  EXPECT_EQ(mouseX(), 310);
  EXPECT_EQ(mouseY(), 210);
  EXPECT_EQ(mouseHits(), 2);
  EXPECT_TRUE(mouseDown());
  EXPECT_TRUE(keyDown(13));
  EXPECT_TRUE(keyDown(27));
  // Return types a character 13 ahead of the text event's characters, while Escape, Delete and F1
  // type none. Of the text, the euro sign is dropped, leaving 'a', 0xe9 and '!'.
  EXPECT_EQ(getChar(), 13);
  EXPECT_EQ(getChar(), 'a');
  EXPECT_EQ(getChar(), 0xe9);
  EXPECT_EQ(getChar(), '!');
  EXPECT_EQ(getChar(), 0);
  EXPECT_TRUE(closeRequested());

  std::memset(&e, 0, sizeof e);
  e.type = SDL_WINDOWEVENT;
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  push(e);
  pump();
  EXPECT_EQ(nextEvent(), WindowEvent::focusLost);
  EXPECT_FALSE(keyDown(13));
  EXPECT_FALSE(mouseDown());
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
