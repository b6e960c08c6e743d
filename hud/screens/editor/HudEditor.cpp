/*
 * Runs the editor from one object, registered in g_HudEditor, that owns the view input and the
 * scenery, path and ride tools. Update drives it: it opens the first screens once the session
 * reports an editor status, then carries out a pending request when the screen it waits for has
 * closed. A request stores its name and m_PendingAction, so the save or load starts from Update
 * and not from the call that asked. The session's record in m_StateRecord gives the stage, which
 * decides the window to open and whether taps on the world count. Touches go to the view input and
 * then to whichever tool exists.
 */
#include "hud/screens/editor/HudEditor.h"

#include <cmath>
#include <cstring>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/editor_types.h"
#include "game/core/game_interface.h"
#include "game/core/game_session.h"
#include "gui/GUIMiniView.h"
#include "gui/GUITypes.h"
#include "hud/Hud3DView.h"
#include "hud/HudHelp.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudPath.h"
#include "hud/HudResourceManager.h"
#include "hud/HudRide.h"
#include "hud/HudScenery.h"
#include "hud/HudText.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/ScreenCalls.h"
#include "hud/screens/info/InfoWindowCommon.h"

// The windows' settings are the game's editor settings: each one is checked against it.
namespace {
// Compares the two enums by number, so renumbering either side stops the build instead of letting
// a window change a different setting.
constexpr bool same_setting(HudEditorSetting hud, EditorSetting game) { return int(hud) == int(game); }
}  // namespace
static_assert(same_setting(SETTING_NO_MONEY, EDITOR_SETTING_NO_MONEY));
static_assert(same_setting(SETTING_FORBID_MARKETING, EDITOR_SETTING_FORBID_MARKETING));
static_assert(same_setting(SETTING_CASH, EDITOR_SETTING_CASH));
static_assert(same_setting(SETTING_LOAN, EDITOR_SETTING_LOAN));
static_assert(same_setting(SETTING_MAXIMUM_LOAN, EDITOR_SETTING_MAXIMUM_LOAN));
static_assert(same_setting(SETTING_INTEREST_RATE, EDITOR_SETTING_INTEREST_RATE));
static_assert(same_setting(SETTING_PREFER_LESS_INTENSE, EDITOR_SETTING_PREFER_LESS_INTENSE));
static_assert(same_setting(SETTING_PREFER_MORE_INTENSE, EDITOR_SETTING_PREFER_MORE_INTENSE));
static_assert(same_setting(SETTING_GUEST_CASH, EDITOR_SETTING_GUEST_CASH));
static_assert(same_setting(SETTING_GUEST_HAPPINESS, EDITOR_SETTING_GUEST_HAPPINESS));
static_assert(same_setting(SETTING_GUEST_HUNGER, EDITOR_SETTING_GUEST_HUNGER));
static_assert(same_setting(SETTING_GUEST_THIRST, EDITOR_SETTING_GUEST_THIRST));
// The two names differ here; only their numbers have to agree.
static_assert(same_setting(SETTING_FORBID_TREE_REMOVAL, EDITOR_SETTING_PROTECT_TALL_SCENERY));
static_assert(same_setting(SETTING_FORBID_LANDSCAPE, EDITOR_SETTING_FORBID_LANDSCAPE));
static_assert(same_setting(SETTING_FORBID_HIGH_CONSTRUCTION, EDITOR_SETTING_FORBID_HIGH_CONSTRUCTION));
static_assert(same_setting(SETTING_HARDER_PARK_RATING, EDITOR_SETTING_HARDER_PARK_RATING));
static_assert(same_setting(SETTING_HARDER_GUEST_GENERATION, EDITOR_SETTING_HARDER_GUEST_GENERATION));
static_assert(same_setting(SETTING_ENTRY_TYPE, EDITOR_SETTING_ENTRY_TYPE));
static_assert(same_setting(SETTING_LAND_PRICE, EDITOR_SETTING_LAND_PRICE));
static_assert(same_setting(SETTING_RIGHTS_PRICE, EDITOR_SETTING_RIGHTS_PRICE));
static_assert(same_setting(SETTING_ENTRY_PRICE, EDITOR_SETTING_ENTRY_PRICE));
static_assert(same_setting(SETTING_OBJECTIVE, EDITOR_SETTING_OBJECTIVE));
static_assert(same_setting(SETTING_BRAND, EDITOR_SETTING_BRAND));
static_assert(same_setting(SETTING_VALUE_A, EDITOR_SETTING_OBJECTIVE_VALUE_1));
static_assert(same_setting(SETTING_VALUE_B, EDITOR_SETTING_OBJECTIVE_VALUE_2));
static_assert(same_setting(SETTING_DATE, EDITOR_SETTING_OBJECTIVE_YEARS));
static_assert(same_setting(SETTING_CLIMATE, EDITOR_SETTING_CLIMATE));
static_assert(same_setting(SETTING_PARK_NAME, EDITOR_SETTING_PARK_NAME));
static_assert(same_setting(SETTING_SCENARIO_NAME, EDITOR_SETTING_SCENARIO_NAME));
static_assert(same_setting(SETTING_GROUP, EDITOR_SETTING_GROUP));
static_assert(same_setting(SETTING_DESCRIPTION, EDITOR_SETTING_DESCRIPTION));

namespace {

// The session's status kinds of the editor modes.
constexpr int STATUS_SCENARIO_EDITOR = GAME_STATUS_PLAYING_FIRST + 2;
constexpr int STATUS_TRACK_DESIGNER = GAME_STATUS_PLAYING_FIRST + 3;
constexpr int STATUS_EXPORT = GAME_STATUS_PLAYING_FIRST + 5;  // 7 between: the design manager

constexpr uint32_t TAP_PICK_MASK = 0x2800;
// Holds both bits of TAP_PICK_MASK and adds 0x40000.
constexpr uint32_t HOVER_PICK_MASK = 0x42800;
constexpr uint32_t CONSTRUCTION_PICK_MASK = 0xC4800;
constexpr float WARNING_SECONDS = 2.0f;
constexpr int SAVE_SCENARIO_MODE = 1;

HelixEngine* engine() { return HelixEngine::GetInstance(); }

int status_kind() { return g_GameSession != nullptr ? g_GameSession->GetStatus().m_Kind : 0; }

int construction_mode() { return g_HudManager != nullptr ? g_HudManager->GetConstructionMode() : 0; }

void set_construction_mode(int mode) {
    if (g_HudManager != nullptr)
        g_HudManager->SetConstructionMode(mode);
}

// Argument 0, through the opener the screen takes (an argument form when it has one).
HudLayout* open_plain(int type) {
    if (g_HudLayoutManager == nullptr)
        return nullptr;
    // The plain opener is used only when the argument bit is clear and the layout bit is set. A
    // type with both forms, or one the registry doesn't know, goes to the argument opener.
    const HudLayoutEntry* entry = HudLayoutRegistry::Find(type);
    if (entry != nullptr && (entry->m_Forms & HUD_OPEN_WITH_ARG) == 0 && (entry->m_Forms & HUD_OPEN_LAYOUT) != 0)
        return g_HudLayoutManager->OpenLayout(type, false);
    return g_HudLayoutManager->OpenLayoutWithArg(type, 0, false);
}

// The field is null before the destructor runs, so code reached from that destructor sees no
// object rather than one half destroyed. A null field is accepted, since deleting null does
// nothing.
template <typename T>
void delete_owned(T*& object) {
    T* gone = object;
    object = nullptr;
    delete gone;
}

// Rounds to the nearest whole pixel, so x = 10.6 asks for 11. A negative hit type becomes null,
// which leaves callers one test for both a miss and an absent session.
const PickResult* pick_at(int view, const MthVector2& point, uint32_t mask) {
    if (g_GameSession == nullptr)
        return nullptr;
    const PickResult& pick =
        g_GameSession->LocateAtScreenPoint(view, int32_t(std::lround(point.x)), int32_t(std::lround(point.y)), mask);
    return pick.m_HitType >= 0 ? &pick : nullptr;
}

// Closed by a stage change, in this order.
constexpr int STAGE_CLOSES[] = {
    LAYOUT_EDITOR_OBJECT,
    LAYOUT_EDITOR_LANDSCAPE,
    LAYOUT_EDITOR_INVENTION,
    LAYOUT_EDITOR_OPTIONS,
    LAYOUT_EDITOR_OBJECTIVE,
    LAYOUT_MAP,
    LAYOUT_INFO_SIGN,
    LAYOUT_INFO_BANNER,
    LAYOUT_INFO_RIDE,
    LAYOUT_RIDE_DESIGN,
    LAYOUT_EDITOR_LOAD_LANDSCAPE,
    LAYOUT_EDITOR_SAVE_LANDSCAPE,
    LAYOUT_EDITOR_LOAD,
    LAYOUT_EDITOR_SAVE,
    LAYOUT_EDITOR_TRACK_DESIGNER,
    LAYOUT_PAUSE,
    LAYOUT_TERRAFORM,
};

// The screen each pending save or load waits to be gone; 0 for the states that wait on the game.
int waits_for(int32_t action) {
    switch (action) {
    case EDITOR_PENDING_SAVE_LANDSCAPE:
    case EDITOR_PENDING_SAVE_SCENARIO: return LAYOUT_EDITOR_SAVE_LANDSCAPE;
    case EDITOR_PENDING_SAVE_WORKSPACE: return LAYOUT_EDITOR_SAVE;
    case EDITOR_PENDING_LOAD_EDITOR:
    case EDITOR_PENDING_LOAD_SAVED_GAME: return LAYOUT_EDITOR_LOAD_LANDSCAPE;
    case EDITOR_PENDING_LOAD_DESIGNER: return LAYOUT_EDITOR_LOAD;
    default: return 0;
    }
}

}  // namespace

// ---- Life cycle -------------------------------------------------------------------------------------

HudEditor::HudEditor() {
    g_HudEditor = this;
    if (g_HudManager != nullptr) {
        // The manager exists before this object, so the raise flag, the tool state and the
        // construction mode set earlier are put back before the first Update.
        g_HudManager->SetSkipNextWindowRaise(false);
        g_HudManager->ResetToolState();
        g_HudManager->SetConstructionMode(HUD_CONSTRUCTION_NONE);
    }
    screen_start_running();
}

HudEditor::~HudEditor() {
    // Only the registered object clears the pointer: when a newer editor has already been
    // constructed, deleting the older one leaves the newer one registered.
    if (g_HudEditor == this)
        g_HudEditor = nullptr;
    screen_close_type(LAYOUT_EXPORT_FILE);
    delete_owned(m_ViewInput);
    set_construction_mode(HUD_CONSTRUCTION_NONE);
    screen_close_type(LAYOUT_TERRAFORM);
    // The tools go after g_HudEditor has been cleared above, so whatever their destructors reach
    // no longer finds this editor through it.
    delete_owned(m_SceneryTool);
    delete_owned(m_PathTool);
    delete_owned(m_RideTool);
}

bool HudEditor::Update(float dt) {
    // A true answer from the view input's Update means it is finished, and its owner deletes it
    // here, outside its own call. The scenery tool's quick remove below ends the same way.
    if (m_ViewInput != nullptr && m_ViewInput->Update(dt))
        delete_owned(m_ViewInput);
    if (m_SceneryTool != nullptr && m_SceneryTool->UpdateQuickRemove())
        CloseSceneryTool();

    const int kind = status_kind();
    // The mark is cleared in the same step that shows the dialog, so one finding gives one dialog
    // and not one every frame.
    if ((kind == STATUS_SCENARIO_EDITOR || kind == STATUS_TRACK_DESIGNER) && g_GameSession != nullptr &&
        g_GameSession->HasInvalidParkData()) {
        if (g_HudManager != nullptr)
            g_HudManager->ShowDialog(hud_text("HUD_PARK_INVALID_DATA"));
        g_GameSession->ClearInvalidParkData();
    }

    // Runs once per start, for any status from first + 2 to first + 5. ClearFinishedLoad and
    // OnSaveFailed set m_Started back to 0, which makes this block fetch a new record and open the
    // screens again. Until the status is in range m_Started stays 0 and the test is repeated each
    // frame.
    if (!m_Started && kind >= STATUS_SCENARIO_EDITOR && kind <= STATUS_EXPORT) {
        m_Started = 1;
        if (g_GameSession != nullptr)
            m_StateRecord = g_GameSession->SyncGameFlagsToHud();
        if (kind == STATUS_EXPORT)
            open_plain(LAYOUT_EXPORT_FILE);
        else
            StartEditor();
        if (g_HudManager != nullptr)
            g_HudManager->StartCloudOnce();
    }

    // True means this object has been deleted, so Update must return at once without reading a
    // member, m_Finished included.
    if (RunPendingAction())
        return false;

    if (screen_pointer_mode())
        UpdatePointer(dt);
    return m_Finished != 0;
}

void HudEditor::StartEditor() {
    // The view input comes first and the stage window last. GetStage reads m_StateRecord, which
    // Update has fetched just before this call.
    CreateViewInput();
    open_plain(LAYOUT_EDITOR_MAIN01);
    OpenStageLayout();
}

void HudEditor::CreateViewInput() {
    // A restart may find the earlier view input still there; it is deleted first so that two never
    // exist together.
    delete_owned(m_ViewInput);
    m_ViewInput = new Hud3DView();
}

// Returns true only when the quit has deleted this object. A request whose screen is still open
// stays pending and is tried again at the next Update.
bool HudEditor::RunPendingAction() {
    if (g_HudManager == nullptr || g_GameSession == nullptr)
        return false;
    if (m_PendingAction == EDITOR_PENDING_QUIT) {
        // The quit waits for three things: the main bar closed, no info window left in the layout
        // manager, and the saving overlay hidden. Leaving earlier would delete the editor while
        // its screens or a save are still busy.
        const bool waiting =
            screen_layout_open(LAYOUT_EDITOR_MAIN01) ||
            (g_HudLayoutManager != nullptr && g_HudLayoutManager->CountLayoutsOfCategory(HUD_CATEGORY_INFO) > 0) ||
            (g_HudManager->GetResourceManager() != nullptr &&
             g_HudManager->GetResourceManager()->IsSavingScreenShown());
        if (waiting)
            return false;
        g_HudManager->CloseInfoWindows();
        // Set before the call below, because no member may be touched after it.
        m_PendingAction = EDITOR_PENDING_LEAVING;
        g_HudManager->OnReturnToFrontend();  // deletes this object
        return true;
    }
    // waits_for answers 0 for no action and for the saving, loading and leaving states, so a save
    // or load that has started isn't started again on the next frame.
    const int screen = waits_for(m_PendingAction);
    if (screen == 0 || screen_layout_open(screen))
        return false;
    HudResourceManager* overlay = g_HudManager->GetResourceManager();
    const int32_t action = m_PendingAction;
    switch (action) {
    case EDITOR_PENDING_SAVE_LANDSCAPE:
    case EDITOR_PENDING_SAVE_WORKSPACE:
    case EDITOR_PENDING_SAVE_SCENARIO:
        if (overlay != nullptr)
            overlay->ShowSavingScreen();
        // The state moves on before the session is called, so an answer that arrives during the
        // call already finds the new state. Only the scenario save keeps a state of its own,
        // because its outcome decides between quitting and going on; the other two saves are
        // forgotten at once.
        m_PendingAction = action == EDITOR_PENDING_SAVE_SCENARIO ? EDITOR_PENDING_SAVING_SCENARIO : EDITOR_PENDING_NONE;
        if (action == EDITOR_PENDING_SAVE_LANDSCAPE)
            g_GameSession->SaveLandscape(m_SaveName);
        else if (action == EDITOR_PENDING_SAVE_WORKSPACE)
            g_GameSession->SaveWorkspace(m_SaveName);
        else
            g_GameSession->SaveScenario(m_SaveName);
        break;
    default:
        if (overlay != nullptr)
            overlay->ShowLoadingScreen(true, false);
        // Relies on each loading state being numbered one above its load request. A value inserted
        // between the two would break this step and ClearFinishedLoad, which tests for the loading
        // states.
        m_PendingAction = action + 1;
        if (action == EDITOR_PENDING_LOAD_EDITOR)
            g_GameSession->LoadIntoScenarioEditor(m_LoadName, m_LoadLocation);
        else if (action == EDITOR_PENDING_LOAD_SAVED_GAME)
            g_GameSession->LoadSavedGameIntoEditor(m_LoadName, m_LoadLocation);
        else
            g_GameSession->LoadIntoTrackDesigner(m_LoadName, m_LoadLocation);
        break;
    }
    return false;
}

void HudEditor::ClearFinishedLoad() {
    if (m_PendingAction == EDITOR_PENDING_LOADING_EDITOR || m_PendingAction == EDITOR_PENDING_LOADING_SAVED_GAME ||
        m_PendingAction == EDITOR_PENDING_LOADING_DESIGNER) {
        m_PendingAction = EDITOR_PENDING_NONE;
        // With m_Started at 0 the next Update opens the editor's screens again, now for what was
        // loaded.
        m_Started = 0;
    }
}

// A saved scenario ends the editor: the action goes from SAVE_SCENARIO to SAVING_SCENARIO, then
// here to QUIT, and RunPendingAction takes it to LEAVING. After a landscape or workspace save the
// action is already NONE, so this call does nothing.
void HudEditor::ContinueQuitAfterSave() {
    if (m_PendingAction == EDITOR_PENDING_SAVING_SCENARIO)
        m_PendingAction = EDITOR_PENDING_QUIT;
}

void HudEditor::OnSaveFailed() {
    // The scenario save tore the screens down: they come back over the kept workspace.
    if (m_PendingAction != EDITOR_PENDING_SAVING_SCENARIO)
        return;
    engine_log("HudEditor: the scenario was not saved; editing goes on");
    m_PendingAction = EDITOR_PENDING_NONE;
    // TearDownForRequest deleted the view input and closed the windows; the start block in Update
    // builds them again.
    m_Started = 0;
}

// ---- Stages -----------------------------------------------------------------------------------------

int HudEditor::GetStage() const { return m_StateRecord != nullptr ? int(m_StateRecord->m_Stage) : 0; }

void HudEditor::NextStage() { ChangeStage(true); }

void HudEditor::PreviousStage() { ChangeStage(false); }

void HudEditor::ChangeStage(bool forward) {
    if (g_GameSession == nullptr)
        return;
    // The answer replaces m_StateRecord even when the change is refused, so GetStage reports
    // whatever stage the refusal's record holds. The windows are left as they are in that case.
    m_StateRecord = forward ? g_GameSession->EditorNextStage() : g_GameSession->EditorPreviousStage();
    if (m_StateRecord == nullptr)
        return;
    if (m_StateRecord->m_Accepted == 0) {
        if (g_HudManager != nullptr)
            g_HudManager->ShowWarning(m_StateRecord->m_RefusalText, WARNING_SECONDS);
        // The arrows sit beside the stage's windows: the reason goes where it hides none.
        if (auto* warning = dynamic_cast<LoWarning*>(
                g_HudLayoutManager != nullptr ? g_HudLayoutManager->FindLayout(LAYOUT_WARNING) : nullptr))
            warning->StandClearOfWindows();
        return;
    }
    // Close before open: STAGE_CLOSES also lists the new stage's window type, so the other order
    // would close the window just opened.
    CloseStageLayouts();
    OpenStageLayout();
}

void HudEditor::OpenStageLayout() {
    if (g_HudLayoutManager == nullptr)
        return;
    // A record with a stage not listed here, or the 0 that GetStage gives without a record when no
    // case matches it, opens nothing.
    switch (GetStage()) {
    case STAGE_OBJECT_SELECTION: open_plain(LAYOUT_EDITOR_OBJECT); break;
    case STAGE_LANDSCAPE: open_plain(LAYOUT_EDITOR_LANDSCAPE); break;
    case STAGE_INVENTIONS: open_plain(LAYOUT_EDITOR_INVENTION); break;
    case STAGE_OPTIONS: open_plain(LAYOUT_EDITOR_OPTIONS); break;
    case STAGE_OBJECTIVE: open_plain(LAYOUT_EDITOR_OBJECTIVE); break;
    case STAGE_SAVE_LANDSCAPE:
        // Opened directly because open_plain would pass 0 or no argument, while this stage needs
        // mode 1, the scenario save.
        g_HudLayoutManager->OpenLayoutWithArg(LAYOUT_EDITOR_SAVE_LANDSCAPE, SAVE_SCENARIO_MODE, false);
        break;
    case STAGE_TRACK_DESIGNER: open_plain(LAYOUT_EDITOR_TRACK_DESIGNER); break;
    case STAGE_DESIGN_MANAGER: g_HudLayoutManager->OpenLayoutWithTwoArgs(LAYOUT_RIDE_DESIGN, -1, -1, false); break;
    default: break;
    }
}

void HudEditor::CloseStageLayouts() {
    // Tools first, since they act on the world through the windows and modes of the stage that is
    // ending.
    CloseAllTools();
    for (int type : STAGE_CLOSES)
        screen_close_type(type);
}

// ---- Tools ------------------------------------------------------------------------------------------

void HudEditor::CloseAllTools() {
    set_construction_mode(HUD_CONSTRUCTION_NONE);
    screen_close_type(LAYOUT_TERRAFORM);
    CloseSceneryTool();
    ClosePathTool();
    CloseRideTool();
    if (g_HudManager != nullptr)
        g_HudManager->ClosePopups();
    screen_close_type(LAYOUT_SPEED_SELECTOR);
}

void HudEditor::OpenTerraform() {
    CloseAllTools();
    open_plain(LAYOUT_TERRAFORM);
    // The mode has to be set last: CloseAllTools leaves it at NONE. The other openers keep the
    // same order.
    set_construction_mode(HUD_CONSTRUCTION_TERRAFORM);
}

void HudEditor::OpenSceneryTool() {
    CloseAllTools();
    m_SceneryTool = new HudScenery();
    set_construction_mode(HUD_CONSTRUCTION_SCENERY);
}

void HudEditor::OpenPathTool() {
    CloseAllTools();
    m_PathTool = new HudPath();
    set_construction_mode(HUD_CONSTRUCTION_PATH);
}

void HudEditor::OpenRideTool(int flag) {
    CloseAllTools();
    m_RideTool = new HudRide(flag != 0);
    set_construction_mode(HUD_CONSTRUCTION_RIDE);
}

void HudEditor::CloseSceneryTool() {
    set_construction_mode(HUD_CONSTRUCTION_NONE);
    delete_owned(m_SceneryTool);
}

void HudEditor::ClosePathTool() {
    set_construction_mode(HUD_CONSTRUCTION_NONE);
    delete_owned(m_PathTool);
}

void HudEditor::CloseRideTool() {
    set_construction_mode(HUD_CONSTRUCTION_NONE);
    delete_owned(m_RideTool);
}

// ---- Saves, loads and the quit ----------------------------------------------------------------------

bool HudEditor::TakeRequest(const char* name, char* into) {
    if (m_PendingAction != EDITOR_PENDING_NONE) {
        engine_log("HudEditor: a request while action %d is pending is ignored", int(m_PendingAction));
        return false;
    }
    // A cut name would name another file.
    if (name == nullptr || std::memchr(name, '\0', NAME_BYTES) == nullptr) {
        engine_log("HudEditor: the file name does not fit; the request is refused");
        return false;
    }
    std::memcpy(into, name, std::strlen(name) + 1);
    return true;
}

void HudEditor::RequestSaveLandscape(const char* name) {
    if (!TakeRequest(name, m_SaveName))
        return;
    if (g_HudManager != nullptr)
        g_HudManager->ClosePopups();
    // The stage windows stay open for this save and for the workspace save. RunPendingAction waits
    // until the save window itself has closed, then editing goes on.
    m_PendingAction = EDITOR_PENDING_SAVE_LANDSCAPE;
}

void HudEditor::RequestSaveWorkspace(const char* name) {
    if (!TakeRequest(name, m_SaveName))
        return;
    if (g_HudManager != nullptr)
        g_HudManager->ClosePopups();
    m_PendingAction = EDITOR_PENDING_SAVE_WORKSPACE;
}

void HudEditor::RequestSaveScenario(const char* name) {
    if (!TakeRequest(name, m_SaveName))
        return;
    // Unlike the other two saves this one closes the stage's windows, the save window among them,
    // because success leads to the quit. m_StateRecord is kept, and OnSaveFailed brings the
    // screens back.
    TearDownForRequest(false);
    m_PendingAction = EDITOR_PENDING_SAVE_SCENARIO;
}

void HudEditor::RequestLoadIntoScenarioEditor(const char* name, int32_t location) {
    RequestLoad(EDITOR_PENDING_LOAD_EDITOR, name, location);
}

void HudEditor::RequestLoadSavedGame(const char* name, int32_t location) {
    RequestLoad(EDITOR_PENDING_LOAD_SAVED_GAME, name, location);
}

void HudEditor::RequestLoadIntoTrackDesigner(const char* name, int32_t location) {
    RequestLoad(EDITOR_PENDING_LOAD_DESIGNER, name, location);
}

void HudEditor::RequestLoad(int32_t action, const char* name, int32_t location) {
    // The name is taken before anything is closed, so a refused load leaves the editor as it was.
    if (!TakeRequest(name, m_LoadName))
        return;
    m_LoadLocation = location;
    TearDownForRequest(action == EDITOR_PENDING_LOAD_DESIGNER);
    m_PendingAction = action;
}

// Leaves m_PendingAction and m_StateRecord alone; the callers set the action afterwards. With the
// view input gone, the event handlers below skip it through their null tests until a start creates
// another.
void HudEditor::TearDownForRequest(bool designerBar) {
    CloseStageLayouts();
    screen_close_type(LAYOUT_EDITOR_MAIN01);
    if (designerBar)
        screen_close_type(LAYOUT_EDITOR_TRACK_DESIGNER);
    delete_owned(m_ViewInput);
    CloseAllTools();
}

void HudEditor::QuitEditor() {
    if (m_PendingAction != EDITOR_PENDING_NONE)
        return;
    // Set before the screens close, so a second call, even one made while they close, returns at
    // the test above, and so does any save or load request in TakeRequest.
    m_PendingAction = EDITOR_PENDING_QUIT;
    screen_close_type(LAYOUT_EDITOR_MAIN01);
    CloseAllTools();
    CloseStageLayouts();
    screen_stop_input();
}

// ---- Taps on the world ------------------------------------------------------------------------------

void HudEditor::OpenInfoAtPoint(const MthVector2& point, int view) {
    // The work sits in a separate method so that each of its early returns still reaches the reset
    // below. Otherwise a skip meant for this tap would also swallow the next one.
    OpenInfoFor(point, view);
    if (g_HudManager != nullptr)
        g_HudManager->SetSkipNextWindowRaise(false);
}

void HudEditor::OpenInfoFor(const MthVector2& point, int view) {
    const PickResult* pick = pick_at(view, point, TAP_PICK_MASK);
    if (pick == nullptr || g_HudLayoutManager == nullptr || g_HudManager == nullptr)
        return;
    // The pick is the session's record: a copy, before anything else picks.
    const Locator locator = pick->m_Locator;
    // An active tool, a scenery selection for a design or a busy layout takes the tap for itself,
    // so no info window opens under it.
    if (construction_mode() != HUD_CONSTRUCTION_NONE || g_HudManager->IsDesignScenerySelecting() ||
        g_HudLayoutManager->AnyLayoutBusy())
        return;
    // A subject has one info window. Tapping it again tells that window and highlights it; when
    // the skip flag is set the tap is dropped, but still no second window opens. A window that is
    // already finishing doesn't count as open.
    HudLayout* open =
        g_HudLayoutManager->FindLayoutByCategoryAndSubject(HUD_CATEGORY_INFO, info_locator_subject(locator));
    if (open != nullptr && !open->IsFinished()) {
        if (!g_HudManager->GetSkipNextWindowRaise()) {
            open->OnSubjectTapped(locator);
            open->Highlight();
        }
        return;
    }
    if (!g_HudLayoutManager->MakeRoomForInfoWindow())
        return;
    switch (locator_kind(locator)) {
    case LOCATOR_KIND_BANNER: g_HudLayoutManager->OpenInfoLayout(LAYOUT_INFO_BANNER, locator, false); break;
    case LOCATOR_KIND_SIGN: g_HudLayoutManager->OpenInfoLayout(LAYOUT_INFO_SIGN, locator, false); break;
    case LOCATOR_KIND_RIDE:
        // Rides answer only in the track designer; in the landscape stage a tap on one opens
        // nothing.
        if (GetStage() == STAGE_TRACK_DESIGNER)
            g_HudLayoutManager->OpenInfoLayout(LAYOUT_INFO_RIDE, locator, false);
        break;
    default: break;
    }
}

// ---- Pointer mode -----------------------------------------------------------------------------------

void HudEditor::UpdatePointer(float dt) {
    (void)dt;
    HelixEngine* e = engine();
    if (e == nullptr || g_HudManager == nullptr || g_HudLayoutManager == nullptr || g_GameSession == nullptr)
        return;
    const MthVector2 p = e->GetPointerPosition();
    // A movement beyond the threshold since the last update spoils the click. It stays spoilt
    // until the next button press sets m_StillClick again.
    if (m_StillClick && g_HudManager->IsBeyondDragThreshold(m_LastPointer, p))
        m_StillClick = 0;
    m_LastPointer = p;
    const int stage = GetStage();
    if ((stage != STAGE_LANDSCAPE && stage != STAGE_TRACK_DESIGNER) || g_HudManager->IsHudHidden())
        return;
    const bool selector = screen_layout_open(LAYOUT_SCENERY_SELECTOR);
    // While a construction screen is open the pointer belongs to it, and the hand cursor and its
    // pick further down are skipped.
    if (selector || screen_layout_open(LAYOUT_RIDE_DESIGN_PLACE) || screen_layout_open(LAYOUT_RIDE_CONSTRUCTION) ||
        screen_layout_open(LAYOUT_PATH_CONSTRUCTION) || screen_layout_open(LAYOUT_TERRAFORM)) {
        PointerConstructionClick(p, selector);
        return;
    }
    if (g_HudManager->IsViewDragging() || (m_ViewInput != nullptr && m_ViewInput->IsPointerPanning()))
        return;
    // View 0 is used for a point outside every layout. Over a layout only a mini view counts, with
    // its own view index; the type test must come before the cast to GUIMiniView.
    int view = 0;
    if (g_HudLayoutManager->IsPointOverLayout(p)) {
        GUIObject* mini = g_HudLayoutManager->FindMiniViewAtPoint(p);
        if (mini == nullptr || mini->GetTypeId() != GUITYPE_MINI_VIEW)
            return;
        view = static_cast<GUIMiniView*>(mini)->GetDrawViewIndex();
    }
    if (pick_at(view, p, HOVER_PICK_MASK) == nullptr)
        return;
    if (construction_mode() == HUD_CONSTRUCTION_NONE && !g_HudManager->IsDesignScenerySelecting() &&
        !g_HudLayoutManager->AnyLayoutBusy())
        g_HudManager->SetCursor(CURSOR_HAND);
}

// Called only from UpdatePointer, which has already checked the session and both managers; they
// are used here without a test. It runs every frame while a construction screen is open, but
// removes something only on a click.
void HudEditor::PointerConstructionClick(const MthVector2& point, bool selector) {
    if (g_HudLayoutManager->IsPointOverLayout(point))
        return;
    const PickResult* pick = pick_at(0, point, CONSTRUCTION_PICK_MASK);
    if (pick == nullptr)
        return;
    const Locator locator = pick->m_Locator;
    const int kind = locator_kind(locator);
    // A ride (kind 7) is never removed this way.
    if (kind < LOCATOR_KIND_FOOTPATH || kind > LOCATOR_KIND_SIGN)
        return;
    // m_ClickPending is set only inside OnMouseButtonUp, so the per-frame calls stop here. Both
    // flags are needed: the button was released, and the pointer didn't move beyond the threshold
    // in between.
    if (!m_ClickPending || !m_StillClick)
        return;
    // The scenery tool's ghost is cleared before the command, so the preview isn't standing in the
    // world when the object is removed.
    if (selector && m_SceneryTool != nullptr)
        m_SceneryTool->ClearGhost();
    const ToolResult result = g_GameSession->DestroyLocatedObject(locator, 0);
    // A negative code is a refusal, shown as a warning after the pointer position has been handed
    // to the manager. Zero or more is success and floats the cost at the last command's place, or
    // at 0, 0, 0 when the session has no game interface.
    if (result.m_Code < 0) {
        char message[256] = {};
        session_error_text(message, sizeof message, result.m_Code, result.m_Message);
        g_HudManager->SetPointerPosition(point);
        g_HudManager->ShowWarning(message, WARNING_SECONDS);
    } else if (m_ViewInput != nullptr) {
        int32_t x = 0, y = 0, z = 0;
        if (GameInterface* game = g_GameSession->GetGameInterface())
            game->GetLastCommandPosition(&x, &y, &z);
        m_ViewInput->ShowFloatingCost(0, int32_t(result.m_Cost), x, y, z);
    }
    m_ClickPending = 0;
}

// ---- The engine's calls -----------------------------------------------------------------------------

bool HudEditor::DraggingWithPointer() const {
    // The touch handlers return early on this, so a view drag by pointer reaches neither the tools
    // nor the tap test.
    return screen_pointer_mode() && g_HudManager != nullptr && g_HudManager->IsViewDragging();
}

void HudEditor::OnTouchBegan(int index, const MthVector2& position) {
    if (DraggingWithPointer())
        return;
    m_TapPending = 1;
    if (m_ViewInput != nullptr)
        m_ViewInput->OnTouchBegan(index, position);
    if (m_SceneryTool != nullptr)
        m_SceneryTool->OnTouchBegan(index, position);
    if (m_PathTool != nullptr)
        m_PathTool->OnTouchBegan(index, position);
    if (m_RideTool != nullptr)
        m_RideTool->OnTouchBegan(index, position);
}

void HudEditor::OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) {
    if (DraggingWithPointer())
        return;
    if (m_ViewInput != nullptr)
        m_ViewInput->OnTouchMoved(index, from, to);
    // With a pointer a click is a press that stays within the view's click slop.
    const bool pointer = screen_pointer_mode() && m_ViewInput != nullptr;
    // The whole && expression is the touch branch. With a pointer the view input decides alone;
    // with touch the distance of this move does, and without a manager the tap stays pending.
    if (pointer ? m_ViewInput->IsPointerClickSpoilt()
                : g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to))
        m_TapPending = 0;
    if (m_SceneryTool != nullptr)
        m_SceneryTool->OnTouchMoved(index, from, to);
    if (m_PathTool != nullptr)
        m_PathTool->OnTouchMoved(index, from, to);
    if (m_RideTool != nullptr)
        m_RideTool->OnTouchMoved(index, from, to);
}

void HudEditor::OnTouchEnded(int index, const MthVector2& position) {
    if (DraggingWithPointer())
        return;
    if (m_ViewInput != nullptr)
        m_ViewInput->OnTouchEnded(index, position);
    if (m_SceneryTool != nullptr)
        m_SceneryTool->OnTouchEnded(index, position);
    if (m_PathTool != nullptr)
        m_PathTool->OnTouchEnded(index, position);
    if (m_RideTool != nullptr)
        m_RideTool->OnTouchEnded(index, position);
    const int stage = GetStage();
    const bool tapStage = stage == STAGE_LANDSCAPE || stage == STAGE_TRACK_DESIGNER;
    const bool hidden = g_HudManager != nullptr && g_HudManager->IsHudHidden();
    const bool overLayout = g_HudLayoutManager != nullptr && g_HudLayoutManager->IsPointOverLayout(position);
    // The tools have already had the end of the touch. A tap opens an info window only in the
    // landscape or track designer stage, with the HUD shown, no spoiling move and no layout under
    // the point; it always asks view 0.
    if (tapStage && !hidden && m_TapPending && !overLayout)
        OpenInfoAtPoint(position, 0);
    m_TapPending = 0;
}

void HudEditor::OnInputPressed(int keyCode, int modifiers) {
    if (m_ViewInput != nullptr)
        m_ViewInput->OnInputPressed(keyCode, modifiers);
    // Outside the test above, so these keys still reach the manager while a request has the view
    // input torn down.
    if (g_HudManager != nullptr)
        g_HudManager->HandleViewOptionHotkeys(keyCode);
}

void HudEditor::OnInputReleased(int keyCode, int modifiers) {
    if (m_ViewInput != nullptr)
        m_ViewInput->OnInputReleased(keyCode, modifiers);
}

void HudEditor::OnMouseWheel(float dx, float dy) {
    if (m_ViewInput != nullptr)
        m_ViewInput->OnMouseWheel(dx, dy);
}

void HudEditor::OnMouseButtonDown(int button) {
    m_StillClick = 1;
    if (m_ViewInput != nullptr)
        m_ViewInput->OnMouseButtonDown(button);
}

void HudEditor::OnMouseButtonUp() {
    if (screen_pointer_mode()) {
        // The click lives only for this one UpdatePointer call. m_StillClick is read there and so
        // is cleared afterwards, and the view input hears of the release last, so its panning
        // state during the call is still that of the press.
        m_ClickPending = 1;
        UpdatePointer(0.0f);
    }
    m_ClickPending = 0;
    m_StillClick = 0;
    if (m_ViewInput != nullptr)
        m_ViewInput->OnMouseButtonUp();
}

void HudEditor::OnEvent(GUIObject* sender, int eventType) {
    if (m_ViewInput != nullptr)
        m_ViewInput->OnEvent(sender, eventType);
}
