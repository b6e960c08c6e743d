#include <gtest/gtest.h>

#include <cstring>

#include "game/core/game_text.h"
#include "game/core/locator_types.h"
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
