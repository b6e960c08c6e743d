/*
 * Rebuilds a selector's rows from a dropdown record, cutting the count to the smaller of the two
 * capacities.
 */
#include "hud/screens/common/SelectorRows.h"

#include "engine/StringUtils.h"
#include "game/core/list_models_types.h"
#include "hud/HudLayoutManager.h"
#include "hud/screens/common/ScreenCalls.h"

void screen_selector_rows(TextSelectorEntryList& rows, const DropdownList& list) {
    rows = TextSelectorEntryList{};
    int count = screen_dropdown_count(list);
    if (count > TextSelectorEntryList::MAX_ENTRIES)
        count = TextSelectorEntryList::MAX_ENTRIES;
    rows.m_Count = uint8_t(count);
    // A selection needs a copied row: with 4 rows, index 4 becomes NO_SELECTION while 3 is kept.
    rows.m_Selected = list.m_Selected < count ? list.m_Selected : TextSelectorEntryList::NO_SELECTION;
    for (int i = 0; i < count; ++i) {
        utf8_copy_bounded(rows.m_Entries[i].m_Text, sizeof rows.m_Entries[i].m_Text, list.m_Entries[i].m_Text);
        rows.m_Entries[i].m_Disabled = list.m_Entries[i].m_Flag;
    }
}
