// What the element painters share, and the small scenery painter.
#include "game/paint/paint_scenery.h"
#include "game/paint/view_render.h"

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/game_config.h"
#include "game/core/game_utils.h"
#include "game/files/track_design_scenery.h"
#include "game/map/marked_elements.h"
#include "game/map/small_scenery.h"
#include "game/map/tile_element.h"
#include "game/paint/image_id.h"
#include "game/paint/paint_session.h"
#include "game/paint/paint_supports.h"

// ---- Shared ----------------------------------------------------------------------------------

uint32_t paint_ghost_colour_word() {
    // An option value other than 1 gets the plain word, not just 0.
    return game_get_construction_markers() == 1 ? PAINT_COLOUR_GHOST_GLASS : PAINT_COLOUR_GHOST_PLAIN;
}

int paint_current_zoom() {
    const DrawingTarget* target = g_PaintSession.m_Target;
    return target != nullptr ? target->m_Zoom : 0;
}

InteractionRecord& paint_interaction() {
    // place_struct makes the same choice when it copies the record into a new struct, so what a
    // painter writes through this reference before an add is what that struct carries.
    return g_PaintSession.m_Interaction != nullptr ? *g_PaintSession.m_Interaction : g_PaintInteraction;
}

// ---- Small scenery -----------------------------------------------------------------------------

namespace {

constexpr int BOX_HEIGHT_FALLBACK = 128;  // for items whose height leaves no sensible box
constexpr int TALLEST_BOX = 127;
constexpr int ANIMATION_ZOOM_MAX = 1;  // animation images only this close (unless drawn alone)

// The x and y here serve small_scenery_paint twice, as the sprite's offset and as the offset of
// its bounding box. They count map units within a tile 32 wide: {3, 3, 12, 26} starts at 3, 3 and
// covers x 3 to 14 and y 3 to 28.
struct Box {
    int8_t m_X;
    int8_t m_Y;
    int8_t m_SizeX;
    int8_t m_SizeY;
};

// Half-tile items by direction.
constexpr Box HALF_TILE_BOXES[4] = {{3, 3, 12, 26}, {3, 17, 26, 12}, {17, 3, 12, 26}, {3, 3, 26, 12}};
// Quarter items by their quadrant in the view (quadrant 0 low x, low y).
constexpr Box QUARTER_BOXES[4] = {{7, 7, 2, 2}, {7, 23, 2, 2}, {23, 23, 2, 2}, {23, 7, 2, 2}};
constexpr Box FULL_TILE_SHELTER_BOX = {3, 3, 26, 26};
constexpr Box FULL_TILE_FILLING_BOX = {1, 1, 30, 30};
constexpr Box FULL_TILE_POST_BOX = {15, 15, 2, 2};

// Slots whose missing object has been logged once (the painter runs every frame).
bool s_MissingLogged[256];

// The half-tile flag is tested first and wins over the full-tile flag. The fills-tile flag matters
// just for full-tile items that also shelter. Half-tile boxes turn with the item's direction,
// quarter boxes with the quadrant as the view shows it.
Box item_box(uint32_t flags, int direction, int view_quadrant) {
    if (flags & SMALL_SCENERY_FLAG_HALF_TILE)
        return HALF_TILE_BOXES[direction & 3];
    if (flags & SMALL_SCENERY_FLAG_FULL_TILE) {
        if ((flags & SMALL_SCENERY_FLAG_SHELTERS) == 0)
            return FULL_TILE_POST_BOX;
        return (flags & SMALL_SCENERY_FLAG_FILLS_TILE) ? FULL_TILE_FILLING_BOX : FULL_TILE_SHELTER_BOX;
    }
    return QUARTER_BOXES[view_quadrant & 3];
}

// The order of the tests is the priority: while a design selection is active, neither ghost nor
// marked colours show. A result of 0 means the element keeps its own colours, which recolour takes
// as "leave the image alone".
uint32_t element_colour_word(const TileElement* e) {
    if (track_design_scenery_select_is_active())
        return track_design_scenery_is_selected(e) ? 0 : PAINT_COLOUR_GREY;
    if (tile_element_is_ghost(e))
        return paint_ghost_colour_word();
    if (marked_elements_shows(e, MARKED_ELEMENTS_SMALL_SCENERY))
        return PAINT_COLOUR_MARKED;
    return 0;
}

// The mask keeps the low 19 bits, where the image index sits, and swaps the rest for the word.
// Index 1000 with PAINT_COLOUR_GREY becomes 0x217003E8, whatever colour bits it had before.
uint32_t recolour(uint32_t image, uint32_t word) { return word != 0 ? (image & ~PAINT_COLOUR_BITS) | word : image; }

}  // namespace

void small_scenery_paint(const TileElement* element, int direction, int height) {
    if (element == nullptr)
        return;
    PaintSession& s = g_PaintSession;
    const bool ghost = tile_element_is_ghost(element);
    InteractionRecord& rec = paint_interaction();
    // The record has to be filled before the first add, since an add copies it into its struct at
    // once.
    rec.m_Kind = uint8_t(PAINT_KIND_SMALL_SCENERY | (ghost ? PAINT_KIND_GHOST : 0));
    rec.m_Element = const_cast<TileElement*>(element);

    const int slot = small_scenery_element_get_slot(element);
    SmallSceneryInfo info;
    if (!small_scenery_get_info(slot, &info)) {
        // The log table has 256 entries, so the slot is cut to its low byte to stay inside it;
        // slots equal in that byte share one message.
        if (!s_MissingLogged[slot & 0xFF]) {
            s_MissingLogged[slot & 0xFF] = true;
            engine_log("Small scenery painter: no object in slot %d, not drawn", slot);
        }
        return;
    }
    const uint32_t of = info.m_Flags;
    direction &= 3;
    const uint32_t word = element_colour_word(element);

    uint32_t colours = 0;
    // The secondary colour is looked at just for items with a primary one; without the primary
    // flag the image carries no colour bits.
    if (of & SMALL_SCENERY_FLAG_PRIMARY_COLOUR) {
        const uint32_t primary = uint32_t(small_scenery_element_get_primary_colour(element));
        colours = (primary << IMAGE_ID_COLOUR_1_SHIFT) | IMAGE_ID_COLOUR_MAP;
        if (of & SMALL_SCENERY_FLAG_SECONDARY_COLOUR)
            colours |= (uint32_t(small_scenery_element_get_secondary_colour(element)) << IMAGE_ID_COLOUR_2_SHIFT) |
                       IMAGE_ID_REMAP_COLOURS;
    }
    // Images come in sets of four, one per direction, with two withered sets after the first.
    // Direction 2 with both age tests passed gives m_FirstImage + 2 + 4 + 4, the eleventh image.
    uint32_t index = info.m_FirstImage + uint32_t(direction);
    if (of & SMALL_SCENERY_FLAG_WITHERS) {
        const int age = small_scenery_element_get_age(element);
        if (age >= SMALL_SCENERY_WITHER_AGE_1)
            index += 4;
        if (age >= SMALL_SCENERY_WITHER_AGE_2)
            index += 4;
    }
    const uint32_t image = recolour(index | colours, word);
    // Holds neither direction nor withering, because each animation kind below adds its own
    // offsets.
    const uint32_t anim_base = recolour(info.m_FirstImage | colours, word);

    const int quadrant = small_scenery_element_get_quadrant(element);
    // The quadrant is stored relative to the map and turned into the view here: quadrant 3 under
    // rotation 2 gives 5 & 3 = 1. The support segments further down use the turned value too.
    const int view_quadrant = (quadrant + int(s.m_Rotation)) & 3;
    const Box box = item_box(of, direction, view_quadrant);
    // A height of 20 gives a box 16 high. A height of 3 gives -1 and one of 132 gives 128; both
    // fall outside 0 to 127 and take the fallback.
    int box_height = int(info.m_Height) - 4;
    if (box_height < 0 || box_height > TALLEST_BOX)
        box_height = BOX_HEIGHT_FALLBACK;

    // If this box is refused it leaves no last parent, and the first child below then enters the
    // depth lists as a box of its own.
    if ((of & SMALL_SCENERY_FLAG_ANIMATED_ONLY) == 0)
        paint_add_sprite_box(image, height, box.m_X, box.m_Y, box.m_SizeX, box.m_SizeY, box_height, box.m_X, box.m_Y,
                             0);
    if (of & SMALL_SCENERY_FLAG_GLASS) {
        const uint32_t glass =
            word != 0 ? recolour(index + 4, word)
                      : image_id_translucent(index + 4, uint32_t(small_scenery_element_get_primary_colour(element)));
        paint_add_sprite_child(glass, height, box.m_X, box.m_Y, box.m_SizeX, box.m_SizeY, box_height, box.m_X, box.m_Y,
                               0);
    }

    // Items drawn through their animation alone skip the zoom test, as they would otherwise vanish
    // when zoomed out.
    if ((of & SMALL_SCENERY_FLAGS_ANIMATION) &&
        ((of & SMALL_SCENERY_FLAG_ANIMATED_ONLY) || paint_current_zoom() <= ANIMATION_ZOOM_MAX)) {
        view_render_cache_unsteady();
        const uint32_t tick = g_GameState.m_Date.m_TickCounter;
        // Sixteen frames, each lasting two ticks: tick 37 gives 18 & 15 = frame 2.
        const uint32_t frame = (tick >> 1) & 15;
        // Each placed child becomes the parent of the next, so the order of these calls is the
        // order of the chain. Its box is one unit lower than that of the static image.
        auto child = [&](uint32_t anim) {
            paint_add_sprite_child(anim, height, box.m_X, box.m_Y, box.m_SizeX, box.m_SizeY, box_height - 1, box.m_X,
                                   box.m_Y, 0);
        };
        if (of & SMALL_SCENERY_FLAG_ANIMATION_CYCLE)
            child(anim_base + 4 + frame);
        // Three layers: a frame from +8 to +23, the still image for the direction from +4 to +7,
        // then a frame from +24 to +39. Both moving layers use the same frame, and the still image
        // must stay between them in the chain.
        if (of & SMALL_SCENERY_FLAG_ANIMATION_TURNING) {
            child(anim_base + 8 + frame);
            child(anim_base + 4 + uint32_t(direction));
            child(anim_base + 24 + frame);
        }
        if (of & SMALL_SCENERY_FLAG_CLOCK) {
            const uint32_t hour = g_RealTimeClock.m_Hour % 12;
            const uint32_t minute = g_RealTimeClock.m_Minute % 60;
            // The hour hand has 48 images, four per hour, and moves on at minutes 10, 25, 40 and
            // 55; a direction adds a quarter turn of 12. Half past three in direction 1 gives 12 +
            // 12 + 2 = 26, so +94, and the minute hand gives 30 + 15 = 45, so +53. The remainder
            // brings 11:55 back to image 0.
            child(anim_base + 68 + (uint32_t(direction) * 12 + hour * 4 + (minute * 17 + 102) / 256) % 48);
            child(anim_base + 8 + (minute + uint32_t(direction) * 15) % 60);
        }
        if (of & SMALL_SCENERY_FLAG_ANIMATION_BY_POSITION) {
            // The position shifts the phase: a tile 32 units further along an axis adds 8 to t and
            // so runs two frames ahead.
            const uint32_t t = tick + uint32_t(s.m_TileX) / 4 + uint32_t(s.m_TileY) / 4;
            child(anim_base + ((t >> 2) & 15));
        }
        if (of & SMALL_SCENERY_FLAG_FRAME_SEQUENCE) {
            uint32_t t = tick;
            if ((of & SMALL_SCENERY_FLAG_SEQUENCE_FIXED) == 0)
                t += uint32_t(s.m_TileX) / 4 + uint32_t(s.m_TileY) / 4 + 4 * uint32_t(quadrant);
            // A shift by 32 or more is undefined for a 32-bit value, so such a delay holds the
            // sequence at position 0.
            const uint32_t p = info.m_AnimationMask & (info.m_AnimationDelay < 32 ? t >> info.m_AnimationDelay : 0);
            // Each frame number covers four direction images: frame 3 in direction 1 is +13, or
            // +17 once the shift below applies.
            uint32_t anim = anim_base + uint32_t(direction) + 4 * uint32_t(small_scenery_frame(slot, int(p)));
            if (of & (SMALL_SCENERY_FLAG_SEQUENCE_SHIFTED | SMALL_SCENERY_FLAG_ANIMATED_ONLY))
                anim += 4;
            child(anim);
        }
    }

    const int top = height + int(info.m_Height);
    if (small_scenery_element_is_raised(element) && (of & SMALL_SCENERY_FLAG_NO_SUPPORTS) == 0) {
        uint32_t support_colour = 0;
        if (of & SMALL_SCENERY_FLAG_SUPPORTS_COLOURED)
            support_colour = image_id_with_colour_map(0, uint32_t(small_scenery_element_get_primary_colour(element)));
        // A replacing word also covers the supports, so it must come after the item's own support
        // colour.
        if (word != 0)
            support_colour = word;
        paint_wooden_support_variant(uint16_t(height), uint32_t(direction & 1), support_colour, 0);
    }

    // Rounds up to a multiple of 8: a top of 121 becomes 128, while 128 stays as it is.
    const uint16_t rounded_top = uint16_t((top + 7) & ~7);
    paint_set_general_support_height(rounded_top, PAINT_SUPPORT_SLOPE_FLAT);
    const bool full = (of & SMALL_SCENERY_FLAG_FULL_TILE) != 0;
    // With a floor, the height goes to the centre segment of a full-tile item or to the quarter
    // the item stands on. Without one, a smaller item closes its quarter to supports, and a
    // full-tile item leaves the centre segment untouched.
    if (of & SMALL_SCENERY_FLAG_FLOOR) {
        paint_set_segment_support_height(full ? uint16_t(PAINT_SEGMENT_CENTRE) : paint_quadrant_segments(view_quadrant),
                                         rounded_top, PAINT_SUPPORT_SLOPE_FLAT);
    } else if (!full) {
        paint_set_segment_support_height(paint_quadrant_segments(view_quadrant), PAINT_SUPPORT_HEIGHT_NONE, 0);
    }
    if ((full || (of & SMALL_SCENERY_FLAG_SUPPORTS_FULL_TILE)) && (of & SMALL_SCENERY_FLAG_SHELTERS))
        paint_set_segment_support_height(PAINT_SEGMENTS_OUTER, PAINT_SUPPORT_HEIGHT_NONE, 0);
}
