// Least body until the debug screen lands: the list is empty.
#include "game/core/debug_option_list.h"

int debug_options_count() { return 0; }
const char* debug_option_name(int) { return ""; }
bool debug_option_is_on(int) { return false; }
bool debug_option_is_header(int) { return false; }
void debug_option_press(int) {}
