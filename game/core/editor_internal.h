#pragma once
// What the editor's own files share: the editor state, the session values kept for the
// save and load paths, and the refusal writer.
#include <cstdint>

#include "game/core/editor.h"

// Pool blocks a stage holds: the object list, the invention list, then the stage blocks.
enum : int {
    EDITOR_BLOCK_OBJECT_LIST = 0,
    EDITOR_BLOCK_INVENTIONS = 1,
    EDITOR_BLOCK_FIRST_STAGE = 2,
    EDITOR_BLOCK_COUNT = EDITOR_BLOCK_FIRST_STAGE + EDITOR_STAGE_BLOCK_COUNT,
};

struct EditorState {
    uint8_t m_Valid;
    char m_Error[EDITOR_ERROR_BYTES];
    int32_t m_PreviewView = -1;  // none
    uint8_t m_PreviewDrawn;
    int32_t m_PreviewEntry = -1;  // the object list entry previewed, -1 none
    void* m_Blocks[EDITOR_BLOCK_COUNT];
    uint32_t m_BlockGeneration;  // the pool's generation the blocks came from
    int32_t m_InventionCount;
    int32_t m_Researched;
    int32_t m_Unresearched;
    int32_t m_Divider = -1;
    // The invention the preview shows, by its item (it keeps its preview as it moves).
    uint8_t m_InventionPreviewed;
    uint32_t m_InventionPreviewItem;
    DropdownList m_ObjectiveTypes;
    DropdownList m_Climates;
    DropdownList m_Categories;
    DropdownList m_EntryChoice;
    ValueRange m_Fields[EDITOR_FIELD_COUNT];
    EditorObjectiveFields m_ObjectiveFields;
    EditorScenarioTexts m_Texts;
    EditorHudRecord m_Hud;
};

// Kept across editor_reset_state: what the saver and loader read back.
struct EditorSession {
    uint8_t m_Category;
    uint8_t m_RememberedStage;
    uint8_t m_HeaderSlot;  // 255: the scenario carries no object header
    uint8_t m_Header[16];
    uint16_t m_SavedObjectiveType;
    uint8_t m_SavedObjectiveYears;
    uint32_t m_SavedObjectiveMoney;
    uint16_t m_SavedObjectiveGuests;
    char m_ParkFileName[64];
    bool m_NewScenario;
};

extern EditorState g_EditorState;
extern EditorSession g_EditorSession;

// Valid flag on, at the start of every editor function.
void editor_begin_call();
// Refusal: valid flag off and "title\nreason" (reason STRING_ID_NONE: the title alone).
void editor_fail(uint16_t title, uint16_t reason);
// Refusal with a command's title and reason as the executor left them.
void editor_fail_command();
void editor_set_stage(uint8_t stage);
void editor_set_park_file_name(const char* name);
// Copies the objective into the save copy.
void editor_save_objective();
// Whether the scenario name is the default one (any case), which never renames the file.
bool editor_is_default_scenario_name(const char* name);

// The map tools' states, reset with the editor state.
void editor_map_tools_reset();

// How the set-up check walks an entrance's paths (tests put their own in place).
// flags: 0 to check, 0x20 to clear the ownership under the paths. Returns the walk's
// result (0: the paths reach the map edge) and whether any path was found.
using EditorEntranceTrace = int16_t (*)(int x, int y, int z, int direction, uint8_t flags, bool* foundPath);
void editor_set_entrance_trace(EditorEntranceTrace trace);  // null: the path walk
