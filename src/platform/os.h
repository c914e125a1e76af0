#pragma once
// The few operating-system services the display, input and file layers do not cover.
#include <string>

namespace pm::os {

// What taking the single-instance lock gave.
enum class Lock {
  taken,          // this process holds it
  heldElsewhere,  // another process holds it
  unavailable,    // no lock can be had in a folder that can be written (the file cannot be opened,
                  // the file system has no locks): the game can go on without it
  blocked,        // something that is not a plain file stands in its place, or its folder cannot
                  // be written: nothing the game saves could be trusted there
};
// Takes the single-instance lock: an exclusive flock on the lock file at `path` (made when
// missing, never through a link; backslashes count as '/', as in every user file's path). The
// file is opened for reading and writing, else for reading only, which is all a lock needs (a
// read-only file, one left behind by a start as another user). The system releases it when the
// process ends, however it ends, so a killed copy never blocks the next start; a child forked
// without exec gives up its copy at once. When it is unavailable or blocked, `why` (when given)
// says what stood in the way.
Lock takeInstanceLock(const std::string& path, std::string* why = nullptr);
void releaseInstanceLock();
// The per-user application-data folder with a trailing '/', or "" when there is none:
// $XDG_DATA_HOME when absolute, else the home folder's .local/share (HOME, else the password
// database's entry).
std::string appDataFolder();
// The same from given values; a null or relative value counts as missing.
std::string appDataFolderFrom(const char* xdgDataHome, const char* home, const char* passwdHome);
// Window services; each does nothing without a window.
void enableMinimize();
void setWindowIcon(const std::string& icoPath);
void minimiseWindow();
// Breaks text into lines of at most `width` characters at blanks, keeping its own line ends; a
// word longer than a line (a long path) is cut after a '/' where it can be, else anywhere.
std::string wrapText(const std::string& text, size_t width);
// Writes one message to stderr, named after the game once: "Pellomira: text", or the text as it
// is when it begins with the game's name already.
void sayOnStderr(const std::string& text);
// Shows a clear message to the player (a message box when a display is available, wrapped to fit
// it, and stderr).
void fatalMessage(const std::string& text);
// The one way the game ends on an error: closes the audio device first (its thread must not mix
// from tables that exit handlers destroy), shows the message, closes the display and exits 1.
// While the message box shows, a quit signal ends the game at once, and the box goes with it.
[[noreturn]] void fatalExit(const std::string& text);

// SIGTERM, SIGINT and SIGHUP only set a flag that the frame loop reads, so the game can end in
// order. A second one ends the process at once. A signal the game was started with ignored (as
// by nohup) stays ignored. Call before the display or the audio device is opened: it also keeps
// SDL from turning these signals into window close requests.
void watchQuitSignals();
// The signal that asked the game to end, 0 while none has.
int quitSignal();

// A lost display (the X server ends or goes away) ends the game as a quit signal does: `keep`
// (the quit saves; nullptr while there is nothing to keep) runs, the audio device closes and the
// process exits 1, at once, from inside the call that noticed the loss.
void onDisplayLost(void (*keep)());
// Called once video runs: watches the X11 connection, when that is SDL's video driver.
void watchDisplayLoss();

}  // namespace pm::os
