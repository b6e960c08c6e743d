// Park start, the front-end snapshot and the game-side steps around mode changes.
#include "game/core/park_start.h"

#include <cstring>

#include "engine/EngineLog.h"
#include "game/core/GameState.h"
#include "game/core/date.h"
#include "game/core/editor.h"
#include "game/core/finance.h"
#include "game/core/game_audio.h"
#include "game/core/game_config.h"
#include "game/core/game_memory.h"
#include "game/core/game_text.h"
#include "game/core/game_tick.h"
#include "game/core/list_models.h"
#include "game/core/news.h"
#include "game/core/park.h"
#include "game/core/sprite.h"
#include "game/files/filer.h"
#include "game/files/park_load.h"
#include "game/files/records.h"
#include "game/files/scenario_list.h"
#include "game/map/footpath_tool.h"
#include "game/map/map.h"
#include "game/map/misc_sprites.h"
#include "game/map/park_map.h"
#include "game/map/research.h"
#include "game/map/scenario_text.h"
#include "game/map/scenery_lists.h"
#include "game/paint/palette.h"
#include "game/paint/view_renderer.h"
#include "game/peeps/guest_trail.h"
#include "game/peeps/peep_counters.h"
#include "game/peeps/peep_name_order.h"
#include "game/peeps/peep_pickup.h"
#include "game/peeps/peep_tick_bits.h"
#include "game/peeps/staff.h"
#include "game/rides/ride.h"
#include "game/rides/ride_table.h"

// Moves the single global game state between title screen, park play and editors, and rebuilds
// what depends on it after each change. Beginning a scenario load or ending a mode closes the
// running session, which also frees the front-end snapshot; after the load, a start routine turns
// the loaded data into a playable park. The snapshot is a byte copy of the whole state in a pool
// block, so the title park can return without reading its file. The generator state is carried
// separately across a load. The remaining functions put editor, file and list calls in the order
// they need.
uint8_t g_EditorModeFlags;

namespace {

constexpr int TITLE_PARK_FIXED_NAME = 5;
constexpr uint8_t SCENARIO_KEY_CODE_MARK = 0x80;
constexpr uint8_t SCENARIO_KEY_SPACE = 0x20;
constexpr uint8_t SCENARIO_KEY_END = 0x16;

// The front-end snapshot: a pool block holding a copy of the whole game state. The
// pool's generation tells whether the block still exists.
struct FrontEndSnapshot {
    void* m_Block = nullptr;
    uint32_t m_Generation = 0;
    uint32_t m_Size = 0;
};
FrontEndSnapshot s_Snapshot;

// The generator state set aside before a load, put back at the park start.
struct SavedRandom {
    // Stays false until game_mode_scenario_begin first runs; while false, a park start keeps the
    // generator state already in the game state.
    bool m_Saved = false;
    uint32_t m_S0 = 0;
    uint32_t m_S1 = 0;
};
SavedRandom s_SavedRandom;

// The block counts only while the pool has the generation it had when the snapshot was taken. A
// changed generation means the pointer is stale and must be neither read nor freed.
bool snapshot_usable() {
    return s_Snapshot.m_Block && g_GameMemory && g_GameMemory->Generation() == s_Snapshot.m_Generation &&
           s_Snapshot.m_Size == sizeof(GameState);
}

void take_scenario_texts() {
    ParkState& park = g_GameState.m_Park;
    // The texts come from a park file and may lack an end, so the last byte of each is forced to 0
    // before they are used as strings.
    park.m_ScenarioName[PARK_SCENARIO_NAME_BYTES - 1] = 0;
    park.m_ScenarioDetails[PARK_SCENARIO_DETAILS_BYTES - 1] = 0;
    char parkName[32];
    // parkName starts uninitialised and is used only when this call succeeds. On failure the
    // function leaves the park's name as it is.
    if (!scenario_text_get_loaded(park.m_ScenarioName, sizeof(park.m_ScenarioName), parkName, sizeof(parkName),
                                  park.m_ScenarioDetails, sizeof(park.m_ScenarioDetails)))
        return;
    if (!park_set_name(parkName))
        engine_log("Park start: the scenario's park name could not be stored");
}

// The steps every mode end and load begin share.
void close_park_session() {
    park_map_close();
    game_audio_stop_all();
    // After this a quick restore fails until a new snapshot is taken.
    game_front_end_free_snapshot();
    peep_pickup_cancel();
}

// The state from the snapshot and what hangs off it; `copy` false when the state is the
// snapshot's already (just taken).
bool restore_front_end(bool copy) {
    if (!snapshot_usable()) {
        // The record is dropped without freeing the block, since a pool of another generation no
        // longer holds it.
        s_Snapshot = FrontEndSnapshot{};
        engine_log("Warning - quick reload of frontend not possible");
        return false;
    }
    // The copy must come before the steps below: they correct fields inside the game state, such
    // as the saved mode byte, and a later copy would overwrite them.
    if (copy)
        std::memcpy(&g_GameState, s_Snapshot.m_Block, sizeof(GameState));
    peep_name_order_reset();
    peep_tick_bits_drop();
    peep_counters_reset();
    game_mode_set_editor_flags(EDITOR_MODE_TITLE_PARK);
    // The tile index is rebuilt from the order of the elements, which game_front_end_snapshot put
    // into tile order before copying.
    map_rebuild_tile_pointers();
    sprite_rebuild_spatial_hash();
    sprites_reposition_all();
    ride_construction_state_reset();
    research_reset(false);
    scenery_refresh_group_lists();
    news_clear();
    game_tick_reset_totals();
    misc_remove_all_ducks();
    return true;
}

}  // namespace

// The title-park bit has the same place in both bytes, so it is masked straight through. The
// workspaces fold into one bit: 0x08 and 0x14 both give 0x04, while 0x02 gives 0x02.
uint8_t game_mode_flags_for(uint8_t editorFlags) {
    uint8_t flags = editorFlags & EDITOR_MODE_TITLE_PARK;
    if (editorFlags & EDITOR_MODE_SCENARIO_EDITOR)
        flags |= 0x02;
    if (editorFlags & (EDITOR_MODE_TRACK_DESIGNER | EDITOR_MODE_WORKSPACE_6 | EDITOR_MODE_WORKSPACE_7))
        flags |= 0x04;
    return flags;
}

void game_mode_set_editor_flags(uint8_t flags) {
    // The global and the byte in the park state must change together, so mode changes should go
    // through here rather than write either one directly.
    g_EditorModeFlags = flags;
    g_GameState.m_Park.m_Mode.m_GameModeFlags = game_mode_flags_for(flags);
}

// ---- Starting play -------------------------------------------------------------------

void game_write_scenario_key(const char* fileName, int scenarioCode) {
    char* key = g_GameState.m_Park.m_ScenarioFileName;
    std::memset(key, 0, SCENARIO_KEY_BYTES);
    size_t length = fileName ? std::strlen(fileName) : 0;
    // Four bytes are kept back for the name's 0 and the three bytes after it. A name is therefore
    // cut to 252 characters, and the last mark then lands on index 255, the end of the field.
    if (length > SCENARIO_KEY_BYTES - 4) {
        engine_log("Scenario file name cut to %d characters", SCENARIO_KEY_BYTES - 4);
        length = SCENARIO_KEY_BYTES - 4;
    }
    if (length)
        std::memcpy(key, fileName, length);
    // The byte at key[length] stays 0 from the memset and ends the name. For a 10-character name
    // and code 5, index 10 holds 0, index 11 holds 0x85, and indexes 12 and 13 hold 0x20 and 0x16.
    key[length + 1] = char(uint8_t(scenarioCode) | SCENARIO_KEY_CODE_MARK);
    key[length + 2] = char(SCENARIO_KEY_SPACE);
    key[length + 3] = char(SCENARIO_KEY_END);
}

// Expects the park to be in the game state already. Unlike game_mode_park_start it begins a new
// game: finances, history, date and objective start afresh instead of going on from the file.
void start_park_from_name(const char* fileName, int scenarioCode) {
    ParkState& park = g_GameState.m_Park;
    // 1
    game_write_scenario_key(fileName, scenarioCode);
    // 2
    list_models_reset_and_name_rides();
    footpath_save_selected_type();
    // Clears the saved mode byte too, so whatever mode the file carried does not survive into
    // play.
    game_mode_set_editor_flags(0);
    sprites_reposition_all();
    ride_construction_state_reset();
    // 3: whatever the file stored, the sequence goes on from before the load.
    if (s_SavedRandom.m_Saved) {
        // Put back after the load, because the loaded state brought its own generator values
        // along.
        g_GameState.m_Date.m_RandomS0 = s_SavedRandom.m_S0;
        g_GameState.m_Date.m_RandomS1 = s_SavedRandom.m_S1;
    }
    // 4
    if (park.m_Head.m_Flags & PARK_FLAG_NO_MONEY_SCENARIO)
        park.m_Head.m_Flags |= PARK_FLAG_NO_MONEY;
    else
        park.m_Head.m_Flags &= ~PARK_FLAG_NO_MONEY;
    // 5
    research_reset(true);
    scenery_refresh_group_lists();
    news_clear();
    // 6
    park.m_ParkRating = uint16_t(park_calculate_rating());
    park.m_ParkValue = park_calculate_value();
    finance_rescramble_cash();
    finance_update_cash_check();
    park.m_Finance.m_CompanyValue = park_company_value();
    // 7
    take_scenario_texts();
    // 8
    std::memset(park.m_Expenditure, 0, sizeof(park.m_Expenditure));
    park.m_DailyIncome = 0;
    park.m_WeeklyProfitEstimate = 0;
    park.m_ProfitHistorySum = 0;
    park.m_ProfitHistoryDays = 0;
    // Needed for the objective to be judged at all: scenario_check_objective ignores a park with a
    // different outcome.
    park.m_ObjectiveOutcome = OBJECTIVE_IN_PROGRESS;
    finance_update_cash_check();
    // 9
    park_reset_history();
    rides_rebase_build_dates();
    date_reset();
    misc_remove_all_ducks();
    park_count_owned_land();
    staff_reset_stats_on_start();
    // 10
    std::memset(park.m_Campaigns, 0, sizeof(park.m_Campaigns));
    park.m_RatingPenalty = 0;
    climate_init(park.m_Climate.m_Type);
    // 11
    scenario_fixup_oasis();
    scenario_fixup_castle();
    // 12
    if (park.m_Head.m_Flags & PARK_FLAG_NO_MONEY) {
        // Without money there is no fee to set, so the park starts free and already open. The flag
        // tested here was settled in step 4, which must therefore come earlier.
        park.m_Head.m_EntranceFee = 0;
        park.m_Head.m_Flags |= PARK_FLAG_OPEN;
    }
    park.m_Head.m_Flags |= PARK_FLAG_CONVERTED;
    // 13
    staff_update_names();
    rides_recount_queues();
    palette_load_base();
    // 14
    game_tick_reset_totals();
    game_clear_view_option_flags();
    cloud_request_sync();
}

// Call this before the load. The generator state is read from the live game state, which the load
// replaces, and start_park_from_name puts it back later.
void game_mode_scenario_begin() {
    close_park_session();
    s_SavedRandom.m_Saved = true;
    s_SavedRandom.m_S0 = g_GameState.m_Date.m_RandomS0;
    s_SavedRandom.m_S1 = g_GameState.m_Date.m_RandomS1;
}

// Resets names, lists, queues and view options only. Money, history, date, objective and generator
// state stay as the saved park had them.
void game_mode_park_start() {
    list_models_reset_and_name_rides();
    footpath_save_selected_type();
    game_mode_set_editor_flags(0);
    staff_update_names();
    rides_recount_queues();
    palette_load_base();
    game_tick_reset_totals();
    game_clear_view_option_flags();
    cloud_request_sync();
}

void game_mode_reset_lists() { list_models_reset_and_name_rides(); }

void game_mode_prepare_park_name(const char* fileName, int scenarioCode) {
    // Written before the snapshot is taken, so the copy holds the key and a later restore brings
    // it back.
    game_write_scenario_key(fileName, scenarioCode);
    list_models_reset_all();
    footpath_save_selected_type();
    if (game_front_end_snapshot())
        restore_front_end(false);
    game_clear_view_option_flags();
    qds_delete_all();
}

// ---- Front-end snapshot -----------------------------------------------------------------

bool game_front_end_snapshot() {
    // Freed first, so the pool need not hold two copies of the game state at once. If the
    // allocation then fails, no snapshot is left.
    game_front_end_free_snapshot();
    void* block = g_GameMemory ? g_GameMemory->Alloc(int32_t(sizeof(GameState))) : nullptr;
    if (!block) {
        engine_log("Front-end snapshot: no block of %d bytes; the title park will be loaded again",
                   int(sizeof(GameState)));
        return false;
    }
    // The restore rebuilds the tile index from the store's order, so the store must be in
    // tile order first: a park built by commands keeps its later elements at the end.
    map_defragment_elements();
    // Must run before the copy, because the restore resets the counters and can only go by what
    // the copied state holds.
    peep_counters_settle_all();
    std::memcpy(block, &g_GameState, sizeof(GameState));
    s_Snapshot.m_Block = block;
    // The generation is recorded with the block so that snapshot_usable can later tell whether the
    // pool still holds it.
    s_Snapshot.m_Generation = g_GameMemory->Generation();
    s_Snapshot.m_Size = uint32_t(sizeof(GameState));
    return true;
}

// Copies from the block without using it up, so the same snapshot can be restored repeatedly until
// it is freed.
bool game_front_end_restore() { return restore_front_end(true); }

bool game_front_end_has_snapshot() { return snapshot_usable(); }

void game_front_end_free_snapshot() {
    // A stale block is not passed to Free. The record is cleared either way, so a second call does
    // nothing.
    if (snapshot_usable())
        g_GameMemory->Free(s_Snapshot.m_Block);
    s_Snapshot = FrontEndSnapshot{};
}

// ---- Ends of a mode and the editors -------------------------------------------------------

void game_mode_front_end_begin() { close_park_session(); }

void game_mode_end() {
    close_park_session();
    guest_trails_reset();
}

void game_mode_end_save() { close_park_session(); }

void game_mode_enter_scenario_editor(bool fromSavedGame) {
    // The list models are reset before the editor sets up its park; the other editor entries keep
    // this order.
    list_models_reset_all();
    if (fromSavedGame)
        editor_convert_loaded_game(true);
    else
        editor_new_scenario();
}

void game_mode_return_to_scenario_editor() {
    list_models_reset_all();
    editor_resume_after_save();
}

void game_mode_enter_editor_from(bool convert, int stage) {
    list_models_reset_all();
    if (convert)
        editor_convert_loaded_game(false);
    else
        editor_new_scenario();
    // Comes last because the stage is chosen for the park that the conversion or the new scenario
    // has just set up.
    editor_go_to_stage(stage);
}

void game_mode_enter_track_designer() {
    list_models_reset_all();
    editor_new_workspace();
}

void game_mode_enter_mode6() {
    list_models_reset_all();
    editor_new_workspace3();
}

void game_mode_enter_mode7() {
    list_models_reset_all();
    editor_new_workspace2();
}

void game_mode_leave_editor() { editor_close_stage(); }

void game_mode_set_editor_file(const char* name, int location) { editor_set_pending_file(name, location); }

// ---- Stepwise loads and saves -----------------------------------------------------------

int game_mode_scenario_load_begin(const char* name, int location) { return scenario_load_begin(name, location); }
int game_mode_scenario_load_step(int* percent, int* error) { return scenario_load_step(percent, error); }

int game_mode_scenario_save_begin(const char* name, int location, bool finished, bool workspace) {
    // A finished scenario takes its name from the file before the save begins, so the saved data
    // can include it. An unfinished one keeps its name.
    if (finished)
        editor_name_scenario_after_file(name);
    editor_set_file_kind(finished, workspace);
    return scenario_save_begin(name, location, finished, workspace);
}
int game_mode_scenario_save_step(int* percent, int* error) { return scenario_save_step(percent, error); }

int game_mode_editor_load_begin(const char* name, int location) {
    // The editor is prepared before the first load step is set up; game_mode_editor_load_step then
    // carries the load on.
    editor_prepare_load();
    return editor_load_begin(name, location);
}
int game_mode_editor_load_step(int* percent, int* error) { return editor_load_step(percent, error); }

int game_mode_game_load_begin(const char* name, int location) { return game_load_begin(name, location); }
int game_mode_game_load_step(int* percent, int* error) { return game_load_step(percent, error); }
int game_mode_game_save_begin(const char* name, int location) { return game_save_begin(name, location); }
int game_mode_game_save_step(int* percent, int* error) { return game_save_step(percent, error); }

// ---- File lists ---------------------------------------------------------------------------

ScenarioListEntry* game_scenario_group_head(int group) {
    // A group outside 0 to SCENARIO_GROUP_COUNT - 1 gives null without a refresh of the lists.
    if (group < 0 || group >= SCENARIO_GROUP_COUNT)
        return nullptr;
    // The refresh runs before the head is read, so the returned entry belongs to the current list.
    // The list getters below keep the same order.
    file_lists_refresh();
    return scenario_list_group_head(group);
}

ScenarioListEntry* game_get_scenario_group(int n) {
    file_lists_refresh();
    return scenario_list_sorted_head(n);
}

ScenarioListEntry* game_get_landscape_list() {
    file_lists_refresh();
    return landscape_list_head();
}

ScenarioListEntry* game_get_workspace_list() {
    file_lists_refresh();
    return workspace_list_head();
}

ScenarioListEntry* game_get_scenario_file_list() {
    file_lists_refresh();
    return scenario_file_list_head();
}

SavedGameEntry* game_get_saved_game_list() {
    file_lists_refresh();
    return saved_games_head();
}

const char* game_title_park_file_name() { return file_get_fixed_name(TITLE_PARK_FIXED_NAME); }

// ---- The loaded park's view ---------------------------------------------------------------

GameSavedViewPosition game_saved_view_position() {
    const ParkSavedView& view = g_GameState.m_Park.m_SavedView;
    GameSavedViewPosition out{};
    // Keeps the low two bits, so a stored 6 becomes 2 and the result is in the range 0 to 3.
    out.m_Rotation = view.m_Rotation & 3;
    if (file_loaded_version() >= FILE_VERSION_NEW_VIEW_ZOOM) {
        out.m_ZoomLevel = view.m_ZoomLevel;
        out.m_ZoomStep = view.m_ZoomStep;
    } else {
        out.m_ZoomLevel = view.m_OldZoom;
        out.m_ZoomStep = 0;
        // A high-resolution view shows an old zoom one notch closer. Old zoom 2 becomes level 1
        // with step 0; old zoom 0 has no closer level, so it stays at level 0 and takes step 1
        // instead.
        if (g_GameViewRenderer && g_GameViewRenderer->IsHighResolution()) {
            if (view.m_OldZoom == 0)
                out.m_ZoomStep = 1;
            else
                out.m_ZoomLevel = view.m_OldZoom - 1;
        }
    }
    // A zoom from a park file may be anything; views have levels 0 to 3.
    if (out.m_ZoomLevel > 3) {
        engine_log("Saved view zoom %d out of range; zoom 3 used", out.m_ZoomLevel);
        out.m_ZoomLevel = 3;
    }
    // The saved point is a screen position, so the map position depends on the rotation; the
    // masked value is passed, not the raw byte from the file.
    paint_screen_offset_to_map(view.m_X, view.m_Y, &out.m_X, &out.m_Y, out.m_Rotation);
    return out;
}

ScenerySelectorTabs* game_scenery_tab_state() { return scenery_selector_tabs(); }

RideSelectorTabs* game_ride_selector_groups() { return ride_selector_tabs(); }
