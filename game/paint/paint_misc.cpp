// The painters of effect sprites and litter.
#include "game/paint/paint_misc.h"

#include "engine/EngineLog.h"
#include "game/core/sprite_types.h"
#include "game/map/misc_sprites.h"
#include "game/paint/image_id.h"
#include "game/paint/paint_scenery.h"
#include "game/paint/paint_session.h"

namespace {

// Adds litter and effect sprites to the paint session. paint_misc_sprite picks an effect painter
// from a table by the sprite's subtype, while paint_litter is an entry of its own. A painter that
// draws adds a frame, a view quarter or both to a base image, puts the sprite in the interaction
// record and then adds the image. The two logged arrays outlive the calls and keep an unknown type
// from being logged at each repaint.
constexpr uint32_t LITTER_IMAGES[LITTER_TYPE_COUNT] = {23140, 23142, 23144, 23146, 23148, 23150,
                                                       23152, 23154, 23156, 23160, 23164, 23168};
// Mask 1 goes with types whose images lie 2 apart and mask 3 with those 4 apart, so the view
// offset stays within the type's own images.
constexpr uint32_t LITTER_VIEW_MASKS[LITTER_TYPE_COUNT] = {1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3};
constexpr uint32_t PUFF_IMAGE = 22676;
constexpr uint32_t CLOUD_IMAGE = 22917;
constexpr uint32_t SPLASH_IMAGE = 22966;
constexpr uint32_t FLARE_IMAGE = 22935;
constexpr uint32_t PARTICLE_IMAGES[5] = {22616, 22628, 22640, 22652, 22664};
constexpr uint32_t BALLOON_IMAGE = 22690;
constexpr uint32_t BALLOON_POPPED_IMAGE = 22698;
constexpr uint32_t DUCK_IMAGE = 23172;
constexpr uint32_t JET_IMAGES[4] = {23012, 23028, 23044, 23060};
constexpr uint32_t JET_B_IMAGES[4] = {23076, 23092, 23108, 23124};
constexpr int JET_RAISE = 6;
constexpr int JET_BOX_HEIGHT = 4;
constexpr int JET_BOX_SIDE = 3;

bool s_LitterLogged[256];
bool s_SubtypeLogged[256];

bool zoomed_in() { return paint_current_zoom() == 0; }

void set_interaction(const SpriteRecord* s) {
    InteractionRecord& rec = paint_interaction();
    rec.m_Kind = PAINT_KIND_ENTITY;
    rec.m_Element = const_cast<SpriteRecord*>(s);
}

// Reads the byte after the one at MISC_FIELD_ANIMATION. The balloon masks the result; the other
// painters add it as it is, so it has to stay inside their image range.
uint8_t frame_of(const SpriteRecord* s) { return misc_field_u8(*s, MISC_FIELD_ANIMATION + 1); }

void plain(const SpriteRecord* s, uint32_t image, int z) {
    set_interaction(s);
    paint_add_sprite(image, z, 0, 0, 1, 1, 1);
}

void paint_jet(const SpriteRecord* s, int z, int orientation, const uint32_t* images) {
    if (s == nullptr || !zoomed_in())
        return;
    set_interaction(s);
    const int q = (orientation >> 3) & 3;
    // The quarters' images lie 16 apart, so a frame of 16 or more would show another quarter or
    // the other jet set.
    const uint32_t image = images[q] + misc_field_u8(*s, MISC_FIELD_JET_FRAME);
    const bool jet_bit = (s->m_Orientation & 0x10) != 0;
    const bool side = (misc_field_u8(*s, MISC_FIELD_JET_FLAGS) & FOUNTAIN_FLAG_SIDE) != 0;
    const bool view_bit_clear = (orientation & 0x10) == 0;
    // A half turn of the view must carry the box to the opposite side. With the jet bit and the
    // side flag clear, orientation 0 gives +1 and a box at (-32, 3); orientation 16 gives -1 and
    // (0, -3), the same box turned by 180 degrees.
    const int sign = ((jet_bit != side) == view_bit_clear) ? -1 : 1;
    const int along = (q & 1) == 0;
    const int len_x = along ? 32 : 1;
    const int len_y = along ? 1 : 32;
    int box_x = 0;
    int box_y = 0;
    switch (q) {
    case 0:
        box_x = -32;
        box_y = sign * JET_BOX_SIDE;
        break;
    case 1:
        box_x = sign * JET_BOX_SIDE;
        box_y = 0;
        break;
    case 2:
        box_x = 0;
        box_y = sign * JET_BOX_SIDE;
        break;
    default:
        box_x = sign * JET_BOX_SIDE;
        box_y = -32;
        break;
    }
    paint_add_sprite_box(image, z + JET_RAISE, 0, 0, len_x, len_y, JET_BOX_HEIGHT, box_x, box_y, 0);
}

}  // namespace

void paint_litter(const SpriteRecord* litter, int z, int orientation) {
    if (litter == nullptr || !zoomed_in())
        return;
    const uint8_t type = litter->m_Subtype;
    if (type >= LITTER_TYPE_COUNT) {
        if (!s_LitterLogged[type]) {
            s_LitterLogged[type] = true;
            engine_log("Litter painter: type %d is not drawn", int(type));
        }
        return;
    }
    set_interaction(litter);
    // At orientation 24 the quarter is 3: type 0 masks it to 1 and draws 23141, type 8 keeps it
    // and draws 23159.
    const uint32_t image = LITTER_IMAGES[type] + ((uint32_t(orientation) >> 3) & LITTER_VIEW_MASKS[type]);
    paint_add_sprite_box(image, z, 0, 0, 4, 4, 0, -4, -4, 2);
}

void paint_misc_rising_puff(const SpriteRecord* s, int z, int) {
    if (s != nullptr)
        plain(s, PUFF_IMAGE + frame_of(s), z);
}

void paint_misc_none(const SpriteRecord*, int, int) {}

void paint_misc_crash_particle(const SpriteRecord* s, int z, int) {
    if (s == nullptr || !zoomed_in())
        return;
    const int shape = misc_field_u16(*s, MISC_FIELD_PARTICLE_SHAPE);
    if (shape >= 5)
        return;
    const uint32_t image =
        image_id_with_two_colours(PARTICLE_IMAGES[shape] + frame_of(s), misc_field_u8(*s, MISC_FIELD_PARTICLE_COLOUR_1),
                                  misc_field_u8(*s, MISC_FIELD_PARTICLE_COLOUR_2));
    plain(s, image, z);
}

void paint_misc_explosion_cloud(const SpriteRecord* s, int z, int) {
    if (s != nullptr)
        plain(s, CLOUD_IMAGE + frame_of(s), z);
}

void paint_misc_splash(const SpriteRecord* s, int z, int) {
    if (s != nullptr)
        plain(s, SPLASH_IMAGE + frame_of(s), z);
}

void paint_misc_explosion_flare(const SpriteRecord* s, int z, int) {
    if (s != nullptr)
        plain(s, FLARE_IMAGE + frame_of(s), z);
}

void paint_misc_fountain_jet(const SpriteRecord* s, int z, int orientation) {
    paint_jet(s, z, orientation, JET_IMAGES);
}

void paint_misc_fountain_jet_b(const SpriteRecord* s, int z, int orientation) {
    paint_jet(s, z, orientation, JET_B_IMAGES);
}

void paint_misc_balloon(const SpriteRecord* s, int z, int) {
    if (s == nullptr)
        return;
    const bool popped = misc_field_u16(*s, MISC_FIELD_BALLOON_POPPED) != 0;
    // The mask keeps 8 frames: frame 9 of a whole balloon draws 22691. Unmasked, frame 8 would
    // already reach 22698, the first popped image.
    const uint32_t index = (popped ? BALLOON_POPPED_IMAGE : BALLOON_IMAGE) + (frame_of(s) & 7u);
    plain(s, image_id_with_colour_map(index, misc_field_u8(*s, MISC_FIELD_BALLOON_COLOUR) & 31u), z);
}

void paint_misc_duck(const SpriteRecord* s, int z, int orientation) {
    if (s == nullptr || !zoomed_in())
        return;
    // A duck frame has four images, one per view quarter: frame 2 at orientation 16 draws 23172 +
    // 8 + 2 = 23182.
    plain(s, DUCK_IMAGE + 4 * uint32_t(misc_duck_frame(*s)) + ((uint32_t(orientation) >> 3) & 3), z);
}

void paint_misc_sprite(const SpriteRecord* s, int z, int orientation) {
    if (s == nullptr)
        return;
    using Painter = void (*)(const SpriteRecord*, int, int);
    // The position in this table is the subtype, so the order must not change. paint_misc_none
    // holds the place of subtype 1, which draws nothing and is not logged. An entry left out at
    // the end would be a null pointer and crash when called.
    static constexpr Painter PAINTERS[MISC_SPRITE_TYPE_COUNT] = {
        paint_misc_rising_puff,     paint_misc_none,    paint_misc_crash_particle,
        paint_misc_explosion_cloud, paint_misc_splash,  paint_misc_explosion_flare,
        paint_misc_fountain_jet,    paint_misc_balloon, paint_misc_duck,
        paint_misc_fountain_jet_b,
    };
    if (s->m_Subtype >= MISC_SPRITE_TYPE_COUNT) {
        if (!s_SubtypeLogged[s->m_Subtype]) {
            s_SubtypeLogged[s->m_Subtype] = true;
            engine_log("Effects painter: subtype %d is not drawn", int(s->m_Subtype));
        }
        return;
    }
    PAINTERS[s->m_Subtype](s, z, orientation);
}
