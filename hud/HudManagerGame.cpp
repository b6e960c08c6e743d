// HudManager's face to the game: the session's status each frame, the mode switches the screens
// ask for, the game events of a finished load or save, and the requests game code makes through
// the HUD bridge.
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "game/core/locator_types.h"
#include "hud/Hud3DView.h"
#include "hud/HudCloudManager.h"
#include "hud/HudEditor.h"
#include "hud/HudEventManager.h"
#include "hud/HudFrontend.h"
#include "hud/HudGame.h"
#include "hud/HudImportFile.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudMessage.h"
#include "hud/HudResourceManager.h"
#include "hud/HudSocialManager.h"
#include "hud/HudText.h"
#include "hud/HudTutorialManager.h"
#include "hud/screens/info/InfoWindowCommon.h"

namespace {

constexpr int INFO_CATEGORY = 1;
constexpr int NOTIFY_OBJECT_REMOVED = 4;
constexpr int PARK_WINDOW_TAB = 5;
constexpr int PARK_WINDOW_ANIM_SLID = 7;
// Design units: OpenParkWindow multiplies this by the UI scale before adding it to the vertical
// screen centre.
constexpr float PARK_WINDOW_DROP = 80.0f;
constexpr int LOAD_ERROR_TEXT_BYTES = 512;
// A save finished in the editor whose quit does not wait for it.
constexpr uint8_t STATUS_EDITOR_SAVE_DONE = 22;
constexpr float SAVED_NOTICE_SECONDS = 2.5f;

// The fixed screens a refresh code names; 13 is the two finance screens.
struct FixedRefresh {
    // A 0 in m_Types marks an unused slot, so a code that names one screen fills the second entry
    // with 0 and RefreshWindow skips it.
    int32_t m_Code;
    int m_Types[2];
};
constexpr FixedRefresh FIXED_REFRESHES[] = {
    {9, {LAYOUT_INFO_PARK, 0}},
    {10, {LAYOUT_RIDE_SELECTOR, 0}},
    {11, {LAYOUT_MESSAGE_RECENT, 0}},
    {12, {LAYOUT_SCENERY_SELECTOR, 0}},
    {13, {LAYOUT_FINANCE, LAYOUT_FINANCE_CAMPAIGN}},
};

// Leaves either the whole text or an empty string in out, always terminated. With a capacity of 8,
// a text of 7 characters is copied with its terminator, while one of 8 characters gives "".
void copy_bounded(const char* text, char* out, size_t capacity) {
    if (out == nullptr || capacity == 0)
        return;
    // Written before the text is looked at, so a null or oversized text still leaves a valid
    // string for the caller.
    out[0] = '\0';
    if (text == nullptr)
        return;
    const size_t length = std::strlen(text);
    if (length >= capacity)
        return;  // a text that does not fit is left out rather than cut mid-character
    std::memcpy(out, text, length + 1);
}

bool is_load_request(int kind) {
    return kind == GAME_STATUS_LOADING || kind == GAME_STATUS_LOADING_SAVED_GAME ||
           kind == GAME_STATUS_LOADING_INTO_EDITOR;
}

bool is_save_request(int kind) { return kind == GAME_STATUS_SAVING_SCENARIO || kind == GAME_STATUS_SAVING_GAME; }

// Null whenever there is no session, so callers test this one pointer instead of testing the
// session first.
GameInterface* game_interface() { return g_GameSession != nullptr ? g_GameSession->GetGameInterface() : nullptr; }

// The player sees that the save worked: a notice naming the file as the lists show it (no
// folder, no extension).
void show_saved_notice(HudManager& hud) {
    const GameInterface* game = game_interface();
    const char* file = game != nullptr ? game->GetFileName() : "";
    // The folder goes first, so that the search for the extension below cannot stop at a dot
    // inside a folder name.
    if (const char* slash = std::strrchr(file, '/'))
        file = slash + 1;
    // The last dot ends the shown name: "saves/My.Park.ext" becomes "My.Park.ext" above, and the
    // length then covers "My.Park". The name itself is not changed; the length is passed to the
    // format as its precision. A name that is empty or starts with its only dot has length 0 and
    // gets the notice without a name.
    const char* dot = std::strrchr(file, '.');
    const int length = int(dot != nullptr ? dot - file : std::strlen(file));
    char text[GAME_INTERFACE_FILE_NAME_BYTES + 64];
    if (length > 0)
        std::snprintf(text, sizeof text, "%s\n\"%.*s\"", hud_text("HUD_LOADSAVE_FILE_SAVED_ON"), length, file);
    else
        std::snprintf(text, sizeof text, "%s", hud_text("HUD_LOADSAVE_FILE_SAVED_ON"));
    hud.ShowNotice(text, SAVED_NOTICE_SECONDS);
}

// A request the game has not taken up yet: the status still shows the mode it leaves.
bool mode_change_pending() {
    const GameInterface* game = game_interface();
    // Without a game nothing counts as pending, so the failure handling in OnSessionStatus is not
    // held back.
    return game != nullptr && game->GetRequestedMode() != game->GetCurrentMode();
}

// The session cuts a longer file name, which would name another file.
bool file_name_fits(const char* name) {
    // The name needs its terminator within the first GAME_INTERFACE_FILE_NAME_BYTES bytes, so the
    // longest accepted name is one character shorter than that. Null is refused too.
    return name != nullptr && std::memchr(name, '\0', GAME_INTERFACE_FILE_NAME_BYTES) != nullptr;
}

// Falls back to 1.0 without an engine, so positions computed from it stay usable.
float ui_scale() {
    HelixEngine* e = HelixEngine::GetInstance();
    return e != nullptr ? e->GetConfig().m_UIScale : 1.0f;
}

}  // namespace

// ---- The session's status -----------------------------------------------------------------------------

void HudManager::OnSessionStatus() {
    // Sorts the status into three groups: an idle session gets the HUD object its resume kind asks
    // for, a finished load or save goes straight to its handler, and the remaining kinds are
    // tested for failure further down.
    if (g_GameSession == nullptr)
        return;
    const GameStatusRecord& status = g_GameSession->GetStatus();
    const int kind = status.m_Kind;
    switch (kind) {
    case GAME_STATUS_IDLE: {
        m_HudStarted = 1;
        // Whatever mode object is left goes before a new one is made, so two modes' HUD objects do
        // not exist side by side.
        DeleteModeObjects();
        const int32_t resume = g_GameSession->GetResumeRecord().m_Kind;
        // The resume kind picks the HUD object: 1 to 4 a park, 5 to 8 the editor, 0 the front end.
        // For example, 6 creates the editor HUD, while 9 or a negative kind creates nothing and is
        // only logged.
        if (resume >= 1 && resume <= 4) {
            CreateHudGame();
            engine_log("HUD started: a park (resume kind %d)", int(resume));
        } else if (resume >= 5 && resume <= 8) {
            CreateHudEditor();
            engine_log("HUD started: the editor (resume kind %d)", int(resume));
        } else if (resume == 0) {
            CreateHudFrontend();
            engine_log("HUD started: the front end");
        } else {
            engine_log("Unknown startup state");
        }
        return;
    }
    case GAME_STATUS_LOAD_DONE: OnLoadFinished(); return;
    case GAME_STATUS_SAVE_DONE: OnSaveFinished(true); return;
    case STATUS_EDITOR_SAVE_DONE: OnSaveFinished(false); return;
    default: break;
    }
    // A failure is acted on once: what it asks for stays pending until the game's next update.
    const bool failedLoad = kind == GAME_STATUS_LOAD_FAILED || kind == GAME_STATUS_SAVED_GAME_LOAD_FAILED ||
                            (is_load_request(kind) && status.m_ErrorCode != GAME_ERROR_NONE);
    // A save has no failed status kind of its own here: it fails by keeping its saving kind while
    // an error code is set. A load can fail that way as well as through the two kinds tested
    // above.
    const bool failedSave = is_save_request(kind) && status.m_ErrorCode != GAME_ERROR_NONE;
    if (!failedLoad && !failedSave && kind != GAME_STATUS_DUMP_LOAD_FAILED)
        return;
    // This status is looked at every frame, and the handlers below delete HUD objects, start loads
    // and open dialogs. Without this test one failure could set all of that off again on the next
    // frame.
    if (mode_change_pending())
        return;
    if (kind == GAME_STATUS_DUMP_LOAD_FAILED)
        OnQuickResumeFailed();
    else if (failedSave)
        OnSaveFailed(status);
    else
        OnLoadFailed(status);
}

void HudManager::OnLoadFinished() {
    // A pending error means OnLoadFailed deleted the mode objects and sent the session to the
    // front end. That load has now finished, so the front end's HUD is made here and the stored
    // error can be shown on it. This comes before the event is pushed, because OnGameEvent opens
    // the main menu only if the front end HUD exists.
    if (m_LoadError.m_Pending != 0) {
        CreateHudFrontend();
        ShowLoadError();
    }
    if (m_EventManager != nullptr)
        m_EventManager->PushGameEvent(HUD_EVENT_GAME_LOAD_FINISHED);
    m_LoadError.m_Pending = 0;
    m_FrontEndFallbackTried = 0;
    if (m_HudEditor != nullptr)
        m_HudEditor->ClearFinishedLoad();
    ResetToolState();
}

// editorQuit is true for the ordinary finished save and false for STATUS_EDITOR_SAVE_DONE. Only
// with true does the editor, if there is one, go on with a quit that waited for the save.
void HudManager::OnSaveFinished(bool editorQuit) {
    if (m_LayoutManager != nullptr)
        m_LayoutManager->SetInputEnabledAll(true);
    show_saved_notice(*this);
    if (m_EventManager != nullptr)
        m_EventManager->PushGameEvent(HUD_EVENT_GAME_SAVE_FINISHED);
    if (editorQuit && m_HudEditor != nullptr)
        m_HudEditor->ContinueQuitAfterSave();
}

// Works from the stored copy of the error, since by the time it is shown the session has moved on
// to another load. An empty object name is passed as null.
void HudManager::ShowLoadError() {
    char text[LOAD_ERROR_TEXT_BYTES];
    load_save_error_text(text, sizeof text, m_LoadError.m_Code, m_LoadError.m_SecondCode, m_LoadError.m_ThirdCode,
                         m_LoadError.m_ObjectName[0] != '\0' ? m_LoadError.m_ObjectName : nullptr);
    ShowDialog(text);
}

// Looks at the current mode, not the requested one: it tells whether the load now running, and
// perhaps failing, is the front end's own.
bool HudManager::IsFrontEndLoading() const {
    const GameInterface* game = game_interface();
    return game != nullptr && game->GetCurrentMode() == GAME_MODE_LOAD_FRONT_END;
}

void HudManager::OnLoadFailed(const GameStatusRecord& status) {
    // The front end failing again would start it again for good.
    if (IsFrontEndLoading()) {
        // Returning here leaves m_LoadError alone. If a player's park failed first and the front
        // end failed after it, the stored error is still the park's, and that is the one
        // FallBackToBuiltPark shows.
        FallBackToBuiltPark(status.m_ErrorCode);
        return;
    }
    // The error is stored rather than shown at once, because the HUD is torn down below.
    // OnLoadFinished shows it when the front end is up, or FallBackToBuiltPark does if the front
    // end fails as well.
    m_LoadError.m_Pending = 1;
    m_LoadError.m_Code = status.m_ErrorCode;
    // The status record carries no further codes; the texts of these errors use none.
    m_LoadError.m_SecondCode = 0;
    m_LoadError.m_ThirdCode = 0;
    m_LoadError.m_ObjectName[0] = '\0';
    // The name in the record may fill its array without a terminator, so the search is bounded by
    // the array size. With no terminator the length equals the whole array.
    const void* end = std::memchr(status.m_FailedObjectName, '\0', sizeof status.m_FailedObjectName);
    const size_t length = end != nullptr ? size_t(static_cast<const char*>(end) - status.m_FailedObjectName)
                                         : sizeof status.m_FailedObjectName;
    // Strictly less, because length + 1 bytes are copied to include the terminator. If the name
    // does not fit, the destination keeps the empty string set above.
    if (length < sizeof m_LoadError.m_ObjectName)
        std::memcpy(m_LoadError.m_ObjectName, status.m_FailedObjectName, length + 1);
    else
        engine_log("HudManager: the failed load's object name does not fit; the error is shown without it");
    engine_log("HudManager: load failed (status %d, error %d); back to the front end", int(status.m_Kind),
               int(status.m_ErrorCode));
    DeleteModeObjects();
    g_GameSession->StartFrontEnd();
}

void HudManager::FallBackToBuiltPark(int32_t error) {
    // One try per front end start: further failures return here at once instead of rebuilding the
    // park. The flag is cleared by a finished load and by the mode switches.
    if (m_FrontEndFallbackTried != 0)
        return;
    m_FrontEndFallbackTried = 1;
    engine_log("HudManager: the front end's park did not load (error %d); the default park stands in", int(error));
    DeleteModeObjects();
    // The front end's HUD is made before the stored error is shown, and the error is cleared only
    // after the dialog has read it.
    CreateHudFrontend();
    if (m_LoadError.m_Pending != 0)
        ShowLoadError();
    m_LoadError.m_Pending = 0;
    ResetToolState();
    GameInterface* game = game_interface();
    // The game is tested first, so no park is built when there is nothing to hand it to. On
    // failure the front end HUD stays, m_FrontEndParkFailed is set and no finished event is
    // pushed.
    if (game == nullptr || !GameSession::BuildDefaultPark()) {
        engine_log("The default park could not be built; the session stays idle");
        m_FrontEndParkFailed = 1;
        return;
    }
    game->RequestBuiltTitlePark();
    // As a finished load: the overlay goes and input comes back.
    if (m_EventManager != nullptr)
        m_EventManager->PushGameEvent(HUD_EVENT_GAME_LOAD_FINISHED);
}

void HudManager::OnQuickResumeFailed() {
    // An error stored by an earlier load is dropped, so that it does not appear when the load
    // started below finishes.
    m_LoadError.m_Pending = 0;
    DeleteModeObjects();
    // The session picks what to resume next. Two neighbouring kinds, QUICK_RESUME_PARK and the one
    // after it, lead to a park file; any other kind leads to the front end.
    const QuickResumeRecord& next = g_GameSession->ResumeQuickSave();
    // The next mode's HUD object is made here: nothing after this load would make it.
    if (next.m_Kind == QUICK_RESUME_PARK || next.m_Kind == QUICK_RESUME_PARK + 1) {
        engine_log("HudManager: the dump did not load; resuming \"%s\"", next.m_Name);
        // Set before the load is started, so the resource manager already knows whether this is a
        // resume. The other branch clears it in the same place.
        if (m_ResourceManager != nullptr)
            m_ResourceManager->SetResuming(true);
        g_GameSession->LoadParkFile(next.m_Name, next.m_Found);
        CreateHudGame();
    } else {
        engine_log("HudManager: the dump did not load and no other can be resumed; the front end starts");
        if (m_ResourceManager != nullptr)
            m_ResourceManager->SetResuming(false);
        g_GameSession->StartFrontEnd();
        CreateHudFrontend();
    }
}

void HudManager::OnSaveFailed(const GameStatusRecord& status) {
    engine_log("HudManager: save failed (status %d, error %d); play goes on", int(status.m_Kind),
               int(status.m_ErrorCode));
    // Input comes back here because a failed save does not pass through OnSaveFinished, which does
    // this for a save that worked.
    if (m_LayoutManager != nullptr)
        m_LayoutManager->SetInputEnabledAll(true);
    // Back to the mode the save was made from, as after a save that worked.
    if (GameInterface* game = game_interface())
        game->FinishLoad();
    // The resource manager gets the save-finished event directly. Nothing is pushed to the event
    // manager, so the saved notice and the editor's quit after a save stay out of this path.
    if (m_ResourceManager != nullptr)
        m_ResourceManager->OnGameEvent(HUD_EVENT_GAME_SAVE_FINISHED);
    if (m_HudEditor != nullptr)
        m_HudEditor->OnSaveFailed();
    char text[LOAD_ERROR_TEXT_BYTES];
    load_save_error_text(text, sizeof text, status.m_ErrorCode, 0, 0, nullptr);
    ShowDialog(text);
}

// FinishLoad is called for both finished events, a save as well as a load. The menu, the bars and
// the input are touched only after a load, while the resource manager is told of every id,
// including those not handled here.
void HudManager::OnGameEvent(int id) {
    if (id == HUD_EVENT_GAME_SAVE_FINISHED || id == HUD_EVENT_GAME_LOAD_FINISHED) {
        if (g_GameSession != nullptr)
            g_GameSession->FinishLoad();
    }
    if (id == HUD_EVENT_GAME_LOAD_FINISHED) {
        // The front end and the park are alternatives: the front end opens its main menu and
        // begins the import, a park has its started mark cleared. With the editor's HUD neither
        // branch runs.
        if (m_HudFrontend != nullptr) {
            m_HudFrontend->OpenMainMenu();
            if (m_ImportFile != nullptr)
                m_ImportFile->BeginImport();
        } else if (m_HudGame != nullptr) {
            m_HudGame->ClearStarted();  // its next update opens the bars again
        }
        if (m_LayoutManager != nullptr)
            m_LayoutManager->SetInputEnabledAll(true);
    }
    if (m_ResourceManager != nullptr)
        m_ResourceManager->OnGameEvent(id);
}

// ---- Mode switches ------------------------------------------------------------------------------------

void HudManager::ShowSwitchLoadingScreen(bool allowHint) {
    if (m_ResourceManager != nullptr)
        m_ResourceManager->ShowLoadingScreen(allowHint, false);
}

void HudManager::OnReturnToFrontend() {
    if (g_GameSession == nullptr)
        return;
    // Each deliberate mode switch clears this, so the fallback to the built park is available
    // again for the load that follows.
    m_FrontEndFallbackTried = 0;
    ShowSwitchLoadingScreen(true);
    g_GameSession->StartFrontEnd();
    // Only a park or editor HUD is replaced. If neither exists, the session still restarts the
    // front end, but no second front end HUD is created.
    if (m_HudGame != nullptr)
        DeleteModeObject(m_HudGame);
    else if (m_HudEditor != nullptr)
        DeleteModeObject(m_HudEditor);
    else
        return;
    CreateHudFrontend();
}

// Differs from OnResumeGame in two points: it starts the file as a scenario instead of loading it
// as a park file, and it sets m_ShowParkWindowAfterLoad where resuming clears it.
void HudManager::OnLoadGame(const char* name, int location) {
    if (!BeginParkLoad(name))
        return;
    m_ShowParkWindowAfterLoad = 1;
    ShowSwitchLoadingScreen(true);
    g_GameSession->StartScenario(name, location);
    EnterPark();
}

void HudManager::OnResumeGame(const char* name, int location) {
    if (!BeginParkLoad(name))
        return;
    m_ShowParkWindowAfterLoad = 0;
    ShowSwitchLoadingScreen(true);
    g_GameSession->LoadParkFile(name, location);
    EnterPark();
}

// Must come first in a park load: on false nothing has changed yet, so the caller can return with
// the current mode and its HUD intact.
bool HudManager::BeginParkLoad(const char* name) {
    if (g_GameSession == nullptr)
        return false;
    if (!file_name_fits(name)) {
        engine_log("HudManager: a park file name too long for the session is refused");
        return false;
    }
    m_FrontEndFallbackTried = 0;
    return true;
}

// From the front end the HUD object is swapped for a park's. From a park the existing object is
// kept and only its pending action is dropped, so loading one park from another does not rebuild
// it.
void HudManager::EnterPark() {
    if (m_HudFrontend != nullptr) {
        DeleteModeObject(m_HudFrontend);
        CreateHudGame();
    } else if (m_HudGame != nullptr) {
        m_HudGame->ClearPendingAction();
    }
}

// The start argument is a member function of GameSession, called on the current session. The four
// methods below share this path and differ only in that function and in whether a hint is allowed
// on the loading screen.
void HudManager::SwitchToEditor(void (GameSession::*start)(), bool allowHint) {
    if (g_GameSession == nullptr)
        return;
    (g_GameSession->*start)();
    ShowSwitchLoadingScreen(allowHint);
    m_FrontEndFallbackTried = 0;
    // The editor's HUD is created only when coming from the front end. Otherwise the session and
    // the loading screen have been switched and the HUD object stays as it is.
    if (m_HudFrontend == nullptr)
        return;
    DeleteModeObject(m_HudFrontend);
    CreateHudEditor();
}

void HudManager::OnStartScenarioEditor() { SwitchToEditor(&GameSession::StartScenarioEditor, true); }
void HudManager::OnStartTrackDesigner() { SwitchToEditor(&GameSession::StartTrackDesigner, true); }
void HudManager::OnStartWorkspaceMode6() { SwitchToEditor(&GameSession::StartWorkspaceMode6, true); }
void HudManager::OnStartWorkspaceMode7() { SwitchToEditor(&GameSession::StartWorkspaceMode7, false); }

void HudManager::OpenBannerWindow(const Locator& locator) {
    if (m_LayoutManager != nullptr)
        m_LayoutManager->OpenInfoLayout(LAYOUT_INFO_BANNER, locator, true);
}

void HudManager::OpenSignWindow(const Locator& locator) {
    if (m_LayoutManager != nullptr)
        m_LayoutManager->OpenInfoLayout(LAYOUT_INFO_SIGN, locator, true);
}

void HudManager::ResetImport() {
    if (m_ImportFile != nullptr)
        m_ImportFile->Reset();
}

void HudManager::SkipImport() {
    if (m_ImportFile != nullptr)
        m_ImportFile->SkipToEnd();
}

// ---- Bridge -------------------------------------------------------------------------------------------

void HudManager::FormatMoney(int32_t value, bool decimals, char* out, size_t capacity) {
    if (out == nullptr || capacity == 0)
        return;
    if (decimals)
        format_money(out, capacity, value);
    else
        format_money_whole(out, capacity, value);
}

void HudManager::FormatLength(uint16_t length, char* out, size_t capacity) {
    if (out != nullptr && capacity != 0)
        format_length(out, capacity, length);
}

// Shows the loading screen with the second flag set, which ShowSwitchLoadingScreen leaves false,
// and marks the resource manager as resuming.
void HudManager::BeginEditorSwitch() {
    if (m_ResourceManager == nullptr)
        return;
    m_ResourceManager->ShowLoadingScreen(false, true);
    m_ResourceManager->SetResuming(true);
}

// Returns whether one more info window may open, closing the oldest if the limit is reached. The
// layout manager must exist, which both callers check beforehand.
bool HudManager::MakeRoomForInfoWindow() {
    auto open_windows = [this] {
        int count = 0;
        for (int slot = 0; slot < HudLayoutManager::LAYOUT_SLOTS; ++slot) {
            const HudLayout* layout = m_LayoutManager->GetLayout(slot);
            // A window that is finished but still holds its slot does not count, so a closing
            // window does not use up the limit.
            count += layout != nullptr && layout->GetCategory() == INFO_CATEGORY && !layout->IsFinished();
        }
        return count;
    };
    if (open_windows() < HudLayoutManager::MAX_INFO_WINDOWS)
        return true;
    m_LayoutManager->CloseOldestInfoLayout();
    // Counted again rather than assumed: if the closed window is not yet finished, or there were
    // more than the limit, the answer is still false and the caller opens nothing.
    return open_windows() < HudLayoutManager::MAX_INFO_WINDOWS;
}

void HudManager::OpenRideWindowForRide(int ride, int tab, bool showView) {
    // Negative rides are stopped here because the index is cast to unsigned below, where -1 would
    // become 4294967295.
    if (g_GameSession == nullptr || m_LayoutManager == nullptr || ride < 0)
        return;
    g_GameSession->SetGameSpeed(0);
    const PickResult& pick = g_GameSession->LocatorFromTypeAndIndex(LOCATOR_INFO_RIDE, uint32_t(ride));
    if (pick.m_HitType == LOCATOR_HIT_NONE)
        return;
    // The pick is a reference to a record the session returns, so the locator is copied and stays
    // the same whatever later calls do to that record.
    const Locator locator = pick.m_Locator;
    const uint64_t subject = info_locator_subject(locator);
    HudLayout* window = m_LayoutManager->FindLayoutByCategoryAndSubject(INFO_CATEGORY, subject);
    // One window per ride: a live window is brought to the tab and highlighted, and needs no free
    // place. A finished one counts as absent, so a new window is opened.
    if (window != nullptr && !window->IsFinished()) {
        window->SelectTab(tab);
        window->Highlight();
    } else {
        if (!MakeRoomForInfoWindow())
            return;
        // The editor opens the same window without a park HUD.
        window = HudGame::OpenRideInfoForObject(locator);
        if (window == nullptr)
            return;
        window->SelectTab(tab);
    }
    // The mini view is opened first and the top one is looked up afterwards, so the sound listener
    // can follow the view just shown.
    if (showView) {
        window->ShowMiniView();
        g_GameSession->SetSoundListenerView(m_LayoutManager->FindTopMiniView());
    }
}

void HudManager::OpenParkWindow() {
    if (g_GameSession == nullptr || m_LayoutManager == nullptr)
        return;
    const PickResult& pick = g_GameSession->LocatorFromTypeAndIndex(LOCATOR_INFO_PARK, 0);
    if (pick.m_HitType == LOCATOR_HIT_NONE)
        return;
    const Locator locator = pick.m_Locator;
    // The screen centre, moved down by the scaled drop. On a 1024 by 768 screen this is (512, 464)
    // at scale 1.0 and (512, 544) at scale 2.0.
    const MthVector2 home{static_cast<float>(m_ScreenWidth) * 0.5f,
                          static_cast<float>(m_ScreenHeight) * 0.5f + PARK_WINDOW_DROP * ui_scale()};
    HudLayout* park = m_LayoutManager->FindLayout(LAYOUT_INFO_PARK);
    if (park != nullptr && !park->IsFinished()) {
        // An open window is given its new home before SlideBack is called. A new window has no
        // home set here; the pointer is placed at that point before it is opened.
        park->SetHomePosition(home);
        park->SetAnimState(PARK_WINDOW_ANIM_SLID);
        park->BringToFront();
        park->SelectTab(PARK_WINDOW_TAB);
        park->SlideBack();
        park->Highlight();
    } else {
        // Only a park has the park window.
        if (m_HudGame == nullptr || !MakeRoomForInfoWindow())
            return;
        SetPointerPosition(home);
        park = m_HudGame->OpenParkInfo(locator, 0);
        if (park == nullptr)
            return;
        park->BringToFront();
        park->SelectTab(PARK_WINDOW_TAB);
        park->Highlight();
    }
    // Runs for a reused window and a new one alike, after BringToFront has changed the order.
    m_LayoutManager->StackAllLayered();
}

void HudManager::CloseWindowsOfObject(int32_t uniqueId) {
    if (m_LayoutManager != nullptr) {
        HudLayout* window = m_LayoutManager->FindLayoutByCategoryAndSubject(INFO_CATEGORY, hud_subject_of(uniqueId));
        if (window != nullptr) {
            // Input goes off and the window is told of the removal before CloseNow, while it is
            // certain to be still there. Nothing uses the pointer after that call.
            window->SetInputEnabled(false);
            window->OnNotify(NOTIFY_OBJECT_REMOVED, "", "");
            window->CloseNow();
        }
    }
    // Done even without a layout manager or an open window. A focus of 0 means none, so it is
    // never cleared by an object whose id is 0.
    if (m_FocusUniqueId != 0 && m_FocusUniqueId == static_cast<int64_t>(uniqueId))
        ClearFocus();
}

// The query is sent to the layout as a notification and the layout itself is returned, not an
// answer. The pointer starts as a HudLayout*, so a caller has to cast it back to exactly that
// type.
void* HudManager::QueryLayout(int layoutType, int query) {
    if (m_LayoutManager == nullptr)
        return nullptr;
    HudLayout* layout = m_LayoutManager->FindLayout(layoutType);
    if (layout == nullptr)
        return nullptr;
    layout->OnNotify(query, "", "");
    return layout;
}

void HudManager::RefreshWindow(int32_t code, int32_t targeted, int32_t argument) {
    (void)argument;
    // Only untargeted requests are handled; a nonzero targeted value does nothing.
    if (targeted != 0 || m_LayoutManager == nullptr)
        return;
    // The code has two meanings: one found in the table refreshes fixed screens, any other is
    // taken as an object's unique id. So 13 refreshes both finance screens, while 57 refreshes the
    // info window of object 57, if open.
    for (const FixedRefresh& fixed : FIXED_REFRESHES) {
        if (fixed.m_Code != code)
            continue;
        for (int type : fixed.m_Types)
            if (type != 0)
                m_LayoutManager->RefreshLayoutsOfType(type);
        // Ends the search so that a fixed code is not also looked up as an object id, even if no
        // screen of its type is open.
        return;
    }
    HudLayout* window = m_LayoutManager->FindLayoutByCategoryAndSubject(INFO_CATEGORY, hud_subject_of(code));
    if (window != nullptr)
        window->Refresh();
}

void HudManager::RefreshAllLayouts() {
    if (m_LayoutManager != nullptr)
        m_LayoutManager->RefreshInfoLayouts();
}

void HudManager::RefreshLayoutsOfType(int layoutType) {
    if (m_LayoutManager != nullptr)
        m_LayoutManager->RefreshLayoutsOfType(layoutType);
}

// Called for its effect of releasing the mini views. The result is always null, so a caller cannot
// get a layout from it.
void* HudManager::GetTopLayout() {
    if (m_LayoutManager != nullptr)
        m_LayoutManager->ReleaseAllMiniViews();
    return nullptr;
}

void HudManager::ReportGroupComplete(int group) {
    if (m_SocialManager != nullptr)
        m_SocialManager->UnlockAchievement(group);
}

// 0 stands for no layout manager.
int HudManager::GetTopMiniViewId() { return m_LayoutManager != nullptr ? m_LayoutManager->GetTopMiniViewId() : 0; }

// out is emptied first, so a missing key or resource manager gives "". A text too long for the
// buffer gives "" as well, through copy_bounded.
void HudManager::GetText(const char* key, char* out, size_t capacity) {
    if (out == nullptr || capacity == 0)
        return;
    out[0] = '\0';
    if (key == nullptr || m_ResourceManager == nullptr)
        return;
    copy_bounded(m_ResourceManager->GetMLTString(key), out, capacity);
}

bool HudManager::CloudCanSync() { return m_CloudManager != nullptr && m_CloudManager->CanSync(); }

bool HudManager::CloudSaveData(const void* data, size_t length) {
    // False covers a missing manager, null data and a save the manager reports as failed; the
    // caller cannot tell these apart.
    return m_CloudManager != nullptr && data != nullptr && m_CloudManager->SaveData(data, length);
}

// Messages are shown only while a park HUD exists, and a record that arrives at another time is
// dropped, not kept for later. CloseMessage has no such condition, so a message can still be
// closed after the park HUD is gone.
void HudManager::ShowMessage(const NewsDisplayRecord& record) {
    if (m_HudGame != nullptr && g_HudMessage != nullptr)
        g_HudMessage->Show(record);
}

void HudManager::CloseMessage() {
    if (g_HudMessage != nullptr)
        g_HudMessage->Close();
}

void HudManager::ForwardTo3DView(int32_t amount, int32_t x, int32_t y, int32_t z) {
    if (g_Hud3DView != nullptr)
        g_Hud3DView->ShowFloatingInfo(0, amount, x, y, z);
}

void HudManager::NotifyRideConstructionWindow() {
    if (m_LayoutManager == nullptr)
        return;
    // Does nothing if the construction window is not open; the event is not stored for a window
    // opened later.
    if (HudLayout* window = m_LayoutManager->FindLayout(LAYOUT_RIDE_CONSTRUCTION))
        window->OnNotify(HUD_EVENT_RIDE_CONSTRUCTION, "", "");
}

void HudManager::TutorialIdle(int code) {
    if (g_HudTutorialManager != nullptr)
        g_HudTutorialManager->UpdateIdleHint(code);
}
