// The ride window's measurement graphs tab. Not built yet: the tab logs that it is unknown.
#include "engine/EngineLog.h"
#include "hud/screens/info/LoInfoRide.h"

void LoInfoRide::BuildGraphsTab() { engine_log("LoInfoRide Error : Unknown tab"); }
void LoInfoRide::TickGraphsTab(float) {}
void LoInfoRide::RefreshGraphsTab() {}
void LoInfoRide::OnGraphsTabEvent(GUIObject*, int) {}
void LoInfoRide::OnGraphsNotify(int, const char*, const char*) {}
void LoInfoRide::LeaveGraphsTab() {}
