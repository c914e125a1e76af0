#pragma once
// Runs independent pieces of work on all cores.
#include <sched.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace dg {

// The cores this process may run on (fewer than the machine's under taskset or a CPU quota).
inline unsigned usableCores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

// Calls fn(i) for i in 0..n-1, one worker per usable core; returns when all are done.
// Pieces are taken in index order, so put the longest first.
template <typename Fn>
void parallelFor(size_t n, Fn fn) {
  std::atomic<size_t> next{0};
  unsigned workers = usableCores();
  workers = static_cast<unsigned>(std::min<size_t>(workers, std::max<size_t>(n, 1)));
  std::vector<std::thread> pool;
  for (unsigned w = 0; w < workers; ++w)
    pool.emplace_back([&] {
      for (size_t i; (i = next++) < n;) fn(i);
    });
  for (auto& t : pool) t.join();
}

}  // namespace dg
