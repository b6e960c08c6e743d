// The scenario editor's landscape bar in its stage: the park map it opens once, the map button's
// tap and long press, the view option answers, the rotations (with the scenery tool's piece),
// the tool plate under the seven-window rule and over a running footpath, and the keys.
#include <gtest/gtest.h>

#include <string>

#include "engine/Gamepad.h"
#include "engine/HelixEngine.h"
#include "engine/iPhoneEAGLView.h"
#include "game/core/editor.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUITypes.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/BuildBarCommon.h"
#include "hud/screens/construction/HudPath.h"
#include "hud/screens/construction/HudScenery.h"
#include "hud/screens/editor/LoEditorLandscape.h"
#include "tests/hud/screens/editor/EditorBarHarness.h"

namespace {

// A pad stick pushed sideways by the amount set.
struct PadStick : PhysicalInputInterface {
    // GetAxes reads this at the moment it is asked, so a test can turn the stick by setting it
    // between pushes: 1 is full right, -1 full left. The vertical axis stays at zero.
    float m_X = 0.0f;
    void GetAxes(float* x, float* y) override {
        *x = m_X;
        *y = 0.0f;
    }
};

// Each test starts by calling EnterLandscape and then works through the taps, holds and keys of
// the harness. The accessors look the bar and the map up anew on each call, so they follow a
// layout that was closed and opened again, while a pointer a test keeps does not.
class EditorLandscapeBar : public EditorBarHarness {
protected:
    // Past the long press once the press's own frame is counted.
    static constexpr float HELD = 0.35f;

    // The editor at its landscape stage, the bar open and its first update done.
    void EnterLandscape() {
        // A fatal assertion inside a helper returns from that helper alone. The failure is
        // therefore asked for here before going on, and each test asks again after EnterLandscape,
        // or it would carry on without a bar.
        EnterScenarioEditor();
        ASSERT_FALSE(HasFatalFailure());
        TouchMode();
        SelectRequiredObjects();
        GoToStage(EDITOR_STAGE_LANDSCAPE);
        Settle();
        ASSERT_NE(Landscape(), nullptr);
    }
    // The cast is unchecked and holds because the layout is looked up by the landscape bar's own
    // type. The result is null while no such bar is open.
    LoEditorLandscape* Landscape() const { return static_cast<LoEditorLandscape*>(Bar(LAYOUT_EDITOR_LANDSCAPE)); }
    HudLayout* Map() const { return FindLayout(LAYOUT_MAP); }
    void CloseMap() {
        Layouts()->CloseLayoutsOfType(LAYOUT_MAP);
        // The close is given two frames to take effect before the map is looked for. A caller
        // needs to have no map left, since many later checks count maps from zero.
        Frames(2);
        ASSERT_EQ(Map(), nullptr);
    }
};

TEST_F(EditorLandscapeBar, TheBarsControlsSitInTheirCornersAndClaimOnlyTheirAreas) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    LoEditorLandscape* bar = Landscape();
    const float w = float(Hud()->GetScreenWidth()), h = float(Hud()->GetScreenHeight());
    for (const char* id : {"Main01RotateRight", "Main01RotateLeft", "Main01Map"}) {
        GUIObject* button = Widget(id);
        ASSERT_NE(button, nullptr) << id;
        const MthVector2 c = Centre(button);
        EXPECT_GT(c.x, w - 150.0f) << id;
        EXPECT_GT(c.y, h - 150.0f) << id;
        EXPECT_TRUE(bar->HitTest(c)) << id;
    }
    // Starting below zero lets the first button pass. After that each centre must lie further
    // right than the one before, which fixes the order terraform, scenery, path that the gamepad
    // test walks along.
    float last = -1.0f;
    for (const char* id : {"Main02Terraform", "Main02Scenery", "Main02Path"}) {
        GUIObject* button = Widget(id);
        ASSERT_NE(button, nullptr) << id;
        const MthVector2 c = Centre(button);
        EXPECT_LT(c.y, 100.0f) << id;
        EXPECT_GT(c.x, last) << id;
        last = c.x;
        EXPECT_TRUE(bar->HitTest(c)) << id;
    }
    EXPECT_FALSE(bar->GetToolPlate()->IsEnabled());
    EXPECT_EQ(bar->GetRoot(), nullptr);
    // The middle of the screen lies outside the areas the bar claims, although its controls stand
    // in two different corners.
    EXPECT_FALSE(bar->HitTest(MthVector2{w / 2.0f, h / 2.0f}));
}

TEST_F(EditorLandscapeBar, TheStageOpensTheMapOnceAndAClosedMapStaysClosed) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 1);
    EXPECT_FALSE(Landscape()->IsFirstUpdatePending());
    CloseMap();
    // A second of updates gives the bar ample chance to open the map again if it did so on more
    // than its first update.
    Wait(1.0f);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 0);

    // A bar opened while the map is open opens no second one.
    ASSERT_TRUE(Tap("Main01Map"));
    ASSERT_EQ(CountLayoutsOfType(LAYOUT_MAP), 1);
    // Closing and reopening the bar gives it a new first update while the map from the tap is
    // still there. The count must stay at one after that update too.
    Layouts()->CloseLayoutsOfType(LAYOUT_EDITOR_LANDSCAPE);
    Frames(2);
    Layouts()->OpenLayout(LAYOUT_EDITOR_LANDSCAPE, false);
    Settle();
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 1);
}

TEST_F(EditorLandscapeBar, AMapTapRaisesTheOpenMapAndOpensOneOnlyWhenThereIsRoom) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    // The pointer is kept so that the check after the tap can tell the same map raised from a new
    // one opened in its place.
    HudLayout* map = Map();
    ASSERT_NE(map, nullptr);
    // Slid into the window stack, a tap brings it back in place.
    Layouts()->ArrangeInfoLayouts(-1);
    Wait(1.0f);
    ASSERT_TRUE(map->IsSliding());
    ASSERT_TRUE(Tap("Main01Map"));
    EXPECT_EQ(Map(), map);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 1);
    // Read straight after the tap, while the slide back is under way. The wait that follows lets
    // it finish, so the next tap meets a map already in place.
    EXPECT_EQ(map->GetAnimState(), HUD_ANIM_SLIDING_BACK);
    Wait(1.0f);
    ASSERT_TRUE(Tap("Main01Map"));
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 1);

    // Closed, with seven pinned windows there is no room; with room it opens.
    CloseMap();
    // The windows are pinned, so none of them gives way and the tap has to leave the map closed.
    // Once they are closed, the same tap opens it.
    std::vector<HudLayout*> pinned = OpenWindows(HudLayoutManager::MAX_INFO_WINDOWS, true);
    ASSERT_TRUE(Tap("Main01Map"));
    Frames(1);
    EXPECT_EQ(Map(), nullptr);
    Layouts()->CloseLayoutsOfType(PINNED);
    Frames(2);
    ASSERT_TRUE(Tap("Main01Map"));
    EXPECT_NE(Map(), nullptr);
}

TEST_F(EditorLandscapeBar, AHeldMapOpensTheViewOptionsAndItsLiftLeavesTheMapAsItWas) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    // The order matters: the stage has already opened the map for the first pass, and the second
    // pass closes it. The closed map is also what the checks after the loop start from.
    for (bool mapOpen : {true, false}) {
        SCOPED_TRACE(mapOpen);
        if (!mapOpen)
            CloseMap();
        ASSERT_TRUE(Hold("Main01Map", HELD));
        Frames(1);
        ASSERT_NE(ViewOptions(), nullptr);
        for (int n = 0; n < 10; ++n)
            EXPECT_NE(Widget(("ViewOptionsPopUpTextSelector" + std::to_string(n)).c_str()), nullptr) << n;
        // The ten view options only: no screenshot entry.
        EXPECT_EQ(Widget("ViewOptionsPopUpTextSelector10"), nullptr);
        // The lift at the end of the hold must not count as a tap as well. If it did, the second
        // pass would find one map here instead of none.
        EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), mapOpen ? 1 : 0);
        EXPECT_FALSE(Landscape()->IsHolding());
        CloseMenus();
    }
    // Held on the wide area beside the button: the button's next tap still shows the map.
    MthVector2 min{0, 0}, max{0, 0};
    // The point held is three units to the right of the button's clip box, at half its height.
    // With a box from 100 to 140 across and 50 to 90 down, that is 143, 70.
    Landscape()->GetMapButton()->GetClipBounds(&min, &max);
    HoldAt(MthVector2{max.x + 3.0f, (min.y + max.y) / 2.0f}, 0.4f);
    ASSERT_NE(ViewOptions(), nullptr);
    EXPECT_EQ(Map(), nullptr);
    CloseMenus();
    ASSERT_TRUE(Tap("Main01Map"));
    EXPECT_NE(Map(), nullptr);
    // A shorter press is a tap: no menu.
    CloseMap();
    ASSERT_TRUE(Hold("Main01Map", 0.2f));
    EXPECT_EQ(ViewOptions(), nullptr);
    EXPECT_NE(Map(), nullptr);
}

TEST_F(EditorLandscapeBar, ViewOptionAnswersInvertOnlyTheTenOptions) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Hold("Main01Map", HELD));
    // The flags are compared as a whole, so a change to any other bit fails too. Option 3 inverts
    // the value 8: flags of 5 become 13, and 13 would become 5.
    const uint16_t before = Flags();
    ASSERT_TRUE(Choose("ViewOptionsPopUp", 3));
    Frames(1);
    EXPECT_EQ(Flags(), uint16_t(before ^ (1u << 3)));

    // The first two rows are the ends of the valid range, the next two lie past it, and the last
    // has a valid number under another menu's name. The bit is used for the rows that flip; in the
    // others the flags must stay as they were.
    const struct {
        const char* m_Id;
        bool m_Flips;
        int m_Bit;
    } answers[] = {{"ViewOptionsPopUpTextSelector0", true, 0},
                   {"ViewOptionsPopUpTextSelector9", true, 9},
                   {"ViewOptionsPopUpTextSelector10", false, 10},
                   {"ViewOptionsPopUpTextSelector15", false, 15},
                   {"EditorLandscapeScreenshotPopUpTextSelector1", false, 1}};
    // One spawned view takes each name in turn and is handed straight to the bar's event handler.
    // That way answers can be tried which the menu has no entry for.
    GUIObject* forged = lo_box_spawn(GUITYPE_VIEW, 15);
    ASSERT_NE(forged, nullptr);
    for (const auto& a : answers) {
        forged->SetId(a.m_Id);
        // Read again for each answer, because the rows before it have already changed the flags:
        // the second row starts with bit 0 inverted.
        const uint16_t was = Flags();
        Landscape()->OnEvent(forged, GUI_EVENT_RELEASE);
        EXPECT_EQ(Flags(), a.m_Flips ? uint16_t(was ^ (1u << a.m_Bit)) : was) << a.m_Id;
    }
    // The view was spawned by the test and not through a layout, so the test destroys it itself.
    lo_box_destroy(forged);
}

TEST_F(EditorLandscapeBar, TheRotationsTurnTheViewAndTheKeyTurnsItBack) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    const int start = m_Session->GetViewRotation(0);
    ASSERT_TRUE(Tap("Main01RotateRight"));
    EXPECT_EQ(m_Session->GetViewRotation(0), (start + 1) % 4);
    ASSERT_TRUE(Tap("Main01RotateLeft"));
    EXPECT_EQ(m_Session->GetViewRotation(0), start);
    m_Session->SetKeyBinding(12, 212);
    Key(12);
    // Adding three modulo four is one step back without going negative: from 0 the view turns to
    // 3, from 2 to 1.
    EXPECT_EQ(m_Session->GetViewRotation(0), (start + 3) % 4);
}

TEST_F(EditorLandscapeBar, TheMapKeyActsAsAMapTap) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    CloseMap();
    m_Session->SetKeyBinding(31, 231);
    Key(31);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 1);
    Key(31);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_MAP), 1);
    // With the keyboard open no key acts.
    CloseMap();
    // The map is closed beforehand, so a key that still acted would show up as an open map. The
    // keyboard is marked closed again once that is checked.
    Hud()->SetKeyboardOpen(true);
    Key(31);
    EXPECT_EQ(Map(), nullptr);
    Hud()->SetKeyboardOpen(false);
}

TEST_F(EditorLandscapeBar, AToolButtonRaisesItsStackedScreenInsteadOfOpeningTheTool) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        const char* m_Id;
        int m_Type;
    } cases[] = {{"Main02Terraform", LAYOUT_TERRAFORM},
                 {"Main02Scenery", LAYOUT_SCENERY_SELECTOR},
                 {"Main02Path", LAYOUT_PATH_CONSTRUCTION}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Id);
        HudLayout* window = OpenStackedWindow(c.m_Type);
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(Tap(c.m_Id));
        EXPECT_EQ(FindLayout(c.m_Type), window);
        EXPECT_EQ(CountLayoutsOfType(c.m_Type), 1);
        EXPECT_EQ(window->GetAnimState(), HUD_ANIM_SLIDING_BACK);
        // No construction mode shows that the tap stopped at raising the window and did not go on
        // to start the tool.
        EXPECT_EQ(Mode(), HUD_CONSTRUCTION_NONE);
        // Closed before the next case, so that each tool button meets its own window and no other
        // from this table.
        Layouts()->CloseLayoutsOfType(c.m_Type);
        Frames(2);
    }
}

TEST_F(EditorLandscapeBar, TheToolButtonsOpenTheirToolsThroughTheEditor) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        const char* m_Id;
        int m_Mode;
        int m_Type;
    } cases[] = {{"Main02Terraform", HUD_CONSTRUCTION_TERRAFORM, LAYOUT_TERRAFORM},
                 {"Main02Scenery", HUD_CONSTRUCTION_SCENERY, LAYOUT_SCENERY_SELECTOR},
                 {"Main02Path", HUD_CONSTRUCTION_PATH, LAYOUT_PATH_CONSTRUCTION}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Id);
        ASSERT_TRUE(Tap(c.m_Id));
        Frames(1);
        EXPECT_EQ(Mode(), c.m_Mode);
        EXPECT_TRUE(Open(c.m_Type));
    }
    // One tool at a time.
    EXPECT_EQ(Editor()->GetSceneryTool(), nullptr);
    EXPECT_FALSE(Open(LAYOUT_TERRAFORM));
}

TEST_F(EditorLandscapeBar, TerraformDuringAFootpathRunOpensOnlyItsWindowAndKeepsTheRun) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Tap("Main02Path"));
    HudPath* path = Editor()->GetPathTool();
    ASSERT_NE(path, nullptr);
    // A run started on the land in the middle of the view.
    ASSERT_TRUE(Tap("PathConsTab1"));
    LoadSprites();
    ASSERT_FALSE(HasFatalFailure());
    TapAt(CentreOn(60, 60));
    // This has to hold before the terraform tap. Without a run the same tap would replace the
    // footpath tool, as the second half of the test shows.
    ASSERT_TRUE(path->IsConstructing());
    ASSERT_TRUE(Tap("Main02Terraform"));
    Frames(1);
    EXPECT_EQ(CountLayoutsOfType(LAYOUT_TERRAFORM), 1);
    EXPECT_EQ(Editor()->GetPathTool(), path);
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_PATH);

    // Without a run the terraform tool replaces the footpath tool.
    Layouts()->CloseLayoutsOfType(LAYOUT_TERRAFORM);
    // Opening the tool again gives one without a run. It is fetched from the editor from here on,
    // and the earlier pointer is not used again.
    Editor()->OpenPathTool();
    Frames(2);
    ASSERT_NE(Editor()->GetPathTool(), nullptr);
    ASSERT_FALSE(Editor()->GetPathTool()->IsConstructing());
    ASSERT_TRUE(Tap("Main02Terraform"));
    Frames(1);
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_TERRAFORM);
    EXPECT_EQ(Editor()->GetPathTool(), nullptr);
}

TEST_F(EditorLandscapeBar, RotatingWithTheSceneryToolTurnsItsPieceWithTheView) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(Tap("Main02Scenery"));
    HudScenery* scenery = Editor()->GetSceneryTool();
    ASSERT_NE(scenery, nullptr);
    // The view and the piece each have their own starting rotation, so both are checked by how far
    // they have moved and not against each other.
    const int view = m_Session->GetViewRotation(0);
    const int piece = scenery->GetRotation();
    ASSERT_TRUE(Tap("Main01RotateRight"));
    EXPECT_EQ(m_Session->GetViewRotation(0), (view + 1) % 4);
    EXPECT_EQ(scenery->GetRotation(), (piece + 1) % 4);
    ASSERT_TRUE(Tap("Main01RotateLeft"));
    // Two turns left after one right leave the piece one step behind its start. From 0 it goes 1,
    // 0, 3, and the key below takes it on to 2.
    ASSERT_TRUE(Tap("Main01RotateLeft"));
    EXPECT_EQ(scenery->GetRotation(), (piece + 3) % 4);
    m_Session->SetKeyBinding(12, 212);
    Key(12);
    EXPECT_EQ(scenery->GetRotation(), (piece + 2) % 4);
    EXPECT_EQ(m_Session->GetViewRotation(0), (view + 2) % 4);
}

TEST_F(EditorLandscapeBar, WithSevenPinnedWindowsTheToolButtonsOpenNothing) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    // The map would be the oldest window, and it closes when asked.
    CloseMap();
    FillWithPinnedWindows();
    ASSERT_FALSE(HasFatalFailure());
    for (const char* id : {"Main02Terraform", "Main02Scenery", "Main02Path"}) {
        ASSERT_TRUE(Tap(id));
        Frames(1);
        EXPECT_EQ(Mode(), HUD_CONSTRUCTION_NONE) << id;
    }
    EXPECT_FALSE(Open(LAYOUT_TERRAFORM));
    EXPECT_EQ(Editor()->GetSceneryTool(), nullptr);
    EXPECT_EQ(Editor()->GetPathTool(), nullptr);
    // The count is still at the limit, so the refused taps neither closed a pinned window nor
    // squeezed in another.
    EXPECT_EQ(CountLayoutsOfCategory(HUD_CATEGORY_INFO), HudLayoutManager::MAX_INFO_WINDOWS);
    // With one window that closes when asked, it makes room.
    Layouts()->CloseLayoutsOfType(PINNED);
    Frames(2);
    // Opened with false, these windows are not pinned. They keep the PINNED layout type all the
    // same, which is why the count below still finds them: one fewer than the limit, the missing
    // one having made room for the footpath window.
    OpenWindows(HudLayoutManager::MAX_INFO_WINDOWS, false);
    ASSERT_TRUE(Tap("Main02Path"));
    Frames(1);
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_PATH);
    EXPECT_EQ(CountLayoutsOfType(PINNED), HudLayoutManager::MAX_INFO_WINDOWS - 1);
}

TEST_F(EditorLandscapeBar, TheTerraformKeysOpenItsTabsAndTheBuildKeysTheirTools) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    for (int tab = 0; tab < 3; ++tab) {
        // The tabs 0, 1 and 2 belong to the actions 2, 3 and 4, bound here to the keys 202, 203
        // and 204.
        const int action = 2 + tab;
        SCOPED_TRACE(action);
        m_Session->SetKeyBinding(action, 200 + action);
        Key(action);
        Frames(1);
        EXPECT_EQ(Mode(), HUD_CONSTRUCTION_TERRAFORM);
        HudLayout* window = FindLayout(LAYOUT_TERRAFORM);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->GetCurrentTab(), tab);
    }
    m_Session->SetKeyBinding(5, 205);
    Key(5);
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_SCENERY);
    m_Session->SetKeyBinding(6, 206);
    Key(6);
    EXPECT_EQ(Mode(), HUD_CONSTRUCTION_PATH);
}

TEST_F(EditorLandscapeBar, TheGamepadPutsThePointerOnTheScenerySpotAndWalksAlongTheTools) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    Engine()->GamepadInitBindings(76);
    // The pad and its two inputs live on this test's stack while the engine holds a pointer to the
    // pad. It has to be taken back at the end, and the checks in between are non-fatal, so a
    // failed one still gets there.
    GamepadState pad;
    PhysicalInputInterface toBar;
    PadStick stick;
    pad.SetPhysicalInput(5, &toBar);
    pad.SetPhysicalInput(21, &stick);
    Engine()->SetGamepadState(&pad);
    Engine()->GamepadSetBindingUniversal(5, 1u, 73);
    Engine()->GamepadSetBindingUniversal(21, 1u, 1);
    // The engine's pointer counts pixels, the widgets' boxes layout units.
    const auto on = [this](const char* id) {
        // A scale of zero is taken as one, which avoids dividing by it. At a scale of 2 a pointer
        // at pixel 300 is compared as layout unit 150.
        const float s = Engine()->GetUIScale() != 0.0f ? Engine()->GetUIScale() : 1.0f;
        const MthVector2 p = Engine()->GetPointerPosition();
        MthVector2 min{0, 0}, max{0, 0};
        Widget(id)->GetClipBounds(&min, &max);
        return p.x / s >= min.x && p.x / s <= max.x && p.y / s >= min.y && p.y / s <= max.y;
    };
    // The input is down for one frame and up for the next, so two pushes in a row are two separate
    // presses and not one long one.
    const auto push = [this](PhysicalInputInterface& input) {
        input.m_StateBits = 1;
        Frames(1);
        input.m_StateBits = 0;
        Frames(1);
    };
    push(toBar);
    EXPECT_TRUE(on("Main02Scenery"));
    stick.m_X = 1.0f;
    push(stick);
    EXPECT_TRUE(on("Main02Path"));
    // Past the last button the pointer stays.
    push(stick);
    EXPECT_TRUE(on("Main02Path"));
    stick.m_X = -1.0f;
    // The pointer is on the last button, so two pushes are needed: the first goes back to scenery,
    // the second to terraform.
    push(stick);
    push(stick);
    EXPECT_TRUE(on("Main02Terraform"));
    Engine()->SetGamepadState(nullptr);
}

// A desktop window opened without a scale of its own, resized across 2560 x 1440.
class EditorLandscapeBarRescaled : public EditorLandscapeBar {
protected:
    // Set in the constructor because GoogleTest builds the fixture before it runs SetUp, so the
    // option is in place by then.
    EditorLandscapeBarRescaled() { m_Options.m_ScaleFollowsSize = true; }
};

TEST_F(EditorLandscapeBarRescaled, TheCornerButtonsTakeTheArtOfEachScale) {
    EnterLandscape();
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        int m_Width, m_Height;
        int m_Rotate, m_Backing, m_Map;  // the regions shown
    };
    // Doubled where a layout unit takes four pixels, plain at two.
    for (const Case& c :
         {Case{2560, 1440, 276, 278, 283}, Case{1280, 720, BUILD_BAR_ROTATE_RIGHT_ICON, 203, BUILD_BAR_MAP_ICON}}) {
        SCOPED_TRACE(testing::Message() << c.m_Width << " x " << c.m_Height);
        ASSERT_TRUE(Gl()->View()->ResizeAsWindow(c.m_Width, c.m_Height));
        Settle();
        ASSERT_EQ(FindLayout(LAYOUT_EDITOR_LANDSCAPE), Landscape());
        // The buttons are fetched again after each resize, and the record read is the one for the
        // state the button is in now.
        const GUIButtonIcon* rotate = Landscape()->GetRotateRight();
        const GUIButtonIcon* map = Landscape()->GetMapButton();
        ASSERT_NE(rotate, nullptr);
        ASSERT_NE(map, nullptr);
        const GUIButtonIcon::StateRecord* look = rotate->GetRecord(rotate->GetCurrentState());
        const GUIButtonIcon::StateRecord* mapLook = map->GetRecord(map->GetCurrentState());
        ASSERT_NE(look, nullptr);
        ASSERT_NE(mapLook, nullptr);
        EXPECT_EQ(look->m_Region, c.m_Rotate);
        EXPECT_EQ(look->m_BackRegion, c.m_Backing);
        EXPECT_EQ(mapLook->m_Region, c.m_Map);
    }
}

}  // namespace
