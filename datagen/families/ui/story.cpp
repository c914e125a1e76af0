// Story images: the story border (a band at the bottom of the screen over the story pictures and
// the picture board), the story cards shown after adventure levels, and the text panels of the
// story intro and outro. Cards are light text on a clear ground: the border's band lies under them.
#include <cmath>
#include <string>

#include "families/pictures/scenes.h"
#include "families/ui/icons.h"
#include "families/ui/storytexts.h"
#include "families/ui/uicheck.h"
#include "families/ui/uikit.h"
#include "family.h"
#include "toolkit/gradient.h"

namespace dg::ui {
namespace {

std::string storyPath(const std::string& n) { return "dataEN/story/" + n + ".png"; }

// The story intro's five parts and the outro's two, each over its picture: the complete
// pictures of chapters 12, 2 and 5, then backdrops 5 and 6 (intro); chapters 12 and 5 (outro).
struct StoryPart {
  const char* heading;
  const char* body;
};
constexpr StoryPart kIntro[5] = {
    {"The night of the northern lights",
     "Long ago the silent shore shone in nine colours. Then, on the night of the northern lights, a storm "
     "came in from the sea, and the pictures of the coast broke into a thousand pieces."},
    {"Morning at the tide pools",
     "The sun rose over the tide pools as bright as ever, but the colours lay scattered, caught in glittering "
     "stones that hang from the old anchors of the bay."},
    {"The silent lighthouse",
     "Even the lighthouse on the cliffs fell silent. Without its colours the shore forgot its own pictures, "
     "one by one, like a dream after waking."},
    {"The tide turns",
     "Now the tide turns again. With the little cannon of the harbour you can send the stones where they "
     "belong: three of one colour together, and their light comes back."},
    {"Your journey begins",
     "Walk the coast from first light to deep night and mend the twelve pictures of Pellomira. Your journey "
     "begins on the dawn beach."}};
constexpr StoryPart kOutro[2] = {
    {"The last stone",
     "The last stone finds its place, and the northern lights flare over the still sea. All twelve pictures "
     "of the shore are whole again."},
    {"The silent shore shines",
     "High on the cliffs the lighthouse stands bright in the sun, and the sea glitters below. The silent shore "
     "shines in nine colours once more. Thank you for walking it with us."}};

// Cards are drawn centred at (620, 644) (x 240..999, y 549..738); the timer card at (620, 684).
constexpr double kCardW = 760, kCardH = 190;

void storyBorder(Canvas& c) {
  cairo_t* cr = c.cr();
  // A soft vignette along the edges of the picture area.
  for (int i = 0; i < 24; ++i) {
    double a = 0.03 * (1 - i / 24.0);
    cairo_rectangle(cr, i, i, 1024 - 2 * i, 768 - 2 * i);
    cairo_set_line_width(cr, 1);
    setColour(cr, ink::shadow, a * 4);
    cairo_stroke(cr);
  }
  roundRect(cr, 8.5, 8.5, 1007, 751, 18);
  setColour(cr, ink::rim, 0.35);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The band under the cards and the button.
  PanelStyle st;
  st.seed = 121;
  st.radius = 28;
  st.alpha = 0.84;
  st.shadow = 12;
  glassPanel(cr, 14, 540, 996, 214, st);
  // An emblem above the button: the nine colours around a diamond.
  double ex = 110, ey = 612;
  glow(cr, ex, ey, 58, {0.6, 0.8, 1}, 0.35, 1.3);
  for (int k = 1; k <= 9; ++k) {
    double a = (k - 1) * 2 * M_PI / 9 - M_PI / 2;
    cairo_arc(cr, ex + 40 * std::cos(a), ey + 40 * std::sin(a), 5, 0, 2 * M_PI);
    setColour(cr, stoneColour(k));
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    setColour(cr, {1, 1, 1}, 0.6);
    cairo_stroke(cr);
  }
  diamond(cr, ex, ey, 22);
  Gradient p = Gradient::linear(ex - 22, ey - 22, ex + 22, ey + 22);
  p.stop(0, 0.95, 0.98, 1);
  p.stop(1, 0.45, 0.65, 0.85);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  // Clear the picture area completely: nothing of the border may veil the story pictures.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_rectangle(cr, 40, 40, 944, 470);
  cairo_fill(cr);
}

TextStyle cardTitle() {
  TextStyle t = captionStyle(25);
  t.colour = ink::accent;
  return t;
}
TextStyle cardBody(double size = 18.5) {
  TextStyle b = bodyStyle(size);
  b.colour = {0.93, 0.96, 1.0};
  b.shadow = 0.9;
  return b;
}

// A plain card: a title and a paragraph, left-aligned from x 24.
void plainCard(cairo_t* cr, const std::string& head, const std::string& s, double h = kCardH) {
  double y = h > 150 ? 14 : 8;
  text(cr, cardTitle(), head, 24, y, Align::Left);
  paragraph(cr, cardBody(), s, 24, y + 44, kCardW - 48, Align::Left, 26.5);
}

// A card with a power-up token of its own at the left (upgrades and faster pickups).
void tokenCard(cairo_t* cr, int kind, const std::string& head, const std::string& s) {
  glow(cr, 70, 95, 62, {1, 0.9, 0.6}, 0.35, 1.3);
  powerToken(cr, kind, 70, 95, 72);
  text(cr, cardTitle(), head, 136, 22, Align::Left);
  paragraph(cr, cardBody(), s, 136, 66, kCardW - 160, Align::Left, 26.5);
}

const char* kindName(int k) {
  static const char* n[6] = {"", "bomb", "timer", "colorer", "flash", "arrow"};
  return n[k];
}
std::string capital(std::string s) {
  s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
  return s;
}

struct Card {
  std::string name;
  int w, h;
  std::vector<Rect> free;  // card coordinates kept clear for the code's icon row
  std::function<void(cairo_t*)> paint;
};

std::vector<Card> cards() {
  std::vector<Card> v;
  v.push_back({"level1text", 760, 190, {}, [](cairo_t* cr) {
                 plainCard(cr, "The first stones are home",
                           "Every level you win brings back pieces of this chapter's picture. Win ten levels and a "
                           "picture of the shore is whole again. Twelve pictures wait along the coast.");
               }});
  // Arrow: icon row at screen y 644, x 530..710 (card x 260..500, y 62..128).
  v.push_back({"infoarrow", 760, 190, {{258, 60, 244, 70}}, [](cairo_t* cr) {
                 text(cr, cardTitle(), "A new power-up: the arrow", 380, 10, Align::Centre);
                 paragraph(cr, cardBody(17), "Catch arrow pickups with the cannon to charge it.", 24, 62, 224,
                           Align::Left, 24);
                 paragraph(cr, cardBody(17), "Click it when it glows: an arrow shows where your next stone will stop.",
                           516, 62, 228, Align::Left, 24);
               }});
  // Bomb: icon row at screen y 624 (card y 42..108).
  v.push_back({"infobomb", 760, 190, {{258, 40, 244, 70}}, [](cairo_t* cr) {
                 TextStyle t = cardTitle();
                 t.size = 23;
                 text(cr, t, "A new power-up: the bomb", 380, 2, Align::Centre);
                 paragraph(cr, cardBody(17), "Catch bomb pickups with the cannon to charge it.", 24, 46, 224,
                           Align::Left, 24);
                 paragraph(cr, cardBody(17),
                           "Click it when it glows: your next stone becomes a bomb that breaks every stone around it.",
                           516, 46, 228, Align::Left, 24);
               }});
  // Flash: icons at screen x 360, 420, 820, 880, y 644 (card x 90..210 and 550..670, y 62..128).
  v.push_back({"infoflash", 760, 190, {{86, 60, 128, 70}, {546, 60, 128, 70}}, [](cairo_t* cr) {
                 text(cr, cardTitle(), "A new power-up: the flash", 380, 10, Align::Centre);
                 paragraph(cr, cardBody(17),
                           "Catch flash pickups to charge it. When it glows, click it: your next stone becomes a flash "
                           "that ploughs through the stack.",
                           222, 56, 316, Align::Centre, 24);
               }});
  // Colorer: the same flanks at screen y 624 (card y 42..108).
  v.push_back({"infocolorer", 760, 190, {{86, 40, 128, 70}, {546, 40, 128, 70}}, [](cairo_t* cr) {
                 TextStyle t = cardTitle();
                 t.size = 23;
                 text(cr, t, "A new power-up: the colorer", 380, 2, Align::Centre);
                 paragraph(cr, cardBody(17),
                           "Catch colorer pickups to charge it. When it glows, click it: your next stone paints the "
                           "stones around it in its own colour.",
                           222, 46, 316, Align::Centre, 24);
               }});
  // Timer: a lower card (centre (620, 684), y 624..743); its icon row at screen y 611 reaches
  // card y 20 at x 264..496.
  v.push_back({"infotimer", 760, 120, {{250, 0, 262, 22}}, [](cairo_t* cr) {
                 text(cr, cardTitle(), "A new power-up: the timer", 380, 24, Align::Centre);
                 paragraph(cr, cardBody(17),
                           "Catch timer pickups to charge it. Click it when it glows, and the clock is full again.",
                           24, 66, 712, Align::Centre, 24);
               }});
  v.push_back({"infosingle", 760, 190, {}, [](cairo_t* cr) {
                 plainCard(cr, "A new single level is open!",
                           "You will find it on the single games map of the main menu. Every few levels of the "
                           "adventure open one more: classic, puzzle and endless.");
               }});
  for (int k : {5, 4, 3, 1, 2}) {
    std::string n = kindName(k);
    v.push_back({"infotriple" + n, 760, 190, {}, [k, n](cairo_t* cr) {
                   tokenCard(cr, k, capital(n) + " pickups charge faster",
                             "From now on, every " + n + " pickup you catch fills more of its slot on the bar.");
                 }});
  }
  for (int k : {5, 1, 3, 4, 2}) {
    std::string n = kindName(k);
    v.push_back({"infoadd" + n, 760, 190, {}, [k, n](cairo_t* cr) {
                   tokenCard(cr, k, "A gift: a full " + n,
                             "When you go on, your " + n + " power-up is charged and ready to use in the next level.");
                 }});
  }
  for (int i = 0; i < 5; ++i) {
    std::string head = kIntro[i].heading, s = kIntro[i].body;
    v.push_back({"introstorypart" + std::to_string(i + 1), 760, 190, {}, [head, s](cairo_t* cr) { plainCard(cr, head, s); }});
  }
  for (int i = 0; i < 2; ++i) {
    std::string head = kOutro[i].heading, s = kOutro[i].body;
    v.push_back({"outrostorypart" + std::to_string(i + 1), 760, 190, {}, [head, s](cairo_t* cr) { plainCard(cr, head, s); }});
  }
  return v;
}

std::vector<Painting> images() {
  std::vector<Painting> v;
  v.push_back({storyPath("storyborder"), 1024, 768, kCentre, storyBorder});
  for (auto& c : cards()) {
    auto paint = c.paint;
    v.push_back({storyPath(c.name), c.w, c.h, kCentre, [paint](Canvas& cv) { paint(cv.cr()); }});
  }
  return v;
}

void check(const std::string& dir, Report& r) {
  checkImages(dir, images(), r);
  // The border leaves the story picture clear and lays a band under the cards and the button.
  Image p;
  if (load(dir, storyPath("storyborder"), p, r) && p.w == 1024 && p.h == 768) {
    if (alphaFraction(p, {40, 40, 944, 470}, 1) > 0) r.fail(storyPath("storyborder"), "the picture area must be clear");
    if (alphaFraction(p, {30, 560, 964, 180}, 160) < 0.99)
      r.fail(storyPath("storyborder"), "no band under the story cards and the button");
  }
  // Cards keep clear where the code draws their icon rows, and every card carries text.
  for (auto& c : cards()) {
    if (!load(dir, storyPath(c.name), p, r) || p.w != c.w || p.h != c.h) continue;
    for (const auto& f : c.free)
      if (alphaFraction(p, f, 24) > 0.002) r.fail(storyPath(c.name), "the place of the icon row is not clear");
    if (alphaFraction(p, {0, 0, p.w, p.h}, 128) < 0.02) r.fail(storyPath(c.name), "carries no text");
  }
}

void sheet(const std::string& dir, const std::string& out) {
  sheetOfFiles(dir, pathsOf(images()), out + "/ui-story.png", "Story border and cards (cards: light text on a clear ground)", {1800, 760, 0.0, true});
}

}  // namespace

std::vector<PicturedText> picturedTexts() {
  auto chapter = [](int ch) { return std::vector<std::string>{"dataEN/BG/bg" + std::to_string(ch) + "/complete.png"}; };
  auto backdrop = [](int b) {
    std::vector<std::string> quarters;
    for (int k = 1; k <= 4; ++k) quarters.push_back("dataEN/BG/drops/" + std::to_string(k) + "/b" + std::to_string(b) + ".png");
    return quarters;
  };
  const std::vector<std::string> introPictures[5] = {chapter(12), chapter(2), chapter(5), backdrop(5), backdrop(6)};
  const std::vector<std::string> outroPictures[2] = {chapter(12), chapter(5)};
  std::vector<PicturedText> v;
  for (int i = 0; i < 5; ++i)
    v.push_back({storyPath("introstorypart" + std::to_string(i + 1)), introPictures[i], kIntro[i].heading, kIntro[i].body});
  for (int i = 0; i < 2; ++i)
    v.push_back({storyPath("outrostorypart" + std::to_string(i + 1)), outroPictures[i], kOutro[i].heading, kOutro[i].body});
  for (int ch = 1; ch <= kChapters; ++ch)
    v.push_back({"dataEN/BG/bg" + std::to_string(ch) + "/storytext.png", chapter(ch), chapterName(ch),
                 std::string(chapterStoryLine(ch, 0)) + " " + chapterStoryLine(ch, 1)});
  return v;
}

}  // namespace dg::ui

DATAGEN_FAMILY(uistory, dg::ui::imageFamily<dg::ui::images>("story images", dg::ui::check, dg::ui::sheet));
