#pragma once
// The layout of park files: saved parks (".sv6"), scenarios and landscapes (".sc6") and
// editor workspaces (".rd6"). Every item is a chunk (file_chunk.h) but the embedded
// objects' raw headers, the trail marker, the trailer and the checksum word. The whole
// layout with sizes and offsets: docs/park-files.md.
//
// The savers (park_save.cpp) and loaders (park_load.cpp) share the module state here:
// one park file open at a time, its step machine and its progress.
#include <cstddef>
#include <cstdint>

#include "game/core/GameState.h"

struct FilerHandle;

// ---- Sizes ---------------------------------------------------------------------------------

constexpr uint32_t PARK_FILE_HEADER_BYTES = 32;
constexpr uint32_t PARK_FILE_INFO_BYTES = 408;
constexpr uint32_t PARK_FILE_DATE_BYTES = 16;
constexpr uint32_t PARK_FILE_MAP_MAX_BYTES = MAP_ELEMENT_STORE_BYTES;
constexpr uint32_t PARK_FILE_PARK_STATE_BYTES = sizeof(ParkState);
// The state word, the sprite slots and the park state (saved parks).
constexpr uint32_t PARK_FILE_STATE_BYTES = 4 + SPRITE_SLOT_COUNT * 256 + PARK_FILE_PARK_STATE_BYTES;
constexpr uint32_t PARK_FILE_STATE_SHORT_BYTES = 4 + SPRITE_BASE_SLOT_COUNT * 256 + PARK_FILE_PARK_STATE_BYTES;
// Scenarios: the state word, the slots and the park state's first 72 bytes, then pieces.
constexpr uint32_t PARK_FILE_SCENARIO_HEAD_BYTES = 72;
constexpr uint32_t PARK_FILE_SCENARIO_STATE_BYTES = 4 + SPRITE_SLOT_COUNT * 256 + PARK_FILE_SCENARIO_HEAD_BYTES;
constexpr uint32_t PARK_FILE_SCENARIO_STATE_SHORT_BYTES =
    4 + SPRITE_BASE_SLOT_COUNT * 256 + PARK_FILE_SCENARIO_HEAD_BYTES;
constexpr uint32_t PARK_FILE_PREVIEW_SIDE = 512;
constexpr uint32_t PARK_FILE_PREVIEW_BYTES = 4 + PARK_FILE_PREVIEW_SIDE * PARK_FILE_PREVIEW_SIDE + 256 * 3;
constexpr uint32_t PARK_FILE_SUMMARY_BYTES = 802;
constexpr uint32_t PARK_FILE_TRAIL_MARKER = 20160703;
constexpr uint32_t PARK_FILE_TRAIL_PIECE_BYTES = 524288;
constexpr uint32_t PARK_FILE_TRAILER_BYTES = 40;
constexpr uint32_t PARK_FILE_TAIL_BYTES = PARK_FILE_TRAILER_BYTES + 4;  // trailer and checksum
constexpr char PARK_FILE_TRAILER_TAG[9] = "KP201100";
constexpr uint32_t PARK_FILE_MAGIC_1 = 120002;
constexpr uint32_t PARK_FILE_FORMAT_WORD = 212003;

static_assert(PARK_FILE_STATE_BYTES == 4328816);
static_assert(PARK_FILE_STATE_SHORT_BYTES == 3048816);
static_assert(PARK_FILE_SCENARIO_STATE_BYTES == 3840076);
static_assert(PARK_FILE_SCENARIO_STATE_SHORT_BYTES == 2560076);
static_assert(PARK_FILE_PREVIEW_BYTES == 262916);

// The park state pieces a scenario stores after its sprite block, in order; the bytes
// between the sixth piece's end and the seventh's start are not stored.
struct ParkFilePiece {
    uint32_t m_Offset;
    uint32_t m_Size;
};
constexpr ParkFilePiece PARK_FILE_SCENARIO_PIECES[7] = {
    {72, 4}, {76, 8}, {84, 2}, {86, 1082}, {1168, 16}, {1184, 4}, {4996, 483816},
};
constexpr uint32_t PARK_FILE_SCENARIO_GAP_OFFSET = 1188;
constexpr uint32_t PARK_FILE_SCENARIO_GAP_BYTES = 4996 - 1188;
static_assert(PARK_FILE_SCENARIO_GAP_BYTES == 3808);
static_assert(4996 + 483816 == sizeof(ParkState));

// ---- Header, info, summary, trailer ---------------------------------------------------------

enum : uint8_t {
    PARK_FILE_KIND_SAVED_PARK = 0,
    PARK_FILE_KIND_SCENARIO = 1,
};
enum : uint8_t {
    PARK_FILE_FLAG_PREVIEW = 0x01,
    PARK_FILE_FLAG_SUMMARY = 0x02,
    PARK_FILE_FLAG_TRAIL = 0x04,
    PARK_FILE_FLAG_LARGE_SPRITES = 0x08,
};

struct ParkFileHeader {
    uint8_t m_Kind;
    uint8_t m_Flags;
    int16_t m_ObjectCount;
    uint32_t m_Magic1;  // 120002
    uint32_t m_Magic2;  // 212003
    uint32_t m_Version;
    uint8_t m_Zero[16];
};
static_assert(sizeof(ParkFileHeader) == PARK_FILE_HEADER_BYTES);

// The scenario info record of scenario files (the editor's; saved parks have none).
struct ParkFileInfo {
    uint8_t m_Stage;  // 0xFF finished, bit 0x80 workspace, else a landscape's editor stage
    uint8_t m_Category;
    uint8_t m_ObjectiveType;
    uint8_t m_ObjectiveYears;
    int32_t m_ObjectiveMoney;
    uint16_t m_ObjectiveGuests;
    uint8_t m_EditorSettings[62];  // stored as they stand
    char m_Name[64];
    char m_Details[256];
    uint8_t m_TextObject[16];  // byte 0 = 255: none
};
static_assert(sizeof(ParkFileInfo) == PARK_FILE_INFO_BYTES);
static_assert(offsetof(ParkFileInfo, m_Name) == 72);
static_assert(offsetof(ParkFileInfo, m_Details) == 136);
static_assert(offsetof(ParkFileInfo, m_TextObject) == 392);

// Summary field offsets (the record is a byte image: its words are not aligned).
enum : uint32_t {
    PARK_SUMMARY_MONTH_YEAR = 0,
    PARK_SUMMARY_MONTH_PROGRESS = 2,
    PARK_SUMMARY_PARK_FLAGS = 4,
    PARK_SUMMARY_GUESTS = 8,
    PARK_SUMMARY_RATING = 10,
    PARK_SUMMARY_OWNED_LAND = 12,
    PARK_SUMMARY_RIDES = 14,
    PARK_SUMMARY_MAP_SIZE = 16,
    PARK_SUMMARY_CASH = 18,
    PARK_SUMMARY_CASH_CHECK = 22,
    PARK_SUMMARY_LOAN = 26,
    PARK_SUMMARY_PARK_VALUE = 30,
    PARK_SUMMARY_COMPANY_VALUE = 34,
    PARK_SUMMARY_PARK_NAME = 38,
    PARK_SUMMARY_SCENARIO_FILE = 294,
    PARK_SUMMARY_OUTCOME = 550,
};

struct ParkFileTrailer {
    int32_t m_PreviewOffset;
    int32_t m_SummaryOffset;
    int32_t m_TrailOffset;  // 0 in scenario files
    uint8_t m_Zero[20];
    char m_Tag[8];
};
static_assert(sizeof(ParkFileTrailer) == PARK_FILE_TRAILER_BYTES);

// The header a save writes for the current park.
ParkFileHeader park_file_make_header(uint8_t kind);
void park_file_encode_header(const ParkFileHeader& header, uint8_t out[PARK_FILE_HEADER_BYTES]);
ParkFileHeader park_file_decode_header(const uint8_t bytes[PARK_FILE_HEADER_BYTES]);
void park_file_encode_trailer(const ParkFileTrailer& trailer, uint8_t out[PARK_FILE_TRAILER_BYTES]);
// False unless the tag is there.
bool park_file_decode_trailer(const uint8_t bytes[PARK_FILE_TRAILER_BYTES], ParkFileTrailer* trailer);
// Where a trailer offset points in a file of `size` bytes: the block's start, or -1 when
// the offset lands outside [0, size - 44].
int64_t park_file_trailer_target(int32_t offset, int64_t size);

// The summary of the current park (the park name expanded now).
void park_file_fill_summary(uint8_t summary[PARK_FILE_SUMMARY_BYTES]);
// The preview of the current park: a 512 x 512 render and the palette as blue, green, red.
void park_file_fill_preview(uint8_t* preview);

// The scenario info record: the editor's, read by scenario loads and list readers and
// written by scenario saves (the listed fields from the state, the settings as they stand).
ParkFileInfo& park_file_info();
void park_file_info_from_state();
// The main view's centre, rotation, view class and zoom (the game interface's capture) into the
// state's saved view, as every writer of a park stores it for the load.
void park_file_store_view();

// ---- Short sprite form ----------------------------------------------------------------------

// Moves the park state down to follow slot 9,999 and lowers the free count by 5,000; the
// state word onwards is then the short block. park_file_short_form_undo moves it back
// and frees slots 10,000 to 14,999 again.
void park_file_short_form_make();
void park_file_short_form_undo();
// After a short block was read over the state: the park state moved up to its place,
// slots 10,000 to 14,999 freed, the free count raised by 5,000.
void park_file_short_form_restore();
// Slots 10,000 to 14,999 zeroed, kind free, own index, list 0.
void park_file_free_upper_slots();

// ---- The open park file ---------------------------------------------------------------------

enum class ParkFileJob : uint8_t {
    None,
    ScenarioLoad,
    GameLoad,
    QdsLoad,
    EditorLoad,
    EditorQdsLoad,
    ScenarioSave,
    GameSave
};

struct ParkFileSession {
    FilerHandle* m_File = nullptr;
    ParkFileJob m_Job = ParkFileJob::None;
    int m_Step = 0;
    int m_StepCount = 0;
    int m_ProgressDivisor = 1;
    int m_ProgressCount = 0;
    bool m_Finished = false;   // scenario saves: mode 14
    bool m_Workspace = false;  // scenario saves: mode 16
    uint8_t m_SavedStage = 0;  // the stage byte the editor kept
    ParkFileHeader m_Header{};
    int m_ObjectCount = 0;      // loads: entries in the object table
    bool m_Installed = false;   // loads: an embedded object was written as a file
    bool m_Touched = false;     // loads: the game state has been written
    bool m_StateValid = false;  // loads: the after-load checks passed
    char m_FileName[128] = {};
};

ParkFileSession& park_file_session();
// Percent of the progress (0 while the divisor is below 1).
int park_file_percent();
// Current park name and editor file name: up to the first ".", at most 63 characters.
const char* park_file_current_park_name();
void park_file_set_current_park_name(const char* name);
const char* park_file_editor_file_name();
void park_file_set_editor_file_name(const char* name);
// Copies `name` up to its first "." (at most 63 characters) into a 64-byte buffer.
void park_file_base_name(char* out, const char* name);

// The park left empty (what a failed load leaves).
void park_file_reset_to_empty_park();
