// The editor record's invention part: the research order split into the two lists.
//
// The entries mirror the whole invention table, markers included, so that an entry's position
// is the one the session's move and preview calls take: the pre-invented items stand before
// the divider, the items invented during the game between it and the end of research.
#include <cstdio>
#include <cstring>

#include "game/core/editor.h"
#include "game/core/editor_state_record.h"
#include "game/core/game_text.h"
#include "game/map/research.h"
#include "text_ids.h"

namespace {

EditorInventionEntry s_Entries[RESEARCH_LIST_ENTRIES];

void clear_lists(EditorStateRecord& record) {
    record.m_PreInventedStart = 0;
    record.m_PreInventedCount = 0;
    record.m_DuringGameStart = 0;
    record.m_DuringGameCount = 0;
}

// The two lists from the markers: empty when the table has no divider before its first other
// marker (a table no editor step made), so no position outside the items is ever offered.
void fill_lists(EditorStateRecord& record, int count) {
    clear_lists(record);
    const int divider = editor_invention_divider();
    if (divider < 0 || divider >= count)
        return;
    for (int i = 0; i < divider; ++i)
        if (research_item_is_marker(research_list_item(i)))
            return;
    int end = divider + 1;
    while (end < count && !research_item_is_marker(research_list_item(end)))
        ++end;
    record.m_PreInventedCount = divider;
    record.m_DuringGameStart = divider + 1;
    record.m_DuringGameCount = end - divider - 1;
}

void fill_preview(EditorStateRecord& record, int count) {
    record.m_PreviewInvention = -1;
    record.m_PreviewInventionName[0] = '\0';
    record.m_PreviewInventionGroup[0] = '\0';
    const int entry = editor_invention_preview_entry();
    if (entry < 0 || entry >= count)
        return;
    record.m_PreviewInvention = entry;
    std::snprintf(record.m_PreviewInventionName, sizeof record.m_PreviewInventionName, "%s", s_Entries[entry].m_Name);
    // A category byte from a file that names none leaves the group empty. The ride groups
    // share the ride selector's tab names; scenery has a name of its own, where the selector's
    // last tab holds the rides of no other kind.
    const uint8_t category = research_list_category(entry);
    const uint16_t group =
        category == RESEARCH_CATEGORY_SCENERY ? TEXT_RESEARCH_GROUP_SCENERY : uint16_t(TEXT_RIDE_CATEGORY + category);
    if (category < RESEARCH_CATEGORY_COUNT)
        std::snprintf(record.m_PreviewInventionGroup, sizeof record.m_PreviewInventionGroup, "%s",
                      game_string_to_display(group));
}

}  // namespace

void editor_record_fill_inventions(EditorStateRecord& record) {
    int count = editor_invention_count();
    count = count < 0 ? 0 : count > RESEARCH_LIST_ENTRIES ? RESEARCH_LIST_ENTRIES : count;
    int filled = 0;
    for (; filled < count; ++filled) {
        const EditorInventionRecord* source = editor_invention_record(filled);
        if (source == nullptr)
            break;
        EditorInventionEntry& out = s_Entries[filled];
        static_assert(sizeof out.m_Name == sizeof source->m_Name);
        std::memcpy(out.m_Name, source->m_Name, sizeof out.m_Name);
        out.m_Name[sizeof out.m_Name - 1] = '\0';
        out.m_Fixed = source->m_Divider != 0 || source->m_AlwaysResearched != 0 || source->m_UsedByRide != 0;
    }
    record.m_InventionEntries = filled > 0 ? s_Entries : nullptr;
    record.m_InventionEntryCount = filled;
    fill_lists(record, filled);
    fill_preview(record, filled);

    // The preview view is the invention's on its stage; the object part has it elsewhere.
    if (editor_stage() != EDITOR_STAGE_INVENTIONS)
        return;
    if (record.m_PreviewInvention < 0) {
        record.m_PreviewView = -1;
        record.m_PreviewNoImage = 0;
        return;
    }
    record.m_PreviewView = editor_preview_view();
    record.m_PreviewNoImage = editor_preview_drawn() && record.m_PreviewView >= 0 ? 0 : 1;
}
