/*
 * Drives the real game through its harness, one frame at a time, under a clock frozen at the seed.
 * Every input goes through click(), which logs it with the current frame count, injects it and
 * runs one frame; the log is what replay() repeats. All waiting goes through waitFor(), which runs
 * frames until a test on the game's globals holds or a frame limit runs out. It leaves the first
 * failure's text in error_. A run calls preparePlayer (if wanted), then toMenu, then a road to a
 * level, then playLevel, then the step out of that level.
 */
#include "autoplay/session.h"

#include <algorithm>
#include <filesystem>

#include "autoplay/chooser.h"
#include "core/champions.h"
#include "core/constants.h"
#include "core/fader.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "core/settings.h"
#include "frontend/singlemap.h"
#include "gameplay/board.h"
#include "gameplay/cannon.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "gameplay/lose.h"
#include "gameplay/rules.h"
#include "gameplay/scrolling.h"
#include "gameplay/storypanel.h"
#include "gameplay/win.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "platform/input.h"
#include "platform/os.h"
#include "platform/timer.h"
#include "support/game_harness.h"

namespace ap {

using namespace pm;

namespace {

// Where the buttons and signs are that the player clicks.
struct Spot {
  int x, y;
};
constexpr Spot adventureSign{519, 480}, singleSign{519, 600};
constexpr Spot nameOk{622, 470};
constexpr Spot introSkip{110, 719};
constexpr Spot resumeNew{402, 420}, resumeContinue{622, 420};
constexpr Spot mapStart{512, 719};
constexpr Spot helpBox{80, 100}, helpClose{512, 690};
constexpr Spot storyContinue{110, 719};
constexpr Spot losePanelButton{662, 475};
constexpr Spot menuButton{57, 723}, ingameExit{402, 414};
constexpr Spot winClick{624, 334};
constexpr int shotY = 400;  // a click over the board fires in the column under it

constexpr int popupOpen = 16;  // a pop-up's opacity step once it has faded in

// Shared by every Session; the clock never advances, so each read gives the seed set by the last
// constructor.
uint64_t fixedClock = 0;
uint64_t readFixedClock() { return fixedClock; }

// Picks the adventure or the single-game clock array by the adventure flag, for the current
// player.
int timeLeft() { return adventure == 1 ? playertimesoll[aktplayer] : playertimesollsi[aktplayer]; }

// The fade has finished coming in.
bool screenSettled() { return fade == in && fadecolor >= 256; }
bool menuReady() { return show == menu && screenSettled() && ingame == 0; }
// A pop-up counts as ready once it is fully open and still opening, not closing.
bool popupReady() { return ingame == popupOpen && ingamedir == 1; }

// Fires only when the level is running with nothing else on screen, past its first 150 frames, and
// the board is at rest with a loaded stone whose sta value lies in 1..9.
bool readyToFire() {
  return show == game && ingame == 0 && pm::pause == -1 && winrun == 0 && loserun == 0 && gamerun > 150 &&
         inruhe == 1 && scrolling == 0 && aktstone > 0 && sta[aktstone] >= 1 && sta[aktstone] <= 9;
}

// Puzzles play to fill targets, every other kind to clear; frames per unit are 20 for puzzles, 16
// for endless and 8 otherwise.
Style styleFor(const Record& r) {
  Style s;
  s.goal = r.kind == Kind::puzzles ? Goal::fill : Goal::clear;
  s.framesPerUnit = r.kind == Kind::puzzles ? 20 : r.kind == Kind::endless ? 16 : 8;
  return s;
}

}  // namespace

Session::Session(const std::string& programFolder, uint32_t seed)
    : game_(std::make_unique<pmtest::GameHarness>(programFolder)) {
  // The seed is stored before the source is installed, so the first read already gives it.
  fixedClock = seed;
  timer::setClockSource(readFixedClock);
}

Session::~Session() {
  // The harness is destroyed while the fixed clock is still installed; the source is removed only
  // after.
  game_.reset();
  timer::setClockSource(nullptr);
}

bool Session::hasData() const { return game_->hasData(); }

// Writes the files with the game's own savers, using the globals as scratch. The globals are reset
// both before and after, so the started game finds the player only in the files.
void Session::preparePlayer(int level) {
  namespace fs = std::filesystem;
  fs::create_directories(game_->userFolder());
  resetglobals();
  userpath = game_->userFolder();
  savesettings(1);
  loadplayers(def);
  savechampions(def);
  aktplayer = 1;
  savesettings(0);
  player[1] = "Autoplay";
  adlevel[1] = level;
  saveplayer(1);
  resetglobals();
}

bool Session::toMenu() {
  // The harness reports a successful start as -1.
  if (game_->start() != -1) {
    error_ = "the game did not start";
    return false;
  }
  // The logo screens and the loading screen hand over to the menu by themselves.
  return waitFor("the main menu", 3000, menuReady);
}

void Session::frame() {
  // Once halted, frames stop running and frames_ stops counting.
  if (halted()) return;
  game_->frames(1);
  ++frames_;
}

// A quit signal (Ctrl-C, kill) or a game that ended itself stops the run where it stands.
bool Session::halted() {
  if (os::quitSignal() == 0 && pm::close != 1) return false;
  // Only the first cause is kept.
  if (error_.empty()) error_ = os::quitSignal() != 0 ? "ended by a signal" : "the game ended";
  return true;
}

void Session::click(int x, int y) {
  // Logged at the frame number before it runs, which is the frame replay() compares against.
  clicks_.push_back({frames_, x, y});
  input::injectClick(x, y);
  frame();
}

// Needs a fresh session (frames_ at 0). A click whose frame has already passed never matches, so
// the call returns false unless every click was made before untilFrame.
bool Session::replay(const std::vector<Click>& clicks, long untilFrame) {
  if (game_->start() != -1) return false;
  size_t next = 0;
  while (frames_ < untilFrame && !halted()) {
    if (next < clicks.size() && clicks[next].frame == frames_) {
      click(clicks[next].x, clicks[next].y);
      ++next;
    } else {
      frame();
    }
  }
  return next == clicks.size();
}

// The test is checked before every frame and once more after the limit, so it gets limit + 1
// looks. It must be a plain function pointer, so lambdas passed here capture nothing.
bool Session::waitFor(const char* what, int limit, bool (*done)()) {
  for (int n = 0; n < limit && !halted(); ++n) {
    if (done()) return true;
    frame();
  }
  if (done()) return true;
  if (error_.empty()) error_ = std::string("waited in vain for ") + what;
  return false;
}

bool Session::waitForScreen(int screen, int limit) {
  // Static because the lambda below may not capture; a nested call would overwrite it.
  static int wanted;
  wanted = screen;
  return waitFor("a screen", limit, [] { return show == wanted && screenSettled(); });
}

bool Session::atMenu() const { return menuReady(); }

bool Session::startNewAdventure() {
  // The first click on the sign opens the name entry for a new player; the second, after the entry
  // closes, starts the story intro.
  click(adventureSign.x, adventureSign.y);
  if (!waitFor("the name entry", 100, [] { return ingameshow == popnewplayer && popupReady(); })) return false;
  for (char c : std::string("Autoplay")) input::injectChar(c);
  // Twelve frames cover the eight letters of "Autoplay" at one letter a frame.
  for (int i = 0; i < 12; ++i) frame();  // the entry takes one letter a frame
  click(nameOk.x, nameOk.y);
  if (!waitFor("the name entry to close", 100, menuReady)) return false;
  click(adventureSign.x, adventureSign.y);
  if (!waitForScreen(storyintro, 100)) return false;
  for (int i = 0; i < 40; ++i) frame();  // a first look at the intro
  click(introSkip.x, introSkip.y);
  return waitFor("level 1", 100, [] { return show == game; });
}

bool Session::continueAdventure() {
  click(adventureSign.x, adventureSign.y);
  if (!waitFor("the resume dialog", 100, [] { return ingameshow == popresume && popupReady(); })) return false;
  click(resumeContinue.x, resumeContinue.y);
  if (!waitForScreen(adventuremap, 100)) return false;
  click(mapStart.x, mapStart.y);
  return waitFor("the level", 100, [] { return show == game; });
}

bool Session::startSingle(int spoke, int ring) {
  // From the main menu the map is one click away, possibly through the resume dialog; when already
  // on the map, that step is skipped.
  if (show == menu) {
    click(singleSign.x, singleSign.y);
    if (!waitFor("the single-game map or the resume dialog", 100,
                 [] { return show == singlemap || (ingameshow == popresumesi && popupReady()); }))
      return false;
    if (ingameshow == popresumesi) click(resumeNew.x, resumeNew.y);
  }
  if (!waitForScreen(singlemap, 100)) return false;
  for (int i = 0; i < 5; ++i) frame();
  const MapPoint c = stonecentre(spoke, ring);
  click(static_cast<int>(c.x), static_cast<int>(c.y));
  return waitFor("the single level", 100, [] { return show == game; });
}

// The automatic help opens over a level's frame 45: the player switches it off for good and
// closes it.
void Session::closeHelp() {
  // The box is clicked only while help is on, so the switch is never turned back.
  if (playerhelp[aktplayer] == 1) click(helpBox.x, helpBox.y);
  click(helpClose.x, helpClose.y);
  waitFor("the help to close", 50, [] { return ingame == 0; });
}

void Session::playLevel(Record& r, int endlessFrames) {
  const Style style = styleFor(r);
  // Only the first try sets won and the lowest clock; later tries can only set wonLater.
  const bool firstTry = !r.played;
  r.played = true;
  int lowest = timeLeft();
  // Each pass makes one step: it closes the help, fires a shot (its click runs a frame) or runs a
  // plain frame. The guard bounds a level that neither ends nor frees the cannon.
  for (long guard = 0; guard < 200000 && !halted(); ++guard) {
    if (show != game || fade == out) {
      if (error_.empty()) error_ = "the level screen went away";
      // Returns without counting the try or touching won.
      return;
    }
    if (ingameshow == pophelp && popupReady()) {
      closeHelp();
      continue;
    }
    // The clock is watched only after frame 150, the same point from which shots are fired.
    if (gamerun > 150) lowest = std::min(lowest, timeLeft());
    if (winrun > 0 || loserun > 0 || (endlessFrames > 0 && gamerun >= endlessFrames)) break;
    if (readyToFire()) {
      const Option o = choose(style);
      click(o.x, shotY);
      ++r.shots;
      continue;
    }
    frame();
  }
  // An endless level counts as won if it has not been lost when play stops.
  const bool won = endlessFrames > 0 ? loserun == 0 : winrun > 0;
  ++r.tries;
  if (firstTry) {
    r.won = won;
    r.lowestUnits = lowest;
  } else if (won) {
    r.wonLater = true;
  }
  // Frames and points are those of the last try.
  r.frames = gamerun;
  r.points = points;
}

bool Session::nextAdventureLevel() {
  const int was = level;
  // Runs until the level counter moves, clicking the story panel's continue once it has shown for
  // 720 frames of the win run.
  for (int n = 0; n < 3000 && level == was && !halted(); ++n) {
    if (storry == 1 && storryout == 0 && winrun >= 720) click(storyContinue.x, storyContinue.y);
    else frame();
  }
  if (level == was) {
    if (error_.empty()) error_ = "the story panel never let the adventure go on";
    return false;
  }
  // A level past 120 means the adventure is over, so the call returns false after the outro. The
  // caller tells success from failure with outroSeen() and atMenu().
  if (level > 120) {
    outroSeen_ = waitForScreen(storyoutro, 100);
    if (outroSeen_) waitFor("the menu after the outro", 1500, menuReady);
    return false;
  }
  // The next level of the chapter is set up in place; a chapter's end fades out to the map.
  if (show == game && fade != out) return true;
  if (!waitForScreen(adventuremap, 100)) return false;
  for (int i = 0; i < 5; ++i) frame();
  click(mapStart.x, mapStart.y);
  return waitFor("the level", 100, [] { return show == game; });
}

bool Session::retryAdventure() {
  // A lose run of at least 12 means the lose panel is up.
  if (!waitFor("the lose panel", 100, [] { return loserun >= 12; })) return false;
  // Whether tries remain is read before the button is clicked.
  const bool again = playertrialsad[aktplayer] > 0;
  click(losePanelButton.x, losePanelButton.y);
  if (again) return waitFor("the level again", 10, [] { return loserun == 0 && show == game; });
  // With no tries left the button leads to the menu; the result is false either way.
  waitFor("the menu", 100, [] { return show == menu; });
  return false;
}

bool Session::leaveSingle(const Record& r) {
  // An endless level still running can only be left through the in-game menu, which ends on the
  // main menu; startSingle then passes the resume dialog.
  if (r.kind == Kind::endless && loserun == 0) {
    click(menuButton.x, menuButton.y);
    if (!waitFor("the in-game menu", 50, [] { return ingameshow == popingame && popupReady(); })) return false;
    click(ingameExit.x, ingameExit.y);
    return waitForScreen(menu, 100) && waitFor("the menu", 100, menuReady);
  }
  if (winrun > 0) {
    // The click is made only after the win run passes 100.
    if (!waitFor("the end of the win emblem", 200, [] { return winrun > 100; })) return false;
    click(winClick.x, winClick.y);
  } else {
    if (!waitFor("the lose panel", 100, [] { return loserun >= 12; })) return false;
    click(losePanelButton.x, losePanelButton.y);
  }
  return waitForScreen(singlemap, 100);
}

}  // namespace ap
