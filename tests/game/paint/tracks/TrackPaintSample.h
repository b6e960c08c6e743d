#pragma once
// A small ride type in the painters' form for the framework's own tests and the paint
// benchmark (until real ride types land): a flat piece with a lift variant and a
// fixed-colour floor, three station pieces (a plain function with the shared station
// test), a gentle slope and its reverse, and a seven-tile turn and its mirror image.
#include "game/paint/tracks/track_paint_reuse.h"

// Its images: 0x5000 and up; the fixed-colour floor 0x5100.
constexpr uint32_t TRACK_PAINT_SAMPLE_FIRST_IMAGE = 0x5000;
constexpr uint32_t TRACK_PAINT_SAMPLE_FLOOR = 0x5100;

extern const TrackPaintDeclaration g_TrackPaintSample;
