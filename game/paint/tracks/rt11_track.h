#pragma once
// What ride types 11 and 50 share of their animated piece (track type 173).
#include <cstdint>

// The animated piece past its track sprite: the frame overlay ((ticks >> 2) & 3) as the
// track sprite's child (length z `child_z`), the side overlay, the wooden column, all
// segments taken, the tunnel and the general support height h + 32. The overlay takes the
// supports word with the frame and, for a coloured track word, its bits 24-28 and 31.
void paint_rt11_animated_overlay(int32_t direction, int32_t height, int32_t child_z);
