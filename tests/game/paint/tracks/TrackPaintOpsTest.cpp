/*
 * Checks that track_paint_run turns a span of paint ops into the right paint calls. The main test
 * runs each kind of op and then the matching direct calls from the same starting state, and
 * compares both the logged text and a PaintState snapshot. The other tests take up single rules:
 * colour mixing, image variants, underlays, kept boxes, ops that end a span early and the ops
 * built from a tile table. Begin() resets the session and the log before a run that is examined on
 * its own, while flags set on m_Element last through the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/paint/paint_tunnels.h"
#include "game/paint/tracks/track_paint_ops.h"
#include "game/paint/tracks/track_tile_table.h"
#include "tests/game/paint/tracks/TrackPaintFixture.h"

namespace {

// What a painter can leave behind, slot pointers as pool indices.
struct PaintState {
    // One line of text per pool slot in use, so two states differ as soon as a struct is added,
    // missing or out of order.
    std::vector<std::string> m_Structs;
    SegmentSupportBlock m_Supports;
    TunnelList m_Tunnels;
    int m_BoxX, m_BoxY, m_BoxZ;
    // Pool indices, with -1 for none, except m_Depth, which is the parent depth itself.
    long m_LastParent, m_Anchor, m_Depth;

    // Relies on a slot's struct starting at the slot's own address, since struct pointers are
    // passed in here. The third slot gives 2; null gives -1, which no slot can have.
    static long slot(const void* p) {
        return p == nullptr ? -1 : long(static_cast<const PaintSlot*>(p) - &g_PaintSession.m_Pool[0]);
    }
    // Copies the supports and tunnels by value, so the snapshot outlives the next Begin(). It has
    // to be taken before that call, which starts the session over.
    static PaintState Take() {
        PaintState st{};
        const PaintSession& s = g_PaintSession;
        // Slots from m_NextFree on are not in use and may hold leftovers of an earlier run, so
        // they are left out.
        for (uint32_t i = 0; i < s.m_NextFree; ++i) {
            const PaintStruct& p = s.m_Pool[i].m_Struct;
            st.m_Structs.push_back(
                std::to_string(p.m_Image) + " " + std::to_string(p.m_BoxX0) + "," + std::to_string(p.m_BoxY0) + "," +
                std::to_string(p.m_BoxZ0) + "-" + std::to_string(p.m_BoxX1) + "," + std::to_string(p.m_BoxY1) + "," +
                std::to_string(p.m_BoxZ1) + " @" + std::to_string(p.m_ScreenX) + "," + std::to_string(p.m_ScreenY) +
                " child " + std::to_string(slot(p.m_Child)) + " kind " + std::to_string(p.m_Kind));
        }
        st.m_Supports = g_PaintSupports;
        st.m_Tunnels = g_PaintTunnels;
        st.m_BoxX = s.m_BoxOffsetX;
        st.m_BoxY = s.m_BoxOffsetY;
        st.m_BoxZ = s.m_BoxOffsetZ;
        st.m_LastParent = slot(s.m_LastParent);
        st.m_Anchor = slot(s.m_SupportAnchor);
        st.m_Depth = long(s.m_ParentDepth);
        return st;
    }
    bool operator==(const PaintState& o) const {
        // Compared field by field, so any padding in the entries has no say in the result.
        auto same_supports = [](const SegmentSupportBlock& a, const SegmentSupportBlock& b) {
            for (int i = 0; i < PAINT_SUPPORT_ENTRY_COUNT; ++i)
                if (a.m_Entries[i].m_Height != b.m_Entries[i].m_Height ||
                    a.m_Entries[i].m_Slope != b.m_Entries[i].m_Slope ||
                    a.m_Entries[i].m_Flags != b.m_Entries[i].m_Flags)
                    return false;
            return true;
        };
        auto same_tunnels = [](const TunnelList& a, const TunnelList& b) {
            // The counts are compared first, so the loops below can take their bounds from one
            // side for both lists.
            if (a.m_LeftCount != b.m_LeftCount || a.m_RightCount != b.m_RightCount ||
                a.m_Single.m_Height != b.m_Single.m_Height || a.m_Single.m_Type != b.m_Single.m_Type)
                return false;
            // The bound is inclusive: with a count of 2, entries 0, 1 and 2 are compared, so the
            // entry behind the last counted one has to agree too.
            for (int i = 0; i <= a.m_LeftCount; ++i)
                if (a.m_Left[i].m_Height != b.m_Left[i].m_Height || a.m_Left[i].m_Type != b.m_Left[i].m_Type)
                    return false;
            for (int i = 0; i <= a.m_RightCount; ++i)
                if (a.m_Right[i].m_Height != b.m_Right[i].m_Height || a.m_Right[i].m_Type != b.m_Right[i].m_Type)
                    return false;
            return true;
        };
        return m_Structs == o.m_Structs && same_supports(m_Supports, o.m_Supports) &&
               same_tunnels(m_Tunnels, o.m_Tunnels) && m_BoxX == o.m_BoxX && m_BoxY == o.m_BoxY && m_BoxZ == o.m_BoxZ &&
               m_LastParent == o.m_LastParent && m_Anchor == o.m_Anchor && m_Depth == o.m_Depth;
    }
};

// Kept at file level because a painter is a plain function and has no object to write to. SetUp()
// zeroes the count but not the arguments, so s_CalledWith means something only once s_Called has
// gone up.
int s_Called = 0;
int32_t s_CalledWith[4];
// Notes its arguments and paints nothing, so a log that stays empty shows that the span added
// nothing of its own either.
void called(const TileElement*, int32_t d, int32_t h, int32_t s) {
    ++s_Called;
    s_CalledWith[0] = d;
    s_CalledWith[1] = h;
    s_CalledWith[2] = s;
}

class TrackPaintOps : public TrackPaintFixture {
protected:
    // The base fixture has to be set up before Track() can place an element in its map. A fresh
    // element for each test also means that flags set by one test do not reach another.
    void SetUp() override {
        TrackPaintFixture::SetUp();
        m_Element = Track(1, 0, 0);
        s_Called = 0;
    }
    // A span run on the centre tile at height H, the land painted under it.
    std::string Run(const std::vector<TrackPaintOp>& ops, int d = 0, int s = 0) {
        // Every run starts from a reset session, so the returned text covers this span alone and
        // the first add lands in pool slot 0.
        Begin();
        track_paint_run(ops.data(), ops.size(), m_Element, d, H, s);
        return m_Log.Text();
    }
    void Begin() {
        BeginTile(0, 0);
        LandSupports();
        g_PaintColourWords = {TRACK_PAINT_TEST_T, TRACK_PAINT_TEST_S, TRACK_PAINT_TEST_3, TRACK_PAINT_TEST_4};
        // The kind is stored in each struct and is part of PaintState, so both sides of a
        // comparison must start with the same one.
        g_PaintInteraction.m_Kind = PAINT_KIND_TRACK;
        m_Log.Clear();
        m_Log.SetHeight(H);
    }
    // Runs one op and gives the index of the first image it painted, without the colour bits:
    // 0x7FFFF keeps the low 19. Returns 0 when nothing was painted. Direction and sequence are 0,
    // so variants are driven by the element and the ticks.
    uint32_t Image(const TrackPaintOp& op) {
        Run({op});
        const std::vector<uint32_t> images = m_Log.Images();
        return images.empty() ? 0 : images[0] & 0x7FFFF;
    }

    static constexpr int H = (LAND + 4) * 8;
    TileElement* m_Element = nullptr;
};

}  // namespace

TEST_F(TrackPaintOps, EachKindEqualsTheDirectCall) {
    const uint32_t T = TRACK_PAINT_TEST_T;
    const uint32_t S = TRACK_PAINT_TEST_S;
    struct Case {
        const char* name;
        std::vector<TrackPaintOp> ops;
        std::function<void()> direct;
    };
    // Each case pairs a span with the calls it must amount to. Ops carry heights relative to the
    // painter, so an op's 3 appears as H + 3 on the direct side.
    const std::vector<Case> cases = {
        {"sprite",
         {track_op_sprite(TRACK_COLOUR_T, 0x1234, 3, {1, 2}, {32, 20, 3})},
         [&] { paint_add_sprite(T | 0x1234, H + 3, 1, 2, 32, 20, 3); }},
        {"box",
         {track_op_box(TRACK_COLOUR_S, 0x1234, -2, {0, 6}, {32, 20, 2}, {0, 6, 1})},
         [&] { paint_add_sprite_box(S | 0x1234, H - 2, 0, 6, 32, 20, 2, 0, 6, 1); }},
        {"track word with the supports' main colour",
         {track_op_box(TRACK_COLOUR_TS, 0x1234, 0, {0, 2}, {32, 25, 3}, {0, 3, 0})},
         [&] { paint_add_sprite_box(((T & ~(0x1Fu << 19)) | S) | 0x1234, H, 0, 2, 32, 25, 3, 0, 3, 0); }},
        {"child",
         {track_op_box(TRACK_COLOUR_T, 0x10, 0, {0, 0}, {32, 32, 1}, {0, 0, 0}),
          track_op_child(TRACK_COLOUR_3, 0x11, 0, {0, 0}, {32, 1, 8}, {0, 2, 2})},
         [&] {
             paint_add_sprite_box(T | 0x10, H, 0, 0, 32, 32, 1, 0, 0, 0);
             paint_add_sprite_child(TRACK_PAINT_TEST_3 | 0x11, H, 0, 0, 32, 1, 8, 0, 2, 2);
         }},
        {"fixed colour",
         {track_op_box(TRACK_COLOUR_FIXED, 0x20000000 | 0x99, 0, {0, 0}, {1, 1, 1}, TRACK_BOX_KEEP)},
         [&] { paint_add_sprite_box(0x20000099, H, 0, 0, 1, 1, 1, PAINT_KEEP, PAINT_KEEP, PAINT_KEEP); }},
        {"two layer after a support",
         {track_op_wooden(0, 0, 0),
          track_op_two_layer(TRACK_COLOUR_T, 0x40, 2, {0, 0}, {32, 32, 1}, {0, 0, 0}, 0x50, 4)},
         [&] {
             // The two-layer add depends on whether the support drew. Here the result is passed on
             // by hand; in the span it has to carry over from the wooden op to the op after it.
             const int drew = paint_wooden_support(uint16_t(H), 0, S, 0);
             paint_add_sprite_two_layer(drew, 0, T | 0x40, H + 2, 0, 0, 32, 32, 1, 0, 0, 0, 0x50, PAINT_KEEP, 4);
         }},
        {"attach",
         {track_op_box(TRACK_COLOUR_T, 0x10, 0, {0, 0}, {32, 32, 1}, {0, 0, 0}),
          track_op_attach(TRACK_COLOUR_4, 0x12, {5, -3})},
         [&] {
             paint_add_sprite_box(T | 0x10, H, 0, 0, 32, 32, 1, 0, 0, 0);
             paint_attach_sprite(TRACK_PAINT_TEST_4 | 0x12, 5, -3);
         }},
        {"metal forms",
         {track_op_block(track_segs(4)), track_op_metal(4, 3, 0, 6), track_op_metal_simple(1, 1, 8),
          track_op_metal_alternate(2, 11), track_op_metal_general(3, 0, 0, 0, TRACK_COLOUR_T)},
         [&] {
             paint_block_segments(PAINT_SEGMENT_CENTRE);
             // The metal ops name no colour and take the supports' word S, until the last one,
             // which asks for the track's word T.
             paint_metal_support_segment(uint16_t(H), 4, 3, S, 6);
             paint_metal_support_segment_simple(uint16_t(H + 8), 1, 1, S, 0);
             paint_metal_support_alternate_tiles(uint16_t(H), 2, 11, S, 0);
             paint_metal_support_segment_from_general(uint16_t(H), 3, 0, T, 0);
         }},
        {"wooden forms",
         {track_op_wooden(1, 2, 0), track_op_wooden_variant(6, 14, 16)},
         [&] {
             // The op's last number is the height offset, which goes into the first argument of
             // the call: 16 becomes H + 16 for the variant, while 14 ends up last.
             paint_wooden_support(uint16_t(H), 1, S, 2);
             paint_wooden_support_variant(uint16_t(H + 16), 6, S, 14);
         }},
        {"tunnels",
         {track_op_tunnel(0, 6, -8), track_op_tunnel(1, 2), track_op_tunnel(2, 7, 16)},
         [&] {
             // The tunnel's offset is passed on as an argument of its own and is not added to H.
             // An op that leaves it out passes 0.
             paint_push_tunnel(0, uint16_t(H), 6, -8);
             paint_push_tunnel(1, uint16_t(H), 2, 0);
             paint_push_tunnel(2, uint16_t(H), 7, 16);
         }},
        {"segments and general",
         {track_op_block(track_segs(4, 6, 7)), track_op_segments(track_segs(0, 1), 2, 0x20), track_op_general(48)},
         [&] {
             // Segment numbers map to named bits: 0 and 1 are corners, 4 is the centre, 6 and 7
             // are edges.
             paint_block_segments(PAINT_SEGMENT_CENTRE | PAINT_SEGMENT_EDGE_6 | PAINT_SEGMENT_EDGE_7);
             paint_set_segment_support_height(PAINT_SEGMENT_CORNER_0 | PAINT_SEGMENT_CORNER_1, uint16_t(H + 2), 0x20);
             paint_raise_general_support(uint16_t(H + 48));
         }},
        {"anchor and parents",
         {track_op_box(TRACK_COLOUR_T, 0x10, 0, {0, 0}, {32, 32, 1}, {0, 0, 0}), track_op_anchor(),
          track_op_push_parent(), track_op_sprite(TRACK_COLOUR_T, 0x11, 0, {0, 0}, {1, 1, 1}), track_op_pop_parent(),
          track_op_child(TRACK_COLOUR_T, 0x12, 0, {0, 0}, {1, 1, 1}, TRACK_BOX_KEEP)},
         [&] {
             // The sprite between push and pop is a parent in its own right. Which struct the last
             // child then hangs on shows in the child links and m_LastParent of the snapshot, not
             // in the logged text.
             paint_add_sprite_box(T | 0x10, H, 0, 0, 32, 32, 1, 0, 0, 0);
             paint_set_support_anchor();
             paint_push_parent();
             paint_add_sprite(T | 0x11, H, 0, 0, 1, 1, 1);
             paint_pop_parent();
             paint_add_sprite_child(T | 0x12, H, 0, 0, 1, 1, 1, PAINT_KEEP, PAINT_KEEP, PAINT_KEEP);
         }},
    };
    for (const Case& c : cases) {
        const std::string ops = Run(c.ops);
        // Taken before Begin() wipes what the span left behind.
        const PaintState after_ops = PaintState::Take();
        Begin();
        c.direct();
        EXPECT_EQ(ops, m_Log.Text()) << c.name;
        // The text shows that the same calls were made with the same arguments; the snapshot shows
        // that they had the same effect on structs, supports, tunnels and parents.
        EXPECT_TRUE(after_ops == PaintState::Take()) << c.name;
        // Two empty logs would compare equal, so a span that painted nothing must fail here.
        EXPECT_FALSE(ops.empty()) << c.name;
    }
}

TEST_F(TrackPaintOps, TheMixedColourTakesTheTracksSecondColourOnlyWithItsBit31) {
    const std::vector<TrackPaintOp> ops = {track_op_sprite(TRACK_COLOUR_MIXED, 0x1234, 0, {0, 0}, {1, 1, 1})};
    struct Case {
        // With bit 31 set, that bit and the five bits from 24 up are taken from the track word:
        // 0xBD880000 & 0x9F000000 is 0x9D000000, added to S. In 0x21880000 bit 31 is clear, so its
        // bit 24 is ignored and S stands alone.
        uint32_t track, expected;
    } cases[] = {
        {0xBD880000u, TRACK_PAINT_TEST_S | 0x9D000000u},
        {0x21880000u, TRACK_PAINT_TEST_S},
    };
    for (const Case& c : cases) {
        Begin();
        // Set after Begin(), which writes all four colour words and would undo it.
        g_PaintColourWords.m_Track = c.track;
        track_paint_run(ops.data(), ops.size(), m_Element, 0, H, 0);
        ASSERT_EQ(g_PaintSession.m_NextFree, 1u);
        // Reads the whole image word from the pool, since Image() would strip the very bits in
        // question.
        EXPECT_EQ(g_PaintSession.m_Pool[0].m_Struct.m_Image, c.expected | 0x1234) << std::hex << c.track;
    }
}

TEST_F(TrackPaintOps, UnderlayOnlyWhereTheColumnDrew) {
    const std::vector<TrackPaintOp> ops = {
        track_op_wooden(4, 0, 8),
        track_op_box_if_drawn(TRACK_COLOUR_S, 0xD6B, 8, {0, 0}, {16, 16, 1}, {16, 16, 0}),
        track_op_block(PAINT_SEGMENTS_ALL),
    };
    Run(ops);
    EXPECT_TRUE(m_Log.Matches("wood t4 z+8 r1 | box S|0xD6B z+8 o0,0 l16,16,1 b16,16,0 | block"));
    // Without painted land the support draws nothing (r0) and the box that depends on it is
    // skipped. The block op after it still runs, so the condition covers that one op and does not
    // end the span.
    m_LandPainted = false;
    Run(ops);
    EXPECT_TRUE(m_Log.Matches("wood t4 r0 | block"));
}

TEST_F(TrackPaintOps, KeptBoxAfterARefusedAdd) {
    // The refused add still stores its box offsets; the next add keeps them.
    Begin();
    g_PaintSession.m_EndMarker = 0;
    const TrackPaintOp first[] = {track_op_box(TRACK_COLOUR_T, 0x10, 0, {0, 0}, {32, 20, 2}, {4, 6, 8})};
    track_paint_run(first, 1, m_Element, 0, H, 0);
    EXPECT_TRUE(m_Log.Matches("box refused"));
    g_PaintSession.m_EndMarker = PAINT_POOL_END_MARKER;
    // Sits 8 higher than the first and gives no box offsets, so what it ends up with must come
    // from the refused add.
    const TrackPaintOp second[] = {track_op_box(TRACK_COLOUR_T, 0x11, 8, {0, 0}, {32, 20, 2}, TRACK_BOX_KEEP)};
    track_paint_run(second, 1, m_Element, 0, H, 0);
    ASSERT_EQ(g_PaintSession.m_NextFree, 1u);
    const PaintStruct& p = g_PaintSession.m_Pool[0].m_Struct;
    EXPECT_EQ(p.m_BoxX0, COL * 32 + 4);
    EXPECT_EQ(p.m_BoxY0, ROW * 32 + 6);
    // H + 8 and not H + 16: the second op's own height of 8 and the first op's box offset of 8 do
    // not add up.
    EXPECT_EQ(p.m_BoxZ0, H + 8);
}

TEST_F(TrackPaintOps, VariantRules) {
    // The number given to a variant is added to the image index while its condition holds: 1000
    // becomes 1028 on a lift.
    const TrackPaintOp lift = track_op_box(TRACK_COLOUR_T, 1000, 0, {0, 0}, {32, 20, 2}, {0, 6, 0}, track_lift(28));
    // Two steps, one for the lift and one for the cable-lift run: 18173 + 260 = 18433 and 18173 +
    // 568 = 18741. They replace each other and are never summed.
    const TrackPaintOp cable =
        track_op_box(TRACK_COLOUR_T, 18173, 0, {0, 0}, {32, 20, 2}, {0, 6, 0}, track_cable_lift(260, 568));
    const TrackPaintOp block = track_op_sprite(TRACK_COLOUR_T, 1000, 0, {0, 0}, {1, 1, 1}, track_block_closed(2));
    const TrackPaintOp signal = track_op_sprite(TRACK_COLOUR_S, 1000, 0, {0, 0}, {1, 1, 1}, track_station_signal(2));
    const TrackPaintOp countdown = track_op_sprite(TRACK_COLOUR_T, 1000, 0, {0, 0}, {1, 1, 1}, track_countdown(4));
    // The frame is the tick count shifted right by 2 and masked with 3, so each lasts four ticks:
    // 7 >> 2 = 1, 15 >> 2 = 3, and 16 >> 2 = 4 wraps to 0.
    const TrackPaintOp ticks = track_op_sprite(TRACK_COLOUR_T, 1000, 0, {0, 0}, {1, 1, 1}, track_ticks(2, 3, 1));

    // From here on the checks build on each other, as flags stay on the element until they are
    // cleared. The lift set below is still on when the cable variant is first read.
    EXPECT_EQ(Image(lift), 1000u);
    track_element_set_lift(m_Element, true);
    EXPECT_EQ(Image(lift), 1028u);

    // The cable-lift run wins over the lift.
    EXPECT_EQ(Image(cable), 18433u);
    track_element_set_cable_lift_run(m_Element, true);
    EXPECT_EQ(Image(cable), 18741u);
    track_element_set_lift(m_Element, false);
    // The cable-lift step does not need the lift flag: the index is the same with it and without
    // it.
    EXPECT_EQ(Image(cable), 18741u);
    track_element_set_cable_lift_run(m_Element, false);
    EXPECT_EQ(Image(cable), 18173u);

    EXPECT_EQ(Image(block), 1000u);
    track_element_set_block_closed(m_Element, true);
    EXPECT_EQ(Image(block), 1002u);
    // The closed block set just above does not move the signal's image; each variant reads its own
    // flag.
    EXPECT_EQ(Image(signal), 1000u);
    track_element_set_station_signal(m_Element, true);
    EXPECT_EQ(Image(signal), 1002u);

    // The countdown runs while byte 5 is 16 or more.
    m_Element->m_Bytes[5] = 0x05;
    // 0x05 is below 16, so a byte that holds something in its low nibble alone does not count as
    // running.
    EXPECT_EQ(Image(countdown), 1000u);
    m_Element->m_Bytes[5] = 0x30;
    // 0x30 is 48, so the step of 4 applies. It is added once and does not grow with the countdown.
    EXPECT_EQ(Image(countdown), 1004u);

    struct Tick {
        uint32_t ticks, frame;
    };
    for (const Tick t : {Tick{0, 0}, Tick{3, 0}, Tick{4, 1}, Tick{7, 1}, Tick{8, 2}, Tick{15, 3}, Tick{16, 0}}) {
        SetTicks(t.ticks);
        EXPECT_EQ(Image(ticks), 1000 + t.frame) << t.ticks;
    }
    // The colour word stays outside the step.
    track_element_set_station_signal(m_Element, true);
    // Goes through the log because Image() drops the colour. 1000 + 2 is 0x3EA, still under the
    // word S.
    Run({signal});
    EXPECT_TRUE(m_Log.Matches("spr S|0x3EA"));
}

TEST_F(TrackPaintOps, HandOverCallAndOnlySequence) {
    // Without a flag the alternate painter gets direction 0 and sequence 0; with
    // TRACK_HAND_OVER_SAME it gets the span's own. The general op behind each is there to show
    // whether the span went on.
    const TrackPaintOp over[] = {track_op_hand_over(called), track_op_general(32)};
    const TrackPaintOp same[] = {track_op_hand_over(called, TRACK_HAND_OVER_SAME), track_op_general(32)};
    const TrackPaintOp call[] = {track_op_call(called), track_op_general(32)};
    const TrackPaintOp only[] = {track_op_only_sequence(0), track_op_general(32)};

    // Upright: the span goes on and hands nothing over.
    Begin();
    track_paint_run(over, 2, m_Element, 2, H, 1);
    EXPECT_EQ(s_Called, 0);
    EXPECT_TRUE(m_Log.Matches("gen +32"));

    // The alternate form: the alternate painter with direction and sequence 0, nothing after.
    track_element_set_inverted(m_Element, true);
    Begin();
    track_paint_run(over, 2, m_Element, 2, H, 1);
    EXPECT_EQ(s_Called, 1);
    EXPECT_EQ(s_CalledWith[0], 0);
    EXPECT_EQ(s_CalledWith[1], H);
    EXPECT_EQ(s_CalledWith[2], 0);
    EXPECT_TRUE(m_Log.Empty());
    Begin();
    track_paint_run(same, 2, m_Element, 2, H, 1);
    // The span's own 2 and 1 come through, where the plain form above turned both into 0.
    EXPECT_EQ(s_CalledWith[0], 2);
    EXPECT_EQ(s_CalledWith[2], 1);

    // A call runs the painter with the span's arguments and goes on.
    Begin();
    track_paint_run(call, 2, m_Element, 3, H, 5);
    // The count runs through the whole test: one plain hand-over, one with the same arguments, and
    // this call. The element is still in its alternate form, which a call op pays no heed to.
    EXPECT_EQ(s_Called, 3);
    EXPECT_EQ(s_CalledWith[0], 3);
    EXPECT_EQ(s_CalledWith[2], 5);
    EXPECT_TRUE(m_Log.Matches("gen +32"));

    Begin();
    track_paint_run(only, 2, m_Element, 0, H, 1);
    EXPECT_TRUE(m_Log.Empty());
    // No Begin() in between: the run for sequence 1 stopped at its first op and left the log
    // empty, so the single "gen +32" can only come from this run for sequence 0.
    track_paint_run(only, 2, m_Element, 0, H, 0);
    EXPECT_TRUE(m_Log.Matches("gen +32"));
}

// A table's tile runs its sprite, segments, column after them, tunnel and height in that order;
// a tile of no sprite and no segments still raises the general support.
TEST_F(TrackPaintOps, TileTableRows) {
    // The column stands at height 30 and the sprite at 24, each counted from the painter's height
    // and not from one another.
    constexpr TrackPieceTile ROW =
        track_tile({TRACK_TILE_SPRITE, 0x6F1E, 24, {0, 6}, {32, 20, 2}, {}}, track_segs(2, 4, 5, 6, 7),
                   {4, TRACK_OP_METAL, 1, 30, 0, false}, {0, 0, 0}, 48);
    constexpr TrackPaintOpList<8> ops = track_tile_ops(ROW);
    // The list has room for 8 ops, but size() counts those filled in, so the unused tail is not
    // run.
    Run({ops.m_Ops, ops.m_Ops + ops.size()});
    EXPECT_TRUE(m_Log.Matches(
        "spr T|0x6F1E z+24 o0,6 l32,20,2 | block 2,4,5,6,7 | metal s4 t1 e0 z+30 | tunnel 0 +0 t0 | gen +48"));
    constexpr TrackPaintOpList<8> only = track_tile_ops(track_tile_only(72));
    Run({only.m_Ops, only.m_Ops + only.size()});
    // A tile with nothing but a height yields one call; no empty block, support or tunnel call is
    // made for the parts it lacks.
    EXPECT_TRUE(m_Log.Matches("gen +72"));
}
