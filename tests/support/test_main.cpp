// Test entry: every test runs headless, silent and against temporary user folders.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

#include "support/temp_home.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  bool deathTestChild = false;
  for (int i = 1; i < argc; ++i)
    deathTestChild |= std::string_view(argv[i]).starts_with("--gtest_internal_run_death_test");
  pmtest::useTemporaryHome(deathTestChild);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
