/*
 * Builds the DialogFrameTest fixture: a null-backend screen, a fresh user folder, 40 x 20 pictures
 * for buttons 1 to 45, and fonts 1, 2 and 5 whose glyphs sit at fixed offsets in their sheets. A
 * test puts the pointer with pointat, click or hold, runs one frame of a dialog function with
 * frame(), and then reads the draw log of that frame back as texts or as the draws of one image.
 * Sound checks go through listen, which loads the one sound to watch, followed by heard, which
 * reports and clears a started channel. SetUp must run before any helper, because it resets the
 * globals the helpers write to.
 */
#include "dialogframe.h"

#include "core/butt.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/inputter.h"
#include "core/pellomira.h"
#include "core/popup.h"
#include "platform/globals.h"
#include "support/temp_home.h"

namespace pmtest {

namespace {

constexpr int glyphstep = 10;  // glyph c sits at x 10 c in every font sheet
constexpr int dialogfonts[] = {1, 2, 5};

// Maps a dialog font number to the global image of its sheet; any other number yields null, so it
// is only called with members of dialogfonts.
pm::gfx::Image* sheet(int font) {
  switch (font) {
    case 1: return &pm::ddfont1;
    case 2: return &pm::ddfont2;
    case 5: return &pm::ddfont5;
    default: return nullptr;
  }
}

// Returns 0 for any image that is not one of the three font sheets, which lets texts() skip
// pictures and buttons.
int fontof(pm::gfx::Image img) {
  for (int f : dialogfonts)
    if (*sheet(f) == img) return f;
  return 0;
}

}  // namespace

void DialogFrameTest::SetUp() {
  pm::resetglobals();
  pm::gfx::init(pm::gfx::Backend::null);
  pm::userpath = makeTempDir("dialogs") + "/";

  // Each button gets a centred 40 x 20 picture, so a click on a button's centre lands inside it.
  for (int id = 1; id <= 45; ++id) pm::ddbutt[id] = picture(40, 20);
  pm::ddcoll = pm::gfx::createImage(1, 1, {0xffffffff});

  // Every glyph is 10 pixels wide; its code can be read back from where its sheet was drawn.
  for (int f : dialogfonts) {
    *sheet(f) = pm::gfx::createImage(4, 4, std::vector<uint32_t>(16, 0xffffffff));
    for (int c = 0; c <= 255; ++c) {
      pm::letterx1(f, c) = glyphstep * c;
      pm::lettery1(f, c) = 0;
      // The drawn width is 8, but letterw2 is the 10-pixel step that texts() uses to find the next
      // glyph of the same run.
      pm::letterw(f, c) = 8;
      pm::letterh(f, c) = 10;
      pm::letterw2(f, c) = glyphstep;
    }
  }

  pm::show = pm::menu;
  pm::fade = pm::in;
  pm::pause = -1;
  pm::layer = pm::layer2;
  pm::soundlaut = 160;
  pm::frame = 1;
  // The tests start with the pointer at the corner and no press.
  pointat(0, 0);
}

void DialogFrameTest::TearDown() {
  pm::gfx::shutdown();
  pm::resetglobals();
}

pm::gfx::Image DialogFrameTest::picture(int w, int h) {
  pm::gfx::Image img =
      pm::gfx::createImage(w, h, std::vector<uint32_t>(static_cast<size_t>(w * h), 0xffffffff));
  pm::gfx::midHandle(img);
  return img;
}

// Puts pop-up id at full opacity, 16, and direction 1, the state in which showingamemenu draws it
// as open.
void DialogFrameTest::openpopup(int id) {
  pm::ingame = 16;
  pm::ingamedir = 1;
  pm::ingameshow = id;
}

void DialogFrameTest::pointat(int x, int y) {
  pm::mx = x;
  pm::my = y;
  pm::fireleft = 0;
}

void DialogFrameTest::click(int x, int y) {
  pointat(x, y);
  pm::fireleft = 1;
}

void DialogFrameTest::hold(bool down) { pm::leftdown = down ? 1 : 0; }

void DialogFrameTest::frame(int (*dialog)()) {
  pm::gfx::cls();
  pm::gfx::setAlpha(1);
  dialog();
}

void DialogFrameTest::listen(int id) {
  // Blanking the sound loaded earlier means only the sound now being watched can start a channel.
  if (listening_ != 0) pm::sound[listening_] = 0;
  data.writeWav("sound.wav", 441);
  pm::sound[id] = pm::audio::loadSound(data.root() + "/sound.wav", false);
  listening_ = id;
  // Clearing the channel means heard() reports only starts that happen after this call.
  pm::soundchannel = 0;
}

// Reads and clears the channel, so each start is reported once.
bool DialogFrameTest::heard() {
  const bool started = pm::soundchannel != 0;
  pm::soundchannel = 0;
  return started;
}

std::vector<DrawnText> DialogFrameTest::texts() const {
  std::vector<DrawnText> out;
  int nextx = 0;
  for (const auto& d : pm::gfx::drawLog()) {
    const int font = fontof(d.image);
    if (font == 0) continue;
    const int left = d.clip.x;
    // The sheet is drawn 10 c pixels left of the glyph's clip, so for 'A' (65) clipped at x 100
    // the sheet lies at -550, and (100 + 550) / 10 gives 65 back.
    const int code = (left - static_cast<int>(d.x)) / glyphstep;
    // A new text begins when the font or the top edge changes or when a glyph does not start where
    // the last one ended; "Hi" clipped at 200 and 210 forms one text.
    if (out.empty() || out.back().font != font || out.back().y != d.clip.y || left != nextx)
      out.push_back({font, left, d.clip.y, ""});
    out.back().text += static_cast<char>(code);
    nextx = left + pm::letterw2(font, code);
  }
  return out;
}

// Matches images by identity, so only draws of that very image are returned.
std::vector<pm::gfx::DrawRecord> DialogFrameTest::draws(pm::gfx::Image img) const {
  std::vector<pm::gfx::DrawRecord> out;
  for (const auto& d : pm::gfx::drawLog())
    if (d.image == img) out.push_back(d);
  return out;
}

}  // namespace pmtest
