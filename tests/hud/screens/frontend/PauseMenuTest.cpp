// The pause object and the pause menu in a played park: pausing opens the menu and stops the
// game, the menu's buttons switch one sub-screen at a time and show which is open, quitting asks
// first, a requested save runs once the save screen has gone, and ending the pause closes it
// all and lets the game run.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "game/core/editor.h"
#include "game/core/editor_internal.h"
#include "game/core/game_session.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/screens/editor/HudEditor.h"
#include "hud/screens/frontend/HudPause.h"
#include "hud/screens/frontend/LoPause.h"
#include "tests/hud/screens/frontend/MainBarHarness.h"

namespace {

// Fixture for the pause menu in a played park. Pause() sets the scene, Menu() and Open() tell what
// is on screen, SubState() what the pause object believes, and Toggled() what the buttons show.
// The tests compare these three views, because a screen, the state and a button's look could each
// change without the others.
class PauseMenu : public MainBarHarness {
protected:
    // Menu() casts whatever it finds under LAYOUT_PAUSE to LoPause without a check, so the
    // registered pause screen has to be the one that opens. The registrations come before any park
    // is played.
    PauseMenu() {
        UseRegisteredScreen(LAYOUT_PAUSE);
        UseRegisteredScreen(LAYOUT_OPTIONS);
    }
    // The park played and paused from the main bar.
    void Pause() {
        // The assertions end this helper, not the calling test, and they need a function that
        // returns void. The order matters: the bar's button exists once the park is played, and
        // the tap creates both the pause object and the menu.
        PlayPark();
        ASSERT_TRUE(Tap("Main01Pause"));
        ASSERT_NE(Pauser(), nullptr);
        ASSERT_NE(Menu(), nullptr);
    }
    // Null while there is no game HUD, so it can be asked at any time, also after quitting or in
    // the editor.
    HudPause* Pauser() const { return Hud()->GetHudGame() != nullptr ? Hud()->GetHudGame()->GetPause() : nullptr; }
    // A menu that is still found but already finished counts as gone and gives null.
    LoPause* Menu() const {
        auto* menu = static_cast<LoPause*>(FindLayout(LAYOUT_PAUSE));
        return menu != nullptr && !menu->IsFinished() ? menu : nullptr;
    }
    // Like Menu(), a finished screen counts as closed even while the layout manager still finds
    // it, so this can turn false before a closing animation has ended.
    bool Open(int type) const {
        const HudLayout* layout = FindLayout(type);
        return layout != nullptr && !layout->IsFinished();
    }
    // -1 stands for no pause object, so a comparison with a HUD_PAUSE_ state fails cleanly instead
    // of reading through null.
    int SubState() const { return Pauser() != nullptr ? Pauser()->GetSubState() : -1; }
    // Which buttons show their toggled look, in menu order.
    std::string Toggled() const {
        // One character a button: options, screenshot, load, save, quit. The flag reads the other
        // way round: GetToggleState() is false for the toggled look, which gives '1'. With the
        // options screen open the result is "10000". A missing button gives '0', but the menu
        // itself must exist.
        std::string out;
        for (GUIButtonFrame* button : {Menu()->GetOptionsButton(), Menu()->GetScreenshotButton(),
                                       Menu()->GetLoadButton(), Menu()->GetSaveButton(), Menu()->GetQuitButton()})
            out += button != nullptr && !button->GetToggleState() ? '1' : '0';
        return out;
    }
    // Lets an opening or closing animation run out, with 0.2 seconds to spare.
    void Settle() { Wait(HudHarnessResources::ANIM_SECONDS + 0.2f); }
};

TEST_F(PauseMenu, PausingOpensTheMenuAndStopsTheGame) {
    Pause();
    // The global and the game HUD's own pointer must name the same pause object.
    EXPECT_EQ(g_HudPause, Pauser());
    EXPECT_TRUE(m_Session->IsPaused());
    EXPECT_EQ(SubState(), HUD_PAUSE_MENU);
    EXPECT_EQ(Toggled(), "00000");
    ASSERT_NE(Menu()->GetStrip(), nullptr);
    // The panel is the layout's root; the strip is reached through its own getter.
    EXPECT_EQ(Menu()->GetRoot(), Menu()->GetPanel());
    for (const char* id : {"PauseOptions", "PauseScreenshot", "PauseLoadGame", "PauseSaveGame", "PauseQuit"})
        EXPECT_NE(Widget(id), nullptr) << id;
    // The panel at the right edge is what the menu claims; the park beside it is not.
    Gui()->RefreshAllLayouts(true);
    // Positions are meaningful after the layout refresh above. On a screen 1000 wide the panel's
    // centre has to lie beyond 900.
    const MthVector2 panel = Centre(Menu()->GetPanel());
    EXPECT_GT(panel.x, float(m_Options.m_ScreenWidth) * 0.9f);
    EXPECT_TRUE(Menu()->HitTest(panel));
    EXPECT_FALSE(Menu()->HitTest(MthVector2{panel.x - 200.0f, panel.y}));
}

TEST_F(PauseMenu, EndingThePauseRunsTheGameAndClosesEverySubScreen) {
    Pause();
    // The stubs have to be in place before the first OpenLayout() of their type.
    for (int type : {LAYOUT_SCREENSHOT, LAYOUT_LOAD_SCENARIO_PROGRESSION, LAYOUT_LOAD_GAME, LAYOUT_SAVE_GAME})
        Stub(type);
    ASSERT_TRUE(Tap("PauseOptions"));
    // These screens open through the layout manager and not through the menu's buttons, so the
    // pause object still holds the options state. Ending the pause must therefore close them by
    // type, not just the one sub-screen it is tracking.
    for (int type : {LAYOUT_SCREENSHOT, LAYOUT_LOAD_SCENARIO_PROGRESSION, LAYOUT_LOAD_GAME, LAYOUT_SAVE_GAME})
        ASSERT_NE(Layouts()->OpenLayout(type, false), nullptr) << type;
    Hud()->ShowDialog("A question");
    Frames(1);
    ASSERT_TRUE(Open(LAYOUT_OPTIONS));

    Hud()->GetHudGame()->ClosePauseHud();
    // The global and the session's pause flag are checked before any frame runs: both must change
    // within ClosePauseHud() itself, while the screens get until after Settle() to go.
    EXPECT_EQ(g_HudPause, nullptr);
    EXPECT_FALSE(m_Session->IsPaused());
    Settle();
    for (int type : {LAYOUT_PAUSE, LAYOUT_OPTIONS, LAYOUT_SCREENSHOT, LAYOUT_LOAD_SCENARIO_PROGRESSION,
                     LAYOUT_LOAD_GAME, LAYOUT_SAVE_GAME, LAYOUT_DIALOG, LAYOUT_SPEED_SELECTOR})
        EXPECT_FALSE(Open(type)) << type;
    // The main bar stays.
    EXPECT_TRUE(Open(LAYOUT_MAIN01));
}

TEST_F(PauseMenu, OptionsTwiceOpensAndClosesTheOptionsScreen) {
    Pause();
    ASSERT_TRUE(Tap("PauseOptions"));
    EXPECT_TRUE(Open(LAYOUT_OPTIONS));
    // The state and the button's look are checked before Settle(), so they must follow the tap and
    // not wait for the screen's animation.
    EXPECT_EQ(SubState(), HUD_PAUSE_OPTIONS);
    EXPECT_EQ(Toggled(), "10000");
    Settle();
    // The same button closes what it opened. The pause itself goes on, which the last two checks
    // of this test hold.
    ASSERT_TRUE(Tap("PauseOptions"));
    EXPECT_EQ(SubState(), HUD_PAUSE_MENU);
    EXPECT_EQ(Toggled(), "00000");
    Settle();
    EXPECT_FALSE(Open(LAYOUT_OPTIONS));
    EXPECT_NE(Menu(), nullptr);
    EXPECT_TRUE(m_Session->IsPaused());
}

// Escape steps back one screen a press: the quit question is answered no, an open sub-screen
// closes, then the pause ends and the game runs.
TEST_F(PauseMenu, EscapeAnswersNoThenClosesTheSubScreenThenEndsThePause) {
    // The real yes/no dialog is needed here, as the Escape key has to reach it and be taken as its
    // no.
    UseRegisteredScreen(LAYOUT_DIALOG_YES_NO);
    constexpr int ESCAPE = 27;
    // The key works through a binding: Escape steps back because it is bound to the
    // cancel-construction action, so the test sets that binding itself.
    m_Session->SetKeyBinding(HUD_ACTION_CANCEL_CONSTRUCTION, ESCAPE);
    Pause();
    ASSERT_TRUE(Tap("PauseOptions"));
    Settle();
    ASSERT_TRUE(Tap("PauseQuit"));
    ASSERT_TRUE(Open(LAYOUT_DIALOG_YES_NO));
    Settle();
    KeyCode(ESCAPE);
    Settle();
    EXPECT_FALSE(Open(LAYOUT_DIALOG_YES_NO));
    // An enabled quit button shows that the question was answered with no, and the game HUD still
    // being there shows that nothing was quit.
    EXPECT_TRUE(Menu()->GetQuitButton()->IsEnabled());
    EXPECT_NE(Hud()->GetHudGame(), nullptr);

    // Asking to quit had closed the options screen, so this tap opens it again. Had it stayed
    // open, the tap would close it and the assertion on LAYOUT_OPTIONS below would fail.
    ASSERT_TRUE(Tap("PauseOptions"));
    Settle();
    ASSERT_TRUE(Open(LAYOUT_OPTIONS));
    KeyCode(ESCAPE);
    // The first press with a sub-screen open goes back to the bare menu and leaves the session
    // paused; it takes another press to end the pause.
    EXPECT_EQ(SubState(), HUD_PAUSE_MENU);
    EXPECT_EQ(Toggled(), "00000");
    Settle();
    EXPECT_FALSE(Open(LAYOUT_OPTIONS));
    EXPECT_TRUE(m_Session->IsPaused());

    KeyCode(ESCAPE);
    Settle();
    EXPECT_EQ(g_HudPause, nullptr);
    EXPECT_FALSE(m_Session->IsPaused());
    EXPECT_TRUE(Open(LAYOUT_MAIN01));
    // Nothing left to close: the next press changes nothing.
    KeyCode(ESCAPE);
    Settle();
    EXPECT_EQ(g_HudPause, nullptr);
    EXPECT_TRUE(Open(LAYOUT_MAIN01));
}

TEST_F(PauseMenu, ScreenshotWhileOptionsAreOpenClosesThemAndOpensTheScreenshotPopUp) {
    Pause();
    ASSERT_TRUE(Tap("PauseOptions"));
    Settle();
    ASSERT_TRUE(Open(LAYOUT_OPTIONS));
    // One tap goes straight from one sub-screen to the other: the look turns from "10000" to
    // "01000" without passing through the bare menu as far as the player can see.
    ASSERT_TRUE(Tap("PauseScreenshot"));
    EXPECT_TRUE(Open(LAYOUT_SCREENSHOT));
    EXPECT_EQ(SubState(), HUD_PAUSE_SCREENSHOT);
    EXPECT_EQ(Toggled(), "01000");
    // The options screen gets its closing time before it is expected to be gone; the new screen,
    // state and look are expected at once.
    Settle();
    EXPECT_FALSE(Open(LAYOUT_OPTIONS));
}

TEST_F(PauseMenu, LoadAndSaveSwitchTheirScreensAndEndTheConstructionTools) {
    // One row for each file button: the button to tap, the screen it opens, the sub-state and the
    // look of the five buttons while that screen is open.
    struct Case {
        const char* m_Button;
        int m_Type;
        int m_State;
        const char* m_Toggled;
    };
    const Case cases[] = {
        {"PauseLoadGame", LAYOUT_LOAD_GAME, HUD_PAUSE_LOAD, "00100"},
        {"PauseSaveGame", LAYOUT_SAVE_GAME, HUD_PAUSE_SAVE, "00010"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Button);
        // Each case starts afresh, so that a sub-screen or tool left by the one before cannot
        // decide the result. The stub follows the restart and precedes the tap that opens it.
        Restart(m_Options);
        Stub(c.m_Type);
        Pause();
        ASSERT_TRUE(Tap("PauseOptions"));
        // A path tool is left open on purpose, to see that opening a file screen ends it. For the
        // load case the look then goes "10000", "00100", and after the second tap the state is
        // HUD_PAUSE_MENU again.
        Hud()->GetHudGame()->OpenPathTool();
        ASSERT_NE(Hud()->GetHudGame()->GetPathTool(), nullptr);
        ASSERT_TRUE(Tap(c.m_Button));
        EXPECT_TRUE(Open(c.m_Type));
        EXPECT_EQ(SubState(), c.m_State);
        EXPECT_EQ(Toggled(), c.m_Toggled);
        EXPECT_EQ(Hud()->GetHudGame()->GetPathTool(), nullptr);
        Settle();
        EXPECT_FALSE(Open(LAYOUT_OPTIONS));
        ASSERT_TRUE(Tap(c.m_Button));
        EXPECT_EQ(SubState(), HUD_PAUSE_MENU);
        Settle();
        EXPECT_FALSE(Open(c.m_Type));
    }
}

TEST_F(PauseMenu, QuitGreysOutNoGivesItBackAndYesReturnsToTheFrontEnd) {
    Pause();
    ASSERT_TRUE(Tap("PauseOptions"));
    ASSERT_TRUE(Tap("PauseQuit"));
    // The button stays disabled while the question is open, so it cannot be asked twice. Asking
    // also closes the options screen's state, hence HUD_PAUSE_MENU below.
    EXPECT_FALSE(Menu()->GetQuitButton()->IsEnabled());
    EXPECT_TRUE(Open(LAYOUT_DIALOG_YES_NO));
    EXPECT_EQ(SubState(), HUD_PAUSE_MENU);
    ASSERT_TRUE(Answer("QuitGame", false));
    EXPECT_TRUE(Menu()->GetQuitButton()->IsEnabled());
    EXPECT_NE(Hud()->GetHudGame(), nullptr);
    Settle();

    ASSERT_TRUE(Tap("PauseQuit"));
    ASSERT_TRUE(Answer("QuitGame", true));
    // The pause object goes as soon as yes is given, but the game HUD is replaced by the front end
    // later, so the wait allows two animations and half a second more.
    EXPECT_EQ(g_HudPause, nullptr);
    Wait(2.0f * HudHarnessResources::ANIM_SECONDS + 0.5f);
    EXPECT_EQ(Hud()->GetHudGame(), nullptr);
    EXPECT_NE(Hud()->GetHudFrontend(), nullptr);
}

TEST_F(PauseMenu, ARequestedSaveWaitsForTheSaveScreenThenSavesAndResumes) {
    Stub(LAYOUT_SAVE_GAME);
    Pause();
    ASSERT_TRUE(Tap("PauseSaveGame"));
    ASSERT_TRUE(Open(LAYOUT_SAVE_GAME));
    // Requesting a save does not save yet: it keeps the name and moves to the pending state, in
    // which neither the menu nor the main bar takes input.
    ASSERT_TRUE(Pauser()->RequestSave("A"));
    EXPECT_EQ(SubState(), HUD_PAUSE_SAVE_PENDING);
    EXPECT_STREQ(Pauser()->GetSaveName(), "A");
    EXPECT_FALSE(Menu()->AcceptsInput());
    EXPECT_FALSE(Bar()->AcceptsInput());
    // A save screen still there (closing) holds the save back.
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_SAVE_GAME, false), nullptr);
    // Three frames with a save screen present must not start the save: the pause object is still
    // there, the session is not saving, and no button looks toggled in the pending state.
    Frames(3);
    EXPECT_EQ(Toggled(), "00000");
    EXPECT_NE(g_HudPause, nullptr);
    EXPECT_NE(m_Session->GetStatus().m_Kind, GAME_STATUS_SAVING_GAME);
    Layouts()->CloseLayoutsOfType(LAYOUT_SAVE_GAME);
    // The save may start some frames after the screen has closed, so the loop polls for the end of
    // the pause. The limit of 120 frames turns a save that does not start into a failed assertion
    // instead of an endless test.
    for (int i = 0; i < 120 && g_HudPause != nullptr; ++i)
        Frames(1);
    ASSERT_EQ(g_HudPause, nullptr);
    EXPECT_EQ(m_Session->GetStatus().m_Kind, GAME_STATUS_SAVING_GAME);
    EXPECT_FALSE(m_Session->IsPaused());
    Settle();
    // Asks for no layout at all, which is stricter than Open(): a finished menu that had not been
    // removed would fail here.
    EXPECT_EQ(FindLayout(LAYOUT_PAUSE), nullptr);
}

TEST_F(PauseMenu, ASaveNameThatDoesNotFitIsRefusedWhole) {
    Pause();
    // The buffer also holds the terminating zero, so a name of SAVE_NAME_BYTES characters is one
    // too long. With a size of 4, "nnnn" would need 5 bytes and be refused, while "nnn" fits
    // exactly.
    const std::string name(HudPause::SAVE_NAME_BYTES, 'n');
    EXPECT_FALSE(Pauser()->RequestSave(name.c_str()));
    EXPECT_FALSE(Pauser()->RequestSave(nullptr));
    // A refused request leaves everything as it was: no pending state and a menu that still takes
    // input.
    EXPECT_EQ(SubState(), HUD_PAUSE_MENU);
    EXPECT_TRUE(Menu()->AcceptsInput());
    const std::string longest(HudPause::SAVE_NAME_BYTES - 1, 'n');
    EXPECT_TRUE(Pauser()->RequestSave(longest.c_str()));
    // The stored length equals the given one, so the longest name is kept uncut.
    EXPECT_EQ(std::strlen(Pauser()->GetSaveName()), longest.size());
}

TEST_F(PauseMenu, AnOpenSpeedSelectorHidesWhileASubScreenIsOpen) {
    Pause();
    Hud()->OpenSpeedSelector(Widget("Main01Pause"), "Main01", 0);
    Frames(1);
    // The same layout is followed through the whole test: it is hidden by its root's draw flag and
    // stays open, so it can come back when the sub-screen closes.
    HudLayout* speed = FindLayout(LAYOUT_SPEED_SELECTOR);
    ASSERT_NE(speed, nullptr);
    ASSERT_NE(speed->GetRoot(), nullptr);
    EXPECT_TRUE(speed->GetRoot()->GetCanDraw());
    Pauser()->OpenOptionsScreen();
    // A frame runs between each change and its check, giving the HUD's update the chance to switch
    // the flag.
    Frames(1);
    EXPECT_FALSE(speed->GetRoot()->GetCanDraw());
    Pauser()->CloseOptionsScreen();
    Frames(1);
    EXPECT_TRUE(speed->GetRoot()->GetCanDraw());
}

TEST_F(PauseMenu, WithoutAPauseObjectAButtonPlaysItsSoundOnly) {
    PlayPark();
    // Opened through the layout manager, so the menu is there without a pause object; its buttons
    // must cope with that null.
    ASSERT_NE(Layouts()->OpenLayout(LAYOUT_PAUSE, false), nullptr);
    Frames(1);
    // Drops the sounds made so far, so that whatever is heard afterwards comes from the tap.
    ClearSounds();
    ASSERT_TRUE(Tap("PauseOptions"));
    EXPECT_FALSE(Sounds().empty());
    EXPECT_FALSE(Open(LAYOUT_OPTIONS));
    EXPECT_EQ(Toggled(), "00000");
}

// ---- The editor variant ----------------------------------------------------------------------------

constexpr uint8_t STATUS_SCENARIO_EDITOR = GAME_STATUS_PLAYING_FIRST + 2;
// The kind in the session's status chooses the menu's rows: STATUS_SCENARIO_EDITOR gives the
// landscape rows, this one the designer's load and save rows.
constexpr uint8_t STATUS_TRACK_DESIGNER = GAME_STATUS_PLAYING_FIRST + 3;

// Fixture for the menu over the editor. There is no pause object here, so the menu keeps the
// sub-state itself: 0 nothing open, 1 options, 2 and 3 load and save landscape, 4 and 5 the
// designer's load and save.
class PauseMenuEditor : public PauseMenu {
protected:
    // The editor running (as its main bar does it: paused, the menu opened without a pause
    // object), its file screens stood in by stubs.
    void OpenEditorMenu(uint8_t kind, bool savingLandscape = false) {
        // The editor HUD and the status kind must be set before the menu opens, because the menu
        // picks its rows from them.
        Hud()->DeleteModeObjects();
        Hud()->CreateHudEditor();
        Status().m_Kind = kind;
        for (int type : {LAYOUT_EDITOR_LOAD_LANDSCAPE, LAYOUT_EDITOR_SAVE_LANDSCAPE, LAYOUT_EDITOR_LOAD,
                         LAYOUT_EDITOR_SAVE, LAYOUT_LOAD_GAME})
            Stub(type);
        // An open save-landscape screen also affects the choice of rows, so it has to be there
        // before the menu opens.
        if (savingLandscape) {
            ASSERT_NE(Layouts()->OpenLayout(LAYOUT_EDITOR_SAVE_LANDSCAPE, false), nullptr);
        }
        // Past the object stage, where the selection is always accepted.
        editor_set_stage(EDITOR_STAGE_LANDSCAPE);
        m_Session->SetPaused(true);
        ASSERT_NE(Layouts()->OpenLayout(LAYOUT_PAUSE, false), nullptr);
        Frames(1);
        ASSERT_NE(Menu(), nullptr);
        ASSERT_TRUE(Menu()->IsEditorVariant());
    }
    // Reads like Toggled(): options, load landscape, save landscape, designer load, designer save.
    // Rows the current variant lacks give '0', so one five-character pattern serves both variants.
    std::string EditorToggled() const {
        std::string out;
        for (GUIButtonFrame* button :
             {Menu()->GetEditorOptionsButton(), Menu()->GetEditorLoadLandscapeButton(),
              Menu()->GetEditorSaveLandscapeButton(), Menu()->GetDesignerLoadButton(), Menu()->GetDesignerSaveButton()})
            out += button != nullptr && !button->GetToggleState() ? '1' : '0';
        return out;
    }
    // A row's distance from the panel's top edge (rows sit at the panel's centre, y up).
    float FromTop(GUIButtonFrame* button) const {
        // With y counted upwards from the centre, the top edge is at half the height. In a panel
        // 100 high, a row at y 35.5 is 50 - 35.5 = 14.5 from the top.
        MthVector2 at{};
        button->GetPosition(&at);
        return Menu()->GetPanel()->GetHeight() * 0.5f - at.y;
    }
    // Hands the release event straight to the menu's handler, so the tests using it check what a
    // button does, not whether the pointer can reach it.
    void Click(GUIButtonFrame* button) {
        ASSERT_NE(button, nullptr);
        Menu()->OnEvent(button, GUI_EVENT_RELEASE);
    }
};

TEST_F(PauseMenuEditor, TheStatusKindAndAnOpenSaveLandscapeScreenChooseTheRows) {
    struct Case {
        uint8_t m_Kind;
        bool m_Saving;
        float m_Height;
        bool m_Landscape;
        bool m_Designer;
        float m_QuitFromTop;
    };
    // The options row is 14.5 from the top in each case. With two file rows between, quit sits
    // three steps of 25 lower, at 89.5; with a save-landscape screen open those rows are left out,
    // and quit is one step lower, at 39.5, in the shorter panel.
    const Case cases[] = {
        {STATUS_SCENARIO_EDITOR, false, LoPause::EDITOR_PANEL_HEIGHT, true, false, 89.5f},
        {STATUS_TRACK_DESIGNER, false, LoPause::EDITOR_PANEL_HEIGHT, false, true, 89.5f},
        {STATUS_SCENARIO_EDITOR, true, LoPause::EDITOR_SHORT_PANEL_HEIGHT, false, false, 39.5f},
    };
    for (const Case& c : cases) {
        // Puts kind and saving flag into one number, so a failure names its case.
        SCOPED_TRACE(int(c.m_Kind) * 10 + int(c.m_Saving));
        Restart(m_Options);
        OpenEditorMenu(c.m_Kind, c.m_Saving);
        EXPECT_FLOAT_EQ(Menu()->GetPanel()->GetHeight(), c.m_Height);
        // The played park's options button must be absent: the two variants have separate buttons.
        EXPECT_EQ(Menu()->GetOptionsButton(), nullptr);
        ASSERT_NE(Menu()->GetEditorOptionsButton(), nullptr);
        ASSERT_NE(Menu()->GetEditorQuitButton(), nullptr);
        // Comparing with the flag checks both ways: the rows must exist in their own variant and
        // be missing in the other.
        EXPECT_EQ(Menu()->GetEditorLoadLandscapeButton() != nullptr, c.m_Landscape);
        EXPECT_EQ(Menu()->GetEditorSaveLandscapeButton() != nullptr, c.m_Landscape);
        EXPECT_EQ(Menu()->GetDesignerLoadButton() != nullptr, c.m_Designer);
        EXPECT_EQ(Menu()->GetDesignerSaveButton() != nullptr, c.m_Designer);
        EXPECT_EQ(Widget("PauseEditorLoadLandscape") != nullptr, c.m_Landscape);
        EXPECT_NEAR(FromTop(Menu()->GetEditorOptionsButton()), 14.5f, 0.01f);
        EXPECT_NEAR(FromTop(Menu()->GetEditorQuitButton()), c.m_QuitFromTop, 0.01f);
        EXPECT_EQ(EditorToggled(), "00000");
    }
}

TEST_F(PauseMenuEditor, EachFileButtonTogglesItsScreenAndClosesTheOthers) {
    struct Case {
        uint8_t m_Kind;
        int m_Row;  // 1 load, 2 save
        int m_Type;
        int m_State;
        const char* m_Toggled;
    };
    // The first case runs from "10000" with state 1 to "01000" with state 2 on the first click,
    // and back to "00000" with state 0 on the second.
    const Case cases[] = {
        {STATUS_SCENARIO_EDITOR, 1, LAYOUT_EDITOR_LOAD_LANDSCAPE, 2, "01000"},
        {STATUS_SCENARIO_EDITOR, 2, LAYOUT_EDITOR_SAVE_LANDSCAPE, 3, "00100"},
        {STATUS_TRACK_DESIGNER, 1, LAYOUT_EDITOR_LOAD, 4, "00010"},
        {STATUS_TRACK_DESIGNER, 2, LAYOUT_EDITOR_SAVE, 5, "00001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Type);
        Restart(m_Options);
        OpenEditorMenu(c.m_Kind);
        const bool designer = c.m_Kind == STATUS_TRACK_DESIGNER;
        GUIButtonFrame* button =
            c.m_Row == 1 ? (designer ? Menu()->GetDesignerLoadButton() : Menu()->GetEditorLoadLandscapeButton())
                         : (designer ? Menu()->GetDesignerSaveButton() : Menu()->GetEditorSaveLandscapeButton());
        Click(Menu()->GetEditorOptionsButton());
        EXPECT_TRUE(Open(LAYOUT_OPTIONS));
        EXPECT_EQ(Menu()->GetEditorSubState(), 1);
        EXPECT_EQ(EditorToggled(), "10000");
        // A construction mode is switched on so that the file button has something to end.
        Hud()->SetConstructionMode(HUD_CONSTRUCTION_TERRAFORM);
        Click(button);
        EXPECT_TRUE(Open(c.m_Type));
        EXPECT_EQ(Menu()->GetEditorSubState(), c.m_State);
        EXPECT_EQ(EditorToggled(), c.m_Toggled);
        EXPECT_EQ(Hud()->GetConstructionMode(), HUD_CONSTRUCTION_NONE);
        Settle();
        EXPECT_FALSE(Open(LAYOUT_OPTIONS));
        // Again: closed at once.
        Click(button);
        // Checked without Settle(): a screen that has begun to close already counts as closed for
        // Open().
        EXPECT_FALSE(Open(c.m_Type));
        EXPECT_EQ(Menu()->GetEditorSubState(), 0);
        EXPECT_EQ(EditorToggled(), "00000");
    }
}

TEST_F(PauseMenuEditor, ASaveScreenThatClosedItselfGivesTheNormalLookBack) {
    OpenEditorMenu(STATUS_SCENARIO_EDITOR);
    Click(Menu()->GetEditorSaveLandscapeButton());
    ASSERT_EQ(Menu()->GetEditorSubState(), 3);
    // The screen is closed without the menu's button, so the menu learns of it only by looking.
    // One frame later its state must have gone from 3 to 0 and the button must look normal again.
    Layouts()->CloseLayoutsOfType(LAYOUT_EDITOR_SAVE_LANDSCAPE);
    Frames(1);
    EXPECT_EQ(Menu()->GetEditorSubState(), 0);
    EXPECT_EQ(EditorToggled(), "00000");
}

TEST_F(PauseMenuEditor, ARefusedObjectSelectionWarnsAndOpensNothing) {
    OpenEditorMenu(STATUS_SCENARIO_EDITOR);
    // The object stage with nothing chosen: the selection cannot be saved.
    editor_set_stage(EDITOR_STAGE_OBJECT_SELECTION);
    // Makes sure of the premise: 0 means the selection is refused. If it were accepted, the save
    // screen could open and the checks below would test nothing.
    ASSERT_EQ(m_Session->ValidateObjectSelection(), 0);
    Click(Menu()->GetEditorSaveLandscapeButton());
    EXPECT_FALSE(Open(LAYOUT_EDITOR_SAVE_LANDSCAPE));
    EXPECT_EQ(Menu()->GetEditorSubState(), 0);
    EXPECT_TRUE(Open(LAYOUT_WARNING));
}

TEST_F(PauseMenuEditor, AnOpenSpeedSelectorHidesWhileASubScreenIsOpen) {
    OpenEditorMenu(STATUS_TRACK_DESIGNER);
    Hud()->OpenSpeedSelector(Menu()->GetEditorOptionsButton(), "EditorSpeedPopUp", 0);
    Frames(1);
    HudLayout* speed = FindLayout(LAYOUT_SPEED_SELECTOR);
    ASSERT_NE(speed, nullptr);
    ASSERT_NE(speed->GetRoot(), nullptr);
    EXPECT_TRUE(speed->GetRoot()->GetCanDraw());
    // Without a pause object the menu's own sub-state has to hide the selector; the second click
    // closes the options and must bring it back.
    Click(Menu()->GetEditorOptionsButton());
    Frames(1);
    EXPECT_FALSE(speed->GetRoot()->GetCanDraw());
    Click(Menu()->GetEditorOptionsButton());
    Frames(1);
    EXPECT_TRUE(speed->GetRoot()->GetCanDraw());
}

TEST_F(PauseMenuEditor, QuitAsksNoGivesItBackYesLeavesTheEditor) {
    OpenEditorMenu(STATUS_SCENARIO_EDITOR);
    Click(Menu()->GetEditorLoadLandscapeButton());
    ASSERT_TRUE(Open(LAYOUT_EDITOR_LOAD_LANDSCAPE));
    Click(Menu()->GetEditorQuitButton());
    // The click closes the load screen and resets the state before the answer is known, so a no
    // returns to the bare menu and not to the sub-screen.
    EXPECT_FALSE(Menu()->GetEditorQuitButton()->IsEnabled());
    EXPECT_EQ(Menu()->GetEditorSubState(), 0);
    EXPECT_TRUE(Open(LAYOUT_DIALOG_YES_NO));
    EXPECT_FALSE(Open(LAYOUT_EDITOR_LOAD_LANDSCAPE));
    ASSERT_TRUE(Answer("QuitEditor", false));
    EXPECT_TRUE(Menu()->GetEditorQuitButton()->IsEnabled());
    EXPECT_NE(Hud()->GetHudEditor(), nullptr);
    Settle();

    Click(Menu()->GetEditorQuitButton());
    ASSERT_TRUE(Answer("QuitEditor", true));
    // After yes the session runs and the menu counts as closed at once, but the editor HUD lives
    // on, marked as quitting, until the wait below has passed.
    EXPECT_FALSE(m_Session->IsPaused());
    EXPECT_EQ(Menu(), nullptr);
    ASSERT_NE(Hud()->GetHudEditor(), nullptr);
    EXPECT_TRUE(Hud()->GetHudEditor()->IsQuitting());
    // A second quit does nothing more.
    Hud()->GetHudEditor()->QuitEditor();
    Wait(2.0f * HudHarnessResources::ANIM_SECONDS + 0.5f);
    EXPECT_EQ(Hud()->GetHudEditor(), nullptr);
    // The global must be cleared together with the HUD's own pointer, or it would point to a
    // deleted editor.
    EXPECT_EQ(g_HudEditor, nullptr);
    EXPECT_NE(Hud()->GetHudFrontend(), nullptr);
}

}  // namespace
