/*
 * Draws the champions dialog each frame. The adventure rows and the single-game rows share y
 * positions, starting at 183 and stepping by 46. The rank just reached in a lost adventure pulses
 * under a bar, and OK clears that state and closes the dialog.
 */
#include "frontend/champdialog.h"

#include <string>

#include "core/butt.h"
#include "core/champions.h"
#include "core/degrees.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/menuimages.h"
#include "core/popup.h"
#include "gameplay/game.h"
#include "gameplay/lose.h"
#include "platform/gfx.h"

namespace pm {

namespace {

constexpr int alignleft = 1;
constexpr int alignright = 2;
constexpr int aligncentre = 3;
constexpr const char* empty = "---";

// The rank the player has just reached after losing the adventure pulses under a bar.
void drawhighlight(int i, int y, float a) {
  // rank, loserun and adventure are set elsewhere. OK clears the first two, so the bar stays until
  // the dialog closes. Multiplying by a keeps the pulse within the dialog's fade.
  if (adventure == 1 && rank > 0 && loserun > 0 && rank == i) {
    gfx::setAlpha(a * (0.5f + 0.5f * static_cast<float>(sinDeg(5.0 * frame))));
    gfx::drawImage(ddscoresbar, 281, static_cast<float>(y + 14));
    gfx::setAlpha(a);
  }
}

void drawadventurerow(int i, int y) {
  textout(std::to_string(i), 90, y, aligncentre, 1);
  // A score of 0 or below counts as an empty rank and shows dashes.
  if (adscore[i] > 0) {
    textout(adchamp[i], 135, y, alignleft, 2);
    textout(std::to_string(adscore[i]), 425, y, alignright, 2);
    // Levels above 120 show as 120+.
    textout(adchlevel[i] <= 120 ? std::to_string(adchlevel[i]) : "120+", 490, y, alignright, 2);
  } else {
    textout(empty, 135, y, alignleft, 2);
    textout(empty, 425, y, alignright, 2);
    textout(empty, 490, y, alignright, 2);
  }
}

void drawsinglerow(int i, int y) {
  textout(std::to_string(i), 553, y, aligncentre, 1);
  if (singlescore[i] > 0) {
    textout(singlechamp[i], 598, y, alignleft, 2);
    textout(std::to_string(singlescore[i]), 955, y, alignright, 2);
  } else {
    textout(empty, 598, y, alignleft, 2);
    textout(empty, 955, y, alignright, 2);
  }
}

}  // namespace

int champions() {
  const float a = gfx::alpha();
  gfx::drawImage(ddscoresmenu, 512, 384);
  for (int i = 1; i <= champrowsshown; i++) {
    const int y = 183 + 46 * (i - 1);
    drawhighlight(i, y, a);
    drawadventurerow(i, y);
    drawsinglerow(i, y);
  }
  if (butt(512, 690, bok, layer2) == buttclick) {
    rank = 0;
    loserun = 0;
    ingamedir = 2;
  }
  return 0;
}

}  // namespace pm
