#include "game/files/file_names.h"

#include "game/files/park_file.h"
#include "game/files/received_files.h"

namespace {
char s_DisplayName[FILE_SAFE_NAME_BYTES];
}  // namespace

void file_set_display_name(const char* name) {
    char base[64];
    park_file_base_name(base, name);
    file_make_safe_name(s_DisplayName, base);
}

const char* file_get_display_name() { return s_DisplayName; }
