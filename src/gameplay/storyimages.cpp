/*
 * Holds the image handles of the story border and the info cards. loadstorystuff pairs each handle
 * with its file name in one table and loads dataEN/story/<name>.png into it through loadimagemid.
 * The registered reset sets every handle back to 0.
 */
#include "gameplay/storyimages.h"

#include <string>

#include "core/dataload.h"
#include "platform/globals.h"

namespace pm {

gfx::Image ddstoryborder, ddlevel1text;
gfx::Image ddinfocolorer, ddinfobomb, ddinfoflash, ddinfotimer, ddinfoarrow, ddinfosingle;
gfx::Image ddinfoaddcolorer, ddinfoaddbomb, ddinfoaddflash, ddinfoaddtimer, ddinfoaddarrow;
gfx::Image ddinfotriplecolorer, ddinfotriplebomb, ddinfotripleflash, ddinfotripletimer, ddinfotriplearrow;

// Lists the same eighteen handles that loadstorystuff fills; a new card needs an extern in the
// header, an entry in the load table and one here.
static void resetStoryImages() {
  for (gfx::Image* img :
       {&ddstoryborder, &ddlevel1text, &ddinfocolorer, &ddinfobomb, &ddinfoflash, &ddinfotimer, &ddinfoarrow,
        &ddinfosingle, &ddinfoaddcolorer, &ddinfoaddbomb, &ddinfoaddflash, &ddinfoaddtimer, &ddinfoaddarrow,
        &ddinfotriplecolorer, &ddinfotriplebomb, &ddinfotripleflash, &ddinfotripletimer, &ddinfotriplearrow})
    *img = 0;
}
PM_REGISTER_RESET(resetStoryImages);

int loadstorystuff() {
  struct Entry {
    gfx::Image* img;
    const char* name;
  };
  const Entry entries[] = {
      {&ddstoryborder, "storyborder"},         {&ddlevel1text, "level1text"},
      {&ddinfocolorer, "infocolorer"},         {&ddinfobomb, "infobomb"},
      {&ddinfoflash, "infoflash"},             {&ddinfotimer, "infotimer"},
      {&ddinfoarrow, "infoarrow"},             {&ddinfosingle, "infosingle"},
      {&ddinfoaddcolorer, "infoaddcolorer"},   {&ddinfoaddbomb, "infoaddbomb"},
      {&ddinfoaddflash, "infoaddflash"},       {&ddinfoaddtimer, "infoaddtimer"},
      {&ddinfoaddarrow, "infoaddarrow"},       {&ddinfotriplecolorer, "infotriplecolorer"},
      {&ddinfotriplebomb, "infotriplebomb"},   {&ddinfotripleflash, "infotripleflash"},
      {&ddinfotripletimer, "infotripletimer"}, {&ddinfotriplearrow, "infotriplearrow"},
  };
  for (const Entry& e : entries) *e.img = loadimagemid(std::string("dataEN/story/") + e.name + ".png");
  return 0;
}

// Loads nothing and returns 0.
int loadstoryintrostuff() { return 0; }

}  // namespace pm
