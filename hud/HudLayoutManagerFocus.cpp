// The layout manager's window snapping and gamepad focus. Their least form until the
// selectors, snapping and pad focus are built: a dropped window stays where it was dropped,
// and the pad neither moves windows nor warps its pointer.
#include "hud/HudLayoutManager.h"

void HudLayoutManager::SnapDroppedWindow(GUIObject* root) { (void)root; }

void HudLayoutManager::UpdatePadFocus(float dt) { (void)dt; }

void HudLayoutManager::WarpPointerToLayout(HudLayout* layout, int type) {
    (void)layout;
    (void)type;
}
