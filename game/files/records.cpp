/*
 * Keeps the scenario completion records in memory and moves them to and from the index file.
 * Loading fills one shared head and vector, and lookups, additions and saves work on that pair. A
 * scenario name becomes two 64-bit keys and a folder number, which lookups compare instead of
 * text. Several records may share a name: saving ranks them, marks the best one 0 and then seals
 * every record with an integrity word that the next load checks. Merging uses the same reader and
 * ends in the same save.
 */
#include "game/files/records.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/EngineLog.h"
#include "game/files/cloud_files.h"
#include "game/files/file_chunk.h"
#include "game/files/file_scheme.h"
#include "game/files/filer.h"
#include "game/files/scenario_list.h"

namespace {

// The count repeats the vector's size, and records_save sets it again before writing.
RecordsHead s_Head{0, RECORDS_VERSION_CURRENT, {}};
std::vector<ScenarioRecord> s_Records;

enum class ReadResult { Missing, BadHead, Read };

constexpr uint8_t KEY_FOLDER_MARK = 0x80;
constexpr char KEY_MARK_SPACE = ' ';
constexpr char KEY_MARK_END = 0x16;

// `damaged` (when given) tells that records were dropped: cut off, or failing their word.
ReadResult read_records(const char* name, int location, RecordsHead* head, std::vector<ScenarioRecord>* list,
                        bool* damaged = nullptr) {
    list->clear();
    if (damaged)
        *damaged = false;
    *head = RecordsHead{0, RECORDS_VERSION_CURRENT, {}};
    FilerHandle* in = filer_open_read(name, location, true);
    if (!in)
        return ReadResult::Missing;
    // Taken first: asking for the size rewinds the handle.
    const int64_t size = filer_size(in);
    if (size > int64_t(RECORDS_FILE_CAP)) {
        engine_log("Records: \"%s\" is larger than %u bytes, refused unread", name, RECORDS_FILE_CAP);
        filer_close(in);
        return ReadResult::BadHead;
    }
    // file_read_chunk works on shared chunk state, so a caller's own chunk stream has to be put
    // back on both ways out, the refused head and the normal end.
    const FileChunkState kept = file_chunk_state_save();
    RecordsHead read{};
    const uint32_t n = file_read_chunk(in, &read, sizeof(read));
    if (n != sizeof(read) || file_chunk_last_read_cut() ||
        (read.m_Version != RECORDS_VERSION_CURRENT && read.m_Version != RECORDS_VERSION_OLDER)) {
        engine_log("Scenario completion data wrong - needs fix");
        file_chunk_state_restore(kept);
        filer_close(in);
        return ReadResult::BadHead;
    }
    // No more records than the file has room for, whatever the head says.
    const int64_t room = std::max<int64_t>(size - int64_t(FILE_CHUNK_HEAD_BYTES + sizeof(RecordsHead)), 0) /
                         int64_t(RECORDS_CHUNK_BYTES);
    // With 450 bytes left after the head, 450 / 149 gives room for 3 records, so a head that
    // claims 1000 leads to 3 reads and a small reserve, not a huge one.
    const uint32_t count = uint32_t(std::min<int64_t>(read.m_Count, room));
    // Fewer whole records than the head counts: the file was cut.
    if (damaged && count < read.m_Count)
        *damaged = true;
    list->reserve(size_t(count) + 1);
    for (uint32_t i = 0; i < count; ++i) {
        ScenarioRecord record{};
        if (file_read_chunk(in, &record, sizeof(record)) != sizeof(record) || file_chunk_last_read_cut()) {
            engine_log("Records: record %u of \"%s\" is damaged, the rest is dropped", i, name);
            if (damaged)
                *damaged = true;
            // A chunk that fails to read leaves no sure start for the next one, so the loop ends.
            break;
        }
        // The chunk itself was whole, so only this record is skipped and the next is read from the
        // right place. Files of the older version are taken without this check.
        if (read.m_Version == RECORDS_VERSION_CURRENT && records_integrity(record) != record.m_Integrity) {
            if (damaged)
                *damaged = true;
            continue;
        }
        // Comes after the integrity check, because the word covers the name bytes too and ending
        // the text first could change them.
        record.m_WinnerName[sizeof(record.m_WinnerName) - 1] = 0;
        list->push_back(record);
    }
    file_chunk_state_restore(kept);
    filer_close(in);
    *head = read;
    std::memset(head->m_Zero, 0, sizeof(head->m_Zero));
    head->m_Count = uint32_t(list->size());
    return ReadResult::Read;
}

// Whether `a` ranks before `b` among records of one scenario.
bool ranks_before(const ScenarioRecord& a, const ScenarioRecord& b) {
    // The larger outcome wins, so RECORD_OUTCOME_NONE ranks below every outcome from -2147483646
    // up. Next comes the later completion, then a record with a winner's name. Two records that
    // tie on all three rank neither way.
    if (a.m_Outcome != b.m_Outcome)
        return a.m_Outcome > b.m_Outcome;
    if (a.m_CompletionTime != b.m_CompletionTime)
        return a.m_CompletionTime > b.m_CompletionTime;
    return a.m_WinnerName[0] != 0 && b.m_WinnerName[0] == 0;
}

}  // namespace

bool records_read_file(const char* name, int location, RecordsHead* head, std::vector<ScenarioRecord>* list) {
    if (!name || !head || !list)
        return false;
    return read_records(name, location, head, list) == ReadResult::Read;
}

void records_load() {
    bool damaged = false;
    const ReadResult result = read_records(RECORDS_FILE_NAME, FILER_PATH_DOCUMENTS, &s_Head, &s_Records, &damaged);
    if (result == ReadResult::Read && !damaged)
        return;
    // A file that cannot be read whole is kept aside before it is written again: the player's
    // records may still be in it. Each is kept beside the ones kept before.
    if (result != ReadResult::Missing) {
        std::string kept;
        if (filer_keep_aside(RECORDS_FILE_NAME, FILER_PATH_DOCUMENTS, &kept))
            engine_warn("Records: the %s index was kept as \"%s\"; the %d records read are kept",
                        result == ReadResult::BadHead ? "unreadable" : "damaged", kept.c_str(), int(s_Records.size()));
        else
            engine_warn("Records: the %s index could not be kept aside",
                        result == ReadResult::BadHead ? "unreadable" : "damaged");
    }
    // Reached for a missing file too, which creates an index with count 0. After damage it writes
    // the surviving records over the old name, so setting the file aside has to come first.
    records_save(false);
}

bool records_save(bool upload) {
    FilerHandle* out = filer_open_write(RECORDS_FILE_NAME, FILER_PATH_DOCUMENTS, true);
    if (!out) {
        engine_warn("Fail to save records file: %s", filer_write_error());
        return false;
    }
    s_Head.m_Version = RECORDS_VERSION_CURRENT;
    s_Head.m_Count = uint32_t(s_Records.size());
    // Marks come before the integrity words, since the word covers m_DuplicateMark; the other way
    // round, a changed mark would make the next load drop the record.
    records_mark_duplicates();
    for (ScenarioRecord& record : s_Records)
        record.m_Integrity = records_integrity(record);
    const FileChunkState kept = file_chunk_state_save();
    file_set_current_file(out);
    file_set_current_encoding(FILE_CHUNK_ENCODING_LAST);
    bool ok = file_write_chunk(&s_Head, sizeof(s_Head)) != 0;
    for (size_t i = 0; ok && i < s_Records.size(); ++i)
        ok = file_write_chunk(&s_Records[i], sizeof(ScenarioRecord)) != 0;
    file_chunk_state_restore(kept);
    // Closing can still fail, so its result counts as well. After a failed chunk the output is
    // discarded, not closed as a finished index.
    if (ok) {
        ok = filer_close(out);
    } else {
        filer_discard(out);
    }
    if (!ok) {
        engine_warn("Fail to save records file: %s", filer_write_error());
        return false;
    }
    if (upload)
        cloud_set_upload_countdown(CLOUD_UPLOAD_DELAY_FRAMES);
    return true;
}

int records_count() { return int(s_Records.size()); }

// The pointer leads into the vector and holds only until the vector grows or is refilled, as in
// records_add, records_merge_file or records_load.
ScenarioRecord* records_get(int n) {
    if (n < 0 || size_t(n) >= s_Records.size())
        return nullptr;
    return &s_Records[size_t(n)];
}

void records_clear() {
    s_Head = RecordsHead{0, RECORDS_VERSION_CURRENT, {}};
    s_Records.clear();
}

// Lowers A to Z, appends the folder as a digit and hashes the result forwards into h0 and
// backwards into h1. "Ab" marked with folder 0 becomes "ab0": h0 goes 97, 3299, 108915 and h1 goes
// 48, 1618, 53491. Without a marker the folder counts as 1. Null text gives the keys of an empty
// name.
void records_make_key(const char* text, size_t capacity, uint64_t* key0, uint64_t* key1, uint8_t* folder) {
    char lowered[RECORDS_KEY_BYTES + 1] = {};
    size_t length = 0;
    if (text)
        while (length < capacity && length < RECORDS_KEY_BYTES && text[length])
            ++length;
    for (size_t i = 0; i < length; ++i) {
        const char c = text[i];
        lowered[i] = (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    uint8_t kept = 1;
    char digit = '1';
    // The marker lies behind the terminator, so the caller's buffer has to be readable there. A
    // name that leaves fewer than four bytes of the capacity is taken as unmarked.
    if (text && length + 3 < capacity && uint8_t(text[length + 1]) >= KEY_FOLDER_MARK &&
        text[length + 2] == KEY_MARK_SPACE && text[length + 3] == KEY_MARK_END) {
        kept = uint8_t(uint8_t(text[length + 1]) - KEY_FOLDER_MARK);
        digit = char('0' + kept);
    }
    lowered[length++] = digit;
    uint64_t h0 = 0;
    uint64_t h1 = 0;
    for (size_t i = 0; i < length; ++i) {
        h0 = (h0 * 33) ^ uint8_t(lowered[i]);
        h1 = (h1 * 33) ^ uint8_t(lowered[length - 1 - i]);
    }
    if (key0)
        *key0 = h0;
    if (key1)
        *key1 = h1;
    if (folder)
        *folder = kept;
}

ScenarioRecord* records_find_by_key(const char* key) {
    if (!key)
        return nullptr;
    uint64_t k0 = 0;
    uint64_t k1 = 0;
    uint8_t folder = 0;
    records_make_key(key, RECORDS_KEY_BYTES, &k0, &k1, &folder);
    for (ScenarioRecord& record : s_Records)
        if (record.m_DuplicateMark == 0 && record.m_NameKey0 == k0 && record.m_NameKey1 == k1 &&
            record.m_Folder == folder)
            return &record;
    return nullptr;
}

ScenarioRecord* records_find_for_entry(const char* file_name, int folder) {
    if (!file_name)
        return nullptr;
    char key[RECORDS_KEY_BYTES] = {};
    // Four bytes are held back for the terminator and the marker, so a name is cut at 252
    // characters. "a.sc6" in folder 0 gives the name, 0, 0x80, a space and 0x16, the layout
    // records_make_key looks for.
    const size_t length = strnlen(file_name, RECORDS_KEY_BYTES - 4);
    std::memcpy(key, file_name, length);
    key[length + 1] = char(KEY_FOLDER_MARK | uint8_t(folder));
    key[length + 2] = KEY_MARK_SPACE;
    key[length + 3] = KEY_MARK_END;
    return records_find_by_key(key);
}

void records_add(const char* key) {
    if (!key)
        return;
    ScenarioRecord record{};
    records_make_key(key, RECORDS_KEY_BYTES, &record.m_NameKey0, &record.m_NameKey1, &record.m_Folder);
    record.m_Outcome = RECORD_OUTCOME_NONE;
    s_Records.push_back(record);
    s_Head.m_Count = uint32_t(s_Records.size());
}

// The mark is left out because it depends on the other records of an index, and the integrity word
// because it covers the mark.
bool records_equal(const ScenarioRecord& a, const ScenarioRecord& b) {
    return a.m_NameKey0 == b.m_NameKey0 && a.m_NameKey1 == b.m_NameKey1 && a.m_Folder == b.m_Folder &&
           a.m_ObjectiveType == b.m_ObjectiveType && a.m_ObjectiveYears == b.m_ObjectiveYears &&
           a.m_CompletionTime == b.m_CompletionTime && a.m_ObjectiveMoney == b.m_ObjectiveMoney &&
           a.m_Outcome == b.m_Outcome && a.m_Rating == b.m_Rating && a.m_ObjectiveGuests == b.m_ObjectiveGuests &&
           std::strncmp(a.m_WinnerName, b.m_WinnerName, sizeof(a.m_WinnerName)) == 0;
}

// Takes the best record out of each group with equal name keys until the group is empty. Outcomes
// 500, none and 800 get the marks 1, 2 and 0. Ties go to the record that comes first in the index.
// Marks stop rising at 200, so they never reach 255, which stands for not yet ranked.
void records_mark_duplicates() {
    constexpr uint8_t UNMARKED = 255;
    for (ScenarioRecord& record : s_Records)
        record.m_DuplicateMark = UNMARKED;
    std::vector<size_t> group;
    for (size_t i = 0; i < s_Records.size(); ++i) {
        if (s_Records[i].m_DuplicateMark != UNMARKED)
            continue;
        group.assign(1, i);
        for (size_t j = i + 1; j < s_Records.size(); ++j)
            if (s_Records[j].m_DuplicateMark == UNMARKED && s_Records[j].m_NameKey0 == s_Records[i].m_NameKey0 &&
                s_Records[j].m_NameKey1 == s_Records[i].m_NameKey1)
                group.push_back(j);
        uint8_t mark = 0;
        while (!group.empty()) {
            size_t best = 0;
            for (size_t k = 1; k < group.size(); ++k)
                if (ranks_before(s_Records[group[k]], s_Records[group[best]]))
                    best = k;
            s_Records[group[best]].m_DuplicateMark = mark;
            if (mark < RECORD_MARK_LAST)
                ++mark;
            group.erase(group.begin() + std::ptrdiff_t(best));
        }
    }
}

// ScenarioRecord has no padding, so the 144 bytes hashed are all fields, including the reserved
// areas and what follows the name's terminator. Changing any of them calls for a new word.
uint32_t records_integrity(const ScenarioRecord& record) {
    ScenarioRecord copy = record;
    copy.m_Integrity = 0;
    const auto* bytes = reinterpret_cast<const uint8_t*>(&copy);
    uint32_t h = 0;
    for (size_t i = 0; i < sizeof(copy); ++i)
        h = ((h ^ bytes[i]) * RECORDS_INTEGRITY_M) ^ RECORDS_INTEGRITY_K;
    return h;
}

int records_merge_file(const char* name, int location) {
    engine_log("Merging records from file %s path %d", name ? name : "", location);
    RecordsHead head{};
    std::vector<ScenarioRecord> incoming;
    if (!records_read_file(name, location, &head, &incoming)) {
        engine_log("Merge couldn't load");
        return 0;
    }
    std::vector<ScenarioRecord> fresh;
    for (const ScenarioRecord& record : incoming) {
        const bool known = std::any_of(s_Records.begin(), s_Records.end(),
                                       [&](const ScenarioRecord& r) { return records_equal(r, record); });
        if (!known)
            fresh.push_back(record);
    }
    if (fresh.empty()) {
        engine_log("Merge couldn't allocate memory or no valid entries found");
        return 0;
    }
    cloud_add_merged(int(fresh.size()));
    s_Records.reserve(s_Records.size() + fresh.size() + 1);
    s_Records.insert(s_Records.end(), fresh.begin(), fresh.end());
    s_Head.m_Count = uint32_t(s_Records.size());
    // The merged records carry the marks of their own file until this save ranks them with the
    // rest. The scenario list is linked afterwards, as growing the vector can move the records.
    records_save(false);
    scenario_list_link_records(false);
    scenario_list_build_groups();
    return int(fresh.size());
}
