// The shops and stalls (ride types 28-32, 34, 35, 45, 80, 82-84): one tile, one picture
// per direction from the ride's object, on a wooden column with a base plate.
#include "game/map/tile_element.h"
#include "game/paint/sprite_data_types.h"
#include "game/paint/tracks/track_paint_reuse.h"
#include "game/paint/tracks/track_paint_shared.h"
#include "game/rides/ride_table.h"

namespace {

struct ShopDirection {
    uint8_t m_Support;  // wooden support type
    uint32_t m_Plate;   // base plate under the picture
};
// Direction 3 stands on the same column and plate as 0 and 2.
constexpr ShopDirection SHOP_DIRECTIONS[4] = {{0, 0xD63}, {1, 0xD64}, {0, 0xD63}, {0, 0xD63}};
constexpr int SHOP_PICTURES = 4;

void paint_shop(const TileElement* element, int32_t direction, int32_t height, int32_t) {
    const ShopDirection& sd = SHOP_DIRECTIONS[direction & 3];
    const uint32_t fourth = track_paint_fourth_colour();
    const int drew = paint_wooden_support(uint16_t(height), sd.m_Support, fourth, 0);
    paint_block_segments(PAINT_SEGMENTS_ALL);
    // A slot without an object (or an object whose pictures would run past the sprite
    // table) has no picture; the plate still goes down where the column drew.
    const uint32_t base = track_paint_ride_image(ride_get_used(track_element_get_ride(element)));
    if (base != 0 && base + SHOP_PICTURES <= SPRITE_TABLE_COUNT)
        paint_add_sprite_two_layer(drew, 0, track_paint_track_colour() | (base + uint32_t(direction & 3)), height, 0, 0,
                                   28, 28, 46, 2, 2, 0, sd.m_Plate, fourth, 0);
    else if (drew)
        paint_add_sprite_box(fourth | sd.m_Plate, height, 0, 0, 28, 28, 46, 2, 2, 0);
    paint_raise_general_support(uint16_t(height + 48));
}

constexpr TrackPainter SHOP[4] = {paint_shop, paint_shop, paint_shop, paint_shop};

constexpr TrackPaintRow SHOP_ROWS[] = {
    track_row(TRACK_TYPE_LONG_FLAT_TO_STEEP_UP, SHOP),
    track_row_reuse(TRACK_TYPE_LONG_STEEP_DOWN_TO_FLAT, TRACK_TYPE_LONG_FLAT_TO_STEEP_UP, 0),
};

}  // namespace

using ShopTable = TrackPaintExpansion<SHOP_ROWS>;
TRACK_PAINT_RIDE_TYPE(28, ShopTable);
TRACK_PAINT_RIDE_TYPE(29, ShopTable);
TRACK_PAINT_RIDE_TYPE(30, ShopTable);
TRACK_PAINT_RIDE_TYPE(31, ShopTable);
TRACK_PAINT_RIDE_TYPE(32, ShopTable);
TRACK_PAINT_RIDE_TYPE(34, ShopTable);
TRACK_PAINT_RIDE_TYPE(35, ShopTable);
TRACK_PAINT_RIDE_TYPE(45, ShopTable);
TRACK_PAINT_RIDE_TYPE(80, ShopTable);
TRACK_PAINT_RIDE_TYPE(82, ShopTable);
TRACK_PAINT_RIDE_TYPE(83, ShopTable);
TRACK_PAINT_RIDE_TYPE(84, ShopTable);
