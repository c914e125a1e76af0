// The page dialogs: both level help pages (with the areas their animated examples use), the
// help caption of their check box, the main menu's help, the three credits pages and the two map
// help pictures.
#include <cmath>

#include "families/ui/clocktexts.h"
#include "families/ui/dialogs.h"
#include "families/ui/icons.h"
#include "family.h"

namespace dg::ui {
namespace {

// Areas of the full-size pages that the code draws on.
const Rect kBoxArea{62, 84, 338, 32};      // check box at (80, 100), its caption at (250, 100)
// Shared by every full-size page: it spans x 80..960 and y 664..718. That covers the close and
// arrow buttons centred on y 690; the close button, 50 high, spans y 665..715.
const Rect kBottomBand{80, 664, 880, 54};  // page caption, arrows, close button at y 690

// Draws the heading at y in size 22 and its body 34 px lower, in size 17 unless another size is
// given. It returns body's result, which menuHelp and mapHelp use as the y below a text when they
// stack the next section; the help pages place each block by hand instead.
double block(cairo_t* cr, const std::string& head, const std::string& s, double x, double y, double w,
             double size = 17) {
  heading(cr, head, x, y, Align::Left, 22);
  return body(cr, s, x, y + 34, w, Align::Left, size);
}

// Each text sits beside an example area from the first entry in makePages. Aim starts at x 432,
// right of the aiming example at x 140..420. Shoot starts at x 814, right of the firing area at x
// 688..802. The captions at y 458 lie just below the examples' band at y 286..452, roughly under
// each third of it. The glow hint at x 814 lies right of the area at x 556..806.
void help1(cairo_t* cr, const Dialog& d) {
  dialogPanel(cr, d, 91);
  title(cr, "How to play", 558, 40, 36);
  block(cr, "Aim", "Move the mouse left and right: the cannon follows along the bottom.", 432, 124, 240, 16);
  block(cr, "Shoot", "Click to fire. The stone flies straight up until one of its corners touches the stack.", 814,
        52, 176, 16);
  TextStyle cap = bodyStyle(16);
  cap.colour = {0.86, 0.92, 1.0};
  text(cr, cap, "A corner touches: it sticks", 205, 458, Align::Centre);
  text(cr, cap, "Three of one colour: they break", 515, 458, Align::Centre);
  text(cr, cap, "Straight hit: it breaks", 825, 458, Align::Centre);
  block(cr, "Power-ups",
        "Stones with a twinkling star carry a power-up. Break them and catch what falls with the cannon: "
        "every catch charges the bar on the left.",
        44, 496, 446, 16);
  TextStyle use = bodyStyle(16);
  paragraph(cr, use, "When a power-up glows, click it to use it.", 814, 572, 180, Align::Left, 23);
}

// Entry 0 of lines and pos is blank, so index k is power-up kind k, the number powerToken takes.
// Each token is centred 16 and 14 px into its slot with diameter 32, so it spans pos.x..pos.x+32,
// and its line starts at pos.x+42. The left column's last row, at y 396, ends above the puzzle
// example that starts at y 464.
void help2(cairo_t* cr, const Dialog& d) {
  dialogPanel(cr, d, 92);
  title(cr, "Good to know", 558, 40, 36);
  block(cr, "Winning",
        "Break every coloured stone to win a level. The anchors at the top hold the stack; stones that lose "
        "their hold fly away. Bigger groups score more points.",
        44, 136, 440);
  block(cr, "The clock", helpClockText(), 536, 136, 440);
  heading(cr, "Power-ups", 44, 318, Align::Left, 22);
  const char* lines[6] = {"", "Bomb: breaks every stone around it.",
                          "Timer: fills the clock to the top.", "Colorer: paints the stones around it.",
                          "Flash: ploughs through the stack.",
                          "Arrow: shows where your next stone will stop."};
  // Bomb and colorer on the left, timer, flash and arrow on the right: the left column stops above
  // the puzzle example.
  const double pos[6][2] = {{0, 0}, {44, 354}, {536, 354}, {44, 396}, {536, 396}, {536, 438}};
  for (int k = 1; k <= 5; ++k) {
    powerToken(cr, k, pos[k][0] + 16, pos[k][1] + 14, 32);
    body(cr, lines[k], pos[k][0] + 42, pos[k][1] + 2, 400, Align::Left, 16);
  }
  // Starts at x 236, right of the puzzle example at x 66..210, and below the right column's last
  // row at y 438.
  block(cr, "Puzzles",
        "Fill every marked cell with a stone of its colour. A stone that sticks on a cell of another colour "
        "breaks and costs points, and a crossed cell takes no stone at all.",
        236, 500, 740);
}

// The page is 600 x 460 around (518, 384), so it spans x 218..818, and the 536 px column from x
// 252 fits inside it. Each body sits 28 px under its heading, and the next heading comes 8 px
// below the y that body returns.
void menuHelp(cairo_t* cr, const Dialog& d) {
  dialogPanel(cr, d, 93);
  title(cr, "Welcome to Pellomira", 512, 176, 30);
  double y = 226;
  const char* parts[][2] = {
      {"Adventure", "120 levels along the silent shore, from first light to the northern lights. Every level won "
                    "adds pieces to a picture of the coast."},
      {"Single games", "Classic, puzzle and endless levels, opened one by one as your adventure goes on."},
      {"Players", "Click the line under the welcome sign to change or add a player."},
      {"While you play", "The Menu button at the bottom left opens help, options and the stone sets."}};
  for (auto& p : parts) {
    heading(cr, p[0], 252, y, Align::Left, 19);
    y = body(cr, p[1], 252, y + 28, 536, Align::Left, 16) + 8;
  }
}

// One painter serves both map help pages. adventure picks the second set of three sections, panel
// number 94 instead of 95, and the other title. The sections stack as in menuHelp, with gaps of 30
// and 10 and slightly larger sizes.
void mapHelp(cairo_t* cr, const Dialog& d, bool adventure) {
  dialogPanel(cr, d, adventure ? 94 : 95);
  title(cr, adventure ? "The adventure map" : "Single games", 512, 176, 30);
  const char* parts[2][3][2] = {
      {{"The fan", "Each spoke is a series: puzzles, classic or endless. The inner ring holds the easiest "
                   "level of a series, the outer ring the hardest."},
       {"Playing", "Stones appear as your adventure opens the levels. Click a stone to play that level; a "
                   "single level gives you one try."},
       {"Best players", "Point at a stone to see its series, its level and the best player so far."}},
      {{"Your journey", "The twelve pictures are the chapters of your journey along the shore. Every level you "
                        "win colours a little more of its chapter, and a tick marks a finished one."},
       {"Playing on", "The glowing chapter is the one you play next: press Start to begin its next level. "
                      "You have three tries for each level."},
       {"Your score", "Your points and the next level stand at the top of the map."}}};
  double y = 226;
  for (auto& p : parts[adventure ? 1 : 0]) {
    heading(cr, p[0], 252, y, Align::Left, 20);
    y = body(cr, p[1], 252, y + 30, 536, Align::Left, 17) + 10;
  }
}

// page 1 and page 2 get their own contents, and any other value gets the closing page. Each
// centred body gets a left x and a width whose middle is 512: 212 + 600/2, 312 + 400/2, 162 +
// 700/2.
void credits(cairo_t* cr, const Dialog& d, int page) {
  dialogPanel(cr, d, 96 + page);
  if (page == 1) {
    // The game draws its logo above the text (x 317..707, y 115..265); the page does not repeat
    // the game's name under it.
    title(cr, "Credits", 512, 44, 38);
    body(cr, "A quiet puzzle journey along the coast, from first light to deep night.", 212, 300, 600, Align::Centre, 18);
    heading(cr, "A game by Brightmoor", 512, 392, Align::Centre, 24);
    body(cr, "Published by QRV", 312, 432, 400, Align::Centre, 18);
    body(cr, "Design, programming, pictures, sounds, music and levels: the Brightmoor team.", 162, 520, 700,
         Align::Centre, 17);
  } else if (page == 2) {
    title(cr, "Made with code", 512, 44, 38);
    body(cr,
         "Every picture, sound, tune, font sheet and level of this game is made by our own generator, from code: "
         "painted with gradients and noise, composed note by note and synthesised.",
         162, 120, 700, Align::Centre, 18);
    heading(cr, "With thanks to the free software it is built on", 512, 250, Align::Centre, 22);
    const char* names[] = {"SDL2", "libpng", "libjpeg-turbo", "Ogg Vorbis", "cairo", "FreeType", "FluidSynth",
                           "FluidR3 GM sound font", "Comfortaa, Open Sans, DejaVu and Quicksand fonts", "Debian"};
    // The ten names stand 32 px apart, so the last one is at y 588, above the bottom band at 664.
    double y = 300;
    for (const char* n : names) {
      text(cr, bodyStyle(18), n, 512, y, Align::Centre);
      y += 32;
    }
  } else {
    title(cr, "Thank you", 512, 44, 38);
    body(cr, "Thank you for playing Pellomira. We hope the shore gave you a few quiet moments.", 212, 160, 600,
         Align::Centre, 20);
    heading(cr, "Brightmoor", 512, 300, Align::Centre, 26);
    body(cr, "Made with care, one stone at a time.", 312, 344, 400, Align::Centre, 18);
    // A row of the nine stone colours as a small signature.
    for (int c = 1; c <= 9; ++c) {
      // Stone 5 sits on x 512; with 46 px steps the row runs from x 328 for stone 1 to x 696 for
      // stone 9.
      double x = 512 + (c - 5) * 46;
      diamond(cr, x, 470, 16);
      setColour(cr, stoneColour(c));
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, 1.2);
      setColour(cr, {1, 1, 1}, 0.7);
      cairo_stroke(cr);
    }
  }
}

// Drawn in screen coordinates, like the pages. The 300 x 30 image sits around (250, 100), so it
// spans x 100..400, and the text starts 6 px in, at x 106. The size comes from fitSize for a 290
// px width. Subtracting half the line height centres the line on y 100.
void showHelpCaption(cairo_t* cr) {
  TextStyle st{Face::BodySemi, 17, {0.95, 0.97, 1.0}, 1, 0.9, 0};
  st.size = fitSize(cr, st, "Show help at the start of a level", 290);
  text(cr, st, "Show help at the start of a level", 106, 100 - lineHeight(cr, st) / 2, Align::Left);
}

// The painters index pageDialogs() by position, so entry n must stay at position n, from help1 at
// 0 to the adventure help at 8. Reordering the entries makes a page paint with another entry's
// panel. The lambdas run only after pageDialogs() has returned; calling one inside makePages would
// re-enter the static's initialisation.
std::vector<Dialog> makePages() {
  std::vector<Dialog> v;
  // Level help, page 1. Examples: aiming x 140..420 x y 150..260, firing x 690..800 x y 30..260,
  // examples y 290..450, power-ups y 490..640; close (512, 690), next page (912, 690).
  v.push_back({"dataEN/UI/help1.png", 1000, 740, 512, 384,
               {{"bcl", 512, 690, 180, 50}, {"bnright", 912, 690, 64, 48}},
               {kBoxArea, {140, 150, 280, 110}, {688, 40, 114, 222}, {66, 286, 896, 166}, {506, 488, 430, 76},
                {556, 564, 250, 78}, kBottomBand},
               [](cairo_t* cr) { help1(cr, pageDialogs()[0]); }});
  // Level help, page 2: puzzle example x 80..200 x y 470..620; previous page (112, 690).
  v.push_back({"dataEN/UI/help2.png", 1000, 740, 512, 384,
               {{"bcl", 512, 690, 180, 50}, {"bnleft", 112, 690, 64, 48}},
               {kBoxArea, {66, 464, 144, 168}, kBottomBand},
               [](cairo_t* cr) { help2(cr, pageDialogs()[1]); }});
  // The check box caption, drawn at (250, 100) beside the box at (80, 100).
  v.push_back({"dataEN/UI/showhelp.png", 300, 30, 250, 100, {}, {}, showHelpCaption, false});
  // The small pages are 600 x 460 around (518, 384), so they span y 154..614, and the close button
  // at (512, 570) sits near their bottom edge.
  v.push_back({"dataEN/UI/menuhelp.png", 600, 460, 518, 384, {{"bcl", 512, 570, 180, 50}}, {},
               [](cairo_t* cr) { menuHelp(cr, pageDialogs()[3]); }});
  // Credits: the logo at (512, 190) scale 0.75 needs x 317..707 x y 115..265.
  v.push_back({"dataEN/UI/credits1.png", 1000, 740, 512, 384,
               {{"bcl", 512, 690, 180, 50}, {"bnright", 912, 690, 64, 48}},
               {{317, 115, 390, 150}, kBottomBand},
               [](cairo_t* cr) { credits(cr, pageDialogs()[4], 1); }});
  v.push_back({"dataEN/UI/credits2.png", 1000, 740, 512, 384,
               {{"bcl", 512, 690, 180, 50}, {"bnleft", 112, 690, 64, 48}, {"bnright", 912, 690, 64, 48}},
               {kBottomBand},
               [](cairo_t* cr) { credits(cr, pageDialogs()[5], 2); }});
  v.push_back({"dataEN/UI/credits3.png", 1000, 740, 512, 384,
               {{"bcl", 512, 690, 180, 50}, {"bnleft", 112, 690, 64, 48}},
               {kBottomBand},
               [](cairo_t* cr) { credits(cr, pageDialogs()[6], 3); }});
  v.push_back({"dataEN/map/singlehelp.png", 600, 460, 518, 384, {{"bcl", 512, 570, 180, 50}}, {},
               [](cairo_t* cr) { mapHelp(cr, pageDialogs()[7], false); }});
  v.push_back({"dataEN/map/adventurehelp.png", 600, 460, 518, 384, {{"bcl", 512, 570, 180, 50}}, {},
               [](cairo_t* cr) { mapHelp(cr, pageDialogs()[8], true); }});
  return v;
}

}  // namespace

// It lies outside the unnamed namespace, so other files can reach it through clocktexts.h; help2
// shows it as its clock block.
const char* helpClockText() {
  return "The water in the tube on the left is your time, and every stone you break adds a little. "
         "When it runs dry, the level is lost. In the adventure you have three tries for each level.";
}

// Built by makePages on the first call and kept for the rest of the program. The language
// initialises a local static only once, even with several threads.
const std::vector<Dialog>& pageDialogs() {
  static const std::vector<Dialog> v = makePages();
  return v;
}

namespace {

// The checks run over the same dialog list that the images come from.
void check(const std::string& dir, Report& r) { checkDialogs(dir, pageDialogs(), r); }
std::vector<Painting> pageImages() { return dialogImages(pageDialogs()); }
void sheet(const std::string& dir, const std::string& out) {
  sheetOfFiles(dir, pathsOf(pageImages()), out + "/ui-pages.png", "Help, credits and map help pages", {1800, 880, 0.0, true});
}

}  // namespace
}  // namespace dg::ui

// Registers the pages as the family uipages, with the images, check and sheet above.
DATAGEN_FAMILY(uipages, dg::ui::imageFamily<dg::ui::pageImages>("help and credits pages", dg::ui::check, dg::ui::sheet));
