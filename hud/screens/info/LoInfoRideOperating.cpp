// Tab 2 of the ride window: the operating mode and the departure rules.
#include "hud/screens/info/LoInfoRide.h"

void LoInfoRide::BuildOperatingTab() {
    SetWindowWidth(BASE_WIDTH);
    SetWindowHeight(100.0f);
    UpdateTab();
}

void LoInfoRide::TickOperatingTab(float) {}

void LoInfoRide::RefreshOperatingTab() {}

void LoInfoRide::OnOperatingTabEvent(GUIObject*, int) {}
