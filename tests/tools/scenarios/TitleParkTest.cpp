// The park behind the title screen, loaded as the front end loads it (no park start): a
// park already running, its rides carrying guests and a crowd walking its paths, with a
// ride on a track among them for the camera to follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/game_memory.h"
#include "game/core/game_text.h"
#include "game/core/park_start.h"
#include "game/files/filer.h"
#include "game/files/park_load.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "game/map/plugin.h"
#include "game/rides/ride.h"
#include "game/rides/ride_info.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "tests/support/HeadlessParkRun.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/TempDir.h"
#include "text_ids.h"
#include "tools/scenarios/ScenarioObjects.h"

namespace {

class TitlePark : public ::testing::Test {
protected:
    void SetUp() override {
        game_state_clear();
        cGame_Utils_Memory::Create();
        filer_set_search_path(FILER_PATH_RESOURCES, PW_RESOURCE_DIR_DEFAULT);
        filer_set_search_path(FILER_PATH_EXTENDED, m_Documents.Path().c_str());
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        plugin_data_init();
        track_data_init_motion();  // the loaded trains are checked against it
        file_init();
        if (!plugin_list_load_cache()) {
            plugin_list_rebuild_begin();
            while (!plugin_list_rebuild_step()) {
            }
        }
    }
    void TearDown() override {
        file_abort();
        records_clear();
        plugin_data_init();
        filer_destroy();
        cGame_Utils_Memory::Destroy();
        game_state_clear();
    }
    TempDir m_Documents;
};

TEST_F(TitlePark, RidesRunAndACrowdWalksAfterItsWarmUp) {
    const char* file = game_title_park_file_name();
    game_mode_front_end_begin();
    ASSERT_TRUE(scenario_load_begin(file, FILER_PATH_RESOURCES)) << file;
    int code = 0;
    LogCapture log;
    ASSERT_EQ(park_file_fixture_run(scenario_load_step, &code), 1);
    ASSERT_EQ(code, 0);
    // A few days more, as the title screen plays it.
    HeadlessParkRun run;
    ASSERT_TRUE(run.RunDays(3)) << run.Failure();
    int running = 0, coasters = 0;
    for (int i = 0; i < RIDE_COUNT; ++i) {
        const Ride* r = ride_get_used(i);
        if (r == nullptr || ride_type_class(r->m_Type) != RIDE_CLASS_RIDE || r->m_Status != RIDE_STATUS_OPEN)
            continue;
        if (r->m_NumTrains > 0 && r->m_TotalCustomers > 0)
            ++running;
        if (ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_HAS_G_FORCES | RIDE_TYPE_FLAG_HAS_DROPS) &&
            r->m_NumTrains > 0)
            ++coasters;
    }
    EXPECT_GE(running, 3);
    // A coaster for the camera, where the build has coasters.
    const std::vector<ScenarioRideObject> catalogue = scenario_ride_catalogue();
    const bool any = std::any_of(catalogue.begin(), catalogue.end(),
                                 [](const ScenarioRideObject& o) { return o.m_Role == SCENARIO_ROLE_COASTER; });
    EXPECT_GE(coasters, any ? 1 : 0);
    EXPECT_GE(g_GameState.m_Park.m_GuestsInPark, 100);
    EXPECT_NE(g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_OPEN, 0u);
}

}  // namespace

namespace {

// Every ride's name reads on its entrance sign in the language loaded: the tool that builds
// the park loads none, and a ride named there kept "Null String Pointer" for good.
TEST_F(TitlePark, EveryRidesSignReadsItsName) {
    game_text_unload_language();
    load_language_file();
    ASSERT_TRUE(game_language_loaded()) << game_language_error();
    const char* file = game_title_park_file_name();
    game_mode_front_end_begin();
    ASSERT_TRUE(scenario_load_begin(file, FILER_PATH_RESOURCES)) << file;
    int code = 0;
    ASSERT_EQ(park_file_fixture_run(scenario_load_step, &code), 1);
    int named = 0;
    for (int i = 0; i < RIDE_COUNT; ++i) {
        const Ride* r = ride_get_used(i);
        if (r == nullptr)
            continue;
        GameTextArgs args;
        game_text_args_clear(args);
        ride_set_name_args(*r, args, 0);
        char sign[256];
        format_string(TEXT_SIGN_RIDE_NAME, sign, sizeof sign, &args);
        EXPECT_EQ(std::strstr(sign, "Null String"), nullptr) << "ride " << i << " reads \"" << sign << "\"";
        EXPECT_GT(std::strlen(sign), 2u) << "ride " << i;
        ++named;
    }
    EXPECT_GE(named, 3);
    game_text_unload_language();
}

}  // namespace
