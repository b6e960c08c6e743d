#pragma once
// The editors' object selection: one selection byte per object list entry, what is in
// use and cannot be dropped, the per-type limits and the image budget, required and
// member objects, the selection screen's records, and applying the selection to the
// loaded objects (docs/research.md). Research uses it to load a newly invented scenery
// group's members, the save steps to drop scenery that is neither placed nor invented.
//
// Refusals leave a title and a reason text id for the screen (with the object's
// identifier text in one of two argument buffers where the reason names an object);
// no refusal changes the selection.
#include <cstddef>
#include <cstdint>

#include "game/map/plugin_types.h"

struct DrawingTarget;

// Selection byte bits.
enum : uint8_t {
    PLUGIN_SELECTION_SELECTED = 0x01,
    PLUGIN_SELECTION_IN_USE = 0x04,    // in use in the park or invented: cannot be deselected
    PLUGIN_SELECTION_REQUIRED = 0x08,  // required by another selected entry
    PLUGIN_SELECTION_DEFAULT = 0x10,   // chosen by default
    PLUGIN_SELECTION_HIDDEN = 0x20,    // not offered in the lists
    PLUGIN_SELECTION_WAS_LOADED = 0x40,
};

// Per-slot usage bits (plugin_slot_selection).
enum : uint8_t {
    PLUGIN_USAGE_IN_USE = 0x01,
    PLUGIN_USAGE_LOADED = 0x02,
    PLUGIN_USAGE_UNUSED = 0x04,  // loaded but not in use (scenery types 1 to 4 and 6)
};

// plugin_selection_set_entry flags.
enum : uint8_t {
    PLUGIN_SELECT = 0x01,  // else deselect
    PLUGIN_SELECT_FORCE = 0x02,
    PLUGIN_SELECT_MEMBERS = 0x04,
    PLUGIN_SELECT_DEFAULT = 0x08,
};

// plugin_selection_init / plugin_selection_mark_loaded mode bits.
enum : int {
    PLUGIN_MARK_INVENTED_IN_USE = 0x01,  // outside the scenario editor invented scenery is in use
    PLUGIN_MARK_DROP_UNUSED = 0x02,      // loaded scenery not in use starts deselected
};

constexpr uint64_t PLUGIN_SELECTION_IMAGE_LIMIT = 0x40000;
constexpr size_t PLUGIN_SELECTION_NAME_BYTES = 256;
constexpr size_t PLUGIN_SELECTION_TITLE_BYTES = 128;
constexpr size_t PLUGIN_SELECTION_ARGUMENT_BYTES = 64;

// ---- Setting up and ending -------------------------------------------------------------

// For the selection screen: init (mode 0), count, name lists.
void plugin_selection_begin();
// Allocates and clears the selection bytes, counts entries per type, applies the
// designers' filters, marks what is loaded and in use, adds the defaults (not in the
// object-only editor) and the always-selected list, marks required entries.
void plugin_selection_init(int mode);
void plugin_selection_mark_loaded(int mode);
// Frees the selection bytes and the screen records.
void plugin_selection_free();
bool plugin_selection_active();

// ---- Choosing ----------------------------------------------------------------------------

// Selects or deselects the entry the header names (PLUGIN_SELECT_* flags); depth is 0
// for a call from outside. 1, or 0 with the reason set.
int plugin_selection_set_entry(const ObjectHeader& header, uint8_t flags, int depth);
// The screen's toggle of entry `index`: 1, or 0 with title and reason set (also for an
// index that names no entry).
int plugin_selection_toggle_index(int index, bool select);
// Recounts the selected entries per type and the image sum.
void plugin_selection_count();
// 1 when the selection can be used; else 0 with the type that is missing and the reason.
int plugin_selection_check(int* type);
int plugin_selection_validate(int* type);

// ---- Applying ----------------------------------------------------------------------------

// In an editor: unloads the unselected entries, loads the selected ones, re-initialises
// the objects, ends the selection and has research list the loaded objects.
void plugin_selection_apply();
// Re-marks in mode 3, unloads the unselected, loads the selected, re-initialises unless
// bit 0 of `flags` is set, frees the temporary object and the selection.
void plugin_selection_reload(int flags);
// The object-only editor keeps its ride object; then every object the track design in
// memory names is loaded.
void plugin_load_design_objects();
void plugin_unload_unselected();
void plugin_load_selected();
// Research: the loaded group's entry is selected again with its members, the set is
// loaded and the selection ended.
void plugin_selection_refresh_group(int groupSlot);
// The objects that are always selected (built-in headers, in list order).
const ObjectHeader* plugin_selection_always_selected(int* count);

// ---- State for the screen ----------------------------------------------------------------

int plugin_selection_entry_count();
// The selection byte of a list entry (0 outside the list or without a selection).
uint8_t plugin_selection_byte(int index);
int plugin_selection_type_selected(int type);
int plugin_selection_type_entries(int type);
uint64_t plugin_selection_image_sum();
// [For tests] The image budget's sum without selecting images.
void plugin_selection_set_image_sum(uint64_t sum);
uint16_t plugin_selection_title();
uint16_t plugin_selection_reason();
// The identifier text of the object not found, and of the required object.
const char* plugin_selection_not_found_text();
const char* plugin_selection_required_text();

struct PluginSelectionNameRecord {
    char m_Name[PLUGIN_SELECTION_NAME_BYTES];  // UTF-8
    uint8_t m_Selected;
    uint8_t m_InUse;
    uint8_t m_Required;
    uint8_t m_Default;
};
static_assert(sizeof(PluginSelectionNameRecord) == 260);

struct PluginSelectionTab {
    char m_Title[PLUGIN_SELECTION_TITLE_BYTES];  // UTF-8
    uint8_t m_Type;
};

// Name records of every entry, per type the offered entries sorted by name, the tab
// titles; then the counts.
void plugin_selection_build_name_lists();
// Each type's selected count and the most the screen shows.
void plugin_selection_fill_counts();
const PluginSelectionNameRecord* plugin_selection_name_record(int index);
// The offered entries of a type in name order (null with 0 before the lists are built).
const int* plugin_selection_type_list(int type, int* count);
const PluginSelectionTab* plugin_selection_tab(int type);
int plugin_selection_type_maximum(int type);

struct PluginSelectionPreview {
    char m_Identifier[PLUGIN_SELECTION_ARGUMENT_BYTES];  // empty in the designers
    char m_Name[PLUGIN_SELECTION_NAME_BYTES];
    uint32_t m_ImageCount;
    char m_Description[256];
    bool m_Valid;
};
// The view the preview draws into (null: none).
void plugin_selection_set_preview_target(DrawingTarget* target);
// Fills the preview record of the entry through a temporary load; an index outside
// the list does nothing.
void plugin_selection_preview(int index);
const PluginSelectionPreview& plugin_selection_preview_record();
