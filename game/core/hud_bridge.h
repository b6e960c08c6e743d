#pragma once
// The game's one way to the user interface and the sound manager. Every request
// checks its target at call time; with no target it does nothing and returns a
// neutral value, so the game runs (and is tested) with no HUD at all.
#include <cstddef>
#include <cstdint>

// The bridge object: empty, passed first to every bridge function.
class HudBridge {};

HudBridge* hud_bridge_create();
HudBridge* hud_bridge_get();

// What the HUD manager provides to the game. Every request has a neutral default, so
// an implementation (or a test's recording target) overrides only what it serves.
class HudBridgeTarget {
public:
    virtual ~HudBridgeTarget() = default;
    // Money in whole units or with two decimals, and lengths: UTF-8 into `out`.
    virtual void FormatMoney(int32_t value, bool decimals, char* out, size_t capacity);
    virtual void FormatLength(uint16_t length, char* out, size_t capacity);
};

// The HUD manager registers itself here; null: no HUD.
void hud_bridge_set_target(HudBridgeTarget* target);
HudBridgeTarget* hud_bridge_target();

// Each empties `out` first; with no HUD it stays empty.
void hud_bridge_format_money_whole(HudBridge* bridge, int32_t value, char* out, size_t capacity);
void hud_bridge_format_money(HudBridge* bridge, int32_t value, char* out, size_t capacity);
void hud_bridge_format_length(HudBridge* bridge, uint16_t length, char* out, size_t capacity);
