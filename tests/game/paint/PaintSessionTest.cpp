/*
 * Checks how sprites enter the paint session and how their positions are worked out. An add
 * projects its point, culls against the target, takes a pool record and links it into a quadrant
 * list by depth; paint_arrange then joins the quadrants into one sorted list. Children and
 * attachments go to m_LastParent, which successful adds set and refused ones clear, so the order
 * of calls matters. The later cases cover the geometry helpers: projection, its inverse for
 * offsets, and points within a tile. State lives in the global g_PaintSession, which the fixture
 * prepares before each test.
 */
#include "game/paint/paint_session.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/GameState.h"
#include "game/map/map_setup.h"
#include "tests/game/paint/PaintTestSupport.h"

// The suite shares its name with the session record: its cases live in a namespace of
// their own, where the name means the fixture.
namespace paint_session_test {
namespace {

constexpr uint32_t IMG_BOX = 20200;  // 10 x 6, offsets (-5, -4)

struct PaintSession : SpriteTableTest {
    // One byte can stand behind a huge target because these cases add and sort but do not draw.
    uint8_t m_Pixel = 0;
    // A target over the whole 16-bit screen: only the pool limits the adds.
    DrawingTarget m_Everywhere{&m_Pixel, -32768, -32768, 65535, 65535, 1, 0};

    void SetUp() override {
        SpriteDataWriter w = sprite_data_paint_writer();
        sprite_data_add_numbered_boxes(w, IMG_BOX, 1, 10, 6, -5, -4);
        LoadTable(w);
        g_PaintSession.m_Target = &m_Everywhere;
        g_PaintSession.m_Rotation = 0;
        g_PaintSession.m_OriginX = 0;
        g_PaintSession.m_OriginY = 0;
        g_PaintSession.m_EndMarker = PAINT_POOL_END_MARKER;
        // These offsets persist from one add to the next, so they start at zero for PAINT_KEEP not
        // to pick up another test's values.
        g_PaintSession.m_BoxOffsetX = g_PaintSession.m_BoxOffsetY = g_PaintSession.m_BoxOffsetZ = 0;
        g_PaintInteraction = InteractionRecord{};
        paint_session_reset();
    }
    void TearDown() override {
        g_PaintSession.m_Target = nullptr;
        SpriteTableTest::TearDown();
    }
    // Valid only after a successful add: a refused one leaves m_LastParent null.
    static PaintStruct& last() { return *g_PaintSession.m_LastParent; }
};
}  // namespace

TEST_F(PaintSession, ThePoolTakes3936RecordsAndKeepsTheListHeadSlot) {
    for (int i = 0; i < PAINT_POOL_END_MARKER; ++i)
        ASSERT_EQ(paint_add_sprite(IMG_BOX, 0, i % 64, i / 64, 1, 1, 1), 1) << i;
    // With the pool full the add fails and also drops the last parent, so a following attachment
    // cannot land on an unrelated struct.
    EXPECT_EQ(paint_add_sprite(IMG_BOX, 0, 0, 0, 1, 1, 1), 0);
    EXPECT_EQ(g_PaintSession.m_LastParent, nullptr);
    EXPECT_EQ(paint_attach_sprite(IMG_BOX, 0, 0), 0);
    paint_arrange();
    // The list head occupies the slot just past the last usable record. It is no sprite, so the
    // count below starts at its m_Next.
    EXPECT_EQ(g_PaintSession.m_SortedHead, &g_PaintSession.m_Pool[PAINT_POOL_END_MARKER].m_Struct);
    int n = 0;
    for (PaintStruct* ps = g_PaintSession.m_SortedHead->m_Next; ps; ps = ps->m_Next)
        ++n;
    EXPECT_EQ(n, PAINT_POOL_END_MARKER);
}

TEST_F(PaintSession, AddsCullSpritesThatDoNotTouchTheTarget) {
    uint8_t pixels[4];
    // Screen point (0, 0): the box covers x -5 to 4 and y -4 to 1 (right and bottom exclusive).
    struct Case {
        int16_t m_X, m_Y;
        bool m_Added;
    };
    // The targets are 2 x 2. At (4, -5) one covers x 4 to 5 and y -5 to -4 and shares the single
    // pixel (4, -4) with the box; moved to x 5 it shares none. (-6, 1) does the same at the
    // opposite corner, sharing (-5, 1).
    const Case cases[] = {{4, -5, true},  {5, -5, false}, {4, 2, false}, {-6, 1, true},
                          {-7, 0, false}, {0, -6, false}, {0, -5, true}};
    for (const Case& c : cases) {
        const DrawingTarget target{pixels, c.m_X, c.m_Y, 2, 2, 2, 0};
        g_PaintSession.m_Target = &target;
        paint_session_reset();
        EXPECT_EQ(paint_add_sprite(IMG_BOX, 0, 0, 0, 1, 1, 1), c.m_Added ? 1 : 0) << c.m_X << "," << c.m_Y;
        // A culled sprite must not use up a pool record.
        EXPECT_EQ(g_PaintSession.m_NextFree, c.m_Added ? 1u : 0u);
    }
}

TEST_F(PaintSession, TheBoxOffsetRegisterKeepsItsValueAcrossCallsAndTiles) {
    g_PaintSession.m_OriginX = 64;
    g_PaintSession.m_OriginY = 96;
    ASSERT_EQ(paint_add_sprite_box(IMG_BOX, 16, 0, 0, 4, 4, 4, 5, 6, 7), 1);
    // The box starts at origin plus offset: 64 + 5 = 69, 96 + 6 = 102, and in height 16 + 7 = 23.
    // Its top is inclusive: 23 + 4 - 1 = 26.
    EXPECT_EQ((std::vector<int>{last().m_BoxX0, last().m_BoxY0, last().m_BoxZ0, last().m_BoxZ1}),
              (std::vector<int>{69, 102, 23, 26}));
    // Another tile: the kept offsets apply to its origin; z was stored with the first z.
    g_PaintSession.m_OriginX = 128;
    g_PaintSession.m_OriginY = 0;
    ASSERT_EQ(paint_add_sprite_box(IMG_BOX, 40, 0, 0, 4, 4, 0, PAINT_KEEP, PAINT_KEEP, PAINT_KEEP), 1);
    // x and y are kept as offsets, giving 128 + 5 = 133 and 0 + 6 = 6, but z is kept as the
    // finished height 23, so the new z of 40 has no effect. Height 0 puts the top one below the
    // base, at 22.
    EXPECT_EQ((std::vector<int>{last().m_BoxX0, last().m_BoxY0, last().m_BoxZ0, last().m_BoxZ1}),
              (std::vector<int>{133, 6, 23, 22}));
    ASSERT_EQ(paint_add_sprite_box(IMG_BOX, 40, 0, 0, 4, 4, 4, PAINT_KEEP, 1, 0), 1);
    EXPECT_EQ((std::vector<int>{last().m_BoxX0, last().m_BoxY0, last().m_BoxZ0}), (std::vector<int>{133, 1, 40}));
    // paint_add_sprite neither reads nor writes it.
    ASSERT_EQ(paint_add_sprite(IMG_BOX, 8, 2, 3, 1, 1, 1), 1);
    EXPECT_EQ((std::vector<int>{last().m_BoxX0, last().m_BoxY0, last().m_BoxZ0}), (std::vector<int>{130, 3, 8}));
    // x still holds the first call's 5, while y and z come from the third call: 1 and 40 + 0.
    EXPECT_EQ((std::vector<int>{g_PaintSession.m_BoxOffsetX, g_PaintSession.m_BoxOffsetY, g_PaintSession.m_BoxOffsetZ}),
              (std::vector<int>{5, 1, 40}));
}

TEST_F(PaintSession, DepthKeysFallIntoQuadrants0To511) {
    struct Case {
        int16_t m_X, m_Y;
        uint16_t m_Quadrant;
    };
    // At rotation 0 the quadrant is (x + y) / 32, clamped at both ends: 31 gives 0, 32 gives 1 and
    // 16383 gives 511. 16384 would give 512 and is held at 511, and -200 is held at 0.
    const Case cases[] = {{-100, -100, 0}, {0, 31, 0}, {0, 32, 1}, {8191, 8192, 511}, {8192, 8192, 511}};
    for (const Case& c : cases) {
        g_PaintSession.m_OriginX = c.m_X;
        g_PaintSession.m_OriginY = c.m_Y;
        ASSERT_EQ(paint_add_sprite(IMG_BOX, 0, 0, 0, 1, 1, 1), 1);
        EXPECT_EQ(last().m_Quadrant, c.m_Quadrant) << c.m_X << "," << c.m_Y;
        // The newest struct becomes the head of its quadrant's list, even when the quadrant
        // already has others.
        EXPECT_EQ(g_PaintSession.m_Quadrants[c.m_Quadrant], &last());
    }
    EXPECT_EQ(g_PaintSession.m_QuadrantLowest, 0u);
    EXPECT_EQ(g_PaintSession.m_QuadrantHighest, 511u);
}

TEST_F(PaintSession, ChildrenAndAttachmentsFollowTheLastParent) {
    // A child with no parent is a sorted add.
    ASSERT_EQ(paint_add_sprite_child(IMG_BOX, 0, 0, 0, 1, 1, 1, 0, 0, 0), 1);
    PaintStruct* orphan = &last();
    EXPECT_EQ(g_PaintSession.m_Quadrants[0], orphan);

    // A child hangs on its parent and becomes the last parent; a second child replaces it.
    ASSERT_EQ(paint_add_sprite_box(IMG_BOX, 0, 0, 0, 1, 1, 1, 0, 0, 0), 1);
    PaintStruct* parent = &last();
    ASSERT_EQ(paint_add_sprite_child(IMG_BOX, 0, 0, 0, 1, 1, 1, 0, 0, 0), 1);
    EXPECT_EQ(parent->m_Child, &last());
    // A child is reached through its parent and stays out of the quadrant list, so the parent is
    // still the head.
    EXPECT_EQ(g_PaintSession.m_Quadrants[0], parent);
    // Saves the child, now the last parent, as the lower of the two stack entries; the pops at the
    // end must bring it back.
    paint_push_parent();
    ASSERT_EQ(paint_attach_sprite(IMG_BOX, 3, 4), 1);
    ASSERT_EQ(paint_attach_sprite_after(IMG_BOX, 5, 6), 1);
    const PaintAttachedSprite* first = last().m_Attached;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ((std::vector<int>{first->m_X, first->m_Y, first->m_Next->m_X, first->m_Next->m_Y}),
              (std::vector<int>{3, 4, 5, 6}));

    // After a refused add (culled) nothing attaches, and a child is a sorted add again.
    const DrawingTarget far{&m_Pixel, 30000, 30000, 1, 1, 1, 0};
    g_PaintSession.m_Target = &far;
    // The refused add clears the last parent, which is why both attach calls fail and the next
    // child has nothing to hang on.
    EXPECT_EQ(paint_add_sprite_box(IMG_BOX, 0, 0, 0, 1, 1, 1, 0, 0, 0), 0);
    EXPECT_EQ(paint_attach_sprite(IMG_BOX, 0, 0), 0);
    EXPECT_EQ(paint_attach_sprite_after(IMG_BOX, 0, 0), 0);
    g_PaintSession.m_Target = &m_Everywhere;
    ASSERT_EQ(paint_add_sprite_child(IMG_BOX, 0, 0, 0, 1, 1, 1, 0, 0, 0), 1);
    EXPECT_EQ(g_PaintSession.m_Quadrants[0], &last());

    // The stack keeps two parents: a third push is ignored; popping an empty stack does nothing.
    paint_push_parent();
    PaintStruct* second = &last();
    // A third struct becomes the last parent, so the pop below has to change something to pass.
    ASSERT_EQ(paint_add_sprite(IMG_BOX, 0, 0, 0, 1, 1, 1), 1);
    paint_push_parent();
    paint_pop_parent();
    EXPECT_EQ(g_PaintSession.m_LastParent, second);
    paint_pop_parent();
    EXPECT_EQ(g_PaintSession.m_LastParent, parent->m_Child);
    paint_pop_parent();
    EXPECT_EQ(g_PaintSession.m_LastParent, parent->m_Child);
    // The restored parent is live again: a new child hangs on it and not in a quadrant.
    EXPECT_EQ(paint_add_sprite_child(IMG_BOX, 0, 0, 0, 1, 1, 1, 0, 0, 0), 1);
    EXPECT_EQ(parent->m_Child->m_Child, &last());
}

TEST_F(PaintSession, RotationTurnsOffsetsAndSwapsLengths) {
    g_PaintSession.m_OriginX = 320;
    g_PaintSession.m_OriginY = 640;
    struct Case {
        uint32_t m_Rotation;
        std::vector<int> m_Box;  // x0, y0, x1, y1
    };
    // The offset (2, 5) turns to (-5, 2), (-2, -5) and (5, -2), and odd rotations swap the lengths
    // 32 and 16. A side running in the positive direction ends at length - 1, as in 322 + 31 =
    // 353; one running in the negative direction uses the whole length, as in 315 - 16 = 299.
    const Case cases[] = {
        {0, {322, 645, 353, 660}},
        {1, {315, 642, 299, 673}},
        {2, {318, 635, 286, 619}},
        {3, {325, 638, 340, 606}},
    };
    for (const Case& c : cases) {
        g_PaintSession.m_Rotation = c.m_Rotation;
        ASSERT_EQ(paint_add_sprite_box(IMG_BOX, 0, 0, 0, 32, 16, 8, 2, 5, 0), 1);
        EXPECT_EQ((std::vector<int>{last().m_BoxX0, last().m_BoxY0, last().m_BoxX1, last().m_BoxY1}), c.m_Box)
            << c.m_Rotation;
    }
}

TEST_F(PaintSession, ProjectsWorldPointsAndScreenOffsets) {
    struct Case {
        uint8_t m_Rotation;
        uint16_t m_X, m_Y, m_Z;
        int32_t m_Sx, m_Sy;
    };
    // At rotation 0, sx is y - x and sy is (x + y) / 2 - z: 32 - 64 = -32 and 48 - 8 = 40. In the
    // last row 20000 + 20000 wraps to -25536 as a signed 16-bit value, and half of that is -12768.
    const Case cases[] = {
        {0, 64, 32, 8, -32, 40},         {1, 64, 32, 8, -96, -24}, {2, 64, 32, 8, 32, -56},
        {3, 64, 32, 8, 96, 8},           {1, 1, 0, 0, -1, -1},  // an odd negative sum halves toward minus infinity
        {0, 20000, 20000, 0, 0, -12768},                        // the sum is taken as 16 bits
    };
    for (const Case& c : cases) {
        int32_t sx = 0, sy = 0;
        paint_world_to_screen(c.m_X, c.m_Y, c.m_Z, &sx, &sy, c.m_Rotation);
        EXPECT_EQ(sx, c.m_Sx) << int(c.m_Rotation) << ": " << c.m_X << "," << c.m_Y;
        EXPECT_EQ(sy, c.m_Sy) << int(c.m_Rotation) << ": " << c.m_X << "," << c.m_Y;
    }

    struct Offset {
        uint32_t m_Rotation;
        int32_t m_Dx, m_Dy, m_Mx, m_My;
    };
    // At rotation 0 the result is (dy - dx / 2, dy + dx / 2), then turned for the others. The last
    // row fixes the rounding: -5 / 2 is -2, toward zero, giving (5, 1), unlike the projection
    // above, which halves downward. The 32-bit and 16-bit forms must agree.
    const Offset offsets[] = {
        {0, 5, 3, 1, 5}, {1, 5, 3, -5, 1}, {2, 5, 3, -1, -5}, {3, 5, 3, 5, -1}, {0, -5, 3, 5, 1},
    };
    for (const Offset& o : offsets) {
        int32_t mx = 0, my = 0;
        int16_t mx16 = 0, my16 = 0;
        paint_screen_offset_to_map(o.m_Dx, o.m_Dy, &mx, &my, o.m_Rotation);
        paint_screen_offset_to_map16(o.m_Dx, o.m_Dy, &mx16, &my16, o.m_Rotation);
        EXPECT_EQ((std::vector<int>{mx, my, mx16, my16}), (std::vector<int>{o.m_Mx, o.m_My, o.m_Mx, o.m_My}))
            << o.m_Rotation << ": " << o.m_Dx;
    }
}

TEST_F(PaintSession, ClassifiesPointsOfATile) {
    struct Case {
        int32_t m_X, m_Y;
        int m_Edge, m_QuarterOrCentre, m_Quarter;
    };
    // 320 and 96 are multiples of 32, so the added numbers are positions within the tile. The two
    // quarter functions number the corners differently: (2, 2) is 3 for one and 0 for the other.
    // Position 16 counts as the upper half, and the exact middle is 4 where a centre exists. (20,
    // 28) lies nearer the +y side and gives edge 1.
    const Case cases[] = {
        {320 + 16, 96 + 16, 2, 4, 2}, {320 + 26, 96 + 16, 2, 1, 2}, {320 + 2, 96 + 30, 1, 2, 1},
        {320 + 30, 96 + 2, 2, 0, 3},  {320 + 2, 96 + 2, 3, 3, 0},   {320 + 20, 96 + 28, 1, 1, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paint_tile_edge_at_point(c.m_X, c.m_Y), c.m_Edge) << c.m_X << "," << c.m_Y;
        EXPECT_EQ(paint_tile_quarter_or_centre_at_point(c.m_X, c.m_Y), c.m_QuarterOrCentre) << c.m_X << "," << c.m_Y;
        EXPECT_EQ(paint_tile_quarter_at_point(c.m_X, c.m_Y), c.m_Quarter) << c.m_X << "," << c.m_Y;
    }
}

TEST_F(PaintSession, ScreenToSurfaceStaysInsideTheTile) {
    game_state_clear();
    map_init();  // flat land at height 112
    struct Case {
        uint16_t m_Zoom;
        int32_t m_Sx, m_Sy;
        int16_t m_X, m_Y;
    };
    // On land at 112, screen (0, 220) needs y - x = 0 and (x + y) / 2 = 332, so both are 332.
    // Screen x 40 solves to (312, 352), outside the tile, and is clamped to (320, 351). At zoom 1
    // the screen point is doubled first, so 110 gives the first answer again.
    const Case cases[] = {{0, 0, 220, 332, 332}, {0, 40, 220, 320, 351}, {1, 0, 110, 332, 332}};
    for (const Case& c : cases) {
        const DrawingTarget view{nullptr, 0, 0, 1024, 512, 1024, c.m_Zoom};
        int16_t x = 0, y = 0;
        uint16_t z = 0;
        paint_screen_to_surface_in_tile(view, 0, c.m_Sx, c.m_Sy, 320, 330, &x, &y, &z);
        EXPECT_EQ((std::vector<int>{x, y, z}), (std::vector<int>{c.m_X, c.m_Y, 112})) << c.m_Sx;
    }
}

}  // namespace paint_session_test
