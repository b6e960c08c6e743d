// What a park file must not carry from one run into another: the step bound of a rating
// walk, a damaged loan, unchecked trails, a held person. A load in this process plays as a
// load in a fresh one, a run that saves as one that never does, and a save that fails
// harms neither the old file nor the park.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/finance.h"
#include "game/core/le_fields.h"
#include "game/core/sprite.h"
#include "game/files/file_chunk.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/files/quick_dump.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/research.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_pickup.h"
#include "game/peeps/peep_record.h"
#include "game/rides/ride.h"
#include "game/rides/ride_ratings.h"
#include "platform/host/AtomicFile.h"
#include "tests/game/rides/TrackTestSupport.h"
#include "tests/support/HeadlessParkTest.h"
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

// ---- The running park through its files ----------------------------------------------------

namespace {

constexpr int SAVE_DAY = 3;
constexpr int GO_ON_DAYS = 2;

class ParkFileFaults : public HeadlessParkTest {
protected:
    // From the park saved as `start`, with the fixture's arrivals counted from `called`: `days`
    // days, then the whole state as a save writes it.
    std::string PlayOn(const char* start, int called, int days, const char* end) {
        EXPECT_TRUE(LoadGame(start));
        m_Called = called;
        HeadlessParkRun run;
        EXPECT_TRUE(RunDays(run, days));
        EXPECT_TRUE(SaveGame(end));
        return Bytes(end);
    }
};

}  // namespace

// A park plays the same whether it was saved on the way, loaded in this process or not, and a
// save that fails at any byte leaves the old file, no temporary and a park that plays on and
// saves again.
TEST_F(ParkFileFaults, SavesThatFailAnywhereAndLoadsChangeNothingOfThePlay) {
    ASSERT_TRUE(BuildPark());
    ASSERT_TRUE(SaveGame("start.sv6"));

    // The saving run: saved on day 3, saved again at the end.
    ASSERT_TRUE(LoadGame("start.sv6"));
    m_Called = 0;
    HeadlessParkRun saving;
    ASSERT_TRUE(RunDays(saving, SAVE_DAY));
    ASSERT_TRUE(SaveGame("mid.sv6"));
    const int called = m_Called;
    ASSERT_TRUE(RunDays(saving, GO_ON_DAYS));
    ASSERT_TRUE(SaveGame("saving.sv6"));
    const std::string end = Bytes("saving.sv6");
    ASSERT_GT(g_GameState.m_Park.m_GuestsInPark, 0);

    EXPECT_TRUE(PlayOn("start.sv6", 0, SAVE_DAY + GO_ON_DAYS, "never.sv6") == end) << "a run that never saved";
    EXPECT_TRUE(PlayOn("mid.sv6", called, GO_ON_DAYS, "loaded.sv6") == end) << "a load of the saved day";

    const std::string mid = Bytes("mid.sv6");
    ASSERT_FALSE(mid.empty());
    for (const int64_t n : {int64_t(0), int64_t(mid.size() / 2), int64_t(mid.size() - 1)}) {
        SCOPED_TRACE(testing::Message() << "failing after " << n << " bytes");
        ASSERT_TRUE(LoadGame("mid.sv6"));
        m_Called = called;
        atomic_file_fail_after(n);
        ASSERT_TRUE(game_save_begin("mid.sv6", FILER_PATH_DOCUMENTS));
        int error = 0;
        EXPECT_EQ(park_file_fixture_run(game_save_step, &error), 0);
        EXPECT_EQ(error, -5);
        atomic_file_fail_after(-1);
        EXPECT_TRUE(Bytes("mid.sv6") == mid);
        EXPECT_FALSE(std::filesystem::exists(m_Documents.File("mid.sv6.tmp")));
        HeadlessParkRun run;
        EXPECT_TRUE(RunDays(run, GO_ON_DAYS));
        ASSERT_TRUE(SaveGame("after.sv6"));
        EXPECT_TRUE(Bytes("after.sv6") == end);
    }
}

// Nobody stays held in a file: a save cancels the hold; a dump keeps it for the game and
// holds the person where it was lifted.
TEST_F(ParkFileFaults, APersonHeldThroughADumpAndASaveLoadsPutDown) {
    ASSERT_TRUE(BuildPark());
    HeadlessParkRun run;
    ASSERT_TRUE(RunDays(run, SAVE_DAY));
    // A walking guest lifted: it and where it was.
    int16_t x = 0;
    const auto lift = [&x] {
        Peep* found = nullptr;
        peep_for_each([&found](SpriteRecord& s) {
            Peep& p = *peep_of(&s);
            if (!found && p.m_PeepType == PEEP_TYPE_GUEST && p.m_State == PEEP_STATE_WALKING &&
                p.m_X != SPRITE_LOCATION_NULL)
                found = &p;
        });
        if (found) {
            x = found->m_X;
            peep_pickup_begin(found->m_Index);
        }
        return found;
    };

    Peep* held = lift();
    ASSERT_NE(held, nullptr);
    const uint16_t index = held->m_Index;
    ASSERT_TRUE(qds_begin_save(true));
    qds_save_finish();
    EXPECT_EQ(peep_pickup_held(), index);
    EXPECT_EQ(held->m_State, PEEP_STATE_PICKED_UP);
    ASSERT_TRUE(LoadGame("auto.qds"));
    EXPECT_EQ(peep_pickup_held(), 0xFFFF);
    ASSERT_NE(peep_get(index), nullptr);
    EXPECT_EQ(peep_get(index)->m_State, PEEP_STATE_FALLING);
    EXPECT_EQ(peep_get(index)->m_X, x);

    held = lift();
    ASSERT_NE(held, nullptr);
    ASSERT_TRUE(SaveGame("held.sv6"));
    EXPECT_EQ(peep_pickup_held(), 0xFFFF);
    EXPECT_EQ(held->m_State, PEEP_STATE_FALLING);
    EXPECT_EQ(held->m_X, x);
    const uint16_t saved = held->m_Index;
    ASSERT_TRUE(LoadGame("held.sv6"));
    ASSERT_NE(peep_get(saved), nullptr);
    EXPECT_EQ(peep_get(saved)->m_State, PEEP_STATE_FALLING);
}

namespace {

// What a reset leaves: the state block, the trail store and the tile index.
struct EmptyPark {
    std::string m_State;
    std::string m_Trails;
    std::string m_Tiles;
    uint32_t m_End = 0;
};

EmptyPark empty_park_now() {
    EmptyPark park;
    park.m_State.assign(reinterpret_cast<const char*>(&g_GameState), sizeof(g_GameState));
    park.m_Trails.assign(reinterpret_cast<const char*>(guest_trail_store_announced()), GUEST_TRAIL_STORE_BYTES);
    park.m_Tiles.assign(reinterpret_cast<const char*>(g_TileGrid.m_Tiles), sizeof(g_TileGrid.m_Tiles));
    park.m_End = g_TileGrid.m_End;
    return park;
}

size_t first_difference(const std::string& a, const std::string& b) {
    return size_t(std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin());
}

// The last four bytes become the sum of the others, as a save writes them.
void fix_checksum(std::string& file) {
    uint32_t sum = 0;
    for (size_t i = 0; i + 4 < file.size(); ++i)
        sum += uint8_t(file[i]);
    write_le32(reinterpret_cast<uint8_t*>(file.data()) + file.size() - 4, sum);
}

}  // namespace

// A failed load lays the empty park the whole reset lays (every byte of the state cleared,
// then the map, the sprite pool, the rides, the money and the trails set up), though it
// clears only what the reset parts leave and the trail records changed since the last.
TEST_F(ParkFileFaults, AFailedLoadLeavesTheEmptyParkOfTheWholeReset) {
    ASSERT_TRUE(BuildPark());
    HeadlessParkRun run;
    ASSERT_TRUE(RunDays(run, 1));
    ASSERT_GT(g_GameState.m_Park.m_GuestsInPark, 0);
    ASSERT_TRUE(SaveGame("played.sv6"));
    const std::string played = Bytes("played.sv6");

    game_state_clear();
    map_init();
    sprite_pool_reset();
    rides_reset_all();
    finance_reset();
    std::memset(guest_trail_store(), 0, GUEST_TRAIL_STORE_BYTES);
    guest_trails_restart();
    const EmptyPark whole = empty_park_now();

    // The trail block's pieces follow its marker, which the trailer finds.
    ParkFileTrailer trailer{};
    ASSERT_TRUE(park_file_decode_trailer(
        reinterpret_cast<const uint8_t*>(played.data()) + played.size() - PARK_FILE_TAIL_BYTES, &trailer));
    const int64_t marker = park_file_trailer_target(trailer.m_TrailOffset, int64_t(played.size()));
    ASSERT_GT(marker, 0);
    const size_t trailer_at = played.size() - PARK_FILE_TAIL_BYTES;
    std::vector<size_t> pieces;
    const auto* bytes = reinterpret_cast<const uint8_t*>(played.data());
    for (size_t at = size_t(marker) + 4; at + FILE_CHUNK_HEAD_BYTES <= trailer_at;) {
        pieces.push_back(at);
        at += FILE_CHUNK_HEAD_BYTES + read_le32(bytes + at + 1);
    }
    ASSERT_GE(pieces.size(), 3u);
    const size_t piece = pieces[pieces.size() / 2];
    struct Case {
        const char* m_What;
        size_t m_At;  // a chunk's encoding byte made unknown there; 0: the reset alone
    };
    const Case cases[] = {
        {"the reset after play", 0},
        {"a trail piece half way", piece},
        {"the first trail piece", pieces.front()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        ASSERT_TRUE(LoadGame("played.sv6"));
        ASSERT_TRUE(RunDays(run, 1));
        if (c.m_At == 0) {
            park_file_reset_to_empty_park();
        } else {
            std::string damaged = played;
            damaged[c.m_At] = char(0x7F);
            fix_checksum(damaged);
            ASSERT_TRUE(write_file_atomic(m_Documents.File("damaged.sv6"), damaged.data(), damaged.size()));
            ASSERT_TRUE(game_load_begin("damaged.sv6", FILER_PATH_DOCUMENTS));
            int error = 0;
            EXPECT_EQ(park_file_fixture_run(game_load_step, &error), 0);
            EXPECT_NE(error, 0);
        }
        const EmptyPark after = empty_park_now();
        EXPECT_EQ(first_difference(after.m_State, whole.m_State), whole.m_State.size()) << "state byte";
        EXPECT_EQ(first_difference(after.m_Trails, whole.m_Trails), whole.m_Trails.size()) << "trail byte";
        EXPECT_TRUE(after.m_Tiles == whole.m_Tiles);
        EXPECT_EQ(after.m_End, whole.m_End);
    }
}
