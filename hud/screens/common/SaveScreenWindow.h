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

    void OnTouchMoved(int index, const MthVector2& from, const MthVector2& to) override;
    void OnTouchEnded(int index, const MthVector2& position) override;
    bool IsModal() override { return true; }

    const char* GetSaveName() const { return m_SaveName; }

protected:
    // The panel at `right` from the screen's right edge, its name field showing the save name,
    // with its parts in consecutive `slots` (panel, title, label, name field, keyboard button,
    // Save, and Cancel `withCancel`); null (nothing else made) without a panel.
    GUIFrameView* BuildPanel(GUIObject** slots, const char* prefix, float right, const char* title, const char* label,
                             const float labelColour[4], bool withCancel = true);
    // The picker's parts in the four slots after its backdrop's, `slots` being the backdrop's.
    SaveScreenPicker BuildPicker(GUIObject** slots, const char* prefix, float right, const char* what);

    char m_SaveName[NAME_BYTES] = {};
    SaveScreenHold m_Hold;
};
