/*
 * Appends one line per frame-loop pass to the file named by PELLOMIRA_FRAMELOG. passStarts and
 * passEnds bracket a pass, and all four calls do nothing while no file is open.
 */
#include "core/framelog.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/fader.h"
#include "core/popup.h"

namespace pm::framelog {

namespace {

using Clock = std::chrono::steady_clock;

std::FILE* file = nullptr;
Clock::time_point started{};
Clock::time_point previous{};
int lines = 0;

long long micros(Clock::duration d) {
  return std::chrono::duration_cast<std::chrono::microseconds>(d).count();
}

}  // namespace

void open() {
  const char* path = std::getenv("PELLOMIRA_FRAMELOG");
  // A second open keeps the file already open; an unset or empty variable writes nothing.
  if (file || !path || !*path) return;
  file = std::fopen(path, "w");
}

void passStarts() {
  if (!file) return;
  previous = started;
  started = Clock::now();
}

void passEnds() {
  if (!file) return;
  const auto now = Clock::now();
  // The first pass has no earlier start, so its interval is logged as 0.
  const long long interval = previous == Clock::time_point{} ? 0 : micros(started - previous);
  std::fprintf(file, "%d %d %lld %lld %d\n", frame, show, micros(now - started), interval, ingameshow);
  // A measuring run usually ends by a signal: keep what was logged on disk.
  if (++lines % 40 == 0) std::fflush(file);
}

void close() {
  if (file) std::fclose(file);
  file = nullptr;
}

}  // namespace pm::framelog
