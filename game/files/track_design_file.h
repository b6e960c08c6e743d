#pragma once
// Ride design files (".td6") and the one design in memory. A file is the design's own
// run-length code of the whole design buffer followed by a u32 checksum word; older
// versions hold fewer header bytes and no entrance or scenery lists, and are converted
// on load. Every read is bounded by the bytes loaded: a file whose code ends early, or
// that is shorter than 5 bytes, is refused.
//
// Element data of a track ride (from TRACK_DESIGN_ELEMENTS): pieces of 2 bytes ended by
// 255, entrances and exits of 6 bytes ended by 255, scenery entries of 22 bytes ended by
// an entry whose first byte is 255. A maze: tiles of 4 bytes ended by four zeros, then
// the scenery list.
#include <cstddef>
#include <cstdint>

// ---- Layout ----

constexpr size_t TRACK_DESIGN_BYTES = 24735;
constexpr size_t TRACK_DESIGN_ELEMENTS = 163;
constexpr size_t TRACK_DESIGN_ELEMENT_BYTES = 24572;
static_assert(TRACK_DESIGN_ELEMENTS + TRACK_DESIGN_ELEMENT_BYTES == TRACK_DESIGN_BYTES);

// Byte offsets in the design buffer.
enum : size_t {
    TD_RIDE_TYPE = 0,
    TD_FEATURE_FLAGS = 2,  // u32
    TD_MODE = 6,
    TD_VERSION_AND_SCHEME = 7,  // bits 0-1 colour scheme, 2-3 version
    TD_VEHICLE_COLOURS = 8,     // 32 pairs
    TD_V0_TRACK_MAIN = 72,
    TD_ENTRANCE_STYLE = 73,  // v0: track additional colour
    TD_AIR_TIME = 74,        // v0: supports colour
    TD_DEPART_FLAGS = 75,
    TD_NUM_TRAINS = 76,
    TD_CARS_PER_TRAIN = 77,
    TD_MIN_WAITING = 78,
    TD_MAX_WAITING = 79,
    TD_OPERATION_OPTION = 80,
    TD_MAX_SPEED = 81,
    TD_AVERAGE_SPEED = 82,
    TD_RIDE_LENGTH = 83,  // u16
    TD_MAX_POSITIVE_G = 85,
    TD_MAX_NEGATIVE_G = 86,
    TD_MAX_LATERAL_G = 87,
    TD_INVERSIONS = 88,
    TD_DROPS = 89,
    TD_HIGHEST_DROP = 90,
    TD_EXCITEMENT = 91,
    TD_INTENSITY = 92,
    TD_NAUSEA = 93,
    TD_RUNNING_COST = 94,  // u16
    TD_TRACK_MAIN_COLOURS = 96,
    TD_TRACK_ADDITIONAL_COLOURS = 100,
    TD_TRACK_SUPPORT_COLOURS = 104,
    TD_DESIGN_FLAGS = 108,  // u32
    TD_VEHICLE_OBJECT = 112,
    TD_FOOTPRINT_X = 128,
    TD_FOOTPRINT_Y = 129,
    TD_VEHICLE_THIRD_COLOURS = 130,
    TD_LIFT_AND_CIRCUITS = 162,
};

enum : uint32_t {
    TD_DESIGN_FLAG_TYPE_172 = 1u << 1,
    TD_DESIGN_FLAG_BOOSTER = 1u << 15,
    TD_DESIGN_FLAG_LOCKED = 1u << 31,
};

constexpr uint8_t TRACK_DESIGN_RIDE_TYPE_MAZE = 20;
constexpr uint8_t TRACK_DESIGN_LIST_END = 255;
constexpr uint8_t TRACK_DESIGN_PIECE_255_STORED = 101;  // track type 255 in a piece list
constexpr uint8_t TRACK_DESIGN_ENTRANCE_MINUS_ONE = 0x80;
constexpr size_t TRACK_DESIGN_PIECE_BYTES = 2;
constexpr size_t TRACK_DESIGN_ENTRANCE_BYTES = 6;
constexpr size_t TRACK_DESIGN_MAZE_TILE_BYTES = 4;
constexpr size_t TRACK_DESIGN_SCENERY_BYTES = 22;
constexpr uint8_t TRACK_DESIGN_FOOTPRINT_NONE = 255;
// Capture limits and the scenery selection's store inside the buffer.
constexpr size_t TRACK_DESIGN_PIECES_LIMIT = 8159;
constexpr size_t TRACK_DESIGN_MAZE_LIMIT = 8153;
constexpr size_t TRACK_DESIGN_SELECTION_STORE = 8219;

// The design's version (bits 2-3 of byte 7): 0, 1 or 2; byte 7 of 12 or more is refused.
constexpr uint8_t TRACK_DESIGN_VERSION_BYTE_LIMIT = 12;

// ---- Integrity constants of the file ----
// After each byte added to the low 8 bits the word turns left by the rotation; a file
// stores the sum minus O1 (O2 when the design has boosters) and any of O1 to O4 is
// accepted on load.
constexpr int TRACK_DESIGN_CHECKSUM_ROTATION = 5;
constexpr uint32_t TRACK_DESIGN_CHECKSUM_O1 = 0x1D4C1F26u;
constexpr uint32_t TRACK_DESIGN_CHECKSUM_O2 = 0x2E85A713u;
constexpr uint32_t TRACK_DESIGN_CHECKSUM_O3 = 0x5B03C8E9u;
constexpr uint32_t TRACK_DESIGN_CHECKSUM_O4 = 0x7A1E6D54u;

// Literals and runs are at most this long.
constexpr size_t TRACK_DESIGN_RLE_WINDOW = 125;

// ---- The design in memory ----

// The one design every design operation reads or writes.
extern uint8_t g_TrackDesign[TRACK_DESIGN_BYTES];
// The name of the design last loaded (file name without its extension).
constexpr size_t TRACK_DESIGN_NAME_BYTES = 132;
extern char g_TrackDesignName[TRACK_DESIGN_NAME_BYTES];

inline int track_design_version() { return (g_TrackDesign[TD_VERSION_AND_SCHEME] >> 2) & 3; }
uint32_t track_design_flags();
bool track_design_is_maze();

// Offsets of the design's lists inside the buffer, found by walking them within the
// element bytes; false when a list does not end there.
struct TrackDesignLists {
    size_t m_Pieces = 0;     // pieces or maze tiles
    size_t m_Entrances = 0;  // track rides only (0 for a maze)
    size_t m_Scenery = 0;
    size_t m_SceneryEnd = 0;  // the scenery end entry
};
bool track_design_find_lists(TrackDesignLists* out);

// ---- Coding ----

// The run-length code of `length` bytes (no checksum).
size_t track_design_rle_encode(const uint8_t* data, size_t length, uint8_t* out, size_t capacity);
// The file's checksum over `length` bytes before any offset is taken off.
uint32_t track_design_checksum(const uint8_t* data, size_t length);
// The whole file for the design in memory: code and checksum.
size_t track_design_encode_file(uint8_t* out, size_t capacity);
// Whether the last four bytes match the checksum of the bytes before them.
bool track_design_verify_checksum(const uint8_t* file, size_t length);
// Decodes a whole file (checksum already checked or not) into the design buffer and
// converts it: 1, or 0 with a log line.
int track_design_decode(const uint8_t* file, size_t length);

// ---- Files ----

// Reads the named design from the search path into the current design: 1 or 0. The
// name without its last four characters becomes the design name.
int track_design_load(int location, const char* name);
// Writes the design in memory under the name (replacing a file only once every byte is
// written): 1, or 0 when the file could not be written (an old one then stays).
int track_design_write_file(int location, const char* name);
