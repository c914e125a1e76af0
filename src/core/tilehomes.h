#pragma once
// Home centres of the 23 pieces of every 23-piece picture: the title picture, the chapter
// picture tiles and the story pictures (the last two may mirror the layout).

namespace pm {

inline constexpr int tilehomex[24] = {0,   116, 593, 166, 312, 256, 789, 452, 198, 837, 676, 460,
                                      906, 492, 96,  175, 859, 760, 565, 979, 140, 456, 798, 709};
inline constexpr int tilehomey[24] = {0,   266, 301, 584, 118, 416, 339, 612, 254, 77,  319, 508,
                                      544, 82,  489, 701, 591, 78,  610, 272, 77,  276, 227, 584};

}  // namespace pm
