#pragma once
// The names the file screens show: the display name of the park or scenario in hand.

// The name up to its first "." (at most 63 characters) in safe form (file_make_safe_name).
void file_set_display_name(const char* name);
const char* file_get_display_name();
