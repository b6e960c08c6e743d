// The wall painter.
#include "game/core/GameState.h"
#include "game/core/font.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/scrolling_text.h"
#include "game/files/track_design_scenery.h"
#include "game/map/banner.h"
#include "game/map/footpath_internal.h"
#include "game/map/marked_elements.h"
#include "game/map/wall.h"
#include "game/paint/image_id.h"
#include "game/paint/paint_session.h"
#include "game/rides/ride_types.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

constexpr uint32_t DESIGN_UNSELECTED_COLOUR = 46;
constexpr uint32_t GLASS_IMAGE = 6;
constexpr uint32_t GLASS_MAP_FIRST = 115;  // + colour: the glass tint of that colour
// Added to the wall's own height for the text sprite, so a wall at height 64 shows its text at 72.
constexpr int TEXT_RAISE = 8;
constexpr int TEXT_BOX_HEIGHT = 14;
constexpr int DOOR_TRACK_WIDTH = 3;
constexpr int DOOR_TRACK_HEIGHT_LESS = 6;
constexpr int DOOR_IMAGES_PER_DIRECTION = 32;  // 16 frames of two images
constexpr int TEXT_BUFFER_BYTES = 256;
// Also used for marked walls, since paint_text picks it whenever `plain` is false.
constexpr uint8_t GHOST_TEXT_COLOUR = 1;

struct WallBox {
    int m_OffsetX, m_OffsetY;
    int m_SizeX, m_SizeY;
    int m_OriginX, m_OriginY;
};
// Indexed by direction 0-3. Directions 0 and 2 are one unit thick in x, at x = 0 and 31;
// directions 1 and 3 are one unit thick in y, at y = 31 and 1.
constexpr WallBox BOXES[4] = {
    {0, 0, 1, 28, 1, 1},
    {1, 31, 29, 1, 2, 30},
    {31, 0, 1, 29, 30, 2},
    {2, 1, 28, 1, 1, 1},
};

// The session's own record wins when one is set. A reference is returned so that paint_wall writes
// into the chosen record in place.
InteractionRecord& interaction() {
    return g_PaintSession.m_Interaction ? *g_PaintSession.m_Interaction : g_PaintInteraction;
}

// Image index of a plain wall or fence seen in `direction`.
uint32_t wall_image(uint32_t first, int direction, int slant, uint8_t flags, uint32_t anim) {
    const bool second_set = (flags & WALL_FLAG_SECOND_IMAGE_SET) != 0;
    const bool two_sided = (flags & WALL_FLAG_TWO_SIDED) != 0;
    // The offsets are even in directions 1 and 3 and odd in 0 and 2. Opposite directions swap the
    // two slants: WALL_SLANT_80 gives 3 in direction 0 but 5 in direction 2.
    auto pick = [slant](int s80, int s40, int straight) {
        return uint32_t(slant == WALL_SLANT_80 ? s80 : slant == WALL_SLANT_40 ? s40 : straight);
    };
    switch (direction & 3) {
    case 0: return first + anim + pick(3, 5, 1);
    case 1: {
        const uint32_t s = pick(2, 4, 0);
        // A two-sided object has its glass six images after each wall image, so its second set
        // here starts at 12 instead of 6.
        return two_sided ? first + s + (second_set ? 12 : 0) : first + anim + s + (second_set ? 6 : 0);
    }
    case 2: {
        const uint32_t s = pick(5, 3, 1) + (second_set ? 6 : 0);
        return two_sided ? first + s : first + anim + s;
    }
    default: return first + anim + pick(4, 2, 0);
    }
}

// The wall's own colour bits: primary, secondary and the three-colour mode.
uint32_t wall_colours(const TileElement* e, uint8_t flags) {
    uint32_t word = 0;
    if (flags & WALL_FLAG_PRIMARY_COLOUR)
        word |= uint32_t(wall_element_get_primary_colour(e)) << IMAGE_ID_COLOUR_1_SHIFT | IMAGE_ID_COLOUR_MAP;
    if (flags & WALL_FLAG_TWO_COLOURS)
        word |= uint32_t(wall_element_get_secondary_colour(e)) << IMAGE_ID_COLOUR_2_SHIFT | IMAGE_ID_REMAP_COLOURS;
    // Three-colour mode replaces the plain colour map flag, so this test must come after the
    // primary colour has set it.
    if (flags & WALL_FLAG_THREE_COLOURS)
        word = (word & ~IMAGE_ID_COLOUR_MAP) | IMAGE_ID_REMAP_COLOURS;
    return word;
}

// The scrolling text of a text wall on a side facing the viewer.
void paint_text(const TileElement* e, const uint8_t* object, int direction, int height, bool plain) {
    // A wall's text lives in its banner. An empty or free slot is logged and only the text is
    // skipped; the wall itself is already painted.
    const Banner* b = banner_get(wall_element_get_banner_slot(e));
    if (b == nullptr || b->m_Object == BANNER_OBJECT_FREE) {
        engine_log("Wall: text wall names banner slot %d, which holds no banner", wall_element_get_banner_slot(e));
        return;
    }
    game_text_args_clear(g_CommonFormatArgs);
    // With the ride name flag set, m_Colour holds a ride index. The RIDE_COUNT check keeps it
    // inside m_Rides, and a ride of type none falls back to the banner's own text.
    const Ride* ride = (b->m_Flags & BANNER_FLAG_SHOW_RIDE_NAME) && b->m_Colour < RIDE_COUNT
                           ? &g_GameState.m_Park.m_Rides[b->m_Colour]
                           : nullptr;
    if (ride != nullptr && ride->m_Type != RIDE_TYPE_NONE) {
        game_text_args_set_u16(g_CommonFormatArgs, 0, ride->m_Name);
        game_text_args_set_u16(g_CommonFormatArgs, 2, ride->m_NameArg);
        game_text_args_set_u16(g_CommonFormatArgs, 4, ride->m_NameNumber);
    } else {
        game_text_args_set_u16(g_CommonFormatArgs, 0, b->m_TextId);
    }
    // Byte 7 carries the text colour and lies beyond the ride name's three 16-bit values in bytes
    // 0-5.
    g_CommonFormatArgs.m_Bytes[7] = plain ? uint8_t(wall_element_get_secondary_colour(e)) : GHOST_TEXT_COLOUR;
    char text[TEXT_BUFFER_BYTES];
    format_string_ui(TEXT_SCROLLING_TEXT, text, sizeof(text), &g_CommonFormatArgs);
    const uint16_t font = g_CurrentFontOffset;
    // The width must be measured in the scrolling font. The global offset is put back straight
    // after so later text keeps its font.
    g_CurrentFontOffset = FONT_OFFSET_SCROLLING;
    const int width = get_string_width(text);
    g_CurrentFontOffset = font;
    const uint32_t ticks = g_GameState.m_Park.m_ScenarioTicks / 2;
    // The text moves one step every two ticks and wraps at its width: tick 1001 with width 120
    // gives 500 % 120 = 20. The width test avoids a division by zero for empty text.
    const uint16_t position = uint16_t(width > 0 ? ticks % uint32_t(width) : ticks);
    // Each scroll mode covers two consecutive paths: mode 4 uses path 4 in direction 3 and path 5
    // in direction 0.
    const uint16_t path = uint16_t(object[WALL_SCROLL_MODE] + (direction == 0 ? 1 : 0));
    const uint32_t image = scrolling_text_image(text, TEXT_SCROLLING_TEXT, position, path);
    if (image == SCROLLING_TEXT_SPRITE_NONE)
        return;
    const WallBox& box = BOXES[direction & 3];
    paint_add_sprite_box(image, height + TEXT_RAISE, 0, 0, 1, 1, TEXT_BOX_HEIGHT, box.m_OriginX, box.m_OriginY, 0);
}

}  // namespace

// Picks one colour word for the whole wall, then takes one of two routes: a door draws its two
// images and returns, while other walls draw one image, then glass and text if the object has
// them. A missing object record returns before the interaction record is touched.
void paint_wall(TileElement* element, int direction, int height) {
    const int slot = wall_element_get_slot(element);
    const uint8_t* object = footpath_object_record(OBJECT_TYPE_WALL, slot, "Wall");
    if (object == nullptr)
        return;
    direction &= 3;
    const uint8_t flags = object[WALL_FLAGS];
    const bool ghost = tile_element_is_ghost(element);
    InteractionRecord& record = interaction();
    record.m_Kind = uint8_t(PAINT_KIND_WALL | (ghost ? PAINT_KIND_GHOST : 0));
    record.m_Element = element;

    // False for ghosts and marked walls, which lose their glass and show text in
    // GHOST_TEXT_COLOUR. The design selection is tested first, so it overrides both.
    bool plain = true;
    uint32_t colours = wall_colours(element, flags);
    if (track_design_scenery_select_is_active()) {
        // No wall is in a design's scenery selection until the selection list exists.
        colours = image_id_with_colour_map(0, DESIGN_UNSELECTED_COLOUR);
    } else if (ghost) {
        colours = footpath_ghost_colour_word();
        plain = false;
    } else if (marked_elements_shows(element, MARKED_ELEMENTS_WALLS)) {
        colours = MARKED_COLOUR_WORD;
        plain = false;
    }

    const uint32_t first = read_le32(object + WALL_FIRST_IMAGE) & IMAGE_ID_INDEX_MASK;
    // One less than the full height: an object height of 4 gives 31.
    const int box_height = object[WALL_HEIGHT] * 8 - 1;
    const WallBox& box = BOXES[direction];
    // Objects with text never use the tertiary colour, matching wall_set_colours.
    const uint32_t third = (flags & WALL_FLAG_THREE_COLOURS) && object[WALL_SCROLL_MODE] == WALL_SCROLL_MODE_NONE
                               ? uint32_t(wall_element_get_tertiary_colour(element))
                               : 0;

    if (flags & WALL_FLAG_DOOR) {
        const uint32_t frame = uint32_t(wall_element_get_door_frame(element));
        // Direction 2 at frame 3 gives first + 64 + 6, so images 70 and 71 are drawn, both in the
        // same box.
        const uint32_t image = first + uint32_t(direction) * DOOR_IMAGES_PER_DIRECTION + frame * 2;
        const bool on_track = wall_element_is_door(element);
        // A door on a track has its thin side widened from 1 to 3 and its box lowered: height 4
        // gives 26 instead of 31.
        const int sx = on_track && box.m_SizeX == 1 ? DOOR_TRACK_WIDTH : box.m_SizeX;
        const int sy = on_track && box.m_SizeY == 1 ? DOOR_TRACK_WIDTH : box.m_SizeY;
        const int sz = on_track ? object[WALL_HEIGHT] * 8 - DOOR_TRACK_HEIGHT_LESS : box_height;
        for (uint32_t i = 0; i < 2; ++i)
            paint_add_sprite_box((image + i) | colours, height, box.m_OffsetX, box.m_OffsetY, sx, sy, sz, box.m_OriginX,
                                 box.m_OriginY, 0);
        return;
    }

    // Eight frames of two images each. The step of 2 keeps the odd or even offset chosen by
    // direction: tick 13 gives 10, so a straight wall in direction 0 uses first + 11.
    const uint32_t anim =
        (object[WALL_FLAGS_B] & WALL_FLAG_B_ANIMATED) ? (g_GameState.m_Park.m_ScenarioTicks & 7) * 2 : 0;
    // The mask keeps the sum out of the colour bits that are combined with it below.
    const uint32_t index =
        wall_image(first, direction, wall_element_get_slant(element), flags, anim) & IMAGE_ID_INDEX_MASK;
    // The tertiary colour is written to the last parent sprite, so this happens only once the add
    // has succeeded.
    if (paint_add_sprite_box(index | colours, height, box.m_OffsetX, box.m_OffsetY, box.m_SizeX, box.m_SizeY,
                             box_height, box.m_OriginX, box.m_OriginY, 0) &&
        third != 0)
        g_PaintSession.m_LastParent->m_ThirdColour = third;
    // The glass is added as a child, so it must follow the wall's own sprite. Primary colour 3
    // selects map 118.
    if ((flags & WALL_FLAG_TWO_SIDED) && plain) {
        const uint32_t glass =
            image_id_translucent((index + GLASS_IMAGE) & IMAGE_ID_INDEX_MASK,
                                 GLASS_MAP_FIRST + uint32_t(wall_element_get_primary_colour(element)));
        paint_add_sprite_child(glass, height, box.m_OffsetX, box.m_OffsetY, box.m_SizeX, box.m_SizeY, box_height,
                               box.m_OriginX, box.m_OriginY, 0);
    }
    // Text shows only in directions 0 and 3.
    if (object[WALL_SCROLL_MODE] != WALL_SCROLL_MODE_NONE && (direction == 0 || direction == 3))
        paint_text(element, object, direction, height, plain);
}
