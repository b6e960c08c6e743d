#include "hud/AppManager.h"

#include <cmath>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/Gamepad.h"
#include "engine/HXPadState.h"
#include "engine/HelixEngine.h"
#include "game/core/default_park.h"
#include "game/core/game_init.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/hud_bridge.h"
#include "game/files/filer.h"
#include "gui/GUIManager.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"

namespace {

constexpr float GUI_TEXT_SCALE = 0.5f;
constexpr int GAMEPAD_ACTIONS = 76;
constexpr int GAMEPAD_MODIFIER_INPUT = 22;
constexpr uint32_t GAMEPAD_REQUIRED_STATE = 2;
constexpr int TITLE_PARK_FIXED_NAME = 5;

// Physical input → action, in this order.
constexpr int GAMEPAD_BINDINGS[][2] = {{5, 6}, {3, 7}, {14, 4}, {15, 5}, {16, 2}, {17, 3}, {3, 26}};

// The rest of a desktop controller's set (engine/HXPadState.h names the inputs): the left stick
// moves the pointer, A and X press it (the HUD's primary and secondary presses), the right stick
// snaps between controls, scrolls lists and the park; the shoulders turn the view, the right
// trigger and the right stick's press zoom; the left stick's press grabs, moves and drops a
// window; Start pauses, Back opens the options. With the left trigger (the modifier) held the
// same buttons build (their plain meanings rest meanwhile): A places, B deletes, the shoulders
// turn the piece, the pad's directions curve and slope it (and turn the footpath), the right
// trigger and the right stick's press raise and lower it, X picks a guest up and puts it down.
struct PadBinding {
    int m_Input;
    uint32_t m_Bits;
    int m_Action;
};
constexpr uint32_t HELD = PAD_STATE_HELD, PRESSED = PAD_STATE_PRESSED, RELEASED = PAD_STATE_RELEASED;
constexpr PadBinding DESKTOP_PAD_BINDINGS[] = {
    {PAD_INPUT_LEFT_STICK, HELD, 0},
    {PAD_INPUT_RIGHT_STICK, PRESSED, 1},
    {PAD_INPUT_A, HELD, 8},
    {PAD_INPUT_X, HELD, 9},
    {PAD_INPUT_RIGHT_STICK, HELD, 15},
    {PAD_INPUT_RIGHT_STICK, PRESSED, 16},
    {PAD_INPUT_RIGHT_STICK, HELD, 17},
    {PAD_INPUT_RIGHT_STICK, RELEASED, 18},
    {PAD_INPUT_LEFT_SHOULDER, PRESSED, 19},
    {PAD_INPUT_RIGHT_SHOULDER, PRESSED, 20},
    {PAD_INPUT_RIGHT_TRIGGER, PRESSED, 21},
    {PAD_INPUT_RIGHT_STICK_PRESS, PRESSED, 22},
    {PAD_INPUT_LEFT_STICK_PRESS, PRESSED, 23},
    {PAD_INPUT_LEFT_STICK_PRESS, HELD, 24},
    {PAD_INPUT_LEFT_STICK_PRESS, RELEASED, 25},
    {PAD_INPUT_START, PRESSED, 29},
    {PAD_INPUT_BACK, PRESSED, 30},
    // Building, with the modifier held.
    {PAD_INPUT_MOD_A, PRESSED, 54},
    {PAD_INPUT_MOD_B, PRESSED, 55},
    {PAD_INPUT_MOD_LEFT_SHOULDER, PRESSED, 33},
    {PAD_INPUT_MOD_RIGHT_SHOULDER, PRESSED, 34},
    {PAD_INPUT_MOD_RIGHT_TRIGGER, PRESSED, 35},
    {PAD_INPUT_MOD_RIGHT_STICK_PRESS, PRESSED, 36},
    {PAD_INPUT_MOD_LEFT, PRESSED, 46},
    {PAD_INPUT_MOD_RIGHT, PRESSED, 47},
    {PAD_INPUT_MOD_LEFT, PRESSED, 59},
    {PAD_INPUT_MOD_RIGHT, PRESSED, 60},
    {PAD_INPUT_MOD_UP, PRESSED, 48},
    {PAD_INPUT_MOD_DOWN, PRESSED, 49},
    {PAD_INPUT_MOD_UP, PRESSED, 61},
    {PAD_INPUT_MOD_DOWN, PRESSED, 62},
    {PAD_INPUT_MOD_X, PRESSED, 27},
    {PAD_INPUT_MOD_X, RELEASED, 28},
};

enum : int {
    PAD_ACTION_POINTER = 0,
    PAD_ACTION_SNAP = 1,
    PAD_ACTION_PRIMARY = 8,
    PAD_ACTION_SECONDARY = 9,
};

// A resume record's kinds as the start-up reads them.
enum : int32_t {
    RESUME_NOTHING = 0,
    RESUME_SCENARIO = 1,
    RESUME_PARK_FILE = 2,
    RESUME_PARK_DUMP_FIRST = 3,      // 3, 4
    RESUME_EDITOR_DUMP_FIRST = 5,    // 5, 6
    RESUME_DESIGNER_DUMP_FIRST = 7,  // 7, 8
};

HelixEngine* engine() { return HelixEngine::GetInstance(); }

bool blocked(const PhysicalInputInterface* input) { return input != nullptr && input->m_Flag != 0; }

void set_resuming(bool resuming) {
    if (g_HudResourceManager != nullptr)
        g_HudResourceManager->SetResuming(resuming);
}

// A built park is played without a load, so no load's end takes the start-up overlay away: it
// goes at the resource manager's next update, as after a file's load.
void drop_start_up_overlay() {
    if (g_HudResourceManager != nullptr)
        g_HudResourceManager->OnGameEvent(1);
}

// The title park file lies in its folder; otherwise the park built in code stands in, since a
// load of the missing file would leave the session loading for good. False when neither can be
// shown.
bool start_front_end(GameSession& session) {
    const char* title = file_get_fixed_name(TITLE_PARK_FIXED_NAME);
    if (title != nullptr && title[0] != '\0' && filer_exists(title, file_get_fixed_name_path(TITLE_PARK_FIXED_NAME))) {
        session.StartFrontEnd();
        return true;
    }
    engine_log("AppManager: no title park file \"%s\"; the default park is shown instead",
               title != nullptr ? title : "");
    if (g_GameInterface == nullptr || !default_park_build()) {
        engine_log("The default park could not be built; the session stays idle");
        return false;
    }
    g_GameInterface->RequestBuiltTitlePark();
    drop_start_up_overlay();
    engine_log("Default park built: %d tiles a side", DEFAULT_PARK_SIZE);
    return true;
}

}  // namespace

int app_game_language(int systemLanguage) {
    switch (systemLanguage) {
    case 2: return 1;
    case 3: return 0;
    case 4: return 2;
    case 5: return 5;
    case 6: return 3;
    case 7: return 4;
    default: return 255;
    }
}

// ---- The virtual pointer ----------------------------------------------------------------------------

MthVector2 AppPointerSmoother::Step(float dt, bool moving, float x, float y, uint32_t inputFlags) {
    if (!m_Made) {
        for (Sample& sample : m_Ring)
            sample = Sample{x, y, SAMPLE_LIFE};
        m_Made = true;
    }
    m_Index = (m_Index + 1) % SAMPLES;
    for (Sample& sample : m_Ring)
        sample.m_Age += dt;
    if (!moving) {
        m_Ring[m_Index] = Sample{};
        return MthVector2{0.0f, 0.0f};
    }
    const float m = std::sqrt(x * x + y * y);
    float c = 1.0f - std::cos(m * float(M_PI) * 0.5f);
    if (c < DEAD_ZONE) {
        m_Boost = 0.0f;
    } else if (inputFlags & FLAG_NO_RAMP) {
        m_Boost = 0.0f;
    } else if (inputFlags & FLAG_FULL_RAMP) {
        m_Boost = RAMP_SECONDS;
    } else if (m_Boost < RAMP_SECONDS) {
        m_Boost = m_Boost + dt < RAMP_SECONDS ? m_Boost + dt : RAMP_SECONDS;
        c = (c - DEAD_ZONE) * (m_Boost / RAMP_SECONDS) + DEAD_ZONE;
    }
    m_Ring[m_Index] = Sample{x * c * dt, y * c * dt, 0.0f};
    // The newest steps back to the first without weight, each weighted by its age squared,
    // averaged over the weighted ones.
    MthVector2 sum{0.0f, 0.0f};
    int count = 0;
    for (int k = 0, i = m_Index; k < SAMPLES; ++k, i = i == 0 ? SAMPLES - 1 : i - 1) {
        const Sample& sample = m_Ring[i];
        const float w = sample.m_Age <= SAMPLE_LIFE ? 1.0f - sample.m_Age / SAMPLE_LIFE : 0.0f;
        if (w <= 0.0f)
            break;
        sum.x += sample.m_Dx * w * w;
        sum.y += sample.m_Dy * w * w;
        ++count;
    }
    m_LastCount = count > 0 ? count : 1;
    return MthVector2{sum.x / float(m_LastCount) * GAIN, sum.y / float(m_LastCount) * GAIN};
}

// ---- Life cycle -------------------------------------------------------------------------------------

AppManager::AppManager() {
    HelixEngine* e = engine();
    if (e != nullptr)
        e->CloudSetEnabled(true);
    g_AppManager = this;
    GameSession* session = game_session_create();
    hud_bridge_create();
    if (e != nullptr && e->GetGUIManager() != nullptr)
        e->GetGUIManager()->SetTextScale(GUI_TEXT_SCALE);
    m_HudManager = new HudManager();
    session->CreateGame(app_game_language(e != nullptr ? e->GetSystemLanguage() : 0));
    if (e != nullptr) {
        e->SetExternalGfxContextHandler(this);
        e->SetExternalSystemHandler(this);
        e->AddExternalObject(this);
        e->AddWorldLayerExternalObject(this, 0);
    }
}

AppManager::~AppManager() {
    if (m_TouchScreenWasOn && g_GameSession != nullptr)
        g_GameSession->SetTouchScreenUI(true);
    if (HelixEngine* e = engine()) {
        e->RemoveWorldLayerExternalObject(this);
        e->RemoveExternalObject(this);
        if (e->GetExternalGfxContextHandler() == this)
            e->ClearExternalGfxContextHandler();
        if (e->GetExternalSystemHandler() == this)
            e->ClearExternalSystemHandler();
    }
    HudManager* hud = m_HudManager;
    m_HudManager = nullptr;
    delete hud;
    if (g_AppManager == this)
        g_AppManager = nullptr;
}

void AppManager::OnWillResignActive() {
    engine_log("Appmanager - OnWillResignActive");
    GameSession* session = g_GameSession;
    // The quick dump first, while the game is as the player left it: a dump taken after our own
    // pause would hold a pause the player never made, and an editor resumed from it would start paused.
    if (session != nullptr)
        session->OnWillResignActive();
    // Only a game that runs is paused here, and only that pause is undone on the way back: a
    // game the player paused stays paused.
    if (m_HudManager != nullptr && session != nullptr && !m_GamePaused && !session->IsPaused()) {
        session->SetPaused(true);
        m_GamePaused = 1;
    }
    if (m_HudManager != nullptr)
        m_HudManager->SuspendSound();
}

void AppManager::OnDidEnterBackground() {
    engine_log("Appmanager - OnDidEnterBackground");
    if (m_HudManager != nullptr)
        m_HudManager->SuspendSound();
    // Once, however often it is told: the way back resumes once.
    HelixEngine* e = engine();
    if (e != nullptr && !m_EnginePaused) {
        e->PauseAll();
        m_EnginePaused = 1;
    }
}

void AppManager::OnWillEnterForeground() {
    if (m_HudManager != nullptr)
        m_HudManager->OnEnterForeground();
    // Only a pause of ours is undone: the launch resumes an engine nobody paused.
    HelixEngine* e = engine();
    if (e != nullptr && m_EnginePaused) {
        e->ResumeAll();
        m_EnginePaused = 0;
    }
    if (m_GamePaused) {
        m_GamePaused = 0;
        if (m_HudManager != nullptr && g_GameSession != nullptr)
            g_GameSession->SetPaused(false);
    }
}

void AppManager::OnDidBecomeActive() {
    OnWillEnterForeground();
    engine_log("Appmanager - OnDidBecomeActive");
    if (m_HudManager != nullptr)
        m_HudManager->ResumeSound();
    if (g_GameSession != nullptr)
        g_GameSession->OnBecomeActive();
}

void AppManager::ImportOpenedFiles() {
    if (m_HudManager != nullptr)
        m_HudManager->BeginImportIfReady();
}

// ---- The engine's calls -----------------------------------------------------------------------------

bool AppManager::Update(float dt) {
    ++m_Frames;
    GameSession* session = g_GameSession;
    if (session != nullptr) {
        session->Update(dt);
        HelixEngine* e = engine();
        if (e != nullptr && e->HasGamepadBindings())
            StepPointer(dt);
        // A game set running again meanwhile (a new park, the front end) is no longer ours to
        // unpause: a pause the player makes after it stays.
        if (m_GamePaused && !session->IsPaused())
            m_GamePaused = 0;
        const GameStatusRecord& status = session->GetStatus();
        const int kind = status.m_Kind;
        if (kind == GAME_STATUS_IDLE) {
            // Once for each stretch of the initialised state: a start-up that requested nothing
            // (an unknown resume kind) is not dispatched again every frame.
            if (!m_StartUpDone) {
                m_StartUpDone = 1;
                engine_log("Game start-up finished after %ld frames", m_Frames);
                engine_log("Game session idle: status %d, progress %d of %d", kind, int(status.m_ProgressValue),
                           int(status.m_ProgressMax));
                StartUp();
            }
        } else {
            m_StartUpDone = 0;
            if (kind >= GAME_STATUS_FRONT_END_REQUESTED && kind <= GAME_STATUS_DUMP_LOAD_FAILED &&
                m_HudManager != nullptr)
                m_HudManager->OnSessionStatus();
        }
        if (kind >= GAME_STATUS_PLAYING_FIRST && kind <= GAME_STATUS_PLAYING_LAST && !m_PlayingReported) {
            engine_log("Game session playing: status %d after %ld frames", kind, m_Frames);
            m_PlayingReported = 1;
        }
        if (status.m_ErrorCode == GAME_ERROR_INIT_FAILURE && !m_FailureReported) {
            game_init_print_failure();  // the step and its reason, shown without --log too
            m_FailureReported = 1;
        }
    }
    UpdateHud(dt);
    return false;
}

void AppManager::UpdateHud(float dt) {
    if (m_HudManager != nullptr && m_HudManager->Update(dt)) {
        HudManager* hud = m_HudManager;
        m_HudManager = nullptr;
        delete hud;
    }
}

void AppManager::StepPointer(float dt) {
    HelixEngine* e = engine();
    const MthVector2 p = e->GetPointerPosition();
    const GamepadActionValues snap = e->GamepadGetActionValues(PAD_ACTION_SNAP);
    if (snap.m_Pressed && !blocked(snap.m_Input) && g_HudLayoutManager != nullptr)
        g_HudLayoutManager->SnapPointerInDirection(MthVector2{snap.m_X, snap.m_Y});
    const GamepadActionValues stick = e->GamepadGetActionValues(PAD_ACTION_POINTER);
    const bool magnifier = g_HudLayoutManager != nullptr && g_HudLayoutManager->IsLayoutOpen(LAYOUT_MAG);
    const bool moving = stick.m_Pressed && !blocked(stick.m_Input) && (e->HasPointerDevice() || magnifier);
    const uint32_t flags = stick.m_Input != nullptr ? stick.m_Input->m_StateBits : 0u;
    const MthVector2 move = m_Pointer.Step(dt, moving, stick.m_X, stick.m_Y, flags);
    if (moving) {
        e->SetPointerPosition(MthVector2{p.x + move.x, p.y + move.y});
        e->SetPointerMouseDriven(false);
    }
    const GamepadActionValues primary = e->GamepadGetActionValues(PAD_ACTION_PRIMARY);
    if (primary.m_Pressed && !blocked(primary.m_Input))
        e->PointerPrimaryPress(primary.m_Input);
    const GamepadActionValues secondary = e->GamepadGetActionValues(PAD_ACTION_SECONDARY);
    if (secondary.m_Pressed && !blocked(secondary.m_Input))
        e->PointerSecondaryPress(secondary.m_Input);
}

void AppManager::StartUp() {
    set_resuming(false);
    GameSession* session = g_GameSession;
    const QuickResumeRecord resume = session->ResumeQuickSave();
    engine_log("Initializing Gamepad Bindings.");
    if (HelixEngine* e = engine()) {
        e->GamepadInitBindings(GAMEPAD_ACTIONS);
        e->GamepadSetModifier(GAMEPAD_MODIFIER_INPUT);
        for (const auto& binding : GAMEPAD_BINDINGS)
            e->GamepadSetBindingUniversal(binding[0], GAMEPAD_REQUIRED_STATE, binding[1]);
        for (const PadBinding& b : DESKTOP_PAD_BINDINGS)
            e->GamepadSetBindingUniversal(b.m_Input, b.m_Bits, b.m_Action);
    }
    if (m_MouseUIForRun && session->GetTouchScreenUI()) {
        m_TouchScreenWasOn = 1;
        session->SetTouchScreenUI(false);
    }
    if (m_HudManager != nullptr) {
        m_HudManager->OnSessionStatus();
        m_HudManager->ApplyInputDeviceSettings(false);
    }
    if (m_PlayBuiltPark) {
        if (!StartBuiltPark())
            m_TitleParkFailed = 1;
        return;
    }
    if (!StartResumed(resume))
        m_TitleParkFailed = 1;
}

bool AppManager::TitleParkFailed() const {
    return m_TitleParkFailed != 0 || (m_HudManager != nullptr && m_HudManager->FrontEndParkFailed());
}

bool AppManager::StartBuiltPark() {
    if (g_GameInterface == nullptr || !default_park_build()) {
        engine_log("The default park could not be built; the session stays idle");
        return false;
    }
    if (m_HudManager != nullptr) {
        m_HudManager->DeleteModeObjects();
        m_HudManager->CreateHudGame();
    }
    g_GameInterface->RequestBuiltPark();
    drop_start_up_overlay();
    engine_log("HUD started: the built park (%d tiles a side)", DEFAULT_PARK_SIZE);
    return true;
}

bool AppManager::StartResumed(const QuickResumeRecord& resume) {
    GameSession* session = g_GameSession;
    if (session == nullptr)
        return true;
    const int32_t kind = resume.m_Kind;
    const bool named = std::memchr(resume.m_Name, '\0', sizeof resume.m_Name) != nullptr;
    if (kind >= RESUME_SCENARIO && kind <= RESUME_DESIGNER_DUMP_FIRST + 1 && !named) {
        engine_log("AppManager: the resume record's name has no end; the front end starts instead");
        return start_front_end(*session);
    }
    const int location = resume.m_Found;
    switch (kind) {
    case RESUME_NOTHING: return start_front_end(*session);
    case RESUME_SCENARIO: session->StartScenario(resume.m_Name, location); break;
    case RESUME_PARK_FILE: session->LoadParkFile(resume.m_Name, location); break;
    case RESUME_PARK_DUMP_FIRST:
    case RESUME_PARK_DUMP_FIRST + 1:
        set_resuming(true);
        session->LoadParkFile(resume.m_Name, location);
        break;
    case RESUME_EDITOR_DUMP_FIRST:
    case RESUME_EDITOR_DUMP_FIRST + 1:
        set_resuming(true);
        session->StartScenarioEditorWithFile(resume.m_Name, location);
        break;
    case RESUME_DESIGNER_DUMP_FIRST:
    case RESUME_DESIGNER_DUMP_FIRST + 1:
        set_resuming(true);
        session->StartTrackDesignerWithFile(resume.m_Name, location);
        break;
    default: engine_log("Unknown startup state"); break;
    }
    return true;
}

void AppManager::Draw(int worldLayer) {
    (void)worldLayer;
    if (m_WorldDrawEnabled && g_GameSession != nullptr)
        g_GameSession->Render();
    if (m_HudManager != nullptr)
        m_HudManager->DrawWorldOverlays();
}

bool AppManager::IsHandledCode(int code) { return code == 4 || code == 8; }

void* AppManager::GetGameInterface() { return g_GameSession != nullptr ? g_GameSession->GetGameInterface() : nullptr; }

void AppManager::EnsureRendererActive() {
    if (g_GameSession != nullptr)
        g_GameSession->EnsureRendererActive();
}

void AppManager::OnAppActivated() {
    OnDidBecomeActive();
    OnWillEnterForeground();
}

void AppManager::OnAppDeactivated() {
    OnWillResignActive();
    OnDidEnterBackground();
}

void AppManager::OnEmailResult(int failed) {
    if (m_HudManager != nullptr)
        m_HudManager->OnEmailResult(failed);
}

void AppManager::OnViewLayoutChanged(int value) {
    (void)value;
    HelixEngine* e = engine();
    if (e == nullptr || m_HudManager == nullptr)
        return;
    const int width = e->GetConfig().m_ScreenWidth, height = e->GetConfig().m_ScreenHeight;
    m_HudManager->OnScreenSizeChanged(width, height);
}

void AppManager::OnImageSaved(int result) {
    if (m_HudManager != nullptr)
        m_HudManager->OnImageSaved(result);
}
