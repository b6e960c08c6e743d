#include "game/files/received_files.h"

#include <strings.h>
#include <cstring>

#include "game/core/file_exchange_types.h"

// Least body until the park-file loaders can try a file: the kind follows the received
// extension alone, and no content is read.
void file_classify_received(ImportStatusRecord* record, const char* name) {
    if (!record)
        return;
    record->m_Kind = FILE_KIND_INVALID;
    const char* dot = name ? std::strrchr(name, '.') : nullptr;
    if (!dot)
        return;
    if (strcasecmp(dot + 1, "sc_") == 0)
        record->m_Kind = FILE_KIND_SCENARIO;
    else if (strcasecmp(dot + 1, "sv_") == 0)
        record->m_Kind = FILE_KIND_SAVED_PARK;
    else if (strcasecmp(dot + 1, "td_") == 0)
        record->m_Kind = FILE_KIND_DESIGN;
}

namespace {
bool safe_char(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    return std::strchr(" -_()!&',+", c) != nullptr && c != 0;
}
}  // namespace

void file_make_safe_name(char* destination, const char* text) {
    if (!destination)
        return;
    size_t n = 0;
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text ? text : "");
    while (*p && n + 1 < FILE_SAFE_NAME_BYTES) {
        if (safe_char(*p)) {
            destination[n++] = char(*p++);
            continue;
        }
        destination[n++] = '_';
        // A UTF-8 sequence is one character: its continuation bytes go with it.
        ++p;
        while ((*p & 0xC0) == 0x80)
            ++p;
    }
    destination[n] = 0;
}
