/*
 * Gives the gameplay image globals small white images on the null backend so drawing code can run
 * in tests, and filters the draw log by image. setUpLevelImages resets backend state and globals
 * before it creates the images, so the reset cannot wipe them. It ends by choosing player 1 and a
 * temporary user folder.
 */
#include "gameplay/level_images.h"

#include "core/butt.h"
#include "core/logo.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "gameplay/gamestuff.h"
#include "platform/globals.h"
#include "support/temp_home.h"

namespace pmtest {

using pm::gfx::Image;

static Image solid(int w, int h) {
  // Every pixel is 0xffffffff, and the size is widened to size_t before multiplying.
  return pm::gfx::createImage(w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, 0xffffffffu));
}

static Image centred(int w, int h) {
  Image img = solid(w, h);
  // The handle is moved to the centre, so draws are placed by their middle.
  pm::gfx::midHandle(img);
  return img;
}

void setUpLevelImages() {
  pm::gfx::init(pm::gfx::Backend::null);
  pm::resetglobals();
  pm::gfx::resetState();
  using namespace pm;
  for (Image* img : {&ddchain, &ddglowstar, &ddflash, &ddflashexpl, &ddblack, &ddcannon, &ddtail, &ddtail2,
                     &ddtimer, &ddtimerarrow, &ddtimerfill, &ddpubomb, &ddbombflare, &ddpuframe, &ddplaysign,
                     &ddlogoglow})
    *img = centred(16, 16);
  ddcoll = solid(4, 4);
  for (int c = 1; c <= 9; ++c)
    for (auto* table : {&ddgl, &ddglo, &dddirt, &ddcolor, &ddarrow, &ddglowstarcolor}) (*table)[c] = centred(8, 8);
  for (int k = 1; k <= 5; ++k) {
    ddpuempty[k] = centred(50, 50);
    ddpufill[k] = centred(50, 50);
    ddpucoll[k] = centred(20, 20);
  }
  for (int c = 1; c <= 10; ++c) ddpatt[c] = centred(72, 72);
  // The stone sheets keep their corner handle.
  for (int s = 1; s <= 4; ++s) ddstones[s] = solid(720, 158);
  aktplayer = 1;
  playerset[1] = 1;
  // Saves made by the code under test land in a folder of the test's own.
  userpath = makeTempDir("user") + "/";
}

std::vector<pm::gfx::DrawRecord> drawsOf(Image img) {
  std::vector<pm::gfx::DrawRecord> out;
  for (const auto& d : pm::gfx::drawLog())
    if (d.image == img) out.push_back(d);
  return out;
}

}  // namespace pmtest
