// Ride type 20: a maze. Every tile is one element of track type 101 whose 16-bit wall mask
// (a nibble per quarter of the tile, turned with the view) says which wall pieces stand on
// it; one painter serves every direction: floor, column, then the walls and the posts
// between them in a fixed order.
#include "game/map/tile_element.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/rides/ride_table.h"

namespace {

constexpr uint32_t STYLE_BASES[4] = {21990, 21977, 22003, 22016};

struct Piece {
    uint16_t m_Bits;  // any of them in the turned mask
    uint8_t m_Image;  // past the style's base
    int8_t m_X, m_Y;
    int8_t m_SizeX, m_SizeY, m_SizeZ;
    int8_t m_BoxX, m_BoxY;
};

// The walls, one bit each, then the posts where any wall beside them stands.
constexpr Piece PIECES[25] = {
    {1 << 3, 0, 2, 2, 10, 10, 10, 3, 3},      {1 << 7, 0, 2, 18, 10, 10, 10, 3, 19},
    {1 << 11, 0, 18, 18, 10, 10, 10, 19, 19}, {1 << 15, 0, 18, 2, 10, 10, 10, 19, 3},
    {1 << 0, 3, 2, 0, 10, 1, 10, 3, 1},       {1 << 13, 3, 18, 0, 10, 1, 10, 19, 1},
    {1 << 5, 5, 2, 30, 10, 1, 10, 3, 30},     {1 << 8, 5, 18, 30, 10, 1, 10, 19, 30},
    {1 << 1, 4, 0, 2, 1, 10, 10, 1, 3},       {1 << 4, 4, 0, 18, 1, 10, 10, 1, 19},
    {1 << 12, 6, 30, 2, 1, 10, 10, 30, 3},    {1 << 9, 6, 30, 18, 1, 10, 10, 30, 19},
    {1 << 2, 1, 2, 14, 10, 4, 10, 3, 14},     {1 << 10, 1, 18, 14, 10, 4, 10, 19, 14},
    {1 << 14, 2, 14, 2, 4, 10, 10, 14, 3},    {1 << 6, 2, 14, 18, 4, 10, 10, 14, 19},
    {0x0003, 12, 0, 0, 1, 1, 10, 1, 1},       {0x0030, 12, 0, 30, 1, 1, 10, 1, 30},
    {0x0300, 12, 30, 30, 1, 1, 10, 30, 30},   {0x3000, 12, 30, 0, 1, 1, 10, 30, 1},
    {0x6001, 9, 14, 0, 2, 1, 10, 15, 1},      {0x0160, 11, 14, 30, 2, 1, 10, 15, 30},
    {0x0016, 8, 0, 14, 1, 2, 10, 1, 15},      {0x1600, 10, 30, 14, 1, 2, 10, 30, 15},
    {0x4444, 7, 14, 14, 2, 2, 9, 15, 15},
};
constexpr uint16_t CENTRE_POST = 0x4444;

void paint_rt20_maze(const TileElement* element, int32_t direction, int32_t height, int32_t) {
    const uint32_t mask = uint32_t(track_element_get_maze_walls(element)) & 0xFFFF;
    const uint32_t turn = 4 * uint32_t(direction & 3);
    const uint32_t m = ((mask << turn) | (mask << turn) >> 16) & 0xFFFF;
    const Ride* ride = ride_get_used(track_element_get_ride(element));
    // The style is the supports colour of the first scheme; kept within the four there are.
    const uint32_t style = ride != nullptr ? ride->m_TrackSupportColours[0] & 3u : 0;
    const uint32_t third = track_paint_third_colour();
    const uint32_t w = STYLE_BASES[style] | third;
    paint_add_sprite(third | 2517, height, 0, 0, 32, 32, 1);
    paint_wooden_support(uint16_t(height), 1 - (g_PaintSession.m_Rotation & 1), track_paint_fourth_colour(), 0);
    paint_block_segments(uint16_t(PAINT_SEGMENTS_ALL & ~PAINT_SEGMENT_CENTRE));
    for (const Piece& p : PIECES) {
        if ((m & p.m_Bits) == 0)
            continue;
        paint_add_sprite_box(w + p.m_Image, height, p.m_X, p.m_Y, p.m_SizeX, p.m_SizeY, p.m_SizeZ, p.m_BoxX, p.m_BoxY,
                             2);
        if (p.m_Bits == CENTRE_POST)
            paint_set_segment_support_height(PAINT_SEGMENT_CENTRE, uint16_t(height), PAINT_SUPPORT_SLOPE_FLAT);
    }
    paint_raise_general_support(uint16_t(height + 32));
}

constexpr TrackPainter MAZE[4] = {paint_rt20_maze, paint_rt20_maze, paint_rt20_maze, paint_rt20_maze};

constexpr TrackPaintRow RT20_ROWS[] = {
    track_row_whole(TRACK_TYPE_MAZE, MAZE),
    track_row_nothing(TRACK_TYPE_LONG_STEEP_DOWN_TO_FLAT),
};

}  // namespace

using Rt20Table = TrackPaintExpansion<RT20_ROWS>;
TRACK_PAINT_RIDE_TYPE(20, Rt20Table);
