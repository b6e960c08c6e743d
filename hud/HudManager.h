#pragma once
// The root of the HUD: one external object, owned by the application manager and made before
// the game. It registers the HUD's widget kinds, holds the engine's touch and UI roles, owns
// every HUD sub-object (the social object, the sound manager, the event queue, the resource
// manager, the style record, the layout manager, the help pop-ups, the import and cloud
// objects, and at most one of the mode objects HudGame, HudFrontend and HudEditor), updates
// them once per frame in a fixed order, and serves the screens and tools through its global
// pointer: UI sounds, button looks, dialogs and warnings, the keyboard, the speed, screenshot
// and view-option menus, camera focus, construction mode and tool state, pointer and cursor,
// input style and hotkeys. One instance, published in g_HudManager. Main thread only.
//
// Sections: life cycle and frame; the engine's calls; mode objects; shared services (sounds,
// buttons, dialogs, keyboard, menus, windows, focus, tools, pointer, input style, cursor,
// screenshots, cloud, hotkeys, gamepad); the session's status and the mode switches; the game
// bridge's requests (HudManagerGame.cpp).

#include <cstddef>
#include <cstdint>

#include "engine/Mth.h"
#include "game/core/hud_bridge.h"
#include "hud/IExternalObject.h"

class GUIManager;
class HudCloudManager;
class HudEditor;
class HudEventManager;
class HudFrontend;
class HudGame;
class HudGameContent;
class HudHelp;
class HudImportFile;
class HudLayout;
class HudLayoutManager;
class HudResourceManager;
class HudSocialManager;
class HudTemplates;
class SoundManager;
class GameSession;
struct GameStatusRecord;
struct Locator;

// What the tools are building.
enum HudConstructionMode : int32_t {
    HUD_CONSTRUCTION_NONE = 0,
    HUD_CONSTRUCTION_TERRAFORM = 1,
    HUD_CONSTRUCTION_PATH = 2,
    HUD_CONSTRUCTION_SCENERY = 3,
    HUD_CONSTRUCTION_RIDE = 4,
};

// The HUD's actions of the key bindings.
enum HudKeyAction : int32_t {
    HUD_ACTION_CLOSE_TOP = 0,
    HUD_ACTION_CLOSE_ALL = 1,
    HUD_ACTION_ADJUST_LAND = 2,
    HUD_ACTION_ADJUST_WATER = 3,
    HUD_ACTION_CLEAR_LAND = 4,
    HUD_ACTION_BUILD_SCENERY = 5,
    HUD_ACTION_BUILD_PATHS = 6,
    HUD_ACTION_BUILD_RIDE = 7,
    HUD_ACTION_CANCEL_CONSTRUCTION = 8,
    HUD_ACTION_PAUSE = 9,
    HUD_ACTION_ZOOM_OUT = 10,
    HUD_ACTION_ZOOM_IN = 11,
    HUD_ACTION_ROTATE_VIEW = 12,
    HUD_ACTION_ROTATE_CONSTRUCTION = 13,
    HUD_ACTION_VIEW_OPTION_FIRST = 14,  // 14 to 23: view options 0 to 9
    HUD_ACTION_VIEW_OPTION_LAST = 23,
    HUD_ACTION_SHOW_RESEARCH = 25,
    HUD_ACTION_PAD_PAUSE = 29,
    HUD_ACTION_PAD_OPTIONS = 30,
    HUD_ACTION_SHOW_MAP = 31,
    HUD_ACTION_EDGE_SCROLL = 32,
    HUD_ACTION_INCREASE_SPEED = 35,
    HUD_ACTION_DECREASE_SPEED = 36,
    HUD_ACTION_UI_SCALE_DOWN = 37,
    HUD_ACTION_UI_SCALE_UP = 38,
};

// The UI sounds of HudManager (sound ids of the sound table).
enum HudUISound : int32_t {
    HUD_SOUND_CLICK = 4,            // "BCLICK2"
    HUD_SOUND_RELEASE = 5,          // "BRELESE1"
    HUD_SOUND_WINDOW = 40,          // "window1"
    HUD_SOUND_ERROR = 50,           // "error_1"
    HUD_SOUND_CAMERA_SHUTTER = 64,  // "Camera_Shutter"
    HUD_SOUND_TUTORIAL_HINT = 65,   // "tutorial_hint"
};

// What the speed selector shows for a game speed: 0 to 3 as they are, any other as 255.
int hud_speed_selector_value(int speed);

// A bridge unique id as an information window's subject: both widen the 32-bit id the same way.
inline uint64_t hud_subject_of(int32_t uniqueId) { return static_cast<uint64_t>(static_cast<int64_t>(uniqueId)); }

class HudManager : public IExternalObject, public HudBridgeTarget {
public:
    static constexpr int INPUT_STYLE_FLAGS = 10;
    static constexpr int TOOL_STATE_WORDS = 6;
    static constexpr int TOOL_SETTINGS = 20;
    static constexpr int SCREENSHOT_NAME_BYTES = 256;
    static constexpr float HUD_HOLD_SECONDS = 2.0f;
    static constexpr float BLINK_PERIOD = 0.5f;
    static constexpr float UI_SCALE_MIN = 2.0f;
    static constexpr float UI_SCALE_MAX = 4.0f;
    static constexpr float UI_SCALE_STEP = 0.1f;
    static constexpr int CURSOR_DEFAULT = 7;  // the engine's default cursor shape
    static constexpr int SPEED_SELECTOR_UNKNOWN = 255;
    static constexpr int LOADING_TIPS = 22;
    static constexpr int LOADING_HINTS = 10;

    // Publishes the manager; the screen size from the engine's configuration; the HUD's widget
    // kinds registered; the touch and UI roles taken; then, each replacing one of its kind, the
    // social object, the sound manager (the game's first: the game's sounds play from now on),
    // the event queue, the resource manager, the style record, the layout manager, the help
    // pop-ups (when none exist), the import and cloud objects; the UI resources loaded, the
    // loading overlay shown and the sound table made.
    HudManager();
    // Gives the roles up, then deletes the cloud and import objects, the mode objects, the
    // layout manager, the style record, the help pop-ups, the resource manager, the event
    // queue, the sound manager and the social object in that order (each pointer cleared
    // first), and clears the global pointer.
    ~HudManager() override;

    // The sound manager HudManager makes (a test stands a recording one in); null: the plain one.
    using SoundManagerMaker = SoundManager* (*)();
    static void SetSoundManagerMaker(SoundManagerMaker maker) { s_SoundManagerMaker = maker; }

    // ---- Frame ---------------------------------------------------------------------------------
    // The two-finger hold's clock, then the sub-objects in the order resource manager, HudGame,
    // HudFrontend, HudEditor, help, layout manager (every open screen), event queue (the
    // flush), sound manager, import: each that answers finished is deleted at once, before the
    // next updates. Then the cursor countdown and the blink timer. Always false.
    bool Update(float dt) override;
    float GetFrameTime() const { return m_FrameTime; }
    // Below 0.25 of its 0.5 s period: blinking elements show.
    float GetBlinkTimer() const { return m_BlinkTimer; }
    // The engine configuration's screen size at construction and after each UI-scale change.
    int GetScreenWidth() const { return m_ScreenWidth; }
    int GetScreenHeight() const { return m_ScreenHeight; }
    bool IsHudHidden() const { return m_HudHidden != 0; }
    bool IsHudStarted() const { return m_HudStarted != 0; }
    // The front end's park failed to load and the park built in code could not stand in:
    // nothing is left to show.
    bool FrontEndParkFailed() const { return m_FrontEndParkFailed != 0; }
    // The park view's person trails over the world, drawn after the park (in a park only).
    void DrawWorldOverlays();

    // ---- Life cycle the application manager passes on ---------------------------------------
    // The mixer resumes; once the HUD has started the import looks for new files.
    void OnEnterForeground();
    void SuspendSound();
    void ResumeSound();
    void PauseGame();
    void UnpauseGame();
    // A document was copied in: the import begins once the HUD runs.
    void BeginImportIfReady();

    // ---- The engine's calls (touch and UI roles) ------------------------------------------------
    // The pointer follows; the touch reaches the mode objects and help, then the layout manager.
    // A touch that begins away from every screen while two or more fingers are down starts the
    // two-finger hold; a move past the drag threshold and every touch end stop it.
    void OnTouchBegan(int index, const MthVector2& position) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& position) override;
    // The layout manager and the mode objects hear the key; then edge scrolling (action 32)
    // and the UI scale (37, 38).
    void OnInputPressed(int keyCode, int modifiers) override;
    void OnInputReleased(int keyCode, int modifiers) override;
    void OnMouseWheel(float dx, float dy) override;
    // Typed text to an open keyboard screen that takes input (the letters its keys lack).
    void OnTextTyped(const char* utf8) override;
    void OnMouseButtonDown(int button) override;
    void OnMouseButtonUp() override;
    // A failed mail shows a dialog.
    void OnEmailResult(int failed) override;
    // A screenshot that was pending: the session hears it and the result is shown.
    void OnImageSaved(int result) override;
    // A GUI event: to the mode objects, help, the layout manager (every open screen), then
    // the import object.
    void OnEvent(GUIObject* sender, int eventType) override;

    // ---- Sub-objects ----------------------------------------------------------------------------
    HudResourceManager* GetResourceManager() const { return m_ResourceManager; }
    HudGameContent* GetGameContent() const { return m_GameContent; }
    HudLayoutManager* GetLayoutManager() const { return m_LayoutManager; }
    HudEventManager* GetEventManager() const { return m_EventManager; }
    HudTemplates* GetTemplates() const { return m_Templates; }
    HudHelp* GetHelp() const { return m_Help; }
    SoundManager* GetSoundManager() const { return m_SoundManager; }
    HudImportFile* GetImportFile() const { return m_ImportFile; }
    HudCloudManager* GetCloudManager() const { return m_CloudManager; }
    HudSocialManager* GetSocialManager() const { return m_SocialManager; }
    HudGame* GetHudGame() const { return m_HudGame; }
    HudFrontend* GetHudFrontend() const { return m_HudFrontend; }
    HudEditor* GetHudEditor() const { return m_HudEditor; }
    // Each deletes the object of its kind (if any) and makes a new one; a new HudGame or
    // HudEditor resets the tool state.
    void CreateHudGame();
    void CreateHudFrontend();
    void CreateHudEditor();
    void DeleteModeObjects();

    // ---- UI sounds (only while the button sounds are on) ------------------------------------
    // Click (channel 1) and release (2) panned by the pointer's x across the screen.
    void PlayClickSound();
    void PlayReleaseSoundPanned();
    void PlayReleaseSound() { PlayReleaseSoundPanned(); }
    void PlayReleaseSoundCentred();
    void PlayWindowSound();
    void PlayErrorSound();
    void PlayCameraShutterSound();
    void PlayTutorialHintSound();

    // ---- Buttons: widgets of another kind are ignored ------------------------------------------
    // The click sound, then an icon button shows and keeps its pressed look.
    void PressButton(GUIObject* button);
    void ReleaseButton(GUIObject* button);
    void PressFrameButton(GUIObject* button);
    void ReleaseFrameButton(GUIObject* button);
    // A bar button in its pressed-in look (held open over its pop-up) or back in its normal look;
    // an icon button's toggle on.
    void ButtonSetOn(GUIObject* button);
    void ButtonSetOff(GUIObject* button);
    void IconButtonSetOn(GUIObject* button);

    // ---- Dialogs and warnings (empty texts do nothing) ----------------------------------------
    // Pop-ups close, then a dialog (type 10) with the text and its OK button.
    void ShowDialog(const char* text);
    // A yes/no dialog (type 11) whose buttons are "<prefix>DialogYes" and "<prefix>DialogNo".
    void ShowYesNoDialog(const char* question, const char* prefix, int argument);
    // The warning bubble at the pointer for `seconds` (pop-ups close first); the text also goes
    // to the log.
    void ShowWarning(const char* text, float seconds);
    // Good news for a few seconds at the top of the screen (an achievement's banner): the
    // warning's bubble without its sound, leaving the open pop-ups alone. Empty: nothing.
    void ShowNotice(const char* text, float seconds);
    // The same over a world point.
    void ShowWarningAtWorldPos(const char* text, int x, int y, int z, float seconds);
    // Every dialog, yes/no dialog and warning closes.
    void ClosePopups();
    bool IsPopupOpen() const;

    // ---- Keyboard -------------------------------------------------------------------------------
    // The on-screen keyboard (type 13) for the requester; typed text comes back as HUD event 3.
    // Hotkeys are off while it is open. Touch UI shows the keys (mode 0, names 1); pointer UI
    // takes only the desktop's keys (2, names 3). A requester name over 255 bytes opens none.
    void OpenKeyboard(const char* requester, const char* initialText, int maxLength);
    // A name: at most 32 characters.
    void OpenNameKeyboard(const char* requester, const char* initialText);
    bool CanUseHotkeys() const { return m_KeyboardOpen == 0; }
    void SetKeyboardOpen(bool open) { m_KeyboardOpen = open ? 1 : 0; }
    // Set while the key-definition screen waits for a key.
    void SetHotkeysBlocked(bool blocked) { m_HotkeysBlocked = blocked ? 1 : 0; }

    // ---- Menus ----------------------------------------------------------------------------------
    // The speed selector (type 34) beside the button: the current game speed (0 to 3; any other
    // as 255) and the argument.
    void OpenSpeedSelector(GUIObject* button, const char* requester, int argument);
    void RepositionSpeedSelector(GUIObject* button);
    // A text selector (type 32) of the three screenshot sizes.
    void OpenScreenshotSizeMenu(GUIObject* button, const char* requester);
    // A text selector of the ten view options, ticked from the session's view-option bits.
    void OpenViewOptionsMenu(GUIObject* button, const char* requester);

    // ---- Windows --------------------------------------------------------------------------------
    // The information windows and lists close (35 to 41, 43, 42, 46, 45, 48, 49, 47).
    void CloseInfoWindows();
    // The design save window (type 23) for the design's source ride, with the selected scenery
    // or without.
    void OpenSaveTrack(int withScenery);
    // The park window leaves its map overlay modes.
    void CancelParkInfoModes();
    // The speed selector, the game unpaused, the menus (7, 58, 61, 62, 59 unless the editor is
    // at stage 5, then 6).
    void CloseMenus();
    // In a park the pause HUD closes; otherwise CloseMenus.
    void CloseGameMenus();
    void CloseMenusAndResetSpeed();
    // The game's speed back to normal (every HUD tool and screen object calls it when made).
    void ResetGameSpeed() override;

    // ---- Game requests through the bridge (registered while the manager lives) ------------------
    void FormatMoney(int32_t value, bool decimals, char* out, size_t capacity) override;
    void FormatLength(uint16_t length, char* out, size_t capacity) override;
    // The loading screen, then the overlay's resuming text.
    void BeginEditorSwitch() override;
    // The park window brought back to its home below the centre at tab 5, or (in a park, room
    // allowing) opened there; the other layered windows go back to their stack places.
    void OpenParkWindow() override;
    // The information window of the object loses input, is told (kind 4) and closes at once; the
    // camera focus on the object is dropped.
    void CloseWindowsOfObject(int32_t uniqueId) override;
    // The open layout of the type is notified with the query; the layout, or null when none is open.
    void* QueryLayout(int layoutType, int query) override;
    // Nothing when targeted; codes 9-13 the fixed screens, any other the subject of a window.
    void RefreshWindow(int32_t code, int32_t targeted, int32_t argument) override;
    void RefreshAllLayouts() override;
    void RefreshLayoutsOfType(int layoutType) override;
    // The views were rebuilt: every layout lets its mini view go. Always null.
    void* GetTopLayout() override;
    void ReportGroupComplete(int group) override;
    int GetTopMiniViewId() override;
    void GetText(const char* key, char* out, size_t capacity) override;
    bool CloudCanSync() override;
    bool CloudSaveData(const void* data, size_t length) override;
    void TutorialIdle(int code) override;
    // The open ride construction window (layout 29) hears HUD event 9 at once.
    void NotifyRideConstructionWindow() override;
    // News reach the message bar in a park; the bar closes when the game archives the item.
    void ShowMessage(const NewsDisplayRecord& record) override;
    void CloseMessage() override;
    // Money at a world point floats up over the main view.
    void ForwardTo3DView(int32_t amount, int32_t x, int32_t y, int32_t z) override;
    // The game paused; the ride's window (opened when 7 windows allow it) given `tab` through its
    // SelectTab slot, which the ride window takes as the train to show (a crashed one), with its
    // live view and the game's sound listener on it when asked.
    void OpenRideWindowForRide(int ride, int tab, bool showView) override;
    // A tap on the park passed on by a window: in a park to HudGame, in the editor to it.
    void ForwardPoint(const MthVector2& point, int view);
    // Full-screen pages switch the park's drawing off (the application manager's flag).
    void SetWorldDrawEnabled(bool enabled);
    // A HUD notification to every open screen (HudLayoutManager::NotifyAll).
    void BroadcastHudEvent(int kind, const char* name, const char* text);
    // A game event from the queue (1 load finished, 2 save finished): the session leaves the
    // load; after a load the front end looks for imports or the park HUD opens its bars again,
    // and input comes back; the loading overlay goes.
    void OnGameEvent(int id);

    // ---- Camera focus ---------------------------------------------------------------------------
    void SetFocusTarget(int kind, int index, int64_t uniqueId);
    int GetFocusKind() const { return m_FocusKind; }
    int GetFocusId() const { return m_FocusIndex; }
    int64_t GetFocusObject() const { return m_FocusUniqueId; }
    // The main view stops following, and HUD event 10 "InfoFocusPressedAll" tells every
    // information window to drop its focus mark.
    void ClearFocus();

    // ---- Construction mode and tool state -------------------------------------------------------
    void SetConstructionMode(int mode) { m_ConstructionMode = mode; }
    int GetConstructionMode() const { return m_ConstructionMode; }
    // The six words the terraform, path and scenery tools share.
    int32_t* GetToolState() { return m_ToolState; }
    // Settings 0 to 19; others (negative ones too) are not stored and read back as -1.
    void SetToolSetting(int index, int value);
    int GetToolSetting(int index) const;
    void SetMapZoom(float zoom) { m_MapZoom = zoom; }
    float GetMapZoom() const { return m_MapZoom; }
    // Tool state (0, 0, 0, 26, 18, 24), settings, map zoom 2, the world-tap block and the camera
    // focus back to their start; the construction mode stays.
    void ResetToolState();
    // Set while a ride window selects scenery for a design save: one window at a time.
    void SetDesignScenerySelecting(bool on) { m_DesignScenerySelecting = on ? 1 : 0; }
    bool IsDesignScenerySelecting() const { return m_DesignScenerySelecting != 0; }
    void SetWorldTapBlocked(bool blocked) { m_WorldTapBlocked = blocked ? 1 : 0; }
    bool IsWorldTapBlocked() const { return m_WorldTapBlocked != 0; }
    void SetSkipNextWindowRaise(bool skip) { m_SkipNextWindowRaise = skip ? 1 : 0; }
    bool GetSkipNextWindowRaise() const { return m_SkipNextWindowRaise != 0; }
    void SetMainMenuShown(bool shown) { m_MainMenuShown = shown ? 1 : 0; }
    bool IsMainMenuShown() const { return m_MainMenuShown != 0; }
    // The loading screen alternates between a tip and a hint.
    bool IsLoadingHintNext() const { return m_LoadingHintNext != 0; }
    void SetLoadingHintNext(bool hint) { m_LoadingHintNext = hint ? 1 : 0; }
    int GetTipCount() const { return m_TipCount; }
    int GetHintCount() const { return m_HintCount; }

    // ---- Pointer and drag -----------------------------------------------------------------------
    // The last touch or pointer position, screen units; (-1, -1) until one comes.
    void SetPointerPosition(const MthVector2& position) { m_PointerPosition = position; }
    MthVector2 GetPointerPosition() const { return m_PointerPosition; }
    // Farther apart than the UI scale.
    bool IsBeyondDragThreshold(const MthVector2& a, const MthVector2& b) const;
    // The park view is dragged with the pointer; a change is told to the engine.
    void SetViewDragging(bool dragging);
    bool IsViewDragging() const { return m_ViewDragging != 0; }

    // ---- Input style ----------------------------------------------------------------------------
    // Touch UI while the touch-screen option is on (the first input-style flag), mouse UI
    // (the other nine) while it is off.
    bool IsMouseUI() const { return m_InputStyle[1] != 0; }
    bool IsTouchUI() const { return m_InputStyle[0] != 0; }
    // Reads the touch-screen option into the input-style flags; touch UI stops a view drag.
    // With `closeWindows` the movable windows that do not hold a back request close.
    void ApplyInputDeviceSettings(bool closeWindows);

    // ---- Cursor (mouse UI) ----------------------------------------------------------------------
    // A shape other than the stored one goes to the engine (-1: the default, 7); either way the
    // countdown restarts at 2 frames. A tool asks for its cursor every frame.
    void SetCursor(int shape);
    // The countdown; when it runs out the default cursor comes back.
    void UpdateCursor();
    int GetCursor() const { return m_CursorShape; }

    // ---- Screenshots ----------------------------------------------------------------------------
    // The name is copied whole or refused with a line (a cut name would name another file).
    void SetPendingScreenshot(int destination, const char* fileName);
    void SetScreenshotFileName(const char* fileName);
    bool IsScreenshotPending() const { return m_ScreenshotPending != 0; }
    const char* GetScreenshotFileName() const { return m_ScreenshotName; }
    // The failure, or where the picture went (1: the documents folder, else the photos).
    void ShowScreenshotResult(int destination, int failed);

    // ---- Cloud ----------------------------------------------------------------------------------
    // The first call while the cloud object exists starts it with the session's option
    // (HudCloudManager::StartCloud).
    void StartCloudOnce();

    // ---- Hotkeys --------------------------------------------------------------------------------
    // The key is the one bound to the action, with the modifier keys the binding asks for held
    // (16 for 0x8000, 17 for 0x4000) and no other; false while the keyboard is open or hotkeys
    // are blocked.
    bool IsKeyForAction(int keyCode, int action) const;
    // The first of the actions 14 to 23 bound to the key flips its view option.
    void HandleViewOptionHotkeys(int keyCode);
    // All 64 bindings cleared, the defaults applied and "keymap.cfg" written.
    void ResetKeyBindings();
    // A new UI scale: every layout refreshed, the windows moved with the screen, the screens
    // whose layout depends on the size closed and reopened, the size stored.
    void ApplyUIScale(int width, int height);
    // The screen took a new size (the window was resized): the park view fills it, then the
    // HUD is laid out again as for a new UI scale. Nothing when the size is the one stored.
    void OnScreenSizeChanged(int width, int height);

    // ---- Gamepad --------------------------------------------------------------------------------
    // Actions 29 (pause) and 30 (options) as if the pause button had been activated.
    void GamepadTogglePause(GUIObject* pauseButton);
    void GamepadToggleOptions(GUIObject* pauseButton);
    // The pause menu presses its own options button; it installs how.
    using PauseOptionsPress = void (*)(HudLayout* pauseMenu);
    static void SetPauseOptionsPress(PauseOptionsPress press) { s_PauseOptionsPress = press; }

    // ---- The session's status -------------------------------------------------------------------
    // The frame's status kind: 2 (initialisation finished) marks the HUD started and makes the
    // mode object the resume record asks for; 18 a finished load (a pending load error shown
    // over the front end, game event 1 queued, the tool state reset); 19 a finished save (input
    // back, game event 2); 20 and 21 a failed load (the error kept for the front end, which is
    // started); 23 a failed quick-resume load (the next dump, or the front end). A load that
    // stops at its request (status 10, 11 or 13 with an error) fails as 20 and 21 do; a save that
    // does (15, 16) keeps the park running with the error shown. A failing front end falls back
    // once to the built default park.
    void OnSessionStatus();
    // The load error waiting for the front end's load: the codes and the missing object's name
    // (a name that does not fit is dropped, never cut).
    static constexpr int LOAD_ERROR_NAME_BYTES = 32;
    struct LoadError {
        uint8_t m_Pending = 0;
        int32_t m_Code = 0;
        int32_t m_SecondCode = 0;
        int32_t m_ThirdCode = 0;
        char m_ObjectName[LOAD_ERROR_NAME_BYTES] = {};
    };
    const LoadError& GetLoadError() const { return m_LoadError; }

    // ---- Mode switches (the front-end, pause and editor screens) --------------------------------
    // The loading screen, the session's front end; a park's or the editor's HUD object is
    // replaced by the front end's.
    void OnReturnToFrontend();
    // A scenario (OnLoadGame) or a park file (OnResumeGame) is loaded; from the front end the
    // park's HUD object replaces it. A name the session could not hold whole is refused.
    void OnLoadGame(const char* name, int location);
    void OnResumeGame(const char* name, int location);
    // The editor modes; from the front end the editor's HUD object replaces it.
    void OnStartScenarioEditor();
    void OnStartTrackDesigner();
    void OnStartWorkspaceMode6();
    void OnStartWorkspaceMode7();
    // Set by OnLoadGame, cleared by OnResumeGame: the park HUD opens the park window once its
    // bars are up.
    bool ShouldShowParkWindowAfterLoad() const { return m_ShowParkWindowAfterLoad != 0; }
    // The banner (type 35) and sign (36) windows of a located object.
    void OpenBannerWindow(const Locator& locator);
    void OpenSignWindow(const Locator& locator);
    void ResetImport();
    void SkipImport();
    // Set by the first main menu of a run that offered the waiting files' import; the importer
    // clears it after its own notice.
    bool IsImportPromptShown() const { return m_ImportPromptShown != 0; }
    void SetImportPromptShown(bool shown) { m_ImportPromptShown = shown ? 1 : 0; }
    // Hides every layout and the bars behind the invisible layer, or brings them back (the
    // two-finger hold and the invisible layer's corner square).
    void ToggleHudHidden();

private:
    void OpenKeyboardInMode(const char* requester, const char* initialText, int maxLength, int mode);
    void StopHold() {
        m_HoldActive = 0;
        m_HoldTime = 0.0f;
    }
    float PointerPan() const;
    // Closes the layout of the type (when open) at once and opens it again (OpenLayout, or with
    // its argument).
    void ReopenLayout(int type, bool withArgument, int argument);
    // HudManagerGame.cpp: the status kinds' steps.
    void OnLoadFinished();
    void OnSaveFinished(bool editorQuit);
    void OnLoadFailed(const GameStatusRecord& status);
    void OnQuickResumeFailed();
    void OnSaveFailed(const GameStatusRecord& status);
    void FallBackToBuiltPark(int32_t error);
    void ShowLoadError();
    bool IsFrontEndLoading() const;
    // The mode switches' shared steps.
    void ShowSwitchLoadingScreen(bool allowHint);
    bool BeginParkLoad(const char* name);
    void EnterPark();
    // The session's editor request, the loading screen, and from the front end the editor's object.
    void SwitchToEditor(void (GameSession::*start)(), bool allowHint);
    // Room for one more information window: below 7 open, or the oldest closed to make it.
    bool MakeRoomForInfoWindow();
    template <typename T>
    static void DeleteModeObject(T*& object) {
        T* doomed = object;
        object = nullptr;
        delete doomed;
    }

    float m_BlinkTimer = 0.0f;
    uint8_t m_MainMenuShown = 0;
    uint8_t m_WorldTapBlocked = 0;
    uint8_t m_LoadingHintNext = 0;
    int m_TipCount = LOADING_TIPS;
    int m_HintCount = LOADING_HINTS;
    uint8_t m_HotkeysBlocked = 0;
    int m_ScreenWidth = 0;
    int m_ScreenHeight = 0;
    uint8_t m_SkipNextWindowRaise = 0;
    uint8_t m_InputStyle[INPUT_STYLE_FLAGS] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    uint8_t m_KeyboardOpen = 0;
    uint8_t m_HoldActive = 0;
    float m_HoldTime = 0.0f;
    uint8_t m_HudHidden = 0;
    MthVector2 m_PointerPosition{-1.0f, -1.0f};
    HudGame* m_HudGame = nullptr;
    HudFrontend* m_HudFrontend = nullptr;
    uint8_t m_ImportPromptShown = 0;
    HudEditor* m_HudEditor = nullptr;
    HudEventManager* m_EventManager = nullptr;
    HudResourceManager* m_ResourceManager = nullptr;
    HudLayoutManager* m_LayoutManager = nullptr;
    HudHelp* m_Help = nullptr;
    SoundManager* m_SoundManager = nullptr;
    HudTemplates* m_Templates = nullptr;
    HudImportFile* m_ImportFile = nullptr;
    HudCloudManager* m_CloudManager = nullptr;
    HudSocialManager* m_SocialManager = nullptr;
    LoadError m_LoadError;
    uint8_t m_ShowParkWindowAfterLoad = 0;
    // An error status already acted on (cleared by the next status without an error), and the
    // one fall-back to the built park of a failing front end.
    uint8_t m_FailureHandled = 0;
    uint8_t m_FrontEndFallbackTried = 0;
    uint8_t m_FrontEndParkFailed = 0;
    int32_t m_ToolState[TOOL_STATE_WORDS] = {0, 0, 0, 26, 18, 24};
    int32_t m_ToolSettings[TOOL_SETTINGS] = {};
    float m_MapZoom = 2.0f;
    int32_t m_ConstructionMode = HUD_CONSTRUCTION_NONE;
    uint8_t m_DesignScenerySelecting = 0;
    uint8_t m_FocusKind = 0;
    uint16_t m_FocusIndex = 0;
    int64_t m_FocusUniqueId = 0;
    float m_FrameTime = 0.0f;
    uint8_t m_HudStarted = 0;
    uint8_t m_ScreenshotPending = 0;
    int32_t m_ScreenshotDestination = 0;
    char m_ScreenshotName[SCREENSHOT_NAME_BYTES] = {};
    uint8_t m_CloudStarted = 0;
    uint8_t m_ViewDragging = 0;
    int32_t m_CursorShape = -1;
    int32_t m_CursorFrames = 0;
    // Our own additions: the game content of the toolkit's game-view widgets, and the GUI
    // manager it was installed on.
    HudGameContent* m_GameContent = nullptr;
    GUIManager* m_InstalledOn = nullptr;
    inline static SoundManagerMaker s_SoundManagerMaker = nullptr;
    inline static PauseOptionsPress s_PauseOptionsPress = nullptr;
};

extern HudManager* g_HudManager;
