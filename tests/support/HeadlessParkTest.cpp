/*
 * Prepares the game's global state for a test, builds a priced and staffed park in it, and plays
 * that park for whole days with a capped number of extra guest arrivals. PlayTwiceWith does this
 * twice, with a full TearDown and SetUp between, and compares the bytes of the two end states, so
 * anything SetUp leaves different shows up as a difference. SaveGame and LoadGame run the stepwise
 * file routines to their end in the fixture's own folder. Failures are added where they happen,
 * and the false that comes back only tells the caller to stop.
 */
#include "tests/support/HeadlessParkTest.h"

#include "game/core/GameState.h"
#include "game/core/game_command.h"
#include "game/core/game_memory.h"
#include "game/core/game_text.h"
#include "game/core/park.h"
#include "game/core/park_start.h"
#include "game/files/filer.h"
#include "game/files/park_load.h"
#include "game/files/quick_dump.h"
#include "game/files/saved_games.h"
#include "game/map/research.h"
#include "game/peeps/guest_trail.h"
#include "game/rides/track_data.h"
#include "tests/support/LanguageFileBuilder.h"
#include "tests/support/ParkFileFixtures.h"

namespace {

// The same value on every call, so nothing read from this clock can differ between the two passes
// of PlayTwiceWith.
int64_t fixed_clock() { return 1000; }

}  // namespace

void HeadlessParkTest::SetUp() {
    TestParkTest::SetUp();
    // SaveGame and LoadGame name FILER_PATH_DOCUMENTS, so this line is what puts their files where
    // Bytes() reads them.
    filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
    cGame_Utils_Memory::Create();
    guest_trails_restart();
    track_data_init_motion();
    qds_set_clock(fixed_clock);
    // Names in the list order compare as text: the guests' and staff's names must differ.
    const std::string language = make_language_file({
        {767, "Guest \x7C"},
        {768, "Handyman \x7C"},
        {769, "Mechanic \x7C"},
        {770, "Security Guard \x7C"},
        {771, "Entertainer \x7C"},
    });
    ASSERT_TRUE(load_language_file_bytes(language.data(), language.size()));
}

// Also runs in the middle of a test, before the second pass of PlayTwiceWith, so SetUp must be
// able to follow it at once.
void HeadlessParkTest::TearDown() {
    qds_save_finish();
    file_abort();
    // The saves named there go with the temporary folder.
    saved_games_list_clear();
    qds_set_clock(nullptr);
    cGame_Utils_Memory::Destroy();
    game_text_unload_language();
    TestParkTest::TearDown();
}

bool HeadlessParkTest::BuildPark() {
    // A new park's invention list, as the park start leaves it.
    research_list_set_empty();
    TestParkBuilder builder(m_Resources.Path());
    // The steps run in this order and the first refusal skips the rest.
    if (!builder.Objects() || !builder.SetUpObjects() || !builder.Land() || !builder.ParkEntrance() ||
        !builder.Paths() || !builder.Ride() || !builder.Open() || !builder.Arrivals(FEE) ||
        !builder.Stall(STALL_PRICE) || !builder.Staff())
        return false;
    // Copied once every step has succeeded, as the price command below needs the ride's number.
    m_Park = builder.Park();
    if (game_command_issue(GAME_COMMAND_SET_RIDE_PRICE, 0, 0, GAME_COMMAND_FLAG_APPLY, m_Park.m_Ride, 0, RIDE_PRICE, 0,
                           nullptr, nullptr) == GAME_COMMAND_FAILURE) {
        ADD_FAILURE() << "ride price";
        return false;
    }
    GuestValues& values = g_GameState.m_Park.m_GuestValues;
    values.m_NewGuestCash = 1000;
    values.m_NewGuestHappiness = 128;
    values.m_NewGuestThirst = 40;
    return true;
}

bool HeadlessParkTest::RunDays(HeadlessParkRun& run, int days) {
    const bool ok = run.RunDays(days, [this](int, int tick) {
        // The park's own arrival chance grows with rated rides; until then the fixture
        // calls the arrival routine itself, up to its cap.
        if ((tick & 31) == 0 && m_Called < GUEST_CAP) {
            park_generate_new_guest();
            // Counts calls, not guests that appeared, and carries on over several RunDays calls.
            // Calls fall on ticks 0, 32, 64 and so on of each day until the cap.
            ++m_Called;
        }
    });
    EXPECT_TRUE(ok) << run.Failure();
    return ok;
}

bool HeadlessParkTest::PlayTwice(int days, const std::function<bool()>& between, std::string* difference) {
    return PlayTwiceWith([this] { return BuildPark(); },
                         [this, days](HeadlessParkRun& run) { return RunDays(run, days); }, between, difference);
}

bool HeadlessParkTest::PlayTwiceWith(const std::function<bool()>& build,
                                     const std::function<bool(HeadlessParkRun&)>& play,
                                     const std::function<bool()>& between, std::string* difference) {
    std::vector<uint8_t> first;
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            // Taken before TearDown, which destroys the state it copies.
            first = headless_park_state_bytes();
            TearDown();
            SetUp();
            // Without this the second pass would start with the cap partly or wholly used and get
            // fewer arrivals.
            m_Called = 0;
            if (between && !between()) {
                ADD_FAILURE() << "the set-up between the two runs failed";
                return false;
            }
        }
        if (!build())
            return false;
        // Made after the build, because its constructor takes the cash and ledger the invariant
        // starts from.
        HeadlessParkRun run;
        if (!play(run))
            return false;
    }
    *difference = headless_park_first_difference(first, headless_park_state_bytes());
    // True says only that both passes ran; whether they ended alike is in `difference`.
    return true;
}

bool HeadlessParkTest::SaveGame(const char* name) {
    if (!game_save_begin(name, FILER_PATH_DOCUMENTS)) {
        ADD_FAILURE() << "save " << name << " not begun";
        return false;
    }
    int error = 0;
    const bool ok = park_file_fixture_run(game_save_step, &error) == 1;
    EXPECT_TRUE(ok) << "save " << name << ", error " << error;
    return ok;
}

bool HeadlessParkTest::LoadGame(const char* name, bool start_play) {
    // Comes before the load is begun, so the mode has changed even when this returns false.
    game_mode_scenario_begin();
    if (!game_load_begin(name, FILER_PATH_DOCUMENTS)) {
        ADD_FAILURE() << "load " << name << " not begun";
        return false;
    }
    int error = 0;
    const bool ok = park_file_fixture_run(game_load_step, &error) == 1;
    EXPECT_TRUE(ok) << "load " << name << ", error " << error;
    if (ok && start_play)
        game_mode_park_start();
    return ok;
}
