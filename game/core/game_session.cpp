/*
 * Creates and destroys the one session and passes its calls on to g_GameInterface, which
 * CreateGame makes and the session's destructor destroys; without an interface the forwarding
 * methods do nothing or answer 0 or false. A mode request goes to the interface first and then
 * writes its status kind, and Update hands that status record to the interface. FinishLoad acts
 * once the kind says that a load or a save is done. The tool flags are kept here, and
 * RefreshInputMode turns them into one interaction mode. Two tables turn error codes into HUD text
 * keys.
 */
#include "game/core/game_session.h"

#include <cstdio>
#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/game_interface.h"
#include "game/core/hud_bridge.h"
#include "game/files/filer.h"
#include "game/files/quick_dump.h"
#include "game/paint/game_view_list.h"

GameSession* g_GameSession;
int32_t g_GameNoResult;

namespace {

constexpr const char* DUMP_BACKGROUND = "dezu.qds";
constexpr const char* DUMP_PERIODIC = "auto.qds";
// Drops the top bit of the quick-save answer, leaving the number that ResumeQuickSave looks up as
// the dump's kind.
constexpr uint8_t DUMP_KIND_MASK = 0x7F;
// The length of ".sc6", ".rd6" and ".sv6", dot included. A longer extension would be cut short by
// build_save_name.
constexpr int EXTENSION_CHARS = 4;

// Removed objects stop the views that follow them, HUD or not.
void stop_views_following(int32_t uniqueId) {
    if (g_GameInterface)
        g_GameInterface->GetViewList()->StopFollowing(uniqueId);
}

void bump_counter(int counter) {
    HudBridge* bridge = hud_bridge_get();
    hud_bridge_set_counter(bridge, counter, hud_bridge_get_counter(bridge, counter) + 1);
}

// "<base><extension>" in 64 bytes: the base is cut (never inside a UTF-8 character) so
// that the extension always fits; a save under a name without it could not be found.
void build_save_name(char (&out)[GAME_SAVE_NAME_BYTES], const char* base, const char* extension) {
    // A null base is taken as empty, so the name is then the extension alone.
    const char* text = base ? base : "";
    size_t keep = std::strlen(text);
    // 64 less the closing null and the extension leaves 59 bytes for the base.
    const size_t room = GAME_SAVE_NAME_BYTES - 1 - EXTENSION_CHARS;
    if (keep > room) {
        // UTF-8 continuation bytes have the form 10xxxxxx. If the first byte cut off is one, the
        // cut moves back to the start of that character and drops it whole: with a two-byte
        // character at 58 and 59, keep goes from 59 to 58.
        keep = room;
        while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80)
            --keep;
    }
    // This copies no closing null; the snprintf below writes it after the extension.
    std::memcpy(out, text, keep);
    std::snprintf(out + keep, sizeof out - keep, "%s", extension);
}

// The two missing-object rows carry a format of their own, so a reader must look at the format as
// well as the key.
const GameErrorKey LOAD_ERROR_KEYS[] = {
    {GAME_ERROR_INIT_FAILURE, "HUD_ERROR_LOADSAVE_INITFAILURE", GAME_ERROR_FORMAT_KEY},
    {GAME_ERROR_CANNOT_OPEN_SCENARIO, "HUD_ERROR_LOADSAVE_CANNOTOPENSCENARIOFILE", GAME_ERROR_FORMAT_KEY},
    {GAME_ERROR_CANNOT_OPEN_GAME, "HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILE", GAME_ERROR_FORMAT_KEY},
    {GAME_ERROR_INVALID_SCENARIO_DATA, "HUD_ERROR_LOADSAVE_INVALIDSCENARIODATAFILE", GAME_ERROR_FORMAT_KEY},
    {GAME_ERROR_CANNOT_OPEN_FOR_SAVE, "HUD_ERROR_LOADSAVE_CANNOTOPENGAMEFILEFORSAVE", GAME_ERROR_FORMAT_KEY},
    {GAME_ERROR_SCENARIO_OBJECT_MISSING, "HUD_ERROR_LOADSAVE_SCENARIOUSESMISSINGPLUGINOBJECT",
     GAME_ERROR_FORMAT_KEY_OBJECT},
    {GAME_ERROR_SAVED_GAME_OBJECT_MISSING, "HUD_ERROR_LOADSAVE_SAVEGAMEUSESMISSINGPLUGINOBJECT",
     GAME_ERROR_FORMAT_KEY_OBJECT},
};
// The 0 is not the code that was looked up, so a caller that shows the number must use its own
// copy.
const GameErrorKey LOAD_ERROR_UNKNOWN = {0, "HUD_ERROR_LOADSAVE_UNKNOWNERROR", GAME_ERROR_FORMAT_KEY_CODE};

// The last row has a null key: its text comes from the game, so the format must be tested before
// the key is read.
const GameErrorKey TOOL_ERROR_KEYS[] = {
    {-1, "HUD_ERROR_FOUNDNOTHING", GAME_ERROR_FORMAT_KEY},
    {-2, "HUD_ERROR_MODENOTREADY", GAME_ERROR_FORMAT_KEY},
    {-3, "HUD_ERROR_NOTENOUGHCASH", GAME_ERROR_FORMAT_KEY},
    {-4, "HUD_ERROR_TERRAFORMFAILED", GAME_ERROR_FORMAT_KEY},
    {-5, "HUD_ERROR_CANTREMOVETHIS", GAME_ERROR_FORMAT_KEY},
    {-6, "HUD_ERROR_LANDTOOFARBELOWTRACK", GAME_ERROR_FORMAT_KEY},
    {-7, "HUD_ERROR_TOOHIGH", GAME_ERROR_FORMAT_KEY},
    {-8, "HUD_ERROR_TOOLOW", GAME_ERROR_FORMAT_KEY},
    {-9, "HUD_ERROR_OFFMAP", GAME_ERROR_FORMAT_KEY},
    {-10, "HUD_ERROR_FORBIDDENBYAUTHORITY", GAME_ERROR_FORMAT_KEY},
    {-11, "HUD_ERROR_NOTWHILEGAMEPAUSED", GAME_ERROR_FORMAT_KEY},
    {-12, "HUD_ERROR_CANTRAISELAND", GAME_ERROR_FORMAT_KEY},
    {-13, "HUD_ERROR_LANDNOTOWNED", GAME_ERROR_FORMAT_KEY},
    {-14, "HUD_ERROR_TILECLEARFAILED", GAME_ERROR_FORMAT_KEY},
    {-18, "HUD_ERROR_RIDEPLACEMENTNOTREADY", GAME_ERROR_FORMAT_KEY},
    {TOOL_ERROR_NONSPECIFIC, "HUD_ERROR_NONSPECIFICERROR", GAME_ERROR_FORMAT_KEY},
    {TOOL_ERROR_GAME_TEXT, nullptr, GAME_ERROR_FORMAT_GAME_TEXT},
};
const GameErrorKey TOOL_ERROR_UNKNOWN = {0, "HUD_ERROR_UNKNOWNERROR", GAME_ERROR_FORMAT_KEY_CODE};

// The first matching row wins. The answer refers to a constant table or to the constant fallback
// row, so it stays valid for the whole run.
template <size_t N>
const GameErrorKey& find_key(const GameErrorKey (&table)[N], const GameErrorKey& unknown, int32_t code) {
    for (const GameErrorKey& row : table)
        if (row.m_Code == code)
            return row;
    return unknown;
}

}  // namespace

const GameErrorKey& game_load_error_key(int32_t code) { return find_key(LOAD_ERROR_KEYS, LOAD_ERROR_UNKNOWN, code); }

const GameErrorKey& game_tool_error_key(int32_t code) { return find_key(TOOL_ERROR_KEYS, TOOL_ERROR_UNKNOWN, code); }

// ---- Life cycle --------------------------------------------------------------------------------

GameSession* game_session_create() {
    // The old session must go first: its destructor clears the stop-following hook and the game
    // interface, both of which CreateGame sets up again for the new session.
    game_session_destroy();
    g_GameNoResult = GAME_NO_RESULT;
    // Value-initialised: screens may read the records before CreateGame.
    g_GameSession = new GameSession();
    return g_GameSession;
}

void game_session_destroy() {
    // g_GameSession still points at the session while its destructor runs. Deleting null does
    // nothing, so a call without a session is harmless.
    delete g_GameSession;
    g_GameSession = nullptr;
}

GameSession::~GameSession() {
    // The hook is taken out before the interface goes, so an object removed during the teardown
    // does not reach its view list.
    hud_bridge_set_stop_following(nullptr);
    // The construction keeps the record it writes across resets: it must not outlive us.
    if (g_RideConstruction.m_Record == &m_Construction)
        g_RideConstruction.m_Record = nullptr;
    game_interface_destroy();
}

void GameSession::CreateGame(int languageIndex) {
    engine_log("Create game called");
    // The interface must be made before the next line, which uses it without a null test.
    game_interface_create();
    g_GameInterface->SetLanguage(languageIndex);
    LoadKeymap();
    // A new session is already zeroed; this and the flags below matter when CreateGame runs again
    // on the same session.
    m_Status.m_Kind = GAME_STATUS_NOTHING;
    ClearToolFlags();
    hud_bridge_set_stop_following(stop_views_following);
}

void GameSession::ClearToolFlags() { SetToolFlags(ToolFlags{}); }

// The values are matched to the fields by position and all have the same type, so the order here
// must follow the declaration of ToolFlags; a swapped pair would still compile.
GameSession::ToolFlags GameSession::GetToolFlags() const {
    return {m_TerraformActive,   m_ClearSceneryActive,     m_SceneryActive,       m_RideConstructionActive,
            m_DesignToolActive,  m_DesignScenerySelection, m_PathToolActive,      m_PatrolToolActive,
            m_BuyLandActive,     m_BuyRightsActive,        m_LandOwnershipActive, m_GuestSpawnActive,
            m_ParkEntranceActive};
}

// Stores the flags and nothing more: the interaction mode follows only when RefreshInputMode is
// called.
void GameSession::SetToolFlags(const ToolFlags& flags) {
    m_TerraformActive = flags.m_Terraform;
    m_ClearSceneryActive = flags.m_ClearScenery;
    m_SceneryActive = flags.m_Scenery;
    m_RideConstructionActive = flags.m_RideConstruction;
    m_DesignToolActive = flags.m_DesignTool;
    m_DesignScenerySelection = flags.m_DesignScenerySelection;
    m_PathToolActive = flags.m_PathTool;
    m_PatrolToolActive = flags.m_Patrol;
    m_BuyLandActive = flags.m_BuyLand;
    m_BuyRightsActive = flags.m_BuyRights;
    m_LandOwnershipActive = flags.m_LandOwnership;
    m_GuestSpawnActive = flags.m_GuestSpawn;
    m_ParkEntranceActive = flags.m_ParkEntrance;
}

void GameSession::Update(float dt) {
    if (g_GameInterface)
        g_GameInterface->Update(m_Status, dt);
    // Counted even without an interface, whereas Render counts only when RenderViews reports true.
    bump_counter(GAME_COUNTER_UPDATES);
}

void GameSession::Render() {
    if (g_GameInterface && g_GameInterface->RenderViews())
        bump_counter(GAME_COUNTER_RENDERS);
}

bool GameSession::FinishLoad() {
    // A finished save passes as well as a finished load. The kind is not changed here, and the
    // answer is true even when there is no interface to tell.
    if (m_Status.m_Kind != GAME_STATUS_LOAD_DONE && m_Status.m_Kind != GAME_STATUS_SAVE_DONE)
        return false;
    if (g_GameInterface)
        g_GameInterface->FinishLoad();
    return true;
}

GameInterface* GameSession::GetGameInterface() const { return g_GameInterface; }

void GameSession::OnBecomeActive() {
    if (g_GameInterface)
        g_GameInterface->OnBecomeActive();
}

void GameSession::OnWillResignActive() {
    if (g_GameInterface)
        g_GameInterface->OnWillResignActive();
}

void GameSession::EnsureRendererActive() {
    if (g_GameInterface)
        g_GameInterface->EnsureRendererActive();
}

bool GameSession::SetPaused(bool paused) {
    if (g_GameInterface)
        g_GameInterface->SetPaused(paused);
    // The answer is read back from the interface rather than echoed, so without one it is false
    // even when a pause was asked for.
    return IsPaused();
}

bool GameSession::IsPaused() const { return g_GameInterface && g_GameInterface->IsPaused(); }

// The 0 given without an interface cannot be told from a real speed of 0.
int GameSession::SetGameSpeed(unsigned speed) { return g_GameInterface ? g_GameInterface->SetGameSpeed(speed) : 0; }

int GameSession::GetGameSpeed() const { return g_GameInterface ? g_GameInterface->GetGameSpeed() : 0; }

// ---- Mode requests -----------------------------------------------------------------------------

void GameSession::StartFrontEnd() {
    // Leaving here keeps the old status kind, so a request made without an interface does not show
    // as pending. The other mode requests do the same.
    if (!g_GameInterface)
        return;
    // The speed is set to 0 before the request here, in StartScenario and in LoadParkFile; the
    // editor requests leave it to the interface.
    g_GameInterface->SetGameSpeed(0);
    g_GameInterface->RequestFrontEnd();
    // Written without waiting for the next Update, so a screen that reads the status straight
    // after the call sees the request.
    m_Status.m_Kind = GAME_STATUS_FRONT_END_REQUESTED;
}

void GameSession::StartScenario(const char* name, int location) {
    if (!g_GameInterface)
        return;
    g_GameInterface->SetGameSpeed(0);
    g_GameInterface->RequestScenario(name, location);
    m_Status.m_Kind = GAME_STATUS_LOADING;
}

void GameSession::LoadParkFile(const char* name, int location) {
    if (!g_GameInterface)
        return;
    g_GameInterface->SetGameSpeed(0);
    g_GameInterface->RequestSavedGame(name, location);
    m_Status.m_Kind = GAME_STATUS_LOADING_SAVED_GAME;
}

void GameSession::LoadSavedGameIntoEditor(const char* name, int location) {
    if (!g_GameInterface)
        return;
    g_GameInterface->LoadSavedGameIntoEditor(name, location);
    // The same kind as LoadParkFile writes, so the status alone does not tell the two requests
    // apart.
    m_Status.m_Kind = GAME_STATUS_LOADING_SAVED_GAME;
}

void GameSession::LoadIntoScenarioEditor(const char* name, int location) {
    if (!g_GameInterface)
        return;
    // The last argument is the only difference from LoadIntoTrackDesigner, which passes 1; both
    // write the same status kind.
    g_GameInterface->RequestEditorLoad(name, location, 0);
    m_Status.m_Kind = GAME_STATUS_LOADING_INTO_EDITOR;
}

void GameSession::LoadIntoTrackDesigner(const char* name, int location) {
    if (!g_GameInterface)
        return;
    g_GameInterface->RequestEditorLoad(name, location, 1);
    m_Status.m_Kind = GAME_STATUS_LOADING_INTO_EDITOR;
}

// A null file with location 0 stands for starting with no file; StartTrackDesigner does likewise.
void GameSession::StartScenarioEditor() { StartScenarioEditorWithFile(nullptr, 0); }

void GameSession::StartScenarioEditorWithFile(const char* file, int location) {
    if (!g_GameInterface)
        return;
    g_GameInterface->RequestScenarioEditor(file, location);
    m_Status.m_Kind = GAME_STATUS_SWITCHING_TO_EDITOR;
}

void GameSession::StartTrackDesigner() { StartTrackDesignerWithFile(nullptr, 0); }

void GameSession::StartTrackDesignerWithFile(const char* file, int location) {
    if (!g_GameInterface)
        return;
    g_GameInterface->RequestTrackDesigner(file, location);
    m_Status.m_Kind = GAME_STATUS_SWITCHING_TO_EDITOR;
}

void GameSession::StartWorkspaceMode6() {
    if (!g_GameInterface)
        return;
    g_GameInterface->StartWorkspaceMode6();
    m_Status.m_Kind = GAME_STATUS_SWITCHING_TO_EDITOR;
}

void GameSession::StartWorkspaceMode7() {
    if (!g_GameInterface)
        return;
    g_GameInterface->StartWorkspaceMode7();
    m_Status.m_Kind = GAME_STATUS_SWITCHING_TO_EDITOR;
}

// The shared path of the three saves below. The name is built and the request made before the
// status changes.
void GameSession::SaveScenarioFile(const char* baseName, const char* extension, int finished, int workspace) {
    if (!g_GameInterface)
        return;
    char name[GAME_SAVE_NAME_BYTES];
    build_save_name(name, baseName, extension);
    g_GameInterface->RequestSaveScenarioFile(name, finished, workspace);
    m_Status.m_Kind = GAME_STATUS_SAVING_SCENARIO;
}

// Scenario and landscape share ".sc6", so one base name gives both the same file name; only the
// finished flag tells the requests apart.
void GameSession::SaveScenario(const char* baseName) { SaveScenarioFile(baseName, ".sc6", 1, 0); }

void GameSession::SaveLandscape(const char* baseName) { SaveScenarioFile(baseName, ".sc6", 0, 0); }

// The one save that sets the workspace flag, with finished left at 0.
void GameSession::SaveWorkspace(const char* baseName) { SaveScenarioFile(baseName, ".rd6", 0, 1); }

void GameSession::SaveGame(const char* baseName) {
    if (!g_GameInterface)
        return;
    char name[GAME_SAVE_NAME_BYTES];
    build_save_name(name, baseName, ".sv6");
    g_GameInterface->SaveGame(name);
    m_Status.m_Kind = GAME_STATUS_SAVING_GAME;
}

// ---- Quick resume ------------------------------------------------------------------------------

const QuickResumeRecord& GameSession::ResumeQuickSave() {
    // Reset first, so that a search that finds nothing does not leave the name or kind of an
    // earlier answer.
    m_Resume = QuickResumeRecord{};
    // A missing interface counts as no dump, and the early return that follows is what allows the
    // unguarded OpenQuickSave call further down.
    const uint8_t answer = g_GameInterface ? g_GameInterface->FindLatestQuickSave() : QDS_NONE;
    if (answer == QDS_NONE)
        return m_Resume;
    // This bit decides twice: which of the two files is opened, and whether the kind below is
    // moved up by one.
    const bool background = (answer & QDS_FROM_BACKGROUND_DUMP) != 0;
    const char* name = background ? DUMP_BACKGROUND : DUMP_PERIODIC;
    if (background)
        engine_log("Coming from DEZU");
    else
        engine_log("Coming from AUTOSAVE");
    std::snprintf(m_Resume.m_Name, sizeof m_Resume.m_Name, "%s", name);
    m_Resume.m_Found = 1;
    g_GameInterface->OpenQuickSave(name, FILER_PATH_DOCUMENTS);
    // An unknown kind is still stamped and found, with no resume kind: the start-up
    // then falls back to the front end.
    static const int32_t KINDS[] = {QUICK_RESUME_PARK, QUICK_RESUME_SCENARIO_EDITOR, QUICK_RESUME_TRACK_DESIGNER};
    // KINDS holds the values for a periodic dump, and the background one must be the next number
    // up: kind 1 from a background dump gives QUICK_RESUME_SCENARIO_EDITOR + 1. A new resume kind
    // has to keep that pairing. The test against 3 must match the length of KINDS.
    const uint8_t kind = answer & DUMP_KIND_MASK;
    if (kind < 3)
        m_Resume.m_Kind = KINDS[kind] + (background ? 1 : 0);
    return m_Resume;
}

// ---- Input mode --------------------------------------------------------------------------------

void GameSession::RefreshInputMode(int clearViewOptions) {
    if (!g_GameInterface)
        return;
    // Mode and mask are both cleared before the new mode is set, so nothing of the previous tool's
    // setting carries over.
    g_GameInterface->SetInteractionMode(0);
    g_GameInterface->SetViewOptionMask(0);
    uint16_t mode = 0;
    // The order of the tests is the priority when several flags are set: terraforming with land
    // buying gives 0x80, not 0x100. The design tool also outranks the design-scenery selection, so
    // 0x3000 needs the design tool off.
    if (m_TerraformActive || m_ClearSceneryActive || m_SceneryActive || m_RideConstructionActive || m_DesignToolActive)
        mode = 0x80;
    else if (m_DesignScenerySelection)
        mode = 0x3000;
    else if (m_PathToolActive || m_PatrolToolActive)
        mode = 0x80;
    else if (m_BuyLandActive)
        mode = 0x100;
    else if (m_BuyRightsActive)
        mode = 0x200;
    else if (m_LandOwnershipActive)
        mode = 0x380;
    else if (m_GuestSpawnActive || m_ParkEntranceActive)
        mode = 0x180;
    g_GameInterface->SetInteractionMode(mode);
    // Each branch above sets a non-zero mode, so 0 means that no tool is active. With a tool on,
    // the view options stay even when the caller asks for them to be cleared.
    if (mode == 0 && clearViewOptions)
        g_GameInterface->ClearViewOptionFlags();
}
