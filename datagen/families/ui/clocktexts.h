#pragma once
// What the pictures say of the level clock, the water in the tube: the help explains how it ends a
// level, and the lose signs say that it did. Both must tell it in the same words.
namespace dg::ui {

// The help's paragraph on the clock (help2.png).
const char* helpClockText();
// The line under the lose sign's heading (losesign.png, losesignendless.png).
const char* loseSignLine(bool endless);

}  // namespace dg::ui
