/*
 * Draws the single-game map, a fan of 7 spokes (game series) by 5 rings (levels). Cells open as
 * the current player's adventure level rises, and clicking an open stone starts that single level.
 * The geometry helpers place spoke i and ring j on a fan centred at (512, 705), with spokes from
 * 45 to 135 degrees and each ring at a fixed fraction of radius 380. drawcells returns the hovered
 * cell, which steps fummalpha up or down (0..10) to cross-fade the unlock text with that cell's
 * name and best score. loadmapstuff loads the images for both maps.
 */
#include "frontend/singlemap.h"

#include <array>

#include "core/butt.h"
#include "core/champions.h"
#include "core/constants.h"
#include "core/dataload.h"
#include "core/degrees.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/inputter.h"
#include "core/menuimages.h"
#include "core/pellomira.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "gameplay/clock.h"
#include "gameplay/game.h"
#include "platform/globals.h"

namespace pm {

gfx::Image ddsinglemap = 0, ddadventuremap = 0;
Arr<gfx::Image, 13> ddmapfull, ddmap;
gfx::Image ddmapblend = 0, ddsingleperg = 0;
Arr<gfx::Image, 8> ddfaecher, ddmapblip, ddmapfit;
gfx::Image ddstange = 0, ddsinglehelp = 0, ddadventurehelp = 0;
// Steps 0..10 of the hover text's fade; it rises one step a frame while a stone is hovered and
// falls one step a frame otherwise.
int fummalpha = 0;

static void resetSingleMap() {
  ddsinglemap = ddadventuremap = ddmapblend = ddsingleperg = ddstange = 0;
  ddsinglehelp = ddadventurehelp = 0;
  ddmapfull.clear();
  ddmap.clear();
  ddfaecher.clear();
  ddmapblip.clear();
  ddmapfit.clear();
  fummalpha = 0;
}
PM_REGISTER_RESET(resetSingleMap);

namespace {

constexpr float fancx = 512, fancy = 705;
constexpr float fanradius = 380;
// Index 0 is unused; rings 1..5 sit at radii of about 239 to 467 pixels.
constexpr float ringfactor[maprings + 1] = {0, 0.63f, 0.75f, 0.89f, 1.05f, 1.23f};

// Sockets grow from 0.25 on ring 1 to 0.45 on ring 5, and stones are drawn 1.9 times larger.
float socketscale(int j) { return 0.2f + 0.05f * static_cast<float>(j); }

// A spoke and ring of 0 mean that no stone is hovered.
struct Hover {
  int spoke = 0, ring = 0;
};

// The first adventure level of each count of open cells 1..35; below 5 nothing is open.
constexpr std::array<int, mapcells> unlockstart = {5,  8,  10, 12, 15, 19, 22, 25,  29,  32,  35,  39,
                                                   42, 45, 49, 52, 55, 59, 62, 65,  69,  72,  75,  79,
                                                   82, 85, 89, 92, 95, 99, 102, 105, 109, 112, 115};

void drawinstruction() {
  gfx::setAlpha(1);
  textout(german() ? "--- Auswahl ---" : "---Selection---", 220, 50, 3, 5);
  const char* de[3] = {"Klicke auf ein Pell,", "um dein Spiel zu", "starten."};
  const char* en[3] = {"Click on a stone", "to start your", "game."};
  const int x = german() ? 120 : 140;
  for (int k = 0; k < 3; k++) {
    gfx::setAlpha(0.9f - 0.1f * static_cast<float>(k));
    textout(german() ? de[k] : en[k], x, 90 + 25 * k, 1, 1);
  }
}

void drawchampions() {
  gfx::setAlpha(1);
  textout("--- Champions ---", 804, 50, 3, 5);
  for (int k = 1; k <= 3; k++) {
    const int y = 65 + 25 * k;
    gfx::setAlpha(1.0f - 0.1f * static_cast<float>(k));
    if (singlescore[k] > 0) {
      textout(singlechamp[k], 699, y, 1, 1);
      textout(std::to_string(singlescore[k]), 915, y, 2, 1);
    } else {
      textout("---", 804, y, 3, 1);
    }
  }
}

void runbuttons() {
  gfx::setAlpha(1);
  // The layer set here is also what stonehovered tests later in the same frame.
  layer = ingame > 0 ? layer2 : layer1;
  if (ingame > 0) gfx::setAlpha(popupfade());
  if (butt(62, 722, bsm, layer1) == buttclick) fadeout(menu, 0, 0);
  if (butt(962, 722, bsh, layer1) == buttclick) pop(popsinglehelp);
  gfx::setAlpha(1);
}

void drawspokes() {
  for (int i = 1; i <= mapspokes; i++) {
    // Turning by the spoke angle minus 90 lines each piece up with its spoke; the 90-degree spoke
    // is drawn unrotated.
    gfx::setRotation(spokeangle(i) - 90);
    const MapPoint p = fanpoint(fanradius, spokeangle(i));
    gfx::drawImage(ddfaecher[i], p.x, p.y);
  }
}

bool stonehovered(int i, const MapPoint& c) {
  // Stones react only on layer1 and once the fade-in is complete.
  if (layer != layer1 || fade != in) return false;
  if (!gfx::valid(ddcoll2) || !gfx::valid(ddmapfit[i])) return false;
  // The placement takes the centre in whole pixels plus the scale and rotation that drawcells set,
  // so the collision test matches the drawn stone.
  const gfx::Placement stone{static_cast<float>(static_cast<int>(c.x)), static_cast<float>(static_cast<int>(c.y)),
                             gfx::scaleX(), gfx::scaleY(), gfx::rotation()};
  const gfx::Placement pointer{static_cast<float>(mx), static_cast<float>(my)};
  return gfx::imagesCollide(ddmapfit[i], stone, ddcoll2, pointer);
}

void startlevel(int i, int j) {
  adventure = 0;
  playertimesollsi[aktplayer] = maxplaytime;
  playerendlessrun[aktplayer] = 0;
  // The play time and the endless counter are reset, and adventure = 0 marks the game as a single
  // level.
  playertrials[aktplayer] = 1;  // a single level gives one try
  // The spoke picks the series and the ring becomes the level number.
  gametype = spokegametype(i);
  level = j;
  PlayS(soundmark2, 512);
  fadeout(game, 0, 0);
}

void drawopenstone(int i, int j, Hover& hover) {
  const MapPoint c = stonecentre(i, j);
  gfx::drawImage(ddmapfit[i], c.x, c.y);
  // The glow is a wave over the stones' heights that moves 10 degrees a frame.
  gfx::setBlend(gfx::lightblend);
  // Stones 90 pixels apart in height are a quarter wave apart, because wholeglow falls by 10 each
  // frame.
  gfx::setAlpha(static_cast<float>(sinDeg(c.y - static_cast<float>(wholeglow))));
  gfx::drawImage(ddmapfit[i], c.x, c.y);
  gfx::setBlend(gfx::alphablend);
  gfx::setAlpha(1);

  if (!stonehovered(i, c)) return;
  // If several stones overlap the pointer, the last one drawn becomes the hover.
  hover = {i, j};
  if (fummalpha < 10) fummalpha++;
  gfx::setBlend(gfx::lightblend);
  gfx::setAlpha(0.5f);
  gfx::drawImage(ddmapfit[i], c.x, c.y);
  gfx::setBlend(gfx::alphablend);
  gfx::setAlpha(1);
  // fadeout consumes the click, so no later cell of this frame starts a level too.
  if (fireleft == 1) startlevel(i, j);
}

Hover drawcells(int frei) {
  Hover hover;
  // A player who has finished the adventure sees every cell open.
  const bool finished = playerfinished[aktplayer] > 0;
  for (int j = 1; j <= maprings; j++) {
    for (int i = 1; i <= mapspokes; i++) {
      const MapPoint s = socketcentre(i, j);
      gfx::setScale(socketscale(j), socketscale(j));
      gfx::setRotation(0);
      gfx::drawImage(ddmapblip[i], s.x, s.y);
      gfx::setRotation(spokeangle(i) - 90);
      gfx::setScale(1.9f * socketscale(j), 1.9f * socketscale(j));
      // Cells are numbered across a ring before the next ring, so frei = 9 opens all of ring 1 and
      // spokes 1 and 2 of ring 2.
      if (cellnumber(i, j) <= frei || finished) drawopenstone(i, j, hover);
    }
    gfx::setScale(1, 1);
  }
  return hover;
}

void drawpoles() {
  for (int k = 0; k <= 7; k++) {
    // The 8 poles stand 15 degrees apart from 37.6, near the midpoints between spokes and just
    // outside the two outer spokes.
    const float psi = 15.0f * static_cast<float>(k) + 37.6f;
    gfx::setRotation(psi - 90);
    const MapPoint p = fanpoint(fanradius, psi);
    gfx::drawImage(ddstange, p.x, p.y);
  }
  gfx::setRotation(0);
}

std::array<std::string, 4> unlocktext(int frei) {
  const std::string n = std::to_string(frei);
  if (german()) {
    if (frei == 0)
      return {"Im Moment sind keine", "Spiele freigeschaltet.", "Spiele das Abenteuer-Spiel,",
              "um Einzelspiele freizuschalten."};
    if (frei == 1)
      return {"Im Moment ist ein", "Spiel freigeschaltet.", "Klicke auf das Steinsymbol,",
              "um das Einzelspiel zu starten."};
    return {"Im Moment sind " + n, "Spiele freigeschaltet.", "Klicke auf ein Steinsymbol,",
            "um ein Einzelspiel zu starten."};
  }
  if (frei == 0)
    return {"There are no levels", "available at this time.", "Play the adventure game,", "to unlock single levels."};
  if (frei == 1)
    return {"There is one game unlocked", "at the moment.", "Click the red stone to", "start the single level."};
  return {"There are currently " + n, "games unlocked.", "Click on a stone", "to start a single level."};
}

void drawlowertext(int frei, const Hover& hover) {
  constexpr int liney[4] = {630, 656, 694, 720};
  // The unlock text is drawn only when no stone is hovered, at 1 - fummalpha/10, while the name
  // lines fade in at fummalpha/10.
  const float hoveralpha = static_cast<float>(fummalpha) * 0.1f;
  if (hover.spoke == 0) {
    gfx::setAlpha(1 - hoveralpha);
    const auto lines = unlocktext(frei);
    for (int k = 0; k < 4; k++) textout(lines[k], 512, liney[k], 3, 7);
  }
  gfx::setAlpha(hoveralpha);
  textout(hover.spoke ? seriesname(hover.spoke) : "", 512, 630, 3, 3);
  textout(hover.ring ? levelname(hover.ring) : "", 512, 656, 3, 7);
  if (hover.spoke == 0) return;
  // Scores are stored spoke by spoke, 5 rings each; spoke 3, ring 2 is entry 12 of 35.
  const int entry = (hover.spoke - 1) * maprings + hover.ring;
  const int score = singlelevelscore[entry];
  if (score > 0) {
    const std::string s = std::to_string(score);
    textout((german() ? "Bester Spieler: " : "Best player: ") + trimname(singlelevelchamp[entry]), 512, 694, 3, 7);
    textout(german() ? "mit " + s + " Punkten" : s + " Points", 512, 720, 3, 7);
  } else {
    textout(german() ? "Dieses Level wurde" : "No player has won", 512, 694, 3, 7);
    textout(german() ? "noch nicht gewonnen." : "this level yet.", 512, 720, 3, 7);
  }
}

}  // namespace

float spokeangle(int i) { return 15.0f * static_cast<float>(i) + 30.0f; }

MapPoint fanpoint(float r, float phi) {
  // Angles grow from the left: at 45 degrees the point lies up and left of the centre, at 135 up
  // and right.
  return {fancx - r * static_cast<float>(cosDeg(phi)), fancy - r * static_cast<float>(sinDeg(phi))};
}

MapPoint socketcentre(int i, int j) { return fanpoint(fanradius * ringfactor[j], spokeangle(i)); }
// Stones sit 1% further out than their sockets.
MapPoint stonecentre(int i, int j) { return fanpoint(fanradius * ringfactor[j] * 1.01f, spokeangle(i)); }

// For example, spoke 2 on ring 2 is cell 9.
int cellnumber(int i, int j) { return mapspokes * (j - 1) + i; }

int freicells(int reached) {
  // A level below 0 or above 120 opens all 35 cells. Otherwise the count is the number of
  // thresholds reached: level 12 passes 5, 8, 10 and 12, so 4 cells open, and level 4 opens none.
  if (reached < 0 || reached > 120) return mapcells;
  int frei = 0;
  while (frei < mapcells && reached >= unlockstart[frei]) frei++;
  return frei;
}

int spokegametype(int i) {
  // Index 0 is unused; spokes 1..7 map to their game types.
  constexpr int types[mapspokes + 1] = {0, puzzles1, classic1, puzzles2, endless, puzzles3, classic2, puzzles4};
  return types[i];
}

std::string seriesname(int i) {
  static const char* const de[mapspokes + 1] = {"",
                                                "- Puzzles Serie 1 -",
                                                "- Classic Serie 1 -",
                                                "- Puzzles Serie 2 -",
                                                "- Endlos -",
                                                "- Puzzles Serie 3 -",
                                                "- Classic Serie 2 -",
                                                "- Puzzles Serie 4 -"};
  static const char* const en[mapspokes + 1] = {"",
                                                "- Puzzles chapter 1 -",
                                                "- Classic chapter 1 -",
                                                "- Puzzles chapter 2 -",
                                                "- Endless -",
                                                "- Puzzles chapter 3 -",
                                                "- Classic chapter 2 -",
                                                "- Puzzles chapter 4 -"};
  // Spoke 0 gives the empty name.
  return german() ? de[i] : en[i];
}

std::string levelname(int j) {
  static const char* const de[maprings + 1] = {"", "Level 1 (ganz leicht)", "Level 2 (leicht)", "Level 3 (medium)",
                                               "Level 4 (schwer)", "Level 5 (sehr schwer)"};
  static const char* const en[maprings + 1] = {"", "Level 1 (very easy)", "Level 2 (easy)", "Level 3 (medium)",
                                               "Level 4 (hard)", "Level 5 (very hard)"};
  return german() ? de[j] : en[j];
}

int loadmapstuff() {
  ddsinglemap = loadimage("dataEN/map/singlemap2.png");
  ddadventuremap = loadimage("dataEN/map/adventuremap.png");
  // Backgrounds 1 to 12 each have a full and a small map image.
  for (int n = 1; n <= 12; n++) {
    const std::string folder = "dataEN/BG/bg" + std::to_string(n) + "/";
    ddmapfull[n] = loadimagemid(folder + "mapfull.png");
    ddmap[n] = loadimagemid(folder + "map.png");
  }
  ddmapblend = loadimagemid("dataEN/map/mapblend.png");
  ddsingleperg = loadimagemid("dataEN/map/singleperg.png");
  for (int i = 1; i <= mapspokes; i++) {
    const std::string n = std::to_string(i);
    ddfaecher[i] = loadimagemid("dataEN/map/mappiece" + n + ".png");
    ddmapblip[i] = loadimagemid("dataEN/map/mapblop" + n + ".png");
    ddmapfit[i] = loadimagemid("dataEN/map/mapfit" + n + ".png");
  }
  ddstange = loadimagemid("dataEN/map/langestange.png");
  ddsinglehelp = loadimagemid("dataEN/map/singlehelp.png");
  ddadventurehelp = loadimagemid("dataEN/map/adventurehelp.png");
  return 0;
}

int instsinglemap() {
  mouseok = 1;
  ingame = 0;
  pause = -1;
  fummalpha = 0;
  // This is the glow counter's starting value; showsinglemap lowers it by 10 each frame.
  wholeglow = 100000;
  // From the main menu the title music is already playing.
  if (show != menu) playmusic("titel.ogg");
  show = singlemap;
  fadein();
  return 0;
}

int showsinglemap() {
  holdclick();
  const float c = static_cast<float>(fadecolor);
  gfx::setColor(c, c, c);
  gfx::setBlend(gfx::solidblend);
  gfx::drawImage(ddsinglemap, 0, 0);
  gfx::setScale(1, 1);
  gfx::setBlend(gfx::alphablend);
  wholeglow -= 10;

  drawinstruction();
  drawchampions();
  runbuttons();

  // The open cells are recomputed every frame from the current player's adventure level.
  const int frei = freicells(adlevel[aktplayer]);
  drawspokes();
  const Hover hover = drawcells(frei);
  // fummalpha falls only when no stone was hovered this frame, so it moves one step a frame in
  // either direction.
  if (hover.spoke == 0 && fummalpha > 0) fummalpha--;
  drawpoles();
  gfx::drawImage(ddsingleperg, 512, 690);
  drawlowertext(frei, hover);

  gfx::setAlpha(1);
  // The pop-up comes last so it is drawn over the map.
  showingamemenu();
  return 0;
}

}  // namespace pm
