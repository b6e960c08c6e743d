// The editor's HUD object entered from the front end: one tool at a time, saves, loads and the
// quit that wait for their screens, the export mode, and taps on the world by stage (picks
// scripted through the locator's pick seam over hand-made elements).
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/core/game_config.h"
#include "game/core/locator.h"
#include "game/map/map.h"
#include "game/map/plugin_internal.h"
#include "game/map/tile_element.h"
#include "game/map/wall.h"
#include "game/paint/paint_session_types.h"
#include "hud/Hud3DView.h"
#include "hud/HudEventManager.h"
#include "hud/HudPath.h"
#include "hud/HudResourceManager.h"
#include "hud/HudRide.h"
#include "hud/HudScenery.h"
#include "hud/screens/info/InfoWindowCommon.h"
#include "tests/hud/screens/editor/EditorHarness.h"
#include "tests/support/StubLayout.h"

namespace {

// The element every pick reports until the next Aim; the kind PAINT_KIND_NONE stands for empty
// ground. It lives outside the fixture because the pick seam takes a plain function, which can't
// reach fixture members.
InteractionRecord s_Hit{};

// All arguments are ignored, so a pick gives the same hit at any screen point and with any filter.
// A test therefore needs no real element drawn under WORLD_POINT. Null tells the caller that
// nothing was hit.
const InteractionRecord* scripted_pick(const DrawingTarget&, int32_t, uint32_t, uint16_t, int32_t, int32_t, uint32_t,
                                       Locator*) {
    return s_Hit.m_Kind != PAINT_KIND_NONE ? &s_Hit : nullptr;
}

// The tapped point must stay clear of the stub windows, which the fixture places at x 900. A drag
// ends 120 further right, at x 420, and is still clear of them.
constexpr MthVector2 WORLD_POINT{300.0f, 500.0f};
// Sign and ride stand on different tiles, so counting one tile's elements never meets the other's.
// Each number is used for both x and y: tile 40 lies at map position (1280, 1280).
constexpr int SIGN_TILE = 40;
constexpr int RIDE_TILE = 44;
constexpr int RIDE_INDEX = 3;

// Elements of the kind on the tile.
int path_count(int tile, int kind) {
    // Walks the tile's element chain and counts whatever kind is asked for, walls and track as
    // well as paths. A tile with no elements gives 0.
    int n = 0;
    for (TileElement* e = map_get_first_element_at(tile * 32, tile * 32); e != nullptr; e = map_next_element(e))
        n += tile_element_get_kind(e) == kind ? 1 : 0;
    return n;
}

// Fixture for the editor tests. Information windows, the map and two tool screens are replaced by
// stubs, and world picks by s_Hit. A test enters the editor, aims the hit at an element it has
// built, sends a touch or click, and then looks at which stubs are open. The stubs are registered
// in the constructor, so they are in place before SetUp runs and before any test enters the
// editor.
class EditorController : public EditorHarness {
protected:
    EditorController() {
        StubLayoutShape window;
        window.m_Window = true;
        window.m_X = 900.0f;  // away from the tapped point
        window.m_Y = 100.0f;
        // The landscape bar's map too, so that it covers no tapped point.
        for (int type : {LAYOUT_INFO_BANNER, LAYOUT_INFO_SIGN, LAYOUT_INFO_RIDE, LAYOUT_INFO_PARK, LAYOUT_MAP})
            Stub(type, window);
        StubRootless({LAYOUT_TERRAFORM, LAYOUT_RIDE_SELECTOR});
    }
    // Each test starts with nothing under the pointer, whatever the previous one aimed at; s_Hit
    // is shared by all tests in the process.
    void SetUp() override {
        EditorHarness::SetUp();
        s_Hit = InteractionRecord{};
    }
    // The hit holds a raw pointer to a map element, so it is dropped before the base class tears
    // its state down.
    void TearDown() override {
        s_Hit = InteractionRecord{};
        EditorHarness::TearDown();
    }

    // A text-carrying wall (a sign) and a track piece of a ride in use, both scripted for the pick.
    TileElement* AddSign() {
        // The sign needs its own wall object: a free object slot is found, a blank record
        // installed there, and only then is the wall element linked to that slot.
        const int slot = plugin_first_free_slot(OBJECT_TYPE_WALL);
        EXPECT_GE(slot, 0);
        // Zero-filled at the full size of a wall record, so fields not written here read as zero
        // instead of leftover memory.
        auto* data = static_cast<uint8_t*>(std::calloc(1, OBJECT_RECORD_BYTES[OBJECT_TYPE_WALL]));
        data[WALL_SCROLL_MODE] = 0;
        ObjectHeader header;
        header.m_Flags = uint8_t(OBJECT_TYPE_WALL);
        plugin_install_in_slot(OBJECT_TYPE_WALL, slot, data, OBJECT_RECORD_BYTES[OBJECT_TYPE_WALL], header);
        // The new element has no kind yet. Setting the kind comes first, since the wall setters
        // further down apply to a wall element.
        TileElement* wall = map_insert_element(SIGN_TILE * 32, SIGN_TILE * 32, 14, 0xF);
        tile_element_set_kind(wall, TILE_ELEMENT_KIND_WALL);
        tile_element_set_clearance(wall, 18);
        wall_element_set_slot(wall, slot);
        wall_element_set_banner_slot(wall, 0);
        return wall;
    }
    TileElement* AddRide() {
        // The ride is registered under the index before the track piece names it, so the track
        // never refers to an unused ride.
        park_test_add_ride(RIDE_INDEX, TestRide{});
        TileElement* track = map_insert_element(RIDE_TILE * 32, RIDE_TILE * 32, 14, 0xF);
        tile_element_set_kind(track, TILE_ELEMENT_KIND_TRACK);
        tile_element_set_clearance(track, 16);
        track_element_set_ride(track, RIDE_INDEX);
        return track;
    }
    static void Aim(uint8_t kind, int tile, TileElement* element) {
        // Only stores the hit; it takes effect at the next pick. The tile becomes map units, for
        // example 44 * 32 = 1408, which fits the 16-bit fields. Kind and element are not checked
        // against each other, so the caller must pass a matching pair.
        s_Hit = InteractionRecord{kind, uint16_t(tile * 32), uint16_t(tile * 32), element};
    }
    void TapWorld() {
        // Touch down and release each get a frame of their own, so an update sees the finger down
        // and a later one sees it lifted. Checks can follow directly after the call.
        const int slot = Engine()->TouchAddPosition(&WORLD_POINT, -1);
        Frames(1);
        Engine()->TouchRemovePosition(slot);
        Frames(1);
    }
    void DragWorld() {
        const int slot = Engine()->TouchAddPosition(&WORLD_POINT, -1);
        Frames(1);
        const MthVector2 to{WORLD_POINT.x + 120.0f, WORLD_POINT.y};
        // The move gets its own frame between press and release, so the 120 units of travel are
        // seen while the finger is still down. Without that frame the gesture could pass for a
        // tap.
        Engine()->TouchMovePosition(slot, &to);
        Frames(1);
        Engine()->TouchRemovePosition(slot);
        Frames(1);
    }
    uint64_t PickedSubject() {
        // Runs the session's own locating code and turns the result into the number a window uses
        // as its subject. The result depends on the last Aim, so call this while the wanted
        // element is still aimed at.
        return info_locator_subject(
            m_Session->LocateAtScreenPoint(0, int32_t(WORLD_POINT.x), int32_t(WORLD_POINT.y), 0x2800).m_Locator);
    }
    // The windows a tap opens.
    int TapWindows() const {
        // Park windows are left out: tests open those themselves as fillers or obstacles, and they
        // must not count as the result of a tap.
        return CountLayoutsOfType(LAYOUT_INFO_BANNER) + CountLayoutsOfType(LAYOUT_INFO_SIGN) +
               CountLayoutsOfType(LAYOUT_INFO_RIDE);
    }
    // The stub of an open window of the type.
    StubLayout* Window(int type) const {
        // A stub that is closing can still be alive, so finished ones are skipped. Null means no
        // open stub of the type; a screen that was not stubbed is not found here either, so use
        // Open for those.
        for (StubLayout* stub : StubLayout::Alive())
            if (stub->GetLayoutId() == type && !stub->IsFinished())
                return stub;
        return nullptr;
    }
    // Frames until the screens of the type are gone (their closing animations played).
    bool RunUntilGone(int type) {
        // FindLayout can still return a screen while its closing animation plays, so this waits
        // longer than a check for an open screen would. Callers assert the result, because false
        // means the wait ran out.
        return RunUntil([this, type] { return FindLayout(type) == nullptr; });
    }

    // Members are built before the constructor body, so the scripted pick is installed before
    // anything else in the fixture happens.
    LocatorPickGuard m_Pick{scripted_pick};
};

// Switches through the tools in turn, checking after each step that the new tool is the only one
// present and that the construction mode follows it.
TEST_F(EditorController, OpeningOneToolClosesTheOthersAndReopeningReplacesIt) {
    EnterScenarioEditor();
    ASSERT_FALSE(HasFatalFailure());
    GoToStage(EDITOR_STAGE_LANDSCAPE);
    HudEditor* editor = Editor();

    // Terraforming has a screen but no tool object to query, so it is opened first and every later
    // step checks that its screen has stayed closed.
    editor->OpenTerraform();
    Frames(1);
    EXPECT_TRUE(Open(LAYOUT_TERRAFORM));
    EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_TERRAFORM);

    struct Step {
        const char* m_Name;
        void (*m_Open)(HudEditor*);
        int m_Mode;
        bool m_Scenery, m_Path, m_Ride;
    };
    // The last row returns to scenery after the ride tool, so scenery is tested both as a tool
    // being replaced and as one opened again.
    const Step steps[] = {
        {"scenery", [](HudEditor* e) { e->OpenSceneryTool(); }, HUD_CONSTRUCTION_SCENERY, true, false, false},
        {"path", [](HudEditor* e) { e->OpenPathTool(); }, HUD_CONSTRUCTION_PATH, false, true, false},
        {"ride", [](HudEditor* e) { e->OpenRideTool(0); }, HUD_CONSTRUCTION_RIDE, false, false, true},
        {"scenery again", [](HudEditor* e) { e->OpenSceneryTool(); }, HUD_CONSTRUCTION_SCENERY, true, false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.m_Name);
        s.m_Open(editor);
        Frames(1);
        EXPECT_FALSE(Open(LAYOUT_TERRAFORM));
        EXPECT_EQ(Hud()->GetConstructionMode(), s.m_Mode);
        EXPECT_EQ(editor->GetSceneryTool() != nullptr, s.m_Scenery);
        EXPECT_EQ(editor->GetPathTool() != nullptr, s.m_Path);
        EXPECT_EQ(editor->GetRideTool() != nullptr, s.m_Ride);
    }

    // The ride tool opened again is a fresh one: what the old one held is gone.
    editor->OpenRideTool(0);
    ASSERT_NE(editor->GetRideTool(), nullptr);
    // The tab serves as a mark on the old tool. Comparing pointers would prove nothing, since a
    // new object may be given the address of the one just freed.
    editor->GetRideTool()->SetSelectorTab(3);
    editor->OpenRideTool(0);
    ASSERT_NE(editor->GetRideTool(), nullptr);
    EXPECT_NE(editor->GetRideTool()->GetSelectorTab(), 3);

    editor->CloseAllTools();
    EXPECT_EQ(editor->GetRideTool(), nullptr);
    EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_NONE);
}

TEST_F(EditorController, AWorkspaceSaveStartsOnlyOnceItsScreenHasGone) {
    EnterTrackDesigner();
    ASSERT_FALSE(HasFatalFailure());
    // The save screen has to be open before the request, because its presence is what holds the
    // save back.
    ASSERT_NE(OpenScreen(LAYOUT_EDITOR_SAVE), nullptr);
    Editor()->RequestSaveWorkspace("my track");
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_SAVE_WORKSPACE);
    // Nothing closes with the request: the editor's screens stay.
    Frames(3);
    EXPECT_TRUE(Open(LAYOUT_EDITOR_SAVE));
    EXPECT_TRUE(Open(LAYOUT_EDITOR_MAIN01));
    EXPECT_TRUE(Open(LAYOUT_EDITOR_TRACK_DESIGNER));
    EXPECT_EQ(m_Files.m_ScenarioSave.m_Begins, 0);
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_SAVE_WORKSPACE);

    Layouts()->CloseLayoutsOfType(LAYOUT_EDITOR_SAVE);
    while (FindLayout(LAYOUT_EDITOR_SAVE) != nullptr) {
        Frames(1);
        ASSERT_EQ(Kind(), STATUS_TRACK_DESIGNER);
        // The screen may have gone during the frame just run, and the action may then move on, so
        // it is checked only while the screen still exists.
        if (FindLayout(LAYOUT_EDITOR_SAVE) != nullptr) {
            ASSERT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_SAVE_WORKSPACE);
        }
    }
    // The first update that finds it gone asks for the save, under the saving overlay.
    Frames(1);
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_NONE);
    EXPECT_TRUE(Hud()->GetResourceManager()->IsSavingScreenShown());
    // The action is already cleared while the file work has yet to begin, so the start of the save
    // is waited for separately.
    ASSERT_TRUE(RunUntil([this] { return m_Files.m_ScenarioSave.m_Begins == 1; }));
    EXPECT_TRUE(m_Files.m_SaveWorkspace);
    // This flag separates a workspace save from a finished scenario, for which
    // AFinishedScenarioSaveQuitsToTheFrontEnd expects it set.
    EXPECT_FALSE(m_Files.m_SaveFinished);
    // Only part of the name is compared, so a folder or extension around it does not matter.
    EXPECT_NE(m_Files.m_ScenarioSave.m_Name.find("my track"), std::string::npos);
    ASSERT_TRUE(RunUntil([this] { return Kind() == STATUS_TRACK_DESIGNER; }));
    Frames(2);
    EXPECT_NE(Editor(), nullptr);
    EXPECT_TRUE(Open(LAYOUT_EDITOR_MAIN01));
    EXPECT_TRUE(Open(LAYOUT_EDITOR_TRACK_DESIGNER));
}

TEST_F(EditorController, QuitTwiceQuitsOnceAfterTheBarTheWindowsAndTheSavingOverlay) {
    EnterScenarioEditor();
    ASSERT_FALSE(HasFatalFailure());
    // Loads made so far are the baseline. A single further load at the end shows that the two quit
    // calls led to one return to the front end.
    const int frontEndLoads = m_Files.m_ScenarioLoad.m_Begins;
    Editor()->QuitEditor();
    Editor()->QuitEditor();
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_QUIT);
    EXPECT_FALSE(Open(LAYOUT_EDITOR_OBJECT));

    // A window, the bar and the saving overlay each hold the quit back.
    HudLayout* bar = OpenScreen(LAYOUT_EDITOR_MAIN01);
    ASSERT_NE(bar, nullptr);
    Locator nowhere{};
    ASSERT_NE(Layouts()->OpenInfoLayout(LAYOUT_INFO_PARK, nowhere, false), nullptr);
    // From here three things block the quit. They are released one at a time, with a check after
    // each that the editor is still there, so each later blocker is shown to be enough by itself.
    Hud()->GetResourceManager()->ShowSavingScreen();
    Frames(3);
    EXPECT_NE(Editor(), nullptr);
    Layouts()->CloseLayoutsOfType(LAYOUT_EDITOR_MAIN01);
    ASSERT_TRUE(RunUntilGone(LAYOUT_EDITOR_MAIN01));
    Frames(2);
    EXPECT_NE(Editor(), nullptr);
    Layouts()->CloseLayoutsOfType(LAYOUT_INFO_PARK);
    ASSERT_TRUE(RunUntilGone(LAYOUT_INFO_PARK));
    Frames(2);
    EXPECT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_QUIT);

    // No save is running; the event alone takes the overlay down, which removes the last blocker.
    Hud()->GetResourceManager()->OnGameEvent(HUD_EVENT_GAME_SAVE_FINISHED);
    ASSERT_TRUE(RunUntil([this] { return Front() != nullptr; }));
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_EQ(g_HudEditor, nullptr);
    ASSERT_TRUE(RunUntil([this] { return Kind() == GAME_STATUS_PLAYING_FIRST; }));
    EXPECT_EQ(m_Files.m_ScenarioLoad.m_Begins, frontEndLoads + 1);
}

TEST_F(EditorController, TheExportModeOpensOnlyItsScreen) {
    EnterScenarioEditor();
    ASSERT_FALSE(HasFatalFailure());
    Editor()->QuitEditor();
    // The export mode is started from the front end, so the editor is left first and the front
    // end's own park must be running before the call.
    ASSERT_TRUE(RunUntil([this] { return Front() != nullptr && Kind() == GAME_STATUS_PLAYING_FIRST; }));
    Hud()->OnStartWorkspaceMode7();
    ASSERT_TRUE(RunUntil([this] { return Kind() == STATUS_EXPORT && Editor() != nullptr; }));
    Frames(2);
    EXPECT_TRUE(Editor()->IsStarted());
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_EXPORT_FILE), 1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_EDITOR_MAIN01), 0);
    // Walks the layout numbers from the first editor screen to the last, so it relies on those
    // constants being consecutive.
    for (int type = LAYOUT_EDITOR_OBJECT; type <= LAYOUT_EDITOR_SAVE; ++type)
        EXPECT_EQ(CountLayoutsOfType(type), 0) << type;
    EXPECT_EQ(Editor()->GetViewInput(), nullptr);
}

TEST_F(EditorController, ATapOpensTheSignOrBannerWindowInTheLandscapeStageAndNotARides) {
    EnterScenarioEditor();
    ASSERT_FALSE(HasFatalFailure());
    GoToStage(EDITOR_STAGE_LANDSCAPE);
    TileElement* sign = AddSign();
    TileElement* track = AddRide();

    // The ride comes first, while no window is open, so a count of 0 can only mean that the tap
    // was declined.
    Aim(PAINT_KIND_TRACK, RIDE_TILE, track);
    TapWorld();
    EXPECT_EQ(TapWindows(), 0);

    Aim(PAINT_KIND_WALL, SIGN_TILE, sign);
    // Same target as the tap that follows: the movement alone makes the difference between no
    // window and one.
    DragWorld();
    EXPECT_EQ(TapWindows(), 0);
    TapWorld();
    ASSERT_NE(Window(LAYOUT_INFO_SIGN), nullptr);
    EXPECT_EQ(TapWindows(), 1);
    // As a real window does: it names the sign it shows.
    Window(LAYOUT_INFO_SIGN)->SetSubject(PickedSubject());
    // Tapped again: the open window hears of it and is highlighted, no second opens.
    TapWorld();
    EXPECT_EQ(TapWindows(), 1);
    EXPECT_EQ(Window(LAYOUT_INFO_SIGN)->m_SubjectTaps, 1);

    // With a tool active nothing opens.
    Layouts()->CloseLayoutsOfType(LAYOUT_INFO_SIGN);
    // The closed window must be gone before the next tap, or the count of 0 below might be
    // measured against a window still on its way out.
    ASSERT_TRUE(RunUntilGone(LAYOUT_INFO_SIGN));
    Editor()->OpenSceneryTool();
    TapWorld();
    EXPECT_EQ(TapWindows(), 0);
    // Tools are closed before the stage changes, so that the stage is the only reason left for the
    // next tap to open nothing.
    Editor()->CloseAllTools();
    // Nor in a stage without taps.
    GoToStage(EDITOR_STAGE_OPTIONS);
    TapWorld();
    EXPECT_EQ(TapWindows(), 0);
}

TEST_F(EditorController, InTheTrackDesignerARideOpensItsWindow) {
    EnterTrackDesigner();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Editor()->GetStage(), HudEditor::STAGE_TRACK_DESIGNER);
    // The designer's bar opens the ride tool at once; with it a tap opens nothing.
    TileElement* track = AddRide();
    Aim(PAINT_KIND_TRACK, RIDE_TILE, track);
    if (Editor()->GetRideTool() != nullptr) {
        TapWorld();
        EXPECT_EQ(TapWindows(), 0);
    }
    // Without the ride tool the same tap on the same track now opens the window, which shows that
    // the tool was what held it back.
    Editor()->CloseAllTools();
    Frames(1);
    TapWorld();
    EXPECT_NE(Window(LAYOUT_INFO_RIDE), nullptr);
    EXPECT_EQ(TapWindows(), 1);
}

TEST_F(EditorController, WithSevenWindowsOpenTheOldestGivesWay) {
    EnterScenarioEditor();
    ASSERT_FALSE(HasFatalFailure());
    GoToStage(EDITOR_STAGE_LANDSCAPE);
    TileElement* sign = AddSign();
    // An empty locator is enough for the fillers, which only need to take up places.
    Locator nowhere{};
    while (CountLayoutsOfCategory(HUD_CATEGORY_INFO) < HudLayoutManager::MAX_INFO_WINDOWS)
        ASSERT_NE(Layouts()->OpenInfoLayout(LAYOUT_INFO_PARK, nowhere, false), nullptr);
    Aim(PAINT_KIND_WALL, SIGN_TILE, sign);
    TapWorld();
    // Gives the window that makes room time to finish closing, so that the count below is of
    // settled windows: six fillers and the sign.
    Frames(30);
    EXPECT_NE(Window(LAYOUT_INFO_SIGN), nullptr);
    EXPECT_EQ(CountLayoutsOfCategory(HUD_CATEGORY_INFO), HudLayoutManager::MAX_INFO_WINDOWS);
}

TEST_F(EditorController, ParkDataTheGameFlaggedInvalidIsReportedOnce) {
    EnterScenarioEditor();
    ASSERT_FALSE(HasFatalFailure());
    game_set_invalid_park_data();
    // Several updates run, so a flag that was not cleared after the first report would produce
    // more than one dialog.
    Frames(3);
    int dialogs = 0;
    // Each comparison adds 0 or 1, so the sum is the number of dialogs showing this message.
    for (StubLayout* stub : StubLayout::Alive())
        dialogs += stub->GetLayoutId() == LAYOUT_DIALOG && stub->m_Text == "HUD_PARK_INVALID_DATA";
    EXPECT_EQ(dialogs, 1);
    EXPECT_FALSE(m_Session->HasInvalidParkData());
}

// ---- Pointer mode ----------------------------------------------------------------------------------

TEST_F(EditorController, APointerClickWithABuildScreenOpenRemovesWhatIsUnderItButNoRide) {
    EnterScenarioEditor();
    ASSERT_FALSE(HasFatalFailure());
    GoToStage(EDITOR_STAGE_LANDSCAPE);
    PointerMode(true);
    TileElement* sign = AddSign();
    TileElement* track = AddRide();
    // Moves the mouse first and gives that a frame, so the hover is up to date before the button
    // goes down. With drag set, the pointer travels 120 units while the button is held.
    const auto click = [this](bool drag) {
        MoveMouse(WORLD_POINT.x, WORLD_POINT.y);
        Frames(1);
        Engine()->MouseButtonDown(0);
        Frames(1);
        if (drag) {
            MoveMouse(WORLD_POINT.x + 120.0f, WORLD_POINT.y);
            Frames(1);
        }
        Engine()->MouseButtonUp();
        Frames(1);
    };
    // No build screen: over a sign the pointer shows the hand, and a click removes nothing.
    Aim(PAINT_KIND_WALL, SIGN_TILE, sign);
    MoveMouse(WORLD_POINT.x, WORLD_POINT.y);
    Frames(1);
    EXPECT_EQ(Hud()->GetCursor(), HudEditor::CURSOR_HAND);
    click(false);
    EXPECT_EQ(path_count(SIGN_TILE, TILE_ELEMENT_KIND_WALL), 1);

    // Terraforming counts as the build screen here. The clicks that follow are aimed as before, so
    // any removal comes from this screen being open.
    Editor()->OpenTerraform();
    Frames(1);
    // A ride is never removed this way; a dragged click is the view's.
    Aim(PAINT_KIND_TRACK, RIDE_TILE, track);
    // The ride is tried before the sign, and the sign is dragged before it is clicked, so both
    // refusals are seen while the elements still exist.
    click(false);
    EXPECT_EQ(path_count(RIDE_TILE, TILE_ELEMENT_KIND_TRACK), 1);
    Aim(PAINT_KIND_WALL, SIGN_TILE, sign);
    click(true);
    EXPECT_EQ(path_count(SIGN_TILE, TILE_ELEMENT_KIND_WALL), 1);
    // A still click on the sign goes to the game's removal.
    click(false);
    EXPECT_EQ(path_count(SIGN_TILE, TILE_ELEMENT_KIND_WALL), 0);
}

// ---- Pending actions ----------------------------------------------------------------------------------

TEST_F(EditorController, ALoadAskedForWhileASaveWaitsIsIgnoredAndTheSaveCompletes) {
    EnterTrackDesigner();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(OpenScreen(LAYOUT_EDITOR_SAVE), nullptr);
    // The first request takes the single pending place. The load and the quit after it find the
    // place taken and leave it unchanged.
    Editor()->RequestSaveWorkspace("kept");
    Editor()->RequestLoadIntoTrackDesigner("other.td6", 1);
    Editor()->QuitEditor();
    EXPECT_EQ(Logs().Count("HudEditor: a request while action 6 is pending is ignored"), 1);
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_SAVE_WORKSPACE);
    EXPECT_TRUE(Open(LAYOUT_EDITOR_MAIN01));  // the load tore nothing down
    Layouts()->CloseLayoutsOfType(LAYOUT_EDITOR_SAVE);
    ASSERT_TRUE(RunUntil([this] { return m_Files.m_ScenarioSave.m_Begins == 1; }));
    ASSERT_TRUE(RunUntil([this] { return Kind() == STATUS_TRACK_DESIGNER; }));
    Frames(2);
    // Checked after the save has completed, so the load was dropped and not merely put off until
    // the save was over.
    EXPECT_EQ(m_Files.m_EditorLoad.m_Begins, 0);
    EXPECT_NE(Editor(), nullptr);
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_NONE);
    EXPECT_TRUE(Open(LAYOUT_EDITOR_MAIN01));

    // A name too long for the 64 bytes is refused whole, not cut.
    const std::string longName(HudEditor::NAME_BYTES, 'n');
    // The name has NAME_BYTES characters and would need one more byte for its terminator: with 64
    // bytes the longest name that fits is 63 characters.
    Editor()->RequestSaveLandscape(longName.c_str());
    // A null name is refused in the same way as one that is too long, which is why the message is
    // counted twice below.
    Editor()->RequestLoadSavedGame(nullptr, 1);
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_NONE);
    EXPECT_EQ(Logs().Count("HudEditor: the file name does not fit; the request is refused"), 2);
}

TEST_F(EditorController, AFailedScenarioSaveBringsTheStageBarAndScreenBackWithTheError) {
    EnterScenarioEditor();
    ASSERT_FALSE(HasFatalFailure());
    GoToStage(EDITOR_STAGE_SAVE);
    ASSERT_TRUE(Open(LAYOUT_EDITOR_SAVE_LANDSCAPE));
    if (StubLayout* stub = Window(LAYOUT_EDITOR_SAVE_LANDSCAPE)) {
        EXPECT_EQ(stub->m_A, 1);  // opened in the scenario mode
    }
    // The error comes at step 2 of 3, so the save really begins and then fails partway, after the
    // bar has already been closed.
    m_Files.m_ScenarioSave.m_StepsUntilDone = 3;
    m_Files.m_ScenarioSave.m_ErrorAtStep = 2;
    Editor()->RequestSaveScenario("broken");
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_SAVE_SCENARIO);
    EXPECT_EQ(Editor()->GetViewInput(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return m_Files.m_ScenarioSave.m_Begins == 1; }));
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_SAVING_SCENARIO);
    EXPECT_FALSE(Open(LAYOUT_EDITOR_MAIN01));
    // The status is tested first, so Editor() is used only once the game is back in the scenario
    // editor. IsStarted then waits for the editor to be ready, not merely present.
    ASSERT_TRUE(RunUntil([this] { return Kind() == STATUS_SCENARIO_EDITOR && Editor()->IsStarted(); }));
    Frames(2);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Front(), nullptr);
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_NONE);
    EXPECT_TRUE(Open(LAYOUT_EDITOR_MAIN01));
    EXPECT_TRUE(Open(LAYOUT_EDITOR_SAVE_LANDSCAPE));
    EXPECT_NE(Editor()->GetViewInput(), nullptr);
    EXPECT_EQ(Logs().Count("HudEditor: the scenario was not saved; editing goes on"), 1);
    bool shown = false;
    // Accepts any open dialog with text, so the wording of the error can change without breaking
    // the test.
    for (StubLayout* stub : StubLayout::Alive())
        shown |= stub->GetLayoutId() == LAYOUT_DIALOG && !stub->IsFinished() && !stub->m_Text.empty();
    EXPECT_TRUE(shown);
}

TEST_F(EditorController, AFinishedScenarioSaveQuitsToTheFrontEnd) {
    EnterScenarioEditor();
    ASSERT_FALSE(HasFatalFailure());
    GoToStage(EDITOR_STAGE_SAVE);
    Editor()->RequestSaveScenario("done");
    // The counterpart of the failed save: with no error scripted, the editor does not come back
    // and the front end takes over.
    ASSERT_TRUE(RunUntil([this] { return Front() != nullptr; }, 240));
    EXPECT_TRUE(m_Files.m_SaveFinished);
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(EditorController, AFinishedLoadRebuildsTheBarAndTheLoadedStagesScreen) {
    EnterScenarioEditor();
    ASSERT_FALSE(HasFatalFailure());
    GoToStage(EDITOR_STAGE_LANDSCAPE);
    ASSERT_NE(OpenScreen(LAYOUT_EDITOR_LOAD_LANDSCAPE), nullptr);
    Editor()->RequestLoadIntoScenarioEditor("hills.sc6", 1);
    // Unlike a workspace save, a load closes the bar and the stage's screen within the request
    // itself, so this is checked before any frame has run.
    EXPECT_FALSE(Open(LAYOUT_EDITOR_MAIN01));
    EXPECT_FALSE(Open(LAYOUT_EDITOR_LANDSCAPE));
    EXPECT_EQ(Editor()->GetViewInput(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return m_Files.m_EditorLoad.m_Begins == 1; }));
    EXPECT_EQ(m_Files.m_EditorLoad.m_Name, "hills.sc6");
    EXPECT_EQ(m_Files.m_EditorLoad.m_Location, 1);
    ASSERT_TRUE(RunUntil([this] { return Kind() == STATUS_SCENARIO_EDITOR && Editor()->IsStarted(); }));
    Frames(1);
    EXPECT_EQ(Editor()->GetPendingAction(), EDITOR_PENDING_NONE);
    EXPECT_TRUE(Open(LAYOUT_EDITOR_MAIN01));
    EXPECT_NE(Editor()->GetViewInput(), nullptr);
    // Exactly one bar: the old one must not survive beside the rebuilt one.
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_EDITOR_MAIN01), 1);
}

}  // namespace
