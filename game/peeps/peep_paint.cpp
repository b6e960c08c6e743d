// The person painter.
#include "game/peeps/peep_paint.h"

#include "game/paint/image_id.h"
#include "game/paint/paint_scenery.h"
#include "game/paint/paint_session.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_record.h"

namespace {

// An action of 254 means no action is playing: the person is then drawn standing, on frame 0 of
// m_PendingAnim.
constexpr uint8_t ACTION_NONE_IDLE = 254;
constexpr uint32_t MODE_TWO_COLOURS = IMAGE_ID_REMAP_COLOURS | IMAGE_ID_COLOUR_MAP;
constexpr uint32_t MODE_ONE_COLOUR = IMAGE_ID_COLOUR_MAP;

}  // namespace

void paint_peep(const SpriteRecord* person, int z, int direction) {
    if (person == nullptr || paint_current_zoom() > PEEP_PAINT_ZOOM_LIMIT ||
        (g_PaintSession.m_PaintFlags & PAINT_FLAG_HIDE_PEOPLE))
        return;
    const Peep& p = *peep_of(person);
    const bool idle = p.m_Action == ACTION_NONE_IDLE;
    const int group = idle ? p.m_PendingAnim : p.m_AnimGroup;
    const int frame = idle ? 0 : p.m_AnimFrame;
    // Sets and groups come from park files.
    if (p.m_SpriteSet >= PEEP_SPRITE_SET_COUNT || group >= PEEP_ANIM_GROUP_COUNT)
        return;
    // Images are laid out frame by frame, four directions to a frame. Direction 17 gives 17 >> 3 =
    // 2, so frame 2 of a group is 2 + 2 * 4 = 10 images past m_FirstImage.
    const uint32_t image =
        peep_animation_group(p.m_SpriteSet, group).m_FirstImage + uint32_t((direction & 31) >> 3) + uint32_t(frame) * 4;
    // Each colour is cut to five bits before it is shifted into its field of the image id.
    const uint32_t colours = (uint32_t(p.m_ShirtColour & 31) << IMAGE_ID_COLOUR_1_SHIFT) |
                             (uint32_t(p.m_TrousersColour & 31) << IMAGE_ID_COLOUR_2_SHIFT) | MODE_TWO_COLOURS;
    paint_add_sprite_box((image & IMAGE_ID_INDEX_MASK) | colours, z, 0, 0, 1, 1, 12, 0, 0, 3);

    struct Layer {
        uint32_t m_First;
        uint8_t m_Colour;
    };
    const Layer layers[3] = {
        {PEEP_PAINT_HAT_FIRST, p.m_HatColour},
        {PEEP_PAINT_BALLOON_FIRST, p.m_BalloonColour},
        {PEEP_PAINT_UMBRELLA_FIRST, p.m_UmbrellaColour},
    };
    for (const Layer& l : layers) {
        // Ranges are tested on the person's image, not the item's: image 10760 lies in the hat
        // range 10752 to 10783, so its hat is image 10792. The ranges do not overlap, so one match
        // ends the loop.
        if (image < l.m_First || image >= l.m_First + PEEP_PAINT_ITEM_RANGE)
            continue;
        const uint32_t colour = (uint32_t(l.m_Colour & 31) << IMAGE_ID_COLOUR_1_SHIFT) | MODE_ONE_COLOUR;
        paint_add_sprite_box((image + PEEP_PAINT_ITEM_STEP) | colour, z, 0, 0, 1, 1, 12, 0, 0, 3);
        break;
    }
}
