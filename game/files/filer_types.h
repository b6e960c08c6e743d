#pragma once
// The file layer's numbered search paths, which name where a file lives.
#include <cstdint>

enum FilerSearchPath : uint8_t {
    FILER_PATH_RESOURCES = 0,
    FILER_PATH_DOCUMENTS = 1,
    FILER_PATH_EXTENDED = 2,
    FILER_PATH_PHOTOS = 3,
    FILER_PATH_EXTERNAL = 4,
    FILER_PATH_ABSOLUTE = 5,
    FILER_PATH_ENGINE_MANAGED = 6,
};
