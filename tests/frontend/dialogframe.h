#pragma once
// A dialog over a screen on the null backend: buttons, pictures and fonts are small generated
// images, so a test can click a button by its centre and read back what was drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx.h"
#include "support/datafolder.h"

namespace pmtest {

// A text as the draw log shows it: its glyphs in one font, side by side.
struct DrawnText {
  int font = 0;
  int x = 0, y = 0;  // left edge and top of the first glyph
  std::string text;
};

class DialogFrameTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // An opaque image of w x h pixels with its handle at the centre.
  static pm::gfx::Image picture(int w = 64, int h = 48);
  // Opens pop-up id fully opaque over the current screen, as showingamemenu runs it.
  void openpopup(int id);
  // Puts the pointer at (x, y); click() adds one press in this frame, hold() keeps the button down.
  void pointat(int x, int y);
  void click(int x, int y);
  void hold(bool down);
  // Clears the back buffer and runs one frame of the dialog function.
  void frame(int (*dialog)());

  // Loads sound id as a short sound and forgets earlier sounds; heard() tells whether it started.
  void listen(int id);
  bool heard();

  // The texts of the last frame, in drawing order.
  std::vector<DrawnText> texts() const;
  // The draws of one image in the last frame.
  std::vector<pm::gfx::DrawRecord> draws(pm::gfx::Image img) const;

  TempData data;
  int listening_ = 0;
};

}  // namespace pmtest
