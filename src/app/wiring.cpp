// The application layer: it knows every screen and dialog and the level's board, and hands them
// down to the dispatcher, the pop-up framework and the player save in core, which name none of
// them. The wiring runs once, as the program (or a test program) starts, before main;
// resetglobals leaves it in place.
#include "core/constants.h"
#include "core/fader.h"
#include "core/playerstuff.h"
#include "core/popup.h"
#include "frontend/adventuremap.h"
#include "frontend/champdialog.h"
#include "frontend/gamedialogs.h"
#include "frontend/helpdialogs.h"
#include "frontend/loading.h"
#include "frontend/logoscreen.h"
#include "frontend/menu.h"
#include "frontend/options.h"
#include "frontend/playerdialogs.h"
#include "frontend/singlemap.h"
#include "frontend/storyintro.h"
#include "frontend/storyoutro.h"
#include "gameplay/game.h"
#include "gameplay/resume.h"

namespace pm {
namespace {

// Every screen but the logo screen ignores the enter parameter.
template <int (*F)()>
int noparam(int) {
  return F();
}

void installscreens() {
  installscreen(vexa, {instvexa, showvexa});
  installscreen(loadd, {noparam<instload>, showload});
  installscreen(menu, {noparam<instmenu>, showmenu});
  installscreen(singlemap, {noparam<instsinglemap>, showsinglemap});
  installscreen(game, {noparam<instgame>, showgame});
  installscreen(adventuremap, {noparam<instadventuremap>, showadventuremap});
  installscreen(storyintro, {noparam<inststoryintro>, showstoryintro});
  installscreen(storyoutro, {noparam<inststoryoutro>, showstoryoutro});
}

void installdialogs() {
  installdialog(popingame, showingamem);
  installdialog(popquit, showquit);
  installdialog(popresume, resumegame);
  installdialog(popresumesi, resumegamesi);
  // Whatever way the name entry opens, it starts from an empty queue of typed characters.
  installdialog(popnewplayer, newplayer, newplayeropens);
  installdialog(popdeleteplayer, delplayer);
  // The player list is sorted afresh each time it opens.
  installdialog(popmanager, manager, managerentries);
  installdialog(popchamp, champions);
  installdialog(popcredits, credits);
  installdialog(popoptions, ingameoptions);
  installdialog(pophelp, help);
  installdialog(popsinglehelp, singlehelp);
  installdialog(popstoneset, showstoneset);
  installdialog(popadventurehelp, adventurehelp);
}

bool wire() {
  installscreens();
  installdialogs();
  installboardkeeper(keepboard);
  return true;
}

[[maybe_unused]] const bool wired = wire();

}  // namespace
}  // namespace pm
