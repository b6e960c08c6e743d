/*
 * Calls the session as the screens do and checks what comes out in its status and resume records,
 * the game interface and the views. Most tests walk a table of cases against one session, so
 * whatever a case changes is set again before the next. The fixture aliases only give the groups
 * their own names. The creation test works without the fixture and makes and destroys its own
 * session, while the error key test needs no session at all.
 */
#include "game/core/game_session.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/core/game_config.h"
#include "game/core/game_tick.h"
#include "tests/support/GameSessionTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingHudTarget.h"

namespace {

using GameSessionRequests = GameSessionTest;
using QuickResume = GameSessionTest;
using GameSessionInput = GameSessionTest;

}  // namespace

TEST(GameSessionCreate, TheSessionStartsClearedAndSetsTheNoResultValue) {
    // Cleared first, so that the check below proves that creating the session sets it.
    g_GameNoResult = 0;
    GameSession* session = game_session_create();
    // As a signed 32-bit number this is the lowest value, -2147483648.
    EXPECT_EQ(g_GameNoResult, int32_t(0x80000000u));
    // Screens may read the records before the game is created.
    const GameStatusRecord& status = session->GetStatus();
    EXPECT_EQ(status.m_Kind, 0);
    EXPECT_EQ(status.m_ErrorCode, 0);
    EXPECT_EQ(status.m_FailedObjectName[0], '\0');
    EXPECT_EQ(status.m_Cash, 0);
    EXPECT_EQ(status.m_WeatherShown, 0);
    EXPECT_EQ(session->GetResumeRecord().m_Kind, 0);
    EXPECT_EQ(session->GetResumeRecord().m_Found, 0);
    EXPECT_EQ(session->GetResumeRecord().m_Name[0], '\0');
    EXPECT_FALSE(session->KeyBindingsDirty());
    // Creating the session does not create the game interface, so callers have to expect null this
    // early.
    EXPECT_EQ(session->GetGameInterface(), nullptr);
    game_session_destroy();
    EXPECT_EQ(g_GameSession, nullptr);
}

TEST_F(GameSessionRequests, UpdateAndRenderBumpTheHudCounters) {
    // The target is not handed to the session; it has to exist before the frames run to receive
    // their counters.
    RecordingHudTarget hud;
    Frame();
    Frame();
    EXPECT_EQ(hud.m_Counters[GAME_COUNTER_UPDATES], 2);
    m_Session->Render();  // the renderer is off: nothing shown, no count
    // Asking with count tells a counter that was never sent from one sent as zero, and adds no
    // entry.
    EXPECT_EQ(hud.m_Counters.count(GAME_COUNTER_RENDERS), 0u);
}

TEST_F(GameSessionRequests, EachRequestWritesItsStatusKindAtOnce) {
    struct Case {
        const char* m_What;
        void (*m_Request)(GameSession&);
        uint8_t m_Kind;
        int32_t m_Requested;
        bool m_SpeedReset;
    };
    // The requests are captureless lambdas, so they fit a plain function pointer and reach the
    // session only through their argument. Loading a park into the editor shares kind 11 and the
    // requested mode with loading it for play, but only the latter resets the speed.
    const Case cases[] = {
        {"front end", [](GameSession& s) { s.StartFrontEnd(); }, 9, GAME_MODE_LOAD_FRONT_END, true},
        {"scenario", [](GameSession& s) { s.StartScenario("a.sc6", 0); }, 10, GAME_MODE_LOAD_SCENARIO, true},
        {"park file", [](GameSession& s) { s.LoadParkFile("a.sv6", 1); }, 11, GAME_MODE_LOAD_SAVED_GAME, true},
        {"park into editor", [](GameSession& s) { s.LoadSavedGameIntoEditor("a.sv6", 1); }, 11,
         GAME_MODE_LOAD_SAVED_GAME, false},
        {"into scenario editor", [](GameSession& s) { s.LoadIntoScenarioEditor("a.sc6", 1); }, 13,
         GAME_MODE_LOAD_INTO_EDITOR, false},
        {"into track designer", [](GameSession& s) { s.LoadIntoTrackDesigner("a.td6", 1); }, 13,
         GAME_MODE_LOAD_INTO_EDITOR, false},
        {"scenario editor", [](GameSession& s) { s.StartScenarioEditor(); }, 14, GAME_MODE_EDITOR_SWITCH, false},
        {"track designer", [](GameSession& s) { s.StartTrackDesignerWithFile("t.sc6", 1); }, 14,
         GAME_MODE_EDITOR_SWITCH, false},
        {"workspace 6", [](GameSession& s) { s.StartWorkspaceMode6(); }, 14, GAME_MODE_EDITOR_SWITCH, false},
        {"workspace 7", [](GameSession& s) { s.StartWorkspaceMode7(); }, 14, GAME_MODE_EDITOR_SWITCH, false},
        {"scenario save", [](GameSession& s) { s.SaveScenario("a"); }, 15, GAME_MODE_SAVE_SCENARIO, false},
        {"landscape save", [](GameSession& s) { s.SaveLandscape("a"); }, 15, GAME_MODE_SAVE_LANDSCAPE, false},
        {"workspace save", [](GameSession& s) { s.SaveWorkspace("a"); }, 15, GAME_MODE_SAVE_WORKSPACE, false},
        {"park save", [](GameSession& s) { s.SaveGame("a"); }, 16, GAME_MODE_SAVE_GAME, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        // Set for each case, since a request that resets the speed would leave 0 behind and hide
        // what the next one does.
        m_Session->SetGameSpeed(2);
        c.m_Request(*m_Session);
        // No frame runs between the request and these checks: the kind and the requested mode must
        // be written by the call itself.
        EXPECT_EQ(Status().m_Kind, c.m_Kind);
        EXPECT_EQ(Interface().GetRequestedMode(), c.m_Requested);
        EXPECT_EQ(m_Session->GetGameSpeed(), c.m_SpeedReset ? 0 : 2);
    }
}

TEST_F(GameSessionRequests, SaveNamesAlwaysKeepTheirExtension) {
    struct Case {
        size_t m_BaseLength;
        size_t m_Kept;
    };
    // The base is cut to 59 bytes before the four bytes of the extension are added, so a full name
    // has 63. At 60 the last byte goes; at 59 nothing does.
    const Case cases[] = {{5, 5}, {59, 59}, {60, 59}, {63, 59}, {200, 59}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_BaseLength);
        const std::string base(c.m_BaseLength, 'p');
        m_Session->SaveGame(base.c_str());
        EXPECT_EQ(Interface().GetFileName(), base.substr(0, c.m_Kept) + ".sv6");
        m_Session->SaveWorkspace(base.c_str());
        EXPECT_EQ(Interface().GetFileName(), base.substr(0, c.m_Kept) + ".rd6");
    }
    // A cut never splits a character: 58 bytes, then a two-byte letter across the limit.
    const std::string wide = std::string(58, 'p') + "\xC3\xA5" + "tail";
    // The letter fills bytes 59 and 60. Cutting at 59 would keep half of it, so the whole letter
    // goes and 58 bytes remain; the tail does not move up to fill the gap.
    m_Session->SaveScenario(wide.c_str());
    EXPECT_EQ(Interface().GetFileName(), std::string(58, 'p') + ".sc6");
}

TEST_F(GameSessionRequests, CreatingTheGameAgainKeepsTheFoldersAndLoadsTheKeyMap) {
    // As little-endian 32-bit words this is 1, 10, -1, -1; binding 1 has to come back as 10.
    const uint8_t keymap[] = {1, 0, 0, 0, 10, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // Written before CreateGame, which is the call that has to pick the file up.
    ASSERT_TRUE(m_Dir.Write(KEY_BINDING_FILE_NAME, keymap, sizeof keymap));
    m_Session->CreateGame(0);
    // The documents folder set by the fixture must survive a second CreateGame.
    EXPECT_EQ(std::string(filer_search_path(FILER_PATH_DOCUMENTS)), m_Dir.Path());
    EXPECT_EQ(m_Session->GetKeyBinding(1), 10);
    EXPECT_EQ(Status().m_Kind, GAME_STATUS_NOTHING);
}

TEST_F(GameSessionRequests, FileNamesAreCutTo127Characters) {
    const std::string name(300, 'n');
    m_Session->StartScenario(name.c_str(), 1);
    // Unlike save names, a name to load is cut without regard to its extension. All characters are
    // the same, so this checks the length kept.
    EXPECT_EQ(std::string(Interface().GetFileName()), name.substr(0, 127));
}

TEST_F(GameSessionRequests, PauseReturnsTheBitAsItNowStands) {
    StartPark();
    // The result is the new state, not whether the call changed anything: pausing gives true,
    // resuming gives false.
    EXPECT_TRUE(m_Session->SetPaused(true));
    EXPECT_TRUE(m_Session->IsPaused());
    EXPECT_FALSE(m_Session->SetPaused(false));
    EXPECT_EQ(m_Session->SetGameSpeed(7u), 3);
    // The speed is taken as unsigned, so -1 becomes 4294967295 and is held to the top speed of 3
    // rather than to 0.
    EXPECT_EQ(m_Session->SetGameSpeed(unsigned(-1)), 3);
}

TEST_F(QuickResume, TheDumpAnswerGivesKindNameAndStamp) {
    struct Case {
        uint8_t m_Answer;
        int32_t m_Kind;
        const char* m_Name;
        const char* m_Log;
    };
    // The top bit of the answer picks the file, dezu.qds when set and auto.qds when clear, and the
    // rest gives the kind: 0x82 is kind 2 from dezu.qds. 0xFF means no dump and has to be
    // recognised before the bits are split, or its top bit would name dezu.qds.
    const Case cases[] = {
        {0x00, QUICK_RESUME_PARK, "auto.qds", "Coming from AUTOSAVE"},
        {0x01, QUICK_RESUME_SCENARIO_EDITOR, "auto.qds", "Coming from AUTOSAVE"},
        {0x82, QUICK_RESUME_TRACK_DESIGNER + 1, "dezu.qds", "Coming from DEZU"},
        {0x03, QUICK_RESUME_NONE, "auto.qds", "Coming from AUTOSAVE"},  // unknown kind: found, stamped, kind 0
        {0x83, QUICK_RESUME_NONE, "dezu.qds", "Coming from DEZU"},
        {0xFF, QUICK_RESUME_NONE, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.m_Answer));
        // Forgets the files resumed by the case before, so that the count of one below belongs to
        // this case alone.
        m_Files.Reset();
        m_Files.m_LatestDump = c.m_Answer;
        LogCapture log;
        const QuickResumeRecord& record = m_Session->ResumeQuickSave();
        // The answer is the session's own record, not a copy: the next resume overwrites what an
        // earlier caller still refers to.
        EXPECT_EQ(&record, &m_Session->GetResumeRecord());
        EXPECT_EQ(record.m_Kind, c.m_Kind);
        EXPECT_STREQ(record.m_Name, c.m_Name);
        // Found follows the dump, not the kind, so 0x03 and 0x83 are found although their kind is
        // none.
        EXPECT_EQ(record.m_Found, c.m_Log ? 1 : 0);
        if (c.m_Log) {
            EXPECT_TRUE(log.Contains(c.m_Log));
            // Stops the test here if nothing was resumed, before the first entry is read.
            ASSERT_EQ(m_Files.m_Resumed.size(), 1u);
            EXPECT_EQ(m_Files.m_Resumed[0].first, c.m_Name);
            EXPECT_EQ(m_Files.m_Resumed[0].second, FILER_PATH_DOCUMENTS);
        } else {
            EXPECT_FALSE(log.Contains("Coming from"));
            // Without a dump no file may be touched at all.
            EXPECT_TRUE(m_Files.m_Resumed.empty());
        }
    }
}

TEST_F(QuickResume, WithoutDumpFilesNothingIsFound) {
    // Takes away the provider that answers for dump files; the session must treat this like an
    // answer of no dump.
    park_file_provider_set(nullptr);
    const QuickResumeRecord& record = m_Session->ResumeQuickSave();
    EXPECT_EQ(record.m_Found, 0);
    EXPECT_EQ(record.m_Kind, QUICK_RESUME_NONE);
}

TEST_F(GameSessionInput, TheFirstActiveToolSetsTheInteractionMode) {
    using Flags = GameSession::ToolFlags;
    struct Case {
        const char* m_What;
        Flags m_Flags;
        uint16_t m_Mode;
    };
    Flags none{};
    // Builds a set with one flag raised, chosen by pointer to member, so that each single-tool
    // case differs from none in that flag only.
    auto with = [](uint8_t Flags::*flag) {
        Flags f{};
        f.*flag = 1;
        return f;
    };
    // The three pairs raise two flags whose modes differ, so the result shows which is looked at
    // first: path and buy land together give 0x80, not 0x100.
    Flags pathAndBuyLand = with(&Flags::m_PathTool);
    pathAndBuyLand.m_BuyLand = 1;
    Flags selectionAndSpawn = with(&Flags::m_DesignScenerySelection);
    selectionAndSpawn.m_GuestSpawn = 1;
    Flags ownershipAndEntrance = with(&Flags::m_LandOwnership);
    ownershipAndEntrance.m_ParkEntrance = 1;
    const Case cases[] = {
        {"none", none, 0},
        {"terraform", with(&Flags::m_Terraform), 0x80},
        {"clear scenery", with(&Flags::m_ClearScenery), 0x80},
        {"scenery", with(&Flags::m_Scenery), 0x80},
        {"ride construction", with(&Flags::m_RideConstruction), 0x80},
        {"design tool", with(&Flags::m_DesignTool), 0x80},
        {"design scenery", with(&Flags::m_DesignScenerySelection), 0x3000},
        {"path", with(&Flags::m_PathTool), 0x80},
        {"patrol", with(&Flags::m_Patrol), 0x80},
        {"buy land", with(&Flags::m_BuyLand), 0x100},
        {"buy rights", with(&Flags::m_BuyRights), 0x200},
        {"land ownership", with(&Flags::m_LandOwnership), 0x380},
        {"guest spawn", with(&Flags::m_GuestSpawn), 0x180},
        {"park entrance", with(&Flags::m_ParkEntrance), 0x180},
        {"path before buy land", pathAndBuyLand, 0x80},
        {"design scenery before spawn", selectionAndSpawn, 0x3000},
        {"ownership before entrance", ownershipAndEntrance, 0x380},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_What);
        // Filled for each case, so that the zero below shows it was cleared and not merely left
        // empty.
        Interface().SetViewOptionMask(0x00FF);
        m_Session->SetToolFlags(c.m_Flags);
        m_Session->RefreshInputMode(0);
        EXPECT_EQ(Interface().GetInteractionMode(), c.m_Mode);
        // This mask is cleared whether or not a tool is active, unlike the view option flags in
        // the next test.
        EXPECT_EQ(Interface().GetViewOptionMask(), 0);
    }
}

TEST_F(GameSessionInput, ViewOptionsAreClearedOnlyWithNoToolActive) {
    struct Case {
        bool m_Tool;
        int m_Flag;
        uint16_t m_Left;
    };
    // Clearing takes both conditions: no active tool and an argument of 1. If either is missing,
    // the flags stay at 0x0005.
    const Case cases[] = {{false, 1, 0}, {false, 0, 0x0005}, {true, 1, 0x0005}};
    for (const Case& c : cases) {
        // Set again each time, because the first case clears them.
        game_set_view_option_flags(0x0005);
        GameSession::ToolFlags flags{};
        flags.m_BuyRights = c.m_Tool ? 1 : 0;
        m_Session->SetToolFlags(flags);
        m_Session->RefreshInputMode(c.m_Flag);
        EXPECT_EQ(game_get_view_option_flags(), c.m_Left) << c.m_Tool << c.m_Flag;
    }
}

TEST_F(GameSessionInput, CreateGameClearsTheToolFlags) {
    GameSession::ToolFlags flags{};
    flags.m_Terraform = flags.m_ParkEntrance = 1;
    m_Session->SetToolFlags(flags);
    m_Session->CreateGame(0);
    const GameSession::ToolFlags cleared = m_Session->GetToolFlags();
    const GameSession::ToolFlags zero{};
    // Comparing the bytes covers every flag, including one added later. It relies on the structure
    // having no padding, whose bytes could differ between equal values.
    EXPECT_EQ(std::memcmp(&cleared, &zero, sizeof zero), 0);
}

TEST_F(GameSessionInput, RemovedObjectsStopTheViewsFollowingThemWithoutAHud) {
    StartPark();
    // 12 * 256 + 14 is 3086, which fits the 32 bits the bridge takes although the views keep 64.
    const int64_t id = 12 * 256 + 14;
    Views().SetFollowTarget(0, id, 1);
    // No HUD target is set up here: the bridge has to pass the removal on to the views even so.
    hud_bridge_object_removed(hud_bridge_get(), int32_t(id));
    // -1 stands for following nothing.
    EXPECT_EQ(Views().GetFollowTarget(0), -1);
}

TEST(GameSessionKeys, ErrorCodesMapToTheirHudKeys) {
    struct Case {
        bool m_Tool;
        int32_t m_Code;
        const char* m_Key;
        GameErrorFormat m_Format;
    };
    // Loading and tools have separate tables, so -1 gives a different key in each. Codes -8 and
    // -15 give the unknown-error key in the format that carries the code, while -16383 has a key
    // of its own. Its neighbour -16382 has no key and is marked as game text.
    const Case cases[] = {
        {false, -1, "HUD_ERROR_LOADSAVE_INITFAILURE", GAME_ERROR_FORMAT_KEY},
        {false, -6, "HUD_ERROR_LOADSAVE_SCENARIOUSESMISSINGPLUGINOBJECT", GAME_ERROR_FORMAT_KEY_OBJECT},
        {false, -7, "HUD_ERROR_LOADSAVE_SAVEGAMEUSESMISSINGPLUGINOBJECT", GAME_ERROR_FORMAT_KEY_OBJECT},
        {false, -8, "HUD_ERROR_LOADSAVE_UNKNOWNERROR", GAME_ERROR_FORMAT_KEY_CODE},
        {true, -1, "HUD_ERROR_FOUNDNOTHING", GAME_ERROR_FORMAT_KEY},
        {true, -18, "HUD_ERROR_RIDEPLACEMENTNOTREADY", GAME_ERROR_FORMAT_KEY},
        {true, -15, "HUD_ERROR_UNKNOWNERROR", GAME_ERROR_FORMAT_KEY_CODE},
        {true, -16383, "HUD_ERROR_NONSPECIFICERROR", GAME_ERROR_FORMAT_KEY},
        {true, -16382, nullptr, GAME_ERROR_FORMAT_GAME_TEXT},
    };
    for (const Case& c : cases) {
        // The same code can be valid in both tables, so the case has to say which lookup it means.
        const GameErrorKey& row = c.m_Tool ? game_tool_error_key(c.m_Code) : game_load_error_key(c.m_Code);
        if (c.m_Key)
            EXPECT_STREQ(row.m_Key, c.m_Key) << c.m_Code;
        else
            EXPECT_EQ(row.m_Key, nullptr) << c.m_Code;
        // The format is checked even for the row without a key, where it alone tells the caller
        // what to show.
        EXPECT_EQ(row.m_Format, c.m_Format) << c.m_Code;
    }
}
