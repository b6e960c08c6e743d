// What a park file must not carry from one run into another: the step bound of a rating
// walk, a damaged loan, unchecked trails. A load in this process plays as a load in a
// fresh one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/map/research.h"
#include "game/peeps/guest_trail.h"
#include "game/rides/ride_ratings.h"
#include "tests/game/rides/TrackTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ObjectTestFolders.h"
#include "tests/support/ParkFileFixtures.h"

namespace {

constexpr TrackCursor START{64 * 32, 64 * 32, TRACK_TEST_GROUND, 0};

RideRatingsState& rating_state() { return g_GameState.m_Park.m_RideRatings; }

class ParkFileLoadedData : public ObjectTestFolders {
protected:
    void SetUp() override {
        ObjectTestFolders::SetUp();
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        park_file_reset_to_empty_park();
        research_list_set_empty();
    }
    void TearDown() override {
        file_abort();
        ObjectTestFolders::TearDown();
    }
    bool Save(const char* name) {
        if (!game_save_begin(name, FILER_PATH_DOCUMENTS))
            return false;
        int error = 0;
        return park_file_fixture_run(game_save_step, &error) == 1;
    }
    int Load(const char* name) {
        if (!game_load_begin(name, FILER_PATH_DOCUMENTS))
            return -100;
        int error = 0;
        park_file_fixture_run(game_load_step, &error);
        return error;
    }
    // Rating steps until the cycle is back at choosing a ride: the pieces the pass scored.
    static int FinishPass() {
        for (int i = 0; i < 5000 && rating_state().m_State != RIDE_RATINGS_STATE_FIND_RIDE; ++i)
            ride_ratings_update();
        return rating_state().m_PiecesScored;
    }

    TempDir m_Documents;
};

}  // namespace

// A walk into a loop that misses its start ends by a step bound the state does not hold:
// a load starts the bound again, as a fresh process would, whatever this one walked since.
TEST_F(ParkFileLoadedData, ARatingWalkLoadedGoesAsInAFreshProcess) {
    Ride& ride = track_test_add_ride(TRACK_TEST_RIDE, 0);
    ride.m_Status = RIDE_STATUS_OPEN;
    ride.m_Excitement = RIDE_RATING_NONE;
    ride.m_StationStarts[0] = uint16_t(START.x / 32 | (START.y / 32) << 8);
    ride.m_StationHeights[0] = uint8_t(START.z / 8);
    ride.m_Entrances[0] = uint16_t(0x0101);
    const TrackCursor loop = track_test_lay(TRACK_TEST_RIDE, {0, 0}, START, true);
    ASSERT_EQ(track_test_lay(TRACK_TEST_RIDE, {50, 50, 50, 50}, loop, true), loop);
    rating_state().m_CurrentRide = TRACK_TEST_RIDE - 1;
    rating_state().m_State = RIDE_RATINGS_STATE_FIND_RIDE;
    for (int i = 0; i < 5000 && rating_state().m_PiecesScored < 100; ++i)
        ride_ratings_update();
    ASSERT_EQ(rating_state().m_PiecesScored, 100);
    ASSERT_TRUE(Save("walk.sv6"));
    // This process walks on until the bound is nearly used up.
    for (int i = 0; i < 5000 && rating_state().m_PiecesScored < 1020; ++i)
        ride_ratings_update();
    ASSERT_EQ(rating_state().m_State, RIDE_RATINGS_STATE_FORWARDS);

    ASSERT_EQ(Load("walk.sv6"), 0);
    const int first = FinishPass();
    ASSERT_EQ(Load("walk.sv6"), 0);
    EXPECT_EQ(FinishPass(), first);
    // 1024 steps after the load before the pieces are counted, the step that counts them,
    // and the start piece, which has nothing behind it.
    EXPECT_EQ(first, 100 + 1024 + 1 + 1);
}

TEST_F(ParkFileLoadedData, ANegativeLoanLoadsAsNoneWithALogLine) {
    FinanceState& f = g_GameState.m_Park.m_Finance;
    f.m_Loan = -5000;
    finance_update_cash_check();
    ASSERT_TRUE(Save("loan.sv6"));
    LogCapture log;
    ASSERT_EQ(Load("loan.sv6"), 0);
    EXPECT_EQ(g_GameState.m_Park.m_Finance.m_Loan, 0);
    EXPECT_TRUE(finance_cash_check_ok());
    EXPECT_EQ(log.Count("Finance: the loaded loan -5000 is negative"), 1);
}

// An empty trail's event bytes are set to "none" before a save writes them.
TEST_F(ParkFileLoadedData, TrailsAreCheckedBeforeASave) {
    uint8_t* store = guest_trail_store();
    std::memset(store, 0, GUEST_TRAIL_RECORD_BYTES);  // an empty record with zero events
    std::memset(store + 4, 0x21, GUEST_TRAIL_RECORD_BYTES - 4);
    ASSERT_TRUE(Save("trails.sv6"));
    std::memset(store, 0, GUEST_TRAIL_STORE_BYTES);
    ASSERT_EQ(Load("trails.sv6"), 0);
    for (uint32_t i = 4; i < GUEST_TRAIL_RECORD_BYTES; ++i)
        ASSERT_EQ(store[i], 0xFF) << i;
}
