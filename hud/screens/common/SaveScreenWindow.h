#pragma once
// What a save screen is (the park's, the ride design's, the editor's files'): a modal panel on
// its layer with the picker above it, the name it will save under, and the hold of a picker row
// that opens the delete/rename pop-up (a move beyond the drag threshold lets it go, and so does a
// lifted finger, unless the screen says otherwise).

#include "hud/HudLayout.h"
#include "hud/screens/common/SaveScreenCommon.h"
#include "hud/screens/common/SaveScreenHold.h"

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
    char m_SaveName[NAME_BYTES] = {};
    SaveScreenHold m_Hold;
};
