#pragma once
// The records index ("records.idx"): one completion record per finished scenario, and
// its exchange with the cloud copy (cloud_files.h).
//
// The file is untrusted: a head of another version makes the file count as absent (it
// is kept aside as "records.idx.old" before a fresh one is written), the record count
// is bounded by the file's size, a record whose integrity word does not match is
// dropped, and every text is terminated. Main thread only.
#include <cstddef>
#include <cstdint>
#include <vector>

// One completion record (a byte image of the index file).
struct ScenarioRecord {
    uint64_t m_NameKey0;
    uint64_t m_NameKey1;
    uint8_t m_Folder;  // 0 resources, 1 documents
    uint8_t m_ObjectiveType;
    uint8_t m_ObjectiveYears;
    uint8_t m_DuplicateMark;  // 0 in use, 1 to 200 superseded
    uint8_t m_Zero20[8];
    uint32_t m_Integrity;
    uint64_t m_CompletionTime;  // seconds since 1970
    int32_t m_ObjectiveMoney;
    int32_t m_Outcome;  // 0x80000001: none yet
    int32_t m_Rating;
    uint8_t m_Zero52[12];
    uint16_t m_ObjectiveGuests;
    uint8_t m_Zero66[14];
    char m_WinnerName[64];  // game character set, terminated
};
static_assert(sizeof(ScenarioRecord) == 144);
static_assert(offsetof(ScenarioRecord, m_Integrity) == 28);
static_assert(offsetof(ScenarioRecord, m_CompletionTime) == 32);
static_assert(offsetof(ScenarioRecord, m_Outcome) == 44);
static_assert(offsetof(ScenarioRecord, m_ObjectiveGuests) == 64);
static_assert(offsetof(ScenarioRecord, m_WinnerName) == 80);

struct RecordsHead {
    uint32_t m_Count;
    uint32_t m_Version;
    uint8_t m_Zero[24];
};
static_assert(sizeof(RecordsHead) == 32);

constexpr int32_t RECORD_OUTCOME_NONE = int32_t(0x80000001u);
constexpr uint8_t RECORD_MARK_LAST = 200;
// A key text is a scenario file name buffer of this size: the name, its terminator and
// an optional folder marker (0x80 + folder, a space, 0x16).
constexpr size_t RECORDS_KEY_BYTES = 256;
constexpr char RECORDS_FILE_NAME[] = "records.idx";
constexpr char RECORDS_FILE_KEPT_NAME[] = "records.idx.old";
// Bytes of one record chunk on disk (head and payload, encoding 5).
constexpr uint32_t RECORDS_CHUNK_BYTES = 5 + sizeof(ScenarioRecord);
// The index is read at start-up: a larger file is refused unread (and kept aside as damaged).
constexpr uint32_t RECORDS_FILE_CAP = 16u << 20;

// Reads a records file: true when it opened with an accepted head (the list may be
// empty); false leaves count 0, the current version and an empty list.
bool records_read_file(const char* name, int location, RecordsHead* head, std::vector<ScenarioRecord>* list);
// Loads the index (writing a fresh one when it cannot be read).
void records_load();
// Writes the index; with `upload` the cloud copy is refreshed soon. False when it failed
// ("Fail to save records file"; the old file stays).
bool records_save(bool upload);
// The records in memory and their number.
int records_count();
// Record n, null past the end.
ScenarioRecord* records_get(int n);
// Empties the index in memory (count 0, the current version).
void records_clear();

// The two keys and the folder of a key text of at most `capacity` bytes.
void records_make_key(const char* text, size_t capacity, uint64_t* key0, uint64_t* key1, uint8_t* folder);
// The record in use (mark 0) for a key text (RECORDS_KEY_BYTES), null when none.
ScenarioRecord* records_find_by_key(const char* key);
// The record in use for a scenario file of a folder (search path 0 or 1), null when none.
ScenarioRecord* records_find_for_entry(const char* file_name, int folder);
// Appends a record for the key text (RECORDS_KEY_BYTES) with no outcome yet.
void records_add(const char* key);
// Every field but the duplicate mark and the integrity word equal.
bool records_equal(const ScenarioRecord& a, const ScenarioRecord& b);
void records_mark_duplicates();
// The integrity word of a record (its own field read as 0).
uint32_t records_integrity(const ScenarioRecord& record);
// Adds the records of another index file that are not in this one, saves and relinks the
// scenario list when there were any. The number added.
int records_merge_file(const char* name, int location);

// Schedules an upload of the records to the cloud copy when none is due.
void cloud_request_sync();
