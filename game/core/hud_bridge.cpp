#include "game/core/hud_bridge.h"

namespace {
HudBridge* s_Bridge;
HudBridgeTarget* s_Target;

void clear(char* out, size_t capacity)
{
    if (out && capacity) out[0] = 0;
}
}  // namespace

HudBridge* hud_bridge_create()
{
    delete s_Bridge;
    s_Bridge = new HudBridge;
    return s_Bridge;
}

HudBridge* hud_bridge_get() { return s_Bridge; }

void HudBridgeTarget::FormatMoney(int32_t, bool, char* out, size_t capacity) { clear(out, capacity); }
void HudBridgeTarget::FormatLength(uint16_t, char* out, size_t capacity) { clear(out, capacity); }

void hud_bridge_set_target(HudBridgeTarget* target) { s_Target = target; }
HudBridgeTarget* hud_bridge_target() { return s_Target; }

void hud_bridge_format_money_whole(HudBridge*, int32_t value, char* out, size_t capacity)
{
    clear(out, capacity);
    if (s_Target && out && capacity) s_Target->FormatMoney(value, false, out, capacity);
}

void hud_bridge_format_money(HudBridge*, int32_t value, char* out, size_t capacity)
{
    clear(out, capacity);
    if (s_Target && out && capacity) s_Target->FormatMoney(value, true, out, capacity);
}

void hud_bridge_format_length(HudBridge*, uint16_t length, char* out, size_t capacity)
{
    clear(out, capacity);
    if (s_Target && out && capacity) s_Target->FormatLength(length, out, capacity);
}
