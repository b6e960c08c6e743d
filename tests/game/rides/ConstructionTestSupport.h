#pragma once
// A ride being built for the construction tests: a tracked ride with a test ride object
// whose piece groups, and the park's, are chosen by the test.

#include <cstring>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/le_fields.h"
#include "game/rides/ride_construction.h"
#include "game/rides/ride_object.h"
#include "tests/game/rides/TrackTestSupport.h"

// Where the park keeps the two piece masks of each ride type (after the ride-type, object
// and scenery bitmaps of the availability tables).
constexpr uint32_t CONSTRUCTION_TEST_PARK_MASKS = 32 + 32 + 1792 / 8;

inline uint8_t* construction_test_object() {
    static uint8_t s_Object[RIDE_OBJECT_RECORD_BYTES];
    return s_Object;
}
inline const uint8_t* construction_test_lookup(int slot) { return slot == 0 ? construction_test_object() : nullptr; }

// The groups of the ride object and of the park for `ride_type`.
inline void construction_test_set_groups(int ride_type, uint32_t a, uint32_t b) {
    uint8_t* object = construction_test_object();
    write_le32(object + RIDE_OBJECT_TRACK_PIECE_GROUPS, a);
    write_le32(object + RIDE_OBJECT_TRACK_PIECE_GROUPS + 4, b);
    uint8_t* park = reinterpret_cast<uint8_t*>(&g_GameState.m_Park) + PARK_OFFSET_RESEARCH_AVAILABILITY +
                    CONSTRUCTION_TEST_PARK_MASKS + uint32_t(ride_type) * 8;
    write_le32(park, a);
    write_le32(park + 4, b);
}

struct ConstructionTest : TrackTest {
    void SetUp() override {
        TrackTest::SetUp();
        finance_reset();
        ride_construction_state_reset();
        std::memset(&m_Record, 0, sizeof m_Record);
    }
    void TearDown() override {
        if (g_RideConstruction.m_Active)
            ride_construction_end();
        ride_construction_state_reset();
        g_RideConstruction.m_Record = nullptr;
    }
    // A closed ride of `type` with the test object.
    Ride& AddRide(int type, uint32_t a, uint32_t b = 0) {
        Ride& r = track_test_add_ride(TRACK_TEST_RIDE, type);
        r.m_Object = 0;
        construction_test_set_groups(type, a, b);
        return r;
    }
    RideObjectLookupGuard m_Objects{construction_test_lookup};
    RideConstructionState m_Record;
};
