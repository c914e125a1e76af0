#include "platform/timer.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/globals.h"

using pm::timer::Pacer;

namespace {

constexpr uint64_t ms = 1000000;  // nanoseconds
constexpr uint64_t period = 25 * ms;

// A clock that moves only when the pacer sleeps or the test says a frame took time.
struct FakeTime {
  uint64_t now = 1000 * ms;
  std::vector<uint64_t> sleeps;
  Pacer pacer{40, [this] { return now; },
              [this](uint64_t ns) {
                sleeps.push_back(ns);
                now += ns;
              }};
};

}  // namespace

TEST(Pacer, WaitsForEachTickOfTheGrid) {
  pm::resetglobals();
  FakeTime t;
  uint64_t start = t.now;
  for (int frame = 1; frame <= 4; ++frame) {
    t.now += 5 * ms;  // a quick frame
    t.pacer.wait();
    EXPECT_EQ(t.now, start + frame * period);
  }
  EXPECT_EQ(t.pacer.ticks(), 4u);
}

TEST(Pacer, DropsTicksMissedBySlowFrame) {
  pm::resetglobals();
  FakeTime t;
  uint64_t start = t.now;
  t.pacer.wait();  // tick 1
  t.now = start + 3 * period + period / 2;  // a frame that ran past ticks 2 and 3
  t.sleeps.clear();
  t.pacer.wait();  // a tick passed since the last wait: no sleep
  EXPECT_TRUE(t.sleeps.empty());
  EXPECT_EQ(t.now, start + 3 * period + period / 2);
  t.pacer.wait();  // no catch-up: the next wait sleeps until tick 4
  EXPECT_EQ(t.now, start + 4 * period);
  t.pacer.wait();
  EXPECT_EQ(t.now, start + 5 * period);
  EXPECT_EQ(t.pacer.ticks(), 4u);
}

TEST(Pacer, ShortSleepsAreRepeated) {
  pm::resetglobals();
  uint64_t now = 0;
  int calls = 0;
  Pacer p(40, [&] { return now; }, [&](uint64_t ns) { now += ns / 2 + 1; ++calls; });
  p.wait();
  EXPECT_GE(now, period);
  EXPECT_GT(calls, 1);
}

TEST(Millisecs, Advances) {
  uint32_t a = pm::timer::millisecs();
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  EXPECT_GE(pm::timer::millisecs() - a, 2u);
}

TEST(Millisecs, AReplacedClockIsReadUntilTheRealOnesAreBack) {
  pm::timer::setClockSource([]() -> uint64_t { return 4242; });
  EXPECT_EQ(pm::timer::millisecs(), 4242u);
  EXPECT_EQ(pm::timer::systemNanos(), 4242u);
  pm::timer::setClockSource(nullptr);
  EXPECT_GT(pm::timer::systemNanos(), 1000000000ull * 1000000000ull) << "the wall clock is past 2001";
  EXPECT_LT(pm::timer::millisecs(), 4242u * 1000) << "the real clock counts from the program's start";
}
