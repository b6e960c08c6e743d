// The ride window's income and customers tabs. Not built yet: the tab logs that it is unknown.
#include "engine/EngineLog.h"
#include "hud/screens/info/LoInfoRide.h"

void LoInfoRide::BuildIncomeTab() { engine_log("LoInfoRide Error : Unknown tab"); }
void LoInfoRide::TickIncomeTab(float) {}
void LoInfoRide::RefreshIncomeTab() {}
void LoInfoRide::OnIncomeTabEvent(GUIObject*, int) {}
void LoInfoRide::OnIncomeNotify(int, const char*, const char*) {}
void LoInfoRide::LeaveIncomeTab() {}

void LoInfoRide::BuildCustomersTab() { engine_log("LoInfoRide Error : Unknown tab"); }
void LoInfoRide::TickCustomersTab(float) {}
void LoInfoRide::RefreshCustomersTab() {}
void LoInfoRide::OnCustomersTabEvent(GUIObject*, int) {}
void LoInfoRide::OnCustomersNotify(int, const char*, const char*) {}
void LoInfoRide::LeaveCustomersTab() {}
