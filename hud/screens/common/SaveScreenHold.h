#pragma once
// The save screens' picker input: a row held past the long-press time opens the delete/rename
// pop-up, a drag beyond the threshold or a lifted finger ends the press, and the list takes
// touches and drags only while no selector or dialog lies over it. Also the picker's backdrop
// sized to the screen, the hit test over panel and backdrop, and the list's wheel.

#include "engine/Mth.h"

class GUIObject;
class GUIView;

struct SaveScreenHold {
    static constexpr float SECONDS = 0.3f;

    bool m_Pressing = false;
    float m_Time = 0.0f;
    int m_Row = -1;
    GUIView* m_View = nullptr;
    bool m_ListTakesTouches = true;

    // True when the list takes touches: a row is pressed (`row` >= 0) or tapped.
    bool TakesRow(int row) const { return row >= 0 && m_ListTakesTouches; }
    // The press on a row begins; false (nothing begun) when the list does not take it.
    bool Press(int row, GUIView* view);
    void Cancel();
    // The list's touches and drag follow the open pop-ups (nothing without a list); then the
    // press's time. True once the press has passed the long-press time: `row` and `view` are
    // the held row's, and the press has ended.
    bool Step(float dt, GUIObject* list, int* row, GUIView** view);
    void Moved(const MthVector2& from, const MthVector2& to);
};

// The delete/rename pop-up beside a held row; lifting the finger must not also take the row.
void save_screen_hold_popup(GUIView* view, const char* prefix, bool renameEnabled = true);

// A backdrop or blocker sized to the screen again; nothing without one.
void save_screen_fit_to_screen(GUIObject* view);

// Inside any of the widgets given (null ones cover nothing).
bool save_screen_covers(const MthVector2& point, GUIObject* a, GUIObject* b, GUIObject* c = nullptr);

// The picker list scrolled by the mouse wheel; nothing without a list.
void save_screen_wheel(GUIObject* list, float dy);
