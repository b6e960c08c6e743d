/*
 * Runs the editor's permanent controls: a corner panel with the pause button and a blinking speed
 * icon, and a bottom plate with the stage title and the back and next arrows. Update polls the
 * editor record and the session each frame and brings the widgets into line, so nothing has to
 * announce a stage or speed change. OnEvent turns presses and releases into stage steps, the pause
 * menu or the speed pop-up, and key and gamepad input is fed into the same paths. A press on the
 * pause button starts a hold that Update times and that a drag, a release or the pop-up ends.
 */
#include "hud/screens/editor/LoEditorMain01.h"

#include <cstdio>
#include <cstring>

#include "engine/Gamepad.h"
#include "engine/HelixEngine.h"
#include "game/core/editor_stage_types.h"
#include "game/core/editor_types.h"
#include "game/core/game_session.h"
#include "game/core/game_session_types.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIText.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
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

HUD_LAYOUT(LAYOUT_EDITOR_MAIN01, HUD_OPEN_LAYOUT, lo_editor_main01_create) { return new LoEditorMain01(); }

namespace {

constexpr int LAYER = 15;
constexpr const char* SPEED_PREFIX = "EditorSpeedPopUp";
constexpr int STATUS_TRACK_DESIGNER = GAME_STATUS_PLAYING_FIRST + 3;
constexpr int SPEED_WITH_PAUSE_MENU = 1;
constexpr int SPEED_ALONE = 0;
// Zero alpha: the speed touch area takes touches without being seen.
constexpr float CLEAR[4] = {0.0f, 0.0f, 1.0f, 0.0f};
constexpr int TITLE_BYTES = 64;

// What the plate says in each stage and the ids (help bubbles) of its arrows.
struct StageLabels {
    const char* m_Title;
    const char* m_Back;
    const char* m_Next;
    const char* m_DesignerNext;
};
// Picked by stage number, so the rows must stay in the order of the stage values. The designer's
// next id differs from the normal one only in the first row.
constexpr StageLabels STAGE_LABELS[] = {
    {"HUD_EDITOR_OBJECT_SELECTION", "", "EditObjectNext", "EditObjectTrackNext"},
    {"HUD_EDITOR_LANDSCAPE_EDITOR", "EditLandscapeBack", "EditLandscapeNext", "EditLandscapeNext"},
    {"HUD_EDITOR_INVENTION_LIST", "EditInventionBack", "EditInventionNext", "EditInventionNext"},
    {"HUD_EDITOR_OPTIONS_SELECTION", "EditOptionsBack", "EditOptionsNext", "EditOptionsNext"},
    {"HUD_EDITOR_OBJECTIVE_SELECTION", "EditObjectiveBack", "EditObjectiveNext", "EditObjectiveNext"},
    {"HUD_EDITOR_SAVE_SCENARIO", "EditSaveScenarioBack", "", ""},
    {"HUD_EDITOR_TRACK_DESIGNER", "EditLandscapeBack", "", ""},
    {"HUD_EDITOR_TRACK_MANAGER", "", "", ""},
};
// Taken from the table, so RefreshStage accepts a new row without further change. With eight rows,
// stages 0 to 7 are known and 8 is shown as "Unknown Stage 8".
constexpr int STAGE_LABEL_COUNT = int(sizeof STAGE_LABELS / sizeof STAGE_LABELS[0]);

bool is_paused() { return g_GameSession != nullptr && g_GameSession->IsPaused(); }

bool in_track_designer() {
    return g_GameSession != nullptr && g_GameSession->GetStatus().m_Kind == STATUS_TRACK_DESIGNER;
}

// RefreshStage calls this each frame for both arrows, so the id is compared first and set only
// when it differs.
void set_id(GUIObject* widget, const char* id) {
    if (widget == nullptr)
        return;
    const char* now = widget->GetId();
    if (now == nullptr || std::strcmp(now, id) != 0)
        widget->SetId(id);
    widget->SetHasToolTip(true);
}

// Builds one arrow of the stage plate; the caller gives the side, the icon and the two frames. The
// result may be null, which RefreshArrow and OnEvent allow for.
GUIButtonIcon* make_arrow(GUIObject* plate, int horz, float x, int image, int normal, int other) {
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetButtonSize(24.0f, 24.0f);
    t.SetButtonFrames(image, image, image, image, normal, other, other, other);
    GUIButtonIcon* arrow =
        t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), plate, horz, GUI_ANCHOR_CENTER, "", x, 0.0f);
    if (arrow != nullptr) {
        // Hidden and untouchable until the stage wants it (the alpha too, should the
        // animation be missing).
        arrow->SetMasterAlpha(0.0f);
        arrow->PlayObjectAnim("AlphaOffAnim");
        arrow->SetEnabled(false);
    }
    return arrow;
}

}  // namespace

LoEditorMain01::LoEditorMain01() { BuildWidgets(); }

LoEditorMain01::~LoEditorMain01() { ReleaseWidgets(); }

// Builds two separate trees, one under the corner panel and one under the stage plate.
// ReleaseWidgets relies on this: it frees just these two roots, so a widget added outside them
// would need its own release.
void LoEditorMain01::BuildWidgets() {
    if (g_HudTemplates == nullptr)
        return;
    HudTemplates& t = *g_HudTemplates;
    t.Reset();
    t.SetPanelFrame(15);
    t.SetPanelBorder(16.0f, 16.0f);
    if ((m_CornerPanel = screen_view(LAYER, nullptr, GUI_ANCHOR_RIGHT, GUI_ANCHOR_BOTTOM, -16.0f, 16.0f, 24.0f, 24.0f,
                                     SCREEN_INK_IDLE)) != nullptr) {
        m_CornerPanel->SetTexture(hud_ui_item(HudTemplates::UI_SHEET_ITEM), 44, false, true);
    }

    t.Reset();
    t.SetButtonSize(24.0f, 24.0f);
    t.SetButtonFrames(29, 29, 29, 29, 3, 4, 125, 125);
    t.SetButtonTintToggled(1.0f, 0.85f, 0.25f, 1.0f);
    if ((m_PauseButton = t.MakeButton(lo_box_spawn(GUITYPE_BUTTON_ICON, LAYER), m_CornerPanel, GUI_ANCHOR_RIGHT,
                                      GUI_ANCHOR_CENTER, "Main01Pause", -12.0f, 0.0f)) != nullptr)
        m_PauseButton->SetToggle(true);

    // Above the pause button, outside it: touched without the button being touched.
    if ((m_SpeedTouchArea = screen_view(LAYER, m_PauseButton, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, 14.0f, 32.0f,
                                        25.0f, CLEAR)) != nullptr) {
        m_SpeedTouchArea->SetCanCollide(true);
        m_SpeedTouchArea->SetCheckParentCollision(false);
    }
    // Same anchor and offset as the touch area, but smaller: 24 by 24 inside 32 by 25. Both
    // collide and IsSpeedControl accepts either, so a near miss beside the icon still counts.
    if ((m_SpeedIcon = screen_view(LAYER, m_PauseButton, GUI_ANCHOR_CENTER, GUI_ANCHOR_TOP, 0.0f, 14.0f, 24.0f, 24.0f,
                                   SCREEN_INK_PALE)) != nullptr) {
        m_SpeedIcon->SetTexture(hud_ui_item(HudTemplates::UI_SHEET_ITEM), SPEED_ICON_REGION, false, true);
        m_SpeedIcon->SetCanCollide(true);
        m_SpeedIcon->SetCheckParentCollision(false);
    }

    t.Reset();
    t.UseKeyButtonStyle();
    // One tint for all four states, because the plate is disabled below and must look no different
    // for it.
    t.SetTextButtonTintNormal(SCREEN_INK_IDLE[0], SCREEN_INK_IDLE[1], SCREEN_INK_IDLE[2], SCREEN_INK_IDLE[3]);
    t.SetTextButtonTintPressed(SCREEN_INK_IDLE[0], SCREEN_INK_IDLE[1], SCREEN_INK_IDLE[2], SCREEN_INK_IDLE[3]);
    t.SetTextButtonTintDisabled(SCREEN_INK_IDLE[0], SCREEN_INK_IDLE[1], SCREEN_INK_IDLE[2], SCREEN_INK_IDLE[3]);
    t.SetTextButtonTintToggled(SCREEN_INK_IDLE[0], SCREEN_INK_IDLE[1], SCREEN_INK_IDLE[2], SCREEN_INK_IDLE[3]);
    t.SetTextButtonFrames(51, 51, 51, 51);
    t.SetTextButtonBorder(10.0f, 8.0f);
    t.SetTextButtonSize(204.0f, 24.0f);
    // Only the look and the children's parent: it never takes a touch itself.
    if ((m_StagePlate = t.MakeTextButton(lo_box_spawn(GUITYPE_BUTTON_FRAME, LAYER), nullptr, GUI_ANCHOR_CENTER,
                                         GUI_ANCHOR_BOTTOM, nullptr, nullptr, 0.0f, 16.0f)) != nullptr)
        m_StagePlate->SetEnabled(false);
    m_BackButton = make_arrow(m_StagePlate, GUI_ANCHOR_LEFT, 12.0f, 111, 127, 128);
    m_NextButton = make_arrow(m_StagePlate, GUI_ANCHOR_RIGHT, -12.0f, 112, 131, 132);

    if ((m_TitleText = screen_text(LAYER, m_StagePlate, GUI_ANCHOR_CENTER, GUI_ANCHOR_CENTER, 0.0f, 0.0f, 0.8f,
                                   SCREEN_INK_CREAM, GUIText::JUSTIFY_CENTER)) != nullptr) {
        m_TitleText->SetMaxWidth(true, 160.0f);
        m_TitleText->SetPremultipliedAlpha(true);
    }
    // Both arrows have just been built hidden, so these must start false. RefreshArrow acts only
    // on a change; a flag left true from before would keep a wanted arrow invisible and disabled.
    m_BackShown = m_NextShown = m_BackWasShown = m_NextWasShown = false;
}

void LoEditorMain01::ReleaseWidgets() {
    // Children go with their roots.
    screen_free(m_CornerPanel);
    screen_free(m_StagePlate);
    // These pointed into the two trees just freed and would dangle.
    m_TitleText = nullptr;
    m_BackButton = nullptr;
    m_NextButton = nullptr;
    m_PauseButton = nullptr;
    m_SpeedIcon = nullptr;
    m_SpeedTouchArea = nullptr;
    // Also drops m_HeldButton, which can point at the pause button that is now gone.
    CancelHold();
}

bool LoEditorMain01::Update(float dt) {
    HudLayout::Update(dt);
    const EditorStateRecord* record = g_HudEditor != nullptr ? g_HudEditor->GetStateRecord() : nullptr;
    // Without a record the screen behaves as in the object selection stage.
    const int stage = record != nullptr ? int(record->m_Stage) : EDITOR_STAGE_OBJECT_SELECTION;
    const bool fromPark = record != nullptr && record->m_StartedFromPark != 0;
    const bool designer = in_track_designer();
    HelixEngine* engine = HelixEngine::GetInstance();
    // Gamepad input goes first, so the pause toggle and the speed icon refreshed below already
    // show what it changed.
    if (engine != nullptr && engine->HasGamepadBindings())
        UpdateGamepad();
    RefreshStage(stage, designer, fromPark);
    SyncPauseToggle();
    UpdateHold(dt, designer);
    RefreshSpeedIcon(dt, stage);
    return IsFinished();
}

// Sets the title, the arrow ids and the arrows' visibility from the stage alone. It is cheap to
// repeat each frame because set_id and RefreshArrow do their work only on a change.
void LoEditorMain01::RefreshStage(int stage, bool designer, bool fromPark) {
    const bool known = stage >= 0 && stage < STAGE_LABEL_COUNT;
    if (m_TitleText != nullptr) {
        if (known) {
            m_TitleText->SetText(hud_text(STAGE_LABELS[stage].m_Title));
        } else {
            // The longest result, 14 characters of text, 11 of a 32-bit number and the terminator,
            // takes 26 of the 64 bytes.
            char line[TITLE_BYTES];
            std::snprintf(line, sizeof line, "Unknown Stage %d", stage);
            m_TitleText->SetText(line);
        }
    }
    set_id(m_BackButton, known ? STAGE_LABELS[stage].m_Back : "");
    set_id(m_NextButton, known ? (designer ? STAGE_LABELS[stage].m_DesignerNext : STAGE_LABELS[stage].m_Next) : "");
    // Back is missing only on the first stage, and a scenario started from a park begins at the
    // objective stage, so there it cannot go back to the earlier ones. Next is missing from the
    // save stage on, which also covers the track designer and track manager rows.
    const int firstStage = fromPark ? EDITOR_STAGE_OBJECTIVE : EDITOR_STAGE_OBJECT_SELECTION;
    m_BackShown = stage != firstStage;
    m_NextShown = stage < EDITOR_STAGE_SAVE;
    RefreshArrow(m_BackButton, m_BackShown, m_BackWasShown);
    RefreshArrow(m_NextButton, m_NextShown, m_NextWasShown);
}

// Starts the fade only when the wish changes; called every frame, it would otherwise restart the
// animation each time. The flag is updated even when the arrow is null.
void LoEditorMain01::RefreshArrow(GUIButtonIcon* arrow, bool wanted, bool& wasShown) {
    if (wanted == wasShown)
        return;
    wasShown = wanted;
    if (arrow == nullptr)
        return;
    arrow->PlayObjectAnim(wanted ? "AlphaInAnim" : "AlphaOutAnim");
    // Takes effect at once, so an arrow that is still fading out can no longer be pressed.
    arrow->SetEnabled(wanted);
}

// Derived from the open layouts instead of remembered, so the button stays right when something
// else closes the pause menu.
void LoEditorMain01::SyncPauseToggle() {
    // A toggle's on state is its normal look: on while no pause menu is open.
    if (m_PauseButton != nullptr)
        m_PauseButton->SetToggleState(!screen_layout_open(LAYOUT_PAUSE));
}

// Ends a hold however it came to an end: a drag, a release on the pause button, the pop-up
// opening, or the widgets going away.
void LoEditorMain01::CancelHold() {
    m_HoldTime = 0.0f;
    m_Holding = false;
    m_HeldButton = nullptr;
}

// Opens the speed pop-up once the pause button has been held for longer than HOLD_SECONDS. Time
// counts only in the track designer; in other stages the press just waits for its release, which
// opens the pause menu.
void LoEditorMain01::UpdateHold(float dt, bool designer) {
    if (!m_Holding || !designer)
        return;
    m_HoldTime += dt;
    if (m_HoldTime <= HOLD_SECONDS)
        return;
    // The press began with the game running, but it may have been paused since; then the hold ends
    // without a pop-up.
    if (!is_paused()) {
        OpenSpeedPopUp(SPEED_ALONE, g_HudManager != nullptr && g_HudManager->IsMouseUI());
        // Lifting the finger must not also open the pause menu.
        HelixEngine* engine = HelixEngine::GetInstance();
        if (engine != nullptr && m_HeldButton != nullptr)
            engine->AddEventIgnore(m_HeldButton, GUI_EVENT_RELEASE);
    }
    // Must follow the use of m_HeldButton above, which it clears. Without it the time would stay
    // over the limit and the pop-up would be opened again on the next frame.
    CancelHold();
}

void LoEditorMain01::RefreshSpeedIcon(float dt, int stage) {
    if (m_SpeedIcon == nullptr || m_SpeedTouchArea == nullptr)
        return;
    const int speed = g_GameSession != nullptr ? g_GameSession->GetGameSpeed() : 0;
    // Speeds 1 to 3 have their own region right after the base one, so speed 2 uses
    // SPEED_ICON_REGION + 2. Other values fall back to the base region.
    m_SpeedIcon->SetRegion(speed >= 1 && speed <= 3 ? SPEED_ICON_REGION + speed : SPEED_ICON_REGION, false);
    if (stage == EDITOR_STAGE_OBJECT_SELECTION || screen_layout_open(LAYOUT_SPEED_SELECTOR)) {
        // Restarting the blink makes the icon come back lit after the speed selector closes.
        m_BlinkTime = 0.0f;
        screen_show(m_SpeedIcon, false);
        screen_show(m_SpeedTouchArea, false);
        return;
    }
    // Speed 0 is the normal state and needs no reminder, so neither the icon nor its touch area is
    // there.
    if (speed == 0) {
        screen_show(m_SpeedIcon, false);
        screen_show(m_SpeedTouchArea, false);
        return;
    }
    m_BlinkTime += dt;
    if (m_BlinkTime > BLINK_PERIOD_SECONDS)
        m_BlinkTime = 0.0f;
    screen_show(m_SpeedIcon, true);
    screen_show(m_SpeedTouchArea, true);
    // Blinks through the alpha alone. Both views stay shown during the dark part, so the control
    // does not come and go under the finger.
    m_SpeedIcon->SetMasterAlpha(m_BlinkTime < BLINK_ON_SECONDS ? 1.0f : 0.0f);
}

// Called only after Update has found an engine, which the lambda below uses without a check.
void LoEditorMain01::UpdateGamepad() {
    if (g_HudManager == nullptr || m_PauseButton == nullptr)
        return;
    g_HudManager->GamepadTogglePause(m_PauseButton);
    g_HudManager->GamepadToggleOptions(m_PauseButton);
    HelixEngine* engine = HelixEngine::GetInstance();
    // Only on the first frame of a press: a held button steps once.
    const auto fires = [engine](int action, bool& wasHeld) {
        const GamepadActionState state = engine->GamepadGetActionState(action);
        // Held means bit 0 of the state is set and the input, if there is one, has a zero m_Flag.
        const bool held = (state.m_State & 1u) != 0 && (state.m_Input == nullptr || state.m_Input->m_Flag == 0);
        const bool fresh = held && !wasHeld;
        wasHeld = held;
        return fresh;
    };
    // Both are read before either is acted on, because each call also updates its held flag.
    // Skipping the second while the first fires would leave that flag stale and could make a held
    // button count as fresh later. If both fire in one frame, up wins.
    const bool up = fires(PAD_SPEED_UP, m_PadUpHeld);
    const bool down = fires(PAD_SPEED_DOWN, m_PadDownHeld);
    if (up)
        StepSpeed(1);
    else if (down)
        StepSpeed(SPEED_COUNT - 1);
}

// Moves the speed on by step and wraps round. A step back is passed as SPEED_COUNT - 1, since a
// negative step could give a negative remainder. With four speeds, down from 2 is (2 + 3) % 4 = 1
// and down from 0 is 3.
void LoEditorMain01::StepSpeed(int step) {
    if (g_HudManager == nullptr || g_GameSession == nullptr)
        return;
    // As if the pause button were pressed: a paused game runs again first.
    if (is_paused())
        g_HudManager->OnEvent(m_PauseButton, GUI_EVENT_RELEASE);
    g_HudManager->PlayReleaseSoundPanned();
    const int speed = g_GameSession->GetGameSpeed();
    // A speed outside the range counts as 0, so the step starts from a valid one.
    const int from = speed >= 0 && speed < SPEED_COUNT ? speed : 0;
    g_GameSession->SetGameSpeed(unsigned((from + step) % SPEED_COUNT));
}

// SPEED_PREFIX names the entries of the pop-up, and OnSpeedAnswer reads the chosen speed back with
// the same prefix; the two must agree.
void LoEditorMain01::OpenSpeedPopUp(int flag, bool dragSelect) {
    if (g_HudManager == nullptr || m_PauseButton == nullptr)
        return;
    g_HudManager->OpenSpeedSelector(m_PauseButton, SPEED_PREFIX, flag);
    // Drag select can be set only on the layout just opened, so it is looked up here, and nothing
    // happens if it is not found.
    if (dragSelect && g_HudLayoutManager != nullptr)
        if (HudLayout* selector = g_HudLayoutManager->FindLayout(LAYOUT_SPEED_SELECTOR))
            selector->SetDragSelect(true);
}

bool LoEditorMain01::IsSpeedControl(const GUIObject* sender) const {
    return sender != nullptr && (sender == m_SpeedIcon || sender == m_SpeedTouchArea);
}

// Whether this opens or closes depends on the pause menu being open, not on the game being paused.
// Button, key and stepping the speed of a paused game all lead here through a release event.
void LoEditorMain01::OnPauseActivated() {
    if (g_HudManager == nullptr)
        return;
    g_HudManager->PlayReleaseSoundPanned();
    // A release before the hold time makes the press a tap, so the pop-up must not follow later.
    CancelHold();
    if (screen_layout_open(LAYOUT_PAUSE)) {
        // Closes the menus and runs the game again.
        g_HudManager->CloseMenus();
    } else {
        if (g_HudLayoutManager != nullptr)
            g_HudLayoutManager->OpenLayout(LAYOUT_PAUSE, false);
        if (g_GameSession != nullptr)
            g_GameSession->SetPaused(true);
        if (in_track_designer())
            OpenSpeedPopUp(SPEED_WITH_PAUSE_MENU, false);
    }
    // Update would do this too, but only on the next frame.
    SyncPauseToggle();
}

bool LoEditorMain01::PressPauseForKey() { return PressForKey(m_PauseButton); }

// Takes the choice made in the speed pop-up: sets the speed, runs the game and closes the menus
// that may be open around it. Senders that yield no valid speed are turned away by the range check
// before anything changes.
void LoEditorMain01::OnSpeedAnswer(GUIObject* sender) {
    if (g_GameSession == nullptr)
        return;
    // Only the four speeds: any other number in an entry's name would reach other state.
    const int speed = HudLayoutManager::GetSpeedSelectorIndex(sender, SPEED_PREFIX);
    if (speed < 0 || speed >= SPEED_COUNT)
        return;
    g_GameSession->SetGameSpeed(unsigned(speed));
    g_GameSession->SetPaused(false);
    screen_close_type(LAYOUT_OPTIONS);
    screen_close_type(LAYOUT_EDITOR_LOAD_LANDSCAPE);
    screen_close_type(LAYOUT_PAUSE);
    // In the save stage the save-landscape screen is the stage's own screen.
    const EditorStateRecord* record = g_HudEditor != nullptr ? g_HudEditor->GetStateRecord() : nullptr;
    // Closing it there would leave the save stage without its screen, so it is closed only in the
    // other stages or when there is no record.
    if (record == nullptr || record->m_Stage != EDITOR_STAGE_SAVE)
        screen_close_type(LAYOUT_EDITOR_SAVE_LANDSCAPE);
}

// Presses give sound and colour and start the hold; the actions follow on release. The exception
// is the speed control with a mouse, which opens its pop-up on the press.
void LoEditorMain01::OnEvent(GUIObject* sender, int eventType) {
    if (!TakeEvent(sender, eventType))
        return;
    HudManager& hud = *g_HudManager;
    const bool pause = m_PauseButton != nullptr && sender == m_PauseButton;
    const bool arrow =
        (m_BackButton != nullptr && sender == m_BackButton) || (m_NextButton != nullptr && sender == m_NextButton);
    if (eventType == GUI_EVENT_PRESS) {
        if (pause) {
            hud.PlayClickSound();
            // A hold starts only while the game runs; with the game paused, a press can only
            // become a tap.
            if (!is_paused()) {
                m_Holding = true;
                m_HoldTime = 0.0f;
                m_HeldButton = sender;
            }
        } else if (arrow) {
            hud.PlayClickSound();
        } else if (IsSpeedControl(sender)) {
            hud.PlayClickSound();
            if (m_SpeedIcon != nullptr)
                m_SpeedIcon->SetColorV(SCREEN_INK_BARK);
            // With a mouse the pop-up opens under the pressed button and in drag select mode. With
            // touch it waits for the release, handled further down.
            if (hud.IsMouseUI() && in_track_designer())
                OpenSpeedPopUp(SPEED_ALONE, true);
        }
        return;
    }
    if (eventType == GUI_EVENT_TOUCH_LEAVE) {
        if (IsSpeedControl(sender) && m_SpeedIcon != nullptr)
            m_SpeedIcon->SetColorV(SCREEN_INK_WHITE);
        return;
    }
    if (eventType != GUI_EVENT_RELEASE)
        return;
    if (m_BackButton != nullptr && sender == m_BackButton) {
        hud.PlayReleaseSoundPanned();
        if (g_HudEditor != nullptr)
            g_HudEditor->PreviousStage();
        hud.ResetGameSpeed();
    } else if (m_NextButton != nullptr && sender == m_NextButton) {
        hud.PlayReleaseSoundPanned();
        if (g_HudEditor != nullptr)
            g_HudEditor->NextStage();
        hud.ResetGameSpeed();
    } else if (pause) {
        OnPauseActivated();
    } else if (IsSpeedControl(sender) && !hud.IsMouseUI() && !is_paused()) {
        hud.PlayReleaseSoundPanned();
        OpenSpeedPopUp(SPEED_ALONE, false);
    }
    // Reached by every release, because the pop-up's entries are not members of this class and can
    // be told only by their id.
    OnSpeedAnswer(sender);
}

void LoEditorMain01::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    (void)index;
    // A drag is not a hold.
    if (m_Holding && g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to))
        CancelHold();
}

void LoEditorMain01::OnInputPressed(int keyCode, int modifiers) {
    (void)modifiers;
    if (!AcceptsInput() || g_HudManager == nullptr || m_PauseButton == nullptr)
        return;
    // Sends just the release, without a press, so a key opens or closes the pause menu but never
    // starts a hold.
    if (g_HudManager->IsKeyForAction(keyCode, KEY_ACTION_PAUSE))
        OnEvent(m_PauseButton, GUI_EVENT_RELEASE);
}

// The touch area is tested by itself because it lies above the pause button, outside that button's
// bounds. The speed icon needs no test, being covered by the area.
bool LoEditorMain01::HitTest(const MthVector2& point) {
    return hud_widget_covers(m_CornerPanel, point) || hud_widget_covers(m_StagePlate, point) ||
           hud_widget_covers(m_SpeedTouchArea, point);
}

// The speed selector is placed by the pause button, so it has to be moved when a new screen size
// moves that button.
void LoEditorMain01::OnScreenResized() {
    if (g_HudManager != nullptr && m_PauseButton != nullptr)
        g_HudManager->RepositionSpeedSelector(m_PauseButton);
}
