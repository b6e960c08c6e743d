/*
 * Answers queries about single entries of the debug table through one bounds-checked lookup that
 * gives null for an index outside the count.
 */
#include "game/core/debug_option_list.h"

#include "engine/EngineLog.h"

namespace {

// The count is 0 until the first rebuild, so before that even index 0 gives null.
const DebugOption* entry_of(int n) { return n >= 0 && n < debug_options_count() ? &debug_options_table()[n] : nullptr; }

}  // namespace

const char* debug_option_name(int n) {
    const DebugOption* entry = entry_of(n);
    return entry != nullptr ? entry->m_Name : "NONE";
}

bool debug_option_is_on(int n) {
    const DebugOption* entry = entry_of(n);
    return entry != nullptr && entry->m_On != 0;
}

bool debug_option_is_header(int n) {
    const DebugOption* entry = entry_of(n);
    return entry == nullptr || entry->m_Header != 0;
}

void debug_option_press(int n) {
    if (entry_of(n) == nullptr)
        engine_log("Invalid debug menu button pressed: %d", n);
}
