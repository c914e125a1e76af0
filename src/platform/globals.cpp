/*
 * Collects module reset functions and runs them in the order they were registered.
 */
#include "platform/globals.h"

#include <vector>

namespace pm {
namespace {

std::vector<ResetFn>& resets() {
  // Built on first use, so it is ready whatever order statics initialise in.
  static std::vector<ResetFn> r;
  return r;
}

}  // namespace

bool registerReset(ResetFn fn) {
  resets().push_back(fn);
  return true;
}

void resetglobals() {
  for (ResetFn fn : resets()) fn();
}

}  // namespace pm
