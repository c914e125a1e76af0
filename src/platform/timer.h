#pragma once
// The frame pacer and the millisecond clock.
#include <cstdint>
#include <functional>

namespace pm::timer {

// Milliseconds since the program started.
uint32_t millisecs();
// The system clock (wall time) in nanoseconds since 1970: a different value at every start.
uint64_t systemNanos();
// Replaces both clocks above by one source, in milliseconds for millisecs() and as it is for
// systemNanos() (nullptr: the real clocks again). The game seeds its random numbers from them,
// so a scripted run that fixes them repeats exactly.
void setClockSource(uint64_t (*source)());

// Waits for the next tick of a fixed rate. A frame that overran skips the ticks it missed:
// there is never more than one wait satisfied per tick and never any catch-up.
class Pacer {
 public:
  using Clock = std::function<uint64_t()>;          // nanoseconds, monotonic
  using Sleeper = std::function<void(uint64_t)>;    // sleep this many nanoseconds
  explicit Pacer(int hz);
  Pacer(int hz, Clock clock, Sleeper sleeper);
  void wait();
  uint64_t ticks() const { return ticks_; }

 private:
  uint64_t period_;
  uint64_t next_ = 0;
  uint64_t ticks_ = 0;
  Clock clock_;
  Sleeper sleeper_;
};

}  // namespace pm::timer
