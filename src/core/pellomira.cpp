#include "core/pellomira.h"

#include <string>
#include <vector>

#include "core/champions.h"
#include "core/commoncode.h"
#include "core/constants.h"
#include "core/easysound.h"
#include "core/fader.h"
#include "core/fonter.h"
#include "core/framelog.h"
#include "core/inputter.h"
#include "core/logo.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "core/settings.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/globals.h"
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

namespace {

// Every file the game keeps in the user data folder, and the copies of damaged ones.
std::vector<std::string> userfiles() {
  std::vector<std::string> names{settingsname};
  for (int p = 1; p <= maxplayers; ++p) names.push_back(playerfilename(p));
  for (const char* c : championsnames) names.push_back(c);
  const size_t kept = names.size();
  for (size_t i = 0; i < kept; ++i) names.push_back(names[i] + files::damagedSuffix);
  return names;
}

// Why the user data folder could not be made; without a home folder it is the program's folder
// that cannot be written.
std::string cannotcreate(const std::string& appdata, const std::string& user, const std::string& program) {
  if (!appdata.empty()) return "The user data folder cannot be created:\n" + user;
  return "HOME is not set and your account has no home folder, so Pellomira keeps your players "
         "and settings in its own folder, and that folder cannot be written:\n" + program + user +
         "\nSet HOME (or XDG_DATA_HOME), or make the game's folder writable, and start it again.";
}

void takelock(const StartOptions& options, const std::string& folder) {
  if (!options.lockName.empty()) ccCreateMutex(folder + options.lockName + ".lock");
}

}  // namespace

int startup(const StartOptions& options) {
  std::string folder = options.programFolder.empty() ? files::programFolder() : options.programFolder;
  if (folder.back() != '/') folder += '/';
  files::changeDir(folder);
  files::forgetIndex();
  gfx::init(options.backend);
  gfx::setCaption(caption);

  // The single-instance lock lives in the user data folder itself, so it is found first. A
  // second copy ends at the lock, before it has opened or written anything. Without a home
  // folder the user data folder sits in the program's folder (the current one).
  const std::string appdata = ccGetSpecialFolder(CSIDL_APPDATA);
  const std::string user = appdata + userfoldername;
  const bool firststart = !files::folderExists(user);
  if (!firststart) takelock(options, user);

  // The game cannot run without its data; say where it looked instead of failing later.
  if (!files::folderExists(files::resolve("dataEN")))
    os::fatalExit("The game's data folder is missing:\n" + folder + "dataEN/");
  if (firststart) {
    if (!files::createFolder(user)) os::fatalExit(cannotcreate(appdata, user, folder));
    takelock(options, user);
  }
  // Saves cut short by a kill leave their temporary files; no other copy runs to own them now.
  files::removeStaleTemporaries(user, userfiles());

  // The driver probe forks: before audio::init starts the first thread.
  gfx::probeDriver();
  audio::init();
  resetglobals();
  virginizer = firststart ? 1 : 0;
  userpath = user;

  instmain();
  return -1;
}

int instmain() {
  if (virginizer == 1) savesettings(1);
  loadsettings();
  // The game shows its English texts whatever the file says (the next settings write stores
  // that). Decided before the player files are read: the name they give a nameless player with
  // progress is then English too, and kept by its next save.
  sprache = english;
  loadplayers(virginizer == 1 ? def : 0);
  if (virginizer == 1) savechampions(def);
  loadchampions();
  pause = -1;
  frame = 0;
  mouseok = 0;
  rnd::seed(timer::systemNanos());
  instgraphic();
  schriftentod();
  fadecolor = 0;
  loadload();
  // The first logo screen; the screens sit above this layer, so through the dispatcher's table.
  if (Screen s = screenof(vexa); s.enter) s.enter(1);
  return 0;
}

int instgraphic() {
  if (!gfx::openDisplay(fullscreen == 1)) os::fatalExit("The 1024 x 768 display cannot be opened.");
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

namespace {

// Ended from outside (a logout, Ctrl-C, kill, the display gone): keep what quitting through the
// quit dialog on this screen would have kept.
void savesofanend() {
  if (close != 1) {
    quitsaves();
    quitconfirmsaves();
  }
}

}  // namespace

int runloop() {
  timer::Pacer frametimer(40);
  framelog::open();
  os::onDisplayLost(savesofanend);
  do {
    framelog::passStarts();
    runframe();
    framelog::passEnds();
    frametimer.wait();
  } while (close != 1 && os::quitSignal() == 0);
  framelog::close();
  savesofanend();
  os::onDisplayLost(nullptr);
  audio::stopChannel(soundchannel);
  audio::shutdown();
  gfx::shutdown();
  return 0;
}

int gamemain() {
  os::watchQuitSignals();
  int rc = startup({});
  if (rc >= 0) return rc;
  return runloop();
}

}  // namespace pm
