#pragma once
// The index of ride designs ("tracks.idx" in the documents folder) and the design lists
// built from it. The index is read whole and walked only within its block: a damaged
// index (no end byte, an unterminated name, a zero head) is discarded and rebuilt.
//
// File: u32 head = design file count | 0x40EB0000; entries sorted by name (natural
// order, case folded), each: ride type (255 unreadable), the vehicle's 16-byte object
// header, folder (0 resources, 1 documents), flags (bit 0 locked operation), the name
// without ".td6" and a NUL; the end byte 254.
#include <cstddef>
#include <cstdint>

constexpr char TRACK_DESIGN_INDEX_FILE[] = "tracks.idx";
constexpr uint32_t TRACK_DESIGN_INDEX_MAGIC = 0x40EB0000u;
constexpr uint8_t TRACK_DESIGN_INDEX_END = 254;
constexpr size_t TRACK_DESIGN_INDEX_BLOCK = 0x60000;
constexpr size_t TRACK_DESIGN_INDEX_CUT = 0x5FF00;  // no entry is begun beyond this
constexpr int TRACK_DESIGN_LIST_MAX = 2000;

// Ride type codes that rebuild the index rather than name a ride type.
constexpr int TRACK_DESIGN_INDEX_REBUILD = 252;
constexpr int TRACK_DESIGN_INDEX_REBUILD_FRESH = 253;

// ---- Index ----

// Reads "tracks.idx" whole (any index held is freed first): 1, or 0 with none held.
int track_design_index_load();
// The same for an index already read whole.
int track_design_index_load_bytes(const uint8_t* bytes, size_t length);
// Makes the index current; force 0 keeps the held (or saved) index while the number of
// design files is unchanged. Loads every design in turn, so the design buffer holds the
// last one listed afterwards. Empties the design list.
void track_design_index_rebuild(int force);
// Rebuilds (force 1) when `count` differs from the number of user designs in the index,
// logging "Track list rebuilt due to direct import": 1 when it rebuilt.
int track_design_index_check(int count);
// The index block held (null with 0 when none).
const uint8_t* track_design_index_bytes(size_t* length);
// Start-up step: the index made current from what is saved.
void track_design_index_startup();

// ---- Lists ----

// The list for a ride type and ride object slot (or, `export_list` set, every user
// design): the count. Ride types 252 and 253 rebuild the index instead (force 1, 0) and
// list nothing.
int track_design_list_build(int ride_type, int slot, int export_list);
int track_design_list_for_ride_type(int ride_type, int slot, int unused = 0);
int track_design_list_user();
int track_design_list_count();
bool track_design_list_overflow();
// The name of entry i, or "<<NO TRACK DESIGN AT THIS INDEX".
const char* track_design_name_at(int i);
// The entry's folder byte (1 documents), 0 outside the list.
int track_design_list_entry_folder(int i);
// The entry's index record (ride type first), null outside the list.
const uint8_t* track_design_list_entry(int i);
// Forgets the list (its entries point into the index).
void track_design_list_clear();
