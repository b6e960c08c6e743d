/*
 * Paints single effect sprites and pieces of litter and checks the image and bounding box of the
 * struct each one adds. Every case builds a SpriteRecord by hand and passes the painter to
 * paint(), which opens a fresh session at (X, Y) and returns the number of structs added.
 * first_struct() then reads the result from the global session, so it has to follow a paint() that
 * returned at least 1. The view orientation runs in steps of 8 for a quarter turn.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/core/sprite_types.h"
#include "game/map/misc_sprites.h"
#include "game/paint/image_id.h"
#include "game/paint/paint_misc.h"
#include "game/paint/paint_session.h"
#include "tests/game/map/LandTestSupport.h"
#include "tests/game/map/SceneryTestSupport.h"

namespace {

constexpr int X = 60 * 32;
constexpr int Y = 60 * 32;
constexpr int Z = 14 * 8;
// The range 22600 to 23199 covers the images these tests expect, the highest being the duck's
// 23182. A case with an image outside it needs a wider range.
constexpr uint32_t FIRST_EFFECT_IMAGE = 22600;
constexpr uint32_t EFFECT_IMAGES = 600;

using PaintMisc = LandTest;

SpriteRecord effect(uint8_t subtype, uint8_t frame = 3) {
    SpriteRecord s{};
    s.m_Kind = SPRITE_KIND_EFFECT;
    s.m_Subtype = subtype;
    // The frame goes into the second byte of the animation field, and for simple effects it is the
    // number added to the first image: 22676 + 3 for the rising puff. The record's position stays
    // zero, since the painters take x and y from the session.
    misc_set_field_u8(s, MISC_FIELD_ANIMATION + 1, frame);
    return s;
}

// The structs one painter call adds, from a fresh session at (X, Y) and `zoom`.
int paint(const std::function<void()>& painter, int zoom = 0) {
    // Static, so the target still exists when the session left behind is read after the return.
    static DrawingTarget target{};
    scenery_test_paint_session(target, X, Y, 0, zoom);
    painter();
    return int(g_PaintSession.m_NextFree);
}

// Refers to the live pool entry, not a copy. The next paint() starts over at the same entry, so a
// case must finish reading before it paints again.
const PaintStruct& first_struct() { return g_PaintSession.m_Pool[0].m_Struct; }

}  // namespace

TEST_F(PaintMisc, EffectImagesByType) {
    SpriteTableEntries images(FIRST_EFFECT_IMAGE, EFFECT_IMAGES);
    SpriteRecord particle = effect(MISC_SPRITE_CRASH_PARTICLE);
    // Shape 2 selects the images from 22640, and the two colours must both appear in the image id.
    misc_set_field_u16(particle, MISC_FIELD_PARTICLE_SHAPE, 2);
    misc_set_field_u8(particle, MISC_FIELD_PARTICLE_COLOUR_1, 5);
    misc_set_field_u8(particle, MISC_FIELD_PARTICLE_COLOUR_2, 9);
    SpriteRecord balloon = effect(MISC_SPRITE_BALLOON, 11);
    misc_set_field_u8(balloon, MISC_FIELD_BALLOON_COLOUR, 6);
    // Copied after the colour is set, so the burst balloon differs only in its popped field and
    // must move from the images at 22690 to those at 22698.
    SpriteRecord popped = balloon;
    misc_set_field_u16(popped, MISC_FIELD_BALLOON_POPPED, 1);
    SpriteRecord duck = effect(MISC_SPRITE_DUCK);
    misc_set_field_u8(duck, MISC_FIELD_DUCK_STATE, DUCK_STATE_DRINKING);
    misc_set_field_u16(duck, MISC_FIELD_DUCK_FRAME, 4);  // the drinking list's fifth entry: frame 2
    struct Case {
        const char* name;
        SpriteRecord sprite;
        int orientation;
        uint32_t image;
    };
    // Balloon frames wrap at 8, so frame 11 shows image 3 of its set. The duck has 4 images for
    // each frame, one per view quarter: frame 2 seen at 16, two quarters round, is 23172 + 8 + 2 =
    // 23182.
    const Case cases[] = {
        {"rising puff", effect(MISC_SPRITE_RISING_PUFF), 0, 22676 + 3},
        {"explosion cloud", effect(MISC_SPRITE_EXPLOSION_CLOUD), 0, 22917 + 3},
        {"splash", effect(MISC_SPRITE_SPLASH), 0, 22966 + 3},
        {"explosion flare", effect(MISC_SPRITE_EXPLOSION_FLARE), 0, 22935 + 3},
        {"crash particle of shape 2", particle, 0, image_id_with_two_colours(22640 + 3, 5, 9)},
        {"balloon", balloon, 0, image_id_with_colour_map(22690 + (11 & 7), 6)},
        {"burst balloon", popped, 0, image_id_with_colour_map(22698 + (11 & 7), 6)},
        {"duck seen from the third quarter", duck, 16, 23172 + 4 * 2 + 2},
    };
    for (const Case& c : cases) {
        // Stops the test when nothing was painted, because the pool entry would then not belong to
        // this sprite.
        ASSERT_EQ(paint([&] { paint_misc_sprite(&c.sprite, Z, c.orientation); }), 1) << c.name;
        const PaintStruct& ps = first_struct();
        EXPECT_EQ(ps.m_Image, c.image) << c.name;
        EXPECT_EQ(ps.m_Kind, PAINT_KIND_ENTITY) << c.name;
        // The struct points back at the record itself, so the record has to outlive the reading of
        // the struct.
        EXPECT_EQ(ps.m_Element, &c.sprite) << c.name;
        // A 1 x 1 x 1 box at the sprite.
        EXPECT_EQ(ps.m_BoxX0, X) << c.name;
        // Box ends are inclusive, so a box of size 1 ends where it starts.
        EXPECT_EQ(ps.m_BoxX1, X) << c.name;
        EXPECT_EQ(ps.m_BoxY0, Y) << c.name;
        EXPECT_EQ(ps.m_BoxZ0, Z) << c.name;
    }
    // Type 1, a damaged subtype and a shape past the table draw nothing.
    const SpriteRecord none = effect(MISC_SPRITE_REMOVED);
    const SpriteRecord damaged = effect(MISC_SPRITE_TYPE_COUNT);
    SpriteRecord odd_shape = particle;
    // Only the shape differs from the particle drawn above, so the shape alone has to stop the
    // painter.
    misc_set_field_u16(odd_shape, MISC_FIELD_PARTICLE_SHAPE, 5);
    const SpriteRecord* const undrawn[] = {&none, &damaged, &odd_shape};
    for (const SpriteRecord* s : undrawn)
        EXPECT_EQ(paint([&] { paint_misc_sprite(s, Z, 0); }), 0) << int(s->m_Subtype);
}

TEST_F(PaintMisc, SmallThingsOnlyAtTheClosestZoom) {
    SpriteTableEntries images(FIRST_EFFECT_IMAGE, EFFECT_IMAGES);
    struct Case {
        uint8_t subtype;
        bool drawn_zoomed_out;
    };
    // At zoom 1 the puff, the cloud and the balloon remain; particles, fountain jets and ducks are
    // skipped. Each is painted at zoom 0 first, which shows that the record itself can be drawn.
    const Case cases[] = {
        {MISC_SPRITE_RISING_PUFF, true},     {MISC_SPRITE_EXPLOSION_CLOUD, true}, {MISC_SPRITE_BALLOON, true},
        {MISC_SPRITE_CRASH_PARTICLE, false}, {MISC_SPRITE_FOUNTAIN_JET, false},   {MISC_SPRITE_FOUNTAIN_JET_B, false},
        {MISC_SPRITE_DUCK, false},
    };
    for (const Case& c : cases) {
        const SpriteRecord s = effect(c.subtype, 0);
        EXPECT_EQ(paint([&] { paint_misc_sprite(&s, Z, 0); }, 0), 1) << int(c.subtype);
        EXPECT_EQ(paint([&] { paint_misc_sprite(&s, Z, 0); }, 1), c.drawn_zoomed_out ? 1 : 0) << int(c.subtype);
    }
    SpriteRecord litter{};
    litter.m_Kind = SPRITE_KIND_LITTER;
    EXPECT_EQ(paint([&] { paint_litter(&litter, Z, 0); }, 0), 1);
    EXPECT_EQ(paint([&] { paint_litter(&litter, Z, 0); }, 1), 0);
}

TEST_F(PaintMisc, FountainJetBoxesByViewQuarter) {
    SpriteTableEntries images(FIRST_EFFECT_IMAGE, EFFECT_IMAGES);
    struct Case {
        uint8_t subtype;
        int jet_orientation;
        bool side;
        int view_orientation;
        uint32_t image;
        int box_x, box_y, size_x, size_y;
    };
    // The image depends on the view alone and moves on by 16 for each quarter: 23012, 23028,
    // 23044. The box depends on both orientations: at view 16, turning the jet from 0 to 16 keeps
    // the image but moves y from -3 to 3. The side flag likewise mirrors the offset of 3. The box
    // is 32 long and 1 thick, and its long axis changes with each quarter.
    const Case cases[] = {
        {MISC_SPRITE_FOUNTAIN_JET, 0, false, 0, 23012 + 7, -32, 3, 32, 1},
        {MISC_SPRITE_FOUNTAIN_JET, 0, true, 0, 23012 + 7, -32, -3, 32, 1},
        {MISC_SPRITE_FOUNTAIN_JET, 0, false, 8, 23028 + 7, 3, 0, 1, 32},
        {MISC_SPRITE_FOUNTAIN_JET, 0, false, 16, 23044 + 7, 0, -3, 32, 1},
        {MISC_SPRITE_FOUNTAIN_JET, 16, false, 16, 23044 + 7, 0, 3, 32, 1},
        {MISC_SPRITE_FOUNTAIN_JET_B, 16, false, 24, 23124 + 7, 3, -32, 1, 32},
        {MISC_SPRITE_FOUNTAIN_JET_B, 16, true, 24, 23124 + 7, -3, -32, 1, 32},
    };
    for (const Case& c : cases) {
        SpriteRecord jet = effect(c.subtype, 0);
        jet.m_Orientation = uint8_t(c.jet_orientation);
        // Jets keep their frame in a field of their own. The animation frame is left at 0, so the
        // 7 in the expected images can only come from here.
        misc_set_field_u8(jet, MISC_FIELD_JET_FRAME, 7);
        misc_set_field_u8(jet, MISC_FIELD_JET_FLAGS, c.side ? FOUNTAIN_FLAG_SIDE : 0);
        ASSERT_EQ(paint([&] { paint_misc_sprite(&jet, Z, c.view_orientation); }), 1);
        const PaintStruct& ps = first_struct();
        const char* what = c.side ? "side" : "no side";
        EXPECT_EQ(ps.m_Image, c.image) << c.view_orientation << " " << what;
        EXPECT_EQ(ps.m_BoxX0, X + c.box_x) << c.view_orientation << " " << what;
        EXPECT_EQ(ps.m_BoxY0, Y + c.box_y) << c.view_orientation << " " << what;
        // Adds 1 because both ends belong to the box: an x range of -32 to -1 is 32 long.
        EXPECT_EQ(ps.m_BoxX1 - ps.m_BoxX0 + 1, c.size_x) << c.view_orientation;
        EXPECT_EQ(ps.m_BoxY1 - ps.m_BoxY0 + 1, c.size_y) << c.view_orientation;
        // The jet's box starts 6 above the sprite's own height.
        EXPECT_EQ(ps.m_BoxZ0, Z + 6);
    }
}

TEST_F(PaintMisc, LitterImagesByTypeAndView) {
    SpriteTableEntries images(FIRST_EFFECT_IMAGE, EFFECT_IMAGES);
    struct Case {
        uint8_t type;
        int orientation;
        uint32_t image;
    };
    // At the same view, types 7 and 8 lie 4 images apart, but the image is not simply type * 4
    // plus the quarter: that would give 23171 for type 7 at 24 instead of 23155. Type 0 shows the
    // quarter being added, from 23140 to 23141.
    const Case cases[] = {
        {0, 0, 23140}, {0, 8, 23141}, {3, 16, 23146}, {7, 24, 23155}, {8, 24, 23159}, {11, 16, 23170},
    };
    for (const Case& c : cases) {
        SpriteRecord litter{};
        litter.m_Kind = SPRITE_KIND_LITTER;
        litter.m_Subtype = c.type;
        ASSERT_EQ(paint([&] { paint_litter(&litter, Z, c.orientation); }), 1) << int(c.type);
        const PaintStruct& ps = first_struct();
        EXPECT_EQ(ps.m_Image, c.image) << int(c.type) << " " << c.orientation;
        // Unlike the effects, litter has a box 4 wide that ends just before the sprite's position,
        // from X - 4 to X - 1, and starts 2 above it.
        EXPECT_EQ(ps.m_BoxX0, X - 4);
        EXPECT_EQ(ps.m_BoxY0, Y - 4);
        EXPECT_EQ(ps.m_BoxX1, X - 1);
        EXPECT_EQ(ps.m_BoxZ0, Z + 2);
    }
    // A type past the table (a damaged park) draws nothing.
    SpriteRecord odd{};
    odd.m_Kind = SPRITE_KIND_LITTER;
    // The count is the first value past the last type, so this checks the exact edge of the table.
    odd.m_Subtype = LITTER_TYPE_COUNT;
    EXPECT_EQ(paint([&] { paint_litter(&odd, Z, 0); }), 0);
}
