// The one way the game ends on an error: a message naming the cause, the audio device closed
// before anything it uses is destroyed, exit code 1.
#include "core/dataload.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "core/fonter.h"
#include "platform/globals.h"
#include "gameplay/board.h"
#include "gameplay/gamestuff.h"
#include "platform/audio.h"
#include "support/datafolder.h"

namespace {

// Exit handlers run while the process ends; the audio thread must be gone by then, or it mixes
// from tables that are being destroyed. Exit code 3 tells that it was not.
void audioMustBeClosed() {
  if (pm::audio::deviceOpen()) _exit(3);
}

// Opens the audio device with a looping sound playing, as in the running game, then runs the
// fatal path.
void withAudioPlaying(const std::string& wav, const std::function<void()>& fatal) {
  pm::audio::init();
  pm::audio::Channel c = pm::audio::cueSound(pm::audio::loadSound(wav, true));
  pm::audio::playChannel(c);
  std::atexit(audioMustBeClosed);
  fatal();
  _exit(4);  // a fatal path that came back
}

TEST(FatalExit, EveryFatalPathSaysWhyAndClosesTheAudioFirst) {
  pmtest::TempData data;
  data.writeWav("loop.wav", 4410);
  data.write("dataEN/ui/18.txt", "a5\r\n");
  std::filesystem::create_directories(data.root() + "/dataEN/levelz/adventureclassic/lvla001.lvl");
  pmtest::InFolder in(data.root());
  const std::string wav = data.root() + "/loop.wav";
  const struct {
    const char* what;
    std::function<void()> fatal;
    const char* message;
  } cases[] = {
      {"missing image", [] { pm::loadimage("dataEN/ui/missing.png"); }, "dataEN/ui/missing\\.png"},
      {"gameplay image", [] { pm::loadgamestuff(); }, "dataEN/game/chain\\.png"},
      {"font description", [] { pm::initfont(5, 40, 42); }, "dataEN/ui/38\\.txt"},
      {"level file that is a folder", [] { pm::readlevel(pm::levelpath(1, 1, 1)); },
       "lvla001\\.lvl\" is missing or unreadable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pm::resetglobals();
    EXPECT_EXIT(withAudioPlaying(wav, c.fatal), ::testing::ExitedWithCode(1),
                std::string("Pellomira cannot go on: the data file .*") + c.message);
  }
}

}  // namespace
