// The rows several ride-window tabs share: spinner rows (with or without a leading switch) and
// switch rows.
#include <cstdio>

#include "hud/screens/info/LoInfoRide.h"

void LoInfoRide::BuildSpinnerRow(GUIObject*, int, const char*, float, float, float) {}

void LoInfoRide::BuildSwitchSpinnerRow(GUIObject*, int, const char*, float, float, float) {}

void LoInfoRide::UpdateSpinnerRow(int, const char*, int, const ValueRange&, uint32_t, const char*) {}

void LoInfoRide::FormatSpinnerValue(int, int32_t value, char* out, size_t capacity) {
    if (out != nullptr && capacity > 0)
        std::snprintf(out, capacity, "%d", int(value));
}

bool LoInfoRide::StepSpinner(GUIObject*, int, const ValueRange&, int) { return false; }

bool LoInfoRide::OnSwitchSpinnerEvent(GUIObject*, int, int, const ValueRange&, int, int) { return false; }

void LoInfoRide::UpdateSwitchRow(int, const char*, bool, uint32_t) {}
