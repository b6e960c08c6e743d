#pragma once
// A movable window: a screen on a drag-layout frame (HudTemplates::BuildDragLayoutFrame). The
// frame is its root, what a point hits and what the highlight lights; it is kept on the screen
// when the screen changes size and placed at the free spot when it opens. A window whose hit
// area or highlight differ overrides those alone.

#include "hud/HudLayout.h"
#include "hud/HudTemplates.h"

class HudDragWindow : public HudLayout {
public:
    bool HitTest(const MthVector2& point) override;
    GUIObject* GetRoot() override;
    GUIObject* GetHighlightTarget() override;
    void OnScreenResized() override;

    const DragLayoutParts& GetFrame() const { return m_Frame; }

protected:
    // At the free spot, the frame kept inside the screen across first and down after, then with
    // `inFreeSpot` moved into the templates' free spot too; nothing without a frame.
    void PlaceOpened(bool inFreeSpot = false);
    // The start of the window's OnEvent: the base's handling when the window takes input; true
    // when the window reads the event on (it has a sender, and the HUD is there).
    bool TakeEvent(GUIObject* sender, int eventType);
    // The frame destroyed (everything left hangs from its shadow and root) and its parts forgotten.
    void ReleaseFrame();

    DragLayoutParts m_Frame;
};
