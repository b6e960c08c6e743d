#include "hud/screens/common/SaveScreenWindow.h"

#include "hud/screens/common/SaveScreenFlow.h"

void SaveScreenWindow::OnTouchMoved(int, const MthVector2& from, const MthVector2& to) { m_Hold.Moved(from, to); }

void SaveScreenWindow::OnTouchEnded(int, const MthVector2&) { m_Hold.Cancel(); }

GUIFrameView* SaveScreenWindow::BuildPanel(GUIObject** slots, const char* prefix, float right, const char* title,
                                           const char* label, const float labelColour[4], bool withCancel) {
    const SaveScreenPanel built =
        save_screen_build_panel(LAYER, prefix, right, title, label, labelColour, m_SaveName, withCancel);
    save_screen_store_panel(built, slots, withCancel);
    return built.m_Panel;
}

SaveScreenPicker SaveScreenWindow::BuildPicker(GUIObject** slots, const char* prefix, float right, const char* what) {
    const SaveScreenPicker built = save_screen_build_picker(PICKER_LAYER, prefix, right, what);
    save_screen_store_picker(built, slots);
    return built;
}
