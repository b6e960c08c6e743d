#pragma once
// The front end: runs while the title park plays behind the main menu. It owns the menu (opened
// again whenever a front-end screen returns to it), drives the title camera, fades the menu out
// after 10 s without a touch, and holds at most one pending action, handed to HudManager only
// once the screens involved have finished closing. Created and deleted by HudManager; while it
// exists Instance() names it. Main thread only.

#include <cstdint>

#include "engine/SoundManager.h"
#include "hud/IExternalObject.h"

class HudLayout;

enum FrontEndAction {
    FRONT_END_NONE = 0,
    FRONT_END_START_SCENARIO = 1,
    FRONT_END_LOAD_SAVED_PARK = 2,
    FRONT_END_SCENARIO_EDITOR = 3,
    FRONT_END_TRACK_DESIGNER = 4,
    FRONT_END_EXPORT = 6,
    FRONT_END_HANDED_OVER = 7,
};

class HudFrontend : public IExternalObject {
public:
    static constexpr int FILE_NAME_BYTES = 256;
    static constexpr float IDLE_SECONDS = 10.0f;
    static constexpr float FOLLOW_SWITCH_SECONDS = 9.0f;

    // Unpauses, resets the speed and stops view dragging; registers the title-track hook.
    HudFrontend();
    ~HudFrontend() override;
    HudFrontend(const HudFrontend&) = delete;
    HudFrontend& operator=(const HudFrontend&) = delete;

    // The front end while one exists, else null.
    static HudFrontend*& Instance() {
        static HudFrontend* instance = nullptr;
        return instance;
    }

    // The first frame of the title park, the pending hand-over, the title camera. Never ends
    // itself: HudManager deletes it inside the hand-over.
    bool Update(float dt) override;
    void OnTouchBegan(int index, const MthVector2& position) override;
    // A desktop player is not idle while pressing keys, turning the wheel or clicking (the
    // pointer's moves are seen in the update): each fades the menu back in as a touch does.
    void OnInputPressed(int keyCode, int modifiers) override;
    void OnMouseWheel(float dx, float dy) override;
    void OnMouseButtonDown(int button) override;

    // ---- Screens ------------------------------------------------------------------------------
    // Opens the menu unless it is open; the cloud import question at most once per run.
    void OpenMainMenu();
    void CloseFrontEndScreens();
    void OpenScenarioPicker(int scenarioSet);
    void OpenLoadGame();
    void OpenAboutPage();
    void OpenPrivacyPolicy();
    // A front-end screen the menu left for could not open: the menu comes back (logged).
    void ScreenRefused(int type);
    // The menu's fade-in and a fresh idle time.
    void AlphaIn();
    // While the menu is faded, and for the touch or click that brings it back, its buttons take
    // nothing: the player cannot see what they would press.
    bool SwallowsMenuInput() const { return m_MenuShown == 0 || m_WakePress != 0; }

    // ---- Requests: the first one is kept, any later one ignored ------------------------------
    void RequestStartScenario(const char* fileName, int location);
    void RequestLoadGame(const char* fileName, int location);
    void RequestScenarioEditor();
    void RequestTrackDesigner();
    void RequestExport();

    // Restarts the title camera from its first shot (each time a title track starts).
    void ResetTitleSequence() {
        m_SequenceTimer = 0.0f;
        m_FollowPhase = 0;
    }

    // The open menu, null once the layout manager no longer holds it.
    HudLayout* GetMainMenu();
    int GetPendingAction() const { return m_PendingAction; }
    const char* GetPendingFileName() const { return m_PendingFileName; }
    int GetPendingLocation() const { return m_PendingLocation; }
    float GetSequenceTimer() const { return m_SequenceTimer; }
    uint8_t GetSequencePhase() const { return m_FollowPhase; }
    float GetFollowTimeLeft() const { return m_FollowTimeLeft; }
    float GetIdleTimer() const { return m_IdleTimer; }
    bool IsMenuShown() const { return m_MenuShown != 0; }
    // Set once the cloud import question has been asked in this run; never cleared.
    static bool& CloudImportAsked() {
        static bool asked = false;
        return asked;
    }
    // Where a title shot off the map looks instead, kept over the shot's frames, and whether
    // that was logged: once a front end, not once a process.
    struct ShotClamp {
        int m_X = -1, m_Y = -1;
        bool m_Logged = false;
    };

protected:
    int m_PendingAction = FRONT_END_NONE;
    char m_PendingFileName[FILE_NAME_BYTES] = {};
    int m_PendingLocation = 0;
    float m_SequenceTimer = 0.0f;
    float m_IdleTimer = 0.0f;
    MthVector2 m_LastPointer{-1.0f, -1.0f};  // the engine's pointer at the last update
    uint8_t m_MenuShown = 0;
    uint8_t m_FollowPhase = 0;
    float m_FollowTimeLeft = 0.0f;
    uint8_t m_FirstFrameDone = 0;
    uint8_t m_WakePress = 0;    // the press that woke the faded menu is still the current one
    uint32_t m_Updates = 0;     // updates so far
    uint32_t m_WakeUpdate = 0;  // the update the waking press came before, or its touch was last down
    HudLayout* m_MainMenu = nullptr;
    ShotClamp m_ShotClamp;

private:
    void Queue(int action, const char* fileName, int location);
    void HandOver();
    void UpdateTitleCamera(float dt);
    void ShowFixedShot();
    void FollowRandomRide(int zoom);
    void AskCloudImport();
    // A touch or button press: wakes the menu; one on the faded menu is only that.
    void OnPress();
    static void OnTitleTrackStarted(void* context) { static_cast<HudFrontend*>(context)->ResetTitleSequence(); }
};
