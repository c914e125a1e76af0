#pragma once
// The music of the game: each track is composed by a function that returns its score.
#include "families/audio/fluid.h"
#include "families/audio/score.h"

namespace dg::audio {

struct Track {
  const char* file;  // under dataEN/music/
  Score (*compose)();
  RoomSettings room;
  double minSeconds;  // the shortest loop the game's scenes allow
  double maxSeconds;  // keeps the file small: every start decodes it whole
};

Score composeTitle();
Score composeLevel1();
Score composeLevel2();
Score composeLevel3();
Score composeIntro();
Score composeOutro();
Score composeWin();

}  // namespace dg::audio
