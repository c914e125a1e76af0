#include "family.h"

namespace dg {

static std::vector<Family>& registry() {
  static std::vector<Family> r;
  return r;
}

bool registerFamily(const Family& f) {
  registry().push_back(f);
  return true;
}

const std::vector<Family>& families() { return registry(); }

}  // namespace dg
