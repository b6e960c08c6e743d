#pragma once
// A HUD bridge target for tests: fixed money and length formats, and a record of
// what the game asked for. Installed for the life of the object.
#include <cstdio>
#include <string>
#include <vector>

#include "game/core/hud_bridge.h"

class RecordingHudTarget : public HudBridgeTarget {
public:
    RecordingHudTarget() { hud_bridge_set_target(this); }
    ~RecordingHudTarget() override { hud_bridge_set_target(nullptr); }

    // Money: "$12" whole, "$12.34" with decimals (value in hundredths); length: "<n>m".
    void FormatMoney(int32_t value, bool decimals, char* out, size_t capacity) override
    {
        if (decimals)
            std::snprintf(out, capacity, "$%d.%02d", value / 100, (value < 0 ? -value : value) % 100);
        else
            std::snprintf(out, capacity, "$%d", value);
        m_Calls.push_back(decimals ? "money" : "money_whole");
    }
    void FormatLength(uint16_t length, char* out, size_t capacity) override
    {
        std::snprintf(out, capacity, "%um", unsigned(length));
        m_Calls.push_back("length");
    }

    std::vector<std::string> m_Calls;
};
