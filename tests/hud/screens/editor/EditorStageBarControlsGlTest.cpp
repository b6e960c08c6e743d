// The editor's stage bar through the HUD harness: the plate's title and arrows by stage, the
// pause button's menu and its hold that opens the speed pop-up in the track designer, the
// blinking speed icon, the pop-up's answers, and the gamepad and key controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Gamepad.h"
#include "game/core/GameState.h"
#include "game/core/editor.h"
#include "game/core/editor_internal.h"
#include "game/core/editor_state_record.h"
#include "game/core/game_session.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/LoSpeedSelector.h"
#include "hud/LoWarning.h"
#include "hud/screens/editor/HudEditor.h"
#include "hud/screens/editor/LoEditorMain01.h"
#include "tests/hud/screens/editor/EditorHarness.h"

namespace {

// One pad button: held while its state bit is set.
struct PadInput : PhysicalInputInterface {
    void Hold(bool held) { m_StateBits = held ? 1u : 0u; }
};

class EditorStageBar : public EditorHarness {
protected:
    EditorStageBar() {
        // The menus a speed answer closes stand in as windows.
        StubInfoWindows({LAYOUT_EDITOR_LOAD_LANDSCAPE, LAYOUT_EDITOR_SAVE_LANDSCAPE});
    }
    // The editor entered from the front end, at the stage.
    void StartEditor(bool designer, int stage) {
        if (designer)
            EnterTrackDesigner();
        else
            EnterScenarioEditor();
        ASSERT_FALSE(HasFatalFailure());
        // The controller opens the bar as the editor starts.
        ASSERT_NE(Bar(), nullptr);
        SetStage(stage);
    }
    // The stage as the session reports it; the bar reads only the record.
    void SetStage(int stage) {
        editor_set_stage(uint8_t(stage));
        Refresh();
        Frames(1);
    }
    // The workspace made from a saved park: the converted park's flag, as the record reports it.
    void MadeFromPark(int stage) {
        g_GameState.m_Park.m_Head.m_Flags |= PARK_FLAG_CONVERTED;
        SetStage(stage);
        ASSERT_TRUE(Record().m_StartedFromPark);
    }
    LoEditorMain01* Bar() const {
        auto* bar = static_cast<LoEditorMain01*>(FindLayout(LAYOUT_EDITOR_MAIN01));
        return bar != nullptr && !bar->IsFinished() ? bar : nullptr;
    }
    LoSpeedSelector* SpeedPopUp() const { return static_cast<LoSpeedSelector*>(FindLayout(LAYOUT_SPEED_SELECTOR)); }
    void Settle() { Wait(HudHarnessResources::ANIM_SECONDS + 0.1f); }
    // An arrow as the player meets it: drawn at full alpha and taking touches.
    static bool Shown(GUIButtonIcon* arrow) {
        return arrow != nullptr && arrow->IsEnabled() && arrow->GetMasterAlpha() > 0.99f;
    }
    static bool Hidden(GUIButtonIcon* arrow) {
        return arrow != nullptr && !arrow->IsEnabled() && arrow->GetMasterAlpha() < 0.01f;
    }
    int Press(const MthVector2& at) {
        const int slot = Engine()->TouchAddPosition(&at, -1);
        EXPECT_GE(slot, 0);
        Frames(1);
        return slot;
    }
    void Lift(int slot) {
        Engine()->TouchRemovePosition(slot);
        Frames(1);
    }
    void BindPad() {
        for (int i = 0; i < 2; ++i)
            m_Pad.SetPhysicalInput(i, &m_PadInputs[i]);
        Engine()->SetGamepadState(&m_Pad);
        Engine()->GamepadInitBindings(76);
        Engine()->GamepadSetBindingUniversal(0, 1u, LoEditorMain01::PAD_SPEED_UP);
        Engine()->GamepadSetBindingUniversal(1, 1u, LoEditorMain01::PAD_SPEED_DOWN);
    }
    void PadPress(int input) {
        m_PadInputs[input].Hold(true);
        Frames(1);
        m_PadInputs[input].Hold(false);
        Frames(1);
    }

    PadInput m_PadInputs[2];
    GamepadState m_Pad;
};

TEST_F(EditorStageBar, TheStageChoosesTheTitleAndTheArrows) {
    struct Case {
        bool m_Designer;
        int m_Stage;
        bool m_FromPark;
        const char* m_Title;
        bool m_BackShown;
        const char* m_Back;
        bool m_NextShown;
        const char* m_Next;
    };
    // By editor: the scenario editor's stages, then the track designer's.
    const Case cases[] = {
        {false, 0, false, "HUD_EDITOR_OBJECT_SELECTION", false, "", true, "EditObjectNext"},
        {false, 1, false, "HUD_EDITOR_LANDSCAPE_EDITOR", true, "EditLandscapeBack", true, "EditLandscapeNext"},
        {false, 2, false, "HUD_EDITOR_INVENTION_LIST", true, "EditInventionBack", true, "EditInventionNext"},
        {false, 3, false, "HUD_EDITOR_OPTIONS_SELECTION", true, "EditOptionsBack", true, "EditOptionsNext"},
        {false, 4, false, "HUD_EDITOR_OBJECTIVE_SELECTION", true, "EditObjectiveBack", true, "EditObjectiveNext"},
        {false, 5, false, "HUD_EDITOR_SAVE_SCENARIO", true, "EditSaveScenarioBack", false, ""},
        // Made from a saved park: the objective is the first stage, the save stage goes back.
        {false, 4, true, "HUD_EDITOR_OBJECTIVE_SELECTION", false, "EditObjectiveBack", true, "EditObjectiveNext"},
        {false, 5, true, "HUD_EDITOR_SAVE_SCENARIO", true, "EditSaveScenarioBack", false, ""},
        {true, 6, false, "HUD_EDITOR_TRACK_DESIGNER", true, "EditLandscapeBack", false, ""},
        {true, 0, false, "HUD_EDITOR_OBJECT_SELECTION", false, "", true, "EditObjectTrackNext"},
        {true, 7, false, "HUD_EDITOR_TRACK_MANAGER", true, "", false, ""},
    };
    bool started = false, designer = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.m_Designer) * 100 + c.m_Stage * 10 + int(c.m_FromPark));
        if (!started || designer != c.m_Designer) {
            if (started)
                Restart(m_Options);
            StartEditor(c.m_Designer, c.m_Stage);
            ASSERT_FALSE(HasFatalFailure());
            started = true;
            designer = c.m_Designer;
        }
        if (c.m_FromPark)
            MadeFromPark(c.m_Stage);
        else
            SetStage(c.m_Stage);
        Settle();
        LoEditorMain01* bar = Bar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetTitleText()->GetText(), hud_text(c.m_Title));
        EXPECT_EQ(bar->IsBackShown(), c.m_BackShown);
        EXPECT_EQ(bar->IsNextShown(), c.m_NextShown);
        EXPECT_TRUE(c.m_BackShown ? Shown(bar->GetBackButton()) : Hidden(bar->GetBackButton()));
        EXPECT_TRUE(c.m_NextShown ? Shown(bar->GetNextButton()) : Hidden(bar->GetNextButton()));
        EXPECT_STREQ(bar->GetBackButton()->GetId(), c.m_Back);
        EXPECT_STREQ(bar->GetNextButton()->GetId(), c.m_Next);
    }
    // A stage the bar does not know is named by its number.
    SetStage(9);
    EXPECT_EQ(Bar()->GetTitleText()->GetText(), "Unknown Stage 9");
}

TEST_F(EditorStageBar, AHeldPauseOpensOnlyTheSpeedPopUpInTheTrackDesigner) {
    for (bool designer : {true, false}) {
        SCOPED_TRACE(designer);
        if (!designer)
            Restart(m_Options);
        StartEditor(designer, designer ? EDITOR_STAGE_TRACK_DESIGNER : EDITOR_STAGE_LANDSCAPE);
        ASSERT_FALSE(HasFatalFailure());
        const int slot = Press(Centre(Bar()->GetPauseButton()));
        EXPECT_TRUE(Bar()->IsHolding());
        Wait(0.25f);
        EXPECT_EQ(SpeedPopUp(), nullptr);
        Wait(0.1f);
        EXPECT_EQ(SpeedPopUp() != nullptr, designer);
        EXPECT_FALSE(Open(LAYOUT_PAUSE));
        Lift(slot);
        Frames(1);
        // In the designer the lift is no tap; in the scenario editor it opens the menu.
        EXPECT_EQ(Open(LAYOUT_PAUSE), !designer);
        EXPECT_EQ(m_Session->IsPaused() != 0, !designer);
        // The toggle shows the menu: off while it is open.
        EXPECT_EQ(Bar()->GetPauseButton()->GetToggleState(), designer);
        if (!designer)
            continue;
        // No ignore is left behind: the next tap opens the menu, and with it the pop-up.
        Layouts()->CloseLayoutsOfType(LAYOUT_SPEED_SELECTOR);
        Frames(2);
        ASSERT_TRUE(Tap("Main01Pause"));
        EXPECT_TRUE(Open(LAYOUT_PAUSE));
        EXPECT_TRUE(m_Session->IsPaused());
        EXPECT_NE(SpeedPopUp(), nullptr);
        // Again: the menus close and the game runs.
        ASSERT_TRUE(Tap("Main01Pause"));
        Frames(1);
        EXPECT_FALSE(Open(LAYOUT_PAUSE));
        EXPECT_FALSE(m_Session->IsPaused());
        // With a pointer the held pop-up picks where the button comes up.
        Layouts()->CloseLayoutsOfType(LAYOUT_SPEED_SELECTOR);
        PointerMode(true);
        Frames(2);
        const MthVector2 at = Centre(Bar()->GetPauseButton());
        MoveMouse(at.x, at.y);
        Engine()->MouseButtonDown(0);
        const int held = Press(at);
        Wait(0.4f);
        ASSERT_NE(SpeedPopUp(), nullptr);
        EXPECT_TRUE(SpeedPopUp()->IsDragSelect());
        Engine()->MouseButtonUp();
        Lift(held);
        EXPECT_FALSE(Open(LAYOUT_PAUSE));
    }
}

TEST_F(EditorStageBar, AHoldThatDragsOrStartsPausedOpensNoPopUp) {
    StartEditor(true, EDITOR_STAGE_TRACK_DESIGNER);
    ASSERT_FALSE(HasFatalFailure());
    MthVector2 at = Centre(Bar()->GetPauseButton());
    const int slot = Press(at);
    at.x -= 8.0f;
    Engine()->TouchMovePosition(slot, &at);
    Frames(1);
    EXPECT_FALSE(Bar()->IsHolding());
    Wait(0.4f);
    EXPECT_EQ(SpeedPopUp(), nullptr);
    // Still over the button, the lift is a tap: the menu opens, paused.
    Lift(slot);
    EXPECT_TRUE(Open(LAYOUT_PAUSE));
    ASSERT_TRUE(m_Session->IsPaused());
    Layouts()->CloseLayoutsOfType(LAYOUT_SPEED_SELECTOR);
    Frames(2);

    const int paused = Press(Centre(Bar()->GetPauseButton()));
    EXPECT_FALSE(Bar()->IsHolding());
    Wait(0.4f);
    EXPECT_EQ(SpeedPopUp(), nullptr);
    Lift(paused);
    EXPECT_FALSE(Open(LAYOUT_PAUSE));
    EXPECT_FALSE(m_Session->IsPaused());
}

TEST_F(EditorStageBar, TheSpeedIconShowsTheSpeedAndBlinks) {
    StartEditor(true, EDITOR_STAGE_TRACK_DESIGNER);
    ASSERT_FALSE(HasFatalFailure());
    GUIView* icon = Bar()->GetSpeedIcon();
    GUIView* area = Bar()->GetSpeedTouchArea();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(area, nullptr);
    m_Session->SetGameSpeed(0);
    Frames(1);
    EXPECT_FALSE(icon->GetCanDraw());
    EXPECT_FALSE(area->GetCanDraw());
    EXPECT_FALSE(Bar()->HitTest(Centre(area)));
    for (int speed : {1, 2, 3}) {
        m_Session->SetGameSpeed(unsigned(speed));
        Frames(1);
        EXPECT_EQ(icon->GetDisplayedRegion(), LoEditorMain01::SPEED_ICON_REGION + speed) << speed;
        EXPECT_TRUE(icon->GetCanDraw()) << speed;
        EXPECT_TRUE(area->GetCanDraw()) << speed;
    }
    EXPECT_TRUE(Bar()->HitTest(Centre(area)));

    // 0.2 s on, 0.2 s off: the runs of each over 1.2 s in 10 ms frames.
    m_Session->SetGameSpeed(2);
    const std::vector<int> runs = BlinkRuns(icon, 120, 0.01f);
    ASSERT_GE(runs.size(), 4u);
    for (size_t i = 1; i < runs.size(); ++i)  // the first run began before the count
        EXPECT_NEAR(runs[i], 20, 1) << i;

    // Hidden while the pop-up is open, and always in the object stage.
    Hud()->OpenSpeedSelector(Bar()->GetPauseButton(), "EditorSpeedPopUp", 0);
    Frames(1);
    EXPECT_FALSE(icon->GetCanDraw());
    EXPECT_FALSE(area->GetCanDraw());
    Layouts()->CloseLayoutsOfType(LAYOUT_SPEED_SELECTOR);
    Frames(2);
    EXPECT_TRUE(icon->GetCanDraw());
    SetStage(EDITOR_STAGE_OBJECT_SELECTION);
    EXPECT_FALSE(icon->GetCanDraw());
    EXPECT_FALSE(area->GetCanDraw());
}

TEST_F(EditorStageBar, TheSpeedIconOpensThePopUp) {
    StartEditor(true, EDITOR_STAGE_TRACK_DESIGNER);
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        bool m_Pointer;  // a pointer opens it on the press with drag selection, a finger on the lift
        bool m_Paused;
        bool m_Opens;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, false, true}, Case{false, true, false}}) {
        SCOPED_TRACE(int(c.m_Pointer) * 10 + int(c.m_Paused));
        Layouts()->CloseLayoutsOfType(LAYOUT_SPEED_SELECTOR);
        PointerMode(c.m_Pointer);
        m_Session->SetGameSpeed(1);
        m_Session->SetPaused(c.m_Paused);
        Frames(2);
        GUIView* area = Bar()->GetSpeedTouchArea();
        ASSERT_TRUE(area->GetCanDraw());
        const MthVector2 at = Centre(area);
        if (c.m_Pointer) {
            MoveMouse(at.x, at.y);
            Engine()->MouseButtonDown(0);
        }
        const int slot = Press(at);
        Frames(1);
        EXPECT_EQ(SpeedPopUp() != nullptr, c.m_Opens && c.m_Pointer);
        if (SpeedPopUp() != nullptr) {
            EXPECT_TRUE(SpeedPopUp()->IsDragSelect());
        }
        if (c.m_Pointer)
            Engine()->MouseButtonUp();
        Lift(slot);
        // A click lets go where it pressed: the pop-up stays open for the second click.
        Frames(3);
        ASSERT_EQ(SpeedPopUp() != nullptr, c.m_Opens);
        if (SpeedPopUp() != nullptr) {
            EXPECT_FALSE(SpeedPopUp()->IsDragSelect());
        }
        EXPECT_FALSE(Open(LAYOUT_PAUSE));
    }
}

TEST_F(EditorStageBar, ASpeedAnswerSetsTheSpeedAndClosesTheMenus) {
    StartEditor(true, EDITOR_STAGE_TRACK_DESIGNER);
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        int m_Stage;
        bool m_KeepsSaveLandscape;  // the save stage's own screen
    };
    for (const Case& c : {Case{EDITOR_STAGE_LANDSCAPE, false}, Case{EDITOR_STAGE_SAVE, true}}) {
        SCOPED_TRACE(c.m_Stage);
        SetStage(c.m_Stage);
        m_Session->SetGameSpeed(0);
        ASSERT_TRUE(Tap("Main01Pause"));
        ASSERT_TRUE(Open(LAYOUT_PAUSE));
        for (int type : {LAYOUT_OPTIONS, LAYOUT_EDITOR_LOAD_LANDSCAPE, LAYOUT_EDITOR_SAVE_LANDSCAPE})
            ASSERT_NE(Layouts()->OpenLayout(type, false), nullptr);
        Frames(1);
        ASSERT_NE(SpeedPopUp(), nullptr);
        ASSERT_TRUE(Tap("EditorSpeedPopUpSpeedSelector2"));
        Frames(1);
        EXPECT_EQ(m_Session->GetGameSpeed(), 2);
        EXPECT_FALSE(m_Session->IsPaused());
        for (int type : {LAYOUT_PAUSE, LAYOUT_OPTIONS, LAYOUT_EDITOR_LOAD_LANDSCAPE})
            EXPECT_FALSE(Open(type)) << type;
        EXPECT_EQ(Open(LAYOUT_EDITOR_SAVE_LANDSCAPE), c.m_KeepsSaveLandscape);
        Layouts()->CloseLayoutsOfType(LAYOUT_EDITOR_SAVE_LANDSCAPE);
        Frames(2);
    }
}

TEST_F(EditorStageBar, AnEntryNameOutsideTheFourSpeedsChangesNothing) {
    StartEditor(true, EDITOR_STAGE_TRACK_DESIGNER);
    ASSERT_FALSE(HasFatalFailure());
    m_Session->SetGameSpeed(1);
    m_Session->SetPaused(true);
    for (const char* id : {"EditorSpeedPopUpSpeedSelector4", "EditorSpeedPopUpSpeedSelector-1"}) {
        GUIObject* forged = lo_box_spawn(GUITYPE_VIEW, 15);
        ASSERT_NE(forged, nullptr);
        forged->SetId(id);
        Bar()->OnEvent(forged, GUI_EVENT_RELEASE);
        lo_box_destroy(forged);
        EXPECT_EQ(m_Session->GetGameSpeed(), 1) << id;
        EXPECT_TRUE(m_Session->IsPaused()) << id;
    }
}

TEST_F(EditorStageBar, TheGamepadStepsTheSpeedRoundAndRunsAPausedGame) {
    BindPad();
    StartEditor(true, EDITOR_STAGE_TRACK_DESIGNER);
    ASSERT_FALSE(HasFatalFailure());
    struct Case {
        int m_Input;  // 0 up, 1 down
        int m_From;
        int m_To;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{0, 3, 0}, Case{1, 0, 3}, Case{1, 2, 1}}) {
        m_Session->SetGameSpeed(unsigned(c.m_From));
        PadPress(c.m_Input);
        EXPECT_EQ(m_Session->GetGameSpeed(), c.m_To) << c.m_Input << c.m_From;
    }
    // A held button steps once.
    m_Session->SetGameSpeed(0);
    m_PadInputs[0].Hold(true);
    Frames(3);
    m_PadInputs[0].Hold(false);
    Frames(1);
    EXPECT_EQ(m_Session->GetGameSpeed(), 1);
    // Paused from the menu: the step presses the pause button first.
    ASSERT_TRUE(Tap("Main01Pause"));
    Layouts()->CloseLayoutsOfType(LAYOUT_SPEED_SELECTOR);
    Frames(1);
    ASSERT_TRUE(m_Session->IsPaused());
    ClearSounds();
    m_Session->SetGameSpeed(1);
    PadPress(0);
    EXPECT_EQ(m_Session->GetGameSpeed(), 2);
    EXPECT_FALSE(m_Session->IsPaused());
    EXPECT_FALSE(Open(LAYOUT_PAUSE));
    EXPECT_FALSE(Sounds().empty());
}

TEST_F(EditorStageBar, ThePauseKeyOpensAndClosesTheMenu) {
    StartEditor(false, EDITOR_STAGE_LANDSCAPE);
    ASSERT_FALSE(HasFatalFailure());
    m_Session->SetKeyBinding(LoEditorMain01::KEY_ACTION_PAUSE, 'P');
    Key(LoEditorMain01::KEY_ACTION_PAUSE);
    EXPECT_TRUE(Open(LAYOUT_PAUSE));
    EXPECT_TRUE(m_Session->IsPaused());
    // Only the track designer opens the pop-up with the menu.
    EXPECT_EQ(SpeedPopUp(), nullptr);
    Key(LoEditorMain01::KEY_ACTION_PAUSE);
    Frames(1);
    EXPECT_FALSE(Open(LAYOUT_PAUSE));
    EXPECT_FALSE(m_Session->IsPaused());
}

// The object selection has no back arrow: Escape, and Backspace with its window on top, open the
// pause menu (the way out of the editor) as the pause button does; the next press closes it.
TEST_F(EditorStageBar, EscapeOrBackspaceOnTheObjectSelectionOpensThePauseMenu) {
    constexpr int ESCAPE = 27, BACKSPACE = 8;
    StartEditor(false, EDITOR_STAGE_OBJECT_SELECTION);
    ASSERT_FALSE(HasFatalFailure());
    if (FindLayout(LAYOUT_EDITOR_OBJECT) == nullptr)
        Layouts()->OpenLayout(LAYOUT_EDITOR_OBJECT, false);
    Settle();
    ASSERT_TRUE(Open(LAYOUT_EDITOR_OBJECT));
    m_Session->SetKeyBinding(HUD_ACTION_CANCEL_CONSTRUCTION, ESCAPE);
    m_Session->SetKeyBinding(HUD_ACTION_CLOSE_TOP, BACKSPACE);
    for (const int action : {int(HUD_ACTION_CANCEL_CONSTRUCTION), int(HUD_ACTION_CLOSE_TOP)}) {
        SCOPED_TRACE(action);
        ClearSounds();
        Key(action);
        Settle();
        EXPECT_TRUE(Open(LAYOUT_PAUSE));
        EXPECT_TRUE(m_Session->IsPaused());
        EXPECT_FALSE(Sounds().empty());
        EXPECT_TRUE(Open(LAYOUT_EDITOR_OBJECT));  // the stage stays
        EXPECT_EQ(Record().m_Stage, EDITOR_STAGE_OBJECT_SELECTION);
        Key(action);
        Settle();
        EXPECT_FALSE(Open(LAYOUT_PAUSE));
        EXPECT_FALSE(m_Session->IsPaused());
        EXPECT_TRUE(Open(LAYOUT_EDITOR_OBJECT));
    }
}

TEST_F(EditorStageBar, AnArrowStepsTheStageAndResetsTheSpeed) {
    StartEditor(false, EDITOR_STAGE_INVENTIONS);
    ASSERT_FALSE(HasFatalFailure());
    Settle();
    m_Session->SetGameSpeed(2);
    ClearSounds();
    ASSERT_TRUE(Tap("EditInventionBack"));
    EXPECT_EQ(Record().m_Stage, EDITOR_STAGE_LANDSCAPE);
    EXPECT_EQ(m_Session->GetGameSpeed(), 0);
    EXPECT_GE(Sounds().size(), 2u);  // the click and the release
    Settle();
    EXPECT_STREQ(Bar()->GetBackButton()->GetId(), "EditLandscapeBack");
    EXPECT_EQ(Bar()->GetTitleText()->GetText(), hud_text("HUD_EDITOR_LANDSCAPE_EDITOR"));
    // The landscape stage back to the object selection: no way back from there.
    ASSERT_TRUE(Tap("EditLandscapeBack"));
    EXPECT_EQ(Record().m_Stage, EDITOR_STAGE_OBJECT_SELECTION);
    Settle();
    EXPECT_TRUE(Hidden(Bar()->GetBackButton()));
    EXPECT_TRUE(Shown(Bar()->GetNextButton()));
}

TEST_F(EditorStageBar, OnlyTheCornerPanelThePlateAndTheSpeedAreaAreHit) {
    StartEditor(true, EDITOR_STAGE_TRACK_DESIGNER);
    ASSERT_FALSE(HasFatalFailure());
    m_Session->SetGameSpeed(1);
    Frames(1);
    LoEditorMain01* bar = Bar();
    EXPECT_TRUE(bar->HitTest(Centre(bar->GetCornerPanel())));
    EXPECT_TRUE(bar->HitTest(Centre(bar->GetStagePlate())));
    EXPECT_TRUE(bar->HitTest(Centre(bar->GetSpeedTouchArea())));
    EXPECT_FALSE(bar->HitTest(MthVector2{float(SCREEN_WIDTH) / 4.0f, float(SCREEN_HEIGHT) / 4.0f}));
}

}  // namespace
