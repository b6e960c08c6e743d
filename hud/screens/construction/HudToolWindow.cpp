/*
 * Forwards key and mouse button events while the window accepts input; otherwise they are ignored
 * and m_MouseHeld keeps its last value.
 */
#include "hud/screens/construction/HudToolWindow.h"

#include "hud/screens/common/ScreenCalls.h"

void HudToolWindow::OnInputPressed(int keyCode, int) {
    if (AcceptsInput())
        screen_cancel_construction(this, keyCode);
}

void HudToolWindow::OnMouseButtonDown(int) {
    if (AcceptsInput())
        m_MouseHeld = true;
}

void HudToolWindow::OnMouseButtonUp() {
    if (AcceptsInput())
        m_MouseHeld = false;
}
