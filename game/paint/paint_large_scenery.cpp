// The large scenery painter: the piece's image for the tile, the sign's lettering or
// scrolling text, the supports below and the support segments.
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/font.h"
#include "game/core/game_audio.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/scrolling_text.h"
#include "game/files/track_design_scenery.h"
#include "game/map/banner.h"
#include "game/map/large_scenery.h"
#include "game/map/marked_elements.h"
#include "game/map/tile_element.h"
#include "game/paint/image_id.h"
#include "game/paint/paint_scenery.h"
#include "game/paint/paint_session.h"
#include "game/paint/paint_supports.h"
#include "text_ids.h"  // generated from resources/text/english.txt

// Turns one large scenery tile into paint calls: paint_large_scenery tags the interaction record,
// looks up the object and tile, adds the tile's sprite in a bounding box from this table, then
// adds any sign text and reports the heights that supports may use. Rows 0 to 15 are picked by the
// tile's four edge bits after rotation to the view, and row 16 serves tiles without the wall-edge
// flag. Both text painters get their string from sign_text and add it to the tile's sprite, so
// that sprite has to go in first. Shared state is the common format arguments, the current font
// and the log-once flags.
const PaintBoxRow g_LargeSceneryBoxes[17] = {
    {3, 3, 26, 26}, {17, 17, 12, 12}, {17, 3, 12, 12}, {17, 3, 12, 26}, {3, 3, 12, 12}, {3, 3, 26, 26},
    {3, 3, 28, 12}, {3, 3, 26, 26},   {3, 17, 12, 12}, {3, 17, 26, 12}, {3, 3, 26, 26}, {3, 3, 26, 26},
    {3, 3, 26, 26}, {3, 3, 26, 26},   {3, 3, 26, 26},  {3, 3, 26, 26},  {1, 1, 30, 30},
};

namespace {

constexpr int TEXT_BUFFER_BYTES = 256;
constexpr int LETTERING_ZOOM_MAX = 1;
constexpr int SCROLLING_TEXT_RAISE = 25;
constexpr int SCROLLING_TEXT_BOX_HEIGHT = 22;
constexpr uint8_t GHOST_TEXT_COLOUR = 14;
// Combined by OR into the text colour byte for direction 3, so the colour itself has to stay below
// 128.
constexpr uint8_t TEXT_COLOUR_FLIPPED = 0x80;
constexpr int BOX_HEIGHT_TALLEST = 126;
constexpr uint8_t CHARACTER_FIRST_PRINTABLE = 32;

// The lettering block's head (offsets in the 1038 bytes).
constexpr int LETTERING_POSITIONS = 0;  // i16 x, y for direction 0, then for direction 3
constexpr int LETTERING_MAX_WIDTH = 8;
// Signed rise in 1/256 pixel for each pixel of advance; attach_line uses it, the vertical column
// does not.
constexpr int LETTERING_SLANT = 10;
constexpr int LETTERING_FLAGS = 12;
constexpr int LETTERING_GLYPHS = 14;  // 256 records {image number, width, height, reserved}
constexpr uint8_t LETTERING_VERTICAL = 0x01;
constexpr uint8_t LETTERING_TWO_LINES = 0x02;

// Nothing here clears these flags, so a slot is reported once for the whole run even if its object
// changes later.
bool s_MissingLogged[LARGE_SCENERY_SLOT_COUNT];
// Signs whose banner slot is empty, logged once per slot (the painter runs every frame).
bool s_SignLogged[256];

// Colour word that replaces the element's own colours, 0 meaning keep them. The order of the tests
// is the priority: while track design selection is active, neither the ghost nor the marked state
// is looked at.
uint32_t element_colour_word(const TileElement* e) {
    if (track_design_scenery_select_is_active())
        return track_design_scenery_is_selected(e) ? 0 : PAINT_COLOUR_GREY;
    if (tile_element_is_ghost(e))
        return paint_ghost_colour_word();
    if (marked_elements_shows(e, MARKED_ELEMENTS_LARGE_SCENERY))
        return PAINT_COLOUR_MARKED;
    return 0;
}

// The sign's text: the banner's, or the nearby ride's name; wrapped in `wrapper` (with
// `colour` in argument byte 7, as the scrolling text reads it) unless that is none. False
// when the banner slot holds no banner.
bool sign_text(const TileElement* element, uint16_t wrapper, uint8_t colour, char* out, size_t capacity) {
    const int slot = large_scenery_element_get_banner_slot(element);
    const Banner* b = banner_get(slot);
    if (b == nullptr || b->m_Object == BANNER_OBJECT_FREE) {
        // A slot outside 0 to 255 has no flag to remember it and is logged on every call; the
        // range tests come first so that it never indexes the array.
        if (slot < 0 || slot >= 256 || !s_SignLogged[slot]) {
            if (slot >= 0 && slot < 256)
                s_SignLogged[slot] = true;
            engine_log("Large scenery painter: sign names banner slot %d, which holds no banner", slot);
        }
        return false;
    }
    uint16_t name = b->m_TextId;
    uint16_t name_args[2] = {0, 0};
    // With this flag set, m_Colour is used as a ride index rather than a colour, hence the bound
    // before it indexes m_Rides.
    if ((b->m_Flags & BANNER_FLAG_SHOW_RIDE_NAME) && b->m_Colour < RIDE_COUNT) {
        const Ride& ride = g_GameState.m_Park.m_Rides[b->m_Colour];
        name = ride.m_Name;
        name_args[0] = ride.m_NameArg;
        name_args[1] = ride.m_NameNumber;
    }
    GameTextArgs& args = g_CommonFormatArgs;
    game_text_args_clear(args);
    if (wrapper == STRING_ID_NONE) {
        game_text_args_set_u16(args, 0, name_args[0]);
        game_text_args_set_u16(args, 2, name_args[1]);
        format_string(name, out, capacity, &args);
        return true;
    }
    // The wrapper takes the name's text id as its first argument, which moves the name's own two
    // arguments up by two bytes: id in bytes 0-1, arguments in 2-3 and 4-5, colour in byte 7.
    game_text_args_set_u16(args, 0, name);
    game_text_args_set_u16(args, 2, name_args[0]);
    game_text_args_set_u16(args, 4, name_args[1]);
    args.m_Bytes[7] = colour;
    format_string(wrapper, out, capacity, &args);
    return true;
}

struct Glyph {
    uint8_t m_Image;
    uint8_t m_Width;
    uint8_t m_Height;
};

// Each record is four bytes, so character 65 is read at 14 + 4 * 65 = 274. The character must be
// unsigned, or bytes from 128 up would index before the table.
Glyph glyph_of(const uint8_t* block, uint8_t c) {
    const uint8_t* g = block + LETTERING_GLYPHS + 4 * int(c);
    return {g[0], g[1], g[2]};
}

bool printable(uint8_t c) { return c >= CHARACTER_FIRST_PRINTABLE; }

// Covers from up to but not including to. Bytes below 32 add no width, matching attach_line, which
// skips them; the centring relies on the two agreeing.
int line_width(const uint8_t* block, const char* text, size_t from, size_t to) {
    int w = 0;
    for (size_t i = from; i < to; ++i)
        if (printable(uint8_t(text[i])))
            w += glyph_of(block, uint8_t(text[i])).m_Width;
    return w;
}

// Attaches one line of glyphs from (x, y), each stepping along the slant.
void attach_line(const uint8_t* block, uint32_t glyph_base, const char* text, size_t from, size_t to, int x, int y,
                 int slant, bool flipped) {
    int advance = 0;
    for (size_t i = from; i < to; ++i) {
        const uint8_t c = uint8_t(text[i]);
        if (!printable(c))
            continue;
        const Glyph g = glyph_of(block, c);
        // The low byte picks the half-pixel image and the shift gives whole pixels, rounding down
        // for negative slants too. A rise of 704 is 2 pixels and 192/256, so phase 2 at y + 2; a
        // rise of -192 is -1 pixel and 64/256, so phase 0 at y - 1.
        const int rise = advance * slant;  // 1/256 pixel
        const uint32_t phase = (rise & 0xFF) >= 0x80 ? 2 : 0;
        // Sloped lettering has four images per glyph: bit 1 is the half-pixel phase, bit 0 the
        // flipped view. Glyph image 5, flipped, in phase 2 is glyph_base + 23.
        const uint32_t image = glyph_base + uint32_t(g.m_Image) * 4 + phase + (flipped ? 1 : 0);
        paint_attach_sprite_after(image, int16_t(x + advance), int16_t(y + (rise >> 8)));
        advance += g.m_Width;
    }
}

// 3D lettering from the block's metrics: one centred line, two lines broken at the last
// space that fits, or a vertical column.
void paint_lettering(const LargeSceneryInfo& info, const TileElement* element, int direction) {
    char text[TEXT_BUFFER_BYTES];
    if (!sign_text(element, STRING_ID_NONE, 0, text, sizeof(text)))
        return;
    const uint8_t* block = info.m_Lettering;
    // Direction 3 sees the sign on the other slope, so it takes the second position pair and the
    // negated slant.
    const bool flipped = direction == 3;
    const int px = int16_t(read_le16(block + LETTERING_POSITIONS + (flipped ? 4 : 0)));
    const int py = int16_t(read_le16(block + LETTERING_POSITIONS + (flipped ? 6 : 2)));
    const int max_width = read_le16(block + LETTERING_MAX_WIDTH);
    const int slant = int16_t(read_le16(block + LETTERING_SLANT)) * (flipped ? -1 : 1);
    const uint8_t flags = block[LETTERING_FLAGS];
    const size_t length = std::strlen(text);

    // A column starts at the stored position without centring and steps down by each glyph's
    // height. Its glyphs have two images each, not four, as there is no slant phase.
    if (flags & LETTERING_VERTICAL) {
        int y = py;
        for (size_t i = 0; i < length; ++i) {
            const uint8_t c = uint8_t(text[i]);
            if (!printable(c))
                continue;
            const Glyph g = glyph_of(block, c);
            paint_attach_sprite_after(info.m_GlyphImage + uint32_t(g.m_Image) * 2 + (flipped ? 1 : 0), int16_t(px),
                                      int16_t(y));
            y += g.m_Height;
        }
        return;
    }
    size_t split = length;
    if ((flags & LETTERING_TWO_LINES) && line_width(block, text, 0, length) > max_width) {
        // Later spaces overwrite earlier ones, so the last fitting one wins. With 8-pixel glyphs
        // and a maximum of 70, "PARK ZOO RIDE" is 104 wide and breaks after "PARK ZOO" (64). If no
        // space fits, split stays at length and the text remains one overlong line; the second
        // line's width is not checked.
        for (size_t i = 0; i < length; ++i)
            if (text[i] == ' ' && line_width(block, text, 0, i) <= max_width)
                split = i;
    }
    int line_height = 0;
    for (size_t i = 0; i < split; ++i)
        if (printable(uint8_t(text[i])) && glyph_of(block, uint8_t(text[i])).m_Height > line_height)
            line_height = glyph_of(block, uint8_t(text[i])).m_Height;
    const int first = line_width(block, text, 0, split);
    attach_line(block, info.m_GlyphImage, text, 0, split, px - first / 2, py, slant, flipped);
    if (split < length) {
        // Starts past the breaking space so that it does not shift the centring. The second line
        // sits below the first by the height of the first line's tallest glyph.
        const int second = line_width(block, text, split + 1, length);
        attach_line(block, info.m_GlyphImage, text, split + 1, length, px - second / 2, py + line_height, slant,
                    flipped);
    }
}

void paint_scrolling_text(const LargeSceneryInfo& info, const TileElement* element, int direction, int height) {
    const bool ghost = tile_element_is_ghost(element);
    uint8_t colour = ghost ? GHOST_TEXT_COLOUR : uint8_t(large_scenery_element_get_secondary_colour(element));
    if (direction == 3)
        colour |= TEXT_COLOUR_FLIPPED;
    char text[TEXT_BUFFER_BYTES];
    if (!sign_text(element, TEXT_SCROLLING_TEXT, colour, text, sizeof(text)))
        return;
    // The font is global, so it is switched only for measuring and put back before anything else
    // draws text.
    const uint16_t font = g_CurrentFontOffset;
    g_CurrentFontOffset = FONT_OFFSET_SCROLLING;
    const int width = get_string_width(text);
    g_CurrentFontOffset = font;
    const uint32_t half = g_GameState.m_Park.m_ScenarioTicks / 2;
    // Moves one pixel every two ticks and wraps at the text's width: tick 1000 with a width of 150
    // gives 500 % 150 = 50. An empty text has width 0 and must not reach the modulo.
    const uint16_t position = uint16_t(width > 0 ? half % uint32_t(width) : 0);
    // Direction 3 gives the scroll mode itself and direction 0 the one after it.
    const uint16_t path = uint16_t(info.m_ScrollMode + ((direction + 1) & 3));
    const uint32_t image = scrolling_text_image(text, TEXT_SCROLLING_TEXT, position, path);
    if (image == SCROLLING_TEXT_SPRITE_NONE)
        return;
    paint_add_sprite_child(image, height + SCROLLING_TEXT_RAISE, 0, 0, 1, 1, SCROLLING_TEXT_BOX_HEIGHT, 0, 0, 0);
}

}  // namespace

void paint_large_scenery(const TileElement* element, int direction, int height) {
    if (element == nullptr || game_is_game_audio_suppressed())
        return;
    direction &= 3;
    const bool ghost = tile_element_is_ghost(element);
    InteractionRecord& rec = paint_interaction();
    // Set before any sprite is added, so that what is painted below is recorded as belonging to
    // this element.
    rec.m_Kind = uint8_t(PAINT_KIND_LARGE_SCENERY | (ghost ? PAINT_KIND_GHOST : 0));
    rec.m_Element = const_cast<TileElement*>(element);

    const int slot = large_scenery_element_get_slot(element);
    const int index = large_scenery_element_get_tile_index(element);
    LargeSceneryInfo info;
    LargeSceneryTile tile;
    if (!large_scenery_get_info(slot, &info) || !large_scenery_get_tile(slot, index, &tile)) {
        if (slot >= LARGE_SCENERY_SLOT_COUNT || !s_MissingLogged[slot]) {
            if (slot < LARGE_SCENERY_SLOT_COUNT)
                s_MissingLogged[slot] = true;
            engine_log("Large scenery painter: slot %d has no object or no tile %d, not drawn", slot, index);
        }
        return;
    }
    const uint32_t word = element_colour_word(element);
    // The object's first four images are passed over, then each tile has four, one per direction:
    // tile 2 in direction 3 is m_FirstImage + 4 + 8 + 3.
    uint32_t image = image_id_with_three_colours(info.m_FirstImage + 4 + 4 * uint32_t(index) + uint32_t(direction),
                                                 uint32_t(large_scenery_element_get_primary_colour(element)),
                                                 uint32_t(large_scenery_element_get_secondary_colour(element)));
    if (word != 0)
        image = (image & ~PAINT_COLOUR_BITS) | word;

    const int quarters = large_scenery_rotate_quarters(tile.m_Flags >> 12, direction);
    const PaintBoxRow& box =
        (tile.m_Flags & LARGE_SCENERY_TILE_WALL_EDGES) ? g_LargeSceneryBoxes[quarters] : g_LargeSceneryBoxes[16];
    // Two units below the tile's height, capped: 40 gives 38, while 128 and above give 126.
    const int box_height = tile.m_Height >= 128 ? BOX_HEIGHT_TALLEST : tile.m_Height - 2;
    paint_add_sprite_box(image, height, 0, 0, box.m_SizeX, box.m_SizeY, box_height, box.m_X, box.m_Y, 0);

    if (info.m_ScrollMode != LARGE_SCENERY_NOT_A_SIGN && (direction == 0 || direction == 3) &&
        paint_current_zoom() <= LETTERING_ZOOM_MAX) {
        // Direction 0 matches tiles 1, 5 and so on, direction 3 tiles 0, 4 and so on. Lettering is
        // also painted on the last tile in both directions, scrolling text is not.
        const bool on_this_tile = ((index - 1) & 3) == direction;
        if (info.m_Lettering != nullptr) {
            if (index == info.m_TileCount - 1 || on_this_tile)
                paint_lettering(info, element, direction);
        } else if (on_this_tile) {
            paint_scrolling_text(info, element, direction, height);
        }
    }

    if ((tile.m_Flags & LARGE_SCENERY_TILE_NO_SUPPORTS) == 0)
        paint_wooden_support_variant(uint16_t(height), uint32_t(direction & 1), ghost ? word : 0, 0);
    // Clearance counts in steps of 8 and is rounded up to a multiple of 16: 5 gives 40 + 15 = 55,
    // masked to 48.
    const uint16_t top = uint16_t((tile_element_get_clearance(element) * 8 + 15) & 0xFF0);
    // Only a tile with a floor offers its top to the segments; otherwise they are all closed. The
    // general height is set either way.
    if (tile.m_Flags & LARGE_SCENERY_TILE_FLOOR)
        paint_set_segment_support_height(PAINT_SEGMENTS_ALL, top, PAINT_SUPPORT_SLOPE_FLAT);
    else
        paint_set_segment_support_height(PAINT_SEGMENTS_ALL, PAINT_SUPPORT_HEIGHT_NONE, 0);
    paint_set_general_support_height(top, PAINT_SUPPORT_SLOPE_FLAT);
}
