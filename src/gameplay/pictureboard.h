#pragma once
// The adventure's picture board: from frame 300 of a win the chapter picture with the tiles
// already earned, the new tiles flying in, star rain, and the completed picture after a
// chapter's tenth level.

namespace pm {

int drawpictureboard();

}  // namespace pm
