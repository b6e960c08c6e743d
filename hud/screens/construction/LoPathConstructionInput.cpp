// The footpath window's per-frame update, pointer mode and controller actions. Least forms:
// the update runs the base step only; pointer and controller input do nothing yet.
#include "hud/screens/construction/LoPathConstruction.h"

bool LoPathConstruction::Update(float dt) { return HudLayout::Update(dt); }

void LoPathConstruction::OnMouseButtonDown(int) {}
void LoPathConstruction::OnMouseButtonUp() {}

void LoPathConstruction::UpdateHover() {}
void LoPathConstruction::TryPointAction() {}
void LoPathConstruction::PointerKindPress(bool footpath) { SetKind(footpath, true, true); }
void LoPathConstruction::PointerTouchBegan(const MthVector2&) {}
void LoPathConstruction::PointerTouchEnded(const MthVector2&) {}
void LoPathConstruction::ControllerActions() {}
void LoPathConstruction::EndRunCheck() {}
void LoPathConstruction::RunButtons() {}
void LoPathConstruction::TurnDirection() {}
void LoPathConstruction::ChangeSlope() {}
void LoPathConstruction::SimulatedTap(GUIObject*) {}
void LoPathConstruction::ForgetLastHover() {
    m_HoverX = -1;
    m_HoverY = -1;
    m_HoverHeight = -1;
    m_HoverEdge = -1;
}
