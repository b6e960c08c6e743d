#pragma once
// The keyboard and gamepad shortcuts: 64 binding slots kept by the game session and
// saved in "keymap.cfg" (documents), as 8-byte little-endian records {slot, value} of
// the bound slots in slot order, ended by {-1, -1}. Which action a slot stands for is
// the HUD's; this table only stores values.
#include <cstdint>

constexpr int KEY_BINDING_SLOTS = 64;
constexpr int32_t KEY_BINDING_NONE = -1;
constexpr int32_t KEY_BINDING_LIST_END = -1;
// Added to a key code when Shift or Ctrl must be held.
constexpr int32_t KEY_BINDING_SHIFT = 0x8000;
constexpr int32_t KEY_BINDING_CTRL = 0x4000;
constexpr const char* KEY_BINDING_FILE_NAME = "keymap.cfg";
constexpr int KEY_BINDING_RECORD_BYTES = 8;
// A larger "keymap.cfg" is refused unread: every slot bound and the end take 520 bytes.
constexpr int32_t KEY_BINDING_FILE_CAP = 65536;

struct KeyBindingPair {
    int32_t m_Slot;  // KEY_BINDING_LIST_END ends a list
    int32_t m_Value;
};

// The bindings the HUD's reset applies (slots 0 to 38), ended by KEY_BINDING_LIST_END.
extern const KeyBindingPair KEY_BINDING_DEFAULTS[];
