/*
 * Times a press on a picker row and works out whether the list may be touched. Press arms the
 * timer, Moved or Cancel disarms it, and Step adds up the time it is given and reports the held
 * row once, so that the caller can open the pop-up. The free functions size a backdrop, test a
 * point against widgets and pass the wheel on to the list.
 */
#include "hud/screens/common/SaveScreenHold.h"

#include "engine/HelixEngine.h"
#include "gui/GUIContentView.h"
#include "gui/GUIMultiView.h"
#include "gui/GUITypes.h"
#include "gui/GUIView.h"
#include "hud/HudLayout.h"
#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"
#include "hud/HudManager.h"
#include "hud/HudTemplates.h"
#include "hud/screens/common/DeleteRenamePopup.h"
#include "hud/screens/common/SaveScreenCommon.h"
#include "hud/screens/common/ScreenCalls.h"

namespace {}  // namespace

bool SaveScreenHold::Press(int row, GUIView* view) {
    // A refused press leaves a hold that is already running as it was.
    if (!TakesRow(row))
        return false;
    m_Pressing = true;
    m_Time = 0.0f;
    m_Row = row;
    m_View = view;
    return true;
}

void SaveScreenHold::Cancel() {
    m_Pressing = false;
    m_Time = 0.0f;
    m_Row = -1;
    m_View = nullptr;
}

bool SaveScreenHold::Step(float dt, GUIObject* list, int* row, GUIView** view) {
    if (GUIMultiView* multi = GUIMultiView::FromObject(list)) {
        // The selector stops both touches and dragging, the two dialogs only touches. Without a
        // list the last answer stays.
        const bool selectorOpen = screen_layout_open(LAYOUT_TEXT_SELECTOR);
        m_ListTakesTouches =
            !selectorOpen && !screen_layout_open(LAYOUT_DIALOG_YES_NO) && !screen_layout_open(LAYOUT_DIALOG);
        if (GUIContentView* content = multi->GetContentView())
            content->SetDraggable(!selectorOpen);
    }
    if (!m_Pressing)
        return false;
    m_Time += dt;
    // The time must pass SECONDS, not just reach it: with steps of 0.125 the third, at 0.375, is
    // the first to answer.
    if (m_Time <= SECONDS)
        return false;
    *row = m_Row;
    *view = m_View;
    // Comes after the copies because it clears the row and view; it also makes one press answer
    // only once.
    Cancel();
    return true;
}

void SaveScreenHold::Moved(const MthVector2& from, const MthVector2& to) {
    if (m_Pressing && g_HudManager != nullptr && g_HudManager->IsBeyondDragThreshold(from, to))
        Cancel();
}

void save_screen_hold_popup(GUIView* view, const char* prefix, bool renameEnabled) {
    if (view == nullptr)
        return;
    open_delete_rename_popup(view, prefix, renameEnabled);
    if (HelixEngine* engine = HelixEngine::GetInstance())
        engine->AddEventIgnore(view, GUI_EVENT_RELEASE);
}

void save_screen_fit_to_screen(GUIObject* view) {
    if (GUIView* fitted = GUIView::FromObject(view)) {
        const MthVector2 screen = save_screen_in_ui_units();
        fitted->SetSize(screen.x, screen.y);
    }
}

bool save_screen_covers(const MthVector2& point, GUIObject* a, GUIObject* b, GUIObject* c) {
    return hud_widget_covers(a, point) || hud_widget_covers(b, point) || hud_widget_covers(c, point);
}

void save_screen_wheel(GUIObject* list, float dy) {
    if (g_HudTemplates != nullptr && list != nullptr)
        g_HudTemplates->ScrollListByWheel(list, 0.0f, dy, 1.0f);
}
