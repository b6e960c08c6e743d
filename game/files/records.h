#pragma once
// The records index ("records.idx"): one completion record per finished scenario, and
// its exchange with the cloud copy.
#include <cstddef>
#include <cstdint>

// One completion record (a byte image of the index file).
struct ScenarioRecord {
    uint64_t m_NameKey0;
    uint64_t m_NameKey1;
    uint8_t m_Folder;
    uint8_t m_ObjectiveType;
    uint8_t m_ObjectiveYears;
    uint8_t m_DuplicateMark;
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

// Loads the index (writing a fresh one when it cannot be read).
void records_load();
// Writes the index; with `upload` the cloud copy is refreshed soon. False when it failed.
bool records_save(bool upload);
// Record n, null past the end.
ScenarioRecord* records_get(int n);
// The record in use for a scenario key (the file name with its folder marker), null when none.
ScenarioRecord* records_find_by_key(const char* key);
// Appends a record for the key with no outcome yet.
void records_add(const char* key);
// Schedules an upload of the records to the cloud copy.
void cloud_request_sync();
