/*
 * Builds a right-edge pause menu in one of two variants, chosen once in the constructor by whether
 * the editor exists, and turns button releases into screen switches. In the park variant the open
 * sub-screen is read from g_HudPause, while the editor variant tracks its own in m_EditorSubState.
 * Events pass through OnEvent, which plays a sound on press and acts on release, through
 * SwitchSubScreen or AskQuit in a park and through OnEditorClick in the editor. Update refreshes
 * the toggled looks, so they also follow changes made outside the menu. Quitting takes two steps:
 * the quit button opens a yes/no dialog, and its answer comes back to OnEvent as a sender
 * recognised by id.
 */
#include "hud/screens/frontend/LoPause.h"

#include <cstring>

#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "gui/GUIButton.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIFrameView.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudGame.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/common/ScreenFree.h"
#include "hud/screens/common/ScreenInks.h"
#include "hud/screens/common/SpawnWidgets.h"
#include "hud/screens/editor/HudEditor.h"
#include "hud/screens/editor/LoEditorMain01.h"
#include "hud/screens/frontend/HudPause.h"
#include "hud/screens/frontend/LoMain01.h"

HUD_LAYOUT(LAYOUT_PAUSE, HUD_OPEN_LAYOUT, lo_pause_create) { return new LoPause(); }

namespace {

// Both offsets are negated where they are used, since they count leftwards from the right edge.
// The strip is 120 wide, so with its centre at 52 it runs 8 units past the edge (60 - 52) and
// leaves no gap there.
constexpr float STRIP_RIGHT = 52.0f;  // the strip's centre from the right edge
constexpr float PANEL_RIGHT = 36.0f;
constexpr float LABEL_SCALE = 0.65f;
// The editor variant's rows hang from the panel's top edge.
constexpr float EDITOR_ROW_0 = 14.5f;
// Rows are 25 apart, the button height, so neighbours touch. Row 0 starts 2 units below the top
// (14.5 - 12.5) and row 3 ends at 102 of the 104 high panel. In the 54 high panel row 1 is the
// last and ends at 52. A change to the button height or a panel height has to be carried through
// here.
constexpr float EDITOR_ROW_1 = 39.5f;
constexpr float EDITOR_ROW_2 = 64.5f;
constexpr float EDITOR_ROW_3 = 89.5f;
constexpr int STATUS_TRACK_DESIGNER = GAME_STATUS_PLAYING_FIRST + 3;

// Values of m_EditorSubState, which is a plain int32_t in the header with the same numbers listed
// beside it; keep the two in step.
enum EditorPauseState : int32_t {
    EDITOR_PAUSE_NONE = 0,
    EDITOR_PAUSE_OPTIONS = 1,
    EDITOR_PAUSE_LOAD_LANDSCAPE = 2,
    EDITOR_PAUSE_SAVE_LANDSCAPE = 3,
    EDITOR_PAUSE_DESIGNER_LOAD = 4,
    EDITOR_PAUSE_DESIGNER_SAVE = 5,
};

// Pixels divided by the UI scale: a 1080 pixel high screen at scale 2 gives 540 units. Without an
// engine the result is 0.
float screen_height_in_ui_units() {
    HelixEngine* engine = HelixEngine::GetInstance();
    if (engine == nullptr)
        return 0.0f;
    const float s = screen_ui_scale();
    return float(engine->GetConfig().m_ScreenHeight) / s;
}

// Handed to HudManager as a plain function, so it gets the menu as a HudLayout. The layout id is
// checked first because the static_cast itself checks nothing.
void press_options(HudLayout* menu) {
    if (menu != nullptr && menu->GetLayoutId() == LAYOUT_PAUSE)
        static_cast<LoPause*>(menu)->PressOptions();
}

// The flag is inverted on the way: SetToggleState(false) is the toggled look and true the normal
// one. A null button is skipped, which lets the refresh methods name buttons that the current
// variant never made.
void show_toggled(GUIButtonFrame* button, bool toggled) {
    if (button != nullptr)
        button->SetToggleState(!toggled);
}

// A layout that is finished but still known to the manager counts as closed, so a screen closed a
// moment ago is not taken for an open one.
HudLayout* find_open(int type) {
    HudLayout* layout = g_HudLayoutManager != nullptr ? g_HudLayoutManager->FindLayout(type) : nullptr;
    return layout != nullptr && !layout->IsFinished() ? layout : nullptr;
}

// True while the editor itself is at its save-landscape stage. Options and Quit then leave the
// save-landscape screen open, because it belongs to that stage and not to this menu.
bool editor_saving_landscape() {
    return g_HudEditor != nullptr && g_HudEditor->GetStage() == HudEditor::STAGE_SAVE_LANDSCAPE;
}

// The null test keeps a button that was not built from matching a null sender.
bool is_sender(GUIObject* sender, const GUIButtonFrame* button) {
    return button != nullptr && sender == static_cast<const GUIObject*>(button);
}

}  // namespace

// The variant is fixed here for the life of the menu; later code tests m_Editor, not g_HudEditor,
// to choose its path. The refresh comes last because it needs the buttons that the build has just
// made.
LoPause::LoPause() {
    HudManager::SetPauseOptionsPress(press_options);
    m_Editor = g_HudEditor != nullptr ? 1 : 0;
    if (m_Editor != 0)
        BuildEditor();
    else
        BuildGame();
    RefreshButtons();
}

LoPause::~LoPause() { ReleaseWidgets(); }

// Both variants share this backdrop. It is 20 units shorter than the screen, so 520 units on a
// screen 540 units high.
void LoPause::BuildStrip() {
    m_Strip = screen_view(STRIP_LAYER, nullptr, 2, 1, -STRIP_RIGHT, 0.0f, STRIP_WIDTH,
                          screen_height_in_ui_units() - 20.0f, SCREEN_INK_BLACK);
    if (m_Strip == nullptr)
        return;
    m_Strip->SetTexture(hud_ui_item(HUD_ITEM_UI), STRIP_REGION, false, true);
}

// Button positions count upwards from the panel's centre, 25 apart. The top one at 50 reaches
// 62.5, which leaves 2 units below the panel's upper edge at 64.5 (129 / 2).
void LoPause::BuildGame() {
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    BuildStrip();
    // The templates are one shared object, so settings left by another user are dropped before the
    // panel frame is set.
    t.Reset();
    t.SetPanelFrame(PANEL_REGION);
    m_Panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, LAYER), nullptr, 2, 1, "PausePanel", -PANEL_RIGHT, 0.0f,
                          PANEL_WIDTH, PANEL_HEIGHT);
    if (m_Panel == nullptr)
        return;
    m_Panel->SetCanCollide(true);
    m_OptionsButton = MakeMenuButton("PauseOptions", "HUD_PAUSE_OPTIONS", 50.0f, true);
    m_ScreenshotButton = MakeMenuButton("PauseScreenshot", "HUD_OPTIONS_SCREENSHOT", 25.0f, true);
    m_LoadButton = MakeMenuButton("PauseLoadGame", "HUD_LOAD", 0.0f, false);
    m_SaveButton = MakeMenuButton("PauseSaveGame", "HUD_SAVE", -25.0f, false);
    m_QuitButton = MakeMenuButton("PauseQuit", "HUD_PAUSE_QUIT", -50.0f, true);
}

// The set of rows is decided once, when the menu is built: two rows while a landscape is being
// saved, else four. The middle pair is either the designer's or the landscape's, and the pointers
// of the pair not built stay null.
void LoPause::BuildEditor() {
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    BuildStrip();
    // With a save-landscape screen open only Options and Quit are offered.
    const bool saving = find_open(LAYOUT_EDITOR_SAVE_LANDSCAPE) != nullptr;
    const float height = saving ? EDITOR_SHORT_PANEL_HEIGHT : EDITOR_PANEL_HEIGHT;
    t.Reset();
    t.SetPanelFrame(PANEL_REGION);
    m_Panel = t.MakePanel(lo_box_spawn(GUITYPE_FRAME_VIEW, EDITOR_LAYER), nullptr, 2, 1, "PausePanel", -PANEL_RIGHT,
                          0.0f, PANEL_WIDTH, height);
    if (m_Panel == nullptr)
        return;
    m_Panel->SetCanCollide(true);
    m_EditorOptionsButton = MakeEditorButton("PauseEditorOptions", "HUD_PAUSE_OPTIONS", EDITOR_ROW_0);
    if (!saving) {
        const bool designer = g_GameSession != nullptr && g_GameSession->GetStatus().m_Kind == STATUS_TRACK_DESIGNER;
        if (designer) {
            // The designer's buttons carry no id of their own (MakeEditorButton turns null into an
            // empty string). OnEditorClick knows them by pointer.
            m_DesignerLoadButton = MakeEditorButton(nullptr, "HUD_LOAD", EDITOR_ROW_1);
            m_DesignerSaveButton = MakeEditorButton(nullptr, "HUD_SAVE", EDITOR_ROW_2);
        } else {
            m_EditorLoadLandscapeButton = MakeEditorButton("PauseEditorLoadLandscape", "HUD_LOAD", EDITOR_ROW_1);
            m_EditorSaveLandscapeButton = MakeEditorButton("PauseEditorSaveLandscape", "HUD_SAVE", EDITOR_ROW_2);
        }
    }
    // Quit moves up to the second row in the short panel, where the load and save rows are left
    // out.
    m_EditorQuitButton = MakeEditorButton("PauseEditorQuit", "HUD_PAUSE_QUIT", saving ? EDITOR_ROW_1 : EDITOR_ROW_3);
}

// Has to run before each button, since it resets the shared templates. Tints set before this call
// are lost, so a caller adds them afterwards.
void pause_button_style() {
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.UseKeyButtonStyle();
    t.SetTextButtonSize(LoPause::BUTTON_WIDTH, LoPause::BUTTON_HEIGHT);
    t.SetTextButtonLabelScale(LABEL_SCALE, LABEL_SCALE);
    t.SetTextButtonFrames(1, 2, 124, 124);
}

// Adjusts the label only after the button exists, because the template places it by its own rules.
// Returns null when the template gives no button.
GUIButtonFrame* pause_button(int layer, GUIObject* panel, const char* labelKey, const char* id, float y,
                             bool fitLabel) {
    GUIButtonFrame* button = g_HudTemplates->MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, layer), panel, 1, 1,
                                                            hud_text(labelKey), id, 0.0f, y);
    if (button != nullptr)
        if (GUIText* label = button->GetLabel()) {
            label->SetHorzJustify(GUIText::JUSTIFY_CENTER);
            label->SetPositionXY(0.0f, 0.0f);
            if (!fitLabel)
                label->SetAutoScale(false, 1.0f);
        }
    return button;
}

// Turns a distance from the panel's top into an offset from its centre. Row 0 in the 104 high
// panel is at 52 - 14.5 = 37.5, and in the 54 high one at 27 - 14.5 = 12.5, so the same row
// constants serve both heights. Needs the panel to exist.
GUIButtonFrame* LoPause::MakeEditorButton(const char* id, const char* labelKey, float fromTop) {
    pause_button_style();
    HudTemplates& t = *g_HudTemplates;
    t.SetTextButtonLabelColourToggled(0.95f, 0.9f, 0.85f, 1.0f);
    t.SetTextButtonTintToggled(0.85f, 0.8f, 0.75f, 1.0f);
    t.SetTextButtonTintDisabled(0.85f, 0.8f, 0.75f, 1.0f);
    return pause_button(EDITOR_LAYER, m_Panel, labelKey, id != nullptr ? id : "", m_Panel->GetHeight() * 0.5f - fromTop,
                        false);
}

GUIButtonFrame* LoPause::MakeMenuButton(const char* id, const char* labelKey, float y, bool fitLabel) {
    pause_button_style();
    return pause_button(LAYER, m_Panel, labelKey, id, y, fitLabel);
}

// The button pointers must go with the panel: the refresh methods and the sender tests skip null
// buttons, but would follow a stale pointer into a freed widget.
void LoPause::ReleaseWidgets() {
    screen_free(m_Panel);
    screen_free(m_Strip);
    m_OptionsButton = nullptr;  // children of the panel
    m_ScreenshotButton = nullptr;
    m_LoadButton = nullptr;
    m_SaveButton = nullptr;
    m_QuitButton = nullptr;
    m_EditorOptionsButton = nullptr;
    m_EditorLoadLandscapeButton = nullptr;
    m_EditorSaveLandscapeButton = nullptr;
    m_DesignerLoadButton = nullptr;
    m_DesignerSaveButton = nullptr;
    m_EditorQuitButton = nullptr;
}

// Refreshing on each update is what releases a button when its sub-screen was closed by something
// other than this menu.
bool LoPause::Update(float dt) {
    HudLayout::Update(dt);
    RefreshButtons();
    return IsFinished();
}

// Only the panel counts as a hit. In LoPause a point on the strip beside the panel is therefore
// not covered by the menu.
bool LoPausePanel::HitTest(const MthVector2& point) { return hud_widget_covers(m_Panel, point); }

GUIObject* LoPausePanel::GetRoot() { return m_Panel; }

// Without a pause object the state counts as the bare menu, so every button shows its normal look.
// Quit is left out because it opens no sub-screen; its enabled flag is handled with the quit
// dialog.
void LoPause::RefreshButtons() {
    if (m_Editor != 0) {
        RefreshEditorButtons();
        return;
    }
    const int state = g_HudPause != nullptr ? g_HudPause->GetSubState() : HUD_PAUSE_MENU;
    show_toggled(m_OptionsButton, state == HUD_PAUSE_OPTIONS);
    show_toggled(m_ScreenshotButton, state == HUD_PAUSE_SCREENSHOT);
    show_toggled(m_LoadButton, state == HUD_PAUSE_LOAD);
    show_toggled(m_SaveButton, state == HUD_PAUSE_SAVE);
}

void LoPause::RefreshEditorButtons() {
    // A save screen this menu opened may have closed itself.
    if ((m_EditorSubState == EDITOR_PAUSE_SAVE_LANDSCAPE && find_open(LAYOUT_EDITOR_SAVE_LANDSCAPE) == nullptr) ||
        (m_EditorSubState == EDITOR_PAUSE_DESIGNER_SAVE && find_open(LAYOUT_EDITOR_SAVE) == nullptr))
        m_EditorSubState = EDITOR_PAUSE_NONE;
    // These calls come after the fallback above, so a save button returns to its normal look in
    // the same pass in which its screen is found closed.
    show_toggled(m_EditorOptionsButton, m_EditorSubState == EDITOR_PAUSE_OPTIONS);
    show_toggled(m_EditorLoadLandscapeButton, m_EditorSubState == EDITOR_PAUSE_LOAD_LANDSCAPE);
    show_toggled(m_EditorSaveLandscapeButton, m_EditorSubState == EDITOR_PAUSE_SAVE_LANDSCAPE);
    show_toggled(m_DesignerLoadButton, m_EditorSubState == EDITOR_PAUSE_DESIGNER_LOAD);
    show_toggled(m_DesignerSaveButton, m_EditorSubState == EDITOR_PAUSE_DESIGNER_SAVE);
    // The speed pop-up beside the editor's date hides while a sub-screen is open.
    if (g_HudEditor != nullptr)
        if (HudLayout* speed = find_open(LAYOUT_SPEED_SELECTOR))
            if (GUIObject* root = speed->GetRoot())
                root->SetCanDraw(m_EditorSubState == EDITOR_PAUSE_NONE);
}

bool LoPause::IsMenuButton(GUIObject* sender) const {
    // The designer's Load and Save make no press sound.
    for (GUIButtonFrame* button :
         {m_OptionsButton, m_ScreenshotButton, m_LoadButton, m_SaveButton, m_QuitButton, m_EditorOptionsButton,
          m_EditorLoadLandscapeButton, m_EditorSaveLandscapeButton, m_EditorQuitButton})
        if (is_sender(sender, button))
            return true;
    return false;
}

// The kept type is skipped whatever its state, so ToggleEditorScreen can call this after opening
// its screen without closing it again.
void LoPause::CloseEditorScreensBut(int keep) {
    for (int type : {LAYOUT_EDITOR_LOAD_LANDSCAPE, LAYOUT_EDITOR_SAVE_LANDSCAPE, LAYOUT_EDITOR_LOAD, LAYOUT_EDITOR_SAVE,
                     LAYOUT_OPTIONS, LAYOUT_LOAD_GAME})
        if (type != keep)
            screen_close_type(type);
}

// The sub-state changes together with the screen: back to none on closing, to `state` on opening,
// and untouched when there is no layout manager to open with. The other screens and the editor's
// tools are closed in either case.
void LoPause::ToggleEditorScreen(int type, int state, bool withArg) {
    if (HudLayout* open = find_open(type)) {
        open->CloseNow();
        m_EditorSubState = EDITOR_PAUSE_NONE;
    } else if (g_HudLayoutManager != nullptr) {
        if (withArg)
            g_HudLayoutManager->OpenLayoutWithArg(type, 0, true);
        else
            g_HudLayoutManager->OpenLayout(type, true);
        m_EditorSubState = state;
    }
    CloseEditorScreensBut(type);
    if (g_HudEditor != nullptr)
        g_HudEditor->CloseAllTools();
}

bool LoPause::OnEditorClick(GUIObject* sender) {
    const char* id = sender->GetId();
    // The dialog's buttons are not members of this menu, so its answers are told apart by id. They
    // begin with the "QuitEditor" name passed to ShowYesNoDialog below; the strings must change
    // together.
    if (id != nullptr && std::strcmp(id, "QuitEditorDialogYes") == 0) {
        if (g_GameSession != nullptr)
            g_GameSession->SetPaused(false);
        CloseNow();
        if (g_HudEditor != nullptr)
            g_HudEditor->QuitEditor();
        return true;
    }
    if (id != nullptr && std::strcmp(id, "QuitEditorDialogNo") == 0) {
        // Undoes the disabling done when the question was asked. RefreshButtons touches only the
        // toggle looks, so nothing there would bring the button back.
        if (m_EditorQuitButton != nullptr)
            m_EditorQuitButton->SetEnabled(true);
        return true;
    }
    const bool known = is_sender(sender, m_EditorOptionsButton) || is_sender(sender, m_EditorLoadLandscapeButton) ||
                       is_sender(sender, m_EditorSaveLandscapeButton) || is_sender(sender, m_DesignerLoadButton) ||
                       is_sender(sender, m_DesignerSaveButton) || is_sender(sender, m_EditorQuitButton);
    // Strangers leave before the sound is played. This also means that the last else branch below
    // can only be the quit button.
    if (!known)
        return false;
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
    // Options does not go through ToggleEditorScreen, because that would close the save-landscape
    // screen even while the editor is at its saving stage.
    if (is_sender(sender, m_EditorOptionsButton)) {
        if (HudLayout* options = find_open(LAYOUT_OPTIONS)) {
            options->CloseNow();
            m_EditorSubState = EDITOR_PAUSE_NONE;
        } else {
            if (g_HudLayoutManager != nullptr)
                g_HudLayoutManager->OpenLayout(LAYOUT_OPTIONS, true);
            m_EditorSubState = EDITOR_PAUSE_OPTIONS;
        }
        for (int type : {LAYOUT_EDITOR_LOAD_LANDSCAPE, LAYOUT_EDITOR_LOAD, LAYOUT_EDITOR_SAVE, LAYOUT_LOAD_GAME})
            screen_close_type(type);
        if (!editor_saving_landscape())
            screen_close_type(LAYOUT_EDITOR_SAVE_LANDSCAPE);
    } else if (is_sender(sender, m_EditorLoadLandscapeButton)) {
        ToggleEditorScreen(LAYOUT_EDITOR_LOAD_LANDSCAPE, EDITOR_PAUSE_LOAD_LANDSCAPE, false);
    } else if (is_sender(sender, m_EditorSaveLandscapeButton)) {
        if (g_HudEditor == nullptr)
            return true;
        // The editor refuses a landscape whose object selection it cannot save.
        if (g_GameSession != nullptr && g_GameSession->ValidateObjectSelection() == 0) {
            if (g_HudManager != nullptr)
                g_HudManager->ShowWarning(hud_text("HUD_LOADSAVE_CANT_SAVE_LANDSCAPE_STAGE"), WARNING_SECONDS);
            return true;
        }
        ToggleEditorScreen(LAYOUT_EDITOR_SAVE_LANDSCAPE, EDITOR_PAUSE_SAVE_LANDSCAPE, true);
    } else if (is_sender(sender, m_DesignerLoadButton)) {
        ToggleEditorScreen(LAYOUT_EDITOR_LOAD, EDITOR_PAUSE_DESIGNER_LOAD, false);
    } else if (is_sender(sender, m_DesignerSaveButton)) {
        ToggleEditorScreen(LAYOUT_EDITOR_SAVE, EDITOR_PAUSE_DESIGNER_SAVE, false);
    } else {
        // Keeps the question from being asked a second time while the dialog is up; the No answer
        // enables the button again.
        if (m_EditorQuitButton != nullptr)
            m_EditorQuitButton->SetEnabled(false);
        for (int type :
             {LAYOUT_EDITOR_LOAD_LANDSCAPE, LAYOUT_EDITOR_LOAD, LAYOUT_EDITOR_SAVE, LAYOUT_LOAD_GAME, LAYOUT_OPTIONS})
            screen_close_type(type);
        if (!editor_saving_landscape())
            screen_close_type(LAYOUT_EDITOR_SAVE_LANDSCAPE);
        m_EditorSubState = EDITOR_PAUSE_NONE;
        if (g_HudManager != nullptr) {
            // Pop-ups are cleared before the dialog opens, so that this call cannot affect the new
            // dialog.
            g_HudManager->ClosePopups();
            g_HudManager->ShowYesNoDialog(hud_text("HUD_PAUSE_QUIT_YOUR_CURRENT"), "QuitEditor", QUIT_DIALOG_KIND);
        }
        // Leaves without a refresh; the next Update shows the cleared sub-state on the buttons.
        return true;
    }
    RefreshButtons();
    return true;
}

void LoPause::SwitchSubScreen(int state) {
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
    HudPause* pause = g_HudPause;
    if (pause == nullptr)
        return;
    // A pending save completes before anything else changes.
    if (pause->Update(0.0f) && g_HudGame != nullptr) {
        // When the pause object reports that it is done, the whole pause HUD closes and the
        // requested switch is dropped.
        g_HudGame->ClosePauseHud();
        return;
    }
    // Read before the closing calls, which may change the sub-state. The switch below needs the
    // state from before the press to tell a second press from a first one.
    const int open = pause->GetSubState();
    if (state != HUD_PAUSE_OPTIONS)
        pause->CloseOptionsScreen();
    if (state != HUD_PAUSE_SCREENSHOT)
        pause->CloseScreenshotScreen();
    // The scenario picker has no button here, so it closes whichever sub-screen is asked for.
    pause->CloseScenarioPicker();
    if (state != HUD_PAUSE_LOAD)
        pause->CloseLoadScreen();
    if (state != HUD_PAUSE_SAVE)
        pause->CloseSaveScreen();
    // With Load open, pressing Load finds open == state and closes it. With Options open, pressing
    // Load has already closed Options above and now opens Load.
    switch (state) {
    case HUD_PAUSE_OPTIONS: open == state ? pause->CloseOptionsScreen() : pause->OpenOptionsScreen(); break;
    case HUD_PAUSE_SCREENSHOT: open == state ? pause->CloseScreenshotScreen() : pause->OpenScreenshotScreen(); break;
    case HUD_PAUSE_LOAD: open == state ? pause->CloseLoadScreen() : pause->OpenLoadScreen(); break;
    case HUD_PAUSE_SAVE: open == state ? pause->CloseSaveScreen() : pause->OpenSaveScreen(); break;
    default: break;
    }
}

// This path does not pass through OnEvent, so it makes the input test and the refresh itself.
void LoPause::PressOptions() {
    if (!AcceptsInput())
        return;
    SwitchSubScreen(HUD_PAUSE_OPTIONS);
    RefreshButtons();
}

void LoPause::AskQuit() {
    if (g_HudManager != nullptr)
        g_HudManager->PlayReleaseSoundPanned();
    // Stays disabled until the dialog's No answer reaches OnEvent, so the question cannot be
    // stacked.
    if (m_QuitButton != nullptr)
        m_QuitButton->SetEnabled(false);
    if (g_HudManager != nullptr)
        g_HudManager->ClosePopups();
    if (g_HudPause != nullptr) {
        g_HudPause->CloseScenarioPicker();
        g_HudPause->CloseOptionsScreen();
    }
    if (g_HudManager != nullptr)
        g_HudManager->ShowYesNoDialog(hud_text("HUD_PAUSE_QUIT_GAME_YOUR_CURRENT"), "QuitGame", QUIT_DIALOG_KIND);
}

// Returns true only when the key was used; false leaves it to other handlers. The editor variant
// looks for open layouts, while the park variant goes by the pause object's sub-state.
bool LoPause::OnCancelKey() {
    if (m_Editor != 0) {
        // An open sub-screen takes the key itself; else the pause ends as the stage bar's pause
        // button ends it.
        for (int type : {LAYOUT_EDITOR_LOAD_LANDSCAPE, LAYOUT_EDITOR_SAVE_LANDSCAPE, LAYOUT_EDITOR_LOAD,
                         LAYOUT_EDITOR_SAVE, LAYOUT_OPTIONS, LAYOUT_LOAD_GAME, LAYOUT_DIALOG_YES_NO})
            if (find_open(type) != nullptr)
                return false;
        // find_open may return null, and dynamic_cast passes null through, so the one test below
        // covers both a missing bar and one of another type.
        auto* bar = dynamic_cast<LoEditorMain01*>(find_open(LAYOUT_EDITOR_MAIN01));
        return bar != nullptr && bar->PressPauseForKey();
    }
    if (g_HudPause == nullptr || g_HudGame == nullptr)
        return false;
    const int open = g_HudPause->GetSubState();
    if (open == HUD_PAUSE_OPTIONS || open == HUD_PAUSE_SCREENSHOT || open == HUD_PAUSE_LOAD || open == HUD_PAUSE_SAVE) {
        // Asking for the sub-screen that is already open makes SwitchSubScreen close it, with the
        // same sound and the same pending-save step as a click.
        SwitchSubScreen(open);
        RefreshButtons();
        return true;
    }
    // Any other sub-state is left alone, so the key cannot resume the game from within it.
    if (open != HUD_PAUSE_MENU)
        return false;
    const auto* bar =
        static_cast<LoMain01*>(g_HudLayoutManager != nullptr ? g_HudLayoutManager->FindLayout(LAYOUT_MAIN01) : nullptr);
    // Resumes by pressing the main bar's own pause button, so the key and the button share one
    // path.
    return bar != nullptr && PressForKey(bar->GetPauseButton());
}

// Press and release are kept apart: a press only makes the click sound, and the action waits for
// the release. The base class sees the event first, even when the sender is null.
void LoPause::OnEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput())
        return;
    HudLayout::OnEvent(sender, eventType);
    if (sender == nullptr)
        return;
    if (eventType == GUI_EVENT_PRESS) {
        if (IsMenuButton(sender) && g_HudManager != nullptr)
            g_HudManager->PlayClickSound();
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    if (m_Editor != 0) {
        OnEditorClick(sender);
        return;
    }
    const char* id = sender->GetId();
    // As in the editor variant, these ids begin with the name AskQuit gives its dialog,
    // "QuitGame".
    if (id != nullptr && std::strcmp(id, "QuitGameDialogYes") == 0) {
        if (g_HudGame != nullptr)
            g_HudGame->QuitToFrontend();
        return;
    }
    if (id != nullptr && std::strcmp(id, "QuitGameDialogNo") == 0) {
        if (m_QuitButton != nullptr)
            m_QuitButton->SetEnabled(true);
        return;
    }
    // The sender is known to be non-null here, so a plain comparison cannot match a button that
    // was never built.
    if (sender == static_cast<GUIObject*>(m_QuitButton)) {
        AskQuit();
        return;
    }
    if (sender == static_cast<GUIObject*>(m_OptionsButton)) {
        SwitchSubScreen(HUD_PAUSE_OPTIONS);
    } else if (sender == static_cast<GUIObject*>(m_ScreenshotButton)) {
        SwitchSubScreen(HUD_PAUSE_SCREENSHOT);
    } else if (sender == static_cast<GUIObject*>(m_LoadButton)) {
        SwitchSubScreen(HUD_PAUSE_LOAD);
        // Load and Save also put away the construction tools, on a closing press as well as an
        // opening one; Options and Screenshot leave them as they are.
        if (g_HudGame != nullptr)
            g_HudGame->CloseConstructionTools();
    } else if (sender == static_cast<GUIObject*>(m_SaveButton)) {
        SwitchSubScreen(HUD_PAUSE_SAVE);
        if (g_HudGame != nullptr)
            g_HudGame->CloseConstructionTools();
    } else {
        // A sender that is none of the menu's buttons changes nothing, so no refresh is needed.
        return;
    }
    RefreshButtons();
}
