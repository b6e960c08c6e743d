// Tab 0 of the ride window: the live mini view, the status, construction, demolition and
// locate buttons, and the mini-view link.
#include "gui/GUIMiniView.h"
#include "hud/screens/info/LoInfoRide.h"

void LoInfoRide::BuildMainTab() {
    SetWindowWidth(BASE_WIDTH);
    SetWindowHeight(124.0f);
    UpdateTab();
}

void LoInfoRide::BuildMainView() {}
void LoInfoRide::LayoutMainTab() {}
void LoInfoRide::TickMainTab(float) {}
void LoInfoRide::RefreshMainTab() {}
void LoInfoRide::OnMainTabEvent(GUIObject*, int) {}
void LoInfoRide::OnMainNotify(int, const char*, const char*) {}
void LoInfoRide::ReleaseMiniView() {}
void LoInfoRide::LinkMiniView() {}
GUIMiniView* LoInfoRide::MainView() const { return nullptr; }
