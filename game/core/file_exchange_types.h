#pragma once
// The records of the exchange of park files with other applications: a file leaving as
// a mail attachment, received files taken one at a time into the documents folder, and
// the refresh of the file lists afterwards. The session keeps one of each.
#include <cstdint>

constexpr int FILE_EXPORT_PATH_BYTES = 512;
constexpr int FILE_IMPORT_NAME_BYTES = 128;
// Trailing " (n)" counters of free names stop here.
constexpr int FILE_IMPORT_COUNTER_MAX = 999;

enum : int32_t {
    FILE_EXPORT_IDLE = -1,
    FILE_EXPORT_READY = 0,
    FILE_EXPORT_PREPARED = 1,
    FILE_EXPORT_NOT_A_PARK_FILE = -2,  // missing, empty, or not a park, scenario or design
    FILE_EXPORT_NOT_DOCUMENTS = -3,
};

struct FileExportRecord {
    uint8_t m_Enabled;
    int32_t m_State;
    char m_Path[FILE_EXPORT_PATH_BYTES];
    uint32_t m_Size;
};

enum : int32_t {
    FILE_IMPORT_RESET = -1,
    FILE_IMPORT_NONE = -4,
    FILE_IMPORT_PENDING = 0,
};

// Kinds of received files.
enum : int32_t {
    FILE_KIND_INVALID = -1,
    FILE_KIND_SCENARIO = 0,
    FILE_KIND_SCENARIO_ALT = 1,
    FILE_KIND_SAVED_PARK = 2,
    FILE_KIND_DESIGN = 3,
    FILE_KIND_OBJECT = 4,
};

// Counts of received files: "sc_", "sv_", "td_", a reserved count, the total.
enum {
    FILE_IMPORT_COUNT_SC,
    FILE_IMPORT_COUNT_SV,
    FILE_IMPORT_COUNT_TD,
    FILE_IMPORT_COUNT_RESERVED,
    FILE_IMPORT_COUNT_TOTAL,
    FILE_IMPORT_COUNTS
};

struct ImportStatusRecord {
    int32_t m_State;
    int32_t m_Kind;
    int32_t m_Counts[FILE_IMPORT_COUNTS];
    char m_SourceName[FILE_IMPORT_NAME_BYTES];
    char m_TargetName[FILE_IMPORT_NAME_BYTES];  // base name, no extension
    uint8_t m_TargetExists;
    uint8_t m_Spare;  // cleared with each candidate
};

// The imported flags, one per kind.
enum {
    FILE_IMPORTED_OBJECTS,
    FILE_IMPORTED_SAVED_PARKS,
    FILE_IMPORTED_SCENARIOS,
    FILE_IMPORTED_DESIGNS,
    FILE_IMPORTED_KINDS
};

struct ImportRefreshRecord {
    uint8_t m_Done;
    int32_t m_Progress;  // percent
    int32_t m_Step;
    uint8_t m_Imported[FILE_IMPORTED_KINDS];
};
