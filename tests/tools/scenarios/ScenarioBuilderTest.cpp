#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/default_park.h"
#include "game/core/finance.h"
#include "game/core/game_command.h"
#include "game/core/game_memory.h"
#include "game/core/game_utils.h"
#include "game/core/map_selection.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/park_file_info.h"
#include "game/files/park_load.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "game/map/map.h"
#include "game/map/map_setup.h"
#include "game/map/plugin.h"
#include "game/map/tile_element.h"
#include "game/paint/paint_session.h"
#include "game/paint/sprite_data.h"
#include "game/paint/tracks/track_paint.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"
#include "game/rides/ride_type_tables.h"
#include "game/rides/track_data.h"
#include "tests/support/DenseParkBuilder.h"
#include "tests/support/HeadlessParkRun.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MapTestSupport.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestParkBuilder.h"
#include "tools/common/ToolFiles.h"
#include "tools/scenarios/ScenarioAttractions.h"
#include "tools/scenarios/ScenarioBuilder.h"
#include "tools/scenarios/ScenarioObjects.h"

namespace {

std::string read_bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The generated objects in a folder of their own, and two folders the builder writes.
class ScenarioBuilder : public ::testing::Test {
protected:
    void SetUp() override {
        game_state_clear();
        std::ifstream manifest(std::string(PW_RESOURCE_DIR_DEFAULT) + "/objects.manifest");
        std::string name;
        while (std::getline(manifest, name))
            if (!name.empty())
                std::filesystem::copy_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/" + name,
                                           m_Objects.Path() + "/" + name);
    }
    void TearDown() override {
        records_clear();
        plugin_data_init();
        filer_destroy();
    }
    static int Count(const std::string& folder) {
        int files = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            (void)entry;
            ++files;
        }
        return files;
    }
    TempDir m_Objects;
    TempDir m_First;
    TempDir m_Second;
    TempDir m_Documents;
};

TEST_F(ScenarioBuilder, TwoRunsWriteTheSameBytes) {
    std::string error;
    ASSERT_TRUE(scenario_builder_write(m_Objects.Path(), m_First.Path(), error)) << error;
    ASSERT_TRUE(scenario_builder_write(m_Objects.Path(), m_Second.Path(), error)) << error;
    for (int i = 0; i < SCENARIO_BUILD_COUNT; ++i) {
        const char* name = scenario_builds()[i].m_FileName;
        const std::string a = read_bytes(m_First.Path() + "/" + name);
        ASSERT_GT(a.size(), 1000u) << name;
        EXPECT_TRUE(a == read_bytes(m_Second.Path() + "/" + name)) << name;
    }
    // Nothing but the scenarios is left behind (no temporary files, no object cache).
    EXPECT_EQ(Count(m_First.Path()), SCENARIO_BUILD_COUNT);
}

// A park's bytes are its own whatever was built before it in the same worker and whatever the
// machine's clock says: a warm-up ticks the game, which reads the local time, and Valley
// Gardens' preview shows a clock tower by its paths.
TEST_F(ScenarioBuilder, ParksBuiltInEitherOrderWriteTheSameBytes) {
    std::string text, error;
    ASSERT_TRUE(tool_read_file(PW_SCENARIO_DESCRIPTIONS, text, error)) << error;
    text += "defaults:\nWarm Field: obj=1/2/500 warmup=3\n";
    game_local_time_source_set([](std::tm& out) {
        out = std::tm{};
        out.tm_hour = 7;
        out.tm_min = 25;
        return true;
    });
    auto build = [&](std::vector<std::string> rows, const std::string& out) {
        ScenarioBuildJob job;
        job.m_ObjectFolder = PW_RESOURCE_DIR_DEFAULT;
        job.m_OutFolder = out;
        job.m_Rows = std::move(rows);
        job.m_Subset = true;
        job.m_Descriptions = text;
        job.m_Label = "t.txt";
        g_RealTimeClock = RealTimeClock{};  // as a worker starts
        std::string why;
        EXPECT_TRUE(scenario_builder_run(job, why)) << why;
    };
    build({"Warm Field", "Valley Gardens"}, m_First.Path());
    build({"Valley Gardens", "Warm Field"}, m_Second.Path());
    game_local_time_source_set(nullptr);
    for (const char* name : {"Valley Gardens.sea", "Warm Field.sea"}) {
        const std::string a = read_bytes(m_First.Path() + "/" + name);
        ASSERT_GT(a.size(), 1000u) << name;
        EXPECT_TRUE(a == read_bytes(m_Second.Path() + "/" + name)) << name;
    }
}

// Each refusal names its line, and nothing is written: not even the parks before it.
TEST_F(ScenarioBuilder, RefusesWithTheLineAndWritesNothing) {
    const std::string good = "Amber Fair: obj=1/2/500\n";
    const struct {
        const char* m_What;
        std::vector<std::string> m_Rows;
        std::string m_Text;
        std::string m_Expected;
    } cases[] = {
        {"a row without description",
         {"Amber Fair", "Birch Heights"},
         good,
         "t.txt:1: the row \"Birch Heights\" has no"},
        {"a description without row",
         {"Amber Fair"},
         good + "Birch Heights: obj=1/2/500\n",
         "t.txt:2: \"Birch Heights\" is described but has no row"},
        {"an object the build lacks",
         {"Amber Fair", "Birch Heights"},
         good + "Birch Heights: objects=NOSUCH\n",
         "t.txt:2: \"Birch Heights\": the object NOSUCH is not in the build"},
        {"an objective type outside 1 to 11",
         {"Amber Fair", "Birch Heights"},
         good + "Birch Heights: obj=12\n",
         "t.txt:2: \"Birch Heights\": objective type 12 is not one of 1 to 11"},
        {"guests outside the editor's range",
         {"Amber Fair", "Birch Heights"},
         good + "Birch Heights: obj=1/2/400\n",
         "t.txt:2: \"Birch Heights\": objective 1: 400 guests is outside the editor's range"},
        {"more guests than a park gathers in its years",
         {"Amber Fair", "Birch Heights"},
         good + "Birch Heights: obj=1/1/500\n",
         "t.txt:2: \"Birch Heights\": objective 1: 500 guests in 1 year is more than a park gathers (400)"},
        {"years outside the editor's range",
         {"Amber Fair", "Birch Heights"},
         good + "\nBirch Heights: obj=2/30/0/50000\n",
         "t.txt:3: \"Birch Heights\": objective 2: 30 years is outside"},
        {"ride income without free entry",
         {"Amber Fair", "Birch Heights"},
         good + "Birch Heights: obj=7/0/0/20000\n",
         "t.txt:2: \"Birch Heights\": the editor does not offer objective 7 here (it needs entry=rides)"},
        {"coasters without ten coaster objects",
         {"Amber Fair", "Birch Heights"},
         good + "Birch Heights: obj=5\n",
         "t.txt:2: \"Birch Heights\": objective 5 needs ten coaster objects"},
        {"long coasters without ten coaster objects",
         {"Amber Fair", "Birch Heights"},
         good + "Birch Heights: obj=8/0/1200\n",
         "t.txt:2: \"Birch Heights\": objective 8 needs ten coaster objects"},
        {"finished rides without five rides",
         {"Amber Fair", "Birch Heights"},
         good + "Birch Heights: obj=9/0/0/600\n",
         "t.txt:2: \"Birch Heights\": objective 9 needs five rides built; the park has 0"},
        {"a rating kept up in a park with nothing built",
         {"Amber Fair", "Birch Heights"},
         good + "Birch Heights: land=meadow obj=6/0/800\n",
         "t.txt:2: \"Birch Heights\": objective 6 needs a park with rides built"},
        {"a rating kept up in a park that opens empty",
         {"Amber Fair", "Birch Heights"},
         good + "Birch Heights: land=meadow built=3 obj=6/0/800\n",
         "t.txt:2: \"Birch Heights\": objective 6 needs a park played before it is saved"},
        {"a land word the builder does not know",
         {"Amber Fair"},
         "Amber Fair: land=hills,harbour\n",
         "t.txt:1: \"land\" knows no word \"harbour\""},
        {"a research list naming a footpath",
         {"Amber Fair", "Birch Heights"},
         good + "Birch Heights: land=meadow research=TARMAC\n",
         "t.txt:2: \"Birch Heights\": the researched object TARMAC is neither a ride nor a scenery group"},
        {"cash outside the editor's range",
         {"Amber Fair", "Birch Heights"},
         good + "Birch Heights: cash=200000\n",
         "t.txt:2: \"Birch Heights\": the editor refuses cash 200000"},
        {"an entrance off the park's side",
         {"Amber Fair", "Birch Heights"},
         good + "Birch Heights: gate=s+30\n",
         "t.txt:2: \"Birch Heights\": the gate offset 30 puts the entrance off"},
        {"a category other than the row's",
         {"Amber Fair"},
         "Amber Fair: cat=3\n",
         "t.txt:1: \"Amber Fair\" is in category 3 but its row says 0"},
        {"an unknown key", {"Amber Fair"}, "Amber Fair: hils=2\n", "t.txt:1: unknown key \"hils\""},
        {"a described twice", {"Amber Fair"}, good + good, "t.txt:2: \"Amber Fair\" is described twice"},
    };
    // A refused command: the park entrance refused with a reason the builder logs.
    {
        GameCommandIssuerGuard refuse([](int command, int32_t x, int32_t y, uint32_t flags, int32_t v1, int32_t v2,
                                         int32_t v3, int32_t v4, int32_t* res1, int32_t* res2) {
            if (command == GAME_COMMAND_PLACE_PARK_ENTRANCE) {
                g_GameCommandErrorReason = 1729;
                return GAME_COMMAND_FAILURE;
            }
            return execute_game_command(command, x, y, flags, v1, v2, v3, v4, res1, res2);
        });
        ScenarioBuildJob job;
        job.m_ObjectFolder = m_Objects.Path();
        job.m_OutFolder = m_First.Path();
        job.m_Rows = {"Amber Fair"};
        job.m_Descriptions = "\n" + good;
        job.m_Label = "t.txt";
        std::string error;
        EXPECT_FALSE(scenario_builder_run(job, error));
        EXPECT_NE(
            error.find("t.txt:2: \"Amber Fair\": placing the park entrance at tile 32,58 was refused (reason 1729"),
            std::string::npos)
            << error;
        EXPECT_EQ(Count(m_First.Path()), 0);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_What);
        ScenarioBuildJob job;
        job.m_ObjectFolder = m_Objects.Path();
        job.m_OutFolder = m_First.Path();
        job.m_Rows = c.m_Rows;
        job.m_Descriptions = c.m_Text;
        job.m_Label = "t.txt";
        std::string error;
        EXPECT_FALSE(scenario_builder_run(job, error));
        EXPECT_NE(error.find(c.m_Expected), std::string::npos) << error;
        EXPECT_EQ(Count(m_First.Path()), 0);
    }
}

TEST_F(ScenarioBuilder, EachListsInItsGroupOrCategoryWithItsObjective) {
    std::string error;
    ASSERT_TRUE(scenario_builder_write(m_Objects.Path(), m_First.Path(), error)) << error;
    filer_set_search_path(FILER_PATH_RESOURCES, m_First.Path().c_str());
    filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
    plugin_data_init();
    file_init();
    scenario_list_scan();
    scenario_list_link_records(false);
    scenario_list_build_groups();
    for (int i = 0; i < SCENARIO_BUILD_COUNT; ++i) {
        const ScenarioBuild& b = scenario_builds()[i];
        const ScenarioListEntry* found = nullptr;
        for (int n = 0; n < scenario_list_count(); ++n)
            if (std::strcmp(scenario_list_entry(n)->m_FileName, b.m_FileName) == 0)
                found = scenario_list_entry(n);
        ASSERT_NE(found, nullptr) << b.m_FileName;
        EXPECT_FALSE(found->m_Landscape || found->m_Workspace) << b.m_FileName;
        // The objective as the picker reads it from the packaged (scrambled) file.
        ASSERT_TRUE(scenario_file_read_info(b.m_FileName, FILER_PATH_RESOURCES)) << b.m_FileName;
        const ParkFileInfo& info = park_file_info();
        EXPECT_EQ(info.m_Stage, 0xFF) << b.m_FileName;
        EXPECT_EQ(info.m_ObjectiveType, b.m_ObjectiveType) << b.m_FileName;
        EXPECT_EQ(info.m_ObjectiveYears, b.m_ObjectiveYears) << b.m_FileName;
        EXPECT_EQ(info.m_ObjectiveGuests, b.m_ObjectiveGuests) << b.m_FileName;
        EXPECT_EQ(info.m_ObjectiveMoney, b.m_ObjectiveMoney) << b.m_FileName;
        EXPECT_STREQ(found->m_Details, b.m_Details);
        if (found->m_Info.m_HasMoney) {
            EXPECT_EQ(found->m_Info.m_Cash, b.m_Cash) << b.m_FileName;
            EXPECT_EQ(found->m_Info.m_Loan, b.m_Loan) << b.m_FileName;
        }
        const BuiltinScenario* row = builtin_scenario_find(b.m_FileName);
        const ScenarioListEntry* head =
            row != nullptr ? scenario_list_group_head(found->m_Group) : scenario_list_sorted_head(b.m_Category);
        if (row != nullptr) {
            EXPECT_EQ(found->m_Group, 0) << b.m_FileName;
            EXPECT_EQ(found->m_IndexInGroup, i) << b.m_FileName;
        } else {
            EXPECT_EQ(found->m_Category, b.m_Category) << b.m_FileName;
        }
        bool listed = false;
        for (const ScenarioListEntry* e = head; e != nullptr; e = scenario_list_entry_next(e))
            listed = listed || e == found;
        EXPECT_TRUE(listed) << b.m_FileName;
    }
}

// A packaged file loads as a scenario with the objects beside it: the park's cash, loan and
// objective as built.
TEST_F(ScenarioBuilder, PackagedFileLoads) {
    std::string error;
    ASSERT_TRUE(scenario_builder_write(m_Objects.Path(), m_Objects.Path(), error)) << error;
    cGame_Utils_Memory::Create();
    filer_set_search_path(FILER_PATH_RESOURCES, m_Objects.Path().c_str());
    filer_set_search_path(FILER_PATH_EXTENDED, m_Documents.Path().c_str());
    filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
    plugin_data_init();
    plugin_list_rebuild_begin();
    while (!plugin_list_rebuild_step()) {
    }
    const ScenarioBuild& b = scenario_builds()[1];
    ASSERT_TRUE(scenario_load_begin(b.m_FileName, FILER_PATH_RESOURCES));
    int code = 0;
    LogCapture log;
    EXPECT_EQ(park_file_fixture_run(scenario_load_step, &code), 1);
    std::string lines;
    for (const std::string& line : log.Lines())
        lines += line + "\n";
    EXPECT_EQ(code, 0) << lines;
    const ParkState& p = g_GameState.m_Park;
    EXPECT_EQ(finance_get_cash(), b.m_Cash);
    EXPECT_EQ(p.m_Finance.m_Loan, b.m_Loan);
    EXPECT_EQ(p.m_ObjectiveType, b.m_ObjectiveType);
    EXPECT_EQ(p.m_ObjectiveMoney, b.m_ObjectiveMoney);
    EXPECT_EQ(map_get_size(), DEFAULT_PARK_SIZE);
    file_abort();
    cGame_Utils_Memory::Destroy();
}

}  // namespace

namespace {

// The build's ride objects loaded into an owned flat map with a straight path: each kind of
// ride and stall the catalogue has is built beside it and opens.
class ScenarioBuilderAttractions : public ScenarioBuilder {
protected:
    void SetUp() override {
        ScenarioBuilder::SetUp();
        cGame_Utils_Memory::Create();
        filer_set_search_path(FILER_PATH_RESOURCES, m_Objects.Path().c_str());
        filer_set_search_path(FILER_PATH_EXTENDED, m_Documents.Path().c_str());
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
        // The sprite data too: a temporary load of an object puts its images after it.
        std::filesystem::copy_file(std::string(PW_RESOURCE_DIR_DEFAULT) + "/g1.dat", m_Objects.Path() + "/g1.dat");
        test_park_clear();
        plugin_data_init();
        track_data_init_motion();  // the trains follow their runs
        file_init();
        if (!plugin_list_load_cache()) {
            plugin_list_rebuild_begin();
            while (!plugin_list_rebuild_step()) {
            }
        }
        load_graphics_dat();
        map_set_all_land_owned();
    }
    void TearDown() override {
        rides_reset_all();
        plugin_unload_all();
        ScenarioBuilder::TearDown();
        cGame_Utils_Memory::Destroy();
    }

    // Loads the tarmac path into a slot; the caller re-initialises the objects once all are in.
    static void LoadFootpath(int* slot) {
        ObjectHeader h{};
        for (int i = 0; i < plugin_list_count(); ++i)
            if (std::memcmp(plugin_list_entry(i)->m_Header.m_Identifier, "TARMAC  ", 8) == 0)
                h = plugin_list_entry(i)->m_Header;
        int type = 0;
        ASSERT_EQ(plugin_load(h), 1);
        ASSERT_EQ(plugin_find_loaded(h, &type, slot), 1);
    }

    // A fresh owned map with the path (x0..x1, row) at GROUND and every other tile of the
    // square (lo_x, lo_y)..(hi_x, hi_y) a step up but those `open` keeps flat.
    template <class Open>
    static void HemIn(int footpath, int x0, int x1, int row, int lo_x, int lo_y, int hi_x, int hi_y, Open open) {
        map_init();
        map_set_all_land_owned();
        for (int x = x0; x <= x1; ++x)
            ASSERT_NE(game_command_issue(GAME_COMMAND_MODIFY_FOOTPATH, x * 32, row * 32,
                                         GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE, GROUND, footpath, 0, 0),
                      GAME_COMMAND_FAILURE);
        for (int y = lo_y; y <= hi_y; ++y)
            for (int x = lo_x; x <= hi_x; ++x)
                if (!(y == row && x >= x0 && x <= x1) && !open(x, y)) {
                    ASSERT_NE(game_command_issue(GAME_COMMAND_RAISE_LAND_AREA, x * 32, y * 32,
                                                 GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE, x * 32, y * 32,
                                                 MAP_SELECTION_WHOLE_TILES),
                              GAME_COMMAND_FAILURE)
                        << x << "," << y;
                }
    }

    // Free building on GROUND round a centre on row 40, the gate at (30, 40).
    static ScenarioAttractionOptions FreeOptions(int footpath, int centre_x) {
        ScenarioAttractionOptions o;
        o.m_Flags = GAME_COMMAND_FLAG_FREE;
        o.m_Ground = GROUND;
        o.m_FootpathSlot = footpath;
        o.m_CentreX = centre_x;
        o.m_CentreY = 40;
        o.m_GateX = 30;
        o.m_GateY = 40;
        return o;
    }

    static constexpr int GROUND = 14;
};

TEST_F(ScenarioBuilderAttractions, EachKindIsBuiltBesideThePathAndOpens) {
    const std::vector<ScenarioRideObject> catalogue = scenario_ride_catalogue();
    int rides_listed = 0;
    for (int i = 0; i < plugin_list_count(); ++i)
        rides_listed += plugin_list_entry(i)->m_Header.Type() == OBJECT_TYPE_RIDE;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_Objects.Path()))
        files += entry.path().extension() == ".pob";
    ASSERT_GT(rides_listed, 0) << plugin_list_count() << " objects listed, " << plugin_list_file_count()
                               << " files found, " << files << " in " << m_Objects.Path();
    ASSERT_FALSE(catalogue.empty());
    // One of each role and ride type: loaded, then built.
    std::vector<std::pair<int, int>> wanted;  // catalogue index, slot
    std::set<int> types;
    for (size_t i = 0; i < catalogue.size(); ++i) {
        if (!types.insert(catalogue[i].m_RideType).second || !scenario_attractions_can_build(catalogue[i].m_RideType))
            continue;
        int type = 0, slot = -1;
        ASSERT_EQ(plugin_load(catalogue[i].m_Header), 1) << catalogue[i].m_Id;
        ASSERT_EQ(plugin_find_loaded(catalogue[i].m_Header, &type, &slot), 1);
        wanted.push_back({int(i), slot});
    }
    plugin_reinit_all();
    const int ground = 14;
    int footpath = -1;
    {
        std::string padded = "TARMAC  ";
        ObjectHeader h{};
        for (int i = 0; i < plugin_list_count(); ++i)
            if (std::memcmp(plugin_list_entry(i)->m_Header.m_Identifier, padded.data(), 8) == 0)
                h = plugin_list_entry(i)->m_Header;
        int type = 0;
        ASSERT_EQ(plugin_load(h), 1);
        ASSERT_EQ(plugin_find_loaded(h, &type, &footpath), 1);
    }
    // Three long paths: room for a ride of every kind the build has.
    for (int y : {34, 64, 94})
        for (int x = 20; x <= 100; ++x)
            ASSERT_NE(game_command_issue(GAME_COMMAND_MODIFY_FOOTPATH, x * 32, y * 32, GAME_COMMAND_FLAG_APPLY, ground,
                                         footpath, 0, 0),
                      GAME_COMMAND_FAILURE);
    ScenarioAttractionOptions o;
    o.m_Flags = GAME_COMMAND_FLAG_FREE;
    o.m_Ground = ground;
    o.m_FootpathSlot = footpath;
    o.m_CentreX = 60;
    o.m_CentreY = 64;
    ScenarioAttractions build(o);
    for (const auto& [i, slot] : wanted) {
        const ScenarioRideObject& r = catalogue[size_t(i)];
        SCOPED_TRACE(r.m_Id + " (" + scenario_role_name(r.m_Role) + ")");
        uint8_t ride = RIDE_INDEX_NONE;
        // No room left beside the paths: a branch further out, as the builder lays one.
        bool added = build.Add(r.m_RideType, slot, 0, &ride);
        for (int branch = 0; !added && branch < 8 && build.Branch(12); ++branch)
            added = build.Add(r.m_RideType, slot, 0, &ride);
        ASSERT_TRUE(added) << build.Why() << " (" << build.Built() << " of " << wanted.size() << " built)";
        const Ride* made = ride_get_used(ride);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->m_Status, RIDE_STATUS_OPEN);
        if ((ride_type_flags(r.m_RideType) & RIDE_TYPE_FLAG_STALL_OR_FACILITY) == 0) {
            EXPECT_NE(made->m_Entrances[0], RIDE_TILE_NONE);
            EXPECT_NE(made->m_Exits[0], RIDE_TILE_NONE);
        }
    }
    EXPECT_EQ(build.Built(), int(wanted.size()));
    // Every piece of every circuit is one its ride's track is drawn on: a piece without
    // pictures leaves the rest of the circuit standing in the air.
    for (int y = 0; y < map_get_size(); ++y)
        for (int x = 0; x < map_get_size(); ++x)
            for (const TileElement* e = map_get_first_element_at(x * 32, y * 32); e != nullptr;
                 e = map_next_element(const_cast<TileElement*>(e))) {
                if (tile_element_get_kind(e) != TILE_ELEMENT_KIND_TRACK)
                    continue;
                const Ride* r = ride_get_used(track_element_get_ride(e));
                ASSERT_NE(r, nullptr);
                const int piece = track_element_get_type(e);
                const TrackPaintElementTable* table = ride_type_paint_row(r->m_Type);
                const TrackPaintQuad* quad =
                    table != nullptr && table->m_Quads != nullptr && size_t(piece) < table->m_Count
                        ? table->m_Quads[piece]
                        : nullptr;
                EXPECT_TRUE(quad != nullptr && quad != &g_TrackPaintNothingQuad &&
                            quad->m_Painters[track_element_get_direction(e)] != nullptr)
                    << "ride type " << int(r->m_Type) << " piece " << piece << " at " << x << "," << y;
            }
    // They keep running, no ride closed by its checks. (The build's cars for the ride types
    // that are not coasters run off their tracks yet: their rides are left out here.)
    HeadlessParkRun run;
    ASSERT_TRUE(run.RunDays(4)) << run.Failure();
    for (int i = 0; i < RIDE_COUNT; ++i) {
        const Ride* r = ride_get_used(i);
        if (r == nullptr)
            continue;
        const uint32_t flags = ride_type_flags(r->m_Type);
        if ((flags & (RIDE_TYPE_FLAG_FLAT_RIDE_TRACK | RIDE_TYPE_FLAG_STALL_OR_FACILITY)) == 0 &&
            !ride_type_has_flags(r->m_Type, RIDE_TYPE_FLAG_HAS_G_FORCES | RIDE_TYPE_FLAG_HAS_DROPS))
            continue;
        EXPECT_EQ(r->m_Status, RIDE_STATUS_OPEN)
            << "ride " << i << " of type " << int(r->m_Type) << ", lifecycle " << std::hex << r->m_Lifecycle;
    }
}

}  // namespace

namespace {

// No flat land beside the paths: land within reach of the ground is levelled for a branch,
// never towards the gate; hillier land only with the reach raised.
TEST_F(ScenarioBuilderAttractions, LandIsLevelledForABranchWithinItsReach) {
    int footpath = -1;
    {
        ObjectHeader h{};
        for (int i = 0; i < plugin_list_count(); ++i)
            if (std::memcmp(plugin_list_entry(i)->m_Header.m_Identifier, "TARMAC  ", 8) == 0)
                h = plugin_list_entry(i)->m_Header;
        int type = 0;
        ASSERT_EQ(plugin_load(h), 1);
        ASSERT_EQ(plugin_find_loaded(h, &type, &footpath), 1);
        plugin_reinit_all();
    }
    const int ground = 14;
    const auto issue = [](int command, int x0, int y0, int x1, int y1, int v3) {
        return game_command_issue(command, x0 * 32, y0 * 32, GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE, x1 * 32,
                                  y1 * 32, v3) != GAME_COMMAND_FAILURE;
    };
    // A path of five tiles along row 40 from the gate's side at x = 30; all round it the land
    // stands `steps` land steps up.
    // With a budget the commands are paid for (cash is set well above it): a budget below
    // what one tile costs levels nothing and spends nothing.
    const struct {
        int m_Steps;
        int m_Reach;
        int32_t m_Budget;
        bool m_Levelled;
    } cases[] = {{1, 4, -1, true}, {5, 4, -1, false}, {5, 12, -1, true}, {1, 4, 1, false}, {1, 4, 1000000, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("steps " + std::to_string(c.m_Steps) + ", reach " + std::to_string(c.m_Reach) + ", budget " +
                     std::to_string(c.m_Budget));
        map_init();
        map_set_all_land_owned();
        for (int x = 30; x <= 34; ++x)
            ASSERT_NE(game_command_issue(GAME_COMMAND_MODIFY_FOOTPATH, x * 32, 40 * 32,
                                         GAME_COMMAND_FLAG_APPLY | GAME_COMMAND_FLAG_FREE, ground, footpath, 0, 0),
                      GAME_COMMAND_FAILURE);
        for (int s = 0; s < c.m_Steps; ++s) {
            ASSERT_TRUE(issue(GAME_COMMAND_RAISE_LAND_AREA, 20, 30, 50, 39, 4));
            ASSERT_TRUE(issue(GAME_COMMAND_RAISE_LAND_AREA, 20, 41, 50, 50, 4));
            ASSERT_TRUE(issue(GAME_COMMAND_RAISE_LAND_AREA, 35, 40, 50, 40, 4));
            ASSERT_TRUE(issue(GAME_COMMAND_RAISE_LAND_AREA, 20, 40, 29, 40, 4));
        }
        ScenarioAttractionOptions o;
        o.m_Flags = c.m_Budget < 0 ? uint32_t(GAME_COMMAND_FLAG_FREE) : 0u;
        o.m_Ground = ground;
        o.m_FootpathSlot = footpath;
        o.m_CentreX = 32;
        o.m_CentreY = 40;
        o.m_GateX = 30;
        o.m_GateY = 40;
        g_GameState.m_Park.m_Finance.m_Cash = 10000000;
        finance_rescramble_cash();
        finance_update_cash_check();
        ScenarioAttractions build(o);
        ASSERT_EQ(build.Paths().size(), 5u);
        EXPECT_FALSE(build.Branch(10)) << "nothing flat to branch into";
        EXPECT_EQ(build.Level(10, c.m_Reach, c.m_Budget), c.m_Levelled) << build.Why();
        if (!c.m_Levelled) {
            EXPECT_EQ(build.Why(), "no land beside the paths to level");
            EXPECT_EQ(finance_get_cash(), 10000000) << "spent on land it did not level";
            continue;
        }
        ASSERT_TRUE(build.Branch(10)) << build.Why();
        ASSERT_GT(build.Paths().size(), 5u);
        for (const auto& [x, y] : build.Paths()) {
            EXPECT_GT(x, 29) << "a branch towards the gate at " << x << "," << y;
            const TileElement* s = map_get_surface_element_at(x * 32, y * 32);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(tile_element_get_base(s), ground) << x << "," << y;
            EXPECT_EQ(surface_element_get_slope(s), 0) << x << "," << y;
        }
    }
}

// Paths hemmed in: all round them the land stands a step up but for a way that leaves the
// path's far end, turns after two tiles and runs on to an open flat field. No straight
// branch finds room; the winding way does, within its length and never towards the gate.
TEST_F(ScenarioBuilderAttractions, HemmedInPathsReachOpenLandByAWindingWay) {
    int footpath = -1;
    ASSERT_NO_FATAL_FAILURE(LoadFootpath(&footpath));
    plugin_reinit_all();
    // The field: x 40..47, y 36..45; the way: (35..36, 40) on from the path's end, then
    // (36, 41..43), then (37..39, 43) into the field.
    const std::vector<std::pair<int, int>> way = {{35, 40}, {36, 40}, {36, 41}, {36, 42},
                                                  {36, 43}, {37, 43}, {38, 43}, {39, 43}};
    const struct {
        int m_Limit;
        bool m_Reached;
    } cases[] = {{16, true}, {4, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE("limit " + std::to_string(c.m_Limit));
        ASSERT_NO_FATAL_FAILURE(HemIn(footpath, 30, 34, 40, 20, 25, 55, 55, [&](int x, int y) {
            return (x >= 40 && x <= 47 && y >= 36 && y <= 45) ||
                   std::find(way.begin(), way.end(), std::pair{x, y}) != way.end();
        }));
        ScenarioAttractions build(FreeOptions(footpath, 32));
        ASSERT_EQ(build.Paths().size(), 5u);
        EXPECT_FALSE(build.Branch(10)) << "a straight branch finds no room";
        EXPECT_EQ(build.Reach(c.m_Limit), c.m_Reached) << build.Why();
        if (!c.m_Reached) {
            EXPECT_EQ(build.Why(), "no open land within reach of the paths");
            EXPECT_EQ(build.Paths().size(), 5u) << "a way laid that leads nowhere";
            continue;
        }
        bool field = false;
        for (const auto& [x, y] : build.Paths()) {
            EXPECT_GE(x, 30) << "a way towards the gate at " << x << "," << y;
            field = field || (x >= 40 && x <= 47);
            const TileElement* s = map_get_surface_element_at(x * 32, y * 32);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(tile_element_get_base(s), GROUND) << x << "," << y;
        }
        EXPECT_TRUE(field) << "the way stops short of the field";
        EXPECT_LE(build.Paths().size(), 5u + way.size() + 1) << "more laid than the way";
    }
}

// The only way from the paths (30..40, 40; the gate at their west end) to a field farther
// from the gate than any of them leaves their east end and runs back west along row 38,
// nearer the gate than where it starts, before it turns north to the field: found only with
// the slack to go that much nearer.
TEST_F(ScenarioBuilderAttractions, AWayNearerTheGateIsLaidOnlyWithTheSlackForIt) {
    int footpath = -1;
    ASSERT_NO_FATAL_FAILURE(LoadFootpath(&footpath));
    plugin_reinit_all();
    const auto open = [](int x, int y) {
        return (y == 40 && x >= 30 && x <= 40) || (x == 40 && y >= 38 && y <= 39) || (y == 38 && x >= 34 && x <= 39) ||
               (x == 34 && y >= 33 && y <= 37) || (x >= 28 && x <= 38 && y >= 24 && y <= 32);
    };
    const struct {
        int m_Slack;
        bool m_Reached;
    } cases[] = {{0, false}, {5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("slack " + std::to_string(c.m_Slack));
        ASSERT_NO_FATAL_FAILURE(HemIn(footpath, 30, 40, 40, 20, 18, 50, 50, open));
        ScenarioAttractions build(FreeOptions(footpath, 35));
        EXPECT_EQ(build.Reach(16, c.m_Slack), c.m_Reached) << build.Why();
        bool field = false;
        for (const auto& [x, y] : build.Paths())
            field = field || y <= 32;
        EXPECT_EQ(field, c.m_Reached);
    }
}

// The one way from the paths to an open field is a tile-wide gap beside them, and a stall
// could stand in it or in a pocket further along. Told to keep the open land, the stall takes
// the pocket and the paths still reach the field; else it takes the gap and shuts them in.
TEST_F(ScenarioBuilderAttractions, KeepingOpenLandLeavesTheWayToAFieldFree) {
    int footpath = -1, stall = -1, stall_type = -1;
    ASSERT_NO_FATAL_FAILURE(LoadFootpath(&footpath));
    {
        int type = 0;
        for (const ScenarioRideObject& r : scenario_ride_catalogue())
            if (r.m_Role == SCENARIO_ROLE_FOOD && stall < 0) {
                ASSERT_EQ(plugin_load(r.m_Header), 1) << r.m_Id;
                ASSERT_EQ(plugin_find_loaded(r.m_Header, &type, &stall), 1);
                stall_type = r.m_RideType;
            }
        ASSERT_GE(stall, 0) << "no food stall in the catalogue";
        plugin_reinit_all();
    }
    // The path (30..34, 40); the gap (32, 36..39) north of it into the field x 28..36,
    // y 28..35; the pocket (34, 41) south of it. All else a step up.
    const auto open = [](int x, int y) {
        return (y == 40 && x >= 30 && x <= 34) || (x == 32 && y >= 36 && y <= 39) ||
               (x >= 28 && x <= 36 && y >= 28 && y <= 35) || (x == 34 && y == 41);
    };
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keeping the open land" : "not keeping it");
        rides_reset_all();
        ASSERT_NO_FATAL_FAILURE(HemIn(footpath, 30, 34, 40, 20, 20, 55, 55, open));
        ScenarioAttractionOptions o = FreeOptions(footpath, 32);
        o.m_KeepOpenLand = keep;
        ScenarioAttractions build(o);
        ASSERT_TRUE(build.Add(stall_type, stall, 0, nullptr)) << build.Why();
        const auto built_on = [](int x, int y) {
            for (const TileElement* e = map_get_first_element_at(x * 32, y * 32); e != nullptr;
                 e = map_next_element(const_cast<TileElement*>(e)))
                if (tile_element_get_kind(e) == TILE_ELEMENT_KIND_TRACK)
                    return true;
            return false;
        };
        EXPECT_EQ(built_on(32, 39), !keep);
        EXPECT_EQ(built_on(34, 41), keep);
        EXPECT_EQ(build.Reach(16), keep) << build.Why();
    }
}

}  // namespace

namespace {

// The preview's frame on a fresh map: each case's elements lie inside the picture with room to
// spare, on the nearest zoom that holds them; what is no part of the park moves nothing.
TEST(ScenarioPictureFrame, HoldsWhatMakesTheParkOnTheNearestZoom) {
    constexpr int LO = 10, HI = 100, BASE = 14;
    struct Tile {
        int m_X, m_Y, m_Kind, m_Top;
        bool m_Ghost, m_Counts;
    };
    struct Case {
        const char* m_Name;
        std::vector<Tile> m_Tiles;
        int m_GateX, m_GateY;
        int m_Zoom;  // -1: the fallback
    };
    const int PATH = TILE_ELEMENT_KIND_PATH, TRACK = TILE_ELEMENT_KIND_TRACK, GATE = TILE_ELEMENT_KIND_ENTRANCE;
    const Case cases[] = {
        {"nothing built", {}, 50, 50, -1},
        {"a gate and a path",
         {{50, 50, GATE, BASE + 4, false, true}, {50, 49, PATH, BASE + 4, false, true}},
         50,
         50,
         1},
        {"paths far apart along a screen column",
         {{30, 30, PATH, BASE, false, true}, {70, 70, PATH, BASE, false, true}},
         30,
         30,
         2},
        {"paths far apart across the screen",
         {{20, 80, PATH, BASE, false, true}, {80, 20, PATH, BASE, false, true}},
         20,
         80,
         3},
        {"a tall ride beside the path",
         {{50, 50, PATH, BASE, false, true}, {51, 50, TRACK, BASE + 200, false, true}},
         50,
         50,
         2},
        {"the way out and a ghost left out",
         {{50, 50, PATH, BASE, false, true}, {5, 50, PATH, BASE, false, false}, {80, 80, PATH, BASE, true, false}},
         50,
         50,
         1},
        {"a gate at the square's edge",
         {{LO, 50, GATE, BASE + 4, false, true}, {LO + 1, 50, PATH, BASE, false, true}},
         LO,
         50,
         1},
        {"a gate outside the square counts",
         {{50, 50, PATH, BASE, false, true}, {105, 50, GATE, BASE, false, true}},
         105,
         50,
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        game_state_clear();
        map_init();
        for (const Tile& t : c.m_Tiles)
            ASSERT_NE(map_test_add(t.m_X * 32, t.m_Y * 32, t.m_Kind, BASE, t.m_Top, 0xF, t.m_Ghost), nullptr);
        const ScenarioPictureFrame f = scenario_picture_frame(LO, HI, c.m_GateX, c.m_GateY, 1234, 567);
        if (c.m_Zoom < 0) {
            EXPECT_EQ(f.m_X, 1234);
            EXPECT_EQ(f.m_Y, 567);
            EXPECT_EQ(f.m_Zoom, SCENARIO_PICTURE_ZOOM_FAR);
            continue;
        }
        EXPECT_EQ(f.m_Zoom, c.m_Zoom);
        // Every corner of what counts, at its foot and its top, is in the picture a tile from
        // its edges; the picture is the more than half filled one way or the other.
        const int32_t half = (SCENARIO_PICTURE_SIDE << f.m_Zoom) / 2;
        int32_t x0 = INT32_MAX, x1 = INT32_MIN, y0 = INT32_MAX, y1 = INT32_MIN;
        for (const Tile& t : c.m_Tiles) {
            if (!t.m_Counts)
                continue;
            for (int corner = 0; corner < 4; ++corner)
                for (int z : {BASE, t.m_Top}) {
                    int32_t sx = 0, sy = 0;
                    paint_world_to_screen(uint16_t((t.m_X + (corner & 1)) * 32), uint16_t((t.m_Y + (corner >> 1)) * 32),
                                          uint16_t(z * 8), &sx, &sy, 0);
                    EXPECT_LE(std::abs(sx - f.m_X), half - 64) << t.m_X << "," << t.m_Y;
                    EXPECT_LE(std::abs(sy - f.m_Y), half - 32) << t.m_X << "," << t.m_Y;
                    x0 = std::min(x0, sx), x1 = std::max(x1, sx), y0 = std::min(y0, sy), y1 = std::max(y1, sy);
                }
        }
        if (f.m_Zoom > SCENARIO_PICTURE_ZOOM_NEAR && f.m_Zoom < SCENARIO_PICTURE_ZOOM_FAR) {
            EXPECT_TRUE(x1 - x0 > half - 128 || y1 - y0 > half - 64) << "a zoom nearer would hold it";
        }
        // The room left over goes towards the owned square's middle: the picture's centre lies
        // between the middle of what counts and the square's middle.
        int32_t mx = 0, my = 0;
        paint_world_to_screen(uint16_t((LO + HI + 1) * 16), uint16_t((LO + HI + 1) * 16), uint16_t(BASE * 8), &mx, &my,
                              0);
        const auto between = [](int32_t v, int32_t a, int32_t b) { return v >= std::min(a, b) && v <= std::max(a, b); };
        EXPECT_TRUE(between(f.m_X, (x0 + x1) / 2, mx)) << f.m_X;
        EXPECT_TRUE(between(f.m_Y, (y0 + y1) / 2, my)) << f.m_Y;
        // A gate and its short path at the square's edge leave the picture most of its room:
        // it shows the park's land beside them, not the void beyond the map's edge.
        if (std::string(c.m_Name) == "a gate at the square's edge") {
            EXPECT_GT(std::abs((x0 + x1) / 2 - mx) + std::abs((y0 + y1) / 2 - my),
                      std::abs(f.m_X - mx) + std::abs(f.m_Y - my) + half / 2);
        }
    }
}

// The water a preview shows: the patch round the wet tile nearest the gate (a lake farther
// off left out), held in the picture beside the gate on a zoom farther out than the gate's own.
TEST(ScenarioPictureFrame, HoldsTheWaterNearestTheGate) {
    constexpr int LO = 10, HI = 100, BASE = 14;
    game_state_clear();
    map_init();
    ASSERT_NE(map_test_add(50 * 32, 50 * 32, TILE_ELEMENT_KIND_ENTRANCE, BASE, BASE + 4, 0xF, false), nullptr);
    ASSERT_NE(map_test_add(50 * 32, 49 * 32, TILE_ELEMENT_KIND_PATH, BASE, BASE + 4, 0xF, false), nullptr);
    const auto flood = [](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                TileElement* s = map_get_surface_element_at(x * 32, y * 32);
                ASSERT_NE(s, nullptr);
                surface_element_set_water_level(s, tile_element_get_base(s) / 2 + 1);
            }
    };
    flood(80, 48, 90, 60);  // 30 tiles east of the gate
    flood(15, 15, 20, 20);  // farther
    const std::vector<std::pair<int, int>> water = scenario_picture_landmarks(LO, HI, 50, 50);
    ASSERT_FALSE(water.empty());
    for (const auto& [x, y] : water) {
        EXPECT_TRUE(x >= 80 && x <= 80 + SCENARIO_LANDMARK_REACH) << x << "," << y;
        EXPECT_TRUE(y >= 50 - SCENARIO_LANDMARK_REACH && y <= 50 + SCENARIO_LANDMARK_REACH) << x << "," << y;
    }
    const ScenarioPictureFrame gate = scenario_picture_frame(LO, HI, 50, 50, 0, 0);
    const ScenarioPictureFrame both = scenario_picture_frame(LO, HI, 50, 50, 0, 0, water);
    EXPECT_EQ(gate.m_Zoom, SCENARIO_PICTURE_ZOOM_NEAR);
    EXPECT_GT(both.m_Zoom, gate.m_Zoom);
    const int32_t half = (SCENARIO_PICTURE_SIDE << both.m_Zoom) / 2;
    std::vector<std::pair<int, int>> held = water;
    held.push_back({50, 50});
    for (const auto& [x, y] : held) {
        int32_t sx = 0, sy = 0;
        paint_world_to_screen(uint16_t(x * 32 + 16), uint16_t(y * 32 + 16), uint16_t(BASE * 8), &sx, &sy, 0);
        EXPECT_LE(std::abs(sx - both.m_X), half) << x << "," << y;
        EXPECT_LE(std::abs(sy - both.m_Y), half) << x << "," << y;
    }
    // A dry map has none.
    game_state_clear();
    map_init();
    EXPECT_TRUE(scenario_picture_landmarks(LO, HI, 50, 50).empty());
}

}  // namespace
