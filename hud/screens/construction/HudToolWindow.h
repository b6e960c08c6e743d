#pragma once
// A construction tool's movable window that closes on the cancel-construction key and tells the
// tool whether the pointer's button is held (a held button keeps the tool's ghost where it is).

#include "hud/screens/common/HudDragWindow.h"

class HudToolWindow : public HudDragWindow {
public:
    // While the window takes input: the cancel-construction key closes it (its OnBack).
    void OnInputPressed(int keyCode, int modifiers) override;
    // While the window takes input: held on down, let go on up.
    void OnMouseButtonDown(int button) override;
    void OnMouseButtonUp() override;

protected:
    bool m_MouseHeld = false;
};
