// The scenery selector window: frame, tabs, item list, choice, remembered items, hover preview,
// expand and collapse, the window's life.
#include "hud/screens/construction/LoScenerySelector.h"

#include "hud/HudLayoutManager.h"
#include "hud/HudLayoutRegistry.h"

HUD_LAYOUT(LAYOUT_SCENERY_SELECTOR, HUD_OPEN_LAYOUT, lo_scenery_selector_create) { return new LoScenerySelector(); }

LoScenerySelector* lo_scenery_selector() {
    if (g_HudLayoutManager == nullptr)
        return nullptr;
    return static_cast<LoScenerySelector*>(g_HudLayoutManager->FindLayout(LAYOUT_SCENERY_SELECTOR));
}

float LoScenerySelector::WidthFor(bool pointer, int tabCount) {
    if (pointer)
        return POINTER_WIDTH;
    const float width = TAB_STEP * float(tabCount) + 8.0f;
    return width < TOUCH_MIN_WIDTH ? TOUCH_MIN_WIDTH : width;
}

LoScenerySelector::LoScenerySelector() {}
LoScenerySelector::~LoScenerySelector() { ReleaseWidgets(); }

void LoScenerySelector::OnMouseWheel(float, float) {}
void LoScenerySelector::OnMouseButtonDown(int) {}
void LoScenerySelector::OnMouseButtonUp() {}
void LoScenerySelector::OnEvent(GUIObject* sender, int eventType) { HudLayout::OnEvent(sender, eventType); }
void LoScenerySelector::ReleaseWidgets() {}
bool LoScenerySelector::Update(float dt) { return HudLayout::Update(dt); }
void LoScenerySelector::Refresh() {}
bool LoScenerySelector::HitTest(const MthVector2&) { return false; }
GUIObject* LoScenerySelector::GetRoot() { return nullptr; }
GUIObject* LoScenerySelector::GetHighlightTarget() { return nullptr; }
bool LoScenerySelector::OwnsWidget(GUIObject*) { return false; }
void LoScenerySelector::SelectTab(int) {}
void LoScenerySelector::CancelModes(int) { ResetHeight(); }
void LoScenerySelector::SetMode(int) { ResetHeight(); }
bool LoScenerySelector::OnBack() { return true; }
void LoScenerySelector::OnScreenResized() {}
void LoScenerySelector::OnToolChanged(int) {}
void LoScenerySelector::BuildItemList() {}
void LoScenerySelector::DestroyItemList() {}
void LoScenerySelector::RefreshChoice() {}
void LoScenerySelector::RefreshTabLooks() {}
void LoScenerySelector::ChooseTab(int) {}
void LoScenerySelector::ChooseItem(int) {}
void LoScenerySelector::HoverItem(int) {}
void LoScenerySelector::EndHover() {}
void LoScenerySelector::LeaveRepairMode() {}
void LoScenerySelector::LeavePaintAndRemoveModes() {}
void LoScenerySelector::UpdateExpandCollapse(float) {}
void LoScenerySelector::Expand() {}
void LoScenerySelector::Collapse() {}
void LoScenerySelector::LayOutListArea(float, float) {}
void LoScenerySelector::ScrollListToMarker() {}
void LoScenerySelector::SetItemLine(const char*) {}
void LoScenerySelector::RequestClose() {}
void LoScenerySelector::ApplyRotation() {}
GUIButtonBasaltDraw* LoScenerySelector::GetTabButton(int) const { return nullptr; }
GUIFrameView* LoScenerySelector::GetItemFrame(int) const { return nullptr; }
GUIButtonBasaltDraw* LoScenerySelector::GetItemButton(int) const { return nullptr; }
void LoScenerySelector::BuildWidgets() {}
void LoScenerySelector::BuildTabButton(int) {}
void LoScenerySelector::BuildTexts() {}
int LoScenerySelector::ItemIndexOf(GUIObject*) const { return -1; }
int LoScenerySelector::TabIndexOf(GUIObject*) const { return -1; }
void LoScenerySelector::TintFrames(int) {}
void LoScenerySelector::ReadTabList() {}
const SceneryTab* LoScenerySelector::CurrentTab() const { return nullptr; }
const SceneryTabItem* LoScenerySelector::SelectedItem() const { return nullptr; }
GUIText* LoScenerySelector::MakeLine() { return nullptr; }
