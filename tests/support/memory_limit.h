#pragma once
// A cap on how much more address space a (child) process may take, so that a test sees an
// allocation a file should never cause as a failure instead of as a slow, swapping machine.
#include <sys/resource.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

namespace pmtest {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kAddressSanitizer = true;
#else
inline constexpr bool kAddressSanitizer = false;
#endif
#else
inline constexpr bool kAddressSanitizer = false;
#endif

// Lets the calling process map at most `bytes` beyond what it has mapped now. Under
// AddressSanitizer, whose shadow memory needs terabytes of address space, nothing is limited
// and false comes back.
inline bool limitAddressSpaceGrowth(size_t bytes) {
  if (kAddressSanitizer) return false;
  size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  if (pages == 0) return false;
  rlimit limit;
  limit.rlim_cur = limit.rlim_max = pages * static_cast<size_t>(sysconf(_SC_PAGESIZE)) + bytes;
  return setrlimit(RLIMIT_AS, &limit) == 0;
}

}  // namespace pmtest
