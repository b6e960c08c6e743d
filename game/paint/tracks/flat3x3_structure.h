#pragma once
// The structure of a three-by-three flat ride drawn whole from four of its tiles (ride types
// 47 and 71): each draws the one picture over the centre but sorts it by a box of its own
// part of the square, so the picture stands in front of and behind the right neighbours.
#include <cstdint>

struct FlatRideStructureBox {
    int16_t m_BoxX, m_BoxY, m_SizeX, m_SizeY;
};
// By the row a tile passes; rows 1 and 3 are empty (3 is used: the structure still draws).
inline constexpr FlatRideStructureBox FLAT_RIDE_STRUCTURE_BOXES[5] = {
    {6, 0, 42, 24}, {0, 0, 0, 0}, {-16, -16, 32, 32}, {0, 0, 0, 0}, {0, 6, 24, 42},
};
// The row of each tile by its sequence in direction 0 (the centre, then (-1, -1), (-1, 0),
// (-1, 1), (0, -1), (0, 1), (1, -1), (1, 1), (1, 0) from it); -1 where no structure is drawn.
inline constexpr int8_t FLAT_RIDE_STRUCTURE_ROW[9] = {-1, -1, -1, 0, -1, -1, 4, 2, 3};
