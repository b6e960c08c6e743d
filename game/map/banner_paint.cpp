// The banner painter.
#include <cstdio>

#include "game/core/GameState.h"
#include "game/core/font.h"
#include "game/core/game_audio.h"
#include "game/core/game_text.h"
#include "game/core/le_fields.h"
#include "game/core/scrolling_text.h"
#include "game/files/track_design_scenery.h"
#include "game/map/banner.h"
#include "game/map/footpath_internal.h"
#include "game/map/marked_elements.h"
#include "game/paint/image_id.h"
#include "game/paint/paint_session.h"
#include "text_ids.h"  // generated from resources/text/english.txt

namespace {

// Draws one banner element as two post sprites and, for a non-ghost banner on two of the four view
// sides, a scrolling text sprite. paint_banner goes from the element to its table slot and from
// the slot to its object record, and draws nothing if either is absent. It fills the shared
// interaction record before adding sprites. paint_text borrows the global format arguments and the
// global font offset while it works.
constexpr int POST_BOX_HEIGHT = 22;
constexpr int TEXT_RAISE = 22;
constexpr int TEXT_BUFFER_BYTES = 256;

// Box origins of the two posts by the banner's side as seen in the view.
constexpr int POST_BOXES[4][2][2] = {
    {{1, 2}, {1, 29}},
    {{2, 32}, {29, 32}},
    {{32, 2}, {32, 29}},
    {{2, 1}, {29, 1}},
};

InteractionRecord& interaction() {
    return g_PaintSession.m_Interaction ? *g_PaintSession.m_Interaction : g_PaintInteraction;
}

// The scrolling text of a real banner on a side facing the viewer.
void paint_text(const Banner& b, const uint8_t* object, int d, int height) {
    const bool no_entry = (b.m_Flags & BANNER_FLAG_NO_ENTRY) != 0;
    const uint16_t string = no_entry ? TEXT_SIGN_NO_ENTRY : TEXT_SIGN_TEXT;
    game_text_args_clear(g_CommonFormatArgs);
    if (!no_entry)
        game_text_args_set_u16(g_CommonFormatArgs, 0, b.m_TextId);
    g_CommonFormatArgs.m_Bytes[7] = b.m_TextColour;
    char text[TEXT_BUFFER_BYTES];
    format_string_ui(string, text, sizeof(text), &g_CommonFormatArgs);
    // The width has to be measured in the font the text scrolls in, so the global font offset is
    // swapped for the call and put back afterwards.
    const uint16_t font = g_CurrentFontOffset;
    g_CurrentFontOffset = FONT_OFFSET_SCROLLING;
    const int width = get_string_width(text);
    g_CurrentFontOffset = font;
    const uint32_t ticks = g_GameState.m_Park.m_ScenarioTicks / 2;
    // Wraps the scroll at the width of the text: 500 scenario ticks give 250, which on a text 100
    // wide is position 50. A width of 0 skips the modulo, which would divide by zero.
    const uint16_t position = uint16_t(width > 0 ? ticks % uint32_t(width) : ticks);
    const uint16_t path = uint16_t(object[BANNER_SCROLL_MODE] + (d == 0 ? 1 : 0));
    const uint32_t image = scrolling_text_image(text, string, position, path);
    if (image == SCROLLING_TEXT_SPRITE_NONE)
        return;
    paint_add_sprite_box(image, height - 16 + TEXT_RAISE, 0, 0, 1, 1, POST_BOX_HEIGHT, POST_BOXES[d][0][0],
                         POST_BOXES[d][0][1], 2);
}

}  // namespace

void paint_banner(TileElement* element, int, int height) {
    if (track_design_scenery_select_is_active() || game_is_game_audio_suppressed())
        return;
    const DrawingTarget* target = g_PaintSession.m_Target;
    if (target == nullptr || target->m_Zoom > 1)
        return;
    const int slot = banner_element_get_slot(element);
    const Banner* b = banner_get(slot);
    if (b == nullptr || b->m_Object == BANNER_OBJECT_FREE) {
        engine_log("Banner: element names banner slot %d, which holds no banner", slot);
        return;
    }
    const uint8_t* object = footpath_object_record(OBJECT_TYPE_BANNER, b->m_Object, "Banner");
    if (object == nullptr)
        return;
    const bool ghost = tile_element_is_ghost(element);
    InteractionRecord& record = interaction();
    record.m_Kind = uint8_t(PAINT_KIND_BANNER | (ghost ? PAINT_KIND_GHOST : 0));
    record.m_Element = element;

    // Adds the view rotation to the stored edge and wraps to 0-3: position 3 at rotation 2 gives
    // side 1.
    const int d = (banner_element_get_position(element) + int(g_PaintSession.m_Rotation)) & 3;
    // Each side has two consecutive images, one per post, so side 3 uses the first image + 6 and +
    // 7. The mask keeps the sum out of the colour bits that are combined with it below.
    const uint32_t index = (read_le32(object + BANNER_FIRST_IMAGE) + uint32_t(2 * d)) & IMAGE_ID_INDEX_MASK;
    uint32_t colours = image_id_with_colour_map(0, b->m_Colour);
    if (ghost)
        colours = footpath_ghost_colour_word();
    else if (marked_elements_shows(element, MARKED_ELEMENTS_BANNER))
        colours = MARKED_COLOUR_WORD;
    for (int post = 0; post < 2; ++post)
        paint_add_sprite_box((index + uint32_t(post)) | colours, height - 16, 0, 0, 1, 1, POST_BOX_HEIGHT,
                             POST_BOXES[d][post][0], POST_BOXES[d][post][1], 2);
    if (!ghost && (d == 0 || d == 3))
        paint_text(*b, object, d, height);
}
