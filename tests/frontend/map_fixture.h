#pragma once
// The dialog fixture plus what the map and story screens draw: the map images as plain
// rectangles, the pointer mask of the level fan, and fonts 3 and 7 so that every text of these
// screens reads back.
#include <string>
#include <vector>

#include "frontend/dialog_fixture.h"
#include "frontend/singlemap.h"

namespace pmtest {

class MapTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    for (pm::gfx::Image* f : {&pm::ddfont3, &pm::ddfont7}) *f = sheet(cell * 96, cell);
    for (int font : {3, 7})
      for (int c = 32; c < 256; c++) {
        pm::letterx1(font, c) = cell * ((c - 32) % 96);
        pm::lettery1(font, c) = 0;
        pm::letterw(font, c) = advance;
        pm::letterw2(font, c) = advance;
        pm::letterh(font, c) = cell;
      }
    pm::ddcoll2 = pm::gfx::createImage(2, 2, std::vector<uint32_t>(4, 0xffffffff));
    pm::ddsinglemap = sheet(1024, 768);
    pm::ddadventuremap = sheet(1024, 768);
    for (int n = 1; n <= 12; n++) {
      pm::ddmapfull[n] = rect(220, 120);
      pm::ddmap[n] = rect(220, 120);
    }
    for (int i = 1; i <= pm::mapspokes; i++) {
      pm::ddfaecher[i] = rect(40, 300);
      pm::ddmapblip[i] = rect(60, 60);
      pm::ddmapfit[i] = rect(60, 60);
    }
    for (pm::gfx::Image* img : {&pm::ddmapblend, &pm::ddsingleperg, &pm::ddstange, &pm::ddhook})
      *img = rect(30, 30);
  }

 public:
  static int anyfont(pm::gfx::Image img) {
    if (img == pm::ddfont3) return 3;
    if (img == pm::ddfont7) return 7;
    return fontof(img);
  }
  // Texts of fonts 1, 2, 3, 5 and 7 with the alpha they were drawn at.
  struct AlphaText {
    std::string s;
    int left = 0, y = 0, font = 0;
    float alpha = 0;
  };
  static std::vector<AlphaText> alltexts() {
    std::vector<AlphaText> out;
    int nextx = 0, lasty = 0;
    for (const pm::gfx::DrawRecord& d : pm::gfx::drawLog()) {
      const int font = anyfont(d.image);
      if (font == 0) continue;
      const int code = 32 + (d.clip.x - static_cast<int>(d.x)) / cell;
      if (out.empty() || d.clip.x != nextx || d.clip.y != lasty || out.back().font != font)
        out.push_back({"", d.clip.x, d.clip.y, font, d.a});
      out.back().s += static_cast<char>(code);
      nextx = d.clip.x + advance;
      lasty = d.clip.y;
    }
    return out;
  }
  // The text drawn at top edge y (the first one), "" when none.
  static std::string textat(int y, float* alpha = nullptr) {
    for (const AlphaText& t : alltexts())
      if (t.y == y) {
        if (alpha) *alpha = t.alpha;
        return t.s;
      }
    return "";
  }
  static bool shown(const std::string& s) {
    for (const AlphaText& t : alltexts())
      if (t.s == s && t.alpha > 0) return true;
    return false;
  }
};

}  // namespace pmtest
