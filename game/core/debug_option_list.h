#pragma once
// The entries of the front end's debug screen: the switches of the debug table and its
// headings, which the player switches by pressing them. Indices outside the counted entries
// answer "NONE", off and heading.

#include "game/core/debug_options.h"

const char* debug_option_name(int n);
bool debug_option_is_on(int n);
bool debug_option_is_header(int n);
// An index outside the entries is logged ("Invalid debug menu button pressed: %d").
void debug_option_press(int n);
