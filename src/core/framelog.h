#pragma once
// An optional log of frame times for measuring the game as a player runs it. With the
// environment variable PELLOMIRA_FRAMELOG naming a file, every pass of the frame loop adds a line
//   frame show work_us interval_us popup
// (the pass's own work from clear to present, the time since the previous pass began, and the
// open pop-up, 0 for none).
// Without it nothing is measured or written.
namespace pm::framelog {

void open();
void passStarts();
void passEnds();
void close();

}  // namespace pm::framelog
