#pragma once
// Which axes each chapter mirrors its 23-piece layout on (the chapter's direction file). The
// chapter pictures are cut for these layouts, so the picture family reads the same table.
namespace dg {

// chapter 1..12; 1 or -1 (-1 mirrors that axis: x becomes 1024 - x, y becomes 768 - y).
int directionX(int chapter);
int directionY(int chapter);

}  // namespace dg
