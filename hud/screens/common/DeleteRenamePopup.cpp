/*
 * Builds a two-entry text selector for a list row and later maps the selector's raw index back to
 * a named choice. The caller's prefix ties the two halves together, so opening and answering must
 * use the same one.
 */
#include "hud/screens/common/DeleteRenamePopup.h"

#include "engine/StringUtils.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudResourceManager.h"

void open_delete_rename_popup(GUIObject* button, const char* prefix, bool renameEnabled) {
    if (g_HudLayoutManager == nullptr)
        return;
    // Runs before the button check, so a call with a null button still closes an open selector and
    // then opens nothing.
    g_HudLayoutManager->CloseLayoutsOfType(LAYOUT_TEXT_SELECTOR);
    if (button == nullptr)
        return;
    TextSelectorEntryList list{};
    list.m_Count = 2;
    list.m_Selected = TextSelectorEntryList::NO_SELECTION;
    // Entry order must match the enum: index 0 is read back as DELETE_RENAME_DELETE, index 1 as
    // DELETE_RENAME_RENAME.
    utf8_copy_bounded(list.m_Entries[0].m_Text, sizeof list.m_Entries[0].m_Text, hud_text("HUD_DELETE"));
    utf8_copy_bounded(list.m_Entries[1].m_Text, sizeof list.m_Entries[1].m_Text, hud_text("HUD_RENAME"));
    list.m_Entries[1].m_Disabled = renameEnabled ? 0 : 1;
    g_HudLayoutManager->OpenTextSelector(button, prefix, &list, false, DELETE_RENAME_POPUP_WIDTH);
}

DeleteRenameChoice delete_rename_popup_answer(GUIObject* sender, const char* prefix) {
    switch (HudLayoutManager::GetTextSelectorIndex(sender, prefix)) {
    case DELETE_RENAME_DELETE: return DELETE_RENAME_DELETE;
    case DELETE_RENAME_RENAME: return DELETE_RENAME_RENAME;
    case DELETE_RENAME_DISMISSED: return DELETE_RENAME_DISMISSED;
    default: return DELETE_RENAME_NONE;
    }
}
