/*
 * Connects the engine's input and UI callbacks to the parts of the HUD. The constructor installs
 * the manager as the engine's touch and UI handler and creates the shared sub-objects, while the
 * game, frontend and editor objects are made on request. Update drives the sub-objects and deletes
 * those that report they are finished; the input callbacks pass events on to whichever exist, with
 * the layout manager able to hold some back. Most of the other methods are services the HUD's
 * parts call for sounds, pop-ups, menus, hotkeys, the cursor and screenshots. Sub-objects are held
 * by raw owning pointers that can be null, so they are tested before use.
 */
#include "hud/HudManager.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/Gamepad.h"
#include "engine/HelixEngine.h"
#include "engine/SoundManager.h"
#include "game/core/game_session.h"
#include "game/core/key_bindings_types.h"
#include "game/core/locator_types.h"
#include "gui/GUIBarView.h"
#include "gui/GUIButtonBar.h"
#include "gui/GUIButtonBasaltDraw.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIButtonIcon.h"
#include "gui/GUIButtonScenarioNSW.h"
#include "gui/GUIButtonTitleNSW.h"
#include "gui/GUICarryingView.h"
#include "gui/GUICircularBar.h"
#include "gui/GUICustomDraw.h"
#include "gui/GUIFaceListView.h"
#include "gui/GUIGraphView.h"
#include "gui/GUIGraphViewFinance.h"
#include "gui/GUILoadingBar.h"
#include "gui/GUIManager.h"
#include "gui/GUIMapView.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIMultiViewBasalt.h"
#include "gui/GUIPreviewView.h"
#include "gui/GUISimpleMiniView.h"
#include "gui/GUITallpineView.h"
#include "gui/GUITrailView.h"
#include "gui/GUITypes.h"
#include "hud/AppManager.h"
#include "hud/HudCloudManager.h"
#include "hud/HudEditor.h"
#include "hud/HudEventManager.h"
#include "hud/HudFrontend.h"
#include "hud/HudGame.h"
#include "hud/HudGameContent.h"
#include "hud/HudHelp.h"
#include "hud/HudImportFile.h"
#include "hud/HudKeyboardStyle.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudResourceManager.h"
#include "hud/HudSocialManager.h"
#include "hud/HudTemplates.h"
#include "hud/LoKeyboard.h"

// Set at the start of the constructor; the destructor clears it only if it still names the manager
// being destroyed.
HudManager* g_HudManager = nullptr;

namespace {

constexpr float UI_VOLUME = 0.2f;
constexpr float LOUD_UI_VOLUME = 0.3f;
constexpr int NAME_KEYBOARD_LENGTH = 32;
constexpr int EDITOR_STAGE_SAVE_LANDSCAPE = 5;
constexpr int KEY_SHIFT = 16;
constexpr int KEY_CONTROL = 17;
constexpr int CURSOR_COUNTDOWN = 2;

struct WidgetType {
    int32_t m_Id;
    const char* m_Name;
    GUICreateFunction m_Create;
};

// The HUD's widget kinds (the engine registers 0 to 10), in this order.
const WidgetType WIDGET_TYPES[] = {
    {GUITYPE_CUSTOM_DRAW, "GUICustomDraw", &GUICustomDraw::Create},
    {GUITYPE_BUTTON_BASALT_DRAW, "GUIButtonBasaltDraw", &GUIButtonBasaltDraw::Create},
    {GUITYPE_MULTI_VIEW_BASALT, "GUIMultiViewBasalt", &GUIMultiViewBasalt::Create},
    {GUITYPE_KEYBOARD, "GUIKeyboard", &HudKeyboardStyle::CreateKeyboard},
    {GUITYPE_MINI_VIEW, "GUIMiniView", &GUIMiniView::Create},
    {GUITYPE_SIMPLE_MINI_VIEW, "GUISimpleMiniView", &GUISimpleMiniView::Create},
    {GUITYPE_PREVIEW_VIEW, "GUIPreviewView", &GUIPreviewView::Create},
    {GUITYPE_GRAPH_VIEW, "GUIGraphView", &GUIGraphView::Create},
    {GUITYPE_GRAPH_VIEW_FINANCE, "GUIGraphViewFinance", &GUIGraphViewFinance::Create},
    {GUITYPE_MAP_VIEW, "GUIMapView", &GUIMapView::Create},
    {GUITYPE_BAR_VIEW, "GUIBarView", &GUIBarView::Create},
    {GUITYPE_BUTTON_BAR, "GUIButtonBar", &GUIButtonBar::Create},
    {GUITYPE_BUTTON_FRAME, "GUIButtonFrame", &GUIButtonFrame::Create},
    {GUITYPE_LOADING_BAR, "GUILoadingBar", &GUILoadingBar::Create},
    {GUITYPE_CIRCULAR_BAR, "GUICircularBar", &GUICircularBar::Create},
    {GUITYPE_CARRYING_VIEW, "GUICarryingView", &GUICarryingView::Create},
    {GUITYPE_TRAIL_VIEW, "GUITrailView", &GUITrailView::Create},
    {GUITYPE_TALLPINE_VIEW, "GUITallpineView", &GUITallpineView::Create},
    {GUITYPE_FACE_LIST_VIEW, "GUIFaceListView", &GUIFaceListView::Create},
    {GUITYPE_BUTTON_TITLE_NSW, "GUIButtonTitleNSW", &GUIButtonTitleNSW::Create},
    {GUITYPE_BUTTON_SCENARIO_NSW, "GUIButtonScenarioNSW", &GUIButtonScenarioNSW::Create},
};

// A kind the manager already knows (a HUD made again on the same engine) is not added twice:
// the registry's table is fixed in size.
void register_widget_types(GUIManager* gui) {
    // Without a GUI manager nothing is registered, and the constructor carries on.
    if (gui == nullptr)
        return;
    for (const WidgetType& type : WIDGET_TYPES)
        if (gui->FindType(type.m_Id) == nullptr)
            gui->RegisterObjectType(type.m_Id, type.m_Name, type.m_Create);
}

// The screens a UI-scale change closes and reopens, in this order.
struct ReopenedLayout {
    int32_t m_Type;
    bool m_WithArgument;
    bool m_ReportedArgument;  // the argument the screen reports before it closes (else 0)
};
// The three forms of reopening: the load-game screen gets argument 0, the scenario progression
// screen gets the argument it reported before closing, and the other four are opened without one.
const ReopenedLayout REOPENED_ON_RESCALE[] = {
    {LAYOUT_OPTIONS, false, false},     {LAYOUT_LOAD_GAME, true, false},
    {LAYOUT_EXPORT_FILE, false, false}, {LAYOUT_LOAD_SCENARIO_PROGRESSION, true, true},
    {LAYOUT_EDITOR_LOAD, false, false}, {LAYOUT_EDITOR_LOAD_LANDSCAPE, false, false},
};

// Information windows and lists, in the order CloseInfoWindows closes them.
const int32_t INFO_WINDOW_TYPES[] = {
    LAYOUT_INFO_BANNER, LAYOUT_INFO_SIGN, LAYOUT_INFO_RIDE,        LAYOUT_INFO_VISITOR, LAYOUT_INFO_STAFF,
    LAYOUT_INFO_PARK,   LAYOUT_LIST_RIDE, LAYOUT_LIST_GUEST,       LAYOUT_LIST_STAFF,   LAYOUT_MESSAGE_RECENT,
    LAYOUT_MESSAGE,     LAYOUT_FINANCE,   LAYOUT_FINANCE_CAMPAIGN, LAYOUT_MAP,
};

const char* const SCREENSHOT_SIZE_TEXTS[] = {"HUD_OPTIONS_SCREENSHOT_SMALL", "HUD_OPTIONS_SCREENSHOT_MEDIUM",
                                             "HUD_OPTIONS_SCREENSHOT_LARGE"};

// Entry i is the text for view option bit i. HandleViewOptionHotkeys gets the same bit as the
// action minus HUD_ACTION_VIEW_OPTION_FIRST, so the order here has to follow the order of those
// actions.
const char* const VIEW_OPTION_TEXTS[] = {
    "HUD_OPTIONS_UNDERGROUND_VIEW",    "HUD_OPTIONS_REMOVE_BASELAND",     "HUD_OPTIONS_REMOVE_VERTICAL_FACES",
    "HUD_OPTIONS_TRANSPARENT_RIDES",   "HUD_OPTIONS_TRANSPARENT_SCENERY", "HUD_OPTIONS_INVISIBLE_SUPPORTS",
    "HUD_OPTIONS_INVISIBLE_PEOPLE",    "HUD_OPTIONS_LAND_HEIGHT_MARKERS", "HUD_OPTIONS_RIDE_TRACK_HEIGHT_MARKERS",
    "HUD_OPTIONS_PATH_HEIGHT_MARKERS",
};
// Stops the build when a text is added without its action, or the reverse. It compares the counts
// only; a wrong order passes.
static_assert(sizeof VIEW_OPTION_TEXTS / sizeof VIEW_OPTION_TEXTS[0] ==
              HUD_ACTION_VIEW_OPTION_LAST - HUD_ACTION_VIEW_OPTION_FIRST + 1);

HelixEngine* engine() { return HelixEngine::GetInstance(); }

// Every UI sound of the manager goes through here, so the player's button-sound setting silences
// them all. Without a session nothing plays either.
void play_ui_sound(int channel, int sound, float volume, float pan) {
    if (g_GameSession == nullptr || !g_GameSession->AreButtonSoundsOn())
        return;
    if (SoundManager* sounds = SoundManager::GetInstance())
        sounds->PlayUISound(channel, sound, volume, pan);
}

// Pressed means bit 0 of the state is set and the reported input, if there is one, has m_Flag at
// 0. A state without an input counts by its bit alone.
bool pad_action_pressed(HelixEngine* e, int action) {
    const GamepadActionState state = e->GamepadGetActionState(action);
    return (state.m_State & 1u) != 0 && (state.m_Input == nullptr || state.m_Input->m_Flag == 0);
}

// Copies a file name whole: false (nothing copied) when it does not fit.
bool copy_file_name(char (&out)[HudManager::SCREENSHOT_NAME_BYTES], const char* name) {
    // A null name is treated as an empty one: the copy then writes just the terminator and
    // succeeds.
    const char* from = name != nullptr ? name : "";
    const size_t length = std::strlen(from);
    // The terminator needs a byte too, so the longest name that fits is one byte shorter than the
    // buffer. A longer one is refused instead of cut, since a cut name would be a different file's
    // name.
    if (length >= sizeof out) {
        engine_log("HudManager: screenshot name of %zu bytes refused (at most %zu)", length, sizeof out - 1);
        return false;
    }
    std::memcpy(out, from, length + 1);
    return true;
}

template <typename T>
void delete_owned(T*& object) {
    // Deleting null does nothing, so callers need no test of their own, and an emptied slot can be
    // passed again.
    T* doomed = object;
    object = nullptr;
    delete doomed;
}

// A sub-object's update; a finished one is deleted at once.
template <typename T>
void update_owned(T*& object, float dt) {
    // Update returning true means the object is finished. Its slot is null from then on, which is
    // why users of these members test them each time.
    if (object != nullptr && object->Update(dt))
        delete_owned(object);
}

}  // namespace

// ---- Life cycle and frame ---------------------------------------------------------------------------

HudManager::HudManager() {
    // Both global routes to the manager are set before any sub-object is made, so code run by
    // their constructors can already find it, though members further down are not filled yet.
    g_HudManager = this;
    hud_bridge_set_target(this);
    HelixEngine* e = engine();
    if (e != nullptr) {
        m_ScreenWidth = e->GetConfig().m_ScreenWidth;
        m_ScreenHeight = e->GetConfig().m_ScreenHeight;
        register_widget_types(e->GetGUIManager());
        e->SetExternalTouchHandler(this);
        e->SetExternalUIHandler(this);
    }
    delete_owned(m_SocialManager);
    m_SocialManager = HudSocialManager::Create();
    delete_owned(m_SoundManager);
    // A maker function, when one is set, supplies the sound manager in place of the standard one.
    // Either way this manager owns the result and deletes it.
    m_SoundManager = s_SoundManagerMaker != nullptr ? s_SoundManagerMaker() : new SoundManager();
    m_EventManager = new HudEventManager();
    m_ResourceManager = new HudResourceManager();
    m_Templates = new HudTemplates();
    m_LayoutManager = new HudLayoutManager();
    // A help object that already exists is kept, and no second one is made.
    if (g_HudHelp == nullptr)
        m_Help = new HudHelp();
    m_ImportFile = new HudImportFile();
    m_CloudManager = HudCloudManager::Create();
    m_GameContent = new HudGameContent();
    // The GUI manager is remembered, so the destructor can tell whether the engine still has the
    // same one before taking the game content out of it.
    m_InstalledOn = e != nullptr ? e->GetGUIManager() : nullptr;
    if (m_InstalledOn != nullptr)
        m_InstalledOn->SetGameContent(m_GameContent);
    // Resources are loaded last, when the other sub-objects exist. The constructors above
    // therefore cannot count on loaded resources.
    m_ResourceManager->LoadResources();
    m_ResourceManager->StartUp();
}

HudManager::~HudManager() {
    // A newer manager may have taken over the bridge, the handlers or the global pointer. Each is
    // released only while it still refers to this one, so destroying the old manager does not
    // disconnect the new one.
    if (hud_bridge_target() == this)
        hud_bridge_set_target(nullptr);
    HelixEngine* e = engine();
    if (e != nullptr) {
        if (e->GetExternalTouchHandler() == this)
            e->ClearExternalTouchHandler();
        if (e->GetExternalUIHandler() == this)
            e->ClearExternalUIHandler();
    }
    // Only while the GUI manager it was installed on still exists and still has it.
    if (m_InstalledOn != nullptr && e != nullptr && e->GetGUIManager() == m_InstalledOn &&
        m_InstalledOn->GetGameContent() == m_GameContent)
        m_InstalledOn->SetGameContent(nullptr);
    // Each pointer is cleared before its object goes, so a destructor that asks the HUD meets
    // no freed object.
    delete_owned(m_CloudManager);
    delete_owned(m_ImportFile);
    // The mode objects and the layout manager go while the resources, the event manager and the
    // sound manager are still held, so their own clean-up can reach those.
    DeleteModeObjects();
    delete_owned(m_LayoutManager);
    delete_owned(m_Templates);
    delete_owned(m_Help);
    delete_owned(m_GameContent);
    delete_owned(m_ResourceManager);
    delete_owned(m_EventManager);
    delete_owned(m_SoundManager);
    delete_owned(m_SocialManager);
    if (g_HudManager == this)
        g_HudManager = nullptr;
}

bool HudManager::Update(float dt) {
    m_FrameTime = dt;
    // Runs the two-finger hold started in OnTouchBegan. Past HUD_HOLD_SECONDS the HUD is hidden or
    // shown again; ToggleHudHidden ends the hold itself, so one hold toggles once.
    if (m_HoldActive) {
        m_HoldTime += dt;
        if (m_HoldTime > HUD_HOLD_SECONDS)
            ToggleHudHidden();
    }
    if (m_ResourceManager != nullptr && m_ResourceManager->Update(dt))
        delete_owned(m_ResourceManager);
    update_owned(m_HudGame, dt);
    update_owned(m_HudFrontend, dt);
    update_owned(m_HudEditor, dt);
    update_owned(m_Help, dt);
    update_owned(m_LayoutManager, dt);
    // Flushed after the mode objects, the help and the layouts have been updated, so that events
    // they push during this frame are queued by now.
    if (m_EventManager != nullptr)
        m_EventManager->Flush();
    if (m_SoundManager != nullptr && m_SoundManager->Update())
        delete_owned(m_SoundManager);
    update_owned(m_ImportFile, dt);
    // Comes after the updates that may call SetCursor, so a shape asked for in this frame has a
    // fresh countdown when it is reduced here.
    UpdateCursor();
    // Restarts from 0 rather than subtracting the period, so the overshoot of the last frame is
    // dropped and a long frame cannot cause several restarts in a row.
    m_BlinkTimer += dt;
    if (m_BlinkTimer > BLINK_PERIOD)
        m_BlinkTimer = 0.0f;
    // By the convention update_owned follows, false means not finished: the manager does not ask
    // to be removed.
    return false;
}

void HudManager::DrawWorldOverlays() {
    if (m_HudGame != nullptr)
        m_HudGame->DrawParkViewOverlays();
}

void HudManager::OnEnterForeground() {
    ResumeSound();
    if (m_HudStarted && m_ImportFile != nullptr)
        m_ImportFile->BeginImport();
}

void HudManager::SuspendSound() {
    if (m_SoundManager != nullptr)
        m_SoundManager->MixerSuspend();
}

void HudManager::ResumeSound() {
    if (m_SoundManager != nullptr)
        m_SoundManager->MixerResume();
}

void HudManager::PauseGame() {
    if (g_GameSession != nullptr)
        g_GameSession->SetPaused(true);
}

void HudManager::UnpauseGame() {
    if (g_GameSession != nullptr)
        g_GameSession->SetPaused(false);
}

void HudManager::BeginImportIfReady() {
    // The same gate as in OnEnterForeground. A call before the HUD has started is not remembered,
    // so the import then waits for a later call.
    if (m_HudStarted && m_ImportFile != nullptr)
        m_ImportFile->BeginImport();
}

// ---- The engine's calls -----------------------------------------------------------------------------

void HudManager::OnTouchBegan(int index, const MthVector2& position) {
    // Kept by all three touch callbacks, whatever the touch lands on; PointerPan reads it to place
    // the click sound.
    m_PointerPosition = position;
    if (m_HudGame != nullptr)
        m_HudGame->SetTouchCandidate(1);
    // A touch that begins over a layout is kept from the mode objects and the help. Moves and ends
    // are passed on without this test, so those receivers can get them for a touch whose beginning
    // they were not given.
    if (m_LayoutManager == nullptr || !m_LayoutManager->IsPointOverLayout(position)) {
        HelixEngine* e = engine();
        // The second finger starts the hold that hides or shows the HUD. A further finger outside
        // the layouts starts its time again from 0.
        if (e != nullptr && e->GetTouchCount() >= 2) {
            m_HoldActive = 1;
            m_HoldTime = 0.0f;
        }
        if (m_HudGame != nullptr)
            m_HudGame->OnTouchBegan(index, position);
        if (m_HudFrontend != nullptr)
            m_HudFrontend->OnTouchBegan(index, position);
        if (m_HudEditor != nullptr)
            m_HudEditor->OnTouchBegan(index, position);
        if (m_Help != nullptr)
            m_Help->OnTouchBegan(index, position);
    }
    // The layout manager gets the touch in either case, and after the others, so its reaction
    // cannot change the test made above.
    if (m_LayoutManager != nullptr)
        m_LayoutManager->OnTouchBegan(index, position);
}

void HudManager::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    m_PointerPosition = to;
    // The hold is for still fingers: a move past the drag threshold by one of them ends it.
    if (IsBeyondDragThreshold(from, to))
        StopHold();
    if (m_HudGame != nullptr)
        m_HudGame->OnTouchMoved(index, from, to);
    if (m_HudFrontend != nullptr)
        m_HudFrontend->OnTouchMoved(index, from, to);
    if (m_HudEditor != nullptr)
        m_HudEditor->OnTouchMoved(index, from, to);
    if (m_Help != nullptr)
        m_Help->OnTouchMoved(index, from, to);
    if (m_LayoutManager != nullptr)
        m_LayoutManager->OnTouchMoved(index, from, to);
}

void HudManager::OnTouchEnded(int index, const MthVector2& position) {
    m_PointerPosition = position;
    // Lifting a finger ends the hold, even if others stay down.
    StopHold();
    if (m_HudGame != nullptr)
        m_HudGame->OnTouchEnded(index, position);
    if (m_HudFrontend != nullptr)
        m_HudFrontend->OnTouchEnded(index, position);
    if (m_HudEditor != nullptr)
        m_HudEditor->OnTouchEnded(index, position);
    if (m_Help != nullptr)
        m_Help->OnTouchEnded(index, position);
    if (m_LayoutManager != nullptr)
        m_LayoutManager->OnTouchEnded(index, position);
}

void HudManager::OnInputPressed(int keyCode, int modifiers) {
    // Return presses the default button of a question or page on top, and is then no view key;
    // not while the keyboard screen takes the typed keys (its own Return ends the text).
    if (keyCode == HudLayoutManager::CONFIRM_KEY && m_LayoutManager != nullptr && CanUseHotkeys() &&
        m_LayoutManager->ConfirmTopScreen())
        return;
    // The park, the tools and the view keys rest behind an open question (also for the key
    // that answers it).
    const bool asked = m_LayoutManager != nullptr && m_LayoutManager->FindOpenQuestion() != nullptr;
    // An open pop-up menu takes Up and Down to move through its entries (Return then picks), a
    // page of columns Left and Right as well.
    const int way = keyCode == HUD_LIST_KEY_UP ? -1 : keyCode == HUD_LIST_KEY_DOWN ? 1 : 0;
    // Mapped to -1, 0 or 1 like way, where 0 means that the key is no step in this direction. A
    // key can set at most one of the two.
    const int across = keyCode == HUD_LIST_KEY_LEFT ? -1 : keyCode == HUD_LIST_KEY_RIGHT ? 1 : 0;
    // Steps are for bare keys on a screen without an open question. With a modifier held, the key
    // goes on to the tests below as an ordinary one.
    const bool steps = !asked && modifiers == 0 && m_LayoutManager != nullptr && CanUseHotkeys();
    // A true result means that the screen took the key, and nothing else may react to it. When no
    // screen takes the step, the arrow continues and can still act as a view key.
    if (steps && way != 0 && m_LayoutManager->StepTopScreen(way))
        return;
    if (steps && across != 0 && m_LayoutManager->StepTopScreenAcross(across))
        return;
    // A list under the pointer takes the keys that move through it from the park's view keys.
    if (!asked && m_LayoutManager != nullptr && CanUseHotkeys() && m_LayoutManager->TakeListKey(keyCode, modifiers))
        return;
    // The layout manager gets the key even while a question is open; the return after it is what
    // keeps the key from the mode objects, edge scrolling and the UI scale.
    if (m_LayoutManager != nullptr)
        m_LayoutManager->OnInputPressed(keyCode, modifiers);
    if (asked)
        return;
    if (m_HudGame != nullptr)
        m_HudGame->OnInputPressed(keyCode, modifiers);
    if (m_HudFrontend != nullptr)
        m_HudFrontend->OnInputPressed(keyCode, modifiers);
    if (m_HudEditor != nullptr)
        m_HudEditor->OnInputPressed(keyCode, modifiers);
    HelixEngine* e = engine();
    if (e == nullptr)
        return;
    HelixEngineConfig& config = e->GetConfig();
    // Switches edge scrolling to the opposite of its present setting. There is no return here, so
    // the key is still compared with the scale actions below.
    if (IsKeyForAction(keyCode, HUD_ACTION_EDGE_SCROLL)) {
        PlayReleaseSoundCentred();
        e->SetEdgeScrollOff(config.m_EdgeScrollOff == 0);
    }
    // A scale that is not a number starts again from the smallest.
    const float current = std::isfinite(config.m_UIScale) ? config.m_UIScale : UI_SCALE_MIN;
    float scale = 0.0f;
    // The limits here could not catch a scale that is not a number, because comparisons with it
    // are false; the finite test above has to come first.
    if (IsKeyForAction(keyCode, HUD_ACTION_UI_SCALE_DOWN)) {
        scale = current - UI_SCALE_STEP;
        if (scale < UI_SCALE_MIN)
            scale = UI_SCALE_MIN;
    } else if (IsKeyForAction(keyCode, HUD_ACTION_UI_SCALE_UP)) {
        scale = current + UI_SCALE_STEP;
        if (scale > UI_SCALE_MAX)
            scale = UI_SCALE_MAX;
    } else {
        // Other keys leave here, so the costly refresh below runs for the two scale keys alone.
        return;
    }
    // The engine gets the new scale before ApplyUIScale, which lays out and reopens screens that
    // depend on it. The screen size itself is unchanged. At either limit the same scale is applied
    // again.
    e->SetUIScale(scale);
    ApplyUIScale(config.m_ScreenWidth, config.m_ScreenHeight);
    PlayReleaseSoundCentred();
}

void HudManager::OnInputReleased(int keyCode, int modifiers) {
    // Releases are passed on without the question test, so a mode object can see the release of a
    // key whose press was held back from it.
    if (m_LayoutManager != nullptr)
        m_LayoutManager->OnInputReleased(keyCode, modifiers);
    if (m_HudGame != nullptr)
        m_HudGame->OnInputReleased(keyCode, modifiers);
    if (m_HudFrontend != nullptr)
        m_HudFrontend->OnInputReleased(keyCode, modifiers);
    if (m_HudEditor != nullptr)
        m_HudEditor->OnInputReleased(keyCode, modifiers);
}

void HudManager::OnMouseWheel(float dx, float dy) {
    if (m_LayoutManager != nullptr)
        m_LayoutManager->OnMouseWheel(dx, dy);
    if (m_HudGame != nullptr)
        m_HudGame->OnMouseWheel(dx, dy);
    if (m_HudFrontend != nullptr)
        m_HudFrontend->OnMouseWheel(dx, dy);
    if (m_HudEditor != nullptr)
        m_HudEditor->OnMouseWheel(dx, dy);
}

void HudManager::OnTextTyped(const char* utf8) {
    if (m_LayoutManager == nullptr)
        return;
    // Typed text goes to an open keyboard screen and to nobody else. Without one, FindLayout or
    // the cast gives null and the text is dropped.
    if (auto* keyboard = dynamic_cast<LoKeyboard*>(m_LayoutManager->FindLayout(LAYOUT_KEYBOARD)))
        keyboard->OnTextTyped(utf8);
}

void HudManager::OnMouseButtonDown(int button) {
    if (m_LayoutManager != nullptr)
        m_LayoutManager->OnMouseButtonDown(button);
    if (m_HudGame != nullptr)
        m_HudGame->OnMouseButtonDown(button);
    if (m_HudFrontend != nullptr)
        m_HudFrontend->OnMouseButtonDown(button);
    if (m_HudEditor != nullptr)
        m_HudEditor->OnMouseButtonDown(button);
}

void HudManager::OnMouseButtonUp() {
    if (m_LayoutManager != nullptr)
        m_LayoutManager->OnMouseButtonUp();
    if (m_HudGame != nullptr)
        m_HudGame->OnMouseButtonUp();
    if (m_HudFrontend != nullptr)
        m_HudFrontend->OnMouseButtonUp();
    if (m_HudEditor != nullptr)
        m_HudEditor->OnMouseButtonUp();
}

void HudManager::OnEmailResult(int failed) {
    // Success is silent; a non-zero value means failure and opens the error dialog.
    if (failed)
        ShowDialog(hud_text("HUD_ERROR_EMAIL_1"));
}

void HudManager::OnImageSaved(int result) {
    // Saves that were not announced through SetPendingScreenshot are ignored, so they neither
    // reach the session nor open a dialog.
    if (!m_ScreenshotPending)
        return;
    engine_log("HudManager: the pending screenshot %s", result ? "failed" : "was saved");
    if (g_GameSession != nullptr)
        g_GameSession->OnSnapshotComplete(result);
    // Cleared before the dialog opens, so a second report for the same picture is ignored.
    m_ScreenshotPending = 0;
    ShowScreenshotResult(m_ScreenshotDestination, result);
}

void HudManager::OnEvent(GUIObject* sender, int eventType) {
    // Each pointer is tested at its own turn rather than up front, so a receiver removed by the
    // handling of an earlier one is skipped.
    if (m_HudGame != nullptr)
        m_HudGame->OnEvent(sender, eventType);
    if (m_HudFrontend != nullptr)
        m_HudFrontend->OnEvent(sender, eventType);
    if (m_HudEditor != nullptr)
        m_HudEditor->OnEvent(sender, eventType);
    if (m_Help != nullptr)
        m_Help->OnEvent(sender, eventType);
    if (m_LayoutManager != nullptr)
        m_LayoutManager->OnEvent(sender, eventType);
    if (m_ImportFile != nullptr)
        m_ImportFile->OnEvent(sender, eventType);
}

// ---- Mode objects -----------------------------------------------------------------------------------

void HudManager::CreateHudGame() {
    // The old object is deleted first, so two never exist together, and m_HudGame is null while
    // the new one's constructor runs. Code called from that constructor cannot find the game HUD
    // through this manager yet.
    delete_owned(m_HudGame);
    m_HudGame = new HudGame();
    // A new game or editor HUD starts with fresh tools, map zoom and camera focus.
    // CreateHudFrontend leaves them as they are.
    ResetToolState();
}

void HudManager::CreateHudFrontend() {
    delete_owned(m_HudFrontend);
    m_HudFrontend = new HudFrontend();
}

void HudManager::CreateHudEditor() {
    delete_owned(m_HudEditor);
    m_HudEditor = new HudEditor();
    ResetToolState();
}

void HudManager::DeleteModeObjects() {
    // Creating one mode does not remove the others; this is the call that clears all three.
    delete_owned(m_HudGame);
    delete_owned(m_HudFrontend);
    delete_owned(m_HudEditor);
}

// ---- UI sounds --------------------------------------------------------------------------------------

float HudManager::PointerPan() const {
    // Maps the pointer's place across the screen to a pan from -1 at the left edge to 1 at the
    // right. On a screen 1920 wide, x = 480 gives (0.25 - 0.5) * 2 = -0.5 and x = 960 gives 0.
    // Without an engine or a width the sound is centred.
    const float width = float(engine() != nullptr ? engine()->GetConfig().m_ScreenWidth : 0);
    return width > 0.0f ? (m_PointerPosition.x / width - 0.5f) * 2.0f : 0.0f;
}

// Each kind of sound has its own channel; the panned and the centred release sound are the same
// kind and share channel 2.
void HudManager::PlayClickSound() { play_ui_sound(1, HUD_SOUND_CLICK, UI_VOLUME, PointerPan()); }
void HudManager::PlayReleaseSoundPanned() { play_ui_sound(2, HUD_SOUND_RELEASE, UI_VOLUME, PointerPan()); }
void HudManager::PlayReleaseSoundCentred() { play_ui_sound(2, HUD_SOUND_RELEASE, UI_VOLUME, 0.0f); }
void HudManager::PlayWindowSound() { play_ui_sound(3, HUD_SOUND_WINDOW, UI_VOLUME, 0.0f); }
void HudManager::PlayErrorSound() { play_ui_sound(4, HUD_SOUND_ERROR, UI_VOLUME, 0.0f); }
void HudManager::PlayCameraShutterSound() { play_ui_sound(5, HUD_SOUND_CAMERA_SHUTTER, LOUD_UI_VOLUME, 0.0f); }
void HudManager::PlayTutorialHintSound() { play_ui_sound(6, HUD_SOUND_TUTORIAL_HINT, LOUD_UI_VOLUME, 0.0f); }

// ---- Buttons ----------------------------------------------------------------------------------------

void HudManager::PressButton(GUIObject* button) {
    GUIButtonIcon* icon = GUIButtonIcon::FromObject(button);
    // An object that is not an icon button gets neither the sound nor the pressed state, so
    // callers can pass on whatever widget an event came from.
    if (icon == nullptr)
        return;
    PlayClickSound();
    icon->SetState(GUI_BUTTON_STATE_DOWN);
}

void HudManager::ReleaseButton(GUIObject* button) {
    // Restores the normal look in silence; the release sounds are separate calls.
    if (GUIButtonIcon* icon = GUIButtonIcon::FromObject(button))
        icon->SetState(GUI_BUTTON_STATE_NORMAL);
}

void HudManager::PressFrameButton(GUIObject* button) {
    GUIButtonFrame* frame = GUIButtonFrame::FromObject(button);
    if (frame == nullptr)
        return;
    PlayClickSound();
    frame->SetState(GUI_BUTTON_STATE_DOWN);
}

void HudManager::ReleaseFrameButton(GUIObject* button) {
    if (GUIButtonFrame* frame = GUIButtonFrame::FromObject(button))
        frame->SetState(GUI_BUTTON_STATE_NORMAL);
}

// A list button's pressed-in look is its toggled-off record (the styles' "toggled" tint and gold
// label); its normal look is the toggled-on one.
void HudManager::ButtonSetOn(GUIObject* button) {
    if (GUIButtonBar* bar = GUIButtonBar::FromObject(button))
        bar->SetToggleState(false);
}

void HudManager::ButtonSetOff(GUIObject* button) {
    if (GUIButtonBar* bar = GUIButtonBar::FromObject(button))
        bar->SetToggleState(true);
}

void HudManager::IconButtonSetOn(GUIObject* button) {
    // For icon buttons on is the true toggle state, the opposite of the list buttons in
    // ButtonSetOn.
    if (GUIButtonIcon* icon = GUIButtonIcon::FromObject(button))
        icon->SetToggleState(true);
}

// ---- Dialogs and warnings ---------------------------------------------------------------------------

void HudManager::ShowDialog(const char* message) {
    // Tested before the pop-ups are closed, so an empty message leaves an open one in place.
    if (message == nullptr || message[0] == '\0')
        return;
    // Dialogs and warnings replace each other: the old pop-up goes before the new one opens.
    ClosePopups();
    if (m_LayoutManager != nullptr)
        m_LayoutManager->OpenDialog(LAYOUT_DIALOG, message, 1, true);
}

void HudManager::ShowYesNoDialog(const char* question, const char* prefix, int argument) {
    // Unlike ShowDialog this neither tests the text nor closes other pop-ups. The prefix and
    // argument are handed to the layout manager with the question.
    if (m_LayoutManager != nullptr)
        m_LayoutManager->OpenYesNoDialog(LAYOUT_DIALOG_YES_NO, question, prefix, argument, true);
}

void HudManager::ShowWarning(const char* message, float seconds) {
    if (message == nullptr || message[0] == '\0')
        return;
    engine_log("HudManager: warning (%.1f s): %s", double(seconds), message);
    ClosePopups();
    if (m_LayoutManager != nullptr)
        if (HudLayout* warning = m_LayoutManager->OpenWarning(LAYOUT_WARNING, message, false, seconds))
            warning->PlayAnim("AlphaInAnim");
}

void HudManager::ShowNotice(const char* message, float seconds) {
    // Differs from ShowWarning in leaving open pop-ups alone, so a question the player has not
    // answered yet stays on screen. It shares the warning's layout type, so ClosePopups closes it
    // as well.
    if (message == nullptr || message[0] == '\0' || m_LayoutManager == nullptr)
        return;
    engine_log("HudManager: notice (%.1f s): %s", double(seconds), message);
    if (HudLayout* notice = m_LayoutManager->OpenNotice(LAYOUT_WARNING, message, false, seconds))
        notice->PlayAnim("AlphaInAnim");
}

void HudManager::ShowWarningAtWorldPos(const char* message, int x, int y, int z, float seconds) {
    if (message == nullptr || message[0] == '\0')
        return;
    engine_log("HudManager: warning (%.1f s) at %d, %d, %d: %s", double(seconds), x, y, z, message);
    // Follows ShowWarning step by step, except that the window is opened for a place in the world.
    ClosePopups();
    if (m_LayoutManager != nullptr)
        if (HudLayout* warning = m_LayoutManager->OpenWarningAt(LAYOUT_WARNING, message, x, y, z, false, seconds))
            warning->PlayAnim("AlphaInAnim");
}

void HudManager::ClosePopups() {
    if (m_LayoutManager == nullptr)
        return;
    // These three types are what counts as a pop-up. IsPopupOpen tests the same three, so a type
    // added here belongs there too.
    m_LayoutManager->CloseLayoutsOfType(LAYOUT_DIALOG);
    m_LayoutManager->CloseLayoutsOfType(LAYOUT_DIALOG_YES_NO);
    m_LayoutManager->CloseLayoutsOfType(LAYOUT_WARNING);
}

bool HudManager::IsPopupOpen() const {
    return m_LayoutManager != nullptr &&
           (m_LayoutManager->IsLayoutOpen(LAYOUT_DIALOG) || m_LayoutManager->IsLayoutOpen(LAYOUT_DIALOG_YES_NO) ||
            m_LayoutManager->IsLayoutOpen(LAYOUT_WARNING));
}

// ---- Keyboard ---------------------------------------------------------------------------------------

// A requester name too long for the screen's copy would never match its own screen again:
// no keyboard opens for it. The mark is set only for a keyboard that opened.
void HudManager::OpenKeyboardInMode(const char* requester, const char* initialText, int maxLength, int mode) {
    // strnlen stops at the buffer's size, so a name without an early end is not read further. A
    // name of REQUESTER_BYTES - 1 characters still fits with its terminator; one more is refused.
    // A null name passes this test.
    if (requester != nullptr &&
        strnlen(requester, LoKeyboard::REQUESTER_BYTES) >= size_t(LoKeyboard::REQUESTER_BYTES)) {
        engine_log("HudManager: keyboard requester name over %d bytes, no keyboard", LoKeyboard::REQUESTER_BYTES - 1);
        return;
    }
    // While m_KeyboardOpen is set, IsKeyForAction answers false, so typed letters do not set off
    // hotkeys.
    if (m_LayoutManager != nullptr &&
        m_LayoutManager->OpenKeyboard(LAYOUT_KEYBOARD, requester, initialText, maxLength, mode, true) != nullptr)
        m_KeyboardOpen = 1;
}

void HudManager::OpenKeyboard(const char* requester, const char* initialText, int maxLength) {
    // The mode is 0 for text or 1 for a name, plus 2 with the mouse interface: 0 or 2 here, 1 or 3
    // in OpenNameKeyboard.
    OpenKeyboardInMode(requester, initialText, maxLength, IsMouseUI() ? 2 : 0);
}

void HudManager::OpenNameKeyboard(const char* requester, const char* initialText) {
    OpenKeyboardInMode(requester, initialText, NAME_KEYBOARD_LENGTH, IsMouseUI() ? 3 : 1);
}

// ---- Menus ------------------------------------------------------------------------------------------

int hud_speed_selector_value(int speed) {
    // Speeds 0 to 3 are shown as they are. Others, such as -1 or 4, become SPEED_SELECTOR_UNKNOWN,
    // so the selector is not given an entry it does not have.
    return speed >= 0 && speed <= 3 ? speed : HudManager::SPEED_SELECTOR_UNKNOWN;
}

void HudManager::OpenSpeedSelector(GUIObject* button, const char* requester, int argument) {
    if (m_LayoutManager == nullptr)
        return;
    // An open selector is closed first, so there are never two and the new one shows the current
    // speed.
    m_LayoutManager->CloseLayoutsOfType(LAYOUT_SPEED_SELECTOR);
    const int speed = g_GameSession != nullptr ? g_GameSession->GetGameSpeed() : 0;
    const int shown = hud_speed_selector_value(speed);
    if (HudLayout* selector = m_LayoutManager->OpenSelector(LAYOUT_SPEED_SELECTOR, requester, shown, argument, true))
        selector->AttachTo(button, 1, 4.0f);
}

void HudManager::RepositionSpeedSelector(GUIObject* button) {
    // Moves an open selector back to its button and does nothing when none is open. The attach
    // values match those in OpenSpeedSelector, so the selector keeps its place relative to the
    // button.
    if (m_LayoutManager != nullptr)
        if (HudLayout* selector = m_LayoutManager->FindLayout(LAYOUT_SPEED_SELECTOR))
            selector->AttachTo(button, 1, 4.0f);
}

void HudManager::OpenScreenshotSizeMenu(GUIObject* button, const char* requester) {
    if (m_LayoutManager == nullptr)
        return;
    HudLayout* menu = m_LayoutManager->OpenLayoutWithString(LAYOUT_TEXT_SELECTOR, requester, true);
    if (menu == nullptr)
        return;
    menu->SetWidth(96.0f);
    // The entries appear in the order of the table, so reordering it changes which size stands at
    // which position.
    for (const char* key : SCREENSHOT_SIZE_TEXTS)
        menu->AddEntry(hud_text(key), true, 255);
    menu->AttachTo(button, 2, 0.0f);
}

void HudManager::OpenViewOptionsMenu(GUIObject* button, const char* requester) {
    if (m_LayoutManager == nullptr)
        return;
    // The screenshot sizes use the same layout type, so an open size menu is closed here as well.
    m_LayoutManager->CloseLayoutsOfType(LAYOUT_TEXT_SELECTOR);
    HudLayout* menu = m_LayoutManager->OpenLayoutWithString(LAYOUT_TEXT_SELECTOR, requester, true);
    if (menu == nullptr)
        return;
    menu->SetWidth(148.0f);
    if (IsMouseUI())
        menu->SetDragSelect(true);
    // Adds one check entry per view option, with bit as both the index of the text and the option
    // asked for. Without a session the entries are shown unchecked.
    for (int bit = 0; bit < int(sizeof VIEW_OPTION_TEXTS / sizeof VIEW_OPTION_TEXTS[0]); ++bit)
        menu->AddCheckEntry(hud_text(VIEW_OPTION_TEXTS[bit]),
                            g_GameSession != nullptr && g_GameSession->GetViewOption(bit));
    menu->AttachTo(button, 5, 0.0f);
}

// ---- Windows ----------------------------------------------------------------------------------------

void HudManager::CloseInfoWindows() {
    if (m_LayoutManager == nullptr)
        return;
    for (int32_t type : INFO_WINDOW_TYPES)
        m_LayoutManager->CloseLayoutsOfType(type);
}

void HudManager::OpenSaveTrack(int withScenery) {
    if (m_LayoutManager != nullptr)
        m_LayoutManager->OpenLayoutWithArg(LAYOUT_SAVE_TRACK, withScenery, true);
}

void HudManager::CancelParkInfoModes() {
    // Puts an open park window back to mode 0 but leaves it on screen.
    if (m_LayoutManager != nullptr)
        if (HudLayout* park = m_LayoutManager->FindLayout(LAYOUT_INFO_PARK))
            park->SetMode(0);
}

void HudManager::CloseMenus() {
    if (m_LayoutManager == nullptr)
        return;
    m_LayoutManager->CloseLayoutsOfType(LAYOUT_SPEED_SELECTOR);
    // Closing the menus also lets the game run on, whether or not a pause screen was open.
    UnpauseGame();
    for (int32_t type : {LAYOUT_OPTIONS, LAYOUT_EDITOR_LOAD_LANDSCAPE, LAYOUT_EDITOR_LOAD, LAYOUT_EDITOR_SAVE})
        m_LayoutManager->CloseLayoutsOfType(type);
    // In the editor's save-landscape stage this screen stays open, because there it belongs to the
    // stage and is not a menu over it. Without an editor, or in another stage, it closes with the
    // rest.
    if (m_HudEditor == nullptr || m_HudEditor->GetStage() != EDITOR_STAGE_SAVE_LANDSCAPE)
        m_LayoutManager->CloseLayoutsOfType(LAYOUT_EDITOR_SAVE_LANDSCAPE);
    m_LayoutManager->CloseLayoutsOfType(LAYOUT_PAUSE);
}

void HudManager::CloseGameMenus() {
    // With a game HUD the closing is left to ClosePauseHud, so that the HUD can bring its own
    // state in line. The direct way is for the other modes.
    if (m_HudGame != nullptr)
        m_HudGame->ClosePauseHud();
    else
        CloseMenus();
}

void HudManager::CloseMenusAndResetSpeed() {
    CloseGameMenus();
    ResetGameSpeed();
}

void HudManager::ResetGameSpeed() {
    if (g_GameSession != nullptr)
        g_GameSession->SetGameSpeed(0);
}

void HudManager::ForwardPoint(const MthVector2& point, int view) {
    // The game HUD comes first and the editor is asked only without one; with neither, the point
    // is dropped.
    if (m_HudGame != nullptr)
        m_HudGame->OnTapWorld(point, view);
    else if (m_HudEditor != nullptr)
        m_HudEditor->OpenInfoAtPoint(point, view);
}

void HudManager::SetWorldDrawEnabled(bool enabled) {
    if (g_AppManager != nullptr)
        g_AppManager->SetWorldDrawEnabled(enabled);
}

void HudManager::BroadcastHudEvent(int kind, const char* name, const char* text) {
    if (m_LayoutManager != nullptr)
        m_LayoutManager->NotifyAll(kind, name, text);
}

// ---- Camera focus -----------------------------------------------------------------------------------

void HudManager::SetFocusTarget(int kind, int index, int64_t uniqueId) {
    // The kind is cut to 8 bits and the index to 16, so an index of -1 is stored as 65535 and
    // 65536 as 0. The unique id keeps its full 64 bits.
    m_FocusKind = uint8_t(kind);
    m_FocusIndex = uint16_t(index);
    m_FocusUniqueId = uniqueId;
}

void HudManager::ClearFocus() {
    // Clearing the focus resets the id alone; kind and index keep their last values, so they mean
    // nothing while the id is 0.
    m_FocusUniqueId = 0;
    if (g_GameSession != nullptr) {
        g_GameSession->ClearViewAlternateTarget(0, LOCATOR_UNIQUE_NONE);
        g_GameSession->SetViewFollowTarget(0, -1, 2);
    }
    if (m_EventManager != nullptr)
        m_EventManager->PushEvent(HUD_EVENT_FOCUS_PRESSED, "InfoFocusPressedAll", "");
}

// ---- Construction mode and tool state ---------------------------------------------------------------

void HudManager::SetToolSetting(int index, int value) {
    // An index out of range is ignored here, and GetToolSetting answers -1 for it, so a bad index
    // cannot touch the neighbouring members.
    if (index >= 0 && index < TOOL_SETTINGS)
        m_ToolSettings[index] = value;
}

int HudManager::GetToolSetting(int index) const {
    return index >= 0 && index < TOOL_SETTINGS ? m_ToolSettings[index] : -1;
}

void HudManager::ResetToolState() {
    // Has exactly TOOL_STATE_WORDS entries, because the copy below takes as many bytes as
    // m_ToolState holds.
    static constexpr int32_t START[TOOL_STATE_WORDS] = {0, 0, 0, 26, 18, 24};
    std::memcpy(m_ToolState, START, sizeof m_ToolState);
    std::memset(m_ToolSettings, 0, sizeof m_ToolSettings);
    m_MapZoom = 2.0f;
    m_WorldTapBlocked = 0;
    // Here the kind and index are cleared with the id. Unlike ClearFocus this pushes no event and
    // leaves the session's view targets alone.
    m_FocusKind = 0;
    m_FocusIndex = 0;
    m_FocusUniqueId = 0;
}

// ---- Pointer, drag, input style ---------------------------------------------------------------------

bool HudManager::IsBeyondDragThreshold(const MthVector2& a, const MthVector2& b) const {
    // The threshold is one UI unit in pixels, so it grows with the scale: at scale 2 a move of
    // exactly 2 is still a tap and 2.5 is a drag. Without an engine it is 1.
    const float scale = engine() != nullptr ? engine()->GetUIScale() : 1.0f;
    return MthVector2_Distance(a, b) > scale;
}

void HudManager::SetViewDragging(bool dragging) {
    const uint8_t value = dragging ? 1 : 0;
    // Repeated calls with the same value stop here, so the engine hears of changes alone.
    if (value == m_ViewDragging)
        return;
    m_ViewDragging = value;
    if (HelixEngine* e = engine())
        e->SetPauseMenuActive(dragging);
}

void HudManager::ApplyInputDeviceSettings(bool closeWindows) {
    // Without a session the touch interface is assumed.
    const bool touch = g_GameSession == nullptr || g_GameSession->GetTouchScreenUI();
    // Flag 0 stands for touch and the remaining flags take the opposite value together, so the set
    // is either 1, 0, 0... or 0, 1, 1...
    m_InputStyle[0] = touch ? 1 : 0;
    for (int i = 1; i < INPUT_STYLE_FLAGS; ++i)
        m_InputStyle[i] = touch ? 0 : 1;
    // A drag begun with the mouse interface would otherwise stay marked, in the engine too, after
    // the switch to touch.
    if (touch)
        SetViewDragging(false);
    if (closeWindows && m_LayoutManager != nullptr)
        m_LayoutManager->CloseFocusableWindows();
}

// ---- Cursor -----------------------------------------------------------------------------------------

void HudManager::SetCursor(int shape) {
    if (!IsMouseUI())
        return;
    // The engine is called on a change of shape alone. A shape of -1 stands for no special cursor
    // and is sent as CURSOR_DEFAULT.
    if (shape != m_CursorShape) {
        if (HelixEngine* e = engine())
            e->SetCursorShape(shape == -1 ? CURSOR_DEFAULT : shape);
        m_CursorShape = shape;
    }
    // Every call renews the countdown, even for an unchanged shape. To keep a shape, the caller
    // has to ask again before the second UpdateCursor that follows, or the default returns.
    m_CursorFrames = CURSOR_COUNTDOWN;
}

void HudManager::UpdateCursor() {
    if (!IsMouseUI())
        return;
    const int before = m_CursorFrames;
    if (m_CursorFrames > 0)
        --m_CursorFrames;
    // Acts on the step from 1 to 0. After one SetCursor the count goes 2, 1, 0 over two updates,
    // and the second of them restores the default cursor.
    if (before == 1 && m_CursorFrames == 0 && m_CursorShape != -1) {
        if (HelixEngine* e = engine())
            e->SetCursorShape(CURSOR_DEFAULT);
        m_CursorShape = -1;
        // With the shape at -1 the new count runs down without effect and then rests at 0, so the
        // default is not set again each frame.
        m_CursorFrames = CURSOR_COUNTDOWN;
    }
}

// ---- Screenshots ------------------------------------------------------------------------------------

void HudManager::SetPendingScreenshot(int destination, const char* fileName) {
    // A name that does not fit leaves the pending mark and destination as they were, so a picture
    // that was refused here is not announced to OnImageSaved.
    if (!copy_file_name(m_ScreenshotName, fileName))
        return;
    m_ScreenshotPending = 1;
    m_ScreenshotDestination = destination;
}

// When the name is too long the previous one stays.
void HudManager::SetScreenshotFileName(const char* fileName) { copy_file_name(m_ScreenshotName, fileName); }

void HudManager::ShowScreenshotResult(int destination, int failed) {
    if (failed) {
        ShowDialog(hud_text("HUD_OPTIONS_SCREENSHOT_FAILED"));
        return;
    }
    char message[1024];
    // Destination 1 shows the file name with the documents text; any other value gets the photos
    // text without a name. snprintf cuts a message too long for the buffer and still ends it with
    // a terminator.
    if (destination == 1)
        std::snprintf(message, sizeof message, "%s\n\"%s\" %s", hud_text("HUD_OPTIONS_SCREENSHOT_SAVED"),
                      m_ScreenshotName, hud_text("HUD_OPTIONS_SCREENSHOT_TO_DOCUMENTS_IOS"));
    else
        std::snprintf(message, sizeof message, "%s\n%s", hud_text("HUD_OPTIONS_SCREENSHOT_SAVED"),
                      hud_text("HUD_OPTIONS_SCREENSHOT_TO_PHOTOS"));
    ShowDialog(message);
}

// ---- Cloud ------------------------------------------------------------------------------------------

void HudManager::StartCloudOnce() {
    if (m_CloudStarted || m_CloudManager == nullptr)
        return;
    // Marked before the start, so a call that arrives while the cloud is starting does not start
    // it again.
    m_CloudStarted = 1;
    // The cloud-save setting is read once, at this moment, and counts as off without a session.
    // Later changes to it do not come through here, since the mark blocks a second start.
    m_CloudManager->StartCloud(g_GameSession != nullptr && g_GameSession->GetCloudSave());
}

// ---- Hotkeys ----------------------------------------------------------------------------------------

bool HudManager::IsKeyForAction(int keyCode, int action) const {
    // Hotkeys rest while the keyboard is open or they are blocked, which covers every caller of
    // this test.
    if (m_KeyboardOpen || m_HotkeysBlocked || g_GameSession == nullptr)
        return false;
    // A binding holds the key code and the Shift and Ctrl bits in one number; a negative one means
    // no key is bound. That test has to come first, as a negative number has high bits set that
    // would read as modifiers.
    const int32_t bound = g_GameSession->GetKeyBinding(action);
    if (bound < 0)
        return false;
    HelixEngine* e = engine();
    const bool shift = e != nullptr && e->IsKeyDown(KEY_SHIFT);
    const bool control = e != nullptr && e->IsKeyDown(KEY_CONTROL);
    const bool wantsShift = (bound & KEY_BINDING_SHIFT) != 0;
    const bool wantsControl = (bound & KEY_BINDING_CTRL) != 0;
    const int32_t code = bound & ~(KEY_BINDING_SHIFT | KEY_BINDING_CTRL);
    // Modifiers must match exactly, not just be present: a binding of Shift with code 65 fires for
    // key 65 with Shift down, but not for 65 alone or with Ctrl held as well. The same letter can
    // so serve several actions.
    return shift == wantsShift && control == wantsControl && keyCode == code;
}

void HudManager::HandleViewOptionHotkeys(int keyCode) {
    if (m_KeyboardOpen || g_GameSession == nullptr)
        return;
    for (int action = HUD_ACTION_VIEW_OPTION_FIRST; action <= HUD_ACTION_VIEW_OPTION_LAST; ++action) {
        if (!IsKeyForAction(keyCode, action))
            continue;
        const int bit = action - HUD_ACTION_VIEW_OPTION_FIRST;
        PlayReleaseSoundCentred();
        // Flips the option's present value, so the same key switches it on and off.
        g_GameSession->SetViewOption(bit, !g_GameSession->GetViewOption(bit));
        // An open options screen shows these values too and would keep the old one without the
        // refresh.
        if (m_LayoutManager != nullptr)
            if (HudLayout* options = m_LayoutManager->FindLayout(LAYOUT_OPTIONS))
                options->RefreshOptions();
        // The first matching action takes the key; if two options share a binding, the later one
        // is not reached.
        return;
    }
}

void HudManager::ResetKeyBindings() {
    if (g_GameSession == nullptr)
        return;
    g_GameSession->ResetKeyBindings();
    // The defaults are applied after the reset and before the save, so the save stores the new
    // bindings and not the emptied or old ones.
    g_GameSession->ApplyDefaultKeyBindings(KEY_BINDING_DEFAULTS);
    g_GameSession->SaveKeymap();
}

void HudManager::ReopenLayout(int type, bool withArgument, int argument) {
    // Uses m_LayoutManager without a test; ApplyUIScale calls this inside its own null check.
    if (withArgument)
        m_LayoutManager->OpenLayoutWithArg(type, argument, false);
    else
        m_LayoutManager->OpenLayout(type, false);
}

void HudManager::OnScreenSizeChanged(int width, int height) {
    // A report without a real change stops here, which spares the open screens from being closed
    // and reopened. A size of zero or below is ignored and the last valid size stays.
    if (width <= 0 || height <= 0 || (width == m_ScreenWidth && height == m_ScreenHeight))
        return;
    engine_log("HudManager: the screen is now %d x %d", width, height);
    if (g_GameSession != nullptr)
        g_GameSession->ResizeMainView(width, height);
    ApplyUIScale(width, height);
}

void HudManager::ApplyUIScale(int width, int height) {
    HelixEngine* e = engine();
    // The GUI's own layout is refreshed first; the parts below then fit themselves to the new size
    // or scale.
    if (e != nullptr && e->GetGUIManager() != nullptr)
        e->GetGUIManager()->RefreshAllLayouts(true);
    // Passes the new size and the old one. The members must therefore still hold the old size here
    // and are updated at the end; for a scale change both sizes are normally the same.
    if (m_LayoutManager != nullptr)
        m_LayoutManager->OnScreenResized(float(width), float(height), float(m_ScreenWidth), float(m_ScreenHeight));
    if (m_ImportFile != nullptr)
        m_ImportFile->ResizeToScreen();
    if (m_ResourceManager != nullptr)
        m_ResourceManager->ResizeOverlay();
    if (m_LayoutManager != nullptr) {
        // These screens are closed and opened anew instead of being resized. One that is not open
        // is skipped, so a scale change does not bring up screens the player had not opened.
        for (const ReopenedLayout& r : REOPENED_ON_RESCALE) {
            HudLayout* open = m_LayoutManager->FindLayout(r.m_Type);
            if (open == nullptr)
                continue;
            // Read before CloseNow, because the layout must not be used once it is closed.
            const int argument = r.m_ReportedArgument ? open->GetReopenArgument() : 0;
            open->CloseNow();
            ReopenLayout(r.m_Type, r.m_WithArgument, argument);
        }
    }
    m_ScreenWidth = width;
    m_ScreenHeight = height;
}

// ---- Gamepad ----------------------------------------------------------------------------------------

void HudManager::GamepadTogglePause(GUIObject* pauseButton) {
    HelixEngine* e = engine();
    if (e == nullptr || !e->HasGamepadBindings()) {
        engine_log("Gamepad not initialized");
        return;
    }
    if (pauseButton == nullptr) {
        engine_log("Pause button not provided for gamepad pause state toggle.");
        return;
    }
    // Pretends that the pause button was released, so the pad takes the same path through OnEvent
    // as a tap on the button.
    if (pad_action_pressed(e, HUD_ACTION_PAD_PAUSE))
        OnEvent(pauseButton, GUI_EVENT_RELEASE);
}

void HudManager::GamepadToggleOptions(GUIObject* pauseButton) {
    HelixEngine* e = engine();
    if (e == nullptr || !e->HasGamepadBindings()) {
        engine_log("Gamepad not initialized");
        return;
    }
    if (pauseButton == nullptr) {
        engine_log("Pause button not provided for gamepad options menu toggle.");
        return;
    }
    if (!pad_action_pressed(e, HUD_ACTION_PAD_OPTIONS) || m_LayoutManager == nullptr)
        return;
    // Looks the pause screen up when it runs, not before, because the release sent just ahead of
    // it may have opened that screen. It does nothing if there is no pause screen or no press
    // function is set.
    auto press_options = [this] {
        HudLayout* pause = m_LayoutManager != nullptr ? m_LayoutManager->FindLayout(LAYOUT_PAUSE) : nullptr;
        if (pause != nullptr && s_PauseOptionsPress != nullptr)
            s_PauseOptionsPress(pause);
    };
    // Both states are taken before any event is sent, since the events can open or close these
    // very screens.
    const bool pauseOpen = m_LayoutManager->IsLayoutOpen(LAYOUT_PAUSE);
    const bool optionsOpen = m_LayoutManager->IsLayoutOpen(LAYOUT_OPTIONS);
    // From the running game the pause button is released first and the options pressed after it.
    // With pause and options both open, the one release sends the player back out; with pause
    // alone open, just the options are pressed.
    if (!pauseOpen) {
        OnEvent(pauseButton, GUI_EVENT_RELEASE);
        press_options();
    } else if (optionsOpen) {
        OnEvent(pauseButton, GUI_EVENT_RELEASE);
    } else {
        press_options();
    }
}

// ---- The two-finger hold ----------------------------------------------------------------------------

void HudManager::ToggleHudHidden() {
    const bool wasHidden = m_HudHidden != 0;
    // Layouts become visible exactly when the HUD was hidden, so wasHidden serves as the new
    // visibility.
    if (m_LayoutManager != nullptr)
        m_LayoutManager->SetVisibleAll(wasHidden);
    if (m_HudGame != nullptr) {
        // The game HUD swaps its bars for an invisible main layout when hiding and brings itself
        // back when showing. The other modes rely on the layouts' visibility alone.
        if (wasHidden) {
            m_HudGame->ShowHud();
        } else {
            m_HudGame->CloseMainBars();
            m_HudGame->OpenInvisibleMain();
        }
    }
    m_HudHidden = wasHidden ? 0 : 1;
    // Ends the hold at once; with the fingers still down, the next Update would otherwise find the
    // time exceeded and toggle the HUD back.
    StopHold();
}
