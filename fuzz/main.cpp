// libFuzzer's entry points. One program serves every target; PM_FUZZ_TARGET names the one to
// run (scripts/fuzz sets it). With no or an unknown name it lists the targets and ends.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "mutate.h"
#include "sandbox.h"
#include "targets.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

const pmfuzz::Target* chosen = nullptr;

void listTargets(std::FILE* out) {
  for (const pmfuzz::Target& t : pmfuzz::targets()) std::fprintf(out, "%-22s %s\n", t.name, t.reads);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const char* name = std::getenv("PM_FUZZ_TARGET");
  chosen = name ? pmfuzz::findTarget(name) : nullptr;
  if (!chosen) {
    bool asked = name && std::string(name) == "list";
    if (!asked) std::fprintf(stderr, "Set PM_FUZZ_TARGET to one of:\n");
    listTargets(asked ? stdout : stderr);
    std::exit(asked ? 0 : 2);
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  // Nothing the game does may reach the real user's folders.
  setenv("HOME", pmfuzz::sandbox().c_str(), 1);
  setenv("XDG_DATA_HOME", pmfuzz::sandbox().c_str(), 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  chosen->run(data, size);
  return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  if (chosen->fieldRows) return pmfuzz::mutateFieldRows(data, size, maxSize, seed);
  return LLVMFuzzerMutate(data, size, maxSize);
}
