/*
 * Runs the HUD while a park is played: the main bars, the park-view input, the construction tools,
 * the info windows and the magnifier. Update steps the owned objects, starts the HUD once the
 * session reports a played park, and carries out quit, load and resume requests after the bars
 * have closed. Touches go to the open tool first, then to the park view, and may end as a tap that
 * opens a window. The construction mode is kept by HudManager, so tools are opened and closed
 * together with it.
 */
#include "hud/HudGame.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "gui/GUIMiniView.h"
#include "gui/GUIObject.h"
#include "gui/GUITypes.h"
#include "hud/Hud3DView.h"
#include "hud/HudHelp.h"
#include "hud/HudImportFile.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudMessage.h"
#include "hud/HudPath.h"
#include "hud/HudResourceManager.h"
#include "hud/HudRide.h"
#include "hud/HudScenery.h"
#include "hud/HudText.h"
#include "hud/HudTutorialManager.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/frontend/HudPause.h"
#include "hud/screens/info/InfoWindowCommon.h"

namespace {

// The session's status kind while a park is played (mode 3).
constexpr int STATUS_PARK_PLAYED = GAME_STATUS_PLAYING_FIRST + 1;
// The screens the park HUD closes by type that have no name of their own here.
constexpr int LAYOUT_TYPE_4 = 4;
constexpr int CLOUD_QUESTION_ARGUMENT = 0;
constexpr float LONG_PRESS_SLOP = 2.0f;  // x UI scale

HelixEngine* engine() { return HelixEngine::GetInstance(); }

// Without an engine the scale counts as 1, so distances computed from it stay usable.
float ui_scale() {
    HelixEngine* e = engine();
    return e != nullptr ? e->GetConfig().m_UIScale : 1.0f;
}

int status_kind() { return g_GameSession != nullptr ? g_GameSession->GetStatus().m_Kind : 0; }

bool mouse_ui() { return g_HudManager != nullptr && g_HudManager->IsMouseUI(); }

int construction_mode() { return g_HudManager != nullptr ? g_HudManager->GetConstructionMode() : 0; }

void set_construction_mode(int mode) {
    if (g_HudManager != nullptr)
        g_HudManager->SetConstructionMode(mode);
}

void close_type(int type) {
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->CloseLayoutsOfType(type);
}

HudLayout* find_layout(int type) {
    return g_HudLayoutManager != nullptr ? g_HudLayoutManager->FindLayout(type) : nullptr;
}

// The member is set to null before the object is deleted, so code that runs during the destructor
// and looks at the member finds nothing instead of a half-destroyed object. A null member is fine,
// as deleting null does nothing.
template <typename T>
void delete_owned(T*& object) {
    T* gone = object;
    object = nullptr;
    delete gone;
}

// A pick that found something.
const PickResult* found(const PickResult& pick) { return pick.m_HitType >= 0 ? &pick : nullptr; }

// Rounds the point to the nearest pixel (10.6 becomes 11) and gives null both without a session
// and when nothing was hit, so callers need one test. A non-null result therefore also proves that
// the session exists.
const PickResult* pick_at(int view, const MthVector2& point, uint32_t mask) {
    if (g_GameSession == nullptr)
        return nullptr;
    return found(
        g_GameSession->LocateAtScreenPoint(view, int32_t(std::lround(point.x)), int32_t(std::lround(point.y)), mask));
}

// The name the cloud keeps the park's save under; false when it does not fit.
bool cloud_save_name(char* out, size_t capacity) {
    const char* base = g_GameSession != nullptr ? g_GameSession->GetScenarioFileName() : nullptr;
    if (base == nullptr || base[0] == '\0')
        return false;
    // The result is the length the full name needs, so a name that would be cut is refused: a cut
    // one could ask the cloud for a different save.
    const int n = std::snprintf(out, capacity, "%s.sv6", base);
    return n > 0 && size_t(n) < capacity;
}

// The mode switch a finished request hands to HudManager (which may delete the HudGame).
void hand_over(int action, const char* name, int location) {
    if (action == HUD_GAME_PENDING_QUIT)
        g_HudManager->OnReturnToFrontend();
    else if (action == HUD_GAME_PENDING_LOAD)
        g_HudManager->OnLoadGame(name, location);
    else
        g_HudManager->OnResumeGame(name, location);
}

}  // namespace

// ---- Life cycle -------------------------------------------------------------------------------------

HudGame::HudGame() {
    // Published before the message and tutorial objects are made, so they can already find this
    // HUD through the global.
    g_HudGame = this;
    // HudManager outlives this object, so what an earlier park left in it (tool state,
    // construction mode, game speed) is put back to its start values here.
    if (g_HudManager != nullptr) {
        g_HudManager->SetSkipNextWindowRaise(false);
        g_HudManager->ResetToolState();
        g_HudManager->SetConstructionMode(HUD_CONSTRUCTION_NONE);
        g_HudManager->ResetGameSpeed();
    }
    if (g_GameSession != nullptr)
        g_GameSession->SetGameAudioSuppressed(false);
    m_Message = new HudMessage();
    m_Tutorial = new HudTutorialManager();
    if (g_HudManager != nullptr)
        g_HudManager->SetViewDragging(false);
}

HudGame::~HudGame() {
    if (g_HudGame == this)
        g_HudGame = nullptr;
    // Comes before the park view is deleted, because closing the magnifier gives the view its
    // scroll and zoom switches back.
    CloseMagnifier();
    close_type(LAYOUT_TYPE_4);
    if (g_HudManager != nullptr)
        g_HudManager->CloseInfoWindows();
    CloseMainBarLayouts();
    delete_owned(m_ParkView);
    set_construction_mode(HUD_CONSTRUCTION_NONE);
    close_type(LAYOUT_TERRAFORM);
    delete_owned(m_Scenery);
    delete_owned(m_Ride);
    delete_owned(m_Path);
    delete_owned(m_Pause);
    delete_owned(m_Message);
    delete_owned(m_Tutorial);
}

bool HudGame::Update(float dt) {
    // An owned object that returns true from its Update has finished and is deleted here, outside
    // its own call. The pause screen and the tutorial follow the same rule.
    if (m_ParkView != nullptr && m_ParkView->Update(dt))
        delete_owned(m_ParkView);
    // Goes through CloseSceneryTool instead of a plain delete, so that the construction mode is
    // reset together with the tool.
    if (m_Scenery != nullptr && m_Scenery->UpdateQuickRemove())
        CloseSceneryTool();
    if (m_Pause != nullptr && m_Pause->Update(dt))
        delete_owned(m_Pause);
    if (m_Tutorial != nullptr && m_Tutorial->Update(dt))
        delete_owned(m_Tutorial);

    const bool played = status_kind() == STATUS_PARK_PLAYED;
    // Runs once for each start: the object may exist for some frames before the session reports
    // the park as played. A refused park switch sets m_Started back to 0 to come through here
    // again.
    if (!m_Started && played) {
        m_Started = 1;
        CreateParkViewInput();
        OpenMainBars();
        if (g_HudManager != nullptr) {
            if (HudImportFile* import = g_HudManager->GetImportFile())
                import->BeginImport();
            g_HudManager->StartCloudOnce();
        }
        LogParkView("start");
    }
    if (played && g_GameSession != nullptr && g_GameSession->HasInvalidParkData()) {
        if (g_HudManager != nullptr)
            g_HudManager->ShowDialog(hud_text("HUD_PARK_INVALID_DATA"));
        // Cleared right after the dialog, or it would open again on every frame. It is also
        // cleared when there is no HUD manager to show it.
        g_GameSession->ClearInvalidParkData();
    }

    // The time runs on while the press stays armed and the conditions are tested on each update,
    // so a press that is blocked when the time is up can still open the magnifier later. The
    // search for LAYOUT_MAG keeps it from opening a second time.
    if (m_LongPressArmed) {
        m_LongPressTime += dt;
        const bool hidden = g_HudManager != nullptr && g_HudManager->IsHudHidden();
        if (m_LongPressTime > LONG_PRESS_SECONDS && !hidden && m_TapCandidate &&
            construction_mode() == HUD_CONSTRUCTION_NONE && find_layout(LAYOUT_MAG) == nullptr)
            OpenMagnifier();
    }

    // A request waits here until the main bar and the layouts of category 1 are gone. Until then
    // each update returns early, so hovering does nothing while a switch is under way.
    if (m_Pending >= HUD_GAME_PENDING_QUIT && m_Pending <= HUD_GAME_PENDING_RESUME) {
        const bool waiting = find_layout(LAYOUT_MAIN01) != nullptr ||
                             (g_HudLayoutManager != nullptr && g_HudLayoutManager->CountLayoutsOfCategory(1) > 0);
        if (waiting || g_HudManager == nullptr)
            return false;
        const int action = m_Pending;
        g_HudManager->CloseInfoWindows();
        // Marks the request as handed over. The value is still there after the call only if the
        // switch did not run, which is how a refusal is recognised below.
        m_Pending = HUD_GAME_PENDING_SWITCH;
        // The manager deletes this object on the way back to the front end: nothing of it is used
        // after a quit. A load or resume leaves it in place and clears the action when it runs.
        hand_over(action, m_FileName, m_Location);
        // The local copy of the action is tested first: after a quit this object may be deleted,
        // and m_Pending must not be read then.
        if (action != HUD_GAME_PENDING_QUIT && m_Pending == HUD_GAME_PENDING_SWITCH) {
            // Refused (a name the session cannot hold): the park goes on with its bars and input.
            engine_log("HudGame: the park switch was refused; the park goes on");
            m_Pending = HUD_GAME_PENDING_NONE;
            // Makes the next update run the start block again, which brings back the bars and the
            // view input that Request had closed.
            m_Started = 0;
            if (g_HudLayoutManager != nullptr)
                g_HudLayoutManager->SetInputEnabledAll(true);
        }
        return false;
    }

    if (mouse_ui())
        UpdateHover(dt);
    return false;
}

void HudGame::LogParkView(const char* when) {
    GameInterface* game = g_GameSession != nullptr ? g_GameSession->GetGameInterface() : nullptr;
    // Also covers a missing session, so the session can be used below without another test.
    if (game == nullptr)
        return;
    int32_t x = 0, y = 0, z = 0;
    game->GetViewCentre(0, &x, &y, &z);
    int level = 0, step = 0;
    g_GameSession->GetViewZoom(0, &level, &step);
    engine_log("Park view at %s: centre %d %d %d, zoom %d step %d, rotation %d", when, int(x), int(y), int(z), level,
               step, g_GameSession->GetViewRotation(0));
}

// ---- Tools ------------------------------------------------------------------------------------------

void HudGame::CloseConstructionTools() {
    // Each Open method calls this first, so two tools are never open together. The mode is reset
    // before the tools are deleted, so nothing that runs during their removal sees a mode whose
    // tool is going away.
    set_construction_mode(HUD_CONSTRUCTION_NONE);
    close_type(LAYOUT_TERRAFORM);
    delete_owned(m_Scenery);
    delete_owned(m_Ride);
    delete_owned(m_Path);
    if (g_HudManager != nullptr)
        g_HudManager->ClosePopups();
    close_type(LAYOUT_SPEED_SELECTOR);
}

void HudGame::OpenTerraformTool() {
    CloseConstructionTools();
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->OpenLayout(LAYOUT_TERRAFORM, false);
    // Must follow CloseConstructionTools, which sets the mode to none. The other Open methods keep
    // the same order. Terraforming has no tool object here: its layout is the tool, so it is
    // closed by layout type.
    set_construction_mode(HUD_CONSTRUCTION_TERRAFORM);
}

void HudGame::OpenSceneryTool() {
    CloseConstructionTools();
    if (m_Scenery == nullptr)
        m_Scenery = new HudScenery();
    set_construction_mode(HUD_CONSTRUCTION_SCENERY);
}

void HudGame::OpenRideTool(bool withSelector) {
    CloseConstructionTools();
    if (m_Ride == nullptr)
        m_Ride = new HudRide(withSelector);
    set_construction_mode(HUD_CONSTRUCTION_RIDE);
}

void HudGame::OpenPathTool() {
    CloseConstructionTools();
    if (m_Path == nullptr)
        m_Path = new HudPath();
    set_construction_mode(HUD_CONSTRUCTION_PATH);
}

// Ends this one tool and its mode. Unlike CloseConstructionTools it leaves popups and the speed
// selector as they are.
void HudGame::CloseSceneryTool() {
    set_construction_mode(HUD_CONSTRUCTION_NONE);
    delete_owned(m_Scenery);
}

void HudGame::CloseRideTool() {
    set_construction_mode(HUD_CONSTRUCTION_NONE);
    delete_owned(m_Ride);
}

void HudGame::ClosePathTool() {
    set_construction_mode(HUD_CONSTRUCTION_NONE);
    delete_owned(m_Path);
}

void HudGame::CloseTerraformTool() {
    set_construction_mode(HUD_CONSTRUCTION_NONE);
    close_type(LAYOUT_TERRAFORM);
}

void HudGame::OpenPauseHud() {
    if (m_Pause == nullptr)
        m_Pause = new HudPause();
}

void HudGame::ClosePauseHud() { delete_owned(m_Pause); }

// ---- Windows ----------------------------------------------------------------------------------------

HudLayout* HudGame::OpenParkInfo(const Locator& locator, int placement) {
    return g_HudLayoutManager != nullptr
               ? g_HudLayoutManager->OpenParkWindow(LAYOUT_INFO_PARK, locator, placement, true)
               : nullptr;
}

HudLayout* HudGame::OpenRideInfoForObject(const Locator& locator) {
    return g_HudLayoutManager != nullptr ? g_HudLayoutManager->OpenInfoLayout(LAYOUT_INFO_RIDE, locator, true)
                                         : nullptr;
}

HudLayout* HudGame::OpenRideInfo(const void* ride) {
    return g_HudLayoutManager != nullptr ? g_HudLayoutManager->OpenInfoLayoutForObject(LAYOUT_INFO_RIDE, ride, true)
                                         : nullptr;
}

HudLayout* HudGame::OpenGuestInfoForObject(const Locator& locator) {
    return g_HudLayoutManager != nullptr ? g_HudLayoutManager->OpenInfoLayout(LAYOUT_INFO_VISITOR, locator, true)
                                         : nullptr;
}

HudLayout* HudGame::OpenGuestInfo(const void* guest, int tab) {
    return g_HudLayoutManager != nullptr
               ? g_HudLayoutManager->OpenGuestWindowAtTab(LAYOUT_INFO_VISITOR, guest, tab, true)
               : nullptr;
}

HudLayout* HudGame::OpenStaffInfoForObject(const Locator& locator) {
    return g_HudLayoutManager != nullptr ? g_HudLayoutManager->OpenInfoLayout(LAYOUT_INFO_STAFF, locator, true)
                                         : nullptr;
}

HudLayout* HudGame::OpenStaffInfo(const void* staff) {
    return g_HudLayoutManager != nullptr ? g_HudLayoutManager->OpenInfoLayoutForObject(LAYOUT_INFO_STAFF, staff, true)
                                         : nullptr;
}

HudLayout* HudGame::OpenStaffInfoFirstTab(const void* staff) {
    HudLayout* window = OpenStaffInfo(staff);
    if (window != nullptr)
        window->SelectTab(0);
    return window;
}

// An open message list is highlighted instead of being opened a second time.
void HudGame::OpenRecentMessages() {
    if (g_HudLayoutManager == nullptr)
        return;
    if (HudLayout* recent = g_HudLayoutManager->FindLayout(LAYOUT_MESSAGE_RECENT))
        recent->Highlight();
    else
        g_HudLayoutManager->OpenLayout(LAYOUT_MESSAGE_RECENT, true);
}

void HudGame::CloseWindows() {
    // Relies on the layout ids from LAYOUT_INFO_BANNER to LAYOUT_LIST_RIDE being consecutive: a
    // type added between them would be closed here too. The types below are named one by one.
    for (int type = LAYOUT_INFO_BANNER; type <= LAYOUT_LIST_RIDE; ++type)
        close_type(type);
    for (int type : {LAYOUT_LIST_GUEST, LAYOUT_LIST_STAFF, LAYOUT_MESSAGE_RECENT, LAYOUT_MESSAGE, LAYOUT_FINANCE,
                     LAYOUT_FINANCE_CAMPAIGN, LAYOUT_TERRAFORM, LAYOUT_MAP, LAYOUT_TUTORIAL_HINT})
        close_type(type);
}

bool HudGame::WorldInputBlocked(const MthVector2& point) const {
    // While a tool is open, a tap in the park belongs to that tool and must not open an info
    // window.
    if (construction_mode() != HUD_CONSTRUCTION_NONE)
        return true;
    if (g_HudManager != nullptr && g_HudManager->IsWorldTapBlocked())
        return true;
    if (g_HudLayoutManager != nullptr &&
        (g_HudLayoutManager->AnyLayoutBusy() || g_HudLayoutManager->IsParkWindowInOverlayMode()))
        return true;
    // A point on one of the park view's trails is taken by the trail, not by the object behind it.
    return m_ParkView != nullptr && m_ParkView->HitTestTrails(point);
}

// Turns a tap into an info window for the object under it and returns whether a window was opened
// or raised. With the magnifier open, both the point and the view are replaced by those of the
// magnifier.
bool HudGame::OnTapWorld(const MthVector2& point, int view) {
    bool shown = false;
    const PickResult* pick =
        find_layout(LAYOUT_MAG) != nullptr ? PickUnderMagnifier(TAP_PICK_MASK) : pick_at(view, point, TAP_PICK_MASK);
    // The pick is the session's record: a copy, before anything else picks.
    const bool picked = pick != nullptr;
    const Locator locator = picked ? pick->m_Locator : Locator{};
    if (picked && !WorldInputBlocked(point) && g_HudLayoutManager != nullptr && g_GameSession != nullptr) {
        const uint64_t id = info_locator_subject(locator);
        // One object has at most one info window from here: a second tap raises the open one and
        // offers it the pick. The window flashes only if it makes no use of that pick.
        HudLayout* open = g_HudLayoutManager->FindLayoutByCategoryAndSubject(HUD_CATEGORY_INFO, id);
        if (open != nullptr) {
            if (g_HudManager == nullptr || !g_HudManager->GetSkipNextWindowRaise()) {
                open->Raise();
                if (!open->OnWorldPick(locator))
                    open->FlashHighlight();
                shown = true;
            }
        } else if (g_HudLayoutManager->MakeRoomForInfoWindow()) {
            HudLayout* opened = nullptr;
            switch (locator_kind(locator)) {
            case LOCATOR_KIND_BANNER:
                opened = g_HudLayoutManager->OpenInfoLayout(LAYOUT_INFO_BANNER, locator, true);
                break;
            case LOCATOR_KIND_SIGN: opened = g_HudLayoutManager->OpenInfoLayout(LAYOUT_INFO_SIGN, locator, true); break;
            case LOCATOR_KIND_RIDE:
                if (m_Tutorial != nullptr)
                    m_Tutorial->SetConstructionKind(-1);
                opened = OpenRideInfoForObject(locator);
                break;
            case LOCATOR_KIND_PERSON:
                // Guests and staff share one locator kind, so the session's record has to tell
                // which of the two windows fits.
                g_GameSession->GetWorldInfo(locator, &m_WorldInfo);
                opened =
                    m_WorldInfo.m_Person.m_IsGuest ? OpenGuestInfoForObject(locator) : OpenStaffInfoForObject(locator);
                break;
            case LOCATOR_KIND_PARK: opened = OpenParkInfo(locator, 0); break;
            // Other kinds open nothing, and the tap is then reported as not shown.
            default: break;
            }
            shown = opened != nullptr;
        }
    }
    // The skip holds for one tap only and is cleared even when the tap found nothing; otherwise it
    // would swallow a later one.
    if (g_HudManager != nullptr)
        g_HudManager->SetSkipNextWindowRaise(false);
    return shown;
}

// ---- Magnifier --------------------------------------------------------------------------------------

const PickResult* HudGame::PickUnderMagnifier(uint32_t mask) {
    if (g_HudManager == nullptr)
        return nullptr;
    MthVector2 at = g_HudManager->GetPointerPosition();
    // The spot that is picked lies a fixed distance from the pointer, scaled with the UI so that
    // it keeps its place relative to the finger at every scale.
    at.y += MAGNIFIER_OFFSET * ui_scale();
    return pick_at(m_MagnifierView, at, mask);
}

void HudGame::OpenMagnifier() {
    if (m_ParkView == nullptr || g_HudManager == nullptr || g_HudLayoutManager == nullptr)
        return;
    const MthVector2 pointer = g_HudManager->GetPointerPosition();
    const PickResult* pick = pick_at(0, pointer, MAGNIFIER_PICK_MASK);
    // Reset before the test below can return, so a refused opening leaves no view index from an
    // earlier magnifier.
    m_MagnifierView = -1;
    if (g_HudLayoutManager->IsPointOverLayout(pointer))
        return;
    // An empty spot still magnifies: the window names no object then.
    Locator locator = {};
    locator.m_Id = LOCATOR_KIND_NONE;
    if (pick != nullptr)
        locator = pick->m_Locator;
    HudLayout* magnifier = g_HudLayoutManager->OpenInfoLayout(LAYOUT_MAG, locator, false);
    if (magnifier != nullptr)
        magnifier->PlayAnim("InstantInAnim");
    // Remembered before scrolling is switched off, so that CloseMagnifier can restore it. With
    // both switches off, the finger moves the magnifier and not the park under it.
    m_SavedScroll = m_ParkView->IsScrollEnabled() ? 1 : 0;
    m_ParkView->SetScrollEnabled(false);
    m_ParkView->SetZoomEnabled(false);
    g_HudLayoutManager->RefreshLayoutsOfType(LAYOUT_MAG);
}

void HudGame::CloseMagnifier() {
    // Every touch end calls this, mostly without a magnifier. Returning here matters, because
    // m_SavedScroll is only current after an opening, and an old value would overwrite the view's
    // switches.
    if (find_layout(LAYOUT_MAG) == nullptr)
        return;
    close_type(LAYOUT_MAG);
    if (m_ParkView != nullptr) {
        m_ParkView->SetScrollEnabled(m_SavedScroll != 0);
        m_ParkView->SetZoomEnabled(m_SavedScroll != 0);
    }
}

void HudGame::CancelMagnifier() {
    CloseMagnifier();
    // Disarming is needed too: the press time is already past the limit, so the next update could
    // open the magnifier again.
    m_LongPressArmed = 0;
}

// ---- Main bars --------------------------------------------------------------------------------------

void HudGame::OpenMainBars() {
    if (g_HudLayoutManager == nullptr)
        return;
    // The tests allow this to be called while the bars are already up, as ShowHud may do, without
    // opening a second pair.
    if (!g_HudLayoutManager->IsLayoutOpen(LAYOUT_MAIN01))
        g_HudLayoutManager->OpenLayout(LAYOUT_MAIN01, false);
    if (!g_HudLayoutManager->IsLayoutOpen(LAYOUT_MAIN02))
        g_HudLayoutManager->OpenLayout(LAYOUT_MAIN02, false);
    char name[GAME_SAVE_NAME_BYTES + 8] = {};
    HelixEngine* e = engine();
    if (e != nullptr && g_HudManager != nullptr && cloud_save_name(name, sizeof name) && e->CloudCheckFile(name) &&
        e->CloudHasNewChanges()) {
        char question[1024] = {};
        std::snprintf(question, sizeof question, "%s\n\n %s\n\n%s\n\n", hud_text("HUD_ICLOUD_TITLE"),
                      hud_text("HUD_ICLOUD_DESCRIPTION"), " ");
        // The answer comes back through OnEvent: the id given here with "DialogYes" added is the
        // one that starts ImportCloudSave. The two strings must be changed together.
        g_HudManager->ShowYesNoDialog(question, "HudGame_iCloud_Data_Import", CLOUD_QUESTION_ARGUMENT);
    }
    close_type(LAYOUT_MAIN03_INVISIBLE);
    if (g_HudManager != nullptr && g_HudManager->ShouldShowParkWindowAfterLoad() && g_GameSession != nullptr) {
        const PickResult* park = found(g_GameSession->LocatorFromTypeAndIndex(LOCATOR_KIND_PARK, 0));
        if (park != nullptr) {
            // Copied because the pick is the session's own record, which a later pick may
            // overwrite while the window opens.
            const Locator locator = park->m_Locator;
            g_HudManager->SetPointerPosition(MthVector2{0.0f, 0.0f});
            if (HudLayout* window = g_HudLayoutManager->OpenParkWindow(LAYOUT_INFO_PARK, locator, 1, true))
                window->SelectTab(5);
        }
    }
}

// Asks the bars to close themselves. Update does not take it as done at once: it waits until
// LAYOUT_MAIN01 can no longer be found before it hands a request over. The destructor uses
// CloseMainBarLayouts instead, which goes through the layout manager.
void HudGame::CloseMainBars() {
    for (int type : {LAYOUT_MAIN01, LAYOUT_MAIN02})
        if (HudLayout* bar = find_layout(type))
            bar->CloseNow();
    if (m_ParkView != nullptr)
        m_ParkView->TrailsRelease();
}

void HudGame::CloseMainBarLayouts() {
    if (g_HudLayoutManager == nullptr)
        return;
    for (int type : {LAYOUT_MAIN01, LAYOUT_MAIN02})
        if (HudLayout* bar = g_HudLayoutManager->FindLayout(type))
            g_HudLayoutManager->CloseLayout(bar);
}

void HudGame::OpenInvisibleMain() {
    if (g_HudLayoutManager != nullptr && !g_HudLayoutManager->IsLayoutOpen(LAYOUT_MAIN03_INVISIBLE))
        g_HudLayoutManager->OpenLayout(LAYOUT_MAIN03_INVISIBLE, false);
}

void HudGame::ShowHud() {
    CreateParkViewInput();
    OpenMainBars();
}

void HudGame::CreateParkViewInput() {
    // The old input object goes first, so two of them never exist together. Its scroll and zoom
    // state is lost with it.
    delete_owned(m_ParkView);
    m_ParkView = new Hud3DView();
}

void HudGame::DrawParkViewOverlays() {
    if (m_ParkView != nullptr)
        m_ParkView->DrawTrails();
}

// ---- Requests ---------------------------------------------------------------------------------------

void HudGame::QuitToFrontend() { Request(HUD_GAME_PENDING_QUIT, "", 0); }

bool HudGame::LoadGame(const char* name, int location) { return Request(HUD_GAME_PENDING_LOAD, name, location); }

bool HudGame::ResumeGame(const char* name, int location) { return Request(HUD_GAME_PENDING_RESUME, name, location); }

// Only records the request and starts closing the HUD; the switch itself is made later by Update.
// This lets a button's event handler call it without this object being deleted under it. The first
// request wins, and later ones return false until it has run or was refused.
bool HudGame::Request(int action, const char* name, int location) {
    if (m_Pending != HUD_GAME_PENDING_NONE)
        return false;
    // Tested before anything changes, so a refused request leaves the park and its HUD as they
    // were. The length must be below the buffer size to leave room for the terminator.
    if (name == nullptr || std::strlen(name) >= sizeof m_FileName) {
        engine_log("HudGame: the file name does not fit; the request is refused");
        return false;
    }
    m_Pending = action;
    // Copied before the windows are closed, since the name may belong to one of them.
    std::memcpy(m_FileName, name, std::strlen(name) + 1);
    m_Location = location;
    CloseConstructionTools();
    delete_owned(m_Pause);
    CloseMainBars();
    close_type(LAYOUT_TYPE_4);
    CloseWindows();
    screen_stop_input();
    return true;
}

void HudGame::ImportCloudSave() {
    char name[GAME_SAVE_NAME_BYTES + 8] = {};
    HelixEngine* e = engine();
    if (e == nullptr || g_GameSession == nullptr || !cloud_save_name(name, sizeof name))
        return;
    int downloaded = e->CloudDownloadFile(name);
    g_GameSession->OnCloudDocumentLoaded(&downloaded);
    e->CloudCheckAllSaves();
    // The download replaces the running park only if a park is being played and the session
    // accepts the file. The resume is again only a request, so this object still exists for the
    // lines below.
    if (status_kind() == STATUS_PARK_PLAYED && g_GameSession->CheckScenarioFile(name, 1))
        ResumeGame(name, 1);
    if (g_HudLayoutManager != nullptr)
        g_HudLayoutManager->RefreshLayoutsOfType(LAYOUT_MAG);
}

// ---- The engine's calls -----------------------------------------------------------------------------

bool HudGame::DraggingWithMouse() const {
    // True while the mouse drags the view. The touch handlers then stop after the tools have been
    // served, so a drag neither taps nor arms a long press.
    return g_HudManager != nullptr && g_HudManager->IsMouseUI() && g_HudManager->IsViewDragging();
}

void HudGame::OnTouchBegan(int index, const MthVector2& position) {
    // The tools hear a touch before the windows do (they ignore the pointer themselves).
    if (m_Path != nullptr)
        m_Path->OnTouchBegan(index, position);
    if (m_Ride != nullptr)
        m_Ride->OnTouchBegan(index, position);
    if (m_Scenery != nullptr)
        m_Scenery->OnTouchBegan(index, position);
    if (DraggingWithMouse())
        return;
    m_TapCandidate = 1;
    HelixEngine* e = engine();
    // Only a single finger can start a long press. A second one ends it and closes an open
    // magnifier, since two fingers are a gesture for the view.
    if (e != nullptr && e->GetTouchCount() == 1) {
        m_LongPressArmed = 1;
        m_LongPressTime = 0.0f;
    } else {
        m_LongPressArmed = 0;
        CloseMagnifier();
    }
    if (m_ParkView != nullptr)
        m_ParkView->OnTouchBegan(index, position);
}

void HudGame::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    if (m_Path != nullptr)
        m_Path->OnTouchMoved(index, from, to);
    if (m_Ride != nullptr)
        m_Ride->OnTouchMoved(index, from, to);
    if (m_Scenery != nullptr)
        m_Scenery->OnTouchMoved(index, from, to);
    if (DraggingWithMouse())
        return;
    if (m_ParkView != nullptr)
        m_ParkView->OnTouchMoved(index, from, to);
    // With the mouse, the park view decides whether the press still counts as a click. It is asked
    // after it has been given this move, so the answer already includes it. The distance tests
    // below are for touch only.
    if (mouse_ui() && m_ParkView != nullptr) {
        // A click is a press that stays within the view's click slop of where it began; past
        // it the press pans the park (or, with a tool open, is the tool's).
        if (m_ParkView->IsPointerClickSpoilt())
            m_TapCandidate = m_LongPressArmed = 0;
        return;
    }
    if (g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to))
        m_TapCandidate = 0;
    const float dx = to.x - from.x, dy = to.y - from.y;
    // A much tighter limit than a tap needs: at UI scale 2 a move of 3 by 3 pixels is about 4.2
    // long, over the limit of 4, and ends the long press. The tap is judged by its own threshold
    // above, so it can outlive it.
    if (std::sqrt(dx * dx + dy * dy) > LONG_PRESS_SLOP * ui_scale())
        m_LongPressArmed = 0;
}

// The park takes taps and hovering only while the main bar is open and the HUD is visible. A
// missing HUD manager counts as visible, but a missing layout manager closes the input.
bool HudGame::WorldInputOpen() const {
    return find_layout(LAYOUT_MAIN01) != nullptr && (g_HudManager == nullptr || !g_HudManager->IsHudHidden()) &&
           g_HudLayoutManager != nullptr && !g_HudLayoutManager->GetCollectedLayoutFlags();
}

bool HudGame::OverHud(const MthVector2& point) const {
    if (g_HudLayoutManager != nullptr && g_HudLayoutManager->IsPointOverLayout(point))
        return true;
    HudLayout* bar = find_layout(LAYOUT_MAIN01);
    // The main bar can claim points outside its own layout area, so it is asked separately.
    return bar != nullptr && bar->HitTestExtra(point);
}

void HudGame::OnTouchEnded(int index, const MthVector2& position) {
    if (m_Path != nullptr)
        m_Path->OnTouchEnded(index, position);
    if (m_Ride != nullptr)
        m_Ride->OnTouchEnded(index, position);
    if (m_Scenery != nullptr)
        m_Scenery->OnTouchEnded(index, position);
    if (DraggingWithMouse())
        return;
    m_LongPressArmed = 0;
    if (m_ParkView != nullptr)
        m_ParkView->OnTouchEnded(index, position);
    if (WorldInputOpen()) {
        // A clean tap beside the HUD picks in the main view. Otherwise an open magnifier still
        // gets its pick on release, even if the finger has travelled or ended over a window.
        if (m_TapCandidate && !OverHud(position))
            OnTapWorld(position, 0);
        else if (find_layout(LAYOUT_MAG) != nullptr)
            OnTapWorld(position, m_MagnifierView);
    }
    // Has to come after the tap, because OnTapWorld picks through the magnifier only while its
    // layout is open.
    CloseMagnifier();
}

void HudGame::OnInputPressed(int keyCode, int modifiers) {
    if (m_ParkView != nullptr)
        m_ParkView->OnInputPressed(keyCode, modifiers);
    if (g_HudManager != nullptr)
        g_HudManager->HandleViewOptionHotkeys(keyCode);
}

void HudGame::OnInputReleased(int keyCode, int modifiers) {
    if (m_ParkView != nullptr)
        m_ParkView->OnInputReleased(keyCode, modifiers);
}

void HudGame::OnMouseWheel(float dx, float dy) {
    if (m_ParkView != nullptr)
        m_ParkView->OnMouseWheel(dx, dy);
}

void HudGame::OnMouseButtonDown(int button) {
    m_ButtonHeld = 1;
    if (m_ParkView != nullptr)
        m_ParkView->OnMouseButtonDown(button);
}

void HudGame::OnMouseButtonUp() {
    if (mouse_ui()) {
        // Set only around this one hover call, so HoverConstruction can act on a click just here
        // and not during the hovering of each frame. m_ButtonHeld is cleared afterwards because
        // the removal needs both flags.
        m_RightClickPending = 1;
        UpdateHover(0.0f);
    }
    m_RightClickPending = 0;
    m_ButtonHeld = 0;
    if (m_ParkView != nullptr)
        m_ParkView->OnMouseButtonUp();
}

void HudGame::OnEvent(GUIObject* sender, int eventType) {
    if (m_ParkView != nullptr)
        m_ParkView->OnEvent(sender, eventType);
    if (m_Tutorial != nullptr)
        m_Tutorial->OnEvent(sender, eventType);
    // Only the release of a widget that has an id can be one of the dialog answers below.
    if (eventType != GUI_EVENT_RELEASE || sender == nullptr || sender->GetId() == nullptr)
        return;
    const char* id = sender->GetId();
    if (std::strcmp(id, "HardwareQuitGameDialogYes") == 0) {
        // The pause is lifted before the quit is requested, so the session does not carry it
        // beyond this park.
        if (g_GameSession != nullptr)
            g_GameSession->SetPaused(false);
        QuitToFrontend();
    } else if (std::strcmp(id, "HudGame_iCloud_Data_ImportDialogYes") == 0) {
        ImportCloudSave();
    }
}

// ---- Mouse hover ------------------------------------------------------------------------------------

void HudGame::UpdateHover(float dt) {
    (void)dt;
    HelixEngine* e = engine();
    if (e == nullptr || g_HudManager == nullptr || g_HudLayoutManager == nullptr)
        return;
    const MthVector2 p = e->GetPointerPosition();
    // A held button that travelled is a drag of the view, not a click.
    if (m_ButtonHeld && g_HudManager->IsBeyondDragThreshold(m_HoverPoint, p))
        m_ButtonHeld = 0;
    // Moves along with each call, so the drag test above measures the travel since the previous
    // call and not since the button went down.
    m_HoverPoint = p;
    if (m_ParkView == nullptr || !WorldInputOpen())
        return;
    switch (construction_mode()) {
    case HUD_CONSTRUCTION_SCENERY:
    case HUD_CONSTRUCTION_TERRAFORM:
    case HUD_CONSTRUCTION_PATH: HoverConstruction(p); break;
    case HUD_CONSTRUCTION_RIDE:
        // The ride tool removes things from here only while a design is being placed or track is
        // being built; its other screens leave the park alone.
        if (g_HudLayoutManager->IsLayoutOpen(LAYOUT_RIDE_DESIGN_PLACE) ||
            g_HudLayoutManager->IsLayoutOpen(LAYOUT_RIDE_CONSTRUCTION))
            HoverConstruction(p);
        break;
    case HUD_CONSTRUCTION_NONE:
        // While the view is moving, the objects pass under the pointer, so none is picked and the
        // cursor is not changed.
        if (g_HudManager->IsViewDragging() || m_ParkView->IsPointerPanning())
            break;
        if (!OverHud(p)) {
            HoverWorld(p, 0);
        } else if (GUIObject* mini = g_HudLayoutManager->FindMiniViewAtPoint(p)) {
            // The type is tested before the cast, since the search returns a general widget. A
            // mini view shows a view of its own, so the pick has to use that index instead of 0.
            if (mini->GetTypeId() == GUITYPE_MINI_VIEW)
                HoverWorld(p, static_cast<GUIMiniView*>(mini)->GetDrawViewIndex());
        }
        break;
    default: break;
    }
}

void HudGame::HoverConstruction(const MthVector2& point) {
    if (g_HudLayoutManager->IsPointOverLayout(point))
        return;
    // UpdateHover has already tested the managers and the park view, and a pick that is not null
    // proves the session, so they are used below without further tests.
    const PickResult* pick = pick_at(0, point, CONSTRUCTION_PICK_MASK);
    if (pick == nullptr)
        return;
    const Locator locator = pick->m_Locator;
    const int kind = locator_kind(locator);
    // Compares by the order of the locator kinds, so their numbering matters here: anything
    // outside the range from footpath to ride cannot be removed this way.
    if (kind < LOCATOR_KIND_FOOTPATH || kind > LOCATOR_KIND_RIDE)
        return;
    // Track is the ride tool's own (its construction window hovers it); a right click never
    // removes it from here.
    if (kind == LOCATOR_KIND_RIDE)
        return;
    // Plain hovering ends here. The removal needs a released button that did not travel:
    // UpdateHover clears m_ButtonHeld when the pointer has moved beyond the drag threshold.
    if (!m_RightClickPending || !m_ButtonHeld)
        return;
    // The preview of the piece to be placed is taken away before the removal command runs.
    if (construction_mode() == HUD_CONSTRUCTION_SCENERY && m_Scenery != nullptr)
        m_Scenery->ClearGhost();
    const ToolResult result = g_GameSession->DestroyLocatedObject(locator, 0);
    // A negative code means the command was refused; the reason is then shown at the pointer.
    // Otherwise the cost rises as a text from where the command took effect.
    if (result.m_Code < 0) {
        char message[256] = {};
        // The game's message id picks the text (its own text for a refused command).
        session_error_text(message, sizeof message, result.m_MessageId != 0 ? result.m_MessageId : result.m_Code,
                           result.m_Message);
        g_HudManager->SetPointerPosition(point);
        g_HudManager->ShowWarning(message, REMOVAL_WARNING_SECONDS);
    } else {
        int32_t x = 0, y = 0, z = 0;
        if (GameInterface* game = g_GameSession->GetGameInterface())
            game->GetLastCommandPosition(&x, &y, &z);
        m_ParkView->ShowFloatingCost(0, int32_t(result.m_Cost), x, y, z);
    }
    // The click is used up by one removal, whether or not it succeeded.
    m_RightClickPending = 0;
}

void HudGame::HoverWorld(const MthVector2& point, int view) {
    const PickResult* pick = pick_at(view, point, HOVER_PICK_MASK);
    if (pick == nullptr)
        return;
    const int kind = locator_kind(pick->m_Locator);
    if (WorldInputBlocked(point))
        return;
    // Also depends on the order of the locator kinds. Hovering only shows the hand over something
    // a tap could open; the window itself is left to OnTapWorld.
    if (kind >= LOCATOR_KIND_FOOTPATH && kind <= LOCATOR_KIND_PARK)
        g_HudManager->SetCursor(CURSOR_HAND);
}
