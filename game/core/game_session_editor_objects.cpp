// The editor record's object part: the entries by type, their counts and the preview.
#include <cstdio>
#include <cstring>
#include <vector>

#include "game/core/editor.h"
#include "game/core/editor_state_record.h"
#include "game/core/game_text.h"
#include "game/map/plugin.h"
#include "game/map/plugin_selection.h"
#include "game/map/plugin_types.h"
#include "game/map/scenery_lists.h"

namespace {

// The entries the record points at, those of each type together in the type's list order.
std::vector<EditorObjectEntry> s_Entries;

// The tab pictures: the ride list's rides tab, then the UI icons closest to each type.
constexpr uint32_t TAB_ICONS[EDITOR_OBJECT_TYPES] = {
    0,                             // rides: the animated ride tab
    SCENERY_SELECTOR_OTHER_ICON,   // small scenery
    SCENERY_SELECTOR_OTHER_ICON,   // large scenery
    5628,                          // walls: an edge style
    5577,                          // banners
    5614,                          // paths: a surface style
    5581,                          // path additions
    SCENERY_SELECTOR_OTHER_ICON,   // scenery groups
    5603,                          // park entrances
    5620,                          // water
    OBJECT_PREVIEW_DEFAULT_IMAGE,  // scenario text
};

void tab_image(ObjectPreviewRecord& image, int type) {
    image = ObjectPreviewRecord{};
    if (type == OBJECT_TYPE_RIDE) {
        image.m_Category = OBJECT_PREVIEW_RIDE_TAB;
        image.m_Kind = 0;
        return;
    }
    image.m_Category = OBJECT_PREVIEW_OWN_IMAGE;
    image.m_OwnImage = TAB_ICONS[type];
}

void clear_preview(EditorStateRecord& record) {
    record.m_PreviewView = -1;
    record.m_PreviewNoImage = 0;
    record.m_PreviewName[0] = '\0';
    record.m_PreviewDetails[0] = '\0';
}

// Types whose objects draw no picture of their own.
bool draws_nothing(int type) { return type == OBJECT_TYPE_WATER || type == OBJECT_TYPE_SCENARIO_TEXT; }

void fill_preview(EditorStateRecord& record) {
    clear_preview(record);
    const int entry = editor_preview_entry();
    const ObjectListEntry* e = entry >= 0 ? plugin_list_entry(entry) : nullptr;
    const PluginSelectionPreview& p = plugin_selection_preview_record();
    if (e == nullptr || !p.m_Valid)
        return;
    const bool image = p.m_ImageCount > 0 && editor_preview_drawn() && !draws_nothing(e->m_Header.Type());
    record.m_PreviewView = image ? editor_preview_view() : -1;
    record.m_PreviewNoImage = image && record.m_PreviewView >= 0 ? 0 : 1;
    std::snprintf(record.m_PreviewName, sizeof record.m_PreviewName, "%s", p.m_Name);
    char description[sizeof p.m_Description];
    game_charset_to_utf8(p.m_Description, description, sizeof description);
    // The designers give no identifier; in the scenario editor it names the object's file.
    if (p.m_Identifier[0] != '\0' && description[0] != '\0')
        std::snprintf(record.m_PreviewDetails, sizeof record.m_PreviewDetails, "%s\n%s", description, p.m_Identifier);
    else
        std::snprintf(record.m_PreviewDetails, sizeof record.m_PreviewDetails, "%s",
                      description[0] != '\0' ? description : p.m_Identifier);
}

void fill_entry(EditorObjectEntry& out, int index) {
    out = EditorObjectEntry{};
    out.m_Index = index;
    const uint8_t byte = plugin_selection_byte(index);
    if (const PluginSelectionNameRecord* name = plugin_selection_name_record(index))
        std::snprintf(out.m_Name, sizeof out.m_Name, "%s", name->m_Name);
    // The selection byte is read afresh: the name records keep the flags of their build.
    out.m_Selected = (byte & PLUGIN_SELECTION_SELECTED) ? 1 : 0;
    out.m_Lock[0] = (byte & PLUGIN_SELECTION_IN_USE) ? 1 : 0;
    out.m_Lock[1] = (byte & PLUGIN_SELECTION_REQUIRED) ? 1 : 0;
    out.m_Lock[2] = (byte & PLUGIN_SELECTION_DEFAULT) ? 1 : 0;
}

}  // namespace

void editor_record_fill_objects(EditorStateRecord& record) {
    s_Entries.clear();
    for (int t = 0; t < EDITOR_OBJECT_TYPES; ++t) {
        record.m_TabEntryCount[t] = 0;
        record.m_TabEntries[t] = 0;
        record.m_TabSelectedCount[t] = 0;
        record.m_TabMaximum[t] = 0;
        record.m_TabTitle[t][0] = '\0';
        tab_image(record.m_TabImage[t], t);
    }
    const bool selecting = editor_stage() == EDITOR_STAGE_OBJECT_SELECTION && plugin_selection_active();
    if (selecting) {
        for (int t = 0; t < EDITOR_OBJECT_TYPES && t < OBJECT_TYPE_COUNT; ++t) {
            int count = 0;
            const int* list = plugin_selection_type_list(t, &count);
            record.m_TabEntries[t] = int32_t(s_Entries.size());
            for (int p = 0; list != nullptr && p < count; ++p) {
                s_Entries.emplace_back();
                fill_entry(s_Entries.back(), list[p]);
            }
            record.m_TabEntryCount[t] = int32_t(s_Entries.size()) - record.m_TabEntries[t];
            record.m_TabSelectedCount[t] = plugin_selection_type_selected(t);
            record.m_TabMaximum[t] = plugin_selection_type_maximum(t);
            if (const PluginSelectionTab* tab = plugin_selection_tab(t))
                std::snprintf(record.m_TabTitle[t], sizeof record.m_TabTitle[t], "%s", tab->m_Title);
        }
    }
    record.m_ObjectEntries = s_Entries.empty() ? nullptr : s_Entries.data();
    record.m_ObjectEntryCount = int32_t(s_Entries.size());
    // The invention list shares the preview fields and fills them in its own stage.
    if (selecting)
        fill_preview(record);
    else if (editor_stage() != EDITOR_STAGE_INVENTIONS)
        clear_preview(record);
}
