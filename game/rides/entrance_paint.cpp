// The entrance element painter: ride entrances and exits, park entrances.
#include "game/rides/entrance_paint.h"

#include <cstring>

#include "game/core/GameState.h"
#include "game/core/font.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/scrolling_text.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/paint/image_id.h"
#include "game/paint/paint_scenery.h"
#include "game/paint/paint_session.h"
#include "game/paint/paint_supports.h"
#include "game/paint/paint_surface.h"
#include "game/paint/paint_tunnels.h"
#include "game/paint/tracks/track_paint.h"
#include "game/paint/view_render.h"
#include "game/rides/ride_table.h"
#include "text_ids.h"  // generated from resources/text/english.txt

// Paints entrance elements: ride entrances and exits from a per-style table, and the three tiles
// of a park entrance from a loaded object. paint_entrance_element sets the interaction kind, adds
// the height marker and picks a painter by entrance kind. A painter then adds its sprites, an
// optional scrolling sign, and lastly the supports and blocked segments for whatever is painted
// above. Signs pass their text through the shared g_CommonFormatArgs, which has to be cleared and
// filled before the image is requested. Ghosts replace the normal colours with one colour word and
// show no sign.
const EntranceStyle g_EntranceStyles[ENTRANCE_STYLE_COUNT] = {
    {22703, 32, 2},  {22799, 31, 21}, {22719, 43, 2},  {22767, 43, 19}, {22751, 43, 19}, {22815, 33, 19},
    {22783, 32, 20}, {22735, 34, 19}, {22831, 40, 22}, {22863, 35, 23}, {22879, 33, 19}, {22895, 33, 2},
};
// One style number indexes both this table and g_StationStyles, and paint_ride_gate checks it
// against ENTRANCE_STYLE_COUNT alone. The check covers both tables only while the counts are
// equal.
static_assert(TRACK_STATION_STYLE_COUNT == ENTRANCE_STYLE_COUNT);

namespace {

constexpr uint32_t MARKER_IMAGE = 0x200816AC;
constexpr uint32_t RIDE_COLOUR_MODE = 0xA0000000;
constexpr uint32_t GLASS_BASE = 0x43980000;
constexpr uint32_t GLASS_STYLE_BIT = 0x40000000;
constexpr uint32_t SUPPORTS_COLOUR = 0x20B80000;
constexpr uint8_t TUNNEL_ENTRANCE = 6;
constexpr int ENTRANCE_BOX_HEIGHT = 52;
constexpr int EXIT_BOX_HEIGHT = 36;
// 56 and 40 are the clearances of 7 and 5 base units that the place command gives entrances and
// exits, times 8. Change them together.
constexpr int ENTRANCE_TOP = 56;
constexpr int EXIT_TOP = 40;
constexpr int PARK_ENTRANCE_TOP = 80;
constexpr int TEXT_BYTES = 256;
constexpr uint8_t PARK_SIGN_NONE = 255;
// A park entrance leaves the last edge segment's height to the elements after it.
constexpr uint16_t PARK_ENTRANCE_SEGMENTS = PAINT_SEGMENTS_ALL & ~PAINT_SEGMENT_EDGE_8;

// The scroll position a sign shows now: the text moves one column every two ticks.
uint16_t sign_position(const char* text) {
    // The width has to be measured in the scrolling font, so the current font is switched and then
    // restored for other text drawing.
    const uint16_t font = g_CurrentFontOffset;
    g_CurrentFontOffset = FONT_OFFSET_SCROLLING;
    const int width = get_string_width(text);
    g_CurrentFontOffset = font;
    // With width 120, tick 500 gives 250 % 120 = 10. A width of zero skips the modulo, which would
    // otherwise divide by zero.
    const uint32_t ticks = g_GameState.m_Park.m_ScenarioTicks / 2;
    return uint16_t(width > 0 ? ticks % uint32_t(width) : ticks);
}

// The cache of scrolled images keys on the first eight argument bytes: they are cleared
// before the sign fills them.
void clear_sign_arguments() { std::memset(g_CommonFormatArgs.m_Bytes, 0, 8); }

uint32_t sign_image(uint16_t text_id, uint16_t mode) {
    char text[TEXT_BYTES];
    format_string_ui(text_id, text, sizeof(text), &g_CommonFormatArgs);
    return scrolling_text_image(text, text_id, sign_position(text), mode);
}

// The first loaded park entrance object's record, null when none is loaded.
const uint8_t* park_entrance_object() {
    for (int slot = 0; slot < OBJECT_SLOT_COUNTS[OBJECT_TYPE_PARK_ENTRANCE]; ++slot) {
        const uint8_t* data = plugin_slot_data(OBJECT_TYPE_PARK_ENTRANCE, slot);
        // Records shorter than the fixed size are passed over, so the caller can read fields at
        // fixed offsets without running past the data.
        if (data != nullptr &&
            plugin_slot_length(OBJECT_TYPE_PARK_ENTRANCE, slot) >= OBJECT_RECORD_BYTES[OBJECT_TYPE_PARK_ENTRANCE])
            return data;
    }
    return nullptr;
}

// The first surface image of the footpath object in `slot`, 0 when the slot holds none.
uint32_t footpath_first_image(int slot) {
    // The slot comes from a raw element byte and may be out of range, so it is checked before it
    // indexes the object table.
    if (slot < 0 || slot >= OBJECT_SLOT_COUNTS[OBJECT_TYPE_FOOTPATH])
        return 0;
    const uint8_t* data = plugin_slot_data(OBJECT_TYPE_FOOTPATH, slot);
    if (data == nullptr || plugin_slot_length(OBJECT_TYPE_FOOTPATH, slot) < OBJECT_RECORD_BYTES[OBJECT_TYPE_FOOTPATH])
        return 0;
    return read_le32(data + FOOTPATH_FIRST_IMAGE);
}

void block_tile(int top) {
    paint_block_segments(PAINT_SEGMENTS_ALL);
    paint_raise_general_support(uint16_t(top));
}

// Shared by entrances and exits, which differ in images, box height, sign and top. With the design
// restriction on, only the ride being designed is painted; an unused ride or an unknown style
// paints nothing.
void paint_ride_gate(const TileElement* element, int d, int h, bool exit) {
    const uint8_t restriction = g_GameState.m_Park.m_Mode.m_ViewRestriction;
    const int ride_index = entrance_element_get_ride(element);
    if ((restriction & VIEW_RESTRICTION_DESIGN_SCENERY) && ride_index != g_PaintGameInputs.m_DesignRide)
        return;
    const Ride* ride = ride_get_used(ride_index);
    if (ride == nullptr || ride->m_EntranceStyle >= ENTRANCE_STYLE_COUNT)
        return;
    const int style = ride->m_EntranceStyle;
    const EntranceStyle& es = g_EntranceStyles[style];
    const bool ghost = tile_element_is_ghost(element);

    InteractionRecord& rec = paint_interaction();
    rec.m_Kind = PAINT_KIND_TRACK;
    uint32_t colour = (uint32_t(ride->m_TrackMainColours[0]) << IMAGE_ID_COLOUR_1_SHIFT) |
                      (uint32_t(ride->m_TrackAdditionalColours[0]) << IMAGE_ID_COLOUR_2_SHIFT) | RIDE_COLOUR_MODE;
    uint32_t glass = uint32_t(ride->m_TrackMainColours[0]) * 0x80000u + GLASS_BASE;
    uint32_t supports = SUPPORTS_COLOUR;
    // A ghost uses the same word for body, glass and supports, and its interaction kind carries
    // the ghost bit.
    if (ghost) {
        rec.m_Kind = PAINT_KIND_TRACK | PAINT_KIND_GHOST;
        colour = glass = supports = paint_ghost_colour_word();
    }
    // Placed after the ghost override, so a style without glass does not gain any when it is a
    // ghost.
    if (!(g_StationStyles[style].m_ImageBase & GLASS_STYLE_BIT))
        glass = 0;

    // Each style has four images per direction set, with the exit images 8 further on. For base
    // 22703, an exit at direction 3 uses image 22714 and then 22718 for its second half. The
    // direction is added after the colour bits, which leaves them untouched.
    const uint32_t g = ((es.m_ImageBase + (exit ? 8u : 0u)) | colour) + uint32_t(d);
    const int box_h = exit ? EXIT_BOX_HEIGHT : ENTRANCE_BOX_HEIGHT;
    // The gate is drawn as two thin boxes on opposite edges of the tile, which leaves the middle
    // free. Odd directions swap the x and y extents.
    const bool odd = (d & 1) != 0;
    const int len_x = odd ? 2 : 28;
    const int len_y = odd ? 28 : 2;
    const int front_x = odd ? 28 : 2;
    const int front_y = odd ? 2 : 28;
    paint_add_sprite_box(g, h, 0, 0, len_x, len_y, box_h, 2, 2, 0);
    // The mask strips the body colours from the image word so that the glass word can take their
    // place.
    if (glass != 0)
        paint_add_sprite_child(((g + 16) & IMAGE_ID_INDEX_MASK) | glass, h, 0, 0, len_x, len_y, box_h, 2, 2, 0);
    paint_add_sprite_box(g + 4, h, 0, 0, len_x, len_y, box_h, front_x, front_y, 0);
    if (glass != 0)
        paint_add_sprite_child(((g + 20) & IMAGE_ID_INDEX_MASK) | glass, h, 0, 0, len_x, len_y, box_h, front_x, front_y,
                               0);

    paint_push_tunnel(uint32_t(d & 1), uint16_t(h), TUNNEL_ENTRANCE, 0);

    if (!exit && !ghost) {
        clear_sign_arguments();
        // An open ride that has broken down shows the closed text.
        const bool open = ride->m_Status == RIDE_STATUS_OPEN && !(ride->m_Lifecycle & RIDE_LIFECYCLE_BROKEN_DOWN);
        uint16_t text_id = TEXT_SIGN_RIDE_CLOSED;
        if (open) {
            text_id = TEXT_SIGN_RIDE_NAME;
            game_text_args_set_u16(g_CommonFormatArgs, 0, ride->m_Name);
            game_text_args_set_u16(g_CommonFormatArgs, 2, ride->m_NameArg);
            game_text_args_set_u16(g_CommonFormatArgs, 4, ride->m_NameNumber);
        }
        // The three name arguments fill the first six bytes and must be in place by now, because
        // the text is formatted here.
        const uint32_t image = sign_image(text_id, es.m_ScrollingMode);
        if (image != SCROLLING_TEXT_SPRITE_NONE)
            paint_add_sprite_child(image, h + es.m_SignHeight, 0, 0, 28, 28, ENTRANCE_BOX_HEIGHT, 2, 2, 0);
    }

    paint_wooden_support(uint16_t(h), uint32_t(d & 1), supports, 0);
    // Elements above start from this top: an exit at height 112 raises it to 152.
    block_tile(h + (exit ? EXIT_TOP : ENTRANCE_TOP));
}

// A ride entrance, exit or park entrance middle tile shows a height marker.
bool shows_height_marker(const TileElement* element) {
    const int kind = entrance_element_get_entrance_kind(element);
    return kind <= ENTRANCE_KIND_PARK_ENTRANCE && entrance_element_get_sequence(element) == 0;
}

}  // namespace

void paint_entrance_element(TileElement* element, int direction, int height) {
    if (element == nullptr)
        return;
    // A default for this element; the painters below overwrite it with their own kind.
    paint_interaction().m_Kind = PAINT_KIND_ENTRANCE;
    if (g_GameState.m_Park.m_Mode.m_ViewRestriction & VIEW_RESTRICTION_AUDIO_SUPPRESSED)
        return;
    // Markers appear at the closest zoom only, and not on the front end screen. For base 14 the
    // marker shows height 112 and is drawn at 115.
    if ((g_PaintSession.m_PaintFlags & PAINT_FLAG_PATH_HEIGHTS) && paint_current_zoom() == 0 &&
        !(paint_screen_mode() & PAINT_SCREEN_FRONT_END) && shows_height_marker(element)) {
        const int b = tile_element_get_base(element);
        paint_add_sprite_box(paint_height_marker_image(b * 8, MARKER_IMAGE), b * 8 + 3, 16, 16, 1, 1, 1, 31, 31,
                             b * 8 + 67);
    }
    const int d = direction & 3;
    // An unknown entrance kind paints nothing.
    switch (entrance_element_get_entrance_kind(element)) {
    case ENTRANCE_KIND_RIDE_ENTRANCE: paint_ride_entrance(element, d, height); break;
    case ENTRANCE_KIND_RIDE_EXIT: paint_ride_exit(element, d, height); break;
    case ENTRANCE_KIND_PARK_ENTRANCE: paint_park_entrance(element, d, height); break;
    default: break;
    }
}

void paint_ride_entrance(const TileElement* element, int direction, int height) {
    paint_ride_gate(element, direction & 3, height, false);
}

void paint_ride_exit(const TileElement* element, int direction, int height) {
    paint_ride_gate(element, direction & 3, height, true);
}

// All three tiles are painted here, one per call, told apart by sequence. Without a loaded object
// the tile gets no sprites, supports or blocked segments, although the interaction kind is already
// set.
void paint_park_entrance(const TileElement* element, int direction, int height) {
    if (g_GameState.m_Park.m_Mode.m_ViewRestriction & VIEW_RESTRICTION_DESIGN_SCENERY)
        return;
    const int d = direction & 3;
    const int h = height;
    const bool ghost = tile_element_is_ghost(element);
    InteractionRecord& rec = paint_interaction();
    rec.m_Kind = PAINT_KIND_PARK_ENTRANCE;
    uint32_t c = 0;
    if (ghost) {
        rec.m_Kind = PAINT_KIND_PARK_ENTRANCE | PAINT_KIND_GHOST;
        c = paint_ghost_colour_word();
    }
    const uint8_t* object = park_entrance_object();
    if (object == nullptr)
        return;
    const uint32_t first = read_le32(object + PARK_ENTRANCE_FIRST_IMAGE);
    const int sequence = entrance_element_get_sequence(element);

    if (sequence == 1 || sequence == 2) {
        // Side tiles: the box reaches the middle tile on the side it joins.
        const uint32_t image = (first + uint32_t(3 * d + sequence)) | c;
        // For direction 0, tile 1 has the middle tile on its +y side, so its box runs from 3 to 35
        // in y. Other boxes end at 29, inside the tile. The pairs of sequence and direction follow
        // the tile order used when placing.
        int len_x = 26;
        int len_y = 26;
        if ((sequence == 2 && d == 2) || (sequence == 1 && d == 0))
            len_y = 32;
        else if ((sequence == 2 && d == 3) || (sequence == 1 && d == 1))
            len_x = 32;
        // The box joining the middle tile reaches 3 units into it.
        if (paint_add_sprite_box(image, h, 0, 0, len_x, len_y, 80, 3, 3, 0) && (len_x == 32 || len_y == 32))
            view_render_note_box_past_tile();
    } else if (sequence == 0) {
        // Byte 6 of the element selects the footpath object under the gate. If that slot is empty
        // the floor is left out, and the gate is still drawn.
        const uint32_t path = footpath_first_image(element->m_Bytes[6]);
        auto floor = [&](bool turned) {
            if (path == 0)
                return;
            if (turned)
                paint_add_sprite_box((path + 10) | c, h, 0, 0, 28, 32, 1, 2, 0, 0);
            else
                paint_add_sprite_box((path + 5) | c, h, 0, 0, 32, 28, 1, 0, 2, 0);
        };
        // Images come in threes per direction: the middle, then sides 1 and 2. Direction 2 uses
        // first + 6 here.
        auto gate = [&]() { paint_add_sprite_box((first + uint32_t(3 * d)) | c, h, 0, 0, 28, 28, 48, 2, 2, 32); };
        // The sign is added as a child and has no box of its own, so it is called straight after
        // the gate. Ghosts and objects without a scroll mode get none.
        auto sign = [&]() {
            const uint8_t mode = object[PARK_ENTRANCE_SCROLL_MODE];
            if (c != 0 || mode == PARK_SIGN_NONE)
                return;
            clear_sign_arguments();
            uint16_t text_id = TEXT_SIGN_PARK_CLOSED;
            const ParkHead& park = g_GameState.m_Park.m_Head;
            if (park.m_Flags & PARK_FLAG_OPEN) {
                text_id = TEXT_SIGN_TEXT;
                game_text_args_set_u16(g_CommonFormatArgs, 0, park.m_NameId);
                game_text_args_set_u16(g_CommonFormatArgs, 2, park.m_NameArg0);
                game_text_args_set_u16(g_CommonFormatArgs, 4, park.m_NameArg1);
            }
            // Direction 3 uses the next scroll mode and sits one unit higher than direction 0.
            const int step = d == 3 ? 1 : 0;
            const uint32_t image = sign_image(text_id, uint16_t(mode + step));
            if (image != SCROLLING_TEXT_SPRITE_NONE)
                paint_add_sprite_child(image, h + object[PARK_ENTRANCE_SIGN_HEIGHT] + step, 0, 0, 28, 28, 48, 2, 2, 0);
        };
        // Directions 0 and 3 add the floor before the gate and carry the sign; 1 and 2 add the
        // gate first and have none.
        switch (d) {
        case 0:
            floor(false);
            gate();
            sign();
            break;
        case 1:
            gate();
            floor(true);
            break;
        case 2:
            gate();
            floor(false);
            break;
        default:
            floor(true);
            gate();
            sign();
            break;
        }
    }

    // Reached by the side tiles as well as the middle one, so each tile of the gate gets its own
    // support and raises its own top.
    paint_wooden_support(uint16_t(h), uint32_t(d & 1), c != 0 ? c : SUPPORTS_COLOUR, 0);
    paint_block_segments(PARK_ENTRANCE_SEGMENTS);
    paint_raise_general_support(uint16_t(h + PARK_ENTRANCE_TOP));
}
