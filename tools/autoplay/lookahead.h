#pragma once
// Trying a shot before firing it. The game keeps its board in global tables; a look-ahead copies
// every table the cannon and the board rules can touch, runs those two steps of the level frame
// (`drawcannon`, then `rechnestones`) for as many frames as the shot takes, reads the board and
// puts every table back exactly as it was, the random generator's state included. Nothing of a
// trial reaches the running game: no sound plays, and the next frame of the game sees the board
// the player sees.
#include <memory>

namespace ap {

// What one shot did on the live tables.
struct ShotRun {
  int frames = 0;        // frames the shot kept the board busy, a scroll included
  bool settled = false;  // the board came to rest with a stone loaded within the limit
};

// Every table a shot can change, taken when made and put back by restore() (or when destroyed).
class Snapshot {
 public:
  Snapshot();
  ~Snapshot();
  Snapshot(const Snapshot&) = delete;
  Snapshot& operator=(const Snapshot&) = delete;
  void restore() const;

 private:
  struct Tables;
  std::unique_ptr<Tables> t_;
};

// The longest a trial runs before it gives up waiting for rest.
constexpr int trialFrameLimit = 400;

// Fires the loaded stone into column x on the live tables and runs the board until it is at
// rest with a new stone loaded. The caller owns the Snapshot that puts everything back.
ShotRun runShot(int x);

}  // namespace ap
