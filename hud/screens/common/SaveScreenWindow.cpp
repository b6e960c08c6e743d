/*
 * Joins the shared save-screen steps to one window's state: the save name, the row widgets with
 * their file places, and the hold. Building the panel or picker fills slots the caller owns. Rows
 * are restarted, put one at a time and counted by the caller, and a sender is looked up among the
 * counted ones. Touch moves and lifts go straight to the hold.
 */
#include "hud/screens/common/SaveScreenWindow.h"

#include <cstdio>

#include "game/core/game_session.h"
#include "gui/GUIButtonFrame.h"
#include "gui/GUIMultiView.h"
#include "hud/screens/common/SaveScreenEvents.h"
#include "hud/screens/common/SaveScreenFlow.h"

void SaveScreenWindow::OnTouchMoved(int, const MthVector2& from, const MthVector2& to) { m_Hold.Moved(from, to); }

void SaveScreenWindow::OnTouchEnded(int, const MthVector2&) { m_Hold.Cancel(); }

GUIFrameView* SaveScreenWindow::BuildPanel(GUIObject** slots, const char* prefix, float right, const char* title,
                                           const char* label, const float labelColour[4], bool withCancel) {
    const SaveScreenPanel built =
        save_screen_build_panel(LAYER, prefix, right, title, label, labelColour, m_SaveName, withCancel);
    save_screen_store_panel(built, slots, withCancel);
    // Cancel is the seventh of the slots save_screen_store_panel fills.
    m_CancelSlot = withCancel ? &slots[6] : nullptr;
    // Like m_CancelSlot, this is the slot's address and not the widget, so the key handlers see
    // what the slot holds at that moment. The slot array must outlive their use of it.
    m_SaveSlot = &slots[5];
    if (built.m_Panel != nullptr)
        save_screen_refresh_save(built.m_Save, m_SaveName);
    return built.m_Panel;
}

SaveScreenPicker SaveScreenWindow::BuildPicker(GUIObject** slots, const char* prefix, float right, const char* what) {
    const SaveScreenPicker built = save_screen_build_picker(PICKER_LAYER, prefix, right, what);
    save_screen_store_picker(built, slots);
    return built;
}

bool SaveScreenWindow::PutRow(int row, GUIObject* list, const SaveScreenNames& names, int place, const char* text,
                              int entry, int group) {
    if (row < 0 || row >= MAX_ROWS)
        return false;
    // Reset before the row is made, so that a failure leaves no earlier file's place behind.
    m_RowPlaces[row][0] = m_RowPlaces[row][1] = -1;
    char id[32];
    std::snprintf(id, sizeof id, names.m_RowId, row);
    GUIView* view = save_screen_add_row(PICKER_LAYER, list, id, names.m_RowTextId, place, text);
    if (view == nullptr)
        return false;
    m_Rows[row] = view;
    m_RowPlaces[row][0] = entry;
    m_RowPlaces[row][1] = group;
    return true;
}

bool SaveScreenWindow::IgnoresEvents() const { return !AcceptsInput() || save_screen_overlay_shown(); }

GUIMultiView* SaveScreenWindow::RestartRows(GUIObject* list) {
    // Let go first, as the hold keeps a pointer to a row that is about to be destroyed.
    m_Hold.Cancel();
    DestroyRows();
    return g_GameSession != nullptr ? GUIMultiView::FromObject(list) : nullptr;
}

void SaveScreenWindow::DestroyRows() {
    // Only counted rows are destroyed, so the caller must have counted what PutRow made before
    // this runs.
    save_screen_destroy_rows(m_Rows, m_RowCount);
    m_RowCount = 0;
}

void SaveScreenWindow::ShowRowChosen(const char* labelId, int chosen) {
    for (int row = 0; row < m_RowCount; ++row)
        save_screen_show_row(m_Rows[row], labelId, row == chosen);
}

int SaveScreenWindow::RowOf(GUIObject* sender) const { return save_screen_row_of(m_Rows, m_RowCount, sender); }
