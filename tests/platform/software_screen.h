#pragma once
// Tests that draw real pixels: fresh globals and an open software screen, cleared.
#include <gtest/gtest.h>

#include "platform/globals.h"
#include "platform/gfx.h"

namespace pmtest {

class SoftwareScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    pm::resetglobals();
    pm::gfx::init(pm::gfx::Backend::software);
    ASSERT_TRUE(pm::gfx::openDisplay(false));
    pm::gfx::cls();
  }
  void TearDown() override { pm::gfx::shutdown(); }
};

}  // namespace pmtest
