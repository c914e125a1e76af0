// Test entry: every test runs headless, silent and against temporary user folders.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/temp_home.h"

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  pmtest::useTemporaryHome();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
