#pragma once
// The texts that the game shows over a picture of the data set, each with that picture: what a
// text says of the light (a grey morning, a bright day) must be what the picture shows.
#include <string>
#include <vector>

namespace dg::ui {

struct PicturedText {
  std::string card;                  // the image that carries the text
  std::vector<std::string> picture;  // the files that together make the picture under it
  std::string heading, body;
};

// The story intro's and outro's parts and the chapters' story cards.
std::vector<PicturedText> picturedTexts();

}  // namespace dg::ui
