/*
 * Walks guests step by step into what lies on the next tile (a ride exit, the park gate, a stall,
 * a queue) and checks where they stop, turn or pay. Most tests place an element on (41, ROW), take
 * a guest from EastBound and call peep_walk_step, directly or through WalkUntil, until a result
 * bit or field shows that the tile was handled. A larger test crosses a path grid to a ride, and
 * the last two check sprite sets and the animation table.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "game/core/GameState.h"
#include "game/peeps/peep_animation.h"
#include "game/peeps/peep_walk.h"
#include "game/rides/ride_type_tables.h"
#include "tests/game/peeps/PeepTestSupport.h"

namespace {

constexpr int ROW = 40;

struct PeepWalkTest : PeepTest {
    // A walking guest on (40, ROW) heading east into (41, ROW).
    Peep& EastBound() {
        // A route of one tile makes the path but no edges, so the edge towards (41, ROW) is added
        // by hand. What stands on that tile is left to the test.
        Route({{40, ROW}});
        Link(40, ROW, Ground(), 2);
        Peep& p = AddGuest(40, ROW);
        p.m_Direction = 2;
        p.m_DestX = 41 * 32 + 16;
        p.m_DestTolerance = 0;
        return p;
    }
    // Walk steps until `done` or the limit; the number of steps taken.
    template <typename Done>
    int WalkUntil(Peep& p, Done done, int limit = 64) {
        for (int i = 1; i <= limit; ++i) {
            peep_walk_step(p);
            if (done())
                return i;
        }
        return limit + 1;
    }
    static Ride& AddRide(int index, uint8_t type) {
        TestRide wanted;
        wanted.m_Type = type;
        Ride& ride = park_test_add_ride(index, wanted);
        // Every station starts with no entrance, exit, start or queue, so only what a test fills
        // in can be found.
        for (int s = 0; s < RIDE_STATION_COUNT; ++s) {
            ride.m_Entrances[s] = RIDE_TILE_NONE;
            ride.m_Exits[s] = RIDE_TILE_NONE;
            ride.m_StationStarts[s] = RIDE_TILE_NONE;
            ride.m_LastGuestInQueue[s] = SPRITE_INDEX_NONE;
        }
        return ride;
    }
    // Picks the lowest matching type from the tables, so tests needn't name one; -1 when none
    // matches, which the caller must check.
    static int TypeWith(uint32_t with, uint32_t without) {
        for (int t = 0; t < RIDE_TYPE_COUNT; ++t)
            if (ride_type_has_flags(t, with) && !ride_type_has_flags(t, without))
                return t;
        return -1;
    }
};

TEST_F(PeepWalkTest, QueuingGuestsKeepTheirDistance) {
    AddRide(0, 0);
    Route({{40, ROW}, {41, ROW}});
    for (int tx : {40, 41}) {
        TileElement* q = FindPath(tx, ROW, Ground());
        path_element_set_queue(q, true);
        path_element_set_ride(q, 0);
    }
    Peep& front = AddGuest(40, ROW);
    Peep& back = AddGuest(41, ROW);
    for (Peep* p : {&front, &back}) {
        p->m_State = PEEP_STATE_QUEUING;
        p->m_CurrentRide = 0;
        p->m_Direction = 0;
    }
    // The front guest stands at x 1300 and the one behind at 1320, a gap of 20. Only the second is
    // stepped, and its destination of 1280 lies beyond the first, so nothing but the queue spacing
    // can halt it.
    sprite_move(peep_sprite(front), 40 * 32 + 20, ROW * 32 + 16, front.m_Z);
    sprite_move(peep_sprite(back), 41 * 32 + 8, ROW * 32 + 16, back.m_Z);
    // This link tells the walker whom to keep clear of.
    back.m_NextInQueue = front.m_Index;
    back.m_DestX = 40 * 32;
    back.m_DestTolerance = 0;
    for (int i = 0; i < 40; ++i) {
        peep_walk_step(back);
        EXPECT_GE(std::abs(back.m_X - front.m_X), 9);
    }
    // The upper bound shows that the guest did close up, from 20 to between 9 and 13, and didn't
    // simply stand still.
    EXPECT_LT(std::abs(back.m_X - front.m_X), 14);
    EXPECT_EQ(back.m_State, PEEP_STATE_QUEUING);
    EXPECT_EQ(back.m_Action, PEEP_ACTION_NONE_IDLE);
}

TEST_F(PeepWalkTest, RideExitTurnsTheGuestBack) {
    Peep& p = EastBound();
    TileElement* exit = AddElement(41, ROW, TILE_ELEMENT_KIND_ENTRANCE);
    entrance_element_set_entrance_kind(exit, ENTRANCE_KIND_RIDE_EXIT);
    EXPECT_LE(WalkUntil(p, [] { return (peep_walk_result() & PEEP_WALK_RIDE_EXIT) != 0; }), 64);
    EXPECT_EQ(p.m_Direction, 0);
    // Back to the centre of the tile it came from, 1296. Its x stays below 1312, the edge of tile
    // 41, so it never stepped onto the exit.
    EXPECT_EQ(p.m_DestX, 40 * 32 + 16);
    EXPECT_EQ(p.m_DestTolerance, 5);
    EXPECT_LT(p.m_X, 41 * 32);
}

// Each case walks one guest up to the gate. With a fee of 100, the half-price voucher takes 50 of
// the 100 cash and is used up; the free ride voucher has no effect at the gate, so the guest pays
// all 100 and keeps it.
TEST_F(PeepWalkTest, ParkGateFeesAndVouchers) {
    struct Case {
        const char* m_Name;
        bool m_Open;
        uint32_t m_Cash;
        int m_Voucher;  // -1 none
        bool m_GivesUp;
        uint32_t m_CashAfter;
        bool m_KeepsVoucher;
        uint16_t m_Fee = 100;
    };
    const Case cases[] = {
        {"closed", false, 500, -1, true, 500, false},
        {"too little cash", true, 50, -1, true, 50, false},
        {"full fee", true, 150, -1, false, 50, false},
        {"half-price voucher", true, 100, PEEP_VOUCHER_HALF_PRICE_ENTRY, false, 50, false},
        {"free entry voucher", true, 10, PEEP_VOUCHER_FREE_ENTRY, false, 10, false},
        {"free ride voucher pays in full", true, 100, PEEP_VOUCHER_FREE_RIDE, false, 0, true},
        // A free gate: in, with nothing paid and no paid entry to weigh ride prices against.
        {"free gate", true, 10, -1, false, 10, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Run again for each case, so that the gate, path and guest of the case before don't pile
        // up on the same tiles.
        SetUp();
        ParkHead& head = g_GameState.m_Park.m_Head;
        head.m_Flags = c.m_Open ? (head.m_Flags | PARK_FLAG_OPEN) : (head.m_Flags & ~PARK_FLAG_OPEN);
        head.m_EntranceFee = c.m_Fee;
        // All entrances are blanked first, leaving slot 0 as the only one; its position has to
        // agree with the gate element added below.
        for (ParkEntrance& e : head.m_Entrances)
            e.m_X = SPRITE_LOCATION_NULL;
        head.m_Entrances[0] = {41 * 32, ROW * 32, int16_t(Ground() * 8), 2, 0};
        TileElement* gate = AddElement(41, ROW, TILE_ELEMENT_KIND_ENTRANCE);
        entrance_element_set_entrance_kind(gate, ENTRANCE_KIND_PARK_ENTRANCE);
        entrance_element_set_direction(gate, 2);
        // Its single edge points back to the gate, and its centre is the destination of an
        // admitted guest.
        AddPath(42, ROW, 1 << 0);
        Peep& p = EastBound();
        p.m_State = PEEP_STATE_ENTERING_PARK;
        // Undoes AddGuest's default, which puts guests inside the park.
        p.m_OutsidePark = 1;
        p.m_Cash = c.m_Cash;
        if (c.m_Voucher >= 0) {
            peep_set_item(p, SHOP_ITEM_VOUCHER, true);
            p.m_VoucherType = uint8_t(c.m_Voucher);
        }
        g_GameState.m_Park.m_GuestsHeadingForPark = 3;
        const uint32_t entered = g_GameState.m_Park.m_Admissions.m_EnteredTotal;
        // m_StateVar turns 1 whether the guest is admitted or turned away, so one wait serves both
        // outcomes.
        ASSERT_LE(WalkUntil(p, [&] { return p.m_StateVar == 1; }), 64);
        EXPECT_EQ(p.m_Cash, c.m_CashAfter);
        EXPECT_EQ(peep_has_item(p, SHOP_ITEM_VOUCHER), c.m_KeepsVoucher);
        if (c.m_GivesUp) {
            EXPECT_EQ(p.m_State, PEEP_STATE_LEAVING_PARK);
            EXPECT_EQ(p.m_Direction, 0);
            EXPECT_EQ(g_GameState.m_Park.m_GuestsHeadingForPark, 2);
        } else {
            EXPECT_EQ(p.m_State, PEEP_STATE_ENTERING_PARK);
            EXPECT_EQ(p.m_DestX, 42 * 32 + 16);
            EXPECT_EQ(p.m_DestTolerance, 9);
            EXPECT_EQ(g_GameState.m_Park.m_Admissions.m_EnteredTotal, entered + 1);
            // The flag follows the fee, not the cash spent: the free entry voucher sets it with
            // nothing paid, a free gate doesn't.
            EXPECT_EQ((p.m_PeepFlags & PEEP_FLAG_HAS_PAID_FOR_PARK_ENTRY) != 0, c.m_Fee != 0);
        }
    }
}

TEST_F(PeepWalkTest, StallTileStopsTheGuestForBuying) {
    const int type = TypeWith(RIDE_TYPE_FLAG_STALL_OR_FACILITY, RIDE_TYPE_FLAG_BIT_21);
    ASSERT_GE(type, 0);
    AddRide(3, uint8_t(type));
    TileElement* track = AddElement(41, ROW, TILE_ELEMENT_KIND_TRACK);
    track_element_set_ride(track, 3);
    Peep& p = EastBound();
    int x_before = p.m_X;
    for (int i = 0; i < 64 && p.m_State != PEEP_STATE_BUYING; ++i) {
        // Holds the position before the latest step. The step that switches to buying must leave x
        // unchanged, so the guest halts short of the stall.
        x_before = p.m_X;
        peep_walk_step(p);
    }
    EXPECT_EQ(p.m_State, PEEP_STATE_BUYING);
    EXPECT_EQ(p.m_CurrentRide, 3);
    EXPECT_EQ(p.m_X, x_before);
}

TEST_F(PeepWalkTest, GuestFindsTheRideAcrossAPathGrid) {
    constexpr int X0 = 30, Y0 = 30, N = 20;
    for (int y = Y0; y < Y0 + N; ++y)
        for (int x = X0; x < X0 + N; ++x) {
            // Same edge numbering as DirectionTo, with edges left off at the rim. The corner (30,
            // 30) gets 2 + 4 = 6.
            int edges = 0;
            edges |= x > X0 ? 1 : 0;
            edges |= y < Y0 + N - 1 ? 2 : 0;
            edges |= x < X0 + N - 1 ? 4 : 0;
            edges |= y > Y0 ? 8 : 0;
            AddPath(x, y, edges);
        }
    // Opens the far corner (49, 49) towards the entrance at (50, 49), the one way off the grid.
    Link(X0 + N - 1, Y0 + N - 1, Ground(), 2);
    Ride& ride = AddRide(0, 0);
    // Packed with x in the low byte and y in the high byte: 50 + 49 * 256 = 12594.
    ride.m_Entrances[0] = uint16_t((X0 + N) | ((Y0 + N - 1) << 8));
    ride.m_StationHeights[0] = uint8_t(Ground());
    TileElement* entrance = AddElement(X0 + N, Y0 + N - 1, TILE_ELEMENT_KIND_ENTRANCE);
    entrance_element_set_entrance_kind(entrance, ENTRANCE_KIND_RIDE_ENTRANCE);
    entrance_element_set_ride(entrance, 0);

    Peep& p = AddGuest(X0, Y0);
    p.m_TargetRide = 0;
    peep_set_item(p, SHOP_ITEM_BURGER, true);
    // The shortest way is 19 tiles along each axis and one more into the entrance, so the default
    // limit of 64, used for a single tile, is replaced.
    const int steps = WalkUntil(
        p, [] { return (peep_walk_result() & PEEP_WALK_RIDE_ENTRANCE) != 0; }, 3000);
    EXPECT_LE(steps, 3000);
}

TEST_F(PeepWalkTest, SpriteSetAndAnimation) {
    Peep& p = AddGuest(40, ROW);
    peep_set_item(p, SHOP_ITEM_BALLOON, true);
    peep_update_sprite_set(p);
    EXPECT_EQ(p.m_SpriteSet, 19);
    // Nausea of 141 makes the guest lose the balloon, so the set changes from 19 to 27 and the
    // slow-walk flag comes on in the same call.
    p.m_Nausea = 141;
    peep_update_sprite_set(p);
    EXPECT_FALSE(peep_has_item(p, SHOP_ITEM_BALLOON));
    EXPECT_EQ(p.m_SpriteSet, 27);
    EXPECT_NE(p.m_PeepFlags & PEEP_FLAG_SLOW_WALK, 0u);

    // An action picks its group and the group's bounds; its end returns to walking.
    p.m_Action = PEEP_ACTION_NONE;
    peep_begin_action(p, PEEP_ACTION_WAVE);
    EXPECT_EQ(p.m_AnimGroup, PEEP_ACTION_WAVE + 6);
    EXPECT_EQ(p.m_SpriteWidth, peep_animation_group(p.m_SpriteSet, p.m_AnimGroup).m_Width);
    // The step writes its results here, but only its advance of the action matters. The limit of
    // 300 keeps an action that doesn't end from hanging the test.
    int x, y, d;
    for (int i = 0; i < 300 && p.m_Action != PEEP_ACTION_NONE; ++i)
        peep_step_towards_destination(p, &x, &y, &d);
    EXPECT_EQ(p.m_Action, PEEP_ACTION_NONE);
    EXPECT_EQ(p.m_AnimGroup, 0);

    // A pending group takes effect only once the sprite set is applied.
    p.m_PendingAnim = PEEP_ANIM_SITTING;
    peep_apply_sprite_set(p);
    EXPECT_EQ(p.m_AnimGroup, PEEP_ANIM_SITTING);
    peep_set_activity_sprite(p, 1);
    EXPECT_EQ(p.m_AnimGroup, 6);
}

TEST_F(PeepWalkTest, AnimationTableCoversEverySetAndGroup) {
    for (int set = 0; set < PEEP_SPRITE_SET_COUNT; ++set) {
        for (int group = 0; group < PEEP_ANIM_GROUP_COUNT; ++group) {
            const PeepAnimationGroup& g = peep_animation_group(set, group);
            const int n = peep_animation_frame_count(set, group);
            ASSERT_GT(n, 0);
            EXPECT_GE(g.m_FirstImage, 6444u);
            // Four images are counted per frame, and the sum is one past the group's last image,
            // so it may equal the bound.
            EXPECT_LE(g.m_FirstImage + 4u * uint32_t(n), 14256u);
            if (g.m_IsAction) {
                // Frame n is the first past the end; for an action it must give the end mark,
                // which is how the walk knows to finish.
                EXPECT_EQ(peep_animation_frame(set, group, n), PEEP_FRAME_END);
            }
        }
    }
    EXPECT_EQ(peep_animation_frame_count(0, PEEP_ANIM_GROUP_HELD), 12);
    EXPECT_EQ(peep_animation_group(19, 0).m_FirstImage, 10816u);
    EXPECT_EQ(peep_animation_group(21, 0).m_FirstImage, 11232u);
    EXPECT_EQ(peep_animation_group(30, 0).m_FirstImage, 10752u);
    // Indices from a park file stay inside the table.
    EXPECT_EQ(&peep_animation_group(200, 90), &peep_animation_group(0, 0));
}

}  // namespace
