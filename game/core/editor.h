#pragma once
// The scenario editor and track designer workspaces: starting them, the stages with
// the checks that allow moving on, the settings the editor screens change, the
// invention list and the copy of the editor state the HUD reads. Every function first
// sets the valid flag; a refusal clears it and leaves "title\nreason" (UTF-8) in the
// 512-byte error buffer. A refused step changes no game state.
#include <cstddef>
#include <cstdint>

#include "game/core/editor_stage_types.h"
#include "game/core/editor_types.h"
#include "game/core/list_models.h"

constexpr int EDITOR_ERROR_BYTES = 512;
// Each of the two joined texts is cut to this, so the buffer always ends in its 0.
constexpr int EDITOR_ERROR_PART_BYTES = 255;
constexpr int EDITOR_STAGE_BLOCK_COUNT = 11;
constexpr int EDITOR_FIELD_COUNT = EDITOR_SETTING_OBJECTIVE_YEARS + 1;  // value ids 0 to 24
constexpr uint8_t EDITOR_SCENARIO_CATEGORY_OTHER = 4;
constexpr int EDITOR_PREVIEW_SIZE = 112;

// ---- State --------------------------------------------------------------------------------------

// Everything the editor holds between a start and the return to the front end.
void editor_reset_state();
bool editor_valid();
const char* editor_error_text();
uint8_t editor_stage();
uint8_t editor_scenario_category();
// The park file name the editor gives a new or renamed scenario, and the marker of a
// scenario made in this session.
const char* editor_park_file_name();
bool editor_new_scenario_marker();

// ---- Starts -------------------------------------------------------------------------------------

// An empty scenario (editor-mode flags 2).
void editor_new_scenario();
// Empty track designer workspaces: game modes 5 (flags 4), 7 (flags 20) and 6 (flags 8).
void editor_new_workspace();
void editor_new_workspace2();
void editor_new_workspace3();
// The loaded saved park as a scenario at the objective stage.
void editor_new_scenario_from_park();
// The same for a loaded saved park (park flag 18); `resetStage` also puts the stage to 0
// and the category to 4. Anything else only gets the palette and cleared counters.
void editor_convert_loaded_game(bool resetStage);
// Back in the editor after one of its saves: the park in memory is already the editor's.
void editor_resume_after_save();

// ---- Stage machine ------------------------------------------------------------------------------

int editor_stage_next();
int editor_stage_back();
// -1 or +1: 1 when the stage moved.
int editor_change_stage(int step);
// Steps the editor stage toward n while the steps succeed.
void editor_go_to_stage(int stage);
void editor_enter_stage();
// The landscape and designer stages and the editors' loads: every loaded scenery item and
// ride object is offered by the tools.
void editor_offer_loaded_objects();
// Leaves the current stage, releasing what it holds.
void editor_close_stage();
void editor_release_stage_resources();
void editor_enter_inventions();
void editor_leave_inventions();
void editor_reset_to_object_stage();
void editor_clear_stage_flag();
// Before a scenario save: keeps the stage byte and marks the file finished or a workspace.
void editor_set_file_kind(bool finished, bool workspace);
// After the save (made or failed): the stage the editor stood in before it, so editing goes on.
void editor_restore_stage_after_save();
// Before an editor load: back to stage 1 unless a track designer mode is active.
void editor_prepare_load();
// The file the editor opens after an editor switch (null or "" for none; names are
// cut to 127 characters), read and emptied by the game-mode machine once the editor is
// set up.
void editor_set_pending_file(const char* name, int location);
const char* editor_pending_file_name();
int editor_pending_file_location();
void editor_clear_pending_file();

// ---- Object stage -------------------------------------------------------------------------------

int editor_validate_object_selection();
int editor_toggle_object_selection(int entry);
// An entry outside the list closes the preview.
void editor_show_object_preview(int entry);
// The preview view (-1 none) and whether a preview was drawn into it.
int editor_preview_view();
bool editor_preview_drawn();
// The object list entry the preview shows, -1 none.
int editor_preview_entry();

// ---- Settings -----------------------------------------------------------------------------------

int editor_adjust_value(int id, int32_t value);
int editor_adjust_bool(int id, bool on);
int editor_adjust_menu_option(int id, int entry);
int editor_adjust_string(int id, const char* utf8);

// The objective fields a type shows, with their records.
struct EditorObjectiveFields {
    uint8_t m_ShowValue1;  // field 22
    uint8_t m_ShowValue2;  // field 23
    uint8_t m_ShowYears;   // field 24
};

struct EditorScenarioTexts {
    char m_Name[64];
    char m_Details[128];
    char m_Description[256];
    uint8_t m_FromPark[3];  // which of the three came from the park rather than a header
};

void editor_fill_options_lists();
void editor_fill_objective_lists();
void editor_fill_scenario_details();
// The finished scenario saved under a file name while its name is still the default: the
// scenario takes the file's name (without its extension), so the lists show what the author
// typed. A name the author gave, or a scenario text object's, stays.
void editor_name_scenario_after_file(const char* fileName);
// 1 when the park may leave the landscape stage; else 0 with the reason's text id.
int editor_check_park_setup(uint16_t* reason);

const DropdownList& editor_objective_list();
const DropdownList& editor_climate_list();
const DropdownList& editor_category_list();
const DropdownList& editor_entry_choice_list();
const EditorObjectiveFields& editor_objective_fields();
const EditorScenarioTexts& editor_scenario_texts();
// The record of a value id (0 to 24; others give an empty record).
const ValueRange& editor_field(int id);

// ---- Inventions ---------------------------------------------------------------------------------

struct EditorInventionRecord {
    char m_Name[256];  // UTF-8
    uint8_t m_Divider;
    uint8_t m_AlwaysResearched;
    uint8_t m_UsedByRide;
};
static_assert(sizeof(EditorInventionRecord) == 259);

// One record per invention-table entry before its end, into the stage's pool block.
void build_invention_list();
int editor_invention_count();
int editor_invention_researched_count();
int editor_invention_unresearched_count();
// Position of the divider between researched and unresearched items, -1 none.
int editor_invention_divider();
const EditorInventionRecord* editor_invention_record(int index);
void editor_shuffle_inventions();
// Moves the entry to stand before `to`; fixed items, markers and places past the end of
// research are refused.
void editor_move_invention(int from, int to);
// An entry that is no item (or -1) ends the preview.
void draw_invention_preview(int entry);
// Where the previewed item stands now, -1 none.
int editor_invention_preview_entry();
// Button images by category (0, 1, 2, others), animated with `time` when asked.
uint32_t editor_invention_preview_images(int category, bool animate, uint32_t time);

// ---- HUD copy -----------------------------------------------------------------------------------

struct EditorHudRecord {
    uint8_t m_Stage;
    uint8_t m_ParkInUse;  // scenario editor with sprites in use, or a converted park
    uint16_t m_MapSize;
    uint8_t m_Switches[17];  // by switch id (0, 1, 6, 7, 12 to 16)
    uint8_t m_EntryChoice;   // 1 when entry is charged
    uint8_t m_NoCrashNews;   // park flag 19
    ValueRange m_Fields[EDITOR_FIELD_COUNT];
};

void sync_game_flags_to_hud();
const EditorHudRecord& editor_hud_record();
