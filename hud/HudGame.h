#pragma once
// The in-game HUD object: it exists while a park is played. It owns the park-view input, the
// construction tools (one at a time), the pause object, the message bar and the tutorial
// hints, keeps the two main bars open, turns a tap on the park into the right information
// window, opens the magnifier on a long press, runs the pause menu's quit, load and resume
// requests once the screens involved have closed, answers the cloud question about a newer
// copy of the park's save, and in mouse UI handles hover and right-click removal. Made and
// deleted by HudManager; published in g_HudGame while one exists. Main thread only.
//
// Sections: life cycle; tools; windows; magnifier; main bars; requests; the engine's calls.

#include <cstdint>

#include "engine/Mth.h"
#include "game/core/locator_types.h"
#include "hud/IExternalObject.h"

class GUIObject;
class Hud3DView;
class HudLayout;
class HudMessage;
class HudPath;
class HudPause;
class HudRide;
class HudScenery;
class HudTutorialManager;

class HudGame;
inline HudGame* g_HudGame = nullptr;

// What a pause-menu request left to finish.
enum HudGamePending : int32_t {
    HUD_GAME_PENDING_NONE = 0,
    HUD_GAME_PENDING_QUIT = 1,    // to the front end
    HUD_GAME_PENDING_LOAD = 2,    // start a scenario file
    HUD_GAME_PENDING_RESUME = 3,  // load a park file
    HUD_GAME_PENDING_SWITCH = 4,  // handed to HudManager
};

class HudGame : public IExternalObject {
public:
    static constexpr int FILE_NAME_BYTES = 256;
    static constexpr float LONG_PRESS_SECONDS = 0.5f;
    static constexpr float MAGNIFIER_OFFSET = 88.0f;  // the pick sits above the finger, x UI scale
    static constexpr uint32_t TAP_PICK_MASK = 0x2800;
    static constexpr uint32_t MAGNIFIER_PICK_MASK = 2047;
    static constexpr uint32_t HOVER_PICK_MASK = 0x42800;
    static constexpr uint32_t CONSTRUCTION_PICK_MASK = 0xC4800;
    static constexpr float REMOVAL_WARNING_SECONDS = 2.0f;
    static constexpr int CURSOR_HAND = 6;

    // Publishes the object; HudManager's skip flag cleared, its tool state reset, construction
    // mode 0, the game speed normal, the park's sounds back on; the message bar and the
    // tutorial hints made; no view drag.
    HudGame();
    // The magnifier, type 4, the information windows, the main bars, the park-view input, the
    // terraform window (type 5) and the tools go; construction mode 0.
    ~HudGame() override;
    HudGame(const HudGame&) = delete;
    HudGame& operator=(const HudGame&) = delete;

    // The owned objects, the park HUD's start once a park is played, invalid park data, the
    // long press, the pending request and (mouse UI) the hover. Always false: HudManager
    // deletes the object when the player leaves the park.
    bool Update(float dt) override;

    // ---- Tools: each records HudManager's construction mode ------------------------------------
    // Mode 0; the terraform window, the tools, the pop-ups and the speed selector close.
    void CloseConstructionTools();
    void OpenTerraformTool();
    void OpenSceneryTool();
    // With the selector (the build bar, the messages) or for an existing ride (its window).
    void OpenRideTool(bool withSelector);
    void OpenPathTool();
    void CloseSceneryTool();
    void CloseRideTool();
    void ClosePathTool();
    void CloseTerraformTool();
    void OpenPauseHud();
    void ClosePauseHud();
    HudScenery* GetSceneryTool() const { return m_Scenery; }
    HudRide* GetRideTool() const { return m_Ride; }
    HudPath* GetPathTool() const { return m_Path; }
    HudPause* GetPause() const { return m_Pause; }
    Hud3DView* GetParkView() const { return m_ParkView; }
    HudMessage* GetMessage() const { return m_Message; }
    HudTutorialManager* GetTutorial() const { return m_Tutorial; }

    // ---- Windows (each answers the window, or null when none opened) --------------------------
    // With `placement` set the window opens under the top bar at the pointer; the caller selects
    // the tab.
    HudLayout* OpenParkInfo(const Locator& locator, int placement);
    // The editor opens ride windows too, without a HudGame.
    static HudLayout* OpenRideInfoForObject(const Locator& locator);
    static HudLayout* OpenRideInfo(const void* ride);
    static HudLayout* OpenGuestInfoForObject(const Locator& locator);
    static HudLayout* OpenGuestInfo(const void* guest, int tab);
    static HudLayout* OpenStaffInfoForObject(const Locator& locator);
    static HudLayout* OpenStaffInfo(const void* staff);
    static HudLayout* OpenStaffInfoFirstTab(const void* staff);
    // Highlights the recent messages when open, else opens them.
    static void OpenRecentMessages();
    // Types 35 to 41, then 43, 42, 46, 45, 48, 49, 5, 47 and 51.
    static void CloseWindows();
    // A tap on the park: the picked object's window raised, or opened (at most seven). True
    // when a window was raised or opened.
    bool OnTapWorld(const MthVector2& point, int view);

    // ---- Magnifier (type 44) -------------------------------------------------------------------
    // The pick under the magnifier, 88 x UI scale above the pointer, in the magnifier's view.
    const PickResult* PickUnderMagnifier(uint32_t mask);
    void OpenMagnifier();
    // The park view gets its scrolling and zoom back.
    void CloseMagnifier();
    // The same, and the long press disarmed (the pad's pick-up).
    void CancelMagnifier();
    void SetMagnifierView(int view) { m_MagnifierView = view; }
    int GetMagnifierView() const { return m_MagnifierView; }
    bool IsLongPressArmed() const { return m_LongPressArmed != 0; }

    // ---- Main bars and HUD visibility ------------------------------------------------------------
    // Types 2 and 3 unless open; the cloud question; the invisible main closes; the park window
    // after a load when HudManager asks for it.
    void OpenMainBars();
    // At once; the park view lets its trails go.
    void CloseMainBars();
    // Through the layout manager's close.
    void CloseMainBarLayouts();
    // Type 64 unless open.
    void OpenInvisibleMain();
    // The park-view input made afresh and the main bars opened.
    void ShowHud();
    void CreateParkViewInput();
    // The next update sets the park HUD up again (after a finished load).
    void ClearStarted() { m_Started = 0; }
    bool IsStarted() const { return m_Started != 0; }
    // The person trails over the world (HudManager's world pass).
    void DrawParkViewOverlays();

    // ---- Requests of the pause menu and dialogs ---------------------------------------------------
    // Ignored while another is pending; otherwise the tools, pause, bars and windows close, input
    // goes off on every layout and the update finishes the switch once the bars and the
    // information windows are gone. A name that does not fit is refused (a cut name would name
    // another file).
    void QuitToFrontend();
    bool LoadGame(const char* name, int location);
    bool ResumeGame(const char* name, int location);
    void ClearPendingAction() { m_Pending = HUD_GAME_PENDING_NONE; }
    int GetPendingAction() const { return m_Pending; }
    const char* GetPendingFileName() const { return m_FileName; }
    int GetPendingLocation() const { return m_Location; }

    // A touch began that may become a tap on the park (HudManager sets it on every touch).
    void SetTouchCandidate(int candidate) { m_TapCandidate = candidate != 0 ? 1 : 0; }
    int GetTouchCandidate() const { return m_TapCandidate; }

    // ---- The engine's calls, passed on by HudManager ----------------------------------------------
    void OnTouchBegan(int index, const MthVector2& position) override;
    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& position) override;
    void OnInputPressed(int keyCode, int modifiers) override;
    void OnInputReleased(int keyCode, int modifiers) override;
    void OnMouseWheel(float dx, float dy) override;
    void OnMouseButtonDown(int button) override;
    void OnMouseButtonUp() override;
    void OnEvent(GUIObject* sender, int eventType) override;

    // Mouse UI: the pointer's hover, and a pending right click removes what is under it.
    void UpdateHover(float dt);

    // View 0's centre, zoom and rotation to the log.
    static void LogParkView(const char* when);

    // Over a screen, or claimed by main bar 1.
    bool OverHud(const MthVector2& point) const;

private:
    bool Request(int action, const char* name, int location);
    void HoverConstruction(const MthVector2& point);
    void HoverWorld(const MthVector2& point, int view);
    // Stop conditions shared by the tap and the hover: a tool, the tap block, a busy screen, the
    // park window's overlay or the trail overlay.
    bool WorldInputBlocked(const MthVector2& point) const;
    // The main bar exists, the HUD shows and no screen blocks the park.
    bool WorldInputOpen() const;
    void ImportCloudSave();
    // Mouse UI while the park view is dragged: touches are the drag's.
    bool DraggingWithMouse() const;

    int32_t m_Pending = HUD_GAME_PENDING_NONE;
    char m_FileName[FILE_NAME_BYTES] = {};
    int32_t m_Location = 0;
    uint8_t m_TapCandidate = 0;
    uint8_t m_LongPressArmed = 0;
    float m_LongPressTime = 0.0f;
    int32_t m_MagnifierView = -1;
    uint8_t m_SavedScroll = 1;
    uint8_t m_Started = 0;
    WorldInfoRecord m_WorldInfo = {};
    Hud3DView* m_ParkView = nullptr;
    HudScenery* m_Scenery = nullptr;
    HudRide* m_Ride = nullptr;
    HudPath* m_Path = nullptr;
    HudPause* m_Pause = nullptr;
    HudMessage* m_Message = nullptr;
    HudTutorialManager* m_Tutorial = nullptr;
    // The main bars and the invisible main are found by type when needed: the layout manager
    // deletes a closed screen, and a kept pointer would outlive it.
    MthVector2 m_HoverPoint{0.0f, 0.0f};
    uint8_t m_RightClickPending = 0;
    uint8_t m_ButtonHeld = 0;
};
