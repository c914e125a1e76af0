#pragma once
// The program's top level: start-up, display, frame loop.
#include <string>

#include "platform/gfx.h"

namespace pm {

constexpr int deutsch = 1;
constexpr int english = 0;

extern int close;         // 1 ends the frame loop after the current frame
extern int virginizer;    // 1 when the user data folder was created at this start
extern std::string userpath;  // the user data folder, with a trailing separator
extern int WindowHandle;  // handle of the game window (0 when there is none)
extern int fullscreen;    // 1 full screen, 0 window
extern int sprache;       // text language: deutsch or english

// Every text the game writes comes in German and English; this picks one at the call site.
inline bool german() { return sprache == deutsch; }

// Below the per-user application-data folder.
inline const std::string userfoldername = "Brightmoor/Pellomira - The silent shore/";
inline const std::string caption = "Pellomira - The silent shore";

// How start-up runs: the real program uses the defaults; the whole-game tests choose the
// folder that holds dataEN/, a backend without a window and a lock of their own.
struct StartOptions {
  std::string programFolder;  // "" = the folder of the running program
  gfx::Backend backend = gfx::Backend::window;
  std::string lockName = "PMVRT";  // "" = take no single-instance lock; else its file is
                                   // this name + ".lock" in the user data folder
};

// Start-up up to the first logo screen. Returns -1: the frame loop may run. A second copy of
// the program ends inside, silently (exit 0); a start that cannot go on (no user data folder, a
// lock file blocked, no data folder, no display) ends inside with a message (exit 1).
int startup(const StartOptions& options);
// Reads (on the first start: first writes) the user files, selecting English whatever the
// settings file says, opens the display, loads the start-up images and enters the first logo
// screen.
int instmain();
// Opens the display by `fullscreen`.
int instgraphic();
// Switches between window and full screen; pauses the game.
int togglefullscreen();
// One pass of the frame loop without the wait for the tick: clear, input, dispatcher, present.
int runframe();
// The 40 Hz frame loop until the quit flag is set or a quit signal arrives (then with the saves
// of the quit dialog), and the orderly end; returns the exit code 0.
int runloop();
// Runs the whole program; returns the process exit code.
int gamemain();

}  // namespace pm
