// The editor's stages, settings, lists and invention records.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/core/GameState.h"
#include "game/core/editor.h"
#include "game/core/editor_internal.h"
#include "game/core/game_memory.h"
#include "game/core/park.h"
#include "game/core/park_start.h"
#include "game/core/sprite.h"
#include "game/map/map.h"
#include "game/map/research.h"
#include "game/map/tile_element.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ParkTestSupport.h"

namespace {

// Both the script and the record of recording_trace: a test sets m_Result and m_Found, and the
// function fills in m_Calls and m_LastFlags. The defaults describe a path that passes the set-up
// check.
struct TraceReply {
    int16_t m_Result = 0;
    bool m_Found = true;
    int m_Calls = 0;
    uint8_t m_LastFlags = 0;
};
// Global because the trace hook is a plain function and cannot carry state of its own.
TraceReply s_Trace;

// Takes the place of the entrance path trace. It ignores the position and gives the scripted
// answer, so the tests need no real paths on the map.
int16_t recording_trace(int, int, int, int, uint8_t flags, bool* found) {
    ++s_Trace.m_Calls;
    s_Trace.m_LastFlags = flags;
    *found = s_Trace.m_Found;
    return s_Trace.m_Result;
}

// Shared by the stage, value and invention tests through the aliases below. Each test starts in
// the scenario editor at object selection, with the trace hook scripted, and TearDown puts the
// hook and the mode flags back before the base fixture goes.
struct EditorTest : ParkTest {
    void SetUp() override {
        ParkTest::SetUp();
        cGame_Utils_Memory::Create();
        park_reset_spawns_and_flags();
        game_mode_set_editor_flags(EDITOR_MODE_SCENARIO_EDITOR);
        editor_reset_state();
        editor_set_stage(EDITOR_STAGE_OBJECT_SELECTION);
        s_Trace = {};
        editor_set_entrance_trace(recording_trace);
        // Each loaded text reads as T and its id, so an expected string such as T3182 shows which
        // message the editor chose.
        park_test_load_texts({3180, 3182, 3253, 3254, 3255, 3257, 3259, 3269, 3270, 3332, 3333, 3334, 3335, 3336, 3337,
                              2290, 2398, 2403});
    }
    void TearDown() override {
        editor_reset_state();
        editor_set_entrance_trace(nullptr);
        game_mode_set_editor_flags(0);
        cGame_Utils_Memory::Destroy();
        ParkTest::TearDown();
    }

    // Returns the live global state, so a write through it is seen by the editor at once.
    static ParkState& park() { return g_GameState.m_Park; }

    // A park that passes the set-up check: one owned tile, one entrance, one spawn.
    static void ready_park() {
        // The one owned tile. The case without land sets this same tile back to 0, so both places
        // must name the same position.
        TileElement* surface = map_get_surface_element_at(64 * 32, 64 * 32);
        surface_element_set_ownership(surface, 0x20);
        park().m_Head.m_Entrances[0] = {64 * 32, 64 * 32, 112, 0, 0};
        map_set_spawn_point(0, 40, 40, 2, 0);
    }
};

using EditorStages = EditorTest;
using EditorValues = EditorTest;
using EditorInventions = EditorTest;

// ---- Stages -------------------------------------------------------------------------------------

TEST_F(EditorStages, InvalidSelectionGivesTitleAndReason) {
    // An empty object selection fails the check. The error holds the title and the reason on two
    // lines, and the stage does not move.
    EXPECT_EQ(editor_stage_next(), 0);
    EXPECT_FALSE(editor_valid());
    EXPECT_STREQ(editor_error_text(), "T3182\nT3180");
    EXPECT_EQ(editor_stage(), EDITOR_STAGE_OBJECT_SELECTION);
}

// Starts each case from a park that passes and takes away one thing, so the reason in the second
// line can only come from that. The title T3333 is the same for every refusal.
TEST_F(EditorStages, SetUpCheckReasons) {
    struct Case {
        const char* m_Name;
        bool m_Land, m_Entrance, m_Spawn;
        int16_t m_Trace;
        bool m_Found;
        const char* m_Error;  // null: the step goes on
    };
    const Case cases[] = {
        {"no land", false, true, true, 0, true, "T3333\nT3335"},
        {"no entrance", true, false, true, 0, true, "T3333\nT3334"},
        {"no spawn", true, true, false, 0, true, "T3333\nT3332"},
        {"path leaves", true, true, true, -1, true, "T3333\nT3336"},
        {"no path", true, true, true, -1, false, "T3333\nT3337"},
        {"ready", true, true, true, 0, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Clears the call count too, so the 2 expected in the ready case belongs to this round
        // alone.
        s_Trace = {};
        // Rebuilds whatever the previous case removed.
        ready_park();
        if (!c.m_Land)
            surface_element_set_ownership(map_get_surface_element_at(64 * 32, 64 * 32), 0);
        if (!c.m_Entrance)
            park().m_Head.m_Entrances[0].m_X = PARK_ENTRANCE_NONE;
        if (!c.m_Spawn)
            map_clear_spawn_point(0);
        s_Trace.m_Result = c.m_Trace;
        // A result of -1 has two readings: with found true it gives T3336, with found false T3337.
        s_Trace.m_Found = c.m_Found;
        editor_set_stage(EDITOR_STAGE_LANDSCAPE);
        const int moved = editor_stage_next();
        if (c.m_Error) {
            EXPECT_EQ(moved, 0);
            EXPECT_STREQ(editor_error_text(), c.m_Error);
            EXPECT_EQ(editor_stage(), EDITOR_STAGE_LANDSCAPE);
        } else {
            EXPECT_EQ(moved, 1);
            EXPECT_TRUE(editor_valid());
            EXPECT_EQ(editor_stage(), EDITOR_STAGE_INVENTIONS);
            EXPECT_EQ(s_Trace.m_Calls, 2);  // checked, then the ownership under the paths cleared
            // Only the last call's flags are kept, so this is the clearing run and not the check
            // before it.
            EXPECT_EQ(s_Trace.m_LastFlags, 0x20);
        }
    }
}

// These steps ask for no ready park: each moves on by one, and the save stage is the end of the
// line.
TEST_F(EditorStages, ForwardStepsThroughTheLaterStages) {
    struct Case {
        uint8_t m_From, m_To;
    };
    for (const Case c : {Case{2, 3}, Case{3, 4}, Case{4, 5}}) {
        editor_set_stage(c.m_From);
        // The cast makes a failure print the stage as a number; a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(editor_stage_next(), 1) << int(c.m_From);
        EXPECT_EQ(editor_stage(), c.m_To);
    }
    editor_set_stage(EDITOR_STAGE_SAVE);
    EXPECT_EQ(editor_stage_next(), 0);
}

// A park in use or converted blocks the way back from the middle stages tested here, but not from
// stage 5. The designer and the object-only editor go straight to stage 0, and stage 0 itself has
// nothing before it.
TEST_F(EditorStages, BackStepPermissions) {
    struct Case {
        const char* m_Name;
        uint8_t m_Flags;
        uint8_t m_Stage;
        bool m_InUse;      // a sprite taken
        bool m_Converted;  // park flag 18
        int m_Expected;    // -1: refused
    };
    const Case cases[] = {
        {"empty park", EDITOR_MODE_SCENARIO_EDITOR, 3, false, false, 2},
        {"inventions to landscape", EDITOR_MODE_SCENARIO_EDITOR, 2, false, false, 1},
        {"landscape to objects", EDITOR_MODE_SCENARIO_EDITOR, 1, false, false, 0},
        {"park in use", EDITOR_MODE_SCENARIO_EDITOR, 3, true, false, -1},
        {"converted park", EDITOR_MODE_SCENARIO_EDITOR, 4, false, true, -1},
        {"save stage always", EDITOR_MODE_SCENARIO_EDITOR, 5, true, true, 4},
        {"object stage", EDITOR_MODE_SCENARIO_EDITOR, 0, false, false, -1},
        {"designer", EDITOR_MODE_TRACK_DESIGNER, 6, true, true, 0},
        {"object-only editor", EDITOR_MODE_WORKSPACE_6, 7, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // Empties the pool so that a sprite taken by an earlier case does not make this park count
        // as in use.
        sprite_pool_reset();
        if (c.m_InUse) {
            ASSERT_NE(sprite_allocate(0), nullptr);
        }
        game_mode_set_editor_flags(c.m_Flags);
        park().m_Head.m_Flags = c.m_Converted ? uint32_t(PARK_FLAG_CONVERTED) : 0u;
        editor_set_stage(c.m_Stage);
        EXPECT_EQ(editor_stage_back(), c.m_Expected >= 0 ? 1 : 0);
        // A refused step must leave the stage as it was set.
        EXPECT_EQ(editor_stage(), c.m_Expected >= 0 ? c.m_Expected : c.m_Stage);
    }
}

// Each way into the editor sets its own mode, stage, park file name and map size. The last row
// keeps the file name but not the map size: the row before it leaves 200, so the 150 is set by the
// start itself.
TEST_F(EditorStages, Starts) {
    struct Case {
        const char* m_Name;
        void (*m_Start)();
        uint8_t m_Flags;
        uint8_t m_Stage;
        const char* m_File;
        int m_MapSize;
    };
    const Case cases[] = {
        {"scenario", editor_new_scenario, EDITOR_MODE_SCENARIO_EDITOR, 0, "new scenario", 150},
        {"designer", editor_new_workspace, EDITOR_MODE_TRACK_DESIGNER, 6, "workspace", 200},
        {"workspace 7", editor_new_workspace2, EDITOR_MODE_WORKSPACE_7, 0, "workspace", 200},
        {"workspace 6", editor_new_workspace3, EDITOR_MODE_WORKSPACE_6, 0, "kept", 150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        // A known name put in first, so that a start which leaves the name alone can be told from
        // one that writes it.
        editor_set_park_file_name("kept");
        // Cleared so that the mode read afterwards is the one the start function set.
        game_mode_set_editor_flags(0);
        c.m_Start();
        EXPECT_EQ(g_EditorModeFlags, c.m_Flags);
        EXPECT_EQ(editor_stage(), c.m_Stage);
        EXPECT_STREQ(editor_park_file_name(), c.m_File);
        EXPECT_EQ(map_get_size(), c.m_MapSize);
        EXPECT_TRUE(editor_valid());
    }
    EXPECT_EQ(editor_scenario_category(), EDITOR_SCENARIO_CATEGORY_OTHER);
}

// Converting a saved park keeps the no-money flag and adds its scenario form, drops the name input
// flag, stores the objective in the session and empties the park of people. The second half runs
// the same call on a park without those flags.
TEST_F(EditorStages, SavedParkBecomesAScenario) {
    park().m_Head.m_Flags = PARK_FLAG_CONVERTED | PARK_FLAG_NO_MONEY | PARK_FLAG_SCENARIO_COMPLETE_NAME_INPUT;
    park().m_ObjectiveType = 6;
    park().m_ObjectiveGuests = 1800;
    SpriteRecord* guest = sprite_allocate(0);
    ASSERT_NE(guest, nullptr);
    // The kind marks the sprite as a person, which the conversion removes; the full free count
    // below shows that its slot came back.
    guest->m_Kind = SPRITE_KIND_PERSON;
    editor_convert_loaded_game(true);
    const uint32_t flags = park().m_Head.m_Flags;
    EXPECT_TRUE(flags & PARK_FLAG_NO_MONEY_SCENARIO);
    EXPECT_TRUE(flags & PARK_FLAG_NO_MONEY);
    EXPECT_FALSE(flags & PARK_FLAG_SCENARIO_COMPLETE_NAME_INPUT);
    EXPECT_EQ(g_EditorSession.m_SavedObjectiveType, 6);
    EXPECT_EQ(g_EditorSession.m_SavedObjectiveGuests, 1800);
    EXPECT_EQ(sprite_free_count(), SPRITE_SLOT_COUNT);  // people and vehicles removed
    EXPECT_TRUE(editor_new_scenario_marker());
    EXPECT_EQ(g_EditorModeFlags, EDITOR_MODE_SCENARIO_EDITOR);

    park().m_Head.m_Flags = 0;  // not a saved park: nothing converted
    editor_convert_loaded_game(true);
    // The first conversion left the marker set, so the second call has to turn it off, not just
    // leave it alone.
    EXPECT_FALSE(editor_new_scenario_marker());
    EXPECT_EQ(park().m_Head.m_Flags, 0u);
}

// The two file kinds act differently on the stage. The workspace kind adds a mark to it, which
// editor_clear_stage_flag takes off again; the finished kind replaces the stage, and clearing the
// flag does not bring the old one back.
TEST_F(EditorStages, FileKindAndStageFlag) {
    editor_set_stage(EDITOR_STAGE_SAVE);
    editor_set_file_kind(false, true);
    EXPECT_EQ(editor_stage(), EDITOR_STAGE_SAVE | EDITOR_STAGE_WORKSPACE_MARK);
    // The stage is remembered without the mark.
    EXPECT_EQ(g_EditorSession.m_RememberedStage, EDITOR_STAGE_SAVE);
    editor_clear_stage_flag();
    EXPECT_EQ(editor_stage(), EDITOR_STAGE_SAVE);
    editor_set_file_kind(true, false);
    EXPECT_EQ(editor_stage(), EDITOR_STAGE_FINISHED);
    editor_clear_stage_flag();
    EXPECT_EQ(editor_stage(), EDITOR_STAGE_FINISHED);
    editor_prepare_load();
    EXPECT_EQ(editor_stage(), EDITOR_STAGE_LANDSCAPE);
}

// Whichever of the two kinds was set, the stage from before the save returns. With neither kind
// set there is nothing to undo and the stage stays as it is.
TEST_F(EditorStages, AfterASaveTheStageBeforeItComesBack) {
    for (bool finished : {false, true}) {
        editor_set_stage(EDITOR_STAGE_SAVE);
        // Exactly one of the two arguments is true in each round.
        editor_set_file_kind(finished, !finished);
        editor_restore_stage_after_save();
        EXPECT_EQ(editor_stage(), EDITOR_STAGE_SAVE) << finished;
    }
    editor_set_stage(EDITOR_STAGE_LANDSCAPE);
    editor_set_file_kind(false, false);
    editor_restore_stage_after_save();
    EXPECT_EQ(editor_stage(), EDITOR_STAGE_LANDSCAPE);
}

// ---- Values -------------------------------------------------------------------------------------

TEST_F(EditorValues, ValueClamping) {
    // Each row sends a value to a setting id. A value out of range is not dropped: the nearest
    // limit is stored, the call returns 0 and the error names the limit that was hit. For id 5, 81
    // is stored as 80 and 4 as 5, each with its own text.
    struct Case {
        int m_Id;
        int32_t m_Value;
        int32_t m_Stored;
        const char* m_Error;  // null: accepted
    };
    const Case cases[] = {
        {2, 150000, 100000, "T3253"}, {2, -1, 0, "T3254"},
        {2, 0, 0, nullptr},           {4, 60000000, 50000000, "T3257"},
        {5, 81, 80, "T3259"},         {5, 4, 5, "T3260"},
        {8, 99, 100, "T3270"},        {9, 253, 252, "T3269"},
        {10, 20, 40, "T3270"},        {20, 1000, 1000, nullptr},
        {18, 49, 50, "T3270"},
    };
    // Reads back the park field that each id writes; id 20, the entrance fee, falls to the
    // default. The casts give all the returns one type, which a lambda with a deduced return type
    // needs.
    auto stored = [](int id) {
        const ParkState& p = g_GameState.m_Park;
        switch (id) {
        case 2: return p.m_Finance.m_Cash;
        case 4: return p.m_Finance.m_MaxLoan;
        case 5: return int32_t(p.m_Finance.m_InterestRate);
        case 8: return int32_t(p.m_GuestValues.m_NewGuestCash);
        case 9: return int32_t(p.m_GuestValues.m_NewGuestHappiness);
        case 10: return int32_t(p.m_GuestValues.m_NewGuestHunger);
        case 18: return int32_t(p.m_Head.m_LandPrice);
        default: return int32_t(p.m_Head.m_EntranceFee);
        }
    };
    // Loaded again because the fixture's list lacks 3260, the lower-limit text for id 5.
    park_test_load_texts({3253, 3254, 3257, 3259, 3260, 3269, 3270});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Id);
        EXPECT_EQ(editor_adjust_value(c.m_Id, c.m_Value), c.m_Error ? 0 : 1);
        EXPECT_EQ(stored(c.m_Id), c.m_Stored);
        if (c.m_Error)
            EXPECT_STREQ(editor_error_text(), c.m_Error);
        else
            EXPECT_TRUE(editor_valid());
    }
    // Changing the cash through the editor must keep the finance check in step, or it would fail
    // here.
    EXPECT_TRUE(finance_cash_check_ok());
}

// A loan above the maximum is not cut to 200000; the maximum is raised to 300000 with it, and the
// call still counts as accepted.
TEST_F(EditorValues, LoanAboveMaximumRaisesTheMaximum) {
    park().m_Finance.m_MaxLoan = 200000;
    EXPECT_EQ(editor_adjust_value(3, 300000), 1);
    EXPECT_EQ(park().m_Finance.m_Loan, 300000);
    EXPECT_EQ(park().m_Finance.m_MaxLoan, 300000);
    EXPECT_TRUE(finance_cash_check_ok());
}

// The HUD record and the editor's own field table differ on purpose here: for field 10 the HUD
// shows a minimum of 20, while the editor clamps to 40, as the row that sends 20 in ValueClamping
// shows. Field 9 has 40 in the HUD as well.
TEST_F(EditorValues, HudShowsTwentyForHungerAndThirst) {
    sync_game_flags_to_hud();
    const EditorHudRecord& h = editor_hud_record();
    EXPECT_EQ(h.m_Fields[10].m_Minimum, 20);
    EXPECT_EQ(h.m_Fields[11].m_Minimum, 20);
    EXPECT_EQ(h.m_Fields[9].m_Minimum, 40);
    EXPECT_EQ(editor_field(10).m_Minimum, 40);
    EXPECT_EQ(h.m_MapSize, map_get_size());
}

// Turning one switch on clears the flag of the other, so both are never set together here. Turning
// 6 off sets nothing in its place, so having neither is allowed.
TEST_F(EditorValues, SwitchesSixAndSevenClearEachOther) {
    editor_adjust_bool(6, true);
    EXPECT_TRUE(park().m_Head.m_Flags & PARK_FLAG_PREF_LESS_INTENSE_RIDES);
    editor_adjust_bool(7, true);
    EXPECT_TRUE(park().m_Head.m_Flags & PARK_FLAG_PREF_MORE_INTENSE_RIDES);
    EXPECT_FALSE(park().m_Head.m_Flags & PARK_FLAG_PREF_LESS_INTENSE_RIDES);
    editor_adjust_bool(6, true);
    EXPECT_FALSE(park().m_Head.m_Flags & PARK_FLAG_PREF_MORE_INTENSE_RIDES);
    editor_adjust_bool(6, false);
    EXPECT_FALSE(park().m_Head.m_Flags & (PARK_FLAG_PREF_LESS_INTENSE_RIDES | PARK_FLAG_PREF_MORE_INTENSE_RIDES));
}

// The objective window's brand toggle sends switch 21: known, and no park flag changes with
// it; an id no switch has is still logged.
TEST_F(EditorValues, TheBrandSwitchIsKnownAndChangesNoFlag) {
    const uint32_t flags = park().m_Head.m_Flags;
    // Opened before the first switch is sent, so that it covers every call below.
    LogCapture log;
    for (bool on : {true, false}) {
        EXPECT_EQ(editor_adjust_bool(EDITOR_SETTING_BRAND, on), 1);
        EXPECT_EQ(park().m_Head.m_Flags, flags) << on;
    }
    // Has to come before switch 30 is sent, because that one puts this same line into the same
    // log.
    EXPECT_FALSE(log.Contains("Editor handle Editor_Adjust_BOOL"));
    // An unknown id also returns 1 and leaves the flags alone, so the log line is the only thing
    // that tells it from a known one.
    EXPECT_EQ(editor_adjust_bool(30, true), 1);
    EXPECT_EQ(park().m_Head.m_Flags, flags);
    EXPECT_TRUE(log.Contains("Editor handle Editor_Adjust_BOOL"));
}

// Option 0 makes entry free and sets the fee to 0; option 1 takes the flag off and sets the fee to
// 100, not to what it was before.
TEST_F(EditorValues, EntryPriceMenu) {
    editor_adjust_menu_option(17, 0);
    EXPECT_TRUE(park().m_Head.m_Flags & PARK_FLAG_FREE_PARK_ENTRY);
    EXPECT_EQ(park().m_Head.m_EntranceFee, 0);
    // The selection is brought up to date when the lists are filled. The second half gets the same
    // effect from sync_game_flags_to_hud.
    editor_fill_options_lists();
    EXPECT_EQ(editor_entry_choice_list().m_Selected, 0);
    editor_adjust_menu_option(17, 1);
    EXPECT_FALSE(park().m_Head.m_Flags & PARK_FLAG_FREE_PARK_ENTRY);
    EXPECT_EQ(park().m_Head.m_EntranceFee, 100);
    sync_game_flags_to_hud();
    EXPECT_EQ(editor_entry_choice_list().m_Selected, 1);
    EXPECT_EQ(editor_hud_record().m_EntryChoice, 1);
}

// The objectives on offer depend on the money and entry flags: 7 with money, 8 when entry is free
// too, 5 without money. A type that is not on offer is replaced while the list is filled: 7
// becomes 1 with 1500 guests, and 2 becomes 6 with 2000.
TEST_F(EditorValues, ObjectiveListsAndFallbacks) {
    struct Case {
        const char* m_Name;
        uint32_t m_Flags;
        uint8_t m_Type;
        int m_Entries;
        uint8_t m_ResultType;
        uint16_t m_Guests;
    };
    const Case cases[] = {
        {"with money", 0, 2, 7, 2, 0},
        {"with money, free entry", PARK_FLAG_FREE_PARK_ENTRY, 7, 8, 7, 0},
        {"ride income needs free entry", 0, 7, 7, 1, 1500},
        {"without money", PARK_FLAG_NO_MONEY_SCENARIO, 9, 5, 9, 0},
        {"without money falls back", PARK_FLAG_NO_MONEY_SCENARIO, 2, 5, 6, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        park().m_Head.m_Flags = c.m_Flags;
        park().m_ObjectiveType = c.m_Type;
        // Zeroed so that a guest count seen afterwards comes from the fallback.
        park().m_ObjectiveGuests = 0;
        park().m_ObjectiveMoney = 600000;
        editor_fill_objective_lists();
        EXPECT_EQ(editor_objective_list().m_Count, c.m_Entries);
        EXPECT_EQ(park().m_ObjectiveType, c.m_ResultType);
        const DropdownList& list = editor_objective_list();
        // The selected entry must follow a replaced type, not the one that was asked for.
        EXPECT_EQ(list.m_Entries[list.m_Selected].m_Value, c.m_ResultType);
        // A 0 in the row means that the guest count is not checked.
        if (c.m_Guests) {
            EXPECT_EQ(park().m_ObjectiveGuests, c.m_Guests);
        }
    }
}

TEST_F(EditorValues, ObjectiveMenuFillsTheFields) {
    park().m_ObjectiveType = 1;
    editor_fill_objective_lists();
    const DropdownList& list = editor_objective_list();
    // The menu takes a position in the list, not a type, and positions depend on what is on offer,
    // so the entry for type 2 is searched for. If it is missing, the -1 stops the test before it
    // is used as an index.
    int entry = -1;
    for (int i = 0; i < list.m_Count; ++i)
        if (list.m_Entries[i].m_Value == 2)
            entry = i;
    ASSERT_GE(entry, 0);
    park().m_ObjectiveMoney = 5;  // outside type 2's range: the default
    editor_adjust_menu_option(21, entry);
    EXPECT_EQ(park().m_ObjectiveType, 2);
    EXPECT_EQ(park().m_ObjectiveMoney, 500000);
    // Type 2 asks for an amount and a number of years, so the first value field is hidden.
    EXPECT_EQ(editor_objective_fields().m_ShowValue2, 1);
    EXPECT_EQ(editor_objective_fields().m_ShowYears, 1);
    EXPECT_EQ(editor_objective_fields().m_ShowValue1, 0);
    // Above the type's upper limit: 20000000 is stored and the call reports 0, as in
    // ValueClamping.
    EXPECT_EQ(editor_adjust_value(23, 30000000), 0);
    EXPECT_EQ(park().m_ObjectiveMoney, 20000000);
}

// A scenario name is also taken as the park file name, except when it is the default name in any
// mix of case or is empty; an empty one becomes the default. Braces and control characters are
// dropped first, so the last row ends as Ab in both places.
TEST_F(EditorValues, ScenarioNameAndFileName) {
    struct Case {
        const char* m_Text;
        const char* m_Name;
        const char* m_File;
    };
    const Case cases[] = {
        {"Hill Park", "Hill Park", "Hill Park"},
        {"NEW SCENARIO", "NEW SCENARIO", "kept"},
        {"New sCenario", "New sCenario", "kept"},
        {"", "New Scenario", "kept"},
        {"A{b}\x17", "Ab", "Ab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Text);
        // Shows whether the name was passed on: a file name still reading "kept" was not touched.
        editor_set_park_file_name("kept");
        EXPECT_EQ(editor_adjust_string(27, c.m_Text), 1);
        EXPECT_STREQ(park().m_ScenarioName, c.m_Name);
        EXPECT_STREQ(editor_park_file_name(), c.m_File);
    }
}

// Without its braces the text is empty. Unlike the scenario name, the park name has no default to
// fall back on, so the call returns 0 with an error.
TEST_F(EditorValues, EmptyParkNameIsRefused) {
    park_test_load_texts({1716});
    EXPECT_EQ(editor_adjust_string(26, "{}"), 0);
    EXPECT_STREQ(editor_error_text(), "T1716");
}

// Title and reason are cut separately, each to EDITOR_ERROR_PART_BYTES, so a long title of 400
// bytes cannot push the reason out of the message.
TEST_F(EditorStages, ErrorBufferPartsAreBounded) {
    // Removes the short texts loaded by the fixture before the long ones take over the same ids.
    game_text_unload_language();
    const std::string file = make_language_file({{3182, std::string(400, 'a')}, {3180, std::string(400, 'b')}});
    load_language_file_bytes(file.data(), file.size());
    editor_fail(3182, 3180);
    const std::string text = editor_error_text();
    EXPECT_EQ(text, std::string(EDITOR_ERROR_PART_BYTES, 'a') + "\n" + std::string(EDITOR_ERROR_PART_BYTES, 'b'));
}

// ---- Inventions ---------------------------------------------------------------------------------

TEST_F(EditorInventions, InventionRecordsAndDividers) {
    research_list_set_empty();
    ASSERT_TRUE(research_insert_invented(RESEARCH_ITEM_DEFAULT_GROUP | 3, RESEARCH_CATEGORY_SCENERY));
    ASSERT_TRUE(research_insert_uninvented(4, RESEARCH_CATEGORY_SCENERY));
    ASSERT_TRUE(research_insert_uninvented(5, RESEARCH_CATEGORY_SCENERY));
    // The records are built from the research list, so this must follow the inserts.
    build_invention_list();
    // item 3, divider, item 4, item 5, end of research
    ASSERT_EQ(editor_invention_count(), 5);
    // The dividers are records too: one researched item, two unresearched ones and two dividers
    // make up the count of 5.
    EXPECT_EQ(editor_invention_divider(), 1);
    EXPECT_EQ(editor_invention_researched_count(), 1);
    EXPECT_EQ(editor_invention_unresearched_count(), 2);
    // Item 3 was inserted with the default group flag, which makes it always researched and,
    // further down, impossible to move.
    EXPECT_EQ(editor_invention_record(0)->m_AlwaysResearched, 1);
    EXPECT_EQ(editor_invention_record(1)->m_Divider, 1);
    EXPECT_STREQ(editor_invention_record(1)->m_Name, "T2290");
    // The end of the list is also a divider record; one step past it gives null.
    EXPECT_EQ(editor_invention_record(4)->m_Divider, 1);
    EXPECT_EQ(editor_invention_record(5), nullptr);

    editor_move_invention(0, 3);  // flagged: stays
    EXPECT_EQ(uint32_t(research_list_item(0)), RESEARCH_ITEM_DEFAULT_GROUP | 3);
    // Moves the item at 3 in front of the one at 2, so items 4 and 5 change places and the record
    // count stays the same.
    editor_move_invention(3, 2);
    EXPECT_EQ(research_list_item(2), 5);
    EXPECT_EQ(research_list_item(3), 4);
    EXPECT_EQ(editor_invention_count(), 5);

    // After the release a lookup must give null even for index 0, which was valid a moment ago.
    editor_release_stage_resources();
    EXPECT_EQ(editor_invention_count(), 0);
    EXPECT_EQ(editor_invention_record(0), nullptr);
}

TEST_F(EditorInventions, InventionPreviewImages) {
    EXPECT_EQ(editor_invention_preview_images(0, true, 5), 5298u);
    EXPECT_EQ(editor_invention_preview_images(1, true, 37), 5604u);
    // The same item as in the line above with the second argument false: the image is one lower.
    EXPECT_EQ(editor_invention_preview_images(1, false, 37), 5603u);
    EXPECT_EQ(editor_invention_preview_images(2, true, 9), 5501u);
    EXPECT_EQ(editor_invention_preview_images(6, true, 9), 5235u);
}

}  // namespace
