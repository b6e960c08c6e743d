// The ride window's ratings tab and the design save. Not built yet: the tab logs that it is unknown.
#include "engine/EngineLog.h"
#include "hud/screens/info/LoInfoRide.h"

void LoInfoRide::BuildRatingsTab() { engine_log("LoInfoRide Error : Unknown tab"); }
void LoInfoRide::TickRatingsTab(float) {}
void LoInfoRide::RefreshRatingsTab() {}
void LoInfoRide::OnRatingsTabEvent(GUIObject*, int) {}
void LoInfoRide::OnRatingsNotify(int, const char*, const char*) {}
void LoInfoRide::LeaveRatingsTab() {}
