#pragma once
// The entries of the front end's debug screen: a list of options and headers the player
// switches by pressing them.

int debug_options_count();
// Empty text for an entry outside the list.
const char* debug_option_name(int n);
bool debug_option_is_on(int n);
bool debug_option_is_header(int n);
void debug_option_press(int n);
