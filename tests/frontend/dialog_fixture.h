#pragma once
// A fixture for the main menu and the pop-up dialogs on the null backend: plain rectangles for
// every picture and button they draw, a 4 x 4 pointer mask, a user folder of its own, the button
// sound, and a test font whose glyph draws can be read back as texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/butt.h"
#include "core/champions.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/inputter.h"
#include "core/logo.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "gameplay/gamestuff.h"
#include "platform/gfx.h"
#include "platform/globals.h"
#include "support/datafolder.h"
#include "support/temp_home.h"

namespace pmtest {

// A text read back from the glyph draws of the test font.
struct Text {
  std::string s;
  int left = 0, y = 0, font = 0;
};

class DialogTest : public ::testing::Test {
 protected:
  static constexpr int cell = 16;   // glyph cells of the test font, side by side from code 32
  static constexpr int advance = 8;  // every glyph advances 8 pixels

  void SetUp() override {
    pm::resetglobals();
    pm::gfx::init(pm::gfx::Backend::null);
    pm::userpath = makeTempDir("dialogs") + "/";
    for (int id = 1; id <= pm::buttoncount; id++)
      if (pm::buttonhasimage(id)) pm::ddbutt[id] = rect(40, 20);
    pm::ddcoll = pm::gfx::createImage(4, 4, std::vector<uint32_t>(16, 0xffffffff));
    for (pm::gfx::Image* img : {&pm::ddingamemenu, &pm::ddquit, &pm::ddresume, &pm::ddstonesetmenu,
                                &pm::ddscoresmenu, &pm::ddscoresbar, &pm::ddwelcomesign, &pm::ddchange,
                                &pm::ddlogo, &pm::ddlogoglow})
      *img = rect(20, 10);
    pm::ddmenusign[5] = rect(300, 100);
    pm::ddmenusign[6] = rect(300, 100);
    for (int s = 1; s <= 4; s++) pm::ddstones[s] = sheet(720, 158);
    pm::ddtitleover = sheet(1024, 768);
    for (pm::gfx::Image* img : {&pm::ddloadbg1, &pm::ddloadbg2, &pm::ddloadbg3, &pm::ddloadbg4})
      *img = sheet(512, 384);
    for (int t = 1; t <= 23; t++) pm::ddmenutile[t] = rect(30, 30);
    makefont();
    data.writeWav("click.wav", 4410);
    pm::sound[pm::soundbutton1] = pm::audio::loadSound(data.root() + "/click.wav", false);
    pm::soundlaut = 160;
    pm::aktplayer = -1;  // as the settings file of a first start says
    pm::fade = pm::in;
    pm::fadecolor = 256;
    pm::pause = -1;
    pm::gfx::setColor(256, 256, 256);
  }
  void TearDown() override {
    pm::gfx::shutdown();
    pm::resetglobals();
  }

  // The helpers are public so that free functions of a test file can use them too.
 public:
  static pm::gfx::Image rect(int w, int h) {
    pm::gfx::Image img = pm::gfx::createImage(w, h, std::vector<uint32_t>(w * h, 0xffffffff));
    pm::gfx::midHandle(img);
    return img;
  }
  static pm::gfx::Image sheet(int w, int h) {
    return pm::gfx::createImage(w, h, std::vector<uint32_t>(w * h, 0xffffffff));
  }

  // Fonts 1, 2 and 5, each its own sheet: printable codes 32..127 in cells of 16 pixels.
  static void makefont() {
    for (pm::gfx::Image* f : {&pm::ddfont1, &pm::ddfont2, &pm::ddfont5}) *f = sheet(cell * 96, cell);
    for (int font : {1, 2, 5})
      for (int c = 32; c < 128; c++) {
        pm::letterx1(font, c) = cell * (c - 32);
        pm::lettery1(font, c) = 0;
        pm::letterw(font, c) = advance;
        pm::letterw2(font, c) = advance;
        pm::letterh(font, c) = cell;
      }
  }
  static int fontof(pm::gfx::Image img) {
    if (img == pm::ddfont1) return 1;
    if (img == pm::ddfont2) return 2;
    if (img == pm::ddfont5) return 5;
    return 0;
  }

  // The texts drawn since the last cls(), in drawing order: each a run of adjacent glyphs of
  // one font on one line.
  static std::vector<Text> texts() {
    std::vector<Text> out;
    int nextx = 0, lasty = 0;
    for (const pm::gfx::DrawRecord& d : pm::gfx::drawLog()) {
      const int font = fontof(d.image);
      if (font == 0) continue;
      const int code = 32 + (d.clip.x - static_cast<int>(d.x)) / cell;
      if (out.empty() || d.clip.x != nextx || d.clip.y != lasty || out.back().font != font)
        out.push_back({"", d.clip.x, d.clip.y, font});
      out.back().s += static_cast<char>(code);
      nextx = d.clip.x + advance;
      lasty = d.clip.y;
    }
    return out;
  }
  static std::vector<std::string> strings() {
    std::vector<std::string> out;
    for (const Text& t : texts()) out.push_back(t.s);
    return out;
  }
  static bool drawn(const std::string& s) {
    for (const Text& t : texts())
      if (t.s == s) return true;
    return false;
  }
  // The left edge of a text of n glyphs drawn with align 1 (left), 2 (right) or 3 (centred) at x.
  static int leftof(int x, int n, int align) {
    const int d = n * advance;
    return align == 2 ? x - d : align == 3 ? x - d / 2 : x;
  }

  // Draws of one image since the last cls().
  static std::vector<pm::gfx::DrawRecord> drawsof(pm::gfx::Image img) {
    std::vector<pm::gfx::DrawRecord> out;
    for (const pm::gfx::DrawRecord& d : pm::gfx::drawLog())
      if (d.image == img) out.push_back(d);
    return out;
  }
  static bool buttondrawn(int id, int x, int y) {
    for (const pm::gfx::DrawRecord& d : drawsof(pm::ddbutt[id]))
      if (static_cast<int>(d.x) == x && static_cast<int>(d.y) == y) return true;
    return false;
  }

  // A press of the left button in this frame with the pointer at (x, y).
  static void clickat(int x, int y) {
    pm::mx = x;
    pm::my = y;
    pm::fireleft = 1;
  }
  static void pointat(int x, int y) {
    pm::mx = x;
    pm::my = y;
    pm::fireleft = 0;
  }
  // True once when an effect started since the last call.
  static bool soundstarted() {
    const bool started = pm::soundchannel != 0;
    pm::soundchannel = 0;
    return started;
  }
  // One frame of the pop-up layer, as a host screen with a pop-up open runs it at its end.
  static void popupframe() {
    pm::gfx::cls();
    pm::layer = pm::layer2;
    pm::gfx::setAlpha(1);
    pm::showingamemenu();
  }
  // A named current player in slot p.
  static void makeplayer(int p, const std::string& name) {
    pm::player[p] = name;
    pm::aktplayer = p;
  }

 protected:
  TempData data;
};

}  // namespace pmtest
