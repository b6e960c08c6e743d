#pragma once
// The construction screens' picture of the next piece: an off-screen view of 192 by 192
// pixels into which each refresh paints the piece the choice would build (on temporary
// elements at tile (128, 128), height 1024) or the entrance or exit being placed. The map's
// tile index, limits and the paint flags are the same after every call. Main thread only.
#include <cstdint>

struct DrawingTarget;

constexpr int CONSTRUCTION_PREVIEW_SIZE = 192;
constexpr int CONSTRUCTION_PREVIEW_TILE = 128;
constexpr int CONSTRUCTION_PREVIEW_HEIGHT = 1024;

// Releases the preview view (ride_construction_end).
void construction_release_preview_view(int view);

// Paints one track piece with its origin at world point (x0, y0, z0) into the paint target
// (the session's current target). piece_bits: 0x10000 lift, 0x20000 inverted variant.
void construction_paint_preview_piece(int x0, int y0, int z0, int ride, int direction, int type, uint32_t piece_bits);

// Paints the preview into a drawing target as the refresh does (the view's target or a test's).
void construction_paint_preview(DrawingTarget& target);
