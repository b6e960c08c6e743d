#include "hud/screens/common/HudDragWindow.h"

#include "gui/GUIFrameView.h"
#include "gui/GUIView.h"
#include "hud/HudManager.h"
#include "hud/LoWarning.h"

bool HudDragWindow::HitTest(const MthVector2& point) { return drag_layout_covers(m_Frame, point); }

GUIObject* HudDragWindow::GetRoot() { return m_Frame.m_Root; }

GUIObject* HudDragWindow::GetHighlightTarget() { return m_Frame.m_Main; }

void HudDragWindow::OnScreenResized() {
    if (g_HudTemplates != nullptr)
        g_HudTemplates->KeepDragLayoutOnScreen(m_Frame);
}

void HudDragWindow::PlaceOpened(bool inFreeSpot) {
    if (g_HudTemplates == nullptr || m_Frame.m_Root == nullptr)
        return;
    g_HudTemplates->ClampDragLayoutX(m_Frame);
    PlaceAtFreeSpot();
    g_HudTemplates->ClampDragLayoutY(m_Frame);
    if (inFreeSpot)
        g_HudTemplates->PlaceDragLayoutInFreeSpot(m_Frame);
}

bool HudDragWindow::TakeEvent(GUIObject* sender, int eventType) {
    if (!AcceptsInput())
        return false;
    HudLayout::OnEvent(sender, eventType);
    return sender != nullptr && g_HudManager != nullptr;
}

void HudDragWindow::ReleaseFrame() {
    lo_box_destroy(m_Frame.m_Shadow);
    lo_box_destroy(m_Frame.m_Root);
    m_Frame = DragLayoutParts{};
}
