#pragma once
// Drawing of the stones and puzzle target cells of one board row. The level frame calls these for
// every row from the top, so lower rows paint over upper ones.

namespace pm {

int drawstones(int y);
int drawpuzzles(int y);

}  // namespace pm
