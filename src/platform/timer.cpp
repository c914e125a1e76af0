#include "platform/timer.h"

#include <SDL.h>

#include <chrono>
#include <ctime>
#include <thread>

namespace pm::timer {

namespace {

const auto programStart = std::chrono::steady_clock::now();

uint64_t performanceNanos() {
  static const uint64_t frequency = SDL_GetPerformanceFrequency();
  uint64_t counter = SDL_GetPerformanceCounter();
  // Split to keep the multiplication inside 64 bits.
  return counter / frequency * 1000000000ull + counter % frequency * 1000000000ull / frequency;
}

void sleepNanos(uint64_t ns) { std::this_thread::sleep_for(std::chrono::nanoseconds(ns)); }

uint64_t (*clockSource)() = nullptr;

}  // namespace

void setClockSource(uint64_t (*source)()) { clockSource = source; }

uint32_t millisecs() {
  if (clockSource) return static_cast<uint32_t>(clockSource());
  auto elapsed = std::chrono::steady_clock::now() - programStart;
  return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

uint64_t systemNanos() {
  if (clockSource) return clockSource();
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  return static_cast<uint64_t>(ts.tv_sec) * 1000000000ull + static_cast<uint64_t>(ts.tv_nsec);
}

Pacer::Pacer(int hz) : Pacer(hz, performanceNanos, sleepNanos) {}

Pacer::Pacer(int hz, Clock clock, Sleeper sleeper)
    : period_(1000000000ull / static_cast<uint64_t>(hz > 0 ? hz : 1)),
      clock_(std::move(clock)),
      sleeper_(std::move(sleeper)) {
  next_ = clock_() + period_;
}

// The ticks lie on a fixed grid. When a tick passed since the previous wait, the wait returns at
// once; several missed ticks still satisfy only this one wait (the rest are dropped). Otherwise
// it sleeps until the next tick.
void Pacer::wait() {
  uint64_t now = clock_();
  if (now >= next_) {
    uint64_t missed = (now - next_) / period_;
    next_ += (missed + 1) * period_;
  } else {
    while (now < next_) {
      sleeper_(next_ - now);
      now = clock_();
    }
    next_ += period_;
  }
  ++ticks_;
}

}  // namespace pm::timer
