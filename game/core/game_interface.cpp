/*
 * Drives the game one frame at a time and reports to the caller through a GameStatusRecord. Update
 * first runs the start-up steps; after that it compares the requested mode with the current one,
 * lets ChangeMode and SetUpMode switch when they differ, and then runs one step of the current
 * mode, be it play, a load, a save or an object reload. The request methods just record a target,
 * so nothing changes until the next Update. A finished load stays in its load mode until
 * FinishLoad asks for the mode that follows it. RenderViews is separate from Update: it paints
 * dirty views and draws view 0 on the screen.
 */
#include "game/core/game_interface.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/EngineLog.h"
#include "engine/HelixEngine.h"
#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/editor.h"
#include "game/core/finance.h"
#include "game/core/game_audio.h"
#include "game/core/game_config.h"
#include "game/core/game_init.h"
#include "game/core/game_memory.h"
#include "game/core/game_session_types.h"
#include "game/core/game_text.h"
#include "game/core/game_tick.h"
#include "game/core/hud_bridge.h"
#include "game/core/locator_registry.h"
#include "game/core/map_selection.h"
#include "game/core/park_start.h"
#include "game/core/window_update.h"
#include "game/files/cloud_files.h"
#include "game/files/filer.h"
#include "game/files/objects_reload.h"
#include "game/files/park_load.h"
#include "game/files/quick_dump.h"
#include "game/map/map.h"
#include "game/map/plugin.h"
#include "game/paint/game_view_list.h"
#include "game/paint/game_view_renderer.h"
#include "game/paint/palette.h"
#include "game/paint/sprite_preview_cache.h"
#include "game/paint/view_render.h"
#include "game/peeps/peep_pickup.h"

// Owned by game_interface_create() and game_interface_destroy(). It is assigned after the
// constructor returns, so code the constructor calls still finds null here, or whatever was set
// before.
GameInterface* g_GameInterface;

namespace {

constexpr int32_t DEFAULT_CENTRE_X = 2400;
constexpr int32_t DEFAULT_CENTRE_Y = 2400;
constexpr int32_t DEFAULT_CENTRE_Z = 112;
constexpr int32_t GHOST_LIFT = 8;
constexpr float GRAB_OVERLAY_SIZE = 32.0f;
constexpr uint16_t RENDER_FLAG_UNDERGROUND = 0x0001;
constexpr uint16_t RENDER_FLAG_GRID = 0x0080;
constexpr int UNDERGROUND_FOLLOW_NONE = -1;
constexpr int OBJECT_IDENTIFIER_CHARS = 8;
constexpr int ENGINE_TEXT_BYTES = 128;

// The last zoom and centre of view 0 while a park or editor was in play. Update refreshes it
// before a mode change releases the views, and save modes leave it alone, so SetUpMode can put the
// player back where the save began.
GameMainViewCapture s_Capture;

// These three tests depend on the numeric order of the mode constants. A mode added inside one of
// the ranges is taken for a member of it, and PlayStep also turns a play mode into a status kind
// by adding one.
bool is_play_mode(int32_t mode) { return mode >= GAME_MODE_TITLE_PARK && mode <= GAME_MODE_WORKSPACE_7; }
bool is_park_or_editor(int32_t mode) { return mode >= GAME_MODE_PARK && mode <= GAME_MODE_TRACK_DESIGNER; }
bool is_editor(int32_t mode) { return mode >= GAME_MODE_SCENARIO_EDITOR && mode <= GAME_MODE_WORKSPACE_7; }

// Modes -1 to 31 are tested against the mask; nothing else is a mode.
bool shows_blank(int32_t mode) {
    // Mode -1 tests bit 0 and mode 30 tests bit 31. The range check comes first because shifting a
    // 32-bit mask by a negative count, or by 32 or more, is undefined.
    const int32_t bit = mode + 1;
    return bit < 0 || bit > 31 || ((GAME_MODE_BLANK_MASK >> bit) & 1u) != 0;
}

void reset_progress(GameStatusRecord& status) {
    status.m_ProgressMin = 0;
    status.m_ProgressMax = 100;
    status.m_ProgressValue = 0;
    status.m_ErrorCode = GAME_ERROR_NONE;
}

// Negative counts become 0 before the unsigned cast; -1 would otherwise be reported as 4294967295
// files.
void copy_object_scan(GameStatusRecord& status) {
    status.m_ObjectScanActive = plugin_list_rebuild_active() ? 1 : 0;
    const int total = plugin_list_file_count();
    const int done = plugin_list_files_processed();
    status.m_ObjectFilesTotal = uint32_t(total > 0 ? total : 0);
    status.m_ObjectFilesDone = uint32_t(done > 0 ? done : 0);
    if (status.m_ObjectScanActive)
        engine_log("PlugInScan active: %d of (%d - %d)", int(status.m_ObjectFilesDone), 0,
                   int(status.m_ObjectFilesTotal));
}

// The identifier of the last object the loader tried: 8 characters, no terminator.
void copy_failed_object(GameStatusRecord& status) {
    // A null or shorter identifier ends the copy early, and the terminator goes right after the
    // last character copied. The destination therefore needs nine bytes: eight characters and the
    // zero.
    const char* identifier = plugin_last_identifier();
    int n = 0;
    for (; identifier && n < OBJECT_IDENTIFIER_CHARS && identifier[n]; ++n)
        status.m_FailedObjectName[n] = identifier[n];
    status.m_FailedObjectName[n] = '\0';
}

// The folders are set by the program before the game exists; a new file layer, and a
// game interface made again, keep them.
struct FilerFolders {
    std::string m_Paths[FILER_FOLDER_COUNT];
    std::string m_EngineManaged;
};

// Copies the paths into strings of its own, so the result outlives the file layer it was read
// from. It needs filer_get() to return a layer.
FilerFolders current_folders() {
    const cGame_Utils_Filer* filer = filer_get();
    FilerFolders folders;
    for (int i = 0; i < FILER_FOLDER_COUNT; ++i)
        folders.m_Paths[i] = filer->m_Paths[i];
    folders.m_EngineManaged = filer->m_EngineManaged;
    return folders;
}

// The folders go into the new layer before filer_init_paths() runs, so that call already finds
// them in place.
void create_file_layer(const FilerFolders& folders) {
    cGame_Utils_Filer* filer = filer_create();
    for (int i = 0; i < FILER_FOLDER_COUNT; ++i)
        filer->m_Paths[i] = folders.m_Paths[i];
    filer->m_EngineManaged = folders.m_EngineManaged;
    filer_init_paths(filer, 0);
}

// Hands the palette on as plain bytes starting at the first entry's red value, which makes the
// field order and size of PaletteEntry part of what the receivers rely on.
const uint8_t* palette_bytes(const PaletteEntry* palette) { return &palette[0].m_Red; }

// Object reloads lay the object images out anew: a picture the cache holds under an image id
// would show whatever object now has that id.
void reset_preview_cache() {
    if (g_GameInterface != nullptr && g_GameInterface->GetSpritePreviewCache() != nullptr)
        g_GameInterface->ResetSpritePreviewCache();
}

}  // namespace

const GameMainViewCapture& game_main_view_capture() { return s_Capture; }

// ---- Life cycle --------------------------------------------------------------------------------

GameInterface::GameInterface() {
    // The file layer's argument is evaluated first, so the folders are copied out before
    // filer_create() makes the new layer. The preview cache hook is set last, once the cache it
    // resets exists.
    cGame_Utils_Memory::Create();
    create_file_layer(current_folders());
    game_renderer_create();
    m_ViewList = new GameViewList(GAME_INTERFACE_VIEW_COUNT, GAME_MAIN_VIEW_WIDTH, GAME_MAIN_VIEW_HEIGHT,
                                  GAME_VIEW_WIDTH, GAME_VIEW_HEIGHT);
    m_PreviewCache = new SpritePreviewCache;
    plugin_set_preview_cache_reset(reset_preview_cache);
}

GameInterface::~GameInterface() {
    // The hook goes first, so that no object reload can reach the preview cache while it is being
    // deleted. The file preview texture is deleted through the renderer and so has to go before
    // game_renderer_destroy().
    plugin_set_preview_cache_reset(nullptr);
    if (g_GameViewRenderer)
        g_GameViewRenderer->DeleteTexture(m_FilePreviewTexture);
    m_FilePreviewTexture = nullptr;
    delete m_PreviewCache;
    delete m_ViewList;
    filer_destroy();
    game_renderer_destroy();
    cGame_Utils_Memory::Destroy();
}

GameInterface* game_interface_create() {
    // The folders are copied before the old interface is destroyed, because its destructor takes
    // the file layer with it. They are then set again through filer_set_search_path(), and the new
    // constructor picks them up from there.
    const FilerFolders folders = current_folders();
    game_interface_destroy();
    for (int i = 0; i < FILER_FOLDER_COUNT; ++i)
        filer_set_search_path(i, folders.m_Paths[i].c_str());
    filer_set_search_path(FILER_PATH_ENGINE_MANAGED, folders.m_EngineManaged.c_str());
    g_GameInterface = new GameInterface;
    return g_GameInterface;
}

void game_interface_destroy() {
    // Deleting null does nothing, so this also works before the first interface is made and when
    // called twice.
    delete g_GameInterface;
    g_GameInterface = nullptr;
}

// ---- Requests ----------------------------------------------------------------------------------

void GameInterface::SetRequest(int32_t requested, int32_t afterLoad, const char* name, int location) {
    // A second request before the next Update replaces the first. Asking for the mode that is
    // already current has no effect on the mode, since Update acts on a difference. Names longer
    // than m_FileName are cut and still terminated, and a null name becomes an empty one.
    m_RequestedMode = requested;
    m_AfterLoadMode = afterLoad;
    std::snprintf(m_FileName, sizeof m_FileName, "%s", name ? name : "");
    m_FileLocation = location;
}

void GameInterface::RequestFrontEnd() {
    SetRequest(GAME_MODE_LOAD_FRONT_END, GAME_MODE_TITLE_PARK, game_title_park_file_name(), 0);
}

void GameInterface::RequestBuiltTitlePark() { SetRequest(GAME_MODE_TITLE_PARK, GAME_MODE_TITLE_PARK, "", 0); }

// No file is involved: SetUpMode starts a park from a file just when it comes from a load mode, so
// this request enters play with the game state as it stands.
void GameInterface::RequestBuiltPark() { SetRequest(GAME_MODE_PARK, GAME_MODE_PARK, "", 0); }

void GameInterface::RequestScenario(const char* name, int location) {
    SetRequest(GAME_MODE_LOAD_SCENARIO, GAME_MODE_PARK, name, location);
}

void GameInterface::RequestSavedGame(const char* name, int location) {
    // While a saved game load is the current mode, asking for that same mode again would look like
    // no change to Update, for example when retrying after a failed load. The reload mode differs,
    // so ChangeMode runs, and SetUpMode turns it back into the normal load mode.
    const int32_t mode =
        m_CurrentMode == GAME_MODE_LOAD_SAVED_GAME ? GAME_MODE_RELOAD_SAVED_GAME : GAME_MODE_LOAD_SAVED_GAME;
    SetRequest(mode, GAME_MODE_PARK, name, location);
}

void GameInterface::LoadSavedGameIntoEditor(const char* name, int location) {
    SetRequest(GAME_MODE_LOAD_SAVED_GAME, GAME_MODE_SCENARIO_EDITOR, name, location);
}

void GameInterface::RequestEditorLoad(const char* name, int location, int designer) {
    SetRequest(GAME_MODE_LOAD_INTO_EDITOR, designer ? GAME_MODE_TRACK_DESIGNER : GAME_MODE_SCENARIO_EDITOR, name,
               location);
}

void GameInterface::RequestSaveScenarioFile(const char* name, int finished, int workspace) {
    // A finished scenario wins over the workspace flag. The workspace save is the one that returns
    // to the track designer; the other two return to the scenario editor.
    if (finished)
        SetRequest(GAME_MODE_SAVE_SCENARIO, GAME_MODE_SCENARIO_EDITOR, name, FILER_PATH_DOCUMENTS);
    else if (!workspace)
        SetRequest(GAME_MODE_SAVE_LANDSCAPE, GAME_MODE_SCENARIO_EDITOR, name, FILER_PATH_DOCUMENTS);
    else
        SetRequest(GAME_MODE_SAVE_WORKSPACE, GAME_MODE_TRACK_DESIGNER, name, FILER_PATH_DOCUMENTS);
}

void GameInterface::SaveGame(const char* name) {
    SetRequest(GAME_MODE_SAVE_GAME, GAME_MODE_PARK, name, FILER_PATH_DOCUMENTS);
}

void GameInterface::RequestScenarioEditor(const char* file, int location) {
    // The switch mode reloads the objects first, so the file cannot be opened yet. It waits in the
    // editor module, and CheckPendingEditorFile opens it once the editor itself has been set up.
    SetRequest(GAME_MODE_EDITOR_SWITCH, GAME_MODE_SCENARIO_EDITOR, "", 0);
    editor_set_pending_file(file, uint8_t(location));
}

void GameInterface::RequestTrackDesigner(const char* file, int location) {
    SetRequest(GAME_MODE_EDITOR_SWITCH, GAME_MODE_TRACK_DESIGNER, "", 0);
    editor_set_pending_file(file, uint8_t(location));
}

void GameInterface::StartWorkspaceMode6() { SetRequest(GAME_MODE_EDITOR_SWITCH, GAME_MODE_WORKSPACE_6, "", 0); }

void GameInterface::StartWorkspaceMode7() { SetRequest(GAME_MODE_EDITOR_SWITCH, GAME_MODE_WORKSPACE_7, "", 0); }

void GameInterface::FinishLoad() {
    // The load mode is still current at this point, so on the next Update SetUpMode sees it as the
    // mode it comes from and picks the matching way to start the park or editor.
    engine_log("At load complete:");
    game_memory_report();
    m_RequestedMode = m_AfterLoadMode;
}

// ---- Update ------------------------------------------------------------------------------------

void GameInterface::Update(GameStatusRecord& status, float dt) {
    // Without an active renderer nothing advances, start-up included, and the status record keeps
    // its old contents.
    if (!m_RendererOn || !g_GameViewRenderer || !g_GameViewRenderer->IsActive())
        return;
    if (m_CurrentMode == GAME_MODE_NONE && !game_init_is_done()) {
        // A failed step stays where it is, so it ends the frame's steps as well.
        const double start = FrameClockNow();
        // At least one step runs per call, however small the budget. The clock is read between
        // steps, so a single long step can overrun the budget but no further step starts after it.
        do {
            StartUpStep(status);
        } while (!game_init_is_done() && game_init_failure_step() < 0 &&
                 FrameClockNow() - start < GAME_INTERFACE_START_UP_BUDGET);
        return;
    }
    m_ViewList->ComputeScrollLimits(map_get_size());
    // Must come before ChangeMode, which releases the views this reads from.
    if (is_park_or_editor(m_CurrentMode))
        CaptureMainView();
    if (m_RequestedMode != m_CurrentMode)
        ChangeMode(status);
    if (m_CurrentMode == GAME_MODE_LOAD_FRONT_END) {
        // The title park's load steps are small: as many as the start-up budget holds run in
        // one frame, so the menu is not held back a frame a step.
        const double start = FrameClockNow();
        // The loop ends when the step reports the load done or failed, since either changes the
        // kind. If the file could not be opened, the error is already set and the first pass falls
        // through without loading.
        do {
            RunModeStep(status, dt);
        } while (status.m_Kind == GAME_STATUS_LOADING && status.m_ErrorCode == GAME_ERROR_NONE &&
                 FrameClockNow() - start < GAME_INTERFACE_START_UP_BUDGET);
    } else {
        RunModeStep(status, dt);
    }
    cloud_poll_incoming();
    copy_object_scan(status);
}

double GameInterface::FrameClockNow() const {
    // A clock set from outside replaces the real one. Otherwise the time is in seconds from a
    // steady clock, which does not jump when the system time is changed, so the differences taken
    // in Update stay meaningful.
    if (m_FrameClock)
        return m_FrameClock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void GameInterface::StartUpStep(GameStatusRecord& status) {
    // The paths are prepared before step 0 runs, while the step number is still 0.
    if (game_init_current_step() == 0)
        filer_init_paths(filer_get(), 1);
    game_init_step();
    // The step number rises in the same call that completes a step, so 1 here means step 0 has
    // just printed the code version that is logged next.
    if (game_init_current_step() == 1) {
        engine_log("Code base %s", game_version_string());
        char version[ENGINE_TEXT_BYTES] = {};
        char id[ENGINE_TEXT_BYTES] = {};
        if (HelixEngine* engine = HelixEngine::GetInstance()) {
            engine->GetAppVersion(version, sizeof version);
            engine->GetDeviceUniqueId(id, sizeof id);
        }
        // The last byte is forced to zero whatever the engine wrote, which leaves at most 127
        // characters. Without an engine both texts are empty: parsing then changes nothing, and
        // the stored hash is 0.
        version[sizeof version - 1] = '\0';
        id[sizeof id - 1] = '\0';
        parse_version_string(version);
        engine_log("Bundle version (engine) %s (config)%s", version, game_bundle_version_string());
        game_config_hash(id);
    }
    status.m_ProgressMin = 0;
    status.m_ProgressMax = GAME_INIT_STEP_COUNT;
    status.m_ProgressValue = game_init_current_step();
    if (game_init_is_done()) {
        // The current mode is still none, so the next Update sees a difference and goes through
        // ChangeMode into the idle mode.
        m_RequestedMode = GAME_MODE_IDLE;
        status.m_Kind = GAME_STATUS_IDLE;
        status.m_ErrorCode = GAME_ERROR_NONE;
        status.m_ObjectScanActive = 0;
        status.m_InternalFileErrorCount = uint32_t(file_entry_list_peak_count());
        return;
    }
    status.m_Kind = GAME_STATUS_STARTING;
    copy_object_scan(status);
    const int failed = game_init_failure_step();
    if (failed < 0) {
        status.m_ErrorCode = GAME_ERROR_NONE;
    } else {
        status.m_ErrorCode = GAME_ERROR_INIT_FAILURE;
        status.m_InitFailureStep = failed;
    }
}

void GameInterface::CaptureMainView() {
    m_ViewList->GetViewCentre(0, &s_Capture.m_CentreX, &s_Capture.m_CentreY);
    const int level = m_ViewList->GetZoomLevel(0);
    const int step = m_ViewList->GetZoomStep(0);
    s_Capture.m_ZoomLevel = uint8_t(level);
    s_Capture.m_ZoomStep = uint8_t(step);
    // On a high resolution renderer zoom levels 0 to 2 count as one level higher as long as the
    // zoom step is 0. Level 2 with step 0 gives detail level 3; level 2 with step 1 stays at 2.
    const bool finer = IsHighResolutionRenderer() && step == 0 && level <= 2;
    s_Capture.m_DetailLevel = uint8_t(level + (finer ? 1 : 0));
}

void GameInterface::ChangeMode(GameStatusRecord& status) {
    // PlayStep writes a dump in pieces over several frames, so one may still be open. It is dealt
    // with here, before the views, the lists and the game state it describes are replaced.
    qds_save_finish();
    // A park or editor left for the front end is never resumed, even when the game is closed
    // before the title park is up (which deletes the dumps too).
    if (m_RequestedMode == GAME_MODE_LOAD_FRONT_END && is_park_or_editor(m_CurrentMode))
        qds_delete_all();
    // Everything tied to the old mode's views and objects is dropped before SetUpMode acquires new
    // views, which would otherwise be released again right away.
    m_PreviewCache->Reset();
    m_ViewList->ReleaseAll();
    locator_registry_invalidate();
    game_views_reset();
    selection_list_clear();
    if (is_editor(m_CurrentMode))
        game_mode_leave_editor();
    SetUpMode(status);
    // Comes after SetUpMode for two reasons: SetUpMode reads the old value to learn which mode it
    // comes from, and it may replace the requested mode, as it does for a reload or a pending
    // editor file.
    m_CurrentMode = m_RequestedMode;
    if (m_CurrentMode == GAME_MODE_TITLE_PARK || m_CurrentMode == GAME_MODE_PARK) {
        game_tick_set_paused(false);
        game_audio_on_pause();
    }
}

// ---- Set-up of a mode --------------------------------------------------------------------------

void GameInterface::AcquireMainView() {
    // View 0 is sized to the device. Without a renderer the size stays 0 by 0.
    m_ViewList->AcquireView(1, 1);
    int32_t width = 0;
    int32_t height = 0;
    if (g_GameViewRenderer)
        g_GameViewRenderer->GetDeviceSize(&width, &height);
    m_ViewList->ResizeView(0, width, height, 0);
    m_ViewList->SetScreenOffset(0, 0, 0);
}

void GameInterface::AcquireEditorView() {
    AcquireMainView();
    // The same zoom level is used on both kinds of renderer, but a high resolution one starts at
    // zoom step 1.
    m_ViewList->SetZoomLevel(0, 0, IsHighResolutionRenderer() ? 1 : 0);
}

// Takes zoom, rotation and centre from the position stored with the park, and jumps there, so that
// the first frame does not show the view travelling.
void GameInterface::CentreOnSavedView() {
    const GameSavedViewPosition saved = game_saved_view_position();
    m_ViewList->SetZoomLevel(0, saved.m_ZoomLevel, saved.m_ZoomStep);
    m_ViewList->SetRotation(0, saved.m_Rotation);
    m_ViewList->SetViewCentre(0, saved.m_X, saved.m_Y, 0, GAME_VIEW_MOVE_JUMP, 0);
}

void GameInterface::CentreOnDefault() {
    // Leaves the zoom as it is; the callers have set it through AcquireEditorView.
    m_ViewList->SetRotation(0, 0);
    m_ViewList->SetViewCentre(0, DEFAULT_CENTRE_X, DEFAULT_CENTRE_Y, DEFAULT_CENTRE_Z, GAME_VIEW_MOVE_JUMP, 0);
}

void GameInterface::FinishViewSetUp() {
    // Call it after one of the centring methods: it copies the rotation they set into the view
    // module, and marking view 0 dirty gets the first frame painted.
    view_set_rotation_cache(0, m_ViewList->GetRotation(0));
    view_mark_dirty(0);
}

// Turns an editor set-up into a file load. The requested mode is replaced while ChangeMode is
// still running, so the load becomes the current mode and takes its first step in the same Update.
// m_AfterLoadMode still names the editor that was asked for, so FinishLoad leads back to it.
void GameInterface::CheckPendingEditorFile(GameStatusRecord& status) {
    const char* pending = editor_pending_file_name();
    if (!pending || !pending[0])
        return;
    hud_bridge_begin_editor_switch(hud_bridge_get());
    m_RequestedMode = GAME_MODE_LOAD_INTO_EDITOR;
    status.m_Kind = GAME_STATUS_LOADING_INTO_EDITOR;
    reset_progress(status);
    if (!game_mode_editor_load_begin(pending, editor_pending_file_location()))
        status.m_ErrorCode = GAME_ERROR_CANNOT_OPEN_SCENARIO;
    // Cleared after the load has begun, because the name comes from the editor module. It is
    // cleared on failure too, so that the set-up after a load does not open the same file again.
    editor_clear_pending_file();
}

void GameInterface::SetUpMode(GameStatusRecord& status) {
    const int32_t from = m_CurrentMode;
    // The file kept the save's stage mark; the workspace goes on where it was.
    if (from >= GAME_MODE_SAVE_SCENARIO && from <= GAME_MODE_SAVE_WORKSPACE && is_editor(m_RequestedMode))
        editor_restore_stage_after_save();
    switch (m_RequestedMode) {
    case GAME_MODE_TITLE_PARK:
        AcquireMainView();
        game_mode_prepare_park_name(m_FileName, m_FileLocation);
        m_ViewList->StopAllFollowing();
        CentreOnSavedView();
        FinishViewSetUp();
        break;
    case GAME_MODE_PARK:
        AcquireMainView();
        // Coming from a save or from a built park takes neither branch, and the running game state
        // is kept. m_FileName still holds the scenario's name here, since FinishLoad changes the
        // mode alone.
        if (from == GAME_MODE_LOAD_SAVED_GAME)
            game_mode_park_start();
        else if (from == GAME_MODE_LOAD_SCENARIO)
            start_park_from_name(m_FileName, m_FileLocation);
        m_ViewList->StopAllFollowing();
        CentreOnSavedView();
        // The capture still holds the values from just before the save, because Update does not
        // refresh it in save modes. It replaces the zoom and centre set above; the rotation
        // remains the saved one.
        if (from >= GAME_MODE_SAVE_SCENARIO && from <= GAME_MODE_SAVE_GAME) {
            // Play goes on where the save began.
            m_ViewList->SetZoomLevel(0, s_Capture.m_ZoomLevel, s_Capture.m_ZoomStep);
            m_ViewList->SetViewCentre(0, s_Capture.m_CentreX, s_Capture.m_CentreY, 0, GAME_VIEW_MOVE_JUMP, 0);
        }
        FinishViewSetUp();
        // Both dump intervals start afresh, so ticks counted in an earlier park do not trigger a
        // dump of this one straight away.
        m_TicksSincePeriodicDump = 0;
        m_TicksSinceBackgroundDump = 0;
        break;
    case GAME_MODE_SCENARIO_EDITOR: {
        if (from == GAME_MODE_LOAD_SAVED_GAME) {
            game_mode_enter_editor_from(true, 1);
        } else if (from == GAME_MODE_LOAD_INTO_EDITOR) {
            game_mode_reset_lists();
            game_mode_enter_scenario_editor(true);
        } else if (from >= GAME_MODE_SAVE_SCENARIO && from <= GAME_MODE_SAVE_WORKSPACE) {
            game_mode_return_to_scenario_editor();
        } else {
            game_mode_enter_scenario_editor(false);
        }
        AcquireEditorView();
        m_ViewList->StopAllFollowing();
        // After a load or a save the park carries a view position worth returning to; a new, empty
        // start goes to the default centre instead.
        const bool loaded = from == GAME_MODE_LOAD_SAVED_GAME || from == GAME_MODE_LOAD_INTO_EDITOR ||
                            (from >= GAME_MODE_SAVE_SCENARIO && from <= GAME_MODE_SAVE_WORKSPACE);
        if (loaded)
            CentreOnSavedView();
        else
            CentreOnDefault();
        FinishViewSetUp();
        CheckPendingEditorFile(status);
        break;
    }
    case GAME_MODE_TRACK_DESIGNER: {
        // Coming from the object reload counts as fresh and builds a new workspace. A loaded file
        // needs its lists reset but keeps its content, and after a workspace save neither call
        // runs, so the work goes on untouched.
        const bool fresh = from != GAME_MODE_SAVE_WORKSPACE && from != GAME_MODE_LOAD_INTO_EDITOR;
        if (from == GAME_MODE_LOAD_INTO_EDITOR)
            game_mode_reset_lists();
        else if (fresh)
            game_mode_enter_track_designer();
        AcquireEditorView();
        m_ViewList->StopAllFollowing();
        if (fresh)
            CentreOnDefault();
        else
            CentreOnSavedView();
        FinishViewSetUp();
        CheckPendingEditorFile(status);
        break;
    }
    case GAME_MODE_WORKSPACE_6:
    case GAME_MODE_WORKSPACE_7:
        if (m_RequestedMode == GAME_MODE_WORKSPACE_6)
            game_mode_enter_mode6();
        else
            game_mode_enter_mode7();
        AcquireEditorView();
        CentreOnDefault();
        // CentreOnDefault has just set rotation 0, so the cache is given 0 directly.
        view_set_rotation_cache(0, 0);
        view_mark_dirty(0);
        break;
    case GAME_MODE_LOAD_FRONT_END:
    case GAME_MODE_LOAD_SCENARIO:
        status.m_Kind = GAME_STATUS_LOADING;
        reset_progress(status);
        if (m_RequestedMode == GAME_MODE_LOAD_FRONT_END)
            game_mode_front_end_begin();
        else
            game_mode_scenario_begin();
        // A file that cannot be opened does not stop the mode change. The load mode becomes
        // current with the error set, and RunModeStep then leaves it alone until another request
        // arrives.
        if (!game_mode_scenario_load_begin(m_FileName, m_FileLocation))
            status.m_ErrorCode = GAME_ERROR_CANNOT_OPEN_SCENARIO;
        break;
    case GAME_MODE_LOAD_SAVED_GAME:
    case GAME_MODE_RELOAD_SAVED_GAME:
        // Both cases continue as the plain load mode, which is the one RunModeStep and the later
        // set-up of the park know.
        m_RequestedMode = GAME_MODE_LOAD_SAVED_GAME;
        status.m_Kind = GAME_STATUS_LOADING_SAVED_GAME;
        reset_progress(status);
        game_mode_front_end_begin();
        if (!game_mode_game_load_begin(m_FileName, m_FileLocation))
            status.m_ErrorCode = GAME_ERROR_CANNOT_OPEN_GAME;
        break;
    case GAME_MODE_LOAD_INTO_EDITOR:
        status.m_Kind = GAME_STATUS_LOADING_INTO_EDITOR;
        reset_progress(status);
        if (!game_mode_editor_load_begin(m_FileName, m_FileLocation))
            status.m_ErrorCode = GAME_ERROR_CANNOT_OPEN_SCENARIO;
        break;
    case GAME_MODE_SAVE_SCENARIO:
    case GAME_MODE_SAVE_LANDSCAPE:
    case GAME_MODE_SAVE_WORKSPACE:
        status.m_Kind = GAME_STATUS_SAVING_SCENARIO;
        reset_progress(status);
        // With both flags false this is a landscape save.
        if (!game_mode_scenario_save_begin(m_FileName, m_FileLocation, m_RequestedMode == GAME_MODE_SAVE_SCENARIO,
                                           m_RequestedMode == GAME_MODE_SAVE_WORKSPACE))
            status.m_ErrorCode = GAME_ERROR_CANNOT_OPEN_FOR_SAVE;
        break;
    case GAME_MODE_SAVE_GAME:
        status.m_Kind = GAME_STATUS_SAVING_GAME;
        reset_progress(status);
        engine_log("Start saving game");
        if (!game_mode_game_save_begin(m_FileName, m_FileLocation))
            status.m_ErrorCode = GAME_ERROR_CANNOT_OPEN_FOR_SAVE;
        break;
    case GAME_MODE_EDITOR_SWITCH:
        status.m_Kind = GAME_STATUS_SWITCHING_TO_EDITOR;
        reset_progress(status);
        // The running game is ended before its objects are replaced. The reload itself is carried
        // on by RunModeStep, one step per Update.
        game_mode_end();
        objects_reload_begin();
        break;
    default: break;
    }
}

// ---- Step of the current mode ------------------------------------------------------------------

void GameInterface::FailLoad(GameStatusRecord& status, uint8_t kind, int32_t error) {
    // The open file is dropped first. The code the load step stored is then replaced by the
    // caller's, and the name of the last object tried goes along, so that the player can be told
    // which one it was.
    file_abort();
    engine_log("*** STOPPING LOAD - NEED TO PASS DATA BACK TO GUI THAT LOAD HAS FAILED!***");
    status.m_Kind = kind;
    status.m_ErrorCode = error;
    copy_failed_object(status);
}

void GameInterface::RunModeStep(GameStatusRecord& status, float dt) {
    const int32_t mode = m_CurrentMode;
    if (is_play_mode(mode)) {
        PlayStep(status, dt);
        return;
    }
    int r = 0;
    switch (mode) {
    case GAME_MODE_LOAD_FRONT_END:
        // A load that has failed is not stepped again. The mode and its error stay as they are
        // until a new request changes the mode.
        if (status.m_ErrorCode != GAME_ERROR_NONE)
            break;
        // The step writes its progress and error straight into the status record. Its result
        // counts as finished only while the error is still none.
        r = game_mode_scenario_load_step(&status.m_ProgressValue, &status.m_ErrorCode);
        if (status.m_ErrorCode == GAME_ERROR_NONE) {
            if (r) {
                status.m_Kind = GAME_STATUS_LOAD_DONE;
                status.m_ProgressValue = 100;
            }
        } else {
            engine_log("Loading frontend!...%d%%", int(status.m_ProgressValue));
            file_abort();
            engine_log("Got error %d %d", int(status.m_ErrorCode), r);
            status.m_Kind = GAME_STATUS_LOAD_FAILED;
        }
        break;
    case GAME_MODE_LOAD_SCENARIO:
    case GAME_MODE_LOAD_SAVED_GAME:
    case GAME_MODE_LOAD_INTO_EDITOR:
        if (status.m_ErrorCode != GAME_ERROR_NONE)
            break;
        if (mode == GAME_MODE_LOAD_SCENARIO)
            r = game_mode_scenario_load_step(&status.m_ProgressValue, &status.m_ErrorCode);
        else if (mode == GAME_MODE_LOAD_SAVED_GAME)
            r = game_mode_game_load_step(&status.m_ProgressValue, &status.m_ErrorCode);
        else
            r = game_mode_editor_load_step(&status.m_ProgressValue, &status.m_ErrorCode);
        if (status.m_ErrorCode == GAME_ERROR_NONE) {
            if (r) {
                status.m_Kind = GAME_STATUS_LOAD_DONE;
                status.m_ProgressValue = 100;
            }
        } else if (mode == GAME_MODE_LOAD_SAVED_GAME) {
            // A dump and a saved game share the same load path, so the loader is asked which of
            // them it was, to report the right kind of failure.
            const uint8_t kind =
                game_load_was_qds() ? GAME_STATUS_DUMP_LOAD_FAILED : GAME_STATUS_SAVED_GAME_LOAD_FAILED;
            FailLoad(status, kind, GAME_ERROR_SAVED_GAME_OBJECT_MISSING);
        } else {
            FailLoad(status, GAME_STATUS_LOAD_FAILED, GAME_ERROR_SCENARIO_OBJECT_MISSING);
        }
        break;
    case GAME_MODE_SAVE_SCENARIO:
    case GAME_MODE_SAVE_LANDSCAPE:
    case GAME_MODE_SAVE_WORKSPACE:
        if (status.m_ErrorCode != GAME_ERROR_NONE)
            break;
        r = game_mode_scenario_save_step(&status.m_ProgressValue, &status.m_ErrorCode);
        // On an error the kind stays at saving; the error code alone tells the caller that the
        // save failed.
        if (status.m_ErrorCode == GAME_ERROR_NONE && r) {
            status.m_Kind = GAME_STATUS_SAVE_DONE;
            status.m_ProgressValue = 100;
        }
        break;
    case GAME_MODE_SAVE_GAME:
        if (status.m_ErrorCode != GAME_ERROR_NONE)
            break;
        r = game_mode_game_save_step(&status.m_ProgressValue, &status.m_ErrorCode);
        if (status.m_ErrorCode == GAME_ERROR_NONE && r) {
            engine_log("Saving game reached %d%% without error", int(status.m_ProgressValue));
            status.m_Kind = GAME_STATUS_SAVE_DONE;
            status.m_ProgressValue = 100;
            engine_log("File Saved Successfully---> %s %d %s", m_FileName, int(m_FileLocation), " Completed");
            // The upload is asked for after the last save step has succeeded, so a partly written
            // file is not sent.
            if (HelixEngine* engine = HelixEngine::GetInstance())
                engine->CloudUploadFile(m_FileName);
        }
        break;
    case GAME_MODE_EDITOR_SWITCH: {
        const bool done = objects_reload_step(&status.m_ProgressValue, &status.m_ErrorCode);
        if (status.m_ErrorCode == GAME_ERROR_NONE) {
            if (done) {
                engine_log("Move to editor reached %d%% without error", int(status.m_ProgressValue));
                status.m_Kind = GAME_STATUS_LOAD_DONE;
                status.m_ProgressValue = 100;
            }
        } else {
            FailLoad(status, GAME_STATUS_SAVED_GAME_LOAD_FAILED, GAME_ERROR_SAVED_GAME_OBJECT_MISSING);
        }
        break;
    }
    default: break;
    }
}

void GameInterface::PlayStep(GameStatusRecord& status, float dt) {
    const int32_t mode = m_CurrentMode;
    // Play status kinds are numbered one above their modes, so renumbering either set breaks this.
    status.m_Kind = uint8_t(mode + 1);
    // Gives the view module the current area of each view before the tick runs. A view without a
    // drawing target has its entry cleared, so no stale area or pixel pointer is left from an
    // earlier frame.
    for (int i = 0; i < m_ViewList->Count(); ++i) {
        DrawingTarget target{};
        if (!m_ViewList->GetDrawingTarget(i, &target)) {
            view_cache_set(i, nullptr);
            continue;
        }
        ViewDrawingArea area;
        area.m_Pixels = target.m_Bits;
        area.m_Left = target.m_X;
        area.m_Top = target.m_Y;
        area.m_Width = target.m_Width;
        area.m_Height = target.m_Height;
        area.m_Pitch = target.m_Pitch;
        area.m_Zoom = target.m_Zoom;
        view_cache_set(i, &area);
    }
    // Opens the batch that flush_window_updates() closes below; the game ticks run between the
    // two, so their window updates are collected.
    begin_window_update_batch();
    const int ticks = game_frame_tick(dt);
    // These modes are reported as having no money. The title park and the park get the real flag
    // from FillParkStatus below.
    if (mode >= GAME_MODE_SCENARIO_EDITOR && mode <= GAME_MODE_WORKSPACE_6)
        status.m_NoMoney = 1;
    if (mode == GAME_MODE_TITLE_PARK || mode == GAME_MODE_PARK)
        FillParkStatus(status);
    m_TicksSincePeriodicDump += ticks;
    m_TicksSinceBackgroundDump += ticks;
    // A dump refused while a park file is busy is tried again at once; one that failed waits
    // longer each time (a read-only or full folder is not hammered every frame).
    if (int64_t(m_TicksSincePeriodicDump) >= int64_t(qds_retry_ticks(uint32_t(GAME_PERIODIC_DUMP_TICKS))) &&
        (qds_begin_save(true) || qds_failing()))
        m_TicksSincePeriodicDump = 0;
    // Runs on each play frame, so a dump begun just above, or by OnWillResignActive, moves on a
    // piece at a time.
    qds_save_step();
    flush_window_updates();
}

void GameInterface::FillParkStatus(GameStatusRecord& status) const {
    const ParkState& park = g_GameState.m_Park;
    status.m_GameFlags = park.m_Mode.m_PauseFlags;
    status.m_NoMoney = (park.m_Head.m_Flags & PARK_FLAG_NO_MONEY) ? 1 : 0;
    status.m_Cash = finance_get_cash();
    status.m_Profit = park.m_WeeklyProfitEstimate;
    status.m_ParkValue = uint32_t(park.m_ParkValue);
    status.m_ParkRating = park.m_ParkRating;
    status.m_GuestsInPark = park.m_GuestsInPark;
    status.m_GuestTrend = park.m_Values.m_GuestTrend;
    int day = 0, month = 0, year = 0;
    date_get(&day, &month, &year);
    status.m_Day = day;
    status.m_Month = month;
    status.m_Year = year;
    const ClimateState& climate = park.m_Climate;
    // Read as an unsigned byte, so the product fits in 32 bits. The conversion to Fahrenheit adds
    // four fifths of the value and 32: for 20 degrees, 20 x 52432 shifted right by 16 is 16, and
    // 20 + 16 + 32 gives 68.
    const int32_t t = uint8_t(climate.m_CurrentTemperature);
    status.m_Temperature = game_get_temperature_units() == 1 ? t + ((t * 52432) >> 16) + 32 : t;
    status.m_Weather = climate.m_CurrentWeather;
    status.m_WeatherShown = climate.m_CurrentWeather;
    // Close to a change the coming weather is shown early, while m_Weather keeps reporting the
    // present one.
    if (climate.m_WeatherTimer < GAME_WEATHER_SHOWN_AHEAD)
        status.m_WeatherShown = climate.m_NextWeather;
}

// ---- Rendering ---------------------------------------------------------------------------------

void GameInterface::UpdateViewForFrame(int view) {
    const uint8_t flags = m_ViewList->GetViewFlags(view);
    uint16_t render = game_view_flags_from_options();
    // Interaction flags apply to the main view alone. Switching the gridlines option off removes
    // the grid bit that the interaction asked for, not one set by the view options; the suppress
    // mask is applied last and removes bits from both.
    if (view == 0) {
        uint16_t interaction = m_InteractionMode;
        if (game_get_gridlines() == 0)
            interaction &= uint16_t(~RENDER_FLAG_GRID);
        render = uint16_t((interaction | render) & ~m_ViewOptionSuppressMask);
    }

    // A target of -1 means the view follows nothing. If the followed thing can no longer be
    // located, the view falls back to its ordinary movement for this frame.
    const int64_t follow = m_ViewList->GetFollowTarget(view);
    int moved = 0;
    int32_t x = 0, y = 0, z = 0;
    if (follow != -1 && locator_position_of_unique_id(follow, &x, &y, &z))
        moved = m_ViewList->SetViewTarget(view, x, y, z, m_ViewList->GetFollowKind(view));
    else
        moved = m_ViewList->UpdateView(view);

    // A view that shows nothing but void is eased back to the nearest land position instead of
    // jumping there.
    if (m_ViewList->IsVoidOnly(view)) {
        int32_t cx = 0, cy = 0;
        m_ViewList->GetViewCentre(view, &cx, &cy);
        int lx = 0, ly = 0, lz = 0;
        if (map_clamp_to_land(cx, cy, &lx, &ly, &lz))
            m_ViewList->SetViewCentre(view, lx, ly, lz, GAME_VIEW_MOVE_EASE, 0);
    }

    // A view without a link stands for itself. A main view that follows nothing therefore ends
    // with 0 and skips the underground test, while view 2 without a link tests its own target.
    int linked = m_ViewList->GetLinkedView(view);
    if (linked == UNDERGROUND_FOLLOW_NONE)
        linked = view;
    if ((follow != -1 || linked != 0) && flags == 0) {
        int32_t tx = 0, ty = 0, tz = 0;
        m_ViewList->GetViewTarget(linked, &tx, &ty, &tz);
        if (map_point_underground(tx, ty, tz))
            render |= RENDER_FLAG_UNDERGROUND;
    }

    // New flags need a repaint even if the view stood still, and movement needs one even if the
    // flags are the same.
    if (render != m_ViewList->GetRenderFlags(view)) {
        m_ViewList->SetRenderFlags(view, render);
        view_mark_dirty(view);
    } else if (moved) {
        view_mark_dirty(view);
    }
}

int GameInterface::RenderViews() {
    GameViewRenderer* renderer = g_GameViewRenderer;
    if (!m_RendererOn || !renderer)
        return 0;
    // One attempt is made to bring an inactive renderer back; if that does not work, this frame is
    // given up.
    if (!renderer->IsActive()) {
        ApplyRendererState();
        if (!renderer->IsActive())
            return 0;
    }

    // Until palette effects are in the game the displayed palette is the game palette.
    m_ViewList->SetPaletteForFlags(palette_bytes(game_palette), 0);
    m_ViewList->SetPaletteForFlags(palette_bytes(game_palette), 1);
    m_PreviewCache->BeginFrame();
    m_PreviewCache->SetPalette(palette_bytes(game_palette));

    const int32_t mode = m_CurrentMode;
    if (shows_blank(mode)) {
        renderer->EndFrameBlank();
        return 0;
    }

    // Read before the views are moved. Marks that UpdateViewForFrame sets in an otherwise
    // unchanged frame therefore stay set, since they are cleared after a paint, and are painted on
    // the next call.
    const bool anyDirty = views_any_dirty();
    const bool moving = mode >= GAME_MODE_TITLE_PARK && mode <= GAME_MODE_WORKSPACE_7 && mode != GAME_MODE_WORKSPACE_6;
    bool rendered = false;
    m_ViewList->ResetIterator();
    for (int v = m_ViewList->NextActiveView(); v >= 0; v = m_ViewList->NextActiveView()) {
        if (moving)
            UpdateViewForFrame(v);
        // One dirty view repaints each active view whose flags are 0, not just the one that was
        // marked.
        if (anyDirty && m_ViewList->GetViewFlags(v) == 0) {
            DrawingTarget target{};
            m_ViewList->GetDrawingTarget(v, &target);
            game_view_render(target, v, uint32_t(m_ViewList->GetRotation(v)), m_ViewList->GetRenderFlags(v));
            m_ViewList->CountRender(v);
            rendered = true;
        }
    }
    if (rendered)
        views_clear_dirty();

    // The bitmap is drawn even when nothing was repainted, so the screen keeps showing the last
    // painted picture of view 0.
    if (const GameViewBitmapInfo* info = m_ViewList->GetBitmapInfo(0)) {
        renderer->DrawIndexedBitmap(info->m_Bitmap, info->m_ScreenX, info->m_ScreenY, info->m_RequestedWidth,
                                    info->m_RequestedHeight, g_GameState.m_Park.m_Climate.m_CurrentEffect);
        m_ViewList->ClearRenderCount(0);
        int32_t gx = 0, gy = 0, gz = 0;
        if (peep_pickup_get_ghost(&gx, &gy, &gz)) {
            m_PreviewCache->SetBackgroundColour(0);
            int32_t sx = 0, sy = 0;
            WorldToViewPoint(0, gx, gy, gz + GHOST_LIFT, &sx, &sy);
            // The overlay is 32 units wide, or 64 on a high resolution renderer.
            const float size = GRAB_OVERLAY_SIZE * (renderer->IsHighResolution() ? 2.0f : 1.0f);
            renderer->DrawGrabOverlay(float(sx), float(sy), size, size);
            // The guest's own picture comes with the object button images.
        }
    }

    // The counter stands still while any pause flag is set.
    if (g_GameState.m_Park.m_Mode.m_PauseFlags == 0)
        ++renderer->m_FrameCounter;
    return 1;
}

bool GameInterface::WorldToViewPoint(int view, int32_t x, int32_t y, int32_t z, int32_t* sx, int32_t* sy) {
    // Cleared before the checks, so a caller that ignores the result gets 0, 0 when there is no
    // such view.
    if (sx)
        *sx = 0;
    if (sy)
        *sy = 0;
    DrawingTarget target{};
    const GameView* record = m_ViewList->View(view);
    if (!record || !m_ViewList->GetDrawingTarget(view, &target))
        return false;
    int px = 0, py = 0;
    paint_world_to_screen(x, y, z, &px, &py, record->m_Rotation);
    // Goes from the painted position to a bitmap pixel, then to the screen. With a target left of
    // 100, zoom 1 and px 300 the pixel is 100; a 512 wide bitmap shown 1024 wide doubles that to
    // 200, which is added to the view's screen position. A width or height of 0 gives scale 0
    // instead of a division by zero.
    const int bx = (px - target.m_X) >> target.m_Zoom;
    const int by = (py - target.m_Y) >> target.m_Zoom;
    const float scaleX = record->m_Width > 0 ? float(record->m_RequestedWidth) / float(record->m_Width) : 0.0f;
    const float scaleY = record->m_Height > 0 ? float(record->m_RequestedHeight) / float(record->m_Height) : 0.0f;
    if (sx)
        *sx = record->m_ScreenX + int32_t(scaleX * float(bx));
    if (sy)
        *sy = record->m_ScreenY + int32_t(scaleY * float(by));
    return true;
}

// ---- Renderer and background life cycle --------------------------------------------------------

void GameInterface::OnBecomeActive() {
    // Acts on the first activation alone. Later on, EnsureRendererActive is the call that switches
    // the renderer back on.
    if (m_ActivatedOnce)
        return;
    if (m_RendererOn != 1) {
        m_RendererOn = 1;
        ApplyRendererState();
    }
    m_ActivatedOnce = 1;
}

void GameInterface::EnsureRendererActive() {
    if (m_RendererOn != 1) {
        m_RendererOn = 1;
        ApplyRendererState();
    }
}

void GameInterface::ApplyRendererState() {
    GameViewRenderer* renderer = g_GameViewRenderer;
    if (!renderer)
        return;
    if (m_RendererOn == 0) {
        // Remembers that textures were left behind, so that the next switch-on drops them before
        // making new ones.
        m_RendererReleased = 1;
        renderer->SetActive(0);
        return;
    }
    if (m_RendererOn != 1)
        return;
    if (m_RendererReleased) {
        m_PreviewCache->ReleaseTextures();
        renderer->ReleaseTextureHook(m_FilePreviewTexture);
        renderer->DeleteTexture(m_FilePreviewTexture);
        m_FilePreviewTexture = nullptr;
        m_RendererReleased = 0;
    }
    // The renderer must be active before the file preview texture is made, because a texture
    // created without GL has no storage.
    renderer->SetActive(1);
    m_PreviewCache->Reset();
    MakeFilePreviewTexture();
}

void GameInterface::MakeFilePreviewTexture() {
    GameViewRenderer* renderer = g_GameViewRenderer;
    if (!renderer)
        return;
    // A texture made while the renderer had no GL (its first set-up, before the window had a
    // size) has no storage: the pictures drawn from it came out white. It is made again.
    const GameViewTexture* index = renderer->GetIndexTexture();
    // The renderer's own index texture serves as the test for working GL. Without it the preview
    // texture is kept, since a new one would have no storage either.
    const bool withGL = index != nullptr && index->GetGLName() != 0;
    if (m_FilePreviewTexture && withGL && m_FilePreviewTexture->GetGLName() == 0) {
        renderer->ReleaseTextureHook(m_FilePreviewTexture);
        renderer->DeleteTexture(m_FilePreviewTexture);
        m_FilePreviewTexture = nullptr;
    }
    if (!m_FilePreviewTexture)
        m_FilePreviewTexture = renderer->CreateIndexTexture(GAME_FILE_PREVIEW_SIZE, GAME_FILE_PREVIEW_SIZE);
}

void GameInterface::OnWillResignActive() {
    // Being sent to the background repeatedly does not write a dump each time: more than
    // GAME_BACKGROUND_DUMP_TICKS must have been played since the last one. The periodic counter is
    // left as it is.
    if (!is_park_or_editor(m_CurrentMode) || m_TicksSinceBackgroundDump <= GAME_BACKGROUND_DUMP_TICKS)
        return;
    qds_begin_save(false);
    m_TicksSinceBackgroundDump = 0;
}

// ---- Small operations --------------------------------------------------------------------------

void GameInterface::SetPaused(bool paused) {
    game_tick_set_paused(paused);
    game_audio_on_pause();
}

// Tests the lowest pause bit alone, whereas RenderViews stops its frame counter for any of the
// bits.
bool GameInterface::IsPaused() const { return (g_GameState.m_Park.m_Mode.m_PauseFlags & 0x01) != 0; }

// These return the last capture, so outside a park or editor they still give the values from
// before.
uint8_t GameInterface::GetMainViewZoomLevel() const { return s_Capture.m_ZoomLevel; }
uint8_t GameInterface::GetMainViewZoomStep() const { return s_Capture.m_ZoomStep; }
uint8_t GameInterface::GetMainViewDetailLevel() const { return s_Capture.m_DetailLevel; }

void GameInterface::MarkAllViewsDirty() {
    for (int i = 0; i < GAME_INTERFACE_VIEW_COUNT; ++i)
        view_mark_dirty(i);
}

bool GameInterface::IsHighResolutionRenderer() const {
    return g_GameViewRenderer && g_GameViewRenderer->IsHighResolution();
}

// ---- The tick's view state ---------------------------------------------------------------------

bool game_interface_view_state(int view, GameAudioView* area, int* zoomLevel, int* zoomStep) {
    // On false the outputs are left untouched. Null outputs are skipped, so a caller can ask for
    // just the parts it needs. The area is filled by position, so the field order of GameAudioView
    // matters.
    if (!g_GameInterface)
        return false;
    GameViewList* list = g_GameInterface->GetViewList();
    DrawingTarget target{};
    if (!list->GetDrawingTarget(view, &target))
        return false;
    if (area)
        *area = {target.m_X, target.m_Y, target.m_Width, target.m_Height};
    if (zoomLevel)
        *zoomLevel = list->GetZoomLevel(view);
    if (zoomStep)
        *zoomStep = list->GetZoomStep(view);
    return true;
}
