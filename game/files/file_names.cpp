/*
 * Turns player text into names that stay inside their folder, and holds the names the file screens
 * show. file_make_safe_name does the work: the scratch-buffer calls, the safety test and the
 * display name go through it. Display and scratch names live in static buffers, so a returned
 * pointer shows whatever was last written there. The park and scenario names are kept by the park
 * file module, to which the last calls forward.
 */
#include "game/files/file_names.h"

#include <cstdio>
#include <cstring>

#include "game/files/park_file.h"

namespace {

char s_DisplayName[FILE_SAFE_NAME_BYTES];
char s_SafeName[FILE_SAFE_NAME_BYTES];
char s_SafeNameTemp[FILE_SAFE_NAME_BYTES];

constexpr size_t SOURCE_BYTES = 64;

bool safe_char(unsigned char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
        return true;
    // strchr also finds the end of its list, so without the zero test a zero byte would count as
    // safe.
    return c != 0 && std::strchr(" &'()-_", c) != nullptr;
}

// Continuation bytes a UTF-8 lead byte announces (0 for any other byte).
int sequence_tail(unsigned char c) {
    if (c >= 0xC0 && c <= 0xDF)
        return 1;
    if (c >= 0xE0 && c <= 0xEF)
        return 2;
    if (c >= 0xF0 && c <= 0xF7)
        return 3;
    return 0;
}

}  // namespace

char* file_make_safe_name(char* buffer, const char* text) {
    if (!buffer)
        return buffer;
    const auto* p = reinterpret_cast<const unsigned char*>(text ? text : "");
    size_t read = 0;
    size_t n = 0;
    // n + 1 leaves room for the end. For the bytes C3 A9 the lead byte writes one "_" and A9 is
    // skipped: two bytes in, one out.
    while (read < SOURCE_BYTES && p[read] && n + 1 < FILE_SAFE_NAME_BYTES) {
        const unsigned char c = p[read++];
        if (safe_char(c)) {
            buffer[n++] = char(c);
            continue;
        }
        buffer[n++] = '_';
        // The sequence's bytes go with it, never past the text's end.
        for (int tail = sequence_tail(c); tail > 0 && read < SOURCE_BYTES && p[read]; --tail)
            ++read;
    }
    buffer[n] = 0;
    return buffer;
}

const char* file_make_safe_name_to_buffer(const char* text) { return file_make_safe_name(s_SafeName, text); }
const char* file_make_safe_name_temp(const char* text) { return file_make_safe_name(s_SafeNameTemp, text); }

bool file_name_is_safe(const char* name) {
    if (!name || !name[0] || std::strlen(name) >= FILE_SAFE_NAME_BYTES)
        return false;
    char safe[FILE_SAFE_NAME_BYTES];
    return std::strcmp(file_make_safe_name(safe, name), name) == 0;
}

void file_replace_reserved_chars(char* buffer) {
    if (!buffer)
        return;
    for (size_t i = 0; i < SOURCE_BYTES && buffer[i]; ++i)
        if (std::strchr("=#^()~{}|[]", buffer[i]))
            buffer[i] = '_';
}

bool file_format_name(char* out, const char* name, const char* extension) {
    const int n = std::snprintf(out, FILE_NAME_FORMAT_MAX + 1, "%s.%s", name ? name : "", extension);
    // snprintf returns the length the whole name needs, so a result of 128 means the name was cut.
    return n > 0 && size_t(n) <= FILE_NAME_FORMAT_MAX;
}

void file_set_display_name(const char* name) {
    char base[64];
    park_file_base_name(base, name);
    file_make_safe_name(s_DisplayName, base);
}

const char* file_get_display_name() { return s_DisplayName; }

void file_set_park_file_name(const char* name) { park_file_set_editor_file_name(name); }
const char* file_get_park_file_name() { return park_file_editor_file_name(); }
const char* file_get_scenario_file_name() { return park_file_current_park_name(); }
