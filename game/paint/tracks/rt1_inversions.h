#pragma once
// Ride type 1's half loops of four tiles (track type 56; 57 runs it backwards) and its
// corkscrews of three (58 and 59; 61 and 60 enter them from the other end). The corkscrews'
// boxes rise along the piece, and their upper tiles stand the column on a taken segment 4,
// so it takes the crossbeam form. Ride type 19 lays out its corkscrews as these
// (corkscrew_58, corkscrew_59) with images of its own.
#include <array>

#include "game/paint/tracks/rt1.h"

namespace rt1_paint {

// A boxed sprite at the origin (box bz above h), as the corkscrews and the half loop's
// boxed tiles draw them.
constexpr Tile row_box(uint32_t image, TrackPaintXYZ len, TrackPaintBox bb, TrackTileSupport support, uint16_t segments,
                       int general, Tunnel tunnel = NO_TUNNEL, TrackPaintXY off = {0, 0}) {
    return tile(box(image, len, bb, off), segments, support, tunnel, general);
}
constexpr uint16_t ALL = PAINT_SEGMENTS_ALL;

constexpr std::array<Tile, 16> HALF_LOOP_56_TILES = {
    row(25622, 0, {0, 6}, {32, 20, 4}, 8, S(4, 6, 7), 56, L(1, -8)),
    row_box(25623, {32, 20, 4}, {0, 6, 0}, column(4, 20), ALL, 72),
    row(25624, 0, {16, 0}, {2, 16, 120}, -1, S(1, 3, 4, 5, 7, 8), 168),
    row(25625, 32, {0, 0}, {32, 16, 4}, -1, S(4, 6, 7), 48, L(0)),
    row(25630, 0, {6, 0}, {20, 32, 4}, 8, S(4, 5, 8), 56),
    row(25631, 0, {14, 0}, {2, 32, 64}, 15, ALL, 72),
    row(25632, 0, {0, 12}, {16, 3, 120}, -1, S(0, 4, 5, 6, 7), 168),
    row(25633, 32, {0, 0}, {16, 32, 4}, -1, S(4, 5, 8), 48),
    row(25629, 0, {0, 6}, {32, 20, 10}, 8, S(4, 6, 7), 56),
    row_box(25628, {32, 2, 4}, {0, 20, 0}, column(4, 16), ALL, 72, NO_TUNNEL, {0, 6}),
    row(25627, 0, {10, 16}, {4, 12, 120}, -1, S(0, 2, 4, 5, 6, 8), 168),
    row(25626, 32, {0, 16}, {32, 12, 4}, -1, S(4, 6, 7), 48),
    row(25637, 0, {6, 0}, {20, 32, 8}, 8, S(4, 5, 8), 56, R(1, -8)),
    row(25636, 0, {6, 0}, {20, 32, 4}, 16, ALL, 72),
    row_box(25635, {16, 2, 120}, {6, 15, 0}, NO_COLUMN, S(2, 3, 4, 6, 7, 8), 168, NO_TUNNEL, {16, 16}),
    row(25634, 32, {16, 0}, {12, 32, 4}, -1, S(4, 5, 8), 48, R(0)),
};

// A corkscrew's tiles: the first with its column at h, the middle one taking every
// segment, the last with its column at h + 35 after the segments.
constexpr TrackTileSupport LOW = column(4);
constexpr TrackTileSupport LOW_AFTER = {4, TRACK_OP_METAL, SUPPORT, 0, 0, false};
constexpr TrackTileSupport HIGH_AFTER = {4, TRACK_OP_METAL, SUPPORT, 35, 0, false};
constexpr TrackPaintXYZ ALONG_X = {32, 20, 4}, ALONG_Y = {20, 32, 4}, MIDDLE = {20, 20, 4};
constexpr TrackPaintBox LOW_X = {0, 6, 4}, LOW_Y = {6, 0, 4}, MID = {6, 6, 10}, HIGH_X = {0, 6, 24},
                        HIGH_Y = {6, 0, 24};

constexpr std::array<Tile, 12> corkscrew_58(uint32_t b) {
    return {
        row_box(b, ALONG_X, LOW_X, LOW, S(0, 4, 5, 6, 7), 48, L(0)),
        row_box(b + 1, MIDDLE, MID, NO_COLUMN, ALL, 72),
        row_box(b + 2, ALONG_Y, HIGH_Y, HIGH_AFTER, S(1, 4, 5, 7, 8), 48),
        row_box(b + 3, ALONG_Y, LOW_Y, LOW, S(2, 4, 5, 6, 8), 48),
        row_box(b + 4, MIDDLE, MID, NO_COLUMN, ALL, 72),
        row_box(b + 5, ALONG_X, HIGH_X, HIGH_AFTER, S(0, 4, 5, 6, 7), 48),
        row_box(b + 6, ALONG_X, LOW_X, LOW_AFTER, S(3, 4, 6, 7, 8), 48),
        row_box(b + 7, MIDDLE, MID, NO_COLUMN, ALL, 72),
        row_box(b + 8, ALONG_Y, HIGH_Y, HIGH_AFTER, S(2, 4, 5, 6, 8), 48, R(0, 8)),
        row_box(b + 9, ALONG_Y, LOW_Y, LOW, S(1, 4, 5, 7, 8), 48, R(0)),
        row_box(b + 10, MIDDLE, MID, NO_COLUMN, ALL, 72),
        row_box(b + 11, ALONG_X, HIGH_X, HIGH_AFTER, S(3, 4, 6, 7, 8), 48, L(0, 8)),
    };
}
constexpr std::array<Tile, 12> corkscrew_59(uint32_t b) {
    return {
        row_box(b, ALONG_X, LOW_X, LOW, S(2, 4, 6, 7, 8), 48, L(0)),
        row_box(b + 1, MIDDLE, MID, NO_COLUMN, ALL, 72),
        row_box(b + 2, ALONG_Y, HIGH_Y, HIGH_AFTER, S(1, 4, 5, 7, 8), 48, R(0, 8)),
        row_box(b + 3, ALONG_Y, LOW_Y, LOW, S(3, 4, 5, 7, 8), 48),
        row_box(b + 4, MIDDLE, MID, NO_COLUMN, ALL, 72),
        row_box(b + 5, ALONG_X, HIGH_X, HIGH_AFTER, S(0, 4, 5, 6, 7), 48, L(0, 8)),
        row_box(b + 6, ALONG_X, LOW_X, LOW, S(1, 4, 5, 6, 7), 48),
        row_box(b + 7, MIDDLE, MID, NO_COLUMN, ALL, 72),
        row_box(b + 8, ALONG_Y, HIGH_Y, HIGH_AFTER, S(2, 4, 5, 6, 8), 48),
        row_box(b + 9, ALONG_Y, LOW_Y, LOW, S(0, 4, 5, 6, 8), 48, R(0)),
        row_box(b + 10, MIDDLE, MID, NO_COLUMN, ALL, 72),
        row_box(b + 11, ALONG_X, HIGH_X, HIGH_AFTER, S(3, 4, 6, 7, 8), 48),
    };
}

constexpr auto CORKSCREW_58_TILES = corkscrew_58(25638);
constexpr auto CORKSCREW_59_TILES = corkscrew_59(25650);

}  // namespace rt1_paint
