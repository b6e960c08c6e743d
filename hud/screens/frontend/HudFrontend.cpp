#include "hud/screens/frontend/HudFrontend.h"

#include <cstdio>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_session.h"
#include "game/core/game_session_types.h"
#include "game/core/locator_types.h"
#include "hud/HudHelp.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudResourceManager.h"
#include "hud/screens/common/ScreenCalls.h"

namespace {

constexpr int TITLE_TRACK_SHORT = 47;

struct ShotTimes {
    float m_Total;
    float m_Cut;
    float m_Phase;
};

// The shot lengths follow the title track, so the camera cuts with the music.
ShotTimes shot_times() {
    const SoundManager* sound = g_HudManager != nullptr ? g_HudManager->GetSoundManager() : nullptr;
    if (sound != nullptr && sound->GetTitleTrack() == TITLE_TRACK_SHORT)
        return {88.7f, 11.0f, 22.3f};
    return {103.0f, 10.5f, 21.7f};
}

bool title_park_running() {
    return g_GameSession != nullptr && g_GameSession->GetStatus().m_Kind == GAME_STATUS_PLAYING_FIRST;
}

bool layout_open(int type) { return g_HudLayoutManager != nullptr && g_HudLayoutManager->IsLayoutOpen(type); }

// A shot tile outside the running map would show its edge or corner, mostly empty: the shot
// looks at the station of the park's busiest ride instead (most riders and guests queuing),
// where rides and crowds are, or at the map's centre in a park without rides (logged once a
// front end), so a small title park still fills the view. The choice is made on a shot's first
// frame (`fresh`) and kept in `kept`, so the view does not jump while it lasts. True when the
// shot was moved.
bool clamp_shot_tile(int* x, int* y, bool fresh, HudFrontend::ShotClamp& kept) {
    const int n = GameSession::GetMapSize();
    if (n < 4 || (*x >= 0 && *y >= 0 && *x < n && *y < n))
        return false;
    if (!fresh && kept.m_X >= 0 && kept.m_Y >= 0 && kept.m_X < n && kept.m_Y < n) {
        *x = kept.m_X;
        *y = kept.m_Y;
        return true;
    }
    int cx = n / 2, cy = n / 2;
    if (g_GameSession != nullptr)
        g_GameSession->GetBusiestRideStation(&cx, &cy);
    kept.m_X = cx;
    kept.m_Y = cy;
    if (!kept.m_Logged) {
        kept.m_Logged = true;
        engine_log("HudFrontend: title shot tile (%d, %d) outside the %d-tile map, moved to (%d, %d)", *x, *y, n, cx,
                   cy);
    }
    *x = cx;
    *y = cy;
    return true;
}

}  // namespace

HudFrontend::HudFrontend() {
    Instance() = this;
    SoundManager::SetTitleTrackHook(&HudFrontend::OnTitleTrackStarted, this);
    screen_start_running();
}

HudFrontend::~HudFrontend() {
    if (g_GameSession != nullptr)
        g_GameSession->SetGameAudioSuppressed(false);
    if (HudLayout* menu = GetMainMenu())
        g_HudLayoutManager->CloseLayout(menu);
    m_MainMenu = nullptr;
    if (Instance() != this)
        return;
    Instance() = nullptr;
    SoundManager::SetTitleTrackHook(nullptr, nullptr);
}

HudLayout* HudFrontend::GetMainMenu() {
    if (m_MainMenu == nullptr || g_HudLayoutManager == nullptr)
        return m_MainMenu = nullptr;
    // Any slot: a menu the player left may still be fading out ahead of this one.
    for (int slot = 0; slot < HudLayoutManager::LAYOUT_SLOTS; ++slot) {
        HudLayout* layout = g_HudLayoutManager->GetLayout(slot);
        if (layout == m_MainMenu && layout->GetLayoutId() == LAYOUT_MAIN_MENU)
            return m_MainMenu;
    }
    return m_MainMenu = nullptr;
}

// ---- Screens ------------------------------------------------------------------------------------------

void HudFrontend::OpenMainMenu() {
    if (GetMainMenu() != nullptr || g_HudLayoutManager == nullptr)
        return;
    m_MainMenu = g_HudLayoutManager->OpenLayout(LAYOUT_MAIN_MENU, false);
    if (m_MainMenu == nullptr)
        return;
    m_MainMenu->PlayAnim("AlphaInAnim");
    m_MenuShown = 1;
    m_WakePress = 0;
    m_IdleTimer = 0.0f;
    HelixEngine* engine = HelixEngine::GetInstance();
    if (!CloudImportAsked() && g_GameSession != nullptr && g_GameSession->GetCloudSave() && engine != nullptr &&
        engine->CloudHasNewChanges() != 0) {
        CloudImportAsked() = true;
        AskCloudImport();
    }
}

void HudFrontend::AskCloudImport() {
    if (g_HudManager == nullptr)
        return;
    char question[1024];
    std::snprintf(question, sizeof question, "%s\n\n %s\n\n%s\n\n", hud_text("HUD_ICLOUD_TITLE"),
                  hud_text("HUD_ICLOUD_DESCRIPTION"), " ");
    g_HudManager->ShowYesNoDialog(question, "HudFrontend_iCloud_Data_Import", 0);
}

void HudFrontend::CloseFrontEndScreens() {
    if (HudLayout* menu = GetMainMenu())
        menu->CloseWithAnim("AlphaOutAnim");
    m_MainMenu = nullptr;
    if (g_HudLayoutManager == nullptr)
        return;
    for (int type : {LAYOUT_LOAD_SCENARIO_PROGRESSION, LAYOUT_LOAD_GAME, LAYOUT_EXPORT_FILE})
        g_HudLayoutManager->CloseLayoutsOfType(type);
}

void HudFrontend::OpenScenarioPicker(int scenarioSet) {
    if (g_HudLayoutManager != nullptr &&
        g_HudLayoutManager->OpenLayoutWithArg(LAYOUT_LOAD_SCENARIO_PROGRESSION, scenarioSet, false) == nullptr)
        ScreenRefused(LAYOUT_LOAD_SCENARIO_PROGRESSION);
}

void HudFrontend::OpenLoadGame() {
    if (g_HudLayoutManager != nullptr && g_HudLayoutManager->OpenLayoutWithArg(LAYOUT_LOAD_GAME, 0, false) == nullptr)
        ScreenRefused(LAYOUT_LOAD_GAME);
}

void HudFrontend::ScreenRefused(int type) {
    // The menu has already left for the screen: without it back the title park would have no
    // control at all.
    engine_log("HudFrontend: front-end screen %d could not open; the menu comes back", type);
    OpenMainMenu();
}

void HudFrontend::OpenAboutPage() {
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->OpenLayout(LAYOUT_ABOUT_PAGE, false);
}

void HudFrontend::OpenPrivacyPolicy() {
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->OpenLayout(LAYOUT_PRIVACY_POLICY, false);
}

void HudFrontend::AlphaIn() {
    m_IdleTimer = 0.0f;
    if (m_MenuShown != 0)
        return;
    m_MenuShown = 1;
    if (HudLayout* menu = GetMainMenu())
        menu->PlayAnim("AlphaInAnim");
}

void HudFrontend::OnPress() {
    // A click arrives as a touch and as a button press in the same frame: both are the one
    // press. A later press on the shown menu is the player's next choice.
    if (m_MenuShown == 0) {
        m_WakePress = 1;
        m_WakeUpdate = m_Updates;
    } else if (m_WakePress != 0 && m_WakeUpdate != m_Updates) {
        m_WakePress = 0;
    }
    AlphaIn();
}

void HudFrontend::OnTouchBegan(int index, const MthVector2& position) {
    (void)index;
    (void)position;
    OnPress();
}

void HudFrontend::OnInputPressed(int keyCode, int modifiers) {
    (void)keyCode;
    (void)modifiers;
    AlphaIn();
}

void HudFrontend::OnMouseWheel(float dx, float dy) {
    (void)dx;
    (void)dy;
    AlphaIn();
}

void HudFrontend::OnMouseButtonDown(int button) {
    (void)button;
    OnPress();
}

// ---- Requests -----------------------------------------------------------------------------------------

void HudFrontend::RequestStartScenario(const char* fileName, int location) {
    Queue(FRONT_END_START_SCENARIO, fileName, location);
}
void HudFrontend::RequestLoadGame(const char* fileName, int location) {
    Queue(FRONT_END_LOAD_SAVED_PARK, fileName, location);
}
void HudFrontend::RequestScenarioEditor() { Queue(FRONT_END_SCENARIO_EDITOR, nullptr, 0); }
void HudFrontend::RequestTrackDesigner() { Queue(FRONT_END_TRACK_DESIGNER, nullptr, 0); }
void HudFrontend::RequestExport() { Queue(FRONT_END_EXPORT, nullptr, 0); }

void HudFrontend::Queue(int action, const char* fileName, int location) {
    if (m_PendingAction != FRONT_END_NONE)
        return;
    if (action == FRONT_END_START_SCENARIO || action == FRONT_END_LOAD_SAVED_PARK) {
        // A name that does not fit would name another file: refused, not cut.
        const int n =
            std::snprintf(m_PendingFileName, sizeof m_PendingFileName, "%s", fileName != nullptr ? fileName : "");
        if (fileName == nullptr || fileName[0] == '\0' || n < 0 || n >= int(sizeof m_PendingFileName)) {
            engine_log("HudFrontend: a request without a usable file name is ignored");
            m_PendingFileName[0] = '\0';
            return;
        }
        m_PendingLocation = location;
    }
    m_PendingAction = action;
    CloseFrontEndScreens();
    screen_stop_input();
}

// ---- Update -------------------------------------------------------------------------------------------

bool HudFrontend::Update(float dt) {
    ++m_Updates;
    // The waking press is over once its release has reached the widgets: a frame after no
    // touch is down.
    if (m_WakePress != 0) {
        HelixEngine* e = HelixEngine::GetInstance();
        if (e != nullptr && e->GetTouchCount() > 0)
            m_WakeUpdate = m_Updates;
        else if (m_Updates - m_WakeUpdate > 2)
            m_WakePress = 0;
    }
    if (m_FirstFrameDone == 0 && title_park_running()) {
        m_FirstFrameDone = 1;
        g_GameSession->ReportScenarioGroupCompletion();
        if (g_HudManager != nullptr)
            g_HudManager->StartCloudOnce();
    }
    if (m_PendingAction != FRONT_END_NONE && m_PendingAction != FRONT_END_HANDED_OVER) {
        const bool menuOpen = layout_open(LAYOUT_MAIN_MENU);
        bool wait = menuOpen;
        if (m_PendingAction == FRONT_END_START_SCENARIO)
            wait = wait || layout_open(LAYOUT_LOAD_SCENARIO_PROGRESSION);
        else if (m_PendingAction == FRONT_END_LOAD_SAVED_PARK)
            wait = wait || layout_open(LAYOUT_LOAD_GAME);
        if (!wait) {
            HandOver();  // this object is deleted inside
            return false;
        }
    }
    UpdateTitleCamera(dt);
    return false;
}

void HudFrontend::HandOver() {
    const int action = m_PendingAction;
    m_PendingAction = FRONT_END_HANDED_OVER;
    HudManager* hud = g_HudManager;
    if (hud == nullptr)
        return;
    // Copies: the call deletes this object.
    char name[FILE_NAME_BYTES];
    std::snprintf(name, sizeof name, "%s", m_PendingFileName);
    const int location = m_PendingLocation;
    switch (action) {
    case FRONT_END_START_SCENARIO: hud->OnLoadGame(name, location); break;
    case FRONT_END_LOAD_SAVED_PARK: hud->OnResumeGame(name, location); break;
    case FRONT_END_SCENARIO_EDITOR: hud->OnStartScenarioEditor(); break;
    case FRONT_END_TRACK_DESIGNER: hud->OnStartTrackDesigner(); break;
    case FRONT_END_EXPORT: hud->OnStartWorkspaceMode7(); break;
    default: break;
    }
    // Only compared, never touched: a refused switch leaves this object in place, and the
    // player would face screens that take no input.
    if (Instance() != this)
        return;
    engine_log("HudFrontend: the game refused front-end action %d; the menu comes back", action);
    m_PendingAction = FRONT_END_NONE;
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->SetInputEnabledAll(true);
    OpenMainMenu();
}

void HudFrontend::UpdateTitleCamera(float dt) {
    if (!title_park_running())
        return;
    if (m_FollowPhase == 0) {
        const ShotTimes times = shot_times();
        m_FollowTimeLeft = times.m_Total;
        m_SequenceTimer += dt;
        int tx = 144, ty = 43, rotation = 2;
        if (m_SequenceTimer > times.m_Cut) {
            tx = 17;
            ty = 180;
            rotation = 0;
        }
        const bool fresh =
            m_SequenceTimer <= dt || (m_SequenceTimer > times.m_Cut && m_SequenceTimer - dt <= times.m_Cut);
        // The park's sounds fall silent over the shots, and with them the painters leave the
        // rides and the crowd out: the shots are of the land. A shot moved to the busiest
        // ride's station is of the rides, and shows them.
        const bool onRides = clamp_shot_tile(&tx, &ty, fresh, m_ShotClamp);
        g_GameSession->SetGameAudioSuppressed(!onRides);
        int x = 0, y = 0, z = 0;
        g_GameSession->GetLandInfoAt(tx, ty, &x, &y, &z);
        g_GameSession->SetViewCentre(0, x, y, z, 0);
        g_GameSession->SetViewRotation(0, rotation);
        if (m_SequenceTimer > times.m_Phase) {
            m_FollowTimeLeft -= times.m_Phase;
            m_FollowPhase = 1;
            m_SequenceTimer = 0.0f;
            FollowRandomRide(0);
        }
    } else {
        g_GameSession->SetGameAudioSuppressed(false);
        m_SequenceTimer += dt;
        if (m_SequenceTimer > FOLLOW_SWITCH_SECONDS) {
            m_SequenceTimer = 0.0f;
            FollowRandomRide(2);
        }
        m_FollowTimeLeft -= dt;
        if (m_FollowTimeLeft < 0.0f) {
            m_SequenceTimer = 0.0f;
            m_FollowPhase = 0;
        }
    }
    // A pointer that moved since the last frame is a player at the menu.
    if (HelixEngine* e = HelixEngine::GetInstance()) {
        const MthVector2 pointer = e->GetPointerPosition();
        const bool moved = pointer.x != m_LastPointer.x || pointer.y != m_LastPointer.y;
        const bool first = m_LastPointer.x == -1.0f && m_LastPointer.y == -1.0f;
        m_LastPointer = pointer;
        if (moved && !first)
            AlphaIn();
    }
    HudLayout* menu = GetMainMenu();
    if (menu == nullptr || m_MenuShown == 0 || layout_open(LAYOUT_LOAD_GAME) ||
        layout_open(LAYOUT_LOAD_SCENARIO_PROGRESSION) || layout_open(LAYOUT_OPTIONS))
        return;
    m_IdleTimer += dt;
    if (m_IdleTimer > IDLE_SECONDS) {
        m_IdleTimer = 0.0f;
        m_MenuShown = 0;
        menu->PlayAnim("AlphaOutAnim");
    }
}

void HudFrontend::FollowRandomRide(int zoom) {
    const ViewTargetRecord target = g_GameSession->PickRandomViewTarget(2);
    if (target.m_Found == 0)
        return;
    const int64_t id = g_GameSession->GetLocatorUniqueId(target.m_Locator);
    if (id == -1)
        g_GameSession->ZoomMainViewToObject(target.m_Locator, target.m_Secondary, zoom);
    else
        g_GameSession->SetViewFollowTarget(0, id, zoom);
}
