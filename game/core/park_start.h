#pragma once
// Park start and the game-side steps of the game-mode machine: starting play in a park
// or scenario just loaded, the front-end snapshot that brings the title-screen park
// back at once, entering and leaving the editors, the ends of a mode, and the
// forwarders to the stepwise file code and its file lists.
#include <cstdint>

// The editor-mode flags byte.
enum : uint8_t {
    EDITOR_MODE_TITLE_PARK = 0x01,  // the restored title-screen park runs
    EDITOR_MODE_SCENARIO_EDITOR = 0x02,
    EDITOR_MODE_TRACK_DESIGNER = 0x04,  // game mode 5
    EDITOR_MODE_WORKSPACE_6 = 0x08,     // game mode 6
    EDITOR_MODE_WORKSPACE_7 = 0x14,     // game mode 7
    EDITOR_MODE_EDITORS = 0x0E,         // scenario editor, track designer and the other workspaces
};

// Kept outside the park state: a loaded park never carries it. 0 in park play.
extern uint8_t g_EditorModeFlags;

// While any editor bit is set, commands are free and the date, climate and park stand still.
inline bool editor_mode_active() { return (g_EditorModeFlags & EDITOR_MODE_EDITORS) != 0; }

// The saved game-mode byte for editor-mode flags: bit 0 the title-screen park, bit 1
// the scenario editor, bit 2 the track designer and the other workspaces.
uint8_t game_mode_flags_for(uint8_t editorFlags);
// Sets the editor-mode flags and keeps the saved game-mode byte in step.
void game_mode_set_editor_flags(uint8_t flags);

// ---- Starting play ------------------------------------------------------------------------------

// The scenario key: the file name, its 0, the scenario code OR 0x80, 0x20, 0x16, in
// the park state's 256-byte scenario file name (names are cut to fit).
constexpr int SCENARIO_KEY_BYTES = 256;
void game_write_scenario_key(const char* fileName, int scenarioCode);

// Starts play in the park just loaded (the fourteen steps of a park start).
void start_park_from_name(const char* fileName, int scenarioCode);
// Before a scenario or park load: park map closed, sounds stopped, snapshot freed,
// a held person dropped, and the generator state set aside for the park start.
void game_mode_scenario_begin();
// After a saved park loads.
void game_mode_park_start();
// Resets the list models and names the rides.
void game_mode_reset_lists();
// Before the title-screen park starts: key, lists, snapshot and an immediate restore.
void game_mode_prepare_park_name(const char* fileName, int scenarioCode);

// ---- Front-end snapshot -------------------------------------------------------------------------

// Frees an old snapshot and copies the whole game state into a pool block; false
// (logged, no snapshot) when the pool refuses the block.
bool game_front_end_snapshot();
// Copies the snapshot back and rebuilds the derived state (tile index, sprite chains
// and boxes, ride construction, research, scenery lists), with the news cleared, the
// ducks removed and the title-park mode set. False (logged) without a snapshot.
bool game_front_end_restore();
bool game_front_end_has_snapshot();
void game_front_end_free_snapshot();

// ---- Ends of a mode and the editors -------------------------------------------------------------

void game_mode_front_end_begin();
// Also empties the guest trail store.
void game_mode_end();
void game_mode_end_save();
void game_mode_enter_scenario_editor(bool fromSavedGame);
// The scenario editor again after one of its saves, with the park as it was.
void game_mode_return_to_scenario_editor();
void game_mode_enter_editor_from(bool convert, int stage);
void game_mode_enter_track_designer();
void game_mode_enter_mode6();
void game_mode_enter_mode7();
void game_mode_leave_editor();
// The file the editor opens after an editor switch.
void game_mode_set_editor_file(const char* name, int location);

// ---- Stepwise loads and saves (the file code's results) -----------------------------------------

int game_mode_scenario_load_begin(const char* name, int location);
int game_mode_scenario_load_step(int* percent, int* error);
int game_mode_scenario_save_begin(const char* name, int location, bool finished, bool workspace);
int game_mode_scenario_save_step(int* percent, int* error);
int game_mode_editor_load_begin(const char* name, int location);
int game_mode_editor_load_step(int* percent, int* error);
int game_mode_game_load_begin(const char* name, int location);
int game_mode_game_load_step(int* percent, int* error);
int game_mode_game_save_begin(const char* name, int location);
int game_mode_game_save_step(int* percent, int* error);

// ---- File lists (each rescans the lists first when needed) --------------------------------------

struct ScenarioListEntry;
struct SavedGameEntry;
ScenarioListEntry* game_scenario_group_head(int group);  // group 0 to 10
ScenarioListEntry* game_get_scenario_group(int n);
ScenarioListEntry* game_get_landscape_list();
ScenarioListEntry* game_get_workspace_list();
ScenarioListEntry* game_get_scenario_file_list();
SavedGameEntry* game_get_saved_game_list();
// The park behind the title screen (fixed file name 5).
const char* game_title_park_file_name();

// ---- The loaded park's view ---------------------------------------------------------------------

constexpr uint32_t FILE_VERSION_NEW_VIEW_ZOOM = 211000;

struct GameSavedViewPosition {
    int32_t m_X;  // map position of the view centre
    int32_t m_Y;
    int m_Rotation;
    int m_ZoomLevel;
    int m_ZoomStep;
};
GameSavedViewPosition game_saved_view_position();

// The records the interface's selectors show (null until built).
struct ScenerySelectorTabs;
struct RideSelectorTabs;
ScenerySelectorTabs* game_scenery_tab_state();
RideSelectorTabs* game_ride_selector_groups();
