// Composites for people to look at: generated images drawn where the game's code draws them, for
// the screens that no screenshot test of the game shows (the puzzle board with its target cells,
// the win emblem, the menu's and the maps' help pictures, the story panel's cards). The game's own
// screenshot tests draw the rest (level, lose and pause screens, the menu and every dialog, both
// maps, the loading screen, the picture board). `datagen --sheet` writes these next to the
// contact sheets.
#include <functional>
#include <string>
#include <vector>

#include "family.h"
#include "families/ui/scene.h"

namespace dg::ui {
namespace {

std::string g(const std::string& n) { return "dataEN/game/" + n + ".png"; }
std::string uiPath(const std::string& n) { return "dataEN/UI/" + n + ".png"; }

// A stone of the sheet drawn as the game draws it: its cell through a 72 x 79 clip window.
void stone(Scene& s, int set, int t, double x, double y) {
  Draw d;
  d.topLeft = true;
  d.clip = true;
  for (int copy = 0; copy < (t == 10 ? 2 : 1); ++copy) {
    double up = copy * 8;
    d.cx = x - 36;
    d.cy = y - 36 - up;
    d.cw = 72;
    d.ch = 79;
    s.image(g("stones" + std::to_string(set) + "2"), x - 36 - 72 * (t - 1), y - 36 - up, d);
  }
}

// The level's frame: the four sides of gameui around the board.
void frame(Scene& s) {
  const double rects[4][4] = {{0, 0, 300, 768}, {300, 0, 724, 100}, {300, 668, 724, 100}, {924, 100, 100, 668}};
  for (auto& r : rects) {
    Draw d;
    d.topLeft = true;
    d.clip = true;
    d.cx = r[0];
    d.cy = r[1];
    d.cw = r[2];
    d.ch = r[3];
    s.image(g("gameui"), 0, 0, d);
  }
}

// A puzzle level: anchors and a few rows of stones, and below them a target cell of every colour
// and the forbidden one, as ghosts at half alpha, one glinting.
void puzzleLevel(const std::string& dir, const std::string& out) {
  Scene s(dir);
  s.backdrop("b3", 0.4);
  for (int row = 0; row < 4; ++row) {
    for (int x = row % 2 ? 337 : 301; x <= 949; x += 72) {
      int col = (x - 265) / 36;
      stone(s, 2, row == 0 ? 10 : 1 + (col * 2 + row * 5) % 9, x, 30 + 36 * row);
    }
  }
  int c = 1;
  for (int x = 337; x <= 913 && c <= 10; x += 72, ++c) {
    int y = 30 + 36 * 7 + (c % 2 ? 0 : 36);
    Draw ghost;
    ghost.alpha = 0.5;
    s.image(g("patt" + std::to_string(c)), x, y + 4, ghost);
    if (c == 3) {
      Draw glint;
      glint.additive = true;
      glint.alpha = 0.8;
      s.image(g("patt" + std::to_string(c)), x, y + 4, glint);
    }
  }
  s.image(g("cannon"), 589, 684);
  stone(s, 2, 4, 589, 666);
  frame(s);
  s.text("Puzzles #2", 128, 38, 3, 5);
  s.text("Level 3", 128, 83, 3, 7);
  s.write(out);
}

// The win emblem over its glow.
void winEmblem(const std::string& dir, const std::string& out) {
  Scene s(dir);
  s.backdrop("b7", 0.9);
  frame(s);
  Draw glow;
  glow.rotation = 20;
  glow.sx = glow.sy = 0.6;
  s.image("dataEN/UI/logoglow.png", 624, 560, glow);
  s.image(g("winsign"), 624, 560);
  s.write(out);
}

// A help picture over what lies behind it, with its close button.
void helpPicture(const std::string& dir, const std::string& out, const std::function<void(Scene&)>& behind,
                 const std::string& picture, double x) {
  Scene s(dir);
  behind(s);
  s.image(picture, x, 384);
  s.image(uiPath("bcl"), 512, 570);
  s.write(out);
}

// The story panel of a level: border, card, the pickups it introduces over their glow, its button.
void storyPanel(const std::string& dir, const std::string& out, const std::string& card, int kind, double glowScale,
                int y, const std::vector<int>& xs, const char* buttonName, double cardY) {
  Scene s(dir);
  s.backdrop("bgbuildback", 1);
  s.image("dataEN/story/storyborder.png", 512, 384);
  s.image("dataEN/story/" + card + ".png", 620, cardY);
  for (int x : xs) {
    Draw glow;
    glow.sx = glow.sy = glowScale;
    s.image("dataEN/UI/logoglow.png", x, y, glow);
  }
  for (int x : xs) s.image("dataEN/game/pu" + std::to_string(kind) + "collect.png", x, y);
  s.image(uiPath(buttonName), 110, 719);
  s.write(out);
}

void storyPanels(const std::string& dir, const std::string& out) {
  const std::vector<int> middle{710, 650, 590, 530}, flanks{880, 820, 420, 360};
  auto one = [&](const std::string& card, int kind, double gs, int y, const std::vector<int>& xs, const char* b,
                 double cardY = 644) {
    storyPanel(dir, out + "/composite-story-" + card + ".png", card, kind, gs, y, xs, b, cardY);
  };
  one("level1text", 0, 0, 0, {}, "brg");
  one("infoarrow", 5, 0.13, 644, middle, "brg");
  one("infobomb", 1, 0.13, 624, middle, "brg");
  one("infoflash", 4, 0.13, 644, flanks, "brg");
  one("infocolorer", 3, 0.1, 624, flanks, "brg");
  one("infotimer", 2, 0.13, 611, middle, "brg", 684);
  one("infosingle", 0, 0, 0, {}, "brg");
  one("infotriplebomb", 0, 0, 0, {}, "brg");
  one("infoaddarrow", 0, 0, 0, {}, "brg");
  for (int i = 1; i <= 5; ++i) one("introstorypart" + std::to_string(i), 0, 0, 0, {}, "bstart");
  for (int i = 1; i <= 2; ++i) one("outrostorypart" + std::to_string(i), 0, 0, 0, {}, "bok");
}

void sheet(const std::string& dir, const std::string& out) {
  puzzleLevel(dir, out + "/composite-level-puzzle.png");
  winEmblem(dir, out + "/composite-level-win.png");
  helpPicture(dir, out + "/composite-dialog-menuhelp.png", [](Scene& s) { s.backdrop("title2"); },
              uiPath("menuhelp"), 518);
  for (const char* map : {"singlemap2", "adventuremap"}) {
    auto behind = [map](Scene& s) {
      Draw d;
      d.topLeft = true;
      s.image(std::string("dataEN/map/") + map + ".png", 0, 0, d);
    };
    std::string help = map[0] == 's' ? "singlehelp" : "adventurehelp";
    helpPicture(dir, out + "/composite-" + help + ".png", behind, "dataEN/map/" + help + ".png", 518);
  }
  storyPanels(dir, out);
}

}  // namespace
}  // namespace dg::ui

DATAGEN_FAMILY(uicomposites, "interface composites", nullptr, nullptr, nullptr, dg::ui::sheet);
