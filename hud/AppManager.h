#pragma once
// The application: the one application-level external object, made by the platform layer right
// after the engine and kept for the whole run. It makes the game session, the game's way to the
// HUD and HudManager, then the game; it holds the engine's System and GfxContext roles, sits in
// the update list and in world layer 0's draw list. Each frame it advances the session, steers
// the gamepad's virtual pointer, answers the session's status (the start-up dispatch into the
// front end or a quick-resume dump) and updates the HUD; in the world pass it has the park
// drawn. It hears the application's life cycle. One instance, published in g_AppManager.
// Main thread only.

#include <cstdint>

#include "engine/Mth.h"
#include "hud/IExternalObject.h"

class HudManager;
struct QuickResumeRecord;

// The game language code the session is created with, from the engine's system language
// index: 2 (English, US) 1, 3 (English, UK) 0, 4 (French) 2, 5 (Italian) 5, 6 (German) 3,
// 7 (Spanish) 4; any other 255.
int app_game_language(int systemLanguage);

// The gamepad's virtual pointer: the stick's recent steps, weighted by age, move the engine's
// pointer, with a response that ramps up over the first 0.2 s past the dead zone.
class AppPointerSmoother {
public:
    static constexpr int SAMPLES = 12;
    static constexpr float SAMPLE_LIFE = 0.15f;  // seconds a step keeps weight
    static constexpr float DEAD_ZONE = 0.35f;    // of the response curve
    static constexpr float RAMP_SECONDS = 0.2f;
    static constexpr float GAIN = 2000.0f;
    // The input's flags: no ramp, its timer reset; no ramp, its timer full.
    static constexpr uint32_t FLAG_NO_RAMP = 1u << 1;
    static constexpr uint32_t FLAG_FULL_RAMP = 1u << 2;

    struct Sample {
        float m_Dx = 0.0f, m_Dy = 0.0f;  // screen units
        float m_Age = 0.0f;              // seconds
    };

    // One frame: the stick (x, y) and whether it moves the pointer now (active, not blocked,
    // with a pointer device or the magnifier open). The first frame fills the ring with the
    // stick's values, already spent. Answers the pointer's move, screen units.
    MthVector2 Step(float dt, bool moving, float x, float y, uint32_t inputFlags);
    // The number of weighted samples the last moving step averaged (at least 1).
    int GetLastCount() const { return m_LastCount; }
    float GetBoost() const { return m_Boost; }

private:
    Sample m_Ring[SAMPLES];
    int m_Index = 0;
    float m_Boost = 0.0f;
    bool m_Made = false;
    int m_LastCount = 0;
};

class AppManager : public IExternalObject {
public:
    // Cloud on; published; the session made; the game's way to the HUD made; the GUI text scale
    // 0.5; HudManager made; the game created in the system's language; then the GfxContext and
    // System roles and the update and world-layer-0 lists.
    AppManager();
    // Leaves the lists, gives up its roles, deletes HudManager and clears the global pointer.
    // The session stays (its owner destroys it after).
    ~AppManager() override;

    // ---- Life cycle (the platform's notifications) ---------------------------------------------
    // The session may start a quick-dump save (of the game as the player left it), then a
    // running game and the sound pause.
    void OnWillResignActive();
    // The sound stops and the engine pauses.
    void OnDidEnterBackground();
    // The sound comes back (and new imports are looked for), the engine resumes when it was
    // paused, the game unpauses when it was paused on the way out (a player's pause stays).
    void OnWillEnterForeground();
    // As OnWillEnterForeground, then the session's renderer resources come back. The launch
    // calls it once after making the application manager.
    void OnDidBecomeActive();
    // A document from another application was copied in.
    void ImportOpenedFiles();
    // Full-screen pages switch the park's drawing off.
    void SetWorldDrawEnabled(bool enabled) { m_WorldDrawEnabled = enabled ? 1 : 0; }
    bool IsWorldDrawEnabled() const { return m_WorldDrawEnabled != 0; }
    HudManager* GetHudManager() const { return m_HudManager; }
    const AppPointerSmoother& GetPointerSmoother() const { return m_Pointer; }

    // ---- The engine's calls --------------------------------------------------------------------
    // The session's frame, the gamepad pointer, the status (2: the start-up dispatch; 9 to 23:
    // HudManager::OnSessionStatus), then the HUD.
    bool Update(float dt) override;
    // The park when world drawing is on, then the world overlays in any case.
    void Draw(int worldLayer) override;
    // True for the codes 4 and 8 only.
    bool IsHandledCode(int code) override;
    void* GetGameInterface() override;
    void EnsureRendererActive() override;
    void OnAppActivated() override;
    void OnAppDeactivated() override;
    void OnEmailResult(int failed) override;
    void OnImageSaved(int result) override;
    // The view laid out: at a new screen size the HUD lays itself out again and the park view
    // takes the new size.
    void OnViewLayoutChanged(int value) override;

    // HudManager's update; a finished one is deleted.
    void UpdateHud(float dt);
    // The request for a resume record's kind: 0 the front end (or the built default park when
    // the title park file is absent), 1 a scenario, 2 a park file, 3 and 4 a park from a quick
    // dump, 5 and 6 the scenario editor, 7 and 8 the track designer (the dumps with the resuming
    // text); any other kind logs "Unknown startup state" and requests nothing. A name without
    // its end within the record is refused with a line, and the front end starts instead.
    // False when the front end has no park to show (neither the title park file nor the
    // built one).
    static bool StartResumed(const QuickResumeRecord& resume);
    // The start-up found no park for the front end: nothing can be played.
    // No park to show: neither the title park nor the park built in code in its place.
    bool TitleParkFailed() const;
    // How the start-up goes, set before it: with `playBuiltPark` the built default park is
    // played (a HudGame as for a park resume) instead of the resume record's mode, until the
    // front end starts parks; with `mouseUI` the touch-screen option is off for the run (put
    // back when the manager goes).
    void SetStartOptions(bool playBuiltPark, bool mouseUI) {
        m_PlayBuiltPark = playBuiltPark ? 1 : 0;
        m_MouseUIForRun = mouseUI ? 1 : 0;
    }

private:
    void StartUp();
    // The built default park played, the HUD's mode object a HudGame; false when it cannot be built.
    bool StartBuiltPark();
    void StepPointer(float dt);

    HudManager* m_HudManager = nullptr;
    uint8_t m_WorldDrawEnabled = 1;
    uint8_t m_StartUpDone = 0;      // the dispatch ran for this initialisation
    uint8_t m_EnginePaused = 0;     // this manager paused the engine
    uint8_t m_GamePaused = 0;       // this manager paused the game, which the player left running
    uint8_t m_PlayingReported = 0;  // the first play status was logged
    uint8_t m_FailureReported = 0;
    uint8_t m_TitleParkFailed = 0;
    uint8_t m_PlayBuiltPark = 0;
    uint8_t m_MouseUIForRun = 0;
    uint8_t m_TouchScreenWasOn = 0;  // the option before the run turned it off
    long m_Frames = 0;
    AppPointerSmoother m_Pointer;
};

inline AppManager* g_AppManager = nullptr;
