// The track element painter, the sequence dispatch and the shared station pieces.
#include "game/paint/paint_track.h"

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/map/map.h"
#include "game/map/tile_element.h"
#include "game/paint/image_id.h"
#include "game/paint/paint_scenery.h"
#include "game/paint/paint_surface.h"
#include "game/paint/tracks/track_paint.h"
#include "game/paint/view_render.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"

// Set by paint_track_element just before it looks up the painter and not cleared afterwards, so
// outside a painter it still points at the last element that got that far.
const TileElement* g_PaintCurrentTrackElement;
TrackStationImages g_TrackStationImages;

// Indexed by the ride's m_EntranceStyle. Bases lie 12 images apart: offsets 0 and 1 are walls of
// side 0, 2 the roof of variant 3, 3 and 4 walls of side 1, 5 the other roofs, and 6 to 11 repeat
// these for setup flag bit 0. Entry 8 carries the glass bit and spans 24, the second 12 being its
// overlays. Entry 0 has base 0, which the wall and roof painters skip.
const StationStyle g_StationStyles[TRACK_STATION_STYLE_COUNT] = {
    {0, 0},      {0x57C8, 0}, {0x800057D4, 3}, {0x57E0, 0}, {0x57EC, 0}, {0x57F8, 0},
    {0x5804, 0}, {0x5810, 0}, {0x4000581C, 1}, {0x5834, 0}, {0x5840, 0}, {0x584C, 0},
};

void paint_nothing(const TileElement*, int32_t, int32_t, int32_t) {}

const TrackPaintQuad g_TrackPaintNothingQuad = {{paint_nothing, paint_nothing, paint_nothing, paint_nothing}};

// Painters that animate should take the ticks from here: reading m_ScenarioTicks directly would
// bypass the call to view_render_cache_reads_clock.
uint32_t track_paint_ticks() {
    view_render_cache_reads_clock();
    return g_GameState.m_Park.m_ScenarioTicks;
}

// A sequence past the table or a null entry draws nothing, so a table may be shorter than the
// sequences found in the map.
void track_paint_sequence(const TrackPainter* table, size_t count, const TileElement* element, int32_t direction,
                          int32_t height, int32_t sequence) {
    if (table == nullptr || sequence < 0 || size_t(sequence) >= count || table[sequence] == nullptr)
        return;
    table[sequence](element, direction, height, sequence);
}

// ---- Height markers --------------------------------------------------------------------------------

namespace {

// Nothing here clears these flags, so a ride index that later goes to another ride is not logged a
// second time.
bool s_LeftLogged[256];
bool s_AbortLogged[256];

struct MarkerRange {
    uint8_t m_First, m_Last;
    uint16_t m_Mask;
};
// The ranges, grouped by mask, cover types 0 to 255 once each, so their order does not matter. A
// type left out would keep mask 0 and show no marker. For example, 0x5 marks sequences 0 and 2,
// and 0x9009 marks 0, 3, 12 and 15.
constexpr MarkerRange MARKER_RANGES[] = {
    {0, 15, 0x1},     {18, 21, 0x1},      {24, 33, 0x1},      {50, 51, 0x1},    {62, 65, 0x1},    {67, 80, 0x1},
    {95, 100, 0x1},   {110, 110, 0x1},    {112, 114, 0x1},    {116, 116, 0x1},  {120, 120, 0x1},  {125, 132, 0x1},
    {141, 147, 0x1},  {154, 155, 0x1},    {158, 165, 0x1},    {170, 173, 0x1},  {182, 182, 0x1},  {214, 214, 0x1},
    {216, 216, 0x1},  {225, 252, 0x1},    {201, 203, 0x3},    {52, 55, 0x5},    {58, 61, 0x5},    {174, 177, 0x5},
    {187, 190, 0x5},  {193, 196, 0x5},    {204, 208, 0x5},    {253, 255, 0x5},  {148, 153, 0x8},  {156, 157, 0x8},
    {166, 169, 0x8},  {38, 39, 0x9},      {42, 49, 0x9},      {56, 57, 0x9},    {83, 86, 0x9},    {118, 119, 0x9},
    {121, 123, 0x9},  {178, 181, 0x9},    {191, 192, 0x9},    {197, 198, 0x9},  {209, 210, 0x9},  {213, 213, 0x9},
    {217, 220, 0x9},  {117, 117, 0x11},   {133, 140, 0x11},   {124, 124, 0x21}, {199, 200, 0x21}, {211, 212, 0x21},
    {215, 215, 0x21}, {16, 17, 0x41},     {22, 23, 0x41},     {34, 37, 0x41},   {81, 82, 0x41},   {102, 109, 0x41},
    {183, 186, 0x41}, {221, 224, 0x41},   {87, 90, 0x81},     {115, 115, 0x81}, {66, 66, 0xCA},   {40, 41, 0x201},
    {91, 94, 0x2001}, {111, 111, 0x9009}, {101, 101, 0xFFFF},
};

constexpr auto MARKER_MASKS = [] {
    struct {
        uint16_t m_Masks[256];
    } t{};
    // The counter must be wider than the fields: one range ends at 255, which a uint8_t counter
    // could never pass.
    for (const MarkerRange& r : MARKER_RANGES)
        for (int type = r.m_First; type <= r.m_Last; ++type)
            t.m_Masks[type] = r.m_Mask;
    return t;
}();

constexpr uint32_t MARKER_IMAGES = 0x203816AC;
constexpr uint32_t WORD_HIGHLIGHT = 0x21880000;
constexpr uint32_t WORD_TRACK = 0xA0000000;
constexpr uint32_t WORD_SUPPORTS = 0x20000000;
constexpr uint32_t WORD_THIRD = 0x20000000;
constexpr uint32_t WORD_FOURTH = 0x20C00000;

void set_words(uint32_t word) { g_PaintColourWords = {word, word, word, word}; }

}  // namespace

uint32_t track_paint_height_marker_mask(int track_type) { return MARKER_MASKS.m_Masks[track_type & 0xFF]; }

// ---- The painter -----------------------------------------------------------------------------------

void paint_track_element(TileElement* element, int direction, int height) {
    if (element == nullptr)
        return;
    const uint8_t suppress = g_GameState.m_Park.m_Mode.m_ViewRestriction;
    const int ride_index = track_element_get_ride(element);
    if (suppress & VIEW_RESTRICTION_AUDIO_SUPPRESSED)
        return;
    if ((suppress & VIEW_RESTRICTION_DESIGN_SCENERY) && ride_index != g_PaintGameInputs.m_DesignRide)
        return;
    const Ride* ride = ride_get_used(ride_index);
    const int track_type = track_element_get_type(element);
    const int sequence = track_element_get_sequence(element);
    PaintSession& s = g_PaintSession;
    InteractionRecord& rec = paint_interaction();

    if (ride != nullptr && ride_type_is_valid(ride->m_Type) && (s.m_PaintFlags & PAINT_FLAG_TRACK_HEIGHTS) &&
        paint_current_zoom() == 0 && !(paint_screen_mode() & PAINT_SCREEN_FRONT_END) &&
        (track_paint_height_marker_mask(track_type) & (1u << sequence))) {
        // The label is added under kind NONE before the kind becomes TRACK below; in the other
        // order it would be recorded as part of the track.
        rec.m_Kind = PAINT_KIND_NONE;
        // The far offsets move the label's sorting box well away from the tile's own pieces. The
        // call passes PAINT_KEEP for its three box offsets so that these values stand.
        s.m_BoxOffsetX = 1000;
        s.m_BoxOffsetY = 1000;
        s.m_BoxOffsetZ = 2047;
        const int offset = ride_type_vehicle_data(ride->m_Type)->m_HeightOffset;
        // Adding 8 rounds the label to the nearest 16-unit step: height 112 gives 120 >> 4 = 7,
        // height 120 gives 128 >> 4 = 8. The ride type's offset moves only the sprite, not the
        // number shown.
        paint_add_sprite_box(paint_height_marker_image(height + 8, MARKER_IMAGES), int16_t(height + offset + 3), 16, 16,
                             1, 1, 1, PAINT_KEEP, PAINT_KEEP, PAINT_KEEP);
    }

    rec.m_Kind = PAINT_KIND_TRACK;
    // Ghost wins over highlight, and both win over the ride's own colours.
    if (tile_element_is_ghost(element)) {
        set_words(paint_ghost_colour_word());
        rec.m_Kind = PAINT_KIND_TRACK | PAINT_KIND_GHOST;
    } else if (track_element_is_highlighted(element)) {
        set_words(WORD_HIGHLIGHT);
    } else if (ride != nullptr) {
        const int scheme = track_element_get_colour_scheme(element) & 3;
        // The main colour goes in from bit 19 and the additional one from bit 24, so a main colour
        // above 31 would spill into the other. Main 5 and additional 2 give 0x280000 | 0x2000000 |
        // 0xA0000000 = 0xA2280000.
        g_PaintColourWords.m_Track = (uint32_t(ride->m_TrackMainColours[scheme]) << 19) |
                                     (uint32_t(ride->m_TrackAdditionalColours[scheme]) << 24) | WORD_TRACK;
        g_PaintColourWords.m_Supports = (uint32_t(ride->m_TrackSupportColours[scheme]) << 19) | WORD_SUPPORTS;
        g_PaintColourWords.m_Third = WORD_THIRD;
        g_PaintColourWords.m_Fourth = WORD_FOURTH;
    }

    // Both lines come once per ride index or ride type: the painter runs every frame.
    if (ride == nullptr || ride->m_Type == RIDE_TYPE_NONE) {
        if (!s_LeftLogged[ride_index & 0xFF]) {
            s_LeftLogged[ride_index & 0xFF] = true;
            engine_log("Piece left on map!!!!");
        }
        return;
    }
    const TrackPaintElementTable* table = ride_type_paint_row(ride->m_Type);
    if (table == nullptr) {
        if (!s_AbortLogged[ride->m_Type & 0xFF]) {
            s_AbortLogged[ride->m_Type & 0xFF] = true;
            engine_log("Abort on type %d", ride->m_Type);
        }
        return;
    }
    g_PaintCurrentTrackElement = element;
    // A ride type's table may end before the highest track type; a type past its end, a null quad
    // or a null direction draws nothing.
    if (table->m_Quads == nullptr || size_t(track_type) >= table->m_Count)
        return;
    const TrackPaintQuad* quad = table->m_Quads[track_type];
    if (quad == nullptr || quad->m_Painters[direction & 3] == nullptr)
        return;
    quad->m_Painters[direction & 3](element, direction & 3, height, sequence);
}

// ---- Stations --------------------------------------------------------------------------------------

namespace {

constexpr uint32_t GLASS_BIT = 0x40000000;
// The overlay words are added, not ORed: the low part moves the image on by 12 (14 for roofs) and
// the high part adds 115 to the main colour held from bit 19. With main colour 5 and wall image
// 0x4000581C the sum is 0x4028581C + 0x0398000C = 0x43C05828.
constexpr uint32_t GLASS_OVERLAY = 0x0398000C;
constexpr uint32_t GLASS_ROOF_OVERLAY = 0x0398000E;
// By flags bits 0-1: bit 0 alone raises the walls further than bit 1 alone.
constexpr uint16_t STYLE_HEIGHTS[4] = {23, 39, 31, 47};

}  // namespace

// Must run before the wall and roof painters and after the colour words are set, since it reads
// the third one. The result stays in g_TrackStationImages until the next setup. An unused ride
// falls back to style 0, which draws no station.
void track_paint_setup_station_images(uint8_t ride_index, uint32_t flags) {
    PaintCallScope c(PAINT_CALL_STATION_IMAGES, {ride_index, int32_t(flags)});
    TrackStationImages& st = g_TrackStationImages;
    const Ride* ride = ride_get_used(ride_index);
    const int style = ride != nullptr ? ride->m_EntranceStyle : 0;
    uint32_t image = style < TRACK_STATION_STYLE_COUNT ? g_StationStyles[style].m_ImageBase : 0;
    // Only ordinary ride colours leave the third word at WORD_THIRD. Under any other word, such as
    // the highlight's, just the image index is kept, which drops the glass bit and with it the
    // overlay.
    if (g_PaintColourWords.m_Third != WORD_THIRD)
        image &= IMAGE_ID_INDEX_MASK;
    if (flags & 1)
        image += 6;
    st.m_Wall = image;
    st.m_Roof = image;
    st.m_Height = STYLE_HEIGHTS[flags & 3];
}

// Only the wall moves on; the roof keeps the image from the setup, because its offsets count from
// there. Each call adds one more until the next setup.
void track_paint_next_station_image() {
    PaintCallScope c(PAINT_CALL_STATION_NEXT, {});
    g_TrackStationImages.m_Wall += 1;
}

void track_paint_station_wall(int32_t height, int32_t side, int32_t offset) {
    PaintCallScope c(PAINT_CALL_STATION_WALL, {height, side, offset});
    const TrackStationImages& st = g_TrackStationImages;
    // A base of 0 stays below this limit even after the +6 of the setup and a step or two to the
    // next image.
    if (st.m_Wall < 33)
        return;
    const int32_t z = height - offset;
    // Side 0 is a box 30 long in x and 1 thick in y, side 1 the reverse, each set 1 unit in along
    // its length.
    const int32_t lx = side ? 1 : 30;
    const int32_t ly = side ? 30 : 1;
    const int32_t bx = side ? 0 : 1;
    const int32_t by = side ? 1 : 0;
    const uint32_t track = g_PaintColourWords.m_Track;
    const uint32_t image = st.m_Wall + (side ? 3 : 0);
    if (!(st.m_Wall & GLASS_BIT)) {
        paint_add_sprite_box(image | track, z, 0, 0, lx, ly, st.m_Height, bx, by, side ? 0 : 1);
        return;
    }
    // The solid part goes in first without the glass bit, then the overlay as its child with the
    // bit still set and the same box, so the two sort together.
    paint_add_sprite_box((image & ~GLASS_BIT) | track, z, 0, 0, lx, ly, st.m_Height, bx, by, 1);
    paint_add_sprite_child(((track & 0xF80000) | st.m_Wall) + GLASS_OVERLAY + (side ? 3 : 0), z, 0, 0, lx, ly,
                           st.m_Height, bx, by, 1);
}

void track_paint_station_roof(int32_t height, int32_t variant, int32_t offset) {
    PaintCallScope c(PAINT_CALL_STATION_ROOF, {height, variant, offset});
    const TrackStationImages& st = g_TrackStationImages;
    if (st.m_Roof < 32)
        return;
    const int32_t z = height - offset;
    const uint32_t track = g_PaintColourWords.m_Track;
    const uint32_t index = st.m_Roof + (variant == 3 ? 2 : 5);
    if (!(st.m_Roof & GLASS_BIT)) {
        // The box is a 32 by 32 slab 1 unit thick, raised by the wall height so that it rests on
        // top of the wall boxes.
        paint_add_sprite_box(index | track, z, 0, 0, 32, 32, 1, 0, 0, st.m_Height);
        return;
    }
    paint_add_sprite_box((index & ~GLASS_BIT) | track, z, 0, 0, 32, 32, 1, 0, 0, st.m_Height);
    paint_add_sprite_child(((track & 0xF80000) | st.m_Roof) + GLASS_ROOF_OVERLAY + (variant != 3 ? 3 : 0), z, 0, 0, 32,
                           32, 1, 0, 0, st.m_Height);
}

// Looks one tile ahead of the element, or behind it when `forward` is 0, for track of the same
// ride. It starts from the tile being painted, so `element` must belong to that tile. Direction 1
// with `forward` 0 looks at y - 32.
int track_paint_has_adjacent_piece(const TileElement* element, int32_t forward) {
    if (element == nullptr)
        return 0;
    constexpr int STEPS[4][2] = {{-32, 0}, {0, 32}, {32, 0}, {0, -32}};
    const int d = track_element_get_direction(element) & 3;
    const int sign = forward ? 1 : -1;
    const int x = g_PaintSession.m_TileX + sign * STEPS[d][0];
    const int y = g_PaintSession.m_TileY + sign * STEPS[d][1];
    const int limit = map_get_size() * MAP_TILE_SIZE;
    if (x < 0 || y < 0 || x >= limit || y >= limit)
        return 0;
    const int base = tile_element_get_base(element);
    const int ride = track_element_get_ride(element);
    for (TileElement* e = map_get_first_element_at(x, y); e != nullptr; e = map_next_element(e)) {
        if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK || track_element_get_ride(e) != ride)
            continue;
        // A piece one base unit lower also counts as joined; one unit higher does not.
        const int other = tile_element_get_base(e);
        if (other == base || other == base - 1)
            return 1;
    }
    return 0;
}
