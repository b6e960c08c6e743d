#pragma once
// The name rules of player files and the names the file screens show: safe forms
// (which can never leave their folder), reserved characters, and the display, park
// and scenario file names of the park in hand.
#include <cstddef>
#include "game/files/file_names_types.h"

// Letters, digits, space and & ' ( ) - _ are kept; any other byte, and each whole UTF-8
// sequence, becomes one "_". At most 64 source bytes, 63 written; returns `buffer`
// (FILE_SAFE_NAME_BYTES).
char* file_make_safe_name(char* buffer, const char* text);
// The same into the module's first or second scratch buffer.
const char* file_make_safe_name_to_buffer(const char* text);
const char* file_make_safe_name_temp(const char* text);
// Whether a name is its own safe form (and not empty).
bool file_name_is_safe(const char* name);
// = # ^ ( ) ~ { } | [ ] in the first 64 characters become "_", in place.
void file_replace_reserved_chars(char* buffer);
// "<name>.<ext>" into out (FILE_NAME_FORMAT_MAX + 1 bytes); false when it does not fit.
bool file_format_name(char* out, const char* name, const char* extension);

// The name up to its first "." (at most 63 characters) in safe form.
void file_set_display_name(const char* name);
const char* file_get_display_name();
// The editor file name: the name up to its first ".", at most 63 characters.
void file_set_park_file_name(const char* name);
const char* file_get_park_file_name();
// The current park name.
const char* file_get_scenario_file_name();
