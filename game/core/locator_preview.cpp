/*
 * Picks the sprite images for a game object's button, and draws single sprites or the whole main
 * view into memory the caller supplies. object_button_image is the entry point for buttons: it
 * puts a fallback image in the record's group, hands the record to the chooser for its category,
 * then measures the finished group. The choosers all write into that one group in the record, so
 * whatever they leave there is what gets measured and drawn. The two buffer functions use no
 * records; each checks its sizes against the 16-bit fields of a DrawingTarget before filling one
 * and calling the paint code.
 */
#include "game/core/locator_preview.h"

#include <cstring>

#include "game/core/editor.h"
#include "game/core/list_models.h"
#include "game/core/list_models_staff.h"
#include "game/core/window_update.h"
#include "game/map/map.h"
#include "game/paint/drawing_target.h"
#include "game/paint/sprite_draw.h"
#include "game/paint/view_render.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_info.h"
#include "game/rides/ride_window_preview.h"

namespace {

constexpr uint32_t BUTTON_BASE = 5477;
constexpr uint32_t NUMBERED_BASE = 5493;
constexpr uint32_t OWNER_TIME_SCALE = 32;

struct FinanceImage {
    uint32_t m_Still;
    uint32_t m_Shift;  // time >> shift picks the frame ...
    uint32_t m_Mask;   // ... AND mask; 0: (time mod 38) / 2
};
constexpr FinanceImage FINANCE_IMAGES[] = {
    {5296, 1, 7}, {5410, 1, 15}, {5442, 1, 15}, {5426, 1, 15}, {5458, 0, 0}, {5362, 1, 3},
};

constexpr uint32_t PEEP_BASE = 5280;
constexpr uint32_t PEEP_OVERLAY_A = 23237;
constexpr uint32_t PEEP_OVERLAY_B = 23236;
constexpr uint32_t PEEP_COLOUR_FLAGS = 0xA9E00000;

void set_one(SpriteGroup& g, uint32_t image) {
    g.m_Count = 1;
    g.m_Images[0] = image;
    g.m_OffsetX[0] = 0;
    g.m_OffsetY[0] = 0;
}

// Appends behind the images already there, so set_one must have given the group a valid count
// first. An image that no longer fits is dropped silently.
void add(SpriteGroup& g, uint32_t image, int16_t x, int16_t y) {
    if (g.m_Count >= SPRITE_GROUP_IMAGE_MAX)
        return;
    g.m_Images[g.m_Count] = image;
    g.m_OffsetX[g.m_Count] = x;
    g.m_OffsetY[g.m_Count] = y;
    ++g.m_Count;
}

}  // namespace

void finance_entity_preview_image(ObjectPreviewRecord* record, int animate, uint32_t time) {
    if (record == nullptr)
        return;
    // The default goes in before the kind is checked, so a kind past the end of the table still
    // leaves a group with one drawable image.
    set_one(record->m_Group, OBJECT_PREVIEW_DEFAULT_IMAGE);
    if (record->m_Kind >= sizeof(FINANCE_IMAGES) / sizeof(FINANCE_IMAGES[0]))
        return;
    const FinanceImage& f = FINANCE_IMAGES[record->m_Kind];
    uint32_t image = f.m_Still;
    // The frame is an offset from the still image. For kind 0 at time 10, (10 >> 1) & 7 is 5,
    // giving 5301. Kind 4 has mask 0, so time 40 gives (40 mod 38) / 2 = 1, image 5459, and its
    // offsets run from 0 to 18.
    if (animate)
        image += f.m_Mask ? ((time >> f.m_Shift) & f.m_Mask) : (time % 38) / 2;
    record->m_Group.m_Images[0] = image;
}

void peep_type_preview_images(ObjectPreviewRecord* record, int animate, uint32_t time) {
    if (record == nullptr)
        return;
    SpriteGroup& g = record->m_Group;
    set_one(g, OBJECT_PREVIEW_DEFAULT_IMAGE);
    // Each of the eight frames lasts eight units of the time passed in: time 20 gives (20 >> 3) &
    // 7 = 2, image 5282. Kinds 1 and 2 share this base.
    const uint32_t base = animate ? PEEP_BASE + ((time >> 3) & 7) : PEEP_BASE;
    switch (record->m_Kind) {
    case 1:
        g.m_Images[0] = base;
        add(g, PEEP_OVERLAY_A, 5, 16);
        add(g, PEEP_OVERLAY_B, 0, 11);
        return;
    case 2: {
        // The colour table entry is a person sprite set (0 the guests): a person of it walks
        // in the guests' colours.
        g.m_Images[0] = base;
        // The flags share one word with the image number, so the frame offset added below must
        // stay small enough not to carry into them.
        uint32_t overlay = (peep_animation_group(record->m_ColourEntry, 0).m_FirstImage + 1) | PEEP_COLOUR_FLAGS;
        if (animate)
            overlay += (time % 24) & 0x1C;
        // The mask keeps multiples of four, so the overlay moves in steps of four images: time 13
        // adds 12, time 23 adds 20, and time 24 starts again at 0.
        add(g, overlay, 16, 17);
        return;
    }
    case 3: g.m_Images[0] = 5288 + (animate ? (time >> 1) & 7 : 0); return;
    case 4: g.m_Images[0] = 5312 + (animate ? (time / 4) % 7 : 0); return;
    case 5: g.m_Images[0] = 5546 + (animate ? (time / 4) & 15 : 0); return;
    case 6: g.m_Images[0] = 5562; return;
    default: return;
    }
}

void editor_invention_preview_images(ObjectPreviewRecord* record, int animate, uint32_t time) {
    // The inner call is not recursion: its first argument is a kind rather than a record pointer,
    // which selects the overload that returns an image number.
    if (record != nullptr)
        set_one(record->m_Group, editor_invention_preview_images(record->m_Kind, animate != 0, time));
}

// The list tabs keep the base image until their owners choose theirs.
void object_button_image(ObjectPreviewRecord* record, int animate, uint32_t time) {
    if (record == nullptr)
        return;
    SpriteGroup& g = record->m_Group;
    set_one(g, animate ? BUTTON_BASE + (time * 16) % 8 : BUTTON_BASE);
    // The choosers get this scaled time, while the base image above uses the raw one. The product
    // wraps at 32 bits.
    const uint32_t t = time * OWNER_TIME_SCALE;
    switch (record->m_Category) {
    case OBJECT_PREVIEW_PEEP_TYPES: peep_type_preview_images(record, animate, t); break;
    case OBJECT_PREVIEW_STAFF_TAB: staff_list_tab_image(record, animate, t); break;
    case OBJECT_PREVIEW_GUEST_TAB: guest_list_tab_image(record, animate, t); break;
    case OBJECT_PREVIEW_PERSON: peep_get_preview_image(record, animate, t); break;
    // Only image 0 is replaced here and for OBJECT_PREVIEW_NUMBERED; the count of 1 and the zero
    // offsets come from the set_one call above.
    case OBJECT_PREVIEW_OWN_IMAGE: g.m_Images[0] = record->m_OwnImage; break;
    case OBJECT_PREVIEW_MAP_GROUND: set_one(g, map_get_preview_image(record->m_Kind, animate != 0, t)); break;
    case OBJECT_PREVIEW_STAFF: finance_entity_preview_image(record, animate, t); break;
    case OBJECT_PREVIEW_BANNER: ride_button_image_misc(record, animate, t); break;
    case OBJECT_PREVIEW_RIDE: ride_button_image(record, animate, t); break;
    case OBJECT_PREVIEW_RIDE_TAB: ride_list_tab_image(record, animate, t); break;
    case OBJECT_PREVIEW_NUMBERED: g.m_Images[0] = NUMBERED_BASE + record->m_Kind; break;
    case OBJECT_PREVIEW_INVENTION: editor_invention_preview_images(record, animate, t); break;
    default: break;
    }
    record->m_OneImage = 1;
    // Must stay after the switch, because a chooser may change the images, offsets and count, and
    // the box has to cover the final group.
    sprite_group_compute_bounds(&g, 1);
}

bool game_draw_sprite_into_buffer(uint32_t image, uint32_t colours, uint8_t* buffer, int32_t width, int32_t height,
                                  bool clear, int32_t x, int32_t y, bool doubleSize) {
    // The sizes are worked out in 64 bits, so doubling cannot overflow before the limit is tested.
    // A width of 40000 doubles to 80000, which is over 65535 and is refused instead of being cut
    // to 16 bits.
    const int64_t w = int64_t(width) * (doubleSize ? 2 : 1);
    const int64_t h = int64_t(height) * (doubleSize ? 2 : 1);
    if (buffer == nullptr || width <= 0 || height <= 0 || w > UINT16_MAX || h > UINT16_MAX)
        return false;
    // With doubleSize the caller's buffer must hold four times width x height: 64 x 64 clears 128
    // x 128 = 16384 bytes.
    if (clear)
        std::memset(buffer, 0, size_t(w * h));
    DrawingTarget target{};
    target.m_Bits = buffer;
    target.m_Width = uint16_t(w);
    target.m_Height = uint16_t(h);
    target.m_Pitch = uint16_t(w);
    const int32_t scale = doubleSize ? 2 : 1;
    draw_sprite(target, image | colours, x * scale, y * scale, 0, false);
    return true;
}

bool game_view_render_offscreen(uint8_t* pixels, int32_t width, int32_t height) {
    if (pixels == nullptr || width <= 0 || height <= 0)
        return false;
    const SavedMainView& saved = view_render_saved_main_view();
    const int zoom = saved.m_Target.m_Zoom & 3;
    const int64_t w = int64_t(width) * 2;
    const int64_t h = int64_t(height) * 2;
    if ((w << zoom) > UINT16_MAX || (h << zoom) > UINT16_MAX)
        return false;
    DrawingTarget target = saved.m_Target;
    target.m_Bits = pixels;
    // Width and height are in view units, which grow with the zoom, while the pitch stays in
    // buffer pixels. A width of 320 at zoom 1 gives w = 640, m_Width = 1280 and a pitch of 640.
    target.m_Width = uint16_t(w << zoom);
    target.m_Height = uint16_t(h << zoom);
    target.m_Pitch = uint16_t(w);
    // On the zoom's grid, as the main view's strips are.
    const int grid = ~((1 << zoom) - 1);
    // Takes the centre of the saved view and steps back half the new size. With saved x 101 and
    // width 800 the centre is 501; less 640 that is -139, and the zoom 1 grid rounds it down to
    // -140.
    target.m_X = int16_t((saved.m_Target.m_X + saved.m_Target.m_Width / 2 - target.m_Width / 2) & grid);
    target.m_Y = int16_t((saved.m_Target.m_Y + saved.m_Target.m_Height / 2 - target.m_Height / 2) & grid);
    target.m_Zoom = uint16_t(zoom);
    view_mark_dirty(0);
    game_view_render(target, 0, saved.m_Rotation, saved.m_PaintFlags);
    return true;
}
