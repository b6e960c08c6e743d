/*
 * Tests how paint_arrange orders the structs of a paint session and what paint_draw_structs then
 * puts on the surface. The cases share the global g_PaintSession: each resets it, adds boxes
 * through add() or direct calls, arranges, and then reads the sorted list with order() or looks at
 * pixels and draw state. Structs must be added before paint_arrange, and drawing comes after it.
 * rule_order is a second, slower sort on plain vectors; the crowded test compares its answer with
 * the session's for random boxes at all four rotations.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "game/paint/paint_session.h"
#include "game/paint/sprite_draw.h"
#include "tests/game/paint/PaintTestSupport.h"

namespace {

constexpr uint32_t IMG_BOXES = 20300;  // 8 x 8, offsets (-4, -4): box i has colour i + 1

// Values run from 243 to 254, clear of the box colours 1 to 8, and differ between neighbouring
// pixels, so a blended pixel can be checked against the exact background under it.
uint8_t background(int x, int y) { return uint8_t(243 + (x + y) % 12); }

struct PaintSort : SpriteTableTest {
    void SetUp() override {
        SpriteDataWriter w = sprite_data_paint_writer();
        sprite_data_add_numbered_boxes(w, IMG_BOXES, 8, 8, 8, -4, -4);
        LoadTable(w);
        sprite_draw_init_remap_tables();
        g_PaintSession.m_Rotation = 0;
        g_PaintSession.m_PaintFlags = 0;
        g_PaintSession.m_BoxOffsetX = g_PaintSession.m_BoxOffsetY = g_PaintSession.m_BoxOffsetZ = 0;
        // add() sets only m_Kind, so the other fields must start from their defaults in each test.
        g_PaintInteraction = InteractionRecord{};
        paint_session_reset();
    }
    void TearDown() override {
        // Targets are locals of the test bodies, so the session must not keep a pointer to one
        // after the test returns.
        g_PaintSession.m_Target = nullptr;
        g_PaintSession.m_PaintFlags = 0;
        SpriteTableTest::TearDown();
    }
    // A struct of box image `box` (colour box + 1) whose box starts at the origin.
    static PaintStruct* add(uint32_t box, uint8_t kind, int16_t ox, int16_t oy, int32_t z, int32_t lx, int32_t ly,
                            int32_t lz) {
        // Origin and kind stay in the globals after the call, so a child added next with zero
        // offsets lands on its parent's point.
        g_PaintSession.m_OriginX = ox;
        g_PaintSession.m_OriginY = oy;
        g_PaintInteraction.m_Kind = kind;
        if (!paint_add_sprite(IMG_BOXES + box, z, 0, 0, lx, ly, lz))
            return nullptr;
        return g_PaintSession.m_LastParent;
    }
    static std::vector<PaintStruct*> order() {
        std::vector<PaintStruct*> out;
        // m_SortedHead is a sentinel and not a struct of its own, so the walk starts at its
        // successor.
        for (PaintStruct* ps = g_PaintSession.m_SortedHead->m_Next; ps; ps = ps->m_Next)
            out.push_back(ps);
        return out;
    }
};

}  // namespace

TEST_F(PaintSort, TheBoxOrderTableFollowsTheRotationRule) {
    for (int code = 0; code < 64; ++code) {
        // A one needs the three low bits clear and the three high bits not all set, which leaves
        // 0, 8, 16, 24, 32, 40 and 48.
        const bool one = code % 8 == 0 && code != 56;
        EXPECT_EQ(PAINT_BOX_ORDER[size_t(code)], one ? 1 : 0) << code;
    }
    for (int r = 0; r < 4; ++r) {
        int ones = 0;
        for (int code = 0; code < 64; ++code)
            ones += PAINT_BOX_ORDER[size_t(r * 64 + code)];
        EXPECT_EQ(ones, 7) << r;
    }
}

TEST_F(PaintSort, StructsOfOneQuadrantEndInBoxOrder) {
    uint8_t pixel = 0;
    // Spans the 16-bit screen range so that position excludes no struct. One pixel of storage is
    // enough because this test arranges without drawing.
    const DrawingTarget everywhere{&pixel, -32768, -32768, 65535, 65535, 1, 0};
    g_PaintSession.m_Target = &everywhere;
    // The one added first lies behind; the depth list holds the newest first.
    PaintStruct* behind = add(0, 0, 0, 0, 0, 10, 10, 10);
    // The depth list starts as front, behind. Front spans 10 to 19 in x and y and behind 0 to 9,
    // so only the z test (0 < 9) sets a bit; code 8 has a one in the table and behind moves ahead
    // of front.
    PaintStruct* front = add(1, 0, 10, 10, 0, 10, 10, 10);
    ASSERT_TRUE(behind && front);
    ASSERT_EQ(behind->m_Quadrant, front->m_Quadrant);
    paint_arrange();
    EXPECT_EQ(order(), (std::vector<PaintStruct*>{behind, front}));
}

TEST_F(PaintSort, OnlyNeighbouringQuadrantsAreCompared) {
    uint8_t pixel = 0;
    const DrawingTarget everywhere{&pixel, -32768, -32768, 65535, 65535, 1, 0};
    // The second struct's box must be drawn first by the table; it is moved only when its
    // quadrant is next to the first's.
    struct Case {
        int16_t m_Origin;
        int32_t m_Length;
        uint16_t m_Quadrant;
        bool m_Moved;
    };
    // The negative lengths keep the far edge at 9 in both cases (20 - 10 - 1 and 40 - 30 - 1)
    // while the origin changes the quadrant. Against the first box, which spans 10 to 49, both
    // give code 8, so the quadrant alone decides whether the struct moves.
    const Case cases[] = {{20, -10, 1, true}, {40, -30, 2, false}};
    for (const Case& c : cases) {
        g_PaintSession.m_Target = &everywhere;
        paint_session_reset();
        PaintStruct* first = add(0, 0, 10, 10, 0, 40, 40, 10);
        PaintStruct* second = add(1, 0, c.m_Origin, c.m_Origin, 0, c.m_Length, c.m_Length, 10);
        ASSERT_TRUE(first && second);
        ASSERT_EQ(second->m_BoxX1, 9);
        ASSERT_EQ(second->m_Quadrant, c.m_Quadrant);
        paint_arrange();
        EXPECT_EQ(order(),
                  c.m_Moved ? (std::vector<PaintStruct*>{second, first}) : (std::vector<PaintStruct*>{first, second}))
            << c.m_Quadrant;
    }
}

namespace {

// The window sort as its rules read, over struct numbers in a plain vector: each window's
// start found from the resume struct, its marks, and its placements by the box-order
// table, every move an erase and an insert.
std::vector<int> rule_order(const std::vector<PaintStruct>& s, std::vector<int> list, uint32_t rotation) {
    // Stands for the place before the first struct, so position() gives -1 and p + 1 is index 0.
    constexpr int HEAD = -1;
    const int n = int(list.size());
    std::vector<uint8_t> flags(s.size(), 0);
    auto position = [&](int id) {
        return id == HEAD ? -1 : int(std::find(list.begin(), list.end(), id) - list.begin());
    };
    // Bits 32, 16 and 8 say that c starts before d ends in x, y and z; bits 4, 2 and 1 say that c
    // ends before d starts. A one in the table for this code means d is drawn before c.
    auto code = [&](int c, int d) {
        const PaintStruct& a = s[size_t(c)];
        const PaintStruct& b = s[size_t(d)];
        return (a.m_BoxX0 < b.m_BoxX1 ? 32 : 0) | (a.m_BoxY0 < b.m_BoxY1 ? 16 : 0) | (a.m_BoxZ0 < b.m_BoxZ1 ? 8 : 0) |
               (a.m_BoxX1 < b.m_BoxX0 ? 4 : 0) | (a.m_BoxY1 < b.m_BoxY0 ? 2 : 0) | (a.m_BoxZ1 < b.m_BoxZ0 ? 1 : 0);
    };
    // Holds struct numbers and not indexes, because placements shift the list between windows.
    int resume[2] = {HEAD, HEAD};
    bool resumed = false;
    auto window = [&](int q, bool first) {
        int p = resumed ? position(resume[0]) : -1;
        while (p + 1 < n && int(s[size_t(list[size_t(p + 1)])].m_Quadrant) < q)
            ++p;
        if (p + 1 >= n)
            return;
        // The pair is a two-step delay: a window begins its search where the window two before it
        // started, and the first two begin at the head. A window that finds nothing returns above
        // and leaves the pair alone.
        resume[0] = resume[1];
        resume[1] = p < 0 ? HEAD : list[size_t(p)];
        resumed = true;
        int end = n;
        for (int k = p + 1; k < n; ++k) {
            const int id = list[size_t(k)];
            const int pq = s[size_t(id)].m_Quadrant;
            if (pq > q + 1) {
                end = k;
                break;
            }
            // Bit 1 means the struct still has its turn to be compared, bit 2 that it may be moved
            // forward. Quadrant q was movable in the window before, as that window's q + 1, so it
            // gets bit 2 again only in the first window, which has none before it.
            flags[size_t(id)] = pq == q + 1 ? 3 : pq == q ? (first ? 3 : 1) : 0;
        }
        // The index stays put after a turn, so a struct just moved to this place takes its own
        // turn next. Each turn clears one bit 1 and none is set again here, so the loop ends.
        for (int at = p + 1; at < end;) {
            const int c = list[size_t(at)];
            if (!(flags[size_t(c)] & 1)) {
                ++at;
                continue;
            }
            flags[size_t(c)] &= 0xFE;
            for (int j = at + 1; j < end; ++j) {
                const int d = list[size_t(j)];
                if ((flags[size_t(d)] & 2) && PAINT_BOX_ORDER[size_t(rotation * 64 + uint32_t(code(c, d)))]) {
                    // Taking d out at j and putting it back at the smaller index leaves everything
                    // past j in place, so the scan goes on at j + 1. Later finds land in front of
                    // earlier ones, and c stays the struct compared.
                    list.erase(list.begin() + j);
                    list.insert(list.begin() + at, d);
                }
            }
        }
    };
    uint32_t lowest = 0xFFFFFFFF, highest = 0;
    for (int id : list) {
        lowest = std::min<uint32_t>(lowest, s[size_t(id)].m_Quadrant);
        highest = std::max<uint32_t>(highest, s[size_t(id)].m_Quadrant);
    }
    // The first window runs even when there is one quadrant. The last one needed is highest - 1,
    // since a window also covers the quadrant after its own: quadrants 4 to 6 take windows 4 and
    // 5.
    window(int(lowest), true);
    for (uint32_t q = lowest + 1; q < highest; ++q)
        window(int(q), false);
    return list;
}

}  // namespace

TEST_F(PaintSort, CrowdedWindowsEndInTheOrderTheRulesGive) {
    // Overlapping boxes of many sizes and heights over a few quadrants, so that placements
    // move structs, and moved ones move others, at every rotation.
    uint8_t pixel = 0;
    const DrawingTarget everywhere{&pixel, -32768, -32768, 65535, 65535, 1, 0};
    for (uint32_t rotation = 0; rotation < 4; ++rotation) {
        for (uint32_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE("rotation " + std::to_string(rotation) + " seed " + std::to_string(seed));
            std::mt19937 random(seed);
            auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
            g_PaintSession.m_Target = &everywhere;
            g_PaintSession.m_Rotation = rotation;
            paint_session_reset();
            std::vector<PaintStruct*> added;
            const int count = pick(40, 400);
            for (int i = 0; i < count; ++i) {
                PaintStruct* ps = add(uint32_t(i % 8), 0, int16_t(4096 + pick(0, 160)), int16_t(4096 + pick(0, 160)),
                                      pick(0, 64), pick(1, 48), pick(1, 48), pick(0, 40));
                ASSERT_NE(ps, nullptr);
                added.push_back(ps);
            }
            // The joined depth lists: quadrants in turn, each newest first.
            std::vector<PaintStruct> copies;
            std::vector<int> joined;
            // Copied before paint_arrange runs, so rule_order works from the boxes as they were
            // added.
            for (PaintStruct* ps : added)
                copies.push_back(*ps);
            for (uint32_t q = 0; q < PAINT_QUADRANT_COUNT; ++q)
                for (int i = count - 1; i >= 0; --i)
                    if (added[size_t(i)]->m_Quadrant == q)
                        joined.push_back(i);
            const std::vector<int> expected = rule_order(copies, joined, rotation);
            paint_arrange();
            std::vector<int> got;
            // Turns pointers back into adding order numbers, the same numbers rule_order uses.
            for (PaintStruct* ps : order())
                got.push_back(int(std::find(added.begin(), added.end(), ps) - added.begin()));
            EXPECT_EQ(got, expected);
        }
    }
    g_PaintSession.m_Rotation = 0;
}

TEST_F(PaintSort, SeeThroughTrackDrawsAsGlassButNotGhostsOrTranslucentImages) {
    GuardedSurface surface(96, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 96; ++x)
            surface.At(x, y) = background(x, y);
    const DrawingTarget target = surface.Target(0, 0, 0);
    g_PaintSession.m_Target = &target;
    g_PaintSession.m_PaintFlags = PAINT_FLAG_SEE_THROUGH_TRACK;
    // Screen points (16, 8), (40, 8), (64, 8).
    add(0, PAINT_KIND_TRACK, 0, 16, 0, 1, 1, 1);
    // Added directly because add() can only pass a plain image. At rotation 0 the screen point is
    // (y - x, (x + y) / 2 - z), here (40, 20 - 12).
    g_PaintSession.m_OriginX = 0;
    g_PaintSession.m_OriginY = 40;
    g_PaintInteraction.m_Kind = PAINT_KIND_TRACK;
    ASSERT_EQ(paint_add_sprite(image_id_translucent(IMG_BOXES + 1, 9), 12, 0, 0, 1, 1, 1), 1);
    add(2, PAINT_KIND_TRACK | PAINT_KIND_GHOST, 0, 64, 24, 1, 1, 1);
    paint_arrange();
    paint_draw_structs();
    // Plain track is blended through map 52, the translucent image keeps its own map 9, and the
    // ghost is drawn solid.
    EXPECT_EQ(surface.At(16, 8), sprite_data_test_map_entry(52, background(16, 8)));
    EXPECT_EQ(surface.At(40, 8), sprite_data_test_map_entry(9, background(40, 8)));
    EXPECT_EQ(surface.At(64, 8), sprite_data_numbered_box_colour(2));
    // The box at 16 covers x 12 to 19, so 20 is the first pixel past it.
    EXPECT_EQ(surface.At(20, 8), background(20, 8));
    EXPECT_TRUE(surface.GuardIntact());
}

TEST_F(PaintSort, EntitiesSnapToTheZoomGrid) {
    GuardedSurface surface(16, 16);
    const DrawingTarget target = surface.Target(0, 0, 2);
    g_PaintSession.m_Target = &target;
    struct Case {
        uint8_t m_Kind;
        int32_t m_X, m_Y;
    };
    // Zoom 2 gives a grid of 4 pixels: the entity's (13, 6) is rounded down to (12, 4), while the
    // footpath keeps its point.
    const Case cases[] = {{PAINT_KIND_ENTITY, 12, 4}, {PAINT_KIND_FOOTPATH, 13, 6}};
    for (const Case& c : cases) {
        paint_session_reset();
        ASSERT_NE(add(0, c.m_Kind, 0, 13, 0, 1, 1, 1), nullptr);  // screen point (13, 6)
        paint_arrange();
        paint_draw_structs();
        EXPECT_EQ(g_SpriteDrawState.m_X, c.m_X) << int(c.m_Kind);
        EXPECT_EQ(g_SpriteDrawState.m_Y, c.m_Y) << int(c.m_Kind);
    }
}

TEST_F(PaintSort, OnlyTheLastChainMembersAttachmentsAreDrawn) {
    GuardedSurface surface(64, 16);
    const DrawingTarget target = surface.Target(0, 0, 0);
    g_PaintSession.m_Target = &target;
    ASSERT_NE(add(0, 0, 0, 16, 0, 1, 1, 1), nullptr);  // screen point (16, 8)
    // An attachment joins the struct added last, so this one belongs to the parent and the one
    // after the child belongs to the child.
    ASSERT_EQ(paint_attach_sprite(IMG_BOXES + 2, 20, 0), 1);
    ASSERT_EQ(paint_add_sprite_child(IMG_BOXES + 1, 0, 0, 0, 1, 1, 1, 0, 0, 0), 1);
    ASSERT_EQ(paint_attach_sprite(IMG_BOXES + 3, 30, 0), 1);
    paint_arrange();
    paint_draw_structs();
    EXPECT_EQ(surface.At(16, 8), sprite_data_numbered_box_colour(1));  // the child over its parent
    // The parent's attachment would cover x 32 to 39, where nothing else is drawn, so the fill
    // value 0 shows it was skipped.
    EXPECT_EQ(surface.At(36, 8), 0);
    EXPECT_EQ(surface.At(46, 8), sprite_data_numbered_box_colour(3));
}
