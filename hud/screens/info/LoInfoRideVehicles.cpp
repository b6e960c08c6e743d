// The ride window's vehicles tab. Not built yet: the tab logs that it is unknown.
#include "engine/EngineLog.h"
#include "hud/screens/info/LoInfoRide.h"

void LoInfoRide::BuildVehiclesTab() { engine_log("LoInfoRide Error : Unknown tab"); }
void LoInfoRide::TickVehiclesTab(float) {}
void LoInfoRide::RefreshVehiclesTab() {}
void LoInfoRide::OnVehiclesTabEvent(GUIObject*, int) {}
void LoInfoRide::OnVehiclesNotify(int, const char*, const char*) {}
void LoInfoRide::LeaveVehiclesTab() {}
