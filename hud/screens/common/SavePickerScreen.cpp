/*
 * Runs the saved-files picker of a save screen out of the screen's own widget table, where the
 * backdrop's slot doubles as the open flag. Opening puts the backdrop in its slot, has the rest
 * built from there on, then places the panel and fills the rows; closing takes the rows down
 * before the widgets. Resizing, hit tests and the cancel key all read that same slot.
 */
#include "hud/screens/common/SavePickerScreen.h"

#include "gui/GUIFrameView.h"
#include "gui/GUIMultiView.h"
#include "hud/HudTemplates.h"
#include "hud/LoWarning.h"
#include "hud/screens/common/SaveScreenFlow.h"

SavePickerScreen::SavePickerScreen(GUIObject** slots, int count, int backdrop, const SaveScreenNames& names)
    : m_Slots(slots), m_SlotCount(count), m_Backdrop(backdrop), m_Names(names) {}

void SavePickerScreen::ReleaseWidgets() {
    ClosePicker();
    lo_box_destroy(m_Slots[0]);
    for (int i = 0; i < m_SlotCount; ++i)
        m_Slots[i] = nullptr;  // the rest were the panel's children
}

void SavePickerScreen::OpenPicker(const char* id, float right, const char* what) {
    m_Hold.Cancel();
    if (g_HudTemplates == nullptr)
        return;
    m_Slots[m_Backdrop] = save_screen_blocker(PICKER_LAYER, id);
    if (m_Slots[m_Backdrop] == nullptr)
        return;
    const SaveScreenPicker built = BuildPicker(&m_Slots[m_Backdrop], id, right, what);
    PlacePicker(built.m_Panel);
    // Without a list or inner frame the picker stays open but empty: the backdrop is already in
    // its slot, so IsPickerOpen holds and ClosePicker can still take it down.
    if (built.m_List == nullptr || built.m_Inner == nullptr)
        return;
    FillPicker();
}

void SavePickerScreen::ClosePicker() {
    DestroyRows();
    save_screen_close_picker(&m_Slots[m_Backdrop]);
    m_Hold.Cancel();
}

void SavePickerScreen::FillPicker() {
    // The list is the last of the picker's slots.
    GUIMultiView* list = RestartRows(m_Slots[m_Backdrop + SAVE_SCREEN_PICKER_SLOTS - 1]);
    if (list == nullptr)
        return;
    FillRows();
    // FillRows has to run first, since it counts m_RowCount: five rows make the content 5 *
    // ROW_HEIGHT tall.
    list->SetContentSize(ROW_WIDTH, ROW_HEIGHT * float(m_RowCount));
}

void SavePickerScreen::OnNotify(int kind, const char* name, const char* text) {
    if (IgnoresEvents())
        return;
    switch (save_screen_typed(m_Names, kind, name, text)) {
    case SaveScreenTyped::SaveName: SetSaveName(text); return;
    case SaveScreenTyped::Rename: Rename(text); return;
    case SaveScreenTyped::None: return;
    }
}

void SavePickerScreen::OnScreenResized() { save_screen_fit_to_screen(m_Slots[m_Backdrop]); }

bool SavePickerScreen::OnCancelKey() {
    if (IsPickerOpen())
        return PressForKey(m_Slots[m_Backdrop]);
    return SaveScreenWindow::OnCancelKey();
}

bool SavePickerScreen::HitTest(const MthVector2& point) {
    return save_screen_covers(point, m_Slots[0], m_Slots[m_Backdrop]);
}
