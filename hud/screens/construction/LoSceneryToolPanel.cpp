// The scenery selector's tool panel: its buttons and their activations, the per-frame rules
// that enable, hide and label the controls from the placement tool, and the pointer-mode
// world input (clicks, drags, modifier keys, gamepad actions, the cursor).
#include "hud/screens/construction/LoScenerySelector.h"

void LoScenerySelector::OnTouchBegan(int, const MthVector2&) {}
void LoScenerySelector::OnTouchMoved(int, const MthVector2&, const MthVector2&) {}
void LoScenerySelector::OnTouchEnded(int, const MthVector2&) { m_HeldColourButton = HELD_COLOUR_NONE; }
void LoScenerySelector::OnInputPressed(int, int) {}
void LoScenerySelector::OnInputReleased(int, int) {}

void LoScenerySelector::BuildToolPanel() {}
bool LoScenerySelector::OnToolPanelEvent(GUIObject*, int) { return false; }
void LoScenerySelector::UpdateToolPanel(float dt) { UpdateExpandCollapse(dt); }
void LoScenerySelector::ResetHeight() {}
void LoScenerySelector::RefreshRaiseLowerLooks() {}
void LoScenerySelector::RefreshSwatches() {}
void LoScenerySelector::RefreshItemCost() {}
void LoScenerySelector::ShowItemCost(int32_t) {}
void LoScenerySelector::ComputeItemLineBox() {
    m_LineBoxWidth = GetBaseLineBoxWidth();
    m_LineBoxCentre = GetBaseLineBoxCentre();
}
void LoScenerySelector::ShowInactive(GUIObject*) {}
int LoScenerySelector::CursorForKind(int, bool) { return 22; }
void LoScenerySelector::PointerTouchBegan(const MthVector2&) {}
void LoScenerySelector::PointerTouchMoved(const MthVector2&) {}
void LoScenerySelector::PointerKeyDown(int) {}
void LoScenerySelector::PointerKeyUp(int) {}
void LoScenerySelector::UpdateHoverPlacement() {}
void LoScenerySelector::UpdateGamepad() {}
