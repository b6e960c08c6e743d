// Tab 3 of the ride window: reliability, inspections and breakdowns.
#include "hud/screens/info/LoInfoRide.h"

void LoInfoRide::BuildMaintenanceTab() {
    SetWindowWidth(BASE_WIDTH);
    SetWindowHeight(100.0f);
    UpdateTab();
}

void LoInfoRide::TickMaintenanceTab(float) {}

void LoInfoRide::RefreshMaintenanceTab() {}

void LoInfoRide::OnMaintenanceTabEvent(GUIObject*, int) {}
