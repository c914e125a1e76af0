// Composites for people to look at: the generated images drawn in the places where the game's
// code draws them (level screen, dialogs with their buttons and texts, maps, story panel, main
// menu). They are written by `datagen --sheet` next to the contact sheets.
#include <algorithm>
#include <cmath>
#include <functional>
#include <tuple>
#include <string>

#include "families/ui/composite.h"
#include "families/ui/dialogs.h"
#include "families/ui/scene.h"
#include "family.h"

namespace dg::ui {
namespace {

std::string g(const std::string& n) { return "dataEN/game/" + n + ".png"; }
std::string uiPath(const std::string& n) { return "dataEN/UI/" + n + ".png"; }

// A stone of the sheet drawn as the game draws it: its cell through a 72 x 79 clip window.
void stone(Scene& s, int set, int t, int dark, double x, double y, double alpha = 1) {
  Draw d;
  d.topLeft = true;
  d.clip = true;
  d.alpha = alpha;
  for (int copy = 0; copy < (t == 10 ? 2 : 1); ++copy) {
    double up = copy * 8;
    d.cx = x - 36;
    d.cy = y - 36 - up;
    d.cw = 72;
    d.ch = 79;
    s.image(g("stones" + std::to_string(set) + "2"), x - 36 - 72 * (t - 1), y - 36 - 79 * dark - up, d);
  }
}

void button(Scene& s, const std::string& name, double x, double y, bool dim = false, bool hover = false) {
  Draw d;
  d.sx = d.sy = hover ? 1.025 : 1;
  d.tint = dim ? 0.5 : 1;
  s.image(uiPath(name), x, y, d);
}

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

void powerBar(Scene& s, const int charge[6], int frameNo) {
  const int puy[6] = {0, 226, 306, 386, 466, 546};
  for (int y : {186, 246, 361, 426, 496}) s.image(g("chain"), 195, y);
  for (int k = 1; k <= 5; ++k) {
    int h = charge[k], y = puy[k];
    Draw full;
    full.clip = true;
    full.cx = 0;
    full.cy = y + 25 - h;
    full.cw = 1024;
    full.ch = 300;
    s.image(g("pu" + std::to_string(k)), 195, y, full);
    Draw empty = full;
    empty.cy = y - 25;
    empty.ch = 50 - h;
    if (50 - h > 0) s.image(g("pu" + std::to_string(k) + "empty"), 195, y, empty);
    Draw line = full;
    line.additive = true;
    line.alpha = 0.7 + 0.3 * std::sin((10 * frameNo + 5 * k) * M_PI / 180);
    line.cy = y + 25 - h;
    line.ch = 1;
    s.image(g("pu" + std::to_string(k)), 195, y, line);
    s.image(g("pu" + std::to_string(k)), 195, y, line);
    s.image(g("puframe2"), 195, y);
    if (h == 50) {
      Draw pulse;
      pulse.additive = true;
      pulse.alpha = 0.55;
      s.image(g("pu" + std::to_string(k)), 195, y, pulse);
      s.image(g("puframe2"), 195, y, pulse);
    }
  }
}

void timer(Scene& s, int playtime, bool endless) {
  int x = 104, y = 499;
  s.image(g("timer"), x, y);
  Draw fill;
  fill.clip = true;
  fill.cx = 0;
  fill.cy = y + 147 - playtime;
  fill.cw = 1024;
  fill.ch = 300;
  s.image(g("timerfill"), x - 4, y + 14, fill);
  s.image(g("timerarrow"), x - 4, y + 146 - playtime);
  if (endless) {
    s.text("Speed 6", x - 4, y - 164, 3, 1);
  } else {
    s.text("Time", x - 57, y - 164, 1, 1);
    s.text(std::to_string(playtime * 100 / 266) + "%", x + 46, y - 164, 2, 1);
  }
}

void cannon(Scene& s, int set, int cx, int colour, int dx) {
  Draw t2;
  t2.rotation = -2 * dx;
  s.image(g("tail2"), cx, 704, t2);
  Draw t1;
  t1.rotation = -dx;
  s.image(g("tail"), cx, 704, t1);
  s.image(g("cannon"), cx, 684);
  stone(s, set, colour, 0, cx, 666);
}

// A level: a stack of all nine colours under the anchors, with specials, power-ups and pickups.
void drawLevel(Scene& s, int set, bool puzzle) {
  s.backdrop("b3", puzzle ? 0.4 : 0.9);
  // Anchor row and a stack of diamonds, drawn row by row from the top like the game.
  for (int row = 0; row < 9; ++row) {
    int y = 30 + 36 * row;
    int x0 = row % 2 ? 337 : 301;
    for (int x = x0; x <= 949; x += 72) {
      int col = (x - 265) / 36;
      if (row == 0) {
        stone(s, set, 10, 0, x, y);
        continue;
      }
      if (puzzle && row > 3) continue;
      if (row > 6 - (col % 3) && !(col > 8 && col < 12)) continue;
      int t = 1 + (col * 2 + row * 5) % 9;
      int dark = (row == 1 && col % 4 == 0) ? 1 : 0;
      stone(s, set, t, dark, x, y);
      if (row == 3 && col == 6) {  // a stone carrying a power-up
        Draw a;
        a.alpha = 0.8;
        a.sx = a.sy = 0.4;
        a.rotation = 60;
        s.image(g("glowstar"), x, y, a);
        a.sx = a.sy = 0.34;
        a.rotation = 20;
        s.image(g("glowstar"), x, y, a);
      }
    }
  }
  if (puzzle) {
    // Target cells of every colour and the forbidden one, ghosts at half alpha, one glinting.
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
  } else {
    // Specials flying up in the middle of the board.
    Draw fe;
    fe.sx = fe.sy = 0.34;
    fe.rotation = 30;
    s.image(g("flashexplosion"), 481 - 2, 450 + 5, fe);
    s.image(g("pubomb"), 481 + 7, 450);
    Draw glo;
    glo.sx = glo.sy = 0.6;
    glo.rotation = 40;
    s.image(g("glo5"), 625, 486 - 5, glo);
    s.image(g("color5"), 625, 486 - 5);
    for (int half = 0; half < 2; ++half) {
      Draw f;
      f.clip = true;
      f.cx = half ? 769 : 769 - 200;
      f.cy = 450 - 200;
      f.cw = 200;
      f.ch = 400;
      f.rotation = half ? 30 : -30;
      f.sx = half ? -1 : 1;
      f.sy = -1;
      s.image(g("flash"), 769, 450, f);
    }
    // Particles: sparkles, a ring, dirt, a burst.
    for (int i = 1; i <= 9; ++i) {
      Draw p;
      p.sx = p.sy = 0.6;
      s.image(g("glb" + std::to_string(i)), 330 + i * 22, 420 + (i % 3) * 14, p);
      Draw d;
      d.alpha = 0.7;
      d.rotation = i * 40;
      s.image(g("dirt" + std::to_string(i)), 700 + i * 18, 560 + (i % 2) * 16, d);
    }
    Draw ring;
    ring.sx = ring.sy = 0.5;
    ring.alpha = 0.4;
    s.image(g("glo2"), 409, 318, ring);
    Draw burst;
    burst.sx = burst.sy = 0.7;
    s.image(g("glo7"), 877, 354, burst);
    // Aiming arrow, pickups falling toward the cannon.
    s.image(g("arrow4"), 589, 426 + 28);
    for (int k = 1; k <= 5; ++k) {
      double px = 340 + k * 110, py = 520 + (k % 2) * 40;
      Draw lg;
      lg.sx = lg.sy = 0.15;
      lg.rotation = k * 30;
      s.image("dataEN/UI/logoglow.png", px, py, lg);
      s.image(g("pu" + std::to_string(k) + "collect"), px, py);
    }
    const int charge[6] = {0, 50, 30, 12, 0, 50};
    powerBar(s, charge, 7);
  }
  cannon(s, set, 589, 4, 3);
  timer(s, puzzle ? 230 : 180, false);
  frame(s);
  button(s, "bsm", 57, 723);
  s.text(puzzle ? "Puzzles #2" : "Adventure", 128, 38, 3, 5);
  s.text(puzzle ? "Level 3" : "Level 12-3 tries", 128, 83, 3, 7);
  s.text("1234 Points", 128, 113, 3, 1);
  s.text("25", 520, 380, 3, 1);
}

void levelScreen(const std::string& dir, const std::string& out, int set, bool puzzle) {
  Scene s(dir);
  drawLevel(s, set, puzzle);
  s.write(out);
}

void levelSigns(const std::string& dir, const std::string& out) {
  // Start sign, win emblem, lose panels and the pause screen, one quarter each.
  Scene s(dir);
  s.backdrop("b7", 0.9);
  frame(s);
  Draw half;
  half.sx = half.sy = 1.0;
  s.image(g("playsign"), 617, 334, half);
  Draw glow;
  glow.rotation = 20;
  glow.sx = glow.sy = 0.6;
  s.image("dataEN/UI/logoglow.png", 624, 560, glow);
  s.image(g("winsign"), 624, 560);
  s.write(out + "-start-win.png");

  Scene l(dir);
  l.backdrop("b7", 0.9);
  frame(l);
  l.image(g("losesign"), 662, 384);
  l.text("2 tries left.", 662, 405, 3, 1);
  button(l, "brg", 662, 475);
  l.write(out + "-lose.png");

  Scene e(dir);
  e.backdrop("b7", 0.9);
  frame(e);
  e.image(g("losesignendless"), 662, 384);
  e.text("You scored 12345 Points.", 662, 375, 3, 1);
  button(e, "bm", 662, 475);
  e.write(out + "-lose-endless.png");

  Scene p(dir);
  p.backdrop("b7", 0.9);
  frame(p);
  p.text("Adventure", 128, 38, 3, 5);
  p.image("dataEN/BG/black.png", 512, 384);
  p.image(uiPath("pausesign"), 512, 314);
  p.write(out + "-pause.png");
}

}  // namespace

void writeLevelComposites(const std::string& dir, const std::string& out) {
  for (int set = 1; set <= 4; ++set)
    levelScreen(dir, out + "/composite-level-set" + std::to_string(set) + ".png", set, false);
  levelScreen(dir, out + "/composite-level-puzzle.png", 2, true);
  levelSigns(dir, out + "/composite-level");
}

namespace {

// The main menu as the game draws it (title background, stone lattice, logo, frame, welcome sign,
// signs and buttons); dialogs over the menu are drawn on top of it.
void drawMenu(Scene& s, bool withButtons, double fadeButtons = 1) {
  for (int k = 1; k <= 4; ++k) {
    Draw d;
    d.topLeft = true;
    s.image("dataEN/BG/drops/" + std::to_string(k) + "/title2.png", k % 2 ? 0 : 512, k <= 2 ? 0 : 384, d);
  }
  for (int j = 0; j <= 11; ++j)
    for (int pass = 0; pass < 2; ++pass)
      for (int i = pass ? 0 : -1; i <= (pass ? 15 : 16); ++i) {
        double x = pass ? 72 * i + 7 : 72 * i - 29, y = pass ? 72 * j + 36 : 72 * j;
        if (std::hypot(x - 292, y - 424) < 330 || std::hypot(x - 732, y - 424) < 330) continue;
        int cell = 1 + (i * 3 + j * 5 + pass) % 8;
        Draw d;
        d.topLeft = true;
        d.clip = true;
        d.cx = x - 36;
        d.cy = y - 39;
        d.cw = 72;
        d.ch = 79;
        s.image(g("stones12"), x - 36 - 72 * cell, y - 39, d);
      }
  Draw glow;
  glow.rotation = 12;
  s.image("dataEN/UI/logoglow.png", 512, 265, glow);
  s.image("dataEN/UI/logo2.png", 512, 265);
  const double rects[4][4] = {{0, 0, 1024, 80}, {0, 688, 1024, 80}, {0, 80, 80, 608}, {944, 80, 80, 608}};
  for (auto& r : rects) {
    Draw d;
    d.topLeft = true;
    d.clip = true;
    d.cx = r[0];
    d.cy = r[1];
    d.cw = r[2];
    d.ch = r[3];
    s.image("dataEN/BG/titleover.png", 0, 0, d);
  }
  s.image(uiPath("welcomesign"), 512, 65);
  s.text("Welcome, Marina", 506, 33, 3, 5);
  s.image(uiPath("change"), 512, 85);
  Draw sign;
  sign.alpha = fadeButtons;
  s.image(uiPath("menusign6"), 519, 480, sign);
  s.image(uiPath("menusign5"), 519, 600, sign);
  if (withButtons) {
    Draw b;
    b.alpha = fadeButtons;
    for (auto [n, x, y] : {std::tuple{"bo2", 177, 620}, {"bhe", 227, 710}, {"bcr2", 861, 620}, {"be", 811, 710},
                           {"bch", 512, 690}})
      s.image(uiPath(n), x, y, b);
  }
}

// The dialog picture, then its buttons, as listed with the dialog (all on the active layer).
void dialogOver(Scene& s, const Dialog& d, const std::vector<std::string>& dimmed = {}) {
  s.image(d.path, d.cx, d.cy);
  for (const auto& b : d.buttons) {
    bool dim = std::find(dimmed.begin(), dimmed.end(), b.name) != dimmed.end();
    button(s, b.name, b.x, b.y, dim);
  }
}

const Dialog& find(const std::vector<Dialog>& ds, const std::string& tail) {
  for (const auto& d : ds)
    if (d.path.size() >= tail.size() && d.path.compare(d.path.size() - tail.size(), tail.size(), tail) == 0) return d;
  return ds.front();
}

void mapfitTrail(Scene& s, int n, double x, double y) {
  const double a[4] = {0.2, 0.3, 0.4, 1};
  for (int i = 0; i < 4; ++i) {
    Draw d;
    d.sx = d.sy = 0.75;
    d.alpha = a[i];
    s.image("dataEN/map/mapfit" + std::to_string(n) + ".png", x, y - 6 * i, d);
  }
}

void helpCommon(Scene& s) {
  s.image(uiPath("showhelp"), 250, 100);
  s.image(uiPath("cb"), 80, 100);
  Draw hl;
  hl.additive = true;
  s.image(uiPath("cb"), 80, 100, hl);
  s.image(uiPath("h"), 86, 94);
}

void helpPage1(Scene& s) {
  const Dialog& d = find(pageDialogs(), "help1.png");
  s.image(d.path, 512, 384);
  const std::string fit2 = "dataEN/map/mapfit2.png", fit3 = "dataEN/map/mapfit3.png";
  s.image(g("cannon"), 360, 212);
  s.image(fit2, 360, 197);
  s.image(g("cannon"), 745, 212);
  s.image(fit2, 745, 197 - 40);
  Draw next;
  next.alpha = 0.8;
  s.image(fit2, 745, 197, next);
  Draw q;
  q.sx = q.sy = 0.75;
  s.image(fit2, 115, 330, q);
  mapfitTrail(s, 3, 142, 408);
  s.image(fit2, 265, 330, q);
  s.image(fit3, 292, 357, q);
  s.image(uiPath("helparrow"), 200, 360);
  s.image(fit2, 400, 330, q);
  s.image(fit2, 454, 330, q);
  mapfitTrail(s, 2, 427, 408);
  Draw small;
  small.sx = small.sy = 0.3;
  for (auto [x, y] : {std::pair{570, 330}, {624, 330}, {597, 357}}) s.image(g("glo6"), x, y, small);
  s.image(uiPath("helparrow"), 505, 360);
  s.image(fit2, 740, 330, q);
  mapfitTrail(s, 3, 740, 408);
  s.image(fit2, 910, 330, q);
  s.image(g("glo4"), 910, 384, small);
  s.image(uiPath("helparrow"), 825, 360);
  for (int x : {540, 620, 700, 780}) {
    Draw lg;
    lg.sx = lg.sy = 0.11;
    s.image("dataEN/UI/logoglow.png", x, 525, lg);
    s.image(g("pu1collect"), x, 525);
  }
  s.image(g("pu1"), 900, 525);
  s.image(g("puframe2"), 900, 525);
  for (int x : {578, 658, 738}) s.text("+", x, 512, 3, 1);
  s.text("=", 838, 512, 3, 1);
  s.image(g("pu1"), 585, 600);
  s.image(g("puframe2"), 585, 600);
  s.image(uiPath("helpclick"), 625, 625);
  s.image(uiPath("helparrow"), 665, 595);
  s.image(g("pubomb"), 740, 600);
  Draw tiny;
  tiny.sx = tiny.sy = 0.1;
  s.image(g("glo4"), 778, 580, tiny);
  s.text("second page", 852, 690, 2, 1);
  button(s, "bnright", 912, 690);
  helpCommon(s);
  button(s, "bcl", 512, 690);
}

void helpPage2(Scene& s) {
  s.image(uiPath("help2"), 512, 384);
  Draw q;
  q.sx = q.sy = 0.75;
  s.image(g("patt1"), 120, 510, q);
  mapfitTrail(s, 1, 120, 598);
  s.image(uiPath("h"), 170, 545);
  s.text("first page", 172, 690, 1, 1);
  button(s, "bnleft", 112, 690);
  helpCommon(s);
  button(s, "bcl", 512, 690);
}

void writeDialogs(const std::string& dir, const std::string& out) {
  const auto& sd = smallDialogs();
  auto menuWith = [&](const std::string& name, const std::function<void(Scene&)>& f) {
    Scene s(dir);
    drawMenu(s, true, 0.1);
    f(s);
    s.write(out + "/composite-dialog-" + name + ".png");
  };
  auto levelWith = [&](const std::string& name, const std::function<void(Scene&)>& f) {
    Scene s(dir);
    drawLevel(s, 4, false);
    f(s);
    s.write(out + "/composite-dialog-" + name + ".png");
  };
  {
    Scene s(dir);
    drawMenu(s, true);
    s.write(out + "/composite-menu.png");
  }
  levelWith("ingamemenu", [&](Scene& s) { dialogOver(s, find(sd, "ingamemenu.png")); });
  levelWith("stoneset", [&](Scene& s) {
    const Dialog& d = find(sd, "stonesetmenu.png");
    dialogOver(s, d, {"bnright"});
    for (int row = 0; row < 2; ++row) {
      Draw c;
      c.topLeft = true;
      c.clip = true;
      c.cx = 332;
      c.cy = 285 + 100 * row;
      c.cw = 360;
      c.ch = 79;
      s.image(g("stones42"), row ? -28 : 332, 285 + 100 * row, c);
    }
    s.text("Set4 - Original Pellomira", 512, 489, 3, 1);
  });
  levelWith("help1", helpPage1);
  levelWith("help2", helpPage2);
  menuWith("quit", [&](Scene& s) { dialogOver(s, find(sd, "textquit.png")); });
  menuWith("resume", [&](Scene& s) { dialogOver(s, find(sd, "resume.png")); });
  menuWith("createplayer", [&](Scene& s) {
    dialogOver(s, find(sd, "createplayer.png"));
    s.text("Marina Wellesley_", 322, 390, 1, 1);
  });
  menuWith("deleteplayer", [&](Scene& s) {
    dialogOver(s, find(sd, "deleteplayer.png"));
    s.text("Marina Welles", 512, 337, 3, 5);
  });
  menuWith("players", [&](Scene& s) {
    dialogOver(s, find(sd, "playermenu.png"), {"bnp"});
    const char* names[7] = {"Marina", "Tobias", "Lena Sturm", "Oskar", "Wilhelmina", "Jo", "Fenna Brightwater"};
    for (int n = 1; n <= 7; ++n) {
      int y = 225 + 25 * n, font = n == 2 ? 2 : 1;
      s.text(names[n - 1], 315, y, 1, font);
      s.text("Lev. " + std::to_string(121 - n * 13) + (n == 1 ? "+" : ""), 475, y, 1, font);
      s.text(std::to_string(9000 - n * 1111) + " Pts", 710, y, 2, font);
    }
  });
  menuWith("options", [&](Scene& s) {
    const Dialog& d = find(sd, "opti.png");
    s.image(d.path, d.cx, d.cy);
    button(s, "bnmove2", 160 + 372, 305);
    button(s, "bnmove2", 280 + 372, 405);
    Draw hl;
    hl.additive = true;
    s.image(uiPath("cb"), 385, 466, hl);
    s.image(uiPath("h"), 391, 460);
    s.image(uiPath("h"), 391, 498);
    button(s, "bok", 512, 570);
  });
  menuWith("champions", [&](Scene& s) {
    dialogOver(s, find(sd, "scoresmenu.png"));
    for (int i = 1; i <= 10; ++i) {
      int y = 183 + 46 * (i - 1);
      if (i == 3) {
        Draw bar;
        bar.alpha = 0.8;
        s.image(uiPath("scoresbar"), 281, y + 14, bar);
      }
      s.text(std::to_string(i), 90, y, 3, 1);
      s.text(std::to_string(i), 553, y, 3, 1);
      if (i <= 7) {
        s.text(i == 1 ? "Fenna Brightw" : "Marina", 135, y, 1, 2);
        s.text(std::to_string(24000 - i * 2100), 425, y, 2, 2);
        s.text(i == 1 ? "120+" : std::to_string(118 - i * 9), 490, y, 2, 2);
        s.text(i == 2 ? "Wilhelmina W." : "Tobias", 598, y, 1, 2);
        s.text(std::to_string(99000 - i * 7000), 955, y, 2, 2);
      } else {
        s.text("---", 135, y, 1, 2);
        s.text("---", 425, y, 2, 2);
        s.text("---", 490, y, 2, 2);
        s.text("---", 598, y, 1, 2);
        s.text("---", 955, y, 2, 2);
      }
    }
  });
  menuWith("menuhelp", [&](Scene& s) {
    s.image(uiPath("menuhelp"), 518, 384);
    button(s, "bcl", 512, 570);
  });
  for (int page = 1; page <= 3; ++page)
    menuWith("credits" + std::to_string(page), [&](Scene& s) {
      s.image(uiPath("credits" + std::to_string(page)), 512, 384);
      if (page == 1) {
        Draw logo;
        logo.sx = logo.sy = 0.75;
        s.image("dataEN/UI/logo2.png", 512, 190, logo);
      }
      if (page > 1) {
        s.text(page == 2 ? "first page" : "second page", 172, 690, 1, 1);
        button(s, "bnleft", 112, 690);
      }
      if (page < 3) {
        s.text(page == 1 ? "second page" : "third page", 852, 690, 2, 1);
        button(s, "bnright", 912, 690);
      }
      button(s, "bcl", 512, 690);
    });
}


void singleMapScreen(const std::string& dir, const std::string& out, int frei, int hovered) {
  Scene s(dir);
  Draw bg;
  bg.topLeft = true;
  s.image("dataEN/map/singlemap2.png", 0, 0, bg);
  s.text("---Selection---", 220, 50, 3, 5);
  const char* lines[3] = {"Click on a stone", "to start your", "game."};
  for (int i = 0; i < 3; ++i) s.text(lines[i], 140, 90 + 25 * i, 1, 1, 0.9 - 0.1 * i);
  s.text("--- Champions ---", 804, 50, 3, 5);
  s.text("Marina", 699, 90, 1, 1, 0.9);
  s.text("48210", 915, 90, 2, 1, 0.9);
  s.text("Tobias", 699, 115, 1, 1, 0.8);
  s.text("12075", 915, 115, 2, 1, 0.8);
  s.text("---", 804, 140, 3, 1, 0.7);
  button(s, "bsm", 62, 722);
  button(s, "bsh", 962, 722);
  auto at = [](double R, double phi) {
    return std::pair{512 - R * std::cos(phi * M_PI / 180), 705 - R * std::sin(phi * M_PI / 180)};
  };
  for (int i = 1; i <= 7; ++i) {
    double phi = 15 * i + 30;
    auto [x, y] = at(380, phi);
    Draw d;
    d.rotation = phi - 90;
    s.image("dataEN/map/mappiece" + std::to_string(i) + ".png", x, y, d);
  }
  const double f[6] = {0, 0.63, 0.75, 0.89, 1.05, 1.23};
  for (int j = 1; j <= 5; ++j)
    for (int i = 1; i <= 7; ++i) {
      double phi = 15 * i + 30, sc = 0.2 + 0.05 * j;
      auto [bx, by] = at(380 * f[j], phi);
      Draw sock;
      sock.sx = sock.sy = sc;
      s.image("dataEN/map/mapblop" + std::to_string(i) + ".png", bx, by, sock);
      int co = 7 * (j - 1) + i;
      if (co > frei) continue;
      auto [x, y] = at(380 * f[j] * 1.01, phi);
      Draw st;
      st.rotation = phi - 90;
      st.sx = st.sy = 1.9 * sc;
      std::string fit = "dataEN/map/mapfit" + std::to_string(i) + ".png";
      s.image(fit, x, y, st);
      Draw gl = st;
      gl.additive = true;
      gl.alpha = std::max(0.0, std::sin((y - 300) * M_PI / 180));
      s.image(fit, x, y, gl);
      if (co == hovered) {
        Draw hv = st;
        hv.additive = true;
        hv.alpha = 0.5;
        s.image(fit, x, y, hv);
      }
    }
  for (int k = 0; k <= 7; ++k) {
    double psi = 15 * k + 37.6;
    auto [x, y] = at(380, psi);
    Draw d;
    d.rotation = psi - 90;
    s.image("dataEN/map/langestange.png", x, y, d);
  }
  s.image("dataEN/map/singleperg.png", 512, 690);
  if (hovered) {
    s.text("- Puzzles chapter 1 -", 512, 630, 3, 3);
    s.text("Level 1 (very easy)", 512, 656, 3, 7);
    s.text("Best player: Marina", 512, 694, 3, 7);
    s.text("4210 Points", 512, 720, 3, 7);
  } else if (frei == 1) {
    s.text("There is one game unlocked", 512, 630, 3, 7);
    s.text("at the moment.", 512, 656, 3, 7);
    s.text("Click the red stone to", 512, 694, 3, 7);
    s.text("start the single level.", 512, 720, 3, 7);
  } else {
    s.text("There are currently " + std::to_string(frei), 512, 630, 3, 7);
    s.text("games unlocked.", 512, 656, 3, 7);
    s.text("Click on a stone", 512, 694, 3, 7);
    s.text("to start a single level.", 512, 720, 3, 7);
  }
  s.write(out);
}

void adventureMapScreen(const std::string& dir, const std::string& out, int adlevel) {
  Scene s(dir);
  Draw bg;
  bg.topLeft = true;
  s.image("dataEN/map/adventuremap.png", 0, 0, bg);
  s.text("--- Marina ---", 170, 60, 3, 5);
  s.text("12840 Points", 170, 100, 3, 1);
  s.text("--- Marina ---", 854, 60, 3, 5);
  s.text("Level " + std::to_string(adlevel), 854, 100, 3, 1);
  const int mx[13] = {0, 180, 260, 180, 260, 512, 512, 512, 512, 844, 764, 844, 764};
  const int my[13] = {0, 195, 335, 475, 615, 175, 315, 455, 595, 195, 335, 475, 615};
  int w = adlevel - 1;
  for (int k = 1; k <= 12; ++k) {
    int p = w < 10 * k - 9 ? 0 : w > 10 * k ? 11 : (w - 1) % 10 + 1;
    if (k - 1 == w / 10) {
      Draw gl;
      gl.additive = true;
      gl.alpha = 0.8;
      s.image("dataEN/map/mapblend.png", mx[k], my[k], gl);
    }
    int split = mx[k] - 109 + 22 * p;
    Draw full;
    full.clip = true;
    full.cx = 0;
    full.cy = 0;
    full.cw = split;
    full.ch = 768;
    s.image("dataEN/BG/bg" + std::to_string(k) + "/mapfull.png", mx[k], my[k], full);
    Draw grey = full;
    grey.cx = split;
    grey.cw = 300;
    s.image("dataEN/BG/bg" + std::to_string(k) + "/map.png", mx[k], my[k], grey);
    if (p >= 10) s.image(uiPath("h"), mx[k] + 85, my[k] + 30);
    if (p > 0 && p < 10) s.text(std::to_string(10 * p) + "%", mx[k] + 63, my[k] + 10, 3, 5, 0.8);
  }
  button(s, "bsm", 62, 722);
  button(s, "bsh", 962, 722);
  button(s, "bstart", 512, 719);
  s.write(out);
}

}  // namespace

void writeMapComposites(const std::string& dir, const std::string& out) {
  singleMapScreen(dir, out + "/composite-singlemap.png", 35, 0);
  singleMapScreen(dir, out + "/composite-singlemap-hover.png", 1, 1);
  adventureMapScreen(dir, out + "/composite-adventuremap.png", 47);
  for (const char* n : {"singlehelp", "adventurehelp"}) {
    Scene s(dir);
    Draw bg;
    bg.topLeft = true;
    s.image(std::string("dataEN/map/") + (n[0] == 's' ? "singlemap2" : "adventuremap") + ".png", 0, 0, bg);
    s.image(std::string("dataEN/map/") + n + ".png", 518, 384);
    button(s, "bcl", 512, 570);
    s.write(out + "/composite-" + n + ".png");
  }
}

namespace {

void storyScreen(const std::string& dir, const std::string& out, const std::string& card, int kind, double glowScale,
                 int y, const std::vector<int>& xs, const char* buttonName, double cardY = 644) {
  Scene s(dir);
  s.backdrop("bgbuildback", 1);
  s.image("dataEN/story/storyborder.png", 512, 384);
  s.image("dataEN/story/" + card + ".png", 620, cardY);
  for (int x : xs) {
    Draw g;
    g.sx = g.sy = glowScale;
    s.image("dataEN/UI/logoglow.png", x, y, g);
  }
  for (int x : xs) s.image("dataEN/game/pu" + std::to_string(kind) + "collect.png", x, y);
  button(s, buttonName, 110, 719);
  s.write(out);
}

}  // namespace

void writeStoryComposites(const std::string& dir, const std::string& out) {
  const std::vector<int> middle{710, 650, 590, 530}, flanks{880, 820, 420, 360};
  std::vector<std::string> made;
  auto one = [&](const std::string& card, int kind, double gs, int y, const std::vector<int>& xs, const char* b,
                 double cardY = 644) {
    std::string path = out + "/composite-story-" + card + ".png";
    storyScreen(dir, path, card, kind, gs, y, xs, b, cardY);
    made.push_back(path);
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

namespace {
}  // namespace

void writeDialogComposites(const std::string& dir, const std::string& out) { writeDialogs(dir, out); }

namespace {
void sheet(const std::string& dir, const std::string& out) {
  writeLevelComposites(dir, out);
  writeDialogComposites(dir, out);
  writeMapComposites(dir, out);
  writeStoryComposites(dir, out);
}
}  // namespace

}  // namespace dg::ui

DATAGEN_FAMILY(uicomposites, "interface composites", nullptr, nullptr, nullptr, dg::ui::sheet);
