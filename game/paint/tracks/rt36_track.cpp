// The two stall types 36 and 48: one tile, its pictures from the ride's object, on a
// wooden column with a base plate; directions 1 and 2 add a second panel.
#include "game/map/tile_element.h"
#include "game/paint/sprite_data_types.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/rides/ride_table.h"

namespace {

struct StallPanel {
    uint8_t m_Frame;  // object picture, from the object's first image
    uint8_t m_LengthX, m_LengthY;
    uint8_t m_BoxX, m_BoxY;
};

struct StallDirection {
    StallPanel m_Main;
    uint32_t m_Plate;  // under the main panel where the column drew
    bool m_HasSecond;
    StallPanel m_Second;
};

constexpr StallDirection STALL_DIRECTIONS[4] = {
    {{2, 28, 2, 2, 28}, 0xD63, false, {}},
    {{3, 2, 28, 2, 2}, 0xD64, true, {5, 2, 28, 28, 2}},
    {{0, 28, 2, 2, 2}, 0xD63, true, {4, 28, 2, 2, 28}},
    {{1, 2, 28, 28, 2}, 0xD64, false, {}},
};
constexpr int STALL_PICTURES = 6;
constexpr int STALL_PANEL_HEIGHT = 30;

void paint_stall(const TileElement* element, int32_t direction, int32_t height, int32_t) {
    const StallDirection& sd = STALL_DIRECTIONS[direction & 3];
    const uint32_t fourth = track_paint_fourth_colour();
    const int drew = paint_wooden_support(uint16_t(height), 0, fourth, 0);
    paint_block_segments(PAINT_SEGMENTS_ALL);
    // A slot without an object (or an object whose pictures would run past the sprite
    // table) has no picture; the plate still goes down where the column drew.
    const uint32_t base = track_paint_ride_image(ride_get_used(track_element_get_ride(element)));
    const StallPanel& m = sd.m_Main;
    if (base != 0 && base <= SPRITE_TABLE_COUNT - STALL_PICTURES) {
        paint_add_sprite_two_layer(drew, 0, track_paint_track_colour() | (base + m.m_Frame), height, 0, 0, m.m_LengthX,
                                   m.m_LengthY, STALL_PANEL_HEIGHT, m.m_BoxX, m.m_BoxY, 0, sd.m_Plate, fourth, 0);
        if (sd.m_HasSecond) {
            const StallPanel& s = sd.m_Second;
            paint_add_sprite_box(track_paint_track_colour() | (base + s.m_Frame), height, 0, 0, s.m_LengthX,
                                 s.m_LengthY, STALL_PANEL_HEIGHT, s.m_BoxX, s.m_BoxY, 0);
        }
    } else if (drew) {
        paint_add_sprite_box(fourth | sd.m_Plate, height, 0, 0, m.m_LengthX, m.m_LengthY, STALL_PANEL_HEIGHT, m.m_BoxX,
                             m.m_BoxY, 0);
    }
    // Both types rise to one height, whatever their clearance.
    paint_raise_general_support(uint16_t(height + 32));
}

constexpr TrackPainter STALL[4] = {paint_stall, paint_stall, paint_stall, paint_stall};

constexpr TrackPaintRow STALL_ROWS[] = {
    track_row(TRACK_TYPE_LONG_FLAT_TO_STEEP_UP, STALL),
};

}  // namespace

using Rt36Table = TrackPaintExpansion<STALL_ROWS>;
TRACK_PAINT_RIDE_TYPE(36, Rt36Table);
TRACK_PAINT_RIDE_TYPE(48, Rt36Table);
