/*
 * Saves parks, workspaces and quick dumps into a temporary folder, loads them through the editor
 * and checks the state that comes out. Saving and loading both consist of a begin call followed by
 * a step function that is run until it ends, and both work on the one global game state. Many
 * tests therefore overwrite a value between the save and the load, since only then does finding it
 * again show that it came from the file. Dumps are put together by a helper from the live state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "game/core/GameState.h"
#include "game/core/editor.h"
#include "game/core/editor_internal.h"
#include "game/core/finance.h"
#include "game/core/game_interface.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/core/window_update.h"
#include "game/files/file_codec.h"
#include "game/files/objects_reload.h"
#include "game/files/park_file.h"
#include "game/files/park_load.h"
#include "game/files/quick_dump.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/map/research.h"
#include "game/map/tile_element.h"
#include "game/peeps/guest_trail.h"
#include "game/rides/ride.h"
#include "game/rides/track_check.h"
#include "game/rides/track_data.h"
#include "tests/support/ParkFileFixtures.h"
#include "tests/support/TestParkBuilder.h"

namespace {

class EditorLoad : public TestParkTest {
protected:
    void SetUp() override {
        TestParkTest::SetUp();
        track_data_init_motion();  // the loaded trains are checked against it
        filer_set_search_path(FILER_PATH_DOCUMENTS, m_Documents.Path().c_str());
    }
    void TearDown() override {
        file_abort();
        TestParkTest::TearDown();
    }
    // True means that the begin call was accepted and the steps ended with 1. The error code is
    // dropped, so a failed save shows only as false.
    bool Save(const char* name) {
        if (!game_save_begin(name, FILER_PATH_DOCUMENTS))
            return false;
        int error = 0;
        return park_file_fixture_run(game_save_step, &error) == 1;
    }
    // Goes through the scenario saver, whose files keep the rides and the editor stage when they
    // are loaded again; a saved park loses its rides on the way into the editor.
    bool SaveWorkspace(const char* name) {
        if (!scenario_save_begin(name, FILER_PATH_DOCUMENTS, false, true))
            return false;
        int error = 0;
        return park_file_fixture_run(scenario_save_step, &error) == 1;
    }
    // Returns 0 for a finished load, -1 if the begin call refuses the file, and otherwise the
    // error code set by the step function. A missing file therefore gives -1 here and not its own
    // code.
    int Load(const char* name) {
        if (!editor_load_begin(name, FILER_PATH_DOCUMENTS))
            return -1;
        int error = 0;
        const int r = park_file_fixture_run(editor_load_step, &error);
        return r == 1 ? 0 : error;
    }
    // Visits each tile and follows its elements until null. The kind is compared before match is
    // called, so a match function can use accessors meant for that kind alone. Without a match
    // function all elements of the kind count.
    static int Count(int kind, bool (*match)(const TileElement*) = nullptr) {
        int n = 0;
        for (int y = 0; y < MAP_WORLD_SIZE; y += MAP_TILE_SIZE)
            for (int x = 0; x < MAP_WORLD_SIZE; x += MAP_TILE_SIZE)
                for (TileElement* e = map_get_first_element_at(x, y); e; e = map_next_element(e))
                    if (tile_element_get_kind(e) == kind && (!match || match(e)))
                        ++n;
        return n;
    }
    static int RidesInUse() {
        int n = 0;
        for (const Ride& r : g_GameState.m_Park.m_Rides)
            n += r.m_Type != RIDE_TYPE_NONE;
        return n;
    }
    // The fields are written directly, so the scrambled cash and the cash check have to be renewed
    // afterwards to agree with them.
    static void SetFinance(int32_t cash, uint8_t interest, int32_t loan, int32_t max_loan) {
        FinanceState& f = g_GameState.m_Park.m_Finance;
        f.m_Cash = cash;
        f.m_InterestRate = interest;
        f.m_Loan = loan;
        f.m_MaxLoan = max_loan;
        finance_rescramble_cash();
        finance_update_cash_check();
    }
    // Each test has its own fixture object and so its own folder: files of the same name in
    // different tests do not meet. The member outlives TearDown, which keeps the folder in place
    // until the filer's users are done.
    TempDir m_Documents;
};

// A path whose ride is 255 and which has no banner is a plain path and does not count as linked.
bool queue_linked(const TileElement* e) { return path_element_has_queue_banner(e) || path_element_get_ride(e) != 255; }
bool ride_entrance(const TileElement* e) {
    return entrance_element_get_entrance_kind(e) != ENTRANCE_KIND_PARK_ENTRANCE;
}

}  // namespace

TEST_F(EditorLoad, SavedParkBecomesAnUnnamedLandscapeWithoutRides) {
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Build());
    // These checks give the zeros after the load their meaning: the park must have track, linked
    // queue paths and sprites in use before it is saved.
    ASSERT_GT(Count(TILE_ELEMENT_KIND_TRACK), 0);
    ASSERT_GT(Count(TILE_ELEMENT_KIND_PATH, queue_linked), 0);
    ASSERT_LT(sprite_free_count(), SPRITE_SLOT_COUNT);  // the trains
    const int paths = Count(TILE_ELEMENT_KIND_PATH);
    ASSERT_TRUE(Save("park.sv6"));
    ASSERT_EQ(Load("park.sv6"), 0);
    EXPECT_EQ(RidesInUse(), 0);
    EXPECT_EQ(Count(TILE_ELEMENT_KIND_TRACK), 0);
    EXPECT_EQ(Count(TILE_ELEMENT_KIND_ENTRANCE, ride_entrance), 0);
    EXPECT_EQ(Count(TILE_ELEMENT_KIND_ENTRANCE), 3);  // the park entrance's three tiles
    // The paths themselves all stay; they lose only their banners and their ties to rides.
    EXPECT_EQ(Count(TILE_ELEMENT_KIND_PATH), paths);
    EXPECT_EQ(Count(TILE_ELEMENT_KIND_PATH, queue_linked), 0);
    EXPECT_EQ(sprite_free_count(), SPRITE_SLOT_COUNT);
    EXPECT_EQ(g_GameState.m_Park.m_GuestsInPark, 0);
    EXPECT_STREQ(park_file_info().m_Name, "Unnamed");
    EXPECT_EQ(park_file_info().m_Category, 4);
    EXPECT_STREQ(park_file_current_park_name(), "Unnamed");
    // The editor keeps the file name without its extension, although the park itself is now called
    // "Unnamed".
    EXPECT_STREQ(park_file_editor_file_name(), "park");
    EXPECT_EQ(editor_stage(), EDITOR_STAGE_LANDSCAPE);
    EXPECT_FALSE(g_GameState.m_Park.m_Head.m_Flags & PARK_FLAG_CONVERTED);
}

TEST_F(EditorLoad, WorkspaceKeepsItsRides) {
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Build());
    const int pieces = track_count_ride_pieces(builder.Park().m_Ride);
    g_GameState.m_Park.m_Mode.m_EditorStage = EDITOR_STAGE_TRACK_DESIGNER | EDITOR_STAGE_WORKSPACE_MARK;
    ASSERT_TRUE(SaveWorkspace("work.rd6"));
    // Another stage is set before the load, so the track designer stage found below must come from
    // the file. The workspace mark saved along with it is not part of what editor_stage returns.
    g_GameState.m_Park.m_Mode.m_EditorStage = EDITOR_STAGE_OBJECT_SELECTION;
    ASSERT_EQ(Load("work.rd6"), 0);
    EXPECT_EQ(RidesInUse(), 1);
    EXPECT_EQ(track_count_ride_pieces(builder.Park().m_Ride), pieces);
    EXPECT_GT(Count(TILE_ELEMENT_KIND_ENTRANCE, ride_entrance), 0);
    EXPECT_EQ(editor_stage(), EDITOR_STAGE_TRACK_DESIGNER);
}

TEST_F(EditorLoad, TheScenarioCategoryRoundTrips) {
    TestParkBuilder builder(m_Resources.Path());
    ASSERT_TRUE(builder.Build());
    g_GameState.m_Park.m_Mode.m_EditorStage = EDITOR_STAGE_OBJECTIVE | EDITOR_STAGE_WORKSPACE_MARK;
    g_EditorSession.m_Category = 2;
    ASSERT_TRUE(SaveWorkspace("work.rd6"));
    // The session's category is changed after the save, so the 2 below has to come from the file.
    g_EditorSession.m_Category = EDITOR_SCENARIO_CATEGORY_OTHER;
    ASSERT_EQ(Load("work.rd6"), 0);
    EXPECT_EQ(park_file_info().m_Category, 2);
    EXPECT_EQ(editor_scenario_category(), 2);
    // A saved park has none: "other".
    ASSERT_TRUE(Save("park.sv6"));
    // The session still holds 2 from the load before, so this also shows that loading a park
    // replaces an old category.
    ASSERT_EQ(Load("park.sv6"), 0);
    EXPECT_EQ(editor_scenario_category(), EDITOR_SCENARIO_CATEGORY_OTHER);
}

TEST_F(EditorLoad, SavedParkSettingsComeIntoTheEditorsRanges) {
    struct Case {
        int32_t m_Cash, m_Loan, m_MaxLoan;
        uint8_t m_Interest;
        int32_t m_WantCash, m_WantLoan, m_WantMaxLoan;
        uint8_t m_WantInterest;
    };
    // Cash is capped at 100000, loan and maximum loan at 50000000, and interest is kept within 5
    // to 80. In the first row 250000 becomes 100000 and interest 3 becomes 5; in the second 90
    // becomes 80; in the third both loans are cut, while cash exactly at the cap stays.
    const Case cases[] = {
        {250000, 0, 0, 3, 100000, 0, 0, 5},
        {50000, 1000, 2000, 90, 50000, 1000, 2000, 80},
        {100000, 60000000, 70000000, 40, 100000, 50000000, 50000000, 40},
    };
    for (const Case& c : cases) {
        SetFinance(c.m_Cash, c.m_Interest, c.m_Loan, c.m_MaxLoan);
        ASSERT_TRUE(Save("money.sv6"));
        ASSERT_EQ(Load("money.sv6"), 0);
        const FinanceState& f = g_GameState.m_Park.m_Finance;
        EXPECT_EQ(f.m_Cash, c.m_WantCash) << c.m_Cash;
        EXPECT_EQ(f.m_Loan, c.m_WantLoan);
        EXPECT_EQ(f.m_MaxLoan, c.m_WantMaxLoan);
        EXPECT_EQ(f.m_InterestRate, c.m_WantInterest);
        EXPECT_EQ(finance_get_cash(), c.m_WantCash);
    }
}

TEST_F(EditorLoad, DamagedFilesFailWithTheirCodes) {
    // The step function is called directly because Load would return -1 after the refused begin
    // and hide the -2 that the step reports.
    EXPECT_EQ(editor_load_begin("missing.sv6", FILER_PATH_DOCUMENTS), 0);
    int percent = 0;
    int error = 0;
    EXPECT_EQ(editor_load_step(&percent, &error), 0);
    EXPECT_EQ(error, -2);
    ASSERT_TRUE(Save("good.sv6"));
    std::string bytes = read_file(m_Documents.File("good.sv6"));
    // One changed byte under the old checksum gives 252. With the checksum set anew the byte is
    // still wrong, so the load must fail again, and there any nonzero result will do.
    bytes[40] = char(bytes[40] ^ 0x55);
    ASSERT_TRUE(m_Documents.Write("bad.sv6", bytes));
    EXPECT_EQ(Load("bad.sv6"), 252);
    park_file_fixture_set_checksum(bytes, 0);
    ASSERT_TRUE(m_Documents.Write("bad.sv6", bytes));
    EXPECT_NE(Load("bad.sv6"), 0);
}

TEST_F(EditorLoad, ObjectRefreshUsesAValidCache) {
    // A negative number leaves the count of the first round unchecked; the second round must end
    // in exactly 9 calls.
    for (const int calls : {-1, 9}) {  // a rebuild first, then the cache it wrote
        objects_reload_begin();
        int n = 1;
        int percent = 0;
        int error = 1;
        // n starts at 1 and grows after each unfinished step, so it ends as the number of calls
        // made. The limit stops a reload that never finishes, and error starts at 1 so that a 0
        // must have been written by the step.
        while (!objects_reload_step(&percent, &error) && n < 100000)
            ++n;
        if (calls > 0) {
            EXPECT_EQ(n, calls);
        }
        EXPECT_EQ(percent, 100);
        EXPECT_EQ(error, 0);
    }
}

// Without the large-sprite flag the short form is restored (5,000 more free slots); with
// it all 15,000 slots are read as they are.
TEST_F(EditorLoad, LargeSpriteFlagKeepsItsSlots) {
    // The plain pool has to come first, since nothing in the loop takes the extension back.
    for (const bool large : {false, true}) {
        if (large)
            sprite_pool_extend();
        // Counted after the extension, because this is the number the load has to restore.
        const uint16_t free_before = sprite_free_count();
        g_GameState.m_Park.m_Mode.m_EditorStage = EDITOR_STAGE_LANDSCAPE | EDITOR_STAGE_WORKSPACE_MARK;
        ASSERT_TRUE(SaveWorkspace("sprites.rd6"));
        ASSERT_EQ(Load("sprites.rd6"), 0) << large;
        EXPECT_EQ(sprite_pool_is_extended(), large);
        EXPECT_EQ(sprite_free_count(), free_before) << large;
    }
}

namespace {

// The encoder is given the length of out so far, so chunks must be added to the file's string in
// their final order.
void add_chunk(std::string& out, const void* data, uint32_t length) {
    std::vector<uint8_t> chunk;
    file_chunk_encode(FILE_CHUNK_RLE, static_cast<const uint8_t*>(data), length, uint32_t(out.size()), chunk);
    out.append(chunk.begin(), chunk.end());
}

// A quick-resume dump of the current park in the dump's layout: its head, the object
// table, date, map, sprite and state block, and the trail store in pieces.
std::string dump_of_current_park() {
    std::string out(140, '\0');
    const std::vector<uint8_t> table(PLUGIN_TABLE_CHUNK_BYTES, 0xFF);
    add_chunk(out, table.data(), uint32_t(table.size()));
    add_chunk(out, &g_GameState.m_Date, PARK_FILE_DATE_BYTES);
    add_chunk(out, g_GameState.m_Elements, PARK_FILE_MAP_MAX_BYTES);
    // Copies a fixed number of bytes from m_StateWord onwards, across the members that follow it,
    // and so depends on the layout of GameState. The finance values and the editor stage travel in
    // this block.
    add_chunk(out, &g_GameState.m_StateWord, PARK_FILE_STATE_BYTES);
    // The last piece holds what remains: a store of 300000 bytes would give two pieces of 131072
    // and one of 37856.
    for (uint32_t done = 0; done < GUEST_TRAIL_STORE_BYTES; done += 131072)
        add_chunk(out, guest_trail_store() + done, std::min<uint32_t>(131072, GUEST_TRAIL_STORE_BYTES - done));
    return out;
}

}  // namespace

TEST_F(EditorLoad, DumpOpensWithItsStateAndTrails) {
    research_list_set_empty();
    SetFinance(76543, 7, 1000, 2000);
    // The whole store is set: what earlier tests left past the first 4 KiB must not count.
    std::memset(guest_trail_store(), 0, GUEST_TRAIL_STORE_BYTES);
    std::memset(guest_trail_store(), 0x3C, 4096);
    ASSERT_TRUE(m_Documents.Write("auto.qds", dump_of_current_park()));
    // Cash and trail bytes are spoiled once the dump is written, so the load has to bring both
    // back.
    SetFinance(5, 5, 0, 0);
    std::memset(guest_trail_store(), 0, 4096);
    ASSERT_EQ(Load("auto.qds"), 0);
    EXPECT_EQ(g_GameState.m_Park.m_Finance.m_Cash, 76543);
    // Byte 4095 is the last one filled and 4096 the first left at 0, so the pair catches a trail
    // store that comes back shifted.
    EXPECT_EQ(guest_trail_store()[4095], 0x3C);
    EXPECT_EQ(guest_trail_store()[4096], 0);
}

// A dump carries no info record: the stage it was written in is its state's. A resume starts
// with the info this run began with (stage 0), and the track designer killed at its ride stage
// came back at an object selection that was never begun, empty.
TEST_F(EditorLoad, DumpResumesTheStageItWasWrittenIn) {
    for (const uint8_t stage : {EDITOR_STAGE_TRACK_DESIGNER, EDITOR_STAGE_LANDSCAPE, EDITOR_STAGE_OBJECTIVE}) {
        SCOPED_TRACE(int(stage));
        editor_set_stage(stage);
        ASSERT_TRUE(m_Documents.Write("auto.qds", dump_of_current_park()));
        // The live stage and the info record both say object selection before the load, so the
        // stage checked below can only come from the dump.
        editor_set_stage(EDITOR_STAGE_OBJECT_SELECTION);
        park_file_info().m_Stage = EDITOR_STAGE_OBJECT_SELECTION;
        ASSERT_EQ(Load("auto.qds"), 0);
        EXPECT_EQ(editor_stage(), stage);
    }
}

// The savers store the main view with the file, as the quick dump does: a landscape or park
// saved without it came back into the editor centred on a screen point of 0, 0, the map's
// corner.
TEST_F(EditorLoad, SavesKeepTheMainViewForTheLoad) {
    for (const char* name : {"park.sv6", "work.sc6"}) {
        SCOPED_TRACE(name);
        // The saver is chosen by characters 5 and 6, "sv" in park.sv6 and "sc" in work.sc6. This
        // relies on base names of four letters.
        const bool park = name[5] == 's' && name[6] == 'v';
        ViewDrawingArea area;
        area.m_Left = 1200;
        area.m_Top = 640;
        area.m_Width = 1024;
        area.m_Height = 768;
        area.m_Zoom = 0;
        view_cache_set(0, &area);
        // The saved view is blanked twice: here, so that the save must take it from view 0, and
        // again before the load, so that it must come from the file.
        g_GameState.m_Park.m_SavedView = ParkSavedView{};
        ASSERT_TRUE(park ? Save(name) : SaveWorkspace(name));
        g_GameState.m_Park.m_SavedView = ParkSavedView{};
        ASSERT_EQ(Load(name), 0);
        // The position kept is the centre of the view: 1200 + 1024 / 2 = 1712 and 640 + 768 / 2 =
        // 1024.
        EXPECT_EQ(g_GameState.m_Park.m_SavedView.m_X, 1200 + 512);
        EXPECT_EQ(g_GameState.m_Park.m_SavedView.m_Y, 640 + 384);
        // The editor back from a save, with no file loaded before, reads the old zoom.
        g_GameState.m_Park.m_SavedView.m_OldZoom = 2;
        // The 2 set above differs from the zoom 0 of view 0, so the comparison below depends on
        // the save writing the old zoom afresh.
        ASSERT_TRUE(park ? Save(name) : SaveWorkspace(name));
        file_set_loaded_version(0);
        EXPECT_EQ(game_saved_view_position().m_ZoomLevel, game_main_view_capture().m_ZoomLevel);
        view_cache_set(0, nullptr);
    }
}
