#include <gtest/gtest.h>

#include <cstring>

#include "game/core/game_text.h"
#include "game/core/locator_preview.h"
#include "game/core/locator_types.h"
#include "game/peeps/peep_animation.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/ride_window_preview.h"
#include "tests/game/rides/RideUpkeepTestSupport.h"
#include "text_ids.h"

namespace {

constexpr int RIDE = 5;

// A broken-down ride with its station 0 exit at tile (20, 20) facing -x: the mechanic is
// wanted at (20 x 32 + 48, 20 x 32 + 16).
struct RideWindowMechanic : RideUpkeepTest {
    static constexpr int TX = 20 * 32 + 48;
    static constexpr int TY = 20 * 32 + 16;
    void SetUp() override {
        RideUpkeepTest::SetUp();
        Ride& r = AddRide(RIDE, ride_upkeep_find_type([](uint32_t mask) { return mask != 0; }));
        r.m_Exits[0] = uint16_t(20 | 20 << 8);
        r.m_Lifecycle = RIDE_LIFECYCLE_BROKEN_DOWN;
        r.m_MechanicStatus = RIDE_MECHANIC_CALLING;
        ASSERT_NE(AddEntrance(20, 20, 0), nullptr);
    }
    RideMechanicResult Locate() {
        RideMechanicResult result;
        std::memset(&result, 0xAB, sizeof(result));
        ride_get_mechanic_locator(RIDE, &result);
        return result;
    }
    static void ExpectNone(const RideMechanicResult& result) {
        char want[RIDE_MECHANIC_TEXT_BYTES];
        format_string(TEXT_NO_MECHANIC_NEARBY, want, sizeof(want), nullptr);
        EXPECT_EQ(result.m_Found, 0);
        EXPECT_STREQ(result.m_Text, want);
    }
    static void ExpectPerson(const RideMechanicResult& result, const Peep* m) {
        ASSERT_EQ(result.m_Found, 1);
        EXPECT_EQ(locator_kind(result.m_Locator), LOCATOR_KIND_PERSON);
        EXPECT_EQ(locator_index(result.m_Locator), m->m_Index);
    }
};

}  // namespace

TEST_F(RideWindowMechanic, TheMechanicOnItsWayIsShown) {
    Peep* sent = AddMechanic(TX + 200, TY, 2, PEEP_STATE_ANSWERING, 0);
    AddMechanic(TX + 5, TY, 2, PEEP_STATE_PATROLLING, 1);
    Ride& r = R(RIDE);
    r.m_Mechanic = sent->m_Index;
    for (uint8_t status : {RIDE_MECHANIC_HEADING, RIDE_MECHANIC_FIXING, RIDE_MECHANIC_FIXED}) {
        r.m_MechanicStatus = status;
        ExpectPerson(Locate(), sent);
    }
}

TEST_F(RideWindowMechanic, OtherwiseTheNearestMechanicTheCallWouldSend) {
    AddMechanic(TX + 100, TY, 2, PEEP_STATE_PATROLLING, 0);
    AddMechanic(TX + 10, TY, 1, PEEP_STATE_PATROLLING, 1);  // inspects only
    Peep* near = AddMechanic(TX - 40, TY + 60, 2, PEEP_STATE_PATROLLING, 2);
    ExpectPerson(Locate(), near);
    // A recorded mechanic counts only while the ride is broken down.
    Ride& r = R(RIDE);
    r.m_MechanicStatus = RIDE_MECHANIC_HEADING;
    r.m_Mechanic = uint16_t(near->m_Index + 1);
    r.m_Lifecycle = 0;
    ExpectPerson(Locate(), near);
    EXPECT_EQ(near->m_State, PEEP_STATE_PATROLLING);  // nobody is sent
}

TEST_F(RideWindowMechanic, NoMechanicOrNoExitOrEntranceGivesTheText) {
    ExpectNone(Locate());
    AddMechanic(TX + 10, TY, 2, PEEP_STATE_PATROLLING, 0);
    R(RIDE).m_Exits[0] = RIDE_TILE_NONE;
    ExpectNone(Locate());
    R(RIDE).m_Entrances[0] = uint16_t(20 | 20 << 8);
    EXPECT_EQ(Locate().m_Found, 1);
}

TEST_F(RideWindowMechanic, AFreeSlotGivesTheText) {
    RideMechanicResult result;
    ride_get_mechanic_locator(RIDE + 1, &result);
    ExpectNone(result);
}

TEST(RideWindowButtons, TabIconsStillAndAnimated) {
    struct Case {
        uint8_t tab;
        uint32_t t;
        uint32_t still, animated;
    } const cases[] = {
        {2, 7, 5236, 0x1474 + 3},  {3, 7, 5240, 5240 + 3},    {4, 9, 5256, 0x1488 + 2},  {5, 35, 5370, 5370 + 1},
        {6, 70, 5264, 0x1490 + 0}, {7, 15, 5272, 0x1498 + 1}, {8, 18, 5288, 0x14A8 + 1}, {10, 5, 5235, 5235},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.tab));
        ObjectPreviewRecord r{};
        r.m_Category = OBJECT_PREVIEW_RIDE;
        r.m_Kind = c.tab;
        ride_button_image(&r, 0, c.t);
        EXPECT_EQ(r.m_Group.m_Images[0], c.still);
        ride_button_image(&r, 1, c.t);
        EXPECT_EQ(r.m_Group.m_Images[0], c.animated);
        EXPECT_EQ(r.m_Group.m_Count, 1);
    }
    ObjectPreviewRecord guest{};
    guest.m_Kind = 9;
    ride_button_image(&guest, 1, 47);  // 47 mod 24 = 23, AND 0x1C = 20
    EXPECT_EQ(guest.m_Group.m_Images[0], ((peep_animation_group(0, 0).m_FirstImage + 1) | 0xA9E00000u) + 20);
    EXPECT_EQ(guest.m_Group.m_OffsetX[0], 16);
    EXPECT_EQ(guest.m_Group.m_OffsetY[0], 20);
}

TEST(RideWindowButtons, MiscIconsStillAndAnimated) {
    struct Case {
        uint8_t kind;
        uint32_t t;
        uint32_t still, animated;
    } const cases[] = {
        {0, 19, 5572 | 0x20C00000u, (5572 | 0x20C00000u) + 4},
        {1, 40, 5577, 5577 + 1},
        {2, 9, 5581 | 0x20C00000u, (5581 | 0x20C00000u) + 4},
        {3, 4, 5592, 5592 + 6},
        {3, 71, 5592, 5592 + 4},
        {3, 72 + 30, 5592, 5592 + 0},
        {4, 23, 5586, 5586 + 5},
        {5, 27, 5565, 5565 + 6},
        {6, 15, 5362, 5362 + 7},
        {7, 3, 5235, 5235},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        ObjectPreviewRecord r{};
        r.m_Category = OBJECT_PREVIEW_BANNER;
        r.m_Kind = c.kind;
        ride_button_image_misc(&r, 0, c.t);
        EXPECT_EQ(r.m_Group.m_Images[0], c.still);
        ride_button_image_misc(&r, 1, c.t);
        EXPECT_EQ(r.m_Group.m_Images[0], c.animated);
    }
}

TEST_F(RideWindowMechanic, TheFirstTabShowsTheRideClassAndTheServiceAsksForIt) {
    const Ride& ride = R(RIDE);
    const uint8_t cls = ride_type_class(ride.m_Type);
    const uint32_t base = cls == RIDE_CLASS_STALL ? 5386 : cls == RIDE_CLASS_FACILITY ? 5402 : 5477;
    ObjectPreviewRecord r{};
    r.m_Category = OBJECT_PREVIEW_RIDE;
    r.m_Kind = 0;
    r.m_ColourEntry = RIDE;
    object_button_image(&r, 1, 2);  // 64 in 1/32 s: frame 16 AND the class mask
    EXPECT_EQ(r.m_Group.m_Images[0], base);
    object_button_image(&r, 1, 1);  // 32: frame 8
    EXPECT_EQ(r.m_Group.m_Images[0], base + (cls == RIDE_CLASS_FACILITY ? 0u : 8u));
    EXPECT_EQ(r.m_OneImage, 1);
    r.m_ColourEntry = RIDE + 1;  // a free slot
    object_button_image(&r, 0, 0);
    EXPECT_EQ(r.m_Group.m_Images[0], OBJECT_PREVIEW_DEFAULT_IMAGE);
    r.m_Category = OBJECT_PREVIEW_BANNER;
    r.m_Kind = 5;
    object_button_image(&r, 0, 0);
    EXPECT_EQ(r.m_Group.m_Images[0], 5565u);
}
