#pragma once
// The champions dialog (pop-up 111): the first ten ranks of the adventure table (name, points,
// level reached) beside those of the single-game table (name, points).

namespace pm {

constexpr int champrowsshown = 10;

// One frame of the dialog; its OK also ends the main menu's lost-adventure state. Returns 0.
int champions();

}  // namespace pm
