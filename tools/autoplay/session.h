#pragma once
// The real game, started on the null backend in a user folder of its own and played with the
// mouse: every step below is a click (or a few typed letters for the player's name) at the
// place where a person would click, and frames of the real frame loop in between. The session
// reads the game's globals to see the screen; it writes into them only through that input.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "autoplay/record.h"

namespace pmtest {
class GameHarness;
}

namespace ap {

class Session {
 public:
  // programFolder holds dataEN/ and icon.ico. The seed fixes the clock the game draws its own
  // random seeds from, so the same seed plays the same game.
  Session(const std::string& programFolder, uint32_t seed);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool hasData() const;
  // Puts a player file into the fresh user folder before the game starts, written by the game's
  // own player-file writer: a player named "Autoplay" whose adventure has reached adlevel (121:
  // finished, so every single level is open). Without it the game starts as on a first start.
  void preparePlayer(int adlevel);
  // Starts the game and waits for the main menu; false when it never comes.
  bool toMenu();

  // ---- roads through the screens; each returns false when the screen it waits for never comes
  // A new player: the adventure sign, a typed name, OK; the sign again, the story intro skipped.
  bool startNewAdventure();
  // The adventure sign, the resume dialog's continue, the adventure map's start.
  bool continueAdventure();
  // The single-games sign (and, after an endless game left from its menu, the resume dialog's
  // new game) to the single-game map, then the stone of spoke i, ring j.
  bool startSingle(int spoke, int ring);

  // ---- levels
  // Plays the level on the screen until it is won or lost (or, with endlessFrames > 0, until it
  // has run that many frames). Adds to the record; leaves the level screen as it ended.
  void playLevel(Record& r, int endlessFrames = 0);
  // After an adventure win: the story panel's continue; true when the next level is running
  // on the level screen (either set up in place or started from the adventure map). After the
  // last level it runs the story outro to the menu and returns false.
  bool nextAdventureLevel();
  // After an adventure loss: retry while tries are left (true), else leave to the menu.
  bool retryAdventure();
  // After a single level: won, a click ends the win sequence; lost, the lose panel's button;
  // endless, the in-game menu's exit. Ends on the single-game map or the main menu.
  bool leaveSingle(const Record& r);

  // Every click of the session, by the frame count at which it was made; replay() starts the
  // game afresh and makes the same clicks at the same frames up to untilFrame, so a run
  // repeats without the player (and without its trials).
  struct Click {
    long frame;
    int x, y;
  };
  const std::vector<Click>& clicks() const { return clicks_; }
  bool replay(const std::vector<Click>& clicks, long untilFrame);

  bool atMenu() const;
  bool outroSeen() const { return outroSeen_; }
  long framesRun() const { return frames_; }
  std::string error() const { return error_; }

 private:
  void frame();
  bool halted();
  void click(int x, int y);
  bool waitFor(const char* what, int limit, bool (*done)());
  bool waitForScreen(int screen, int limit);
  void closeHelp();

  std::unique_ptr<pmtest::GameHarness> game_;
  std::vector<Click> clicks_;
  long frames_ = 0;
  bool outroSeen_ = false;
  std::string error_;
};

}  // namespace ap
