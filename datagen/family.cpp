/*
 * Keeps the process-wide list of registered families and a mutex-guarded list of failure messages
 * that generation jobs on any thread append to.
 */
#include "family.h"

#include <mutex>

namespace dg {

// A function-local static, so it exists before other files' static initializers register into it.
static std::vector<Family>& registry() {
  static std::vector<Family> r;
  return r;
}

bool registerFamily(const Family& f) {
  registry().push_back(f);
  return true;
}

const std::vector<Family>& families() { return registry(); }

static std::mutex failureMutex;
static std::vector<std::string> failures;

void failGeneration(const std::string& what) {
  std::lock_guard<std::mutex> lock(failureMutex);
  failures.push_back(what);
}

std::vector<std::string> generationFailures() {
  std::lock_guard<std::mutex> lock(failureMutex);
  return failures;
}

}  // namespace dg
