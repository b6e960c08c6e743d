/*
 * Reads the scenario files of two folders into one array of entries and threads linked lists
 * through that array. scenario_list_scan fills the array, then hangs entries in group or category
 * lists through m_Prev and m_Next. scenario_list_link_records marks completion and opens entries
 * by counting along the group lists, and scenario_list_build_groups makes the name-sorted lists
 * through m_SortedPrev and m_SortedNext. The steps need that order, since each reads what the one
 * before wrote. A new scan ends the life of the entry pointers handed out earlier.
 */
#include "game/files/scenario_list.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "game/core/game_text.h"
#include "game/core/hud_bridge.h"
#include "game/core/news.h"
#include "game/files/cloud_files.h"
#include "game/files/filer.h"
#include "game/files/park_file.h"
#include "game/files/records.h"

namespace {

constexpr BuiltinScenario BUILTIN_TABLE[] = {
#define BUILTIN_SCENARIO(name, flags, category, group, index) {name, flags, category, group, index},
#include "game/files/builtin_scenarios.inc"
#include "text_ids.h"  // generated from resources/text/english.txt
#undef BUILTIN_SCENARIO
};
// Ties the declared row count to the table, so a loop that runs to BUILTIN_SCENARIO_COUNT stays
// inside it.
static_assert(sizeof(BUILTIN_TABLE) / sizeof(BUILTIN_TABLE[0]) == BUILTIN_SCENARIO_COUNT);

constexpr uint16_t OBJECTIVE_TEXT_FIRST = TEXT_OBJECTIVE;
// A file's objective type past the last with a text of its own reads as type 9 (as the park
// window reads it), never as an unrelated text further on.
constexpr uint8_t LAST_OBJECTIVE_TEXT_TYPE = 11;
// The group lists are built from indices 0 to 20; a grouped entry with a higher index would land
// in no list.
constexpr int GROUP_INDEX_LAST = 20;
// Used twice in the unlock rule: how many groups are open beyond the full ones, and how many extra
// entries an open group shows.
constexpr int UNLOCKED_AT_START = 3;
// This value has the workspace bit set too, so it must be ruled out before that bit is tested.
constexpr uint8_t STAGE_FINISHED = 0xFF;
constexpr uint8_t STAGE_WORKSPACE = 0x80;
constexpr uint8_t KEY_FOLDER_MARK = 0x80;

// Owns the entries. The heads below and the links inside the entries point into it, so nothing may
// be added or removed once the lists are built.
std::vector<ScenarioListEntry> s_Entries;
ScenarioListEntry* s_GroupHeads[SCENARIO_GROUP_COUNT];
ScenarioListEntry* s_CategoryHeads[SCENARIO_CATEGORY_COUNT];
ScenarioListEntry* s_ScenarioHead;
ScenarioListEntry* s_LandscapeHead;
ScenarioListEntry* s_WorkspaceHead;

// The scan order settles ties: the first entry found wins a group index, so a .sc6 goes before a
// .sea with the same base name.
const char* const SCAN_EXTENSIONS[] = {"sc6", "sea", "rd6"};
const int SCAN_FOLDERS[] = {FILER_PATH_RESOURCES, FILER_PATH_DOCUMENTS};

// Null reads as empty and longer text is cut to capacity - 1 bytes. The capacity must be at least
// 1, as the terminator is written in any case.
void copy_text(char* out, size_t capacity, const char* text) {
    const char* from = text ? text : "";
    const size_t n = strnlen(from, capacity - 1);
    std::memcpy(out, from, n);
    out[n] = 0;
}

void clear_heads() {
    std::fill(std::begin(s_GroupHeads), std::end(s_GroupHeads), nullptr);
    std::fill(std::begin(s_CategoryHeads), std::end(s_CategoryHeads), nullptr);
    s_ScenarioHead = s_LandscapeHead = s_WorkspaceHead = nullptr;
}

// Inserts at the front, so callers push in reverse of the order they want to read.
void push_head(ScenarioListEntry*& head, ScenarioListEntry* entry) {
    entry->m_Prev = nullptr;
    entry->m_Next = head;
    if (head)
        head->m_Prev = entry;
    head = entry;
}

// The file names of one folder and extension, with exactly that extension: the scan
// mask also matches longer ones ("a.sv6x").
std::vector<std::string> listed_files(int folder, const char* extension) {
    // The names are copied out and the search closed before the caller opens any of the files;
    // filer_find_next takes no handle, so the search in progress is the filer's own state.
    std::vector<std::string> names;
    for (const FilerFileRecord* f = filer_find_first(extension, folder); f; f = filer_find_next())
        if (file_has_extension(f->m_Name, extension))
            names.emplace_back(f->m_Name);
    filer_find_close();
    return names;
}

void objective_text(ScenarioListEntry& e, const ParkFileInfo& info) {
    GameTextArgs args{};
    game_text_args_set_u16(args, 0, info.m_ObjectiveGuests);
    // Three years give 3 * 8 - 1 = 23; zero years wrap to 65535 in the 16-bit argument.
    game_text_args_set_u16(args, 2, uint16_t(info.m_ObjectiveYears * 8 - 1));
    game_text_args_set_u32(args, 4, uint32_t(info.m_ObjectiveMoney));
    const uint8_t type = info.m_ObjectiveType <= LAST_OBJECTIVE_TEXT_TYPE ? info.m_ObjectiveType : 9;
    // The picker shows it as HUD text: UTF-8, not the game's characters (a currency sign).
    char text[sizeof(e.m_ObjectiveText)];
    format_string(uint16_t(OBJECTIVE_TEXT_FIRST + type), text, sizeof(text), &args);
    // The conversion below reads up to a terminator, so one is forced here whatever the formatter
    // wrote.
    text[sizeof(text) - 1] = 0;
    game_charset_to_utf8(text, e.m_ObjectiveText, sizeof(e.m_ObjectiveText));
}

bool fill_entry(ScenarioListEntry& e, const char* name, int folder) {
    // Only a file of the resource folder is joined to the table: a file of the same name in the
    // documents folder gets no group, flags or table category.
    const BuiltinScenario* row = folder == FILER_PATH_RESOURCES ? builtin_scenario_find(name) : nullptr;
    e = ScenarioListEntry{};
    // 0 is a valid record index, so the cleared entry needs -1 to mean none.
    e.m_RecordIndex = -1;
    copy_text(e.m_FileName, sizeof(e.m_FileName), name);
    park_file_base_name(e.m_BaseName, name);
    if (!scenario_file_read_info(name, folder))
        return false;
    // Works on a copy, so the terminators forced below do not touch the shared info.
    ParkFileInfo info = park_file_info();
    info.m_Name[sizeof(info.m_Name) - 1] = 0;
    info.m_Details[sizeof(info.m_Details) - 1] = 0;
    e.m_Category = (row && (row->m_Flags & BUILTIN_FLAG_OWN_CATEGORY)) ? row->m_Category : info.m_Category;
    copy_text(e.m_DisplayName, sizeof(e.m_DisplayName), info.m_Name);
    copy_text(e.m_Details, sizeof(e.m_Details), info.m_Details);
    objective_text(e, info);
    e.m_Folder = uint8_t(folder);
    e.m_Licensed = row && (row->m_Flags & BUILTIN_FLAG_LICENSED);
    e.m_FirstCollection = row && (row->m_Flags & BUILTIN_FLAG_FIRST_COLLECTION);
    e.m_SecondCollection = row && (row->m_Flags & BUILTIN_FLAG_SECOND_COLLECTION);
    // Stage 0xFF is a finished scenario, 0x81 a workspace and 0x01 a landscape; the two flags are
    // never set together.
    e.m_Workspace = info.m_Stage != STAGE_FINISHED && (info.m_Stage & STAGE_WORKSPACE) != 0;
    e.m_Landscape = info.m_Stage != STAGE_FINISHED && !e.m_Workspace;
    // Unfinished files sort by their file name, finished ones by the name shown.
    copy_text(e.m_SortKey, sizeof(e.m_SortKey), (e.m_Landscape || e.m_Workspace) ? e.m_BaseName : e.m_DisplayName);
    // Table groups count from 1 and entry groups from 0, so row group 11 becomes 10, the bonus. A
    // grouped entry starts locked until the records are linked; one without a group is open at
    // once.
    if (row && row->m_Group != SCENARIO_NO_GROUP && row->m_Group >= 1 && row->m_Group <= SCENARIO_GROUP_COUNT) {
        e.m_Group = uint8_t(row->m_Group - 1);
        e.m_IndexInGroup = row->m_Index;
        e.m_Unlocked = false;
    } else {
        e.m_Group = SCENARIO_NO_GROUP;
        e.m_Unlocked = true;
    }
    bool completed = false;
    bool failed = false;
    // The completed and failed results are dropped here: an entry's completion comes from the
    // records alone.
    file_read_extension_info(name, folder, &e.m_Info, &completed, &failed, true);
    filer_file_date(name, folder, &e.m_Year, &e.m_Month, &e.m_Day, &e.m_Hour, &e.m_Minute, &e.m_Second);
    return true;
}

bool in_group(const ScenarioListEntry& e) { return e.m_Group < SCENARIO_GROUP_COUNT; }

// `completed` must not be null; `unlocked` is null when nothing new opened.
void announce(const ScenarioListEntry* completed, const ScenarioListEntry* unlocked, bool group_full) {
    char text[512] = {};
    HudBridge* bridge = hud_bridge_get();
    // The first entry opened picks the message: one in the same group names the scenario, one in
    // the bonus group has its own text, and one in another group names both groups.
    if (unlocked) {
        if (unlocked->m_Group == completed->m_Group)
            hud_bridge_format_scenario_unlocked(bridge, unlocked->m_Group, unlocked->m_DisplayName, text, sizeof(text));
        else if (unlocked->m_Group == SCENARIO_BONUS_GROUP)
            hud_bridge_format_final_unlocked(bridge, unlocked->m_DisplayName, text, sizeof(text));
        else
            hud_bridge_format_groups_unlocked(bridge, completed->m_Group, unlocked->m_Group, text, sizeof(text));
    } else if (group_full && completed->m_Group < SCENARIO_REGULAR_GROUPS) {
        // The group is full but opened nothing new, which still makes news for a regular group.
        hud_bridge_format_group_unlocked(bridge, completed->m_Group, text, sizeof(text));
    } else {
        return;
    }
    news_add_new_level_open(text);
}

}  // namespace

// ---- The built-in table ----

const BuiltinScenario* builtin_scenarios() { return BUILTIN_TABLE; }

const BuiltinScenario* builtin_scenario_find(const char* file_name) {
    if (!file_name)
        return nullptr;
    // Cuts at the last dot, so "a.b.sc6" is looked up as "a.b"; a name without a dot is compared
    // whole.
    const char* dot = std::strrchr(file_name, '.');
    const size_t length = dot ? size_t(dot - file_name) : std::strlen(file_name);
    // The length test comes first because strncmp alone would also accept a longer row name that
    // merely begins with the file's name.
    for (const BuiltinScenario& row : BUILTIN_TABLE)
        if (std::strlen(row.m_Name) == length && std::strncmp(row.m_Name, file_name, length) == 0)
            return &row;
    return nullptr;
}

// ---- Names ----

int file_name_compare(const char* a, const char* b) {
    // isdigit and tolower are undefined for negative values, which a plain char above 127 can
    // give.
    const auto* p = reinterpret_cast<const unsigned char*>(a ? a : "");
    const auto* q = reinterpret_cast<const unsigned char*>(b ? b : "");
    while (*p && *q) {
        if (std::isdigit(*p) && std::isdigit(*q)) {
            // Skips leading zeros but keeps the last digit, so "000" is still compared as "0".
            while (*p == '0' && std::isdigit(p[1]))
                ++p;
            while (*q == '0' && std::isdigit(q[1]))
                ++q;
            size_t np = 0;
            size_t nq = 0;
            while (std::isdigit(p[np]))
                ++np;
            while (std::isdigit(q[nq]))
                ++nq;
            // Without leading zeros the longer run is the larger number: "10" beats "9" by 2
            // digits to 1. No value is computed, so long runs cannot overflow.
            if (np != nq)
                return np < nq ? -1 : 1;
            const int c = std::memcmp(p, q, np);
            if (c != 0)
                return c < 0 ? -1 : 1;
            // Equal numbers are skipped whole, so "park 07" and "park 7" compare as equal and
            // their order is left to the stable sorts.
            p += np;
            q += nq;
            continue;
        }
        const int cp = std::tolower(*p);
        const int cq = std::tolower(*q);
        if (cp != cq)
            return cp < cq ? -1 : 1;
        ++p;
        ++q;
    }
    // One name is used up: the one with text left sorts after it, and 0 means both ended.
    return *p ? 1 : (*q ? -1 : 0);
}

bool file_has_extension(const char* name, const char* extension) {
    const char* dot = name ? std::strrchr(name, '.') : nullptr;
    if (!dot || !extension)
        return false;
    const char* e = dot + 1;
    for (; *e && *extension; ++e, ++extension)
        if (std::tolower(static_cast<unsigned char>(*e)) != std::tolower(static_cast<unsigned char>(*extension)))
            return false;
    // Both must end together; otherwise "se" would pass for "sea".
    return *e == 0 && *extension == 0;
}

// ---- Start-up ----

void file_init() {
    records_clear();
    cloud_reset();
}

void file_lists_refresh() {}

// ---- Scanning ----

void scenario_list_scan() {
    // Reading each file's header overwrites the shared park info, so the caller's is kept here and
    // put back once the lists are built.
    const ParkFileInfo kept = park_file_info();
    s_Entries.clear();
    clear_heads();
    std::vector<std::pair<std::string, int>> files;
    for (const int folder : SCAN_FOLDERS)
        for (const char* extension : SCAN_EXTENSIONS)
            for (std::string& name : listed_files(folder, extension))
                files.emplace_back(std::move(name), folder);
    s_Entries.reserve(files.size());
    for (const auto& [name, folder] : files) {
        // A longer name would be cut in the entry's 64 bytes and no longer lead back to its file.
        if (name.size() > size_t(SCENARIO_NAME_MAX))
            continue;
        ScenarioListEntry e;
        if (!fill_entry(e, name.c_str(), folder)) {
            engine_log("Scenario list: \"%s\" (path %d) is unreadable, not listed", name.c_str(), folder);
            continue;
        }
        // Skipped files take no number, so the index equals the entry's position and works with
        // scenario_list_entry.
        e.m_ListIndex = int(s_Entries.size());
        s_Entries.push_back(e);
    }
    // Category lists: ungrouped entries in ascending display-name order.
    std::vector<ScenarioListEntry*> ungrouped;
    // Pointers are taken only now that the array has stopped growing. Landscapes and workspaces
    // without a group go in here too.
    for (ScenarioListEntry& e : s_Entries)
        if (!in_group(e))
            ungrouped.push_back(&e);
    std::stable_sort(ungrouped.begin(), ungrouped.end(), [](const ScenarioListEntry* a, const ScenarioListEntry* b) {
        return file_name_compare(a->m_DisplayName, b->m_DisplayName) < 0;
    });
    // Walks backwards because push_head puts each entry in front. A category past the last goes
    // into the last list.
    for (auto it = ungrouped.rbegin(); it != ungrouped.rend(); ++it)
        push_head(s_CategoryHeads[std::min<int>((*it)->m_Category, SCENARIO_CATEGORY_COUNT - 1)], *it);
    // Group lists: one entry per index, ascending.
    for (int group = 0; group < SCENARIO_GROUP_COUNT; ++group)
        for (int index = GROUP_INDEX_LAST; index >= 0; --index)
            for (ScenarioListEntry& e : s_Entries)
                if (e.m_Group == group && e.m_IndexInGroup == index) {
                    // Indices run from high to low, so the finished list ascends.
                    push_head(s_GroupHeads[group], &e);
                    // One entry per index: a second file with the same group and index stays out
                    // of the list and so out of the group's totals.
                    break;
                }
    // Linking comes before the name-sorted lists, which leave out locked scenarios. No news here:
    // on fresh entries every earlier completion would look new.
    scenario_list_link_records(false);
    scenario_list_build_groups();
    park_file_info() = kept;
    scenario_groups_report_completion();
}

// ---- Records and unlocking ----

void scenario_list_link_records(bool announce_unlocks) {
    ScenarioListEntry* newly_completed = nullptr;
    for (ScenarioListEntry& e : s_Entries) {
        const ScenarioRecord* record = records_find_for_entry(e.m_FileName, e.m_Folder);
        // The old state must be read before it is overwritten, as only a change from open to
        // completed makes news.
        const bool was = e.m_Completed;
        e.m_Completed = record != nullptr;
        e.m_RecordIndex = -1;
        // Finds the record's position by its address; without a record the loop does not run and
        // -1 stays.
        for (int i = 0; record && i < records_count(); ++i)
            if (records_get(i) == record)
                e.m_RecordIndex = i;
        if (announce_unlocks && !newly_completed && in_group(e) && !was && e.m_Completed)
            newly_completed = &e;
    }
    // Counted along the group lists rather than over all entries, so duplicates left out of a list
    // do not count.
    int completed[SCENARIO_GROUP_COUNT] = {};
    int total[SCENARIO_GROUP_COUNT] = {};
    for (int g = 0; g < SCENARIO_GROUP_COUNT; ++g)
        for (const ScenarioListEntry* e = s_GroupHeads[g]; e; e = e->m_Next) {
            ++total[g];
            completed[g] += e->m_Completed ? 1 : 0;
        }
    int full_groups = 0;
    // An empty group counts as full here, 0 of 0, and so moves the open range on by one.
    for (int g = 0; g < SCENARIO_REGULAR_GROUPS; ++g)
        full_groups += completed[g] == total[g] ? 1 : 0;
    ScenarioListEntry* newly_unlocked = nullptr;
    auto unlock = [&](ScenarioListEntry* e) {
        // Only the first entry that really changes is kept for the news. Entries already open stay
        // open: nothing here locks one again.
        if (!e->m_Unlocked && !newly_unlocked)
            newly_unlocked = e;
        e->m_Unlocked = true;
    };
    for (int g = 0; g < SCENARIO_REGULAR_GROUPS; ++g) {
        // With no full group, groups 0 to 2 are open: 4 completed of 10 opens the first 4 + 3 = 7.
        // Group 5 gets no extra, so it opens only as many as it has completed. The count runs from
        // the head, whichever entries were the completed ones.
        const int n = std::min(completed[g] + (g < full_groups + UNLOCKED_AT_START ? UNLOCKED_AT_START : 0), total[g]);
        ScenarioListEntry* e = s_GroupHeads[g];
        for (int i = 0; i < n && e; ++i, e = e->m_Next)
            unlock(e);
    }
    // The bonus group opens all at once, and only when each regular group is full.
    if (full_groups == SCENARIO_REGULAR_GROUPS)
        for (ScenarioListEntry* e = s_GroupHeads[SCENARIO_BONUS_GROUP]; e; e = e->m_Next)
            unlock(e);
    if (announce_unlocks && newly_completed) {
        const int g = newly_completed->m_Group;
        announce(newly_completed, newly_unlocked, completed[g] == total[g]);
    }
    scenario_groups_report_completion();
}

void scenario_list_build_groups() {
    s_ScenarioHead = s_LandscapeHead = s_WorkspaceHead = nullptr;
    std::vector<ScenarioListEntry*> lists[3];
    for (ScenarioListEntry& e : s_Entries) {
        // Cleared for all entries, so a locked one left out below keeps no neighbours from an
        // earlier build.
        e.m_SortedPrev = e.m_SortedNext = nullptr;
        if (e.m_Workspace)
            lists[2].push_back(&e);
        else if (e.m_Landscape)
            lists[1].push_back(&e);
        else if (!in_group(e) || e.m_Unlocked)
            lists[0].push_back(&e);
    }
    // Must stand in the same order as the lists above: scenarios, landscapes, workspaces.
    ScenarioListEntry** heads[3] = {&s_ScenarioHead, &s_LandscapeHead, &s_WorkspaceHead};
    for (int l = 0; l < 3; ++l) {
        std::vector<ScenarioListEntry*>& list = lists[l];
        std::stable_sort(list.begin(), list.end(), [](const ScenarioListEntry* a, const ScenarioListEntry* b) {
            return file_name_compare(a->m_SortKey, b->m_SortKey) < 0;
        });
        for (size_t i = 0; i < list.size(); ++i) {
            list[i]->m_SortedPrev = i ? list[i - 1] : nullptr;
            list[i]->m_SortedNext = i + 1 < list.size() ? list[i + 1] : nullptr;
        }
        *heads[l] = list.empty() ? nullptr : list.front();
    }
}

void scenario_groups_report_completion() {
    HudBridge* bridge = hud_bridge_get();
    for (int g = 0; g < SCENARIO_GROUP_COUNT; ++g) {
        const ScenarioListEntry* e = s_GroupHeads[g];
        // Unlike the unlock rule, a group without entries is not taken as complete here.
        if (!e)
            continue;
        bool all = true;
        for (; e; e = e->m_Next)
            all = all && e->m_Completed;
        if (!all)
            continue;
        // The bonus is the last group and has a report of its own, so the function can end here.
        if (g == SCENARIO_BONUS_GROUP) {
            hud_bridge_report_bonus_complete(bridge);
            return;
        }
        hud_bridge_report_group_complete(bridge, g);
    }
}

// ---- Lists ----

ScenarioListEntry* scenario_list_group_head(int group) {
    return group >= 0 && group < SCENARIO_GROUP_COUNT ? s_GroupHeads[group] : nullptr;
}

ScenarioListEntry* scenario_list_sorted_head(int category) {
    return category >= 0 && category < SCENARIO_CATEGORY_COUNT ? s_CategoryHeads[category] : nullptr;
}

ScenarioListEntry* scenario_file_list_head() { return s_ScenarioHead; }
ScenarioListEntry* landscape_list_head() { return s_LandscapeHead; }
ScenarioListEntry* workspace_list_head() { return s_WorkspaceHead; }
int scenario_list_count() { return int(s_Entries.size()); }

ScenarioListEntry* scenario_list_entry(int n) {
    return n >= 0 && size_t(n) < s_Entries.size() ? &s_Entries[size_t(n)] : nullptr;
}

ScenarioListEntry* scenario_list_entry_next(const ScenarioListEntry* entry) { return entry ? entry->m_Next : nullptr; }

bool scenario_list_entry_completed(const ScenarioListEntry* entry) { return entry && entry->m_Completed; }

// ---- Saved parks ----

bool scenario_is_enabled(const char* saved_park, int location) {
    // Zeroed, so the byte after the name reads as no marker unless the save supplies one.
    char name[256] = {};
    // Stays true for a save whose scenario name cannot be read and for a scenario that is in no
    // built-in group.
    bool enabled = true;
    int path = 1;
    engine_log("***");
    if (saved_park && saved_game_read_scenario_name(saved_park, location, name)) {
        const size_t length = strnlen(name, sizeof(name) - 1);
        // The folder marker after the name's end; without one the name counts as the player's.
        if (length + 3 < sizeof(name) && uint8_t(name[length + 1]) >= KEY_FOLDER_MARK)
            path = uint8_t(name[length + 1]) - KEY_FOLDER_MARK;
        engine_log("For file %s scenario name reports as:\npath=%d name=%s", saved_park, path, name);
        const BuiltinScenario* row = path == FILER_PATH_RESOURCES ? builtin_scenario_find(name) : nullptr;
        // Needs a scan first: a grouped scenario whose index is not in the group list counts as
        // locked, and before the first scan the lists are empty.
        if (row && row->m_Group != SCENARIO_NO_GROUP) {
            const ScenarioListEntry* e = scenario_list_group_head(row->m_Group - 1);
            while (e && e->m_IndexInGroup != row->m_Index)
                e = e->m_Next;
            enabled = e && e->m_Unlocked;
        }
    }
    engine_log("Final decision: %d", enabled ? 1 : 0);
    engine_log("***");
    return enabled;
}
