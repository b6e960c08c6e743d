#pragma once
// A save screen whose name button opens a picker of the files already saved (the park's saves,
// the editor's files): its widget table holds the panel's parts from slot 0 and the picker's five
// from `backdrop` on, as the shared steps build them. The picker is built, filled, fitted to the
// screen and closed here, and the keyboards' answers are passed on; what a row lists and what a
// typed name does are the screen's own.

#include "hud/screens/common/SaveScreenEvents.h"
#include "hud/screens/common/SaveScreenWindow.h"

class GUIFrameView;

class SavePickerScreen : public SaveScreenWindow {
public:
    // The picker closed, the panel destroyed (the rest were its children) and every slot cleared.
    void ReleaseWidgets() override;
    // The save-name and rename keyboards' texts, to SetSaveName and Rename.
    void OnNotify(int kind, const char* name, const char* text) override;
    void OnScreenResized() override;
    // Inside the panel or the picker's backdrop.
    bool HitTest(const MthVector2& point) override;
    GUIObject* GetRoot() override { return m_Slots[0]; }
    // Escape: an open picker closes as a tap beside it closes it (the typed name kept); with
    // none open, the panel's Cancel.
    bool OnCancelKey() override;

    bool IsPickerOpen() const { return m_Slots[m_Backdrop] != nullptr; }
    bool IsPressing() const { return m_Hold.m_Pressing; }

protected:
    // `slots`: the screen's table of `count` slots (kept, not copied), the picker's from
    // `backdrop`; `names`: its ids and keyboards.
    SavePickerScreen(GUIObject** slots, int count, int backdrop, const SaveScreenNames& names);

    // The hold let go and the picker built afresh (its backdrop `id`, its panel at `right` from the
    // screen's right edge, listing `what`), placed (PlacePicker) and filled; nothing without the
    // templates.
    void OpenPicker(const char* id, float right, const char* what);
    void ClosePicker();
    // The rows built again from FillRows, the list's content sized to them.
    void FillPicker();

    // ---- What differs between the screens ----
    // The picker's panel once built, before its rows (it stays where it was built).
    virtual void PlacePicker(GUIFrameView* panel) { (void)panel; }
    // PutRow for each file listed, counting them, in order.
    virtual void FillRows() = 0;
    virtual void SetSaveName(const char* text) = 0;
    virtual void Rename(const char* text) = 0;

private:
    GUIObject** m_Slots;
    int m_SlotCount;
    int m_Backdrop;
    SaveScreenNames m_Names;
};
