// The window backend and the window services under SDL's dummy video driver.
#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/globals.h"
#include "platform/gfx.h"
#include "platform/icon.h"
#include "platform/input.h"
#include "platform/os.h"
#include "support/temp_home.h"

using namespace pm::gfx;

TEST(Window, OpensReopensAndKeepsItsImages) {
  pm::resetglobals();
  init(Backend::window);
  setCaption("Pellomira - The silent shore");
  ASSERT_TRUE(openDisplay(false)) << SDL_GetError();
  auto* w = static_cast<SDL_Window*>(window());
  ASSERT_NE(w, nullptr);
  EXPECT_STREQ(SDL_GetWindowTitle(w), "Pellomira - The silent shore");
  EXPECT_FALSE(isFullscreen());

  Image img = createImage(4, 4, std::vector<uint32_t>(16, 0x00ff00ff));
  cls();
  drawImage(img, 10, 10);
  flip();
  EXPECT_TRUE(drawLog().empty()) << "the window records only when asked";

  ASSERT_TRUE(openDisplay(true));  // the full-screen switch keeps window and textures
  EXPECT_TRUE(isFullscreen());
  EXPECT_EQ(window(), w);
  EXPECT_TRUE(valid(img));
  setRecording(true);
  cls();
  drawImage(img, 10, 10);
  EXPECT_EQ(drawLog().size(), 1u);
  flip();
  ASSERT_TRUE(openDisplay(false));

  pm::os::setWindowIcon(pmtest::dataRoot() + "/icon.ico");  // ignored when missing
  pm::os::enableMinimize();
  pm::os::minimiseWindow();
  hideSystemPointer();
  pm::input::pump();
  shutdown();
  EXPECT_EQ(window(), nullptr);
  EXPECT_FALSE(valid(img));
}

TEST(Window, GeneratedIconHoldsAPicture) {
  std::ifstream in(pmtest::dataRoot() + "/icon.ico", std::ios::binary);
  if (!in) GTEST_SKIP() << "no generated data";
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  ASSERT_TRUE(pm::os::detail::decodeIcon(bytes, w, h, pixels));
  EXPECT_EQ(w, h);
  EXPECT_GE(w, 32);
  int opaque = 0;
  for (uint32_t p : pixels) opaque += (p & 0xff) >= 128;
  EXPECT_GT(opaque, w * h / 10);
}
