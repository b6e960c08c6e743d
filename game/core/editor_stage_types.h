#pragma once
// The scenario editor's stages, as the park state's mode record and the editor screens hold them.
#include <cstdint>

// Editor stage byte (the park state's mode record).
enum : uint8_t {
    EDITOR_STAGE_OBJECT_SELECTION = 0,
    EDITOR_STAGE_LANDSCAPE = 1,
    EDITOR_STAGE_INVENTIONS = 2,
    EDITOR_STAGE_OPTIONS = 3,
    EDITOR_STAGE_OBJECTIVE = 4,
    EDITOR_STAGE_SAVE = 5,
    EDITOR_STAGE_TRACK_DESIGNER = 6,  // game mode 5 after the object selection
    EDITOR_STAGE_OBJECT_ONLY = 7,     // game mode 6 after the object selection
    EDITOR_STAGE_WORKSPACE_MARK = 0x80,
    EDITOR_STAGE_FINISHED = 255,
};
