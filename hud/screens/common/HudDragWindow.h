#pragma once
// A movable window: a screen on a drag-layout frame (HudTemplates::BuildDragLayoutFrame). The
// frame is its root, what a point hits and what the highlight lights; it is kept on the screen
// when the screen changes size (slid aside for a tool, it keeps its place in the tool's column
// and the place it goes back to is kept on the screen) and placed at the free spot when it
// opens. A window whose hit area or highlight differ overrides those alone.

#include "hud/HudLayout.h"
#include "hud/HudTemplates.h"

// A drag-layout frame's ten parts in their order: shadow, root, main, title bar, title, close, its
// hit area, back, strip, body.
constexpr int DRAG_FRAME_PARTS = 10;
void drag_frame_parts(const DragLayoutParts& frame, GUIObject** out);
// Whether `object` is one of the frame's parts (never for null).
bool drag_frame_has(const DragLayoutParts& frame, const GUIObject* object);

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
    // The frame destroyed (everything left hangs from its shadow and root) and its parts forgotten.
    void ReleaseFrame();
    // A window that keeps the frame's parts in its first DRAG_FRAME_PARTS slots: its own widgets
    // destroyed from the last slot down (children before their parents), then the frame; every
    // slot cleared.
    void ReleaseSlots(GUIObject** slots, int count);
    // The frame `width` across, `height` down, or both, width first (nothing without the templates).
    void SetFrameWidth(float width);
    void SetFrameHeight(float height);
    void SetFrameSize(float width, float height);
    // A window whose foot reaches down into the bottom bars' band while they are shown (a taller
    // page built under a window low on the screen) moves up until it stands clear of them, its
    // title staying under the top bar; nothing otherwise.
    void KeepAboveBottomBars();

    DragLayoutParts m_Frame;
};
