#pragma once
// The story outro (screen mode 15) that closes the adventure: two story pictures at rest, each
// with its text panel. It counts the finished adventure, enters the player's result into the
// adventure champions table and returns to the main menu; it can be skipped.

namespace pm {

constexpr int outroparts = 2;

extern int storyoutrorun;  // frames of the current part

// Enters the story outro. Returns 0.
int inststoryoutro();
// One frame of the story outro. Returns 0.
int showstoryoutro();

// The chapter folder of story picture j (1..2) of the outro.
int outrochapter(int j);

}  // namespace pm
