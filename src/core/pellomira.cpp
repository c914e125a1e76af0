#include "core/pellomira.h"

#include "core/champions.h"
#include "core/commoncode.h"
#include "core/constants.h"
#include "core/fader.h"
#include "core/globals.h"
#include "core/inputter.h"
#include "core/pending.h"
#include "core/playerstuff.h"
#include "core/settings.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/os.h"
#include "platform/random.h"
#include "platform/timer.h"

namespace pm {

int close = 0;
int virginizer = 0;
std::string userpath;
int WindowHandle = 0;
int fullscreen = 0;
int sprache = 0;

static void resetPellomira() {
  close = 0;
  virginizer = 0;
  userpath.clear();
  WindowHandle = 0;
  fullscreen = 0;
  sprache = 0;
}
PM_REGISTER_RESET(resetPellomira);

namespace {

// The window (when there is one) gets its minimise box in window mode and its icon every time.
void afteropen() {
  WindowHandle = gfx::window() != nullptr ? 1 : 0;
  if (fullscreen == 0) ccEnableMinimize(WindowHandle);
  ccSetIcon("icon.ico", WindowHandle);
}

}  // namespace

int startup(const StartOptions& options) {
  std::string folder = options.programFolder.empty() ? files::programFolder() : options.programFolder;
  if (folder.back() != '/') folder += '/';
  files::changeDir(folder);
  files::forgetIndex();
  gfx::init(options.backend);
  gfx::setCaption(caption);
  if (!options.lockName.empty()) ccCreateMutex(options.lockName);

  // The game cannot run without its data; say where it looked instead of failing later.
  if (!files::folderExists(files::resolve("dataEN"))) {
    os::fatalMessage("The game's data folder is missing:\n" + folder + "dataEN/");
    return 1;
  }
  audio::init();
  resetglobals();

  virginizer = 0;
  userpath = ccGetSpecialFolder(CSIDL_APPDATA);
  if (!files::folderExists(userpath + userfoldername)) {
    if (!files::createFolder(userpath + userfoldername)) {
      os::fatalMessage("The user data folder cannot be created:\n" + userpath + userfoldername);
      return 1;
    }
    virginizer = 1;
  }
  userpath += userfoldername;

  instmain();
  if (!gfx::displayOpen()) return 1;
  sprache = english;
  return -1;
}

int instmain() {
  if (virginizer == 1) savesettings(1);
  loadsettings();
  loadplayers(virginizer == 1 ? def : 0);
  if (virginizer == 1) savechampions(def);
  loadchampions();
  pause = -1;
  frame = 0;
  mouseok = 0;
  rnd::seed(timer::millisecs());
  instgraphic();
  schriftentod();
  fadecolor = 0;
  loadload();
  instvexa(1);
  return 0;
}

int instgraphic() {
  if (!gfx::openDisplay(fullscreen == 1)) {
    os::fatalMessage("The 1024 x 768 display cannot be opened.");
    return 0;
  }
  afteropen();
  return 0;
}

int togglefullscreen() {
  pause = 1;
  fullscreen = fullscreen == 1 ? 0 : 1;
  gfx::openDisplay(fullscreen == 1);
  afteropen();
  return 0;
}

int runframe() {
  gfx::cls();
  inputter();
  doall();
  gfx::flip();
  return 0;
}

int gamemain() {
  int rc = startup({});
  if (rc >= 0) return rc;
  timer::Pacer frametimer(40);
  do {
    runframe();
    frametimer.wait();
  } while (close != 1);
  audio::stopChannel(soundchannel);
  audio::shutdown();
  gfx::shutdown();
  return 0;
}

}  // namespace pm
