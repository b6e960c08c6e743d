// The ride window's colours and music tabs. Not built yet: the tab logs that it is unknown.
#include "engine/EngineLog.h"
#include "hud/screens/info/LoInfoRide.h"

void LoInfoRide::BuildColoursTab() { engine_log("LoInfoRide Error : Unknown tab"); }
void LoInfoRide::TickColoursTab(float) {}
void LoInfoRide::RefreshColoursTab() {}
void LoInfoRide::OnColoursTabEvent(GUIObject*, int) {}
void LoInfoRide::OnColoursNotify(int, const char*, const char*) {}
void LoInfoRide::LeaveColoursTab() {}

void LoInfoRide::BuildMusicTab() { engine_log("LoInfoRide Error : Unknown tab"); }
void LoInfoRide::TickMusicTab(float) {}
void LoInfoRide::RefreshMusicTab() {}
void LoInfoRide::OnMusicTabEvent(GUIObject*, int) {}
void LoInfoRide::OnMusicNotify(int, const char*, const char*) {}
void LoInfoRide::LeaveMusicTab() {}
