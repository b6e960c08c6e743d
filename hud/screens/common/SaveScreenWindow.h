#pragma once
// What a save screen is (the park's, the ride design's, the editor's files'): a modal panel on
// its layer with the picker above it, the name it will save under, and the hold of a picker row
// that opens the delete/rename pop-up (a move beyond the drag threshold lets it go, and so does a
// lifted finger, unless the screen says otherwise).

#include <cstddef>

#include "hud/HudLayout.h"
#include "hud/screens/common/SaveScreenCommon.h"
#include "hud/screens/common/SaveScreenHold.h"

class GUIFrameView;
class GUIMultiView;
class GUIView;
struct SaveScreenNames;

// Whether a screen's slots, in the order the shared steps store them (the panel's, the picker's),
// follow each other.
template <size_t N>
constexpr bool save_screen_slots_follow(const int (&slots)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (slots[i] != slots[0] + int(i))
            return false;
    return true;
}

class SaveScreenWindow : public HudLayout {
public:
    static constexpr int LAYER = 15;
    static constexpr int PICKER_LAYER = 16;
    static constexpr int NAME_BYTES = 64;
    static constexpr float ROW_WIDTH = SAVE_SCREEN_ROW_WIDTH;
    static constexpr float ROW_HEIGHT = SAVE_SCREEN_ROW_HEIGHT;
    // Yes/no dialog button labels: save and cancel, delete and cancel.
    static constexpr int REPLACE_DIALOG_KIND = 7;
    static constexpr int DELETE_DIALOG_KIND = 6;
    static constexpr int MAX_ROWS = 1024;

    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& position) override;
    bool IsModal() override { return true; }
    // Escape: the panel's Cancel (a panel without one does not take the key).
    bool OnCancelKey() override { return m_CancelSlot != nullptr && PressForKey(*m_CancelSlot); }
    // Return: the panel's Save (enabled only for a name that is not blank).
    bool OnConfirmKey() override { return m_SaveSlot != nullptr && PressForKey(*m_SaveSlot); }

    const char* GetSaveName() const { return m_SaveName; }
    int GetRowCount() const { return m_RowCount; }
    GUIView* GetRow(int row) const { return row >= 0 && row < m_RowCount ? m_Rows[row] : nullptr; }

protected:
    // The panel at `right` from the screen's right edge, its name field showing the save name and
    // Save enabled only for a name that is not blank, with its parts in consecutive `slots`
    // (panel, title, label, name field, keyboard button, Save, and Cancel `withCancel`); null
    // (nothing else made) without a panel.
    GUIFrameView* BuildPanel(GUIObject** slots, const char* prefix, float right, const char* title, const char* label,
                             const float labelColour[4], bool withCancel = true);
    // The picker's parts in the four slots after its backdrop's, `slots` being the backdrop's.
    SaveScreenPicker BuildPicker(GUIObject** slots, const char* prefix, float right, const char* what);

    // Every event and typed name is passed over while the screen takes no input or the loading
    // or saving overlay shows.
    bool IgnoresEvents() const;

    // ---- The picker's rows -------------------------------------------------------------------
    // Row `row` (named by `names`' row id with its number) under the picker's `list`, `place` rows
    // from its top, showing `text`; it keeps where its file stands in the screen's lists: `entry`
    // in list `group`. The count is the caller's. False (the row's places -1) when no row could be
    // made.
    bool PutRow(int row, GUIObject* list, const SaveScreenNames& names, int place, const char* text, int entry,
                int group = 0);
    // The rows below the count destroyed and forgotten, none counted.
    void DestroyRows();
    // Before the rows are built again: the hold let go (a held row would be another file's) and
    // the rows destroyed; the picker's list to build them in, or null while the picker is closed
    // or there is no session.
    GUIMultiView* RestartRows(GUIObject* list);
    // Every row plain, `chosen` (when it is one) shown chosen.
    void ShowRowChosen(const char* labelId, int chosen);
    // The row a sender is, or -1.
    int RowOf(GUIObject* sender) const;
    // Where a row's file stands (-1 for a row not counted or not made).
    int RowPlace(int row) const { return row >= 0 && row < m_RowCount ? m_RowPlaces[row][0] : -1; }
    int RowGroup(int row) const { return row >= 0 && row < m_RowCount ? m_RowPlaces[row][1] : -1; }

    GUIView* m_Rows[MAX_ROWS] = {};
    int m_RowCount = 0;

    char m_SaveName[NAME_BYTES] = {};
    SaveScreenHold m_Hold;

private:
    int m_RowPlaces[MAX_ROWS][2] = {};
    // The screen's own slot of the panel's Cancel (emptied when the screen lets its widgets go).
    GUIObject** m_CancelSlot = nullptr;
    // And of its Save.
    GUIObject** m_SaveSlot = nullptr;
};
