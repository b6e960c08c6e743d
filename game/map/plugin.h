#pragma once
// The object manager ("plug-ins"): 721 typed slots of loaded objects, the object list of
// every object file in search paths 0 and 2 with its cache "plugin.idx", temporary loads
// for previews, and the objects parks carry. Records and layouts: plugin_types.h; the
// per-type handlers: plugin_initialise.h. Main thread only; docs/objects.md.
//
// Loading checks everything before a slot changes: the file's header against the one
// asked for, the chunk fitting its buffer, the checksum, the data's structure (every
// table ends inside the data, the image table and each image's pixels lie inside it)
// and the type's own validation, the image space and a free slot. A refusal is a log
// line, a 0 result and the error code (-1 missing or no room, -2 damaged or invalid).
#include <cstddef>
#include <cstdint>

#include "game/map/plugin_types.h"

// Error codes of the last plugin_load.
constexpr int PLUGIN_ERROR_NONE = 0;
constexpr int PLUGIN_ERROR_FAILED = -1;
constexpr int PLUGIN_ERROR_INVALID = -2;

constexpr int PLUGIN_LIST_STEP_FILES = 20;
constexpr int PLUGIN_LIST_BUILT_IN_MAX = 772;
constexpr uint32_t PLUGIN_SCRATCH_BYTES = 0x600000;
constexpr uint32_t PLUGIN_CACHE_HEAD_BYTES = 20;
// The object list cache is read at start-up: a larger file is refused unread (the list is
// built again from the object files).
constexpr int32_t PLUGIN_CACHE_FILE_CAP = 64 << 20;
constexpr size_t PLUGIN_DISPLAY_NAME_MAX = 255;  // bytes of UTF-8 kept in a list entry
constexpr int PLUGIN_MEMBER_MAX = 128;

// ---- Slots ------------------------------------------------------------------------

// Start-up: clears every slot, header record and selection byte, the type-7 copies, the
// object list, the temporary object and the requirement state; image counter 62125.
void plugin_data_init();

// The data of a loaded object (null when the slot is free or out of range), its decoded
// length, and its header record (kept after an unload).
uint8_t* plugin_slot_data(int type, int slot);
uint32_t plugin_slot_length(int type, int slot);
// The data of a loaded object whose decoded length is at least `bytes`, else null.
const uint8_t* plugin_slot_record(int type, int slot, uint32_t bytes);
const ObjectHeader* plugin_slot_header(int type, int slot);
// The editor's selection byte of a slot (null out of range).
uint8_t* plugin_slot_selection(int type, int slot);
// The untouched copy of a loaded scenery group (what a park carries).
const uint8_t* plugin_scenery_group_copy(int slot);

// The slot the next plugin_load takes (-1: the first free one); one load uses it.
void plugin_set_requested_slot(int slot);
// Loads the object named by the header into a slot (docs/objects.md); 1 or 0.
int plugin_load(const ObjectHeader& header);
int plugin_last_error();
// The identifier (8 characters, no terminator) of the object last asked for.
const char* plugin_last_identifier();
// Finds the loaded object, runs its cleanup, frees it and its research items. 1 or 0.
int plugin_unload(const ObjectHeader& header);
// Unloads every object (type order, slot order), then plugin_reinit_all.
void plugin_unload_all();
// Image counter 62125, then the init of every loaded object in type and slot order, then
// the view's sprite preview cache is cleared.
void plugin_reinit_all();
int plugin_find_loaded(const ObjectHeader& header, int* type, int* slot);
// The image ids the loaded slot's init took: its first and how many; false for an empty slot.
bool plugin_slot_images(int type, int slot, uint32_t* first, uint32_t* count);

// The next free image id. Tests and tools may set it.
uint32_t plugin_image_counter();
void plugin_set_image_counter(uint32_t counter);

// Changes with every load, unload and set-up of objects and their images.
uint32_t plugin_generation();

// The game interface's sprite preview cache reset, run at the end of plugin_reinit_all
// (none until the game interface exists).
void plugin_set_preview_cache_reset(void (*reset)());
// Runs that reset now (research does when it makes objects available).
void plugin_reset_preview_cache();

// "<identifier without spaces>/<bytes 0-3 as hex><checksum as hex>", upper case.
void plugin_header_id_to_text(const ObjectHeader& header, char* text, size_t size);
// 1 when the data's checksum is the header's; else "Wrong checksum %08x" and 0.
int plugin_verify_checksum(const ObjectHeader& header, const uint8_t* data, uint32_t length);

// ---- What init handlers use --------------------------------------------------------

// A bounded walk over an object's data: a read past the end stops the cursor (m_Ok false)
// and gives zeros.
struct PluginCursor {
    uint8_t* m_Data;
    uint32_t m_Length;
    uint32_t m_Position;
    bool m_Ok;

    bool Has(uint32_t n) const { return m_Ok && m_Position <= m_Length && n <= m_Length - m_Position; }
    uint8_t* At() const { return m_Data + m_Position; }
    bool Skip(uint32_t n);
    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
};
PluginCursor plugin_cursor(uint8_t* data, uint32_t length, uint32_t position);

// Points string n of the object in (type, slot) at the chosen entry of the table at the
// cursor (the n-th in the current language, else its first in that language, else the
// table's first; an empty table gives "No dynamic string found") and returns its id.
uint16_t plugin_read_string_table(const PluginCursor& table, int type, int slot, int n);
void plugin_skip_string_table(PluginCursor& cursor);
// Registers the image table at the cursor from the image counter on and moves past it:
// the first image id. A table that would pass the sprite table registers nothing (0).
uint32_t plugin_read_image_table(PluginCursor& cursor);
// Points the object's string n at nothing.
void plugin_clear_object_string(int type, int slot, int n);
// Steps over a scenery item's 16-byte group header: the slot of the scenery group it
// names when that group is loaded, else 255.
uint8_t plugin_read_group_slot(PluginCursor& cursor);

// While the object list is built (or a temporary load runs) the init handler runs at
// load time and leaves what the list entry records.
bool plugin_is_listing();
void plugin_requirements_clear();
void plugin_requirements_add_member(const uint8_t* header_bytes);
void plugin_set_extra_word(uint32_t word);

// ---- The object list and its cache -------------------------------------------------

// One object file (the cache file stores the same, variable length, 4-byte aligned).
struct ObjectListEntry {
    ObjectHeader m_Header;
    uint32_t m_DecodedLength;
    uint16_t m_EntryLength;
    uint16_t m_ImageCount;
    uint8_t m_SearchPath;  // 0 resources, 2 extended resources
    const char* m_FileName;
    const char* m_DisplayName;  // UTF-8
    uint8_t m_RequiredCount;
    uint8_t m_MemberCount;
    const uint8_t* m_Required;  // R x 16 header bytes
    const uint8_t* m_Members;   // M x 16 header bytes
    uint32_t m_ExtraWord;       // ride objects: ride types in bytes 0-2, own-name flag in bit 24
};

int plugin_list_count();
const ObjectListEntry* plugin_list_entry(int index);
const ObjectListEntry* plugin_list_find_entry(const ObjectHeader& header);
// The extra word of the entry found by the source-nibble rule, or null.
const uint32_t* plugin_list_find_extra_word(const ObjectHeader& header);
// The list's bytes as the cache stores them.
const uint8_t* plugin_list_bytes(uint32_t* length);

// Scans paths 0 then 2 for "pob" files and takes "plugin.idx" when its head still matches
// (language, count, sizes, dates) and its list reads whole and consistent: 1, else 0.
int plugin_list_load_cache();
void plugin_list_rebuild_begin();
// Up to 20 files per call; 1 when the list is complete and the cache written.
int plugin_list_rebuild_step();
// Object files found by the last cache check, and those a build has taken so far.
int plugin_list_file_count();
int plugin_list_files_processed();
// True from plugin_list_rebuild_begin until the rebuild has finished.
bool plugin_list_rebuild_active();
// The cache head's first three words for the last scan (tools, fuzzing).
void plugin_list_scan_words(uint32_t words[3]);

// ---- Temporary loads ---------------------------------------------------------------

// Loads one object outside the slots (init as slot 0, images in the temporary window);
// plugin_free_temp frees it and puts back what slot 0's strings pointed at.
int plugin_load_temp(const ObjectHeader& header);
uint8_t* plugin_temp_data();
uint32_t plugin_temp_length();
uint32_t plugin_temp_image_count();
void plugin_free_temp();

// ---- Objects in saved parks ----------------------------------------------------------

constexpr uint32_t PLUGIN_TABLE_CHUNK_BYTES = OBJECT_SLOT_TOTAL * OBJECT_HEADER_BYTES;
static_assert(PLUGIN_TABLE_CHUNK_BYTES == 11536);
constexpr int PLUGIN_LOAD_STEP_OBJECTS = 24;
constexpr int PLUGIN_INSTALL_NUMBER_MAX = 9999;

struct FilerHandle;

// Loaded custom objects (source 0).
int plugin_count_embedded();
// Every loaded custom object, position 0 to 720, through the current file.
void plugin_write_embedded_objects();
// The object's header raw, then its data as a chunk in its type's carrying encoding
// (cleanup run first; a scenery group writes its untouched copy), added to the running
// checksum. 1 or 0.
int plugin_write_embedded_object(FilerHandle* handle, const ObjectHeader& header);
// The 721-header table (free slots 16 x 0xFF) as one chunk in the current encoding.
uint32_t plugin_write_object_list_chunk();
// Unloads everything and reads the table from the current file: its non-empty entries,
// or -1 unless the chunk is exactly 11536 bytes.
int plugin_read_object_list_chunk();
// Loads up to n objects of the table into the slots they name: the number loaded, 0 when
// none are left, -1 at the first failure.
int plugin_load_object_list_step(int n);
// Reads one carried object from the current file and writes it as an object file in
// search path 2 when the list lacks it: 1 when a file was written, 0 when not, -1 when the
// file ends before the object's header (no more objects are there to read).
int plugin_install_embedded();
