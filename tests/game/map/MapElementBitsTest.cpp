// Every element setter against the bit layout of docs/map-elements.md: a setter
// writes exactly the bits of its field and leaves every other bit as it was.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "game/map/tile_element.h"

namespace {

using ByteMask = std::array<uint8_t, 8>;

// One bit field with its setter, its getter and the bits it may touch. The water level, for
// example, has the largest value 31 and the mask 0x1F in byte 5. Fields may share bits, as the
// banner slot and the tertiary colour of a wall do, because each row is tested on elements of its
// own.
struct FieldCase {
    // The kind the element carries while the setter runs. It is stored in bits 0x3C of byte 0, so
    // a setter that damages the kind is caught too. The fields common to all elements are tested
    // on a surface.
    int m_Kind;
    const char* m_Name;
    // Setters and getters have differing parameter and return types. Both are wrapped to use int,
    // so that they fit into one table as plain function pointers.
    void (*m_Set)(TileElement*, int);
    int (*m_Get)(const TileElement*);
    // A run of one bits as long as the field, counted over all its bytes. The secondary colour of
    // a wall has two bits in byte 1 and three in byte 6, so its value is 31. The value 1 also
    // marks a flag, which the wide value test leaves out.
    int m_AllOnes;  // the field's largest value
    // Trailing bytes left out of the braces are zero, so {0x3C} means bits of byte 0 only and also
    // demands that bytes 1 to 7 stay untouched.
    ByteMask m_Bits;
};

// The setter is a template argument, not a captured value, so every setter gets its own ordinary
// function whose address can go into the table.
template <auto Set>
void set_as_int(TileElement* e, int value) {
    // The int is converted to whatever type the setter takes. For a bool, any value other than 0
    // becomes true.
    Set(e, value);
}
template <auto Get>
int get_as_int(const TileElement* e) {
    // A bool turns into 0 or 1 here, so flags and numbers can be compared with the expected value
    // in the same way.
    return int(Get(e));
}

// clang-format off
#define PW_FIELD(setter, getter) #setter, set_as_int<setter>, get_as_int<getter>
// clang-format on

constexpr int SURFACE = TILE_ELEMENT_KIND_SURFACE;
constexpr int PATH = TILE_ELEMENT_KIND_PATH;
constexpr int TRACK = TILE_ELEMENT_KIND_TRACK;
constexpr int SMALL = TILE_ELEMENT_KIND_SMALL_SCENERY;
constexpr int ENTRANCE = TILE_ELEMENT_KIND_ENTRANCE;
constexpr int WALL = TILE_ELEMENT_KIND_WALL;
constexpr int LARGE = TILE_ELEMENT_KIND_LARGE_SCENERY;
constexpr int BANNER = TILE_ELEMENT_KIND_BANNER;

// Bytes 0 to 7 of each field, as the layout documents them.
const FieldCase FIELDS[] = {
    {SURFACE, PW_FIELD(tile_element_set_kind, tile_element_get_kind), 15, {0x3C}},
    {SURFACE, PW_FIELD(tile_element_set_direction, tile_element_get_direction), 3, {0x03}},
    {SURFACE, PW_FIELD(tile_element_set_quarters, tile_element_get_quarters), 15, {0, 0x0F}},
    {SURFACE, PW_FIELD(tile_element_set_ghost, tile_element_is_ghost), 1, {0, 0x10}},
    {SURFACE, PW_FIELD(tile_element_set_last, tile_element_is_last), 1, {0, 0x80}},
    {SURFACE, PW_FIELD(tile_element_set_base, tile_element_get_base), 255, {0, 0, 0xFF}},
    {SURFACE, PW_FIELD(tile_element_set_clearance, tile_element_get_clearance), 255, {0, 0, 0, 0xFF}},

    {SURFACE, PW_FIELD(surface_element_set_slope, surface_element_get_slope), 31, {0, 0, 0, 0, 0x1F}},
    {SURFACE, PW_FIELD(surface_element_set_edge_style, surface_element_get_edge_style), 15, {0x80, 0, 0, 0, 0xE0}},
    {SURFACE, PW_FIELD(surface_element_set_style, surface_element_get_style), 31, {0x03, 0, 0, 0, 0, 0xE0}},
    {SURFACE, PW_FIELD(surface_element_set_water_level, surface_element_get_water_level), 31, {0, 0, 0, 0, 0, 0x1F}},
    {SURFACE, PW_FIELD(surface_element_set_grass, surface_element_get_grass), 255, {0, 0, 0, 0, 0, 0, 0xFF}},
    {SURFACE, PW_FIELD(surface_element_set_ownership, surface_element_get_ownership), 255, {0, 0, 0, 0, 0, 0, 0, 0xFF}},
    {SURFACE, PW_FIELD(surface_element_set_water_bound, surface_element_is_water_bound), 1, {0x40}},

    {PATH, PW_FIELD(path_element_set_queue, path_element_is_queue), 1, {0x01}},
    {PATH, PW_FIELD(path_element_set_wide, path_element_is_wide), 1, {0x02}},
    {PATH, PW_FIELD(path_element_set_banner_direction, path_element_get_banner_direction), 3, {0xC0}},
    {PATH, PW_FIELD(path_element_set_addition_broken, path_element_is_addition_broken), 1, {0, 0x20}},
    {PATH, PW_FIELD(path_element_set_slope_direction, path_element_get_slope_direction), 3, {0, 0, 0, 0, 0x03}},
    {PATH, PW_FIELD(path_element_set_sloped, path_element_is_sloped), 1, {0, 0, 0, 0, 0x04}},
    {PATH, PW_FIELD(path_element_set_queue_banner, path_element_has_queue_banner), 1, {0, 0, 0, 0, 0x08}},
    {PATH, PW_FIELD(path_element_set_type, path_element_get_type), 15, {0, 0, 0, 0, 0xF0}},
    {PATH, PW_FIELD(path_element_set_addition, path_element_get_addition), 15, {0, 0, 0, 0, 0, 0x0F}},
    {PATH, PW_FIELD(path_element_set_station, path_element_get_station), 7, {0, 0, 0, 0, 0, 0x70}},
    {PATH, PW_FIELD(path_element_set_addition_ghost, path_element_is_addition_ghost), 1, {0, 0, 0, 0, 0, 0x80}},
    {PATH, PW_FIELD(path_element_set_edges, path_element_get_edges), 15, {0, 0, 0, 0, 0, 0, 0x0F}},
    {PATH, PW_FIELD(path_element_set_corners, path_element_get_corners), 15, {0, 0, 0, 0, 0, 0, 0xF0}},
    {PATH, PW_FIELD(path_element_set_ride, path_element_get_ride), 255, {0, 0, 0, 0, 0, 0, 0, 0xFF}},

    {TRACK, PW_FIELD(track_element_set_direction, track_element_get_direction), 3, {0x03}},
    {TRACK, PW_FIELD(track_element_set_highlighted, track_element_is_highlighted), 1, {0x40}},
    {TRACK, PW_FIELD(track_element_set_type, track_element_get_type), 255, {0, 0, 0, 0, 0xFF}},
    {TRACK, PW_FIELD(track_element_set_sequence, track_element_get_sequence), 15, {0, 0, 0, 0, 0, 0x0F}},
    {TRACK, PW_FIELD(track_element_set_station, track_element_get_station), 7, {0, 0, 0, 0, 0, 0x70}},
    {TRACK, PW_FIELD(track_element_set_countdown, track_element_get_countdown), 15, {0, 0, 0, 0, 0, 0xF0}},
    {TRACK, PW_FIELD(track_element_set_colour_scheme, track_element_get_colour_scheme), 3, {0, 0, 0, 0, 0, 0, 0x03}},
    {TRACK, PW_FIELD(track_element_set_ride, track_element_get_ride), 255, {0, 0, 0, 0, 0, 0, 0, 0xFF}},
    {TRACK, PW_FIELD(track_element_set_lift, track_element_has_lift), 1, {0x80}},
    {TRACK, PW_FIELD(track_element_set_protected, track_element_is_protected), 1, {0, 0x40}},
    {TRACK, PW_FIELD(track_element_set_half_speed, track_element_get_half_speed), 15, {0, 0, 0, 0, 0, 0xF0}},
    {TRACK, PW_FIELD(track_element_set_inverted, track_element_is_inverted), 1, {0, 0, 0, 0, 0, 0, 0x04}},
    {TRACK, PW_FIELD(track_element_set_cable_lift_run, track_element_is_cable_lift_run), 1, {0, 0, 0, 0, 0, 0, 0x08}},
    {TRACK, PW_FIELD(track_element_set_seat_rotation, track_element_get_seat_rotation), 15, {0, 0, 0, 0, 0, 0, 0xF0}},
    {TRACK, PW_FIELD(track_element_set_maze_walls, track_element_get_maze_walls), 0xFFFF, {0, 0, 0, 0, 0, 0xFF, 0xFF}},

    {SMALL, PW_FIELD(small_scenery_element_set_rotation, small_scenery_element_get_rotation), 3, {0x03}},
    {SMALL, PW_FIELD(small_scenery_element_set_quadrant, small_scenery_element_get_quadrant), 3, {0xC0}},
    {SMALL, PW_FIELD(small_scenery_element_set_slot, small_scenery_element_get_slot), 255, {0, 0, 0, 0, 0xFF}},
    {SMALL, PW_FIELD(small_scenery_element_set_age, small_scenery_element_get_age), 255, {0, 0, 0, 0, 0, 0xFF}},
    {SMALL,
     PW_FIELD(small_scenery_element_set_primary_colour, small_scenery_element_get_primary_colour),
     31,
     {0, 0, 0, 0, 0, 0, 0x1F}},
    {SMALL, PW_FIELD(small_scenery_element_set_raised, small_scenery_element_is_raised), 1, {0, 0, 0, 0, 0, 0, 0x20}},
    {SMALL,
     PW_FIELD(small_scenery_element_set_secondary_colour, small_scenery_element_get_secondary_colour),
     31,
     {0, 0, 0, 0, 0, 0, 0, 0x1F}},

    {ENTRANCE, PW_FIELD(entrance_element_set_direction, entrance_element_get_direction), 3, {0x03}},
    {ENTRANCE,
     PW_FIELD(entrance_element_set_entrance_kind, entrance_element_get_entrance_kind),
     255,
     {0, 0, 0, 0, 0xFF}},
    {ENTRANCE, PW_FIELD(entrance_element_set_sequence, entrance_element_get_sequence), 15, {0, 0, 0, 0, 0, 0x0F}},
    {ENTRANCE, PW_FIELD(entrance_element_set_station, entrance_element_get_station), 7, {0, 0, 0, 0, 0, 0x70}},
    {ENTRANCE, PW_FIELD(entrance_element_set_ride, entrance_element_get_ride), 255, {0, 0, 0, 0, 0, 0, 0, 0xFF}},

    {WALL, PW_FIELD(wall_element_set_edge, wall_element_get_edge), 3, {0x03}},
    {WALL, PW_FIELD(wall_element_set_slant, wall_element_get_slant), 3, {0xC0}},
    {WALL, PW_FIELD(wall_element_set_slot, wall_element_get_slot), 255, {0, 0, 0, 0, 0xFF}},
    {WALL, PW_FIELD(wall_element_set_banner_slot, wall_element_get_banner_slot), 255, {0, 0, 0, 0, 0, 0xFF}},
    {WALL, PW_FIELD(wall_element_set_tertiary_colour, wall_element_get_tertiary_colour), 255, {0, 0, 0, 0, 0, 0xFF}},
    {WALL, PW_FIELD(wall_element_set_primary_colour, wall_element_get_primary_colour), 31, {0, 0, 0, 0, 0, 0, 0x1F}},
    {WALL,
     PW_FIELD(wall_element_set_secondary_colour, wall_element_get_secondary_colour),
     31,
     {0, 0x60, 0, 0, 0, 0, 0xE0}},
    {WALL, PW_FIELD(wall_element_set_door, wall_element_is_door), 1, {0, 0, 0, 0, 0, 0, 0, 0x04}},
    {WALL, PW_FIELD(wall_element_set_door_frame, wall_element_get_door_frame), 15, {0, 0, 0, 0, 0, 0, 0, 0x78}},

    {LARGE, PW_FIELD(large_scenery_element_set_direction, large_scenery_element_get_direction), 3, {0x03}},
    {LARGE, PW_FIELD(large_scenery_element_set_slot, large_scenery_element_get_slot), 1023, {0, 0, 0, 0, 0xFF, 0x03}},
    {LARGE,
     PW_FIELD(large_scenery_element_set_tile_index, large_scenery_element_get_tile_index),
     63,
     {0, 0, 0, 0, 0, 0xFC}},
    {LARGE,
     PW_FIELD(large_scenery_element_set_primary_colour, large_scenery_element_get_primary_colour),
     31,
     {0, 0, 0, 0, 0, 0, 0x1F}},
    {LARGE,
     PW_FIELD(large_scenery_element_set_secondary_colour, large_scenery_element_get_secondary_colour),
     31,
     {0, 0, 0, 0, 0, 0, 0, 0x1F}},
    {LARGE,
     PW_FIELD(large_scenery_element_set_banner_slot, large_scenery_element_get_banner_slot),
     255,
     {0xC0, 0, 0, 0, 0, 0, 0xE0, 0xE0}},

    {BANNER, PW_FIELD(banner_element_set_slot, banner_element_get_slot), 255, {0, 0, 0, 0, 0xFF}},
    {BANNER, PW_FIELD(banner_element_set_position, banner_element_get_position), 3, {0, 0, 0, 0, 0, 0x03}},
    {BANNER,
     PW_FIELD(banner_element_set_allowed_edges, banner_element_get_allowed_edges),
     255,
     {0, 0, 0, 0, 0, 0, 0xFF}},
};

#undef PW_FIELD

// Builds an element whose bytes all hold the fill value, apart from the kind bits. The two tests
// use it with 0x00 and 0xFF as the starting point for a setter.
TileElement element_of(int kind, uint8_t fill) {
    TileElement e;
    for (uint8_t& b : e.m_Bytes)
        b = fill;
    // Has to follow the fill, which would overwrite the kind. After a fill of 0xFF the kind would
    // otherwise read as 15, whatever the row asks for.
    tile_element_set_kind(&e, kind);
    return e;
}

}  // namespace

// Compares whole elements byte by byte instead of only reading the field back, so a setter that
// also changes a neighbouring field fails even when its own getter returns the right value.
TEST(MapElementBits, EverySetterWritesOnlyItsDocumentedBits) {
    for (const FieldCase& c : FIELDS) {
        // The macro stores the setter's name as text, so a failure inside the loop says which row
        // it belongs to.
        SCOPED_TRACE(c.m_Name);
        // All ones into a cleared element, then 0 into a filled one: together they
        // show every bit the setter writes and every bit it must leave alone.
        const TileElement clear = element_of(c.m_Kind, 0x00);
        // Works on a copy, since the untouched element is needed below to work out the expected
        // bytes.
        TileElement set = clear;
        c.m_Set(&set, c.m_AllOnes);
        const TileElement filled = element_of(c.m_Kind, 0xFF);
        TileElement reset = filled;
        c.m_Set(&reset, 0);
        for (int i = 0; i < 8; ++i) {
            // For the water level, byte 5 must go from 0x00 to 0x1F and the other bytes must equal
            // the clear element, including the kind in byte 0. A missing bit fails just as an
            // extra one does.
            EXPECT_EQ(set.m_Bytes[i], clear.m_Bytes[i] | c.m_Bits[i]) << "byte " << i;
            // The opposite direction: for the water level, byte 5 must go from 0xFF to 0xE0, which
            // keeps the surface style bits stored above it. The operator ~ works on int, and &
            // 0xFF brings the result back to one byte.
            EXPECT_EQ(reset.m_Bytes[i], filled.m_Bytes[i] & ~c.m_Bits[i] & 0xFF) << "byte " << i;
        }
        // Here the bits around the field are clear apart from the kind, so the getter has to
        // collect the full value from the field's own bits, even where they are spread over
        // several bytes.
        EXPECT_EQ(c.m_Get(&set), c.m_AllOnes);
        // Here the bits around the field are still set, so a getter that reads a bit too many
        // returns something other than 0.
        EXPECT_EQ(c.m_Get(&reset), 0);
    }
}

// Values wider than a field are cut to it, never spilling into the next field.
TEST(MapElementBits, WideValuesStayInsideTheirField) {
    for (const FieldCase& c : FIELDS) {
        // A flag would be given 3, which turns into true before the setter sees it, so there is
        // nothing to cut.
        if (c.m_AllOnes == 1)
            continue;  // flags take a bool
        SCOPED_TRACE(c.m_Name);
        // The field's own bits have to be zero here, because the check below masks them out of the
        // written element but not out of this one. For the row that sets the kind, this relies on
        // the surface being kind 0.
        const TileElement clear = element_of(c.m_Kind, 0x00);
        TileElement set = clear;
        // Twice the largest value plus one, which adds one more set bit at the top: 31 becomes 63
        // and 255 becomes 511. Written uncut into byte 5, the water level's 63 would set the
        // lowest bit of the surface style.
        c.m_Set(&set, c.m_AllOnes + 1 + c.m_AllOnes);  // the field's bits plus the bit above them
        for (int i = 0; i < 8; ++i)
            EXPECT_EQ(set.m_Bytes[i] & ~c.m_Bits[i] & 0xFF, clear.m_Bytes[i]) << "byte " << i;
        // Cutting must keep the low bits: 63 has to read back as 31. A setter that ignored or
        // clamped to zero a value out of range would fail here.
        EXPECT_EQ(c.m_Get(&set), c.m_AllOnes);
    }
}
