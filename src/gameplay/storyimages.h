#pragma once
// The story border and the info cards that the story screens and the adventure's story panel draw.
#include "platform/gfx.h"

namespace pm {

extern gfx::Image ddstoryborder, ddlevel1text;
extern gfx::Image ddinfocolorer, ddinfobomb, ddinfoflash, ddinfotimer, ddinfoarrow, ddinfosingle;
extern gfx::Image ddinfoaddcolorer, ddinfoaddbomb, ddinfoaddflash, ddinfoaddtimer, ddinfoaddarrow;
extern gfx::Image ddinfotriplecolorer, ddinfotriplebomb, ddinfotripleflash, ddinfotripletimer, ddinfotriplearrow;

int loadstorystuff();
int loadstoryintrostuff();

}  // namespace pm
