#pragma once
// Park start and game-mode steps. For now only the editor-mode flags that the
// executor, the calendar and the park updates read.
#include <cstdint>

enum : uint8_t {
    EDITOR_MODE_TITLE_PARK = 0x01,  // the restored title-screen park runs
    EDITOR_MODE_EDITORS = 0x0E,     // scenario editor, track designer and the other workspaces
};

// Kept outside the park state: a loaded park never carries it. 0 in park play.
extern uint8_t g_EditorModeFlags;

// While any editor bit is set, commands are free and the date, climate and park stand still.
inline bool editor_mode_active() { return (g_EditorModeFlags & EDITOR_MODE_EDITORS) != 0; }
