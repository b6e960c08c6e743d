// The editor's stage bar through the HUD harness: the plate's title and arrows by stage, the
// pause button's menu and its hold that opens the speed pop-up in the track designer, the
// blinking speed icon, the pop-up's answers, and the gamepad and key controls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Gamepad.h"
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
#include "hud/LoSpeedSelector.h"
#include "hud/LoWarning.h"
#include "hud/screens/editor/HudEditor.h"
#include "hud/screens/editor/LoEditorMain01.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"

namespace {

// Plays the stage bar by touches, mouse, pad and keys over stubbed editor screens, and checks what
// the player would meet: titles, arrows, icon, open layouts, speed and pause. StartEditor builds
// the controller, sets the status kind and passes the stage on through the session's record, which
// is how the bar learns of it. Input helpers run frames themselves, while SetStage and the layout
// calls do not, so tests add frames or Settle before they read the result. Most loops restart the
// harness for each case, so that no pop-up, pause or speed carries over.
constexpr uint8_t STATUS_SCENARIO_EDITOR = GAME_STATUS_PLAYING_FIRST + 2;
// The kind matters as well as the stage: at stage 0 the next arrow is EditObjectNext in the
// scenario editor and EditObjectTrackNext in the track designer.
constexpr uint8_t STATUS_TRACK_DESIGNER = GAME_STATUS_PLAYING_FIRST + 3;

// One pad button: held while its state bit is set.
struct PadInput : PhysicalInputInterface {
    // Bit 0 is the same mask, 1u, that BindPad gives to both bindings.
    void Hold(bool held) { m_StateBits = held ? 1u : 0u; }
};

class EditorStageBar : public PlayedParkHarness {
protected:
    // Stubs are registered in the constructor so that they are in place before any test opens the
    // bar or a stage.
    EditorStageBar() {
        // The stage screens and the menus the answers close stand in; the pause menu is the
        // build's own.
        StubLayoutShape window;
        window.m_Window = true;
        for (int type :
             {LAYOUT_EDITOR_OBJECT, LAYOUT_EDITOR_LANDSCAPE, LAYOUT_EDITOR_INVENTION, LAYOUT_EDITOR_OPTIONS,
              LAYOUT_EDITOR_OBJECTIVE, LAYOUT_EDITOR_LOAD_LANDSCAPE, LAYOUT_EDITOR_SAVE_LANDSCAPE,
              LAYOUT_EDITOR_TRACK_DESIGNER, LAYOUT_EDITOR_LOAD, LAYOUT_EDITOR_SAVE, LAYOUT_OPTIONS, LAYOUT_RIDE_DESIGN})
            Stub(type, window);
    }
    // The editor running with its bar: the controller made, the session's status kind, the
    // stage as the session reports it.
    void StartEditor(uint8_t kind, int stage) {
        // The old mode's objects go before the editor's controller is made, and the controller
        // must exist before SetStage, which hands it the record.
        Hud()->DeleteModeObjects();
        Hud()->CreateHudEditor();
        // The kind is written before the stage, so the record synced in SetStage is taken with the
        // right editor in place.
        Status().m_Kind = kind;
        SetStage(stage);
        Frames(1);
        // The bar is opened by hand only if the controller has not already done so, which avoids a
        // second one.
        if (Bar() == nullptr) {
            ASSERT_NE(Layouts()->OpenLayout(LAYOUT_EDITOR_MAIN01, false), nullptr);
        }
        Frames(1);
        ASSERT_NE(Bar(), nullptr);
    }
    // Changes the stage in the editor core, then syncs the session and gives the controller the
    // fresh record. No frame is run here, so the bar may still show the former stage until the
    // caller advances time.
    void SetStage(int stage) {
        editor_set_stage(uint8_t(stage));
        ASSERT_NE(g_HudEditor, nullptr);
        g_HudEditor->SetStateRecord(m_Session->SyncGameFlagsToHud());
    }
    // The workspace made from a saved park, as the record tells it.
    void MadeFromPark(int stage) {
        // The session's record is set first and then copied, so the copy differs from it in the
        // one flag alone. A later SetStage hands over the session's record again and so ends the
        // effect.
        SetStage(stage);
        m_FromPark = m_Session->GetEditorRecord();
        m_FromPark.m_StartedFromPark = 1;
        g_HudEditor->SetStateRecord(&m_FromPark);
    }
    // A layout that has finished counts as gone, even while FindLayout still returns it.
    LoEditorMain01* Bar() const {
        auto* bar = static_cast<LoEditorMain01*>(FindLayout(LAYOUT_EDITOR_MAIN01));
        return bar != nullptr && !bar->IsFinished() ? bar : nullptr;
    }
    // Uses the same rule as Bar: present and not finished.
    bool Open(int type) const {
        const HudLayout* layout = FindLayout(type);
        return layout != nullptr && !layout->IsFinished();
    }
    // Does not look at IsFinished, so a closed pop-up counts for as long as FindLayout returns it.
    // That is why tests run frames after closing one and before expecting null.
    LoSpeedSelector* SpeedPopUp() const { return static_cast<LoSpeedSelector*>(FindLayout(LAYOUT_SPEED_SELECTOR)); }
    // Waits out the harness's animation length with 0.1 s to spare, so that fading arrows have
    // reached their final alpha.
    void Settle() { Wait(HudHarnessResources::ANIM_SECONDS + 0.1f); }
    // An arrow as the player meets it: drawn at full alpha and taking touches.
    static bool Shown(GUIButtonIcon* arrow) {
        return arrow != nullptr && arrow->IsEnabled() && arrow->GetMasterAlpha() > 0.99f;
    }
    // Not the plain opposite of Shown: an arrow halfway through its fade, at alpha 0.5, is
    // neither, so a test that reads too early fails both ways.
    static bool Hidden(GUIButtonIcon* arrow) {
        return arrow != nullptr && !arrow->IsEnabled() && arrow->GetMasterAlpha() < 0.01f;
    }
    // Leaves the finger down and returns its slot, which the caller must pass to Lift. The check
    // is an EXPECT because a fatal assertion cannot be used in a method that returns a value.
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
    // Input 0 steps the speed up and input 1 steps it down; PadPress takes the same indices. The
    // engine is given the address of m_Pad, which in turn points at m_PadInputs, so all of them
    // are members and not locals.
    void BindPad() {
        for (int i = 0; i < 2; ++i)
            m_Pad.SetPhysicalInput(i, &m_PadInputs[i]);
        Engine()->SetGamepadState(&m_Pad);
        Engine()->GamepadInitBindings(76);
        Engine()->GamepadSetBindingUniversal(0, 1u, LoEditorMain01::PAD_SPEED_UP);
        Engine()->GamepadSetBindingUniversal(1, 1u, LoEditorMain01::PAD_SPEED_DOWN);
    }
    // The released frame at the end lets the next call count as a new press.
    void PadPress(int input) {
        m_PadInputs[input].Hold(true);
        Frames(1);
        m_PadInputs[input].Hold(false);
        Frames(1);
    }

    // Kept as a member because the controller is handed its address, which must stay valid after
    // MadeFromPark returns.
    EditorStateRecord m_FromPark{};
    PadInput m_PadInputs[2];
    GamepadState m_Pad;
};

TEST_F(EditorStageBar, TheStageChoosesTheTitleAndTheArrows) {
    struct Case {
        uint8_t m_Kind;
        int m_Stage;
        bool m_FromPark;
        const char* m_Title;
        bool m_BackShown;
        // The arrow's id is checked even where the arrow is hidden, and the two do not follow each
        // other: the objective stage of a converted park hides an arrow named EditObjectiveBack,
        // while the track manager shows one with no name.
        const char* m_Back;
        bool m_NextShown;
        const char* m_Next;
    };
    const Case cases[] = {
        {STATUS_SCENARIO_EDITOR, 0, false, "HUD_EDITOR_OBJECT_SELECTION", false, "", true, "EditObjectNext"},
        {STATUS_TRACK_DESIGNER, 0, false, "HUD_EDITOR_OBJECT_SELECTION", false, "", true, "EditObjectTrackNext"},
        {STATUS_SCENARIO_EDITOR, 1, false, "HUD_EDITOR_LANDSCAPE_EDITOR", true, "EditLandscapeBack", true,
         "EditLandscapeNext"},
        {STATUS_SCENARIO_EDITOR, 2, false, "HUD_EDITOR_INVENTION_LIST", true, "EditInventionBack", true,
         "EditInventionNext"},
        {STATUS_SCENARIO_EDITOR, 3, false, "HUD_EDITOR_OPTIONS_SELECTION", true, "EditOptionsBack", true,
         "EditOptionsNext"},
        {STATUS_SCENARIO_EDITOR, 4, false, "HUD_EDITOR_OBJECTIVE_SELECTION", true, "EditObjectiveBack", true,
         "EditObjectiveNext"},
        {STATUS_SCENARIO_EDITOR, 5, false, "HUD_EDITOR_SAVE_SCENARIO", true, "EditSaveScenarioBack", false, ""},
        {STATUS_TRACK_DESIGNER, 6, false, "HUD_EDITOR_TRACK_DESIGNER", true, "EditLandscapeBack", false, ""},
        {STATUS_TRACK_DESIGNER, 7, false, "HUD_EDITOR_TRACK_MANAGER", true, "", false, ""},
        // Made from a saved park: the objective is the first stage, the save stage goes back.
        {STATUS_SCENARIO_EDITOR, 4, true, "HUD_EDITOR_OBJECTIVE_SELECTION", false, "EditObjectiveBack", true,
         "EditObjectiveNext"},
        {STATUS_SCENARIO_EDITOR, 5, true, "HUD_EDITOR_SAVE_SCENARIO", true, "EditSaveScenarioBack", false, ""},
    };
    for (const Case& c : cases) {
        // Stage 4 made from a park is traced as 41, the plain stage 4 as 40.
        SCOPED_TRACE(c.m_Stage * 10 + int(c.m_FromPark));
        Restart(m_Options);
        // Every case starts at stage 0 and then moves, so the bar is tested on a change of stage
        // and not only on how it opens.
        StartEditor(c.m_Kind, 0);
        if (c.m_FromPark)
            MadeFromPark(c.m_Stage);
        else
            SetStage(c.m_Stage);
        // The alpha checks in Shown and Hidden hold only once the arrows have stopped fading.
        Settle();
        LoEditorMain01* bar = Bar();
        ASSERT_NE(bar, nullptr);
        // The title is compared with the text key itself, which is what the bar shows under this
        // harness.
        EXPECT_EQ(bar->GetTitleText()->GetText(), c.m_Title);
        EXPECT_EQ(bar->IsBackShown(), c.m_BackShown);
        EXPECT_EQ(bar->IsNextShown(), c.m_NextShown);
        EXPECT_TRUE(c.m_BackShown ? Shown(bar->GetBackButton()) : Hidden(bar->GetBackButton()));
        EXPECT_TRUE(c.m_NextShown ? Shown(bar->GetNextButton()) : Hidden(bar->GetNextButton()));
        EXPECT_STREQ(bar->GetBackButton()->GetId(), c.m_Back);
        EXPECT_STREQ(bar->GetNextButton()->GetId(), c.m_Next);
    }
    // A stage the bar does not know is named by its number.
    SetStage(9);
    // The bar takes up the new title during a frame.
    Frames(1);
    EXPECT_EQ(Bar()->GetTitleText()->GetText(), "Unknown Stage 9");
}

TEST_F(EditorStageBar, AHeldPauseOpensOnlyTheSpeedPopUpInTheTrackDesigner) {
    struct Case {
        uint8_t m_Kind;
        int m_Stage;
        bool m_PopUp;  // else the lift opens the pause menu
    };
    const Case cases[] = {
        {STATUS_TRACK_DESIGNER, EDITOR_STAGE_TRACK_DESIGNER, true},
        {STATUS_SCENARIO_EDITOR, EDITOR_STAGE_LANDSCAPE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.m_Kind));
        Restart(m_Options);
        StartEditor(c.m_Kind, c.m_Stage);
        const int slot = Press(Centre(Bar()->GetPauseButton()));
        EXPECT_TRUE(Bar()->IsHolding());
        // The hold time lies between the two waits: nothing may open by 0.25 s, and the pop-up
        // must be there after a further 0.1 s.
        Wait(0.25f);
        EXPECT_EQ(SpeedPopUp(), nullptr);
        Wait(0.1f);
        EXPECT_EQ(SpeedPopUp() != nullptr, c.m_PopUp);
        EXPECT_FALSE(Open(LAYOUT_PAUSE));
        Lift(slot);
        Frames(1);
        // In the designer the hold has used up the press, so the lift must neither open the menu
        // nor pause. In the scenario editor a long press is still an ordinary tap.
        EXPECT_EQ(Open(LAYOUT_PAUSE), !c.m_PopUp);
        EXPECT_EQ(m_Session->IsPaused() != 0, !c.m_PopUp);
        // The toggle shows the menu: off while it is open.
        EXPECT_EQ(Bar()->GetPauseButton()->GetToggleState(), c.m_PopUp);
    }
    // No ignore is left behind: the next tap opens the menu, and with it the pop-up.
    Restart(m_Options);
    StartEditor(STATUS_TRACK_DESIGNER, EDITOR_STAGE_TRACK_DESIGNER);
    const int slot = Press(Centre(Bar()->GetPauseButton()));
    // Long enough to pass the hold time, so this lift is one that the bar has to ignore.
    Wait(0.4f);
    Lift(slot);
    // The held pop-up is closed first; otherwise the check after the tap could be met by the old
    // one.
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
}

TEST_F(EditorStageBar, AHoldThatDragsOrStartsPausedOpensNoPopUp) {
    StartEditor(STATUS_TRACK_DESIGNER, EDITOR_STAGE_TRACK_DESIGNER);
    MthVector2 at = Centre(Bar()->GetPauseButton());
    const int slot = Press(at);
    // Eight units are enough to cancel the hold but leave the finger over the button, so the lift
    // still counts as a tap.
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
    // The tap brought up the pop-up along with the menu. It is removed so that the next null check
    // tells only about the second press, while the game stays paused.
    Layouts()->CloseLayoutsOfType(LAYOUT_SPEED_SELECTOR);
    Frames(2);

    const int paused = Press(Centre(Bar()->GetPauseButton()));
    // On a paused game the hold does not even begin, so waiting past the hold time changes nothing
    // and the lift is the tap that closes the menu.
    EXPECT_FALSE(Bar()->IsHolding());
    Wait(0.4f);
    EXPECT_EQ(SpeedPopUp(), nullptr);
    Lift(paused);
    EXPECT_FALSE(Open(LAYOUT_PAUSE));
    EXPECT_FALSE(m_Session->IsPaused());
}

TEST_F(EditorStageBar, TheSpeedIconShowsTheSpeedAndBlinks) {
    StartEditor(STATUS_TRACK_DESIGNER, EDITOR_STAGE_TRACK_DESIGNER);
    GUIView* icon = Bar()->GetSpeedIcon();
    GUIView* area = Bar()->GetSpeedTouchArea();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(area, nullptr);
    m_Session->SetGameSpeed(0);
    Frames(1);
    EXPECT_FALSE(icon->GetCanDraw());
    EXPECT_FALSE(area->GetCanDraw());
    // At normal speed the hidden touch area must not take touches either.
    EXPECT_FALSE(Bar()->HitTest(Centre(area)));
    for (int speed : {1, 2, 3}) {
        m_Session->SetGameSpeed(unsigned(speed));
        Frames(1);
        // The icon's picture is the base region plus the speed, so speed 3 shows the third region
        // after the base.
        EXPECT_EQ(icon->GetDisplayedRegion(), LoEditorMain01::SPEED_ICON_REGION + speed) << speed;
        EXPECT_TRUE(icon->GetCanDraw()) << speed;
        EXPECT_TRUE(area->GetCanDraw()) << speed;
    }
    EXPECT_TRUE(Bar()->HitTest(Centre(area)));

    // 0.2 s on, 0.2 s off: the runs of each over 1.2 s in 10 ms frames.
    m_Session->SetGameSpeed(2);
    // Collects the length in frames of each finished stretch of on or off. If the first change
    // comes at frame 12, the list reads 12, 20, 20 and so on; the stretch still running when the
    // loop ends is not added.
    std::vector<int> runs;
    // An alpha above one half counts as lit.
    bool last = icon->GetMasterAlpha() > 0.5f;
    int length = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1, 0.01f);
        const bool on = icon->GetMasterAlpha() > 0.5f;
        if (on != last) {
            runs.push_back(length);
            length = 0;
            last = on;
        }
        ++length;
    }
    // At 20 frames a stretch, 120 frames hold about six changes, so four leaves room for the
    // unknown starting phase.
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
    // The speed is still 2 here, so it is the stage alone that hides the icon.
    SetStage(EDITOR_STAGE_OBJECT_SELECTION);
    Frames(1);
    EXPECT_FALSE(icon->GetCanDraw());
    EXPECT_FALSE(area->GetCanDraw());
}

TEST_F(EditorStageBar, TheSpeedIconOpensThePopUp) {
    struct Case {
        bool m_Pointer;  // a pointer opens it on the press with drag selection, a finger on the lift
        bool m_Paused;
        bool m_Opens;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, false, true}, Case{false, true, false}}) {
        SCOPED_TRACE(int(c.m_Pointer) * 10 + int(c.m_Paused));
        Restart(m_Options);
        // Set after the restart and before the bar is built, so the whole case runs in one input
        // mode.
        PointerMode(c.m_Pointer);
        StartEditor(STATUS_TRACK_DESIGNER, EDITOR_STAGE_TRACK_DESIGNER);
        m_Session->SetGameSpeed(1);
        // Pauses the session directly, with no menu open, so the touch area is still drawn and
        // only the paused state can stop the pop-up.
        m_Session->SetPaused(c.m_Paused);
        Frames(1);
        GUIView* area = Bar()->GetSpeedTouchArea();
        ASSERT_TRUE(area->GetCanDraw());
        const MthVector2 at = Centre(area);
        // A pointer press is sent both as a mouse button and as a touch, with the cursor moved
        // over the area first.
        if (c.m_Pointer) {
            MoveMouse(at.x, at.y);
            Engine()->MouseButtonDown(0);
        }
        const int slot = Press(at);
        Frames(1);
        // Before the lift only the pointer case may have opened it; the finger case is still
        // waiting.
        EXPECT_EQ(SpeedPopUp() != nullptr, c.m_Opens && c.m_Pointer);
        if (c.m_Pointer)
            Engine()->MouseButtonUp();
        Lift(slot);
        ASSERT_EQ(SpeedPopUp() != nullptr, c.m_Opens);
        if (SpeedPopUp() != nullptr) {
            EXPECT_EQ(SpeedPopUp()->IsDragSelect(), c.m_Pointer);
        }
        // A press on the speed area must not pass for one on the pause button.
        EXPECT_FALSE(Open(LAYOUT_PAUSE));
    }
}

TEST_F(EditorStageBar, ASpeedAnswerSetsTheSpeedAndClosesTheMenus) {
    struct Case {
        int m_Stage;
        bool m_KeepsSaveLandscape;  // the save stage's own screen
    };
    for (const Case& c : {Case{EDITOR_STAGE_LANDSCAPE, false}, Case{EDITOR_STAGE_SAVE, true}}) {
        SCOPED_TRACE(c.m_Stage);
        Restart(m_Options);
        StartEditor(STATUS_TRACK_DESIGNER, c.m_Stage);
        // In the track designer this tap opens the pause menu and the speed pop-up together; the
        // answer is tapped in that pop-up.
        ASSERT_TRUE(Tap("Main01Pause"));
        ASSERT_TRUE(Open(LAYOUT_PAUSE));
        for (int type : {LAYOUT_OPTIONS, LAYOUT_EDITOR_LOAD_LANDSCAPE, LAYOUT_EDITOR_SAVE_LANDSCAPE})
            ASSERT_NE(Layouts()->OpenLayout(type, false), nullptr);
        Frames(1);
        ASSERT_NE(SpeedPopUp(), nullptr);
        // The entry's name is the pop-up's own name, then SpeedSelector and the speed, so this one
        // asks for speed 2.
        ASSERT_TRUE(Tap("EditorSpeedPopUpSpeedSelector2"));
        Frames(1);
        EXPECT_EQ(m_Session->GetGameSpeed(), 2);
        EXPECT_FALSE(m_Session->IsPaused());
        for (int type : {LAYOUT_PAUSE, LAYOUT_OPTIONS, LAYOUT_EDITOR_LOAD_LANDSCAPE})
            EXPECT_FALSE(Open(type)) << type;
        // At the landscape stage the save window is one more menu to close; at the save stage it
        // is the stage's screen and must stay.
        EXPECT_EQ(Open(LAYOUT_EDITOR_SAVE_LANDSCAPE), c.m_KeepsSaveLandscape);
    }
}

TEST_F(EditorStageBar, AnEntryNameOutsideTheFourSpeedsChangesNothing) {
    StartEditor(STATUS_TRACK_DESIGNER, EDITOR_STAGE_TRACK_DESIGNER);
    m_Session->SetGameSpeed(1);
    m_Session->SetPaused(true);
    // The valid entries end in 0 to 3, so 4 and -1 lie just past either end.
    for (const char* id : {"EditorSpeedPopUpSpeedSelector4", "EditorSpeedPopUpSpeedSelector-1"}) {
        GUIObject* forged = lo_box_spawn(GUITYPE_VIEW, 15);
        ASSERT_NE(forged, nullptr);
        forged->SetId(id);
        // The event goes straight to the bar, since no real entry in the pop-up carries such a
        // name.
        Bar()->OnEvent(forged, GUI_EVENT_RELEASE);
        lo_box_destroy(forged);
        EXPECT_EQ(m_Session->GetGameSpeed(), 1) << id;
        // An accepted answer would also resume the game, so the pause is checked along with the
        // speed.
        EXPECT_TRUE(m_Session->IsPaused()) << id;
    }
}

TEST_F(EditorStageBar, TheGamepadStepsTheSpeedRoundAndRunsAPausedGame) {
    BindPad();
    StartEditor(STATUS_TRACK_DESIGNER, EDITOR_STAGE_TRACK_DESIGNER);
    struct Case {
        int m_Input;  // 0 up, 1 down
        int m_From;
        int m_To;
    };
    // The steps wrap round the four speeds: up from 3 gives 0, and down from 0 gives 3.
    for (const Case& c : {Case{0, 0, 1}, Case{0, 3, 0}, Case{1, 0, 3}, Case{1, 2, 1}}) {
        m_Session->SetGameSpeed(unsigned(c.m_From));
        PadPress(c.m_Input);
        EXPECT_EQ(m_Session->GetGameSpeed(), c.m_To) << c.m_Input << c.m_From;
    }
    // Paused from the menu: the step presses the pause button first.
    ASSERT_TRUE(Tap("Main01Pause"));
    Layouts()->CloseLayoutsOfType(LAYOUT_SPEED_SELECTOR);
    Frames(1);
    ASSERT_TRUE(m_Session->IsPaused());
    // Emptied here so that a sound found at the end comes from the pad step and not from the tap
    // that paused.
    ClearSounds();
    m_Session->SetGameSpeed(1);
    // One press does both jobs: it closes the menu and resumes the game, and still moves the speed
    // from 1 to 2.
    PadPress(0);
    EXPECT_EQ(m_Session->GetGameSpeed(), 2);
    EXPECT_FALSE(m_Session->IsPaused());
    EXPECT_FALSE(Open(LAYOUT_PAUSE));
    EXPECT_FALSE(Sounds().empty());
}

TEST_F(EditorStageBar, ThePauseKeyOpensAndClosesTheMenu) {
    StartEditor(STATUS_SCENARIO_EDITOR, EDITOR_STAGE_LANDSCAPE);
    // The key is bound by the test itself, so the result does not hang on a default binding.
    m_Session->SetKeyBinding(LoEditorMain01::KEY_ACTION_PAUSE, 'P');
    Key(LoEditorMain01::KEY_ACTION_PAUSE);
    EXPECT_TRUE(Open(LAYOUT_PAUSE));
    EXPECT_TRUE(m_Session->IsPaused());
    // Only the track designer opens the pop-up with the menu.
    EXPECT_EQ(SpeedPopUp(), nullptr);
    // The same key works as a toggle: the second press closes the menu and lets the game run.
    Key(LoEditorMain01::KEY_ACTION_PAUSE);
    Frames(1);
    EXPECT_FALSE(Open(LAYOUT_PAUSE));
    EXPECT_FALSE(m_Session->IsPaused());
}

TEST_F(EditorStageBar, AnArrowStepsTheStageAndResetsTheSpeed) {
    StartEditor(STATUS_SCENARIO_EDITOR, EDITOR_STAGE_INVENTIONS);
    // The arrow has to finish fading in before it can be tapped.
    Settle();
    m_Session->SetGameSpeed(2);
    ClearSounds();
    ASSERT_TRUE(Tap("EditInventionBack"));
    // The speed was raised to 2 above, so a 0 here can only come from the stage step.
    EXPECT_EQ(m_Session->GetGameSpeed(), 0);
    EXPECT_GE(Sounds().size(), 2u);  // the click and the release
}

TEST_F(EditorStageBar, OnlyTheCornerPanelThePlateAndTheSpeedAreaAreHit) {
    StartEditor(STATUS_TRACK_DESIGNER, EDITOR_STAGE_TRACK_DESIGNER);
    // The speed must be above 0, or the touch area would be hidden and not hit.
    m_Session->SetGameSpeed(1);
    Frames(1);
    LoEditorMain01* bar = Bar();
    EXPECT_TRUE(bar->HitTest(Centre(bar->GetCornerPanel())));
    EXPECT_TRUE(bar->HitTest(Centre(bar->GetStagePlate())));
    EXPECT_TRUE(bar->HitTest(Centre(bar->GetSpeedTouchArea())));
    // The quarter point of the screen lies outside all three parts, which shows that the bar does
    // not claim the whole screen.
    EXPECT_FALSE(bar->HitTest(MthVector2{float(SCREEN_WIDTH) / 4.0f, float(SCREEN_HEIGHT) / 4.0f}));
}

}  // namespace
