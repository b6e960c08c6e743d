#pragma once
// The debug options of the front end's debug screen.

enum DebugOption : int {
    DEBUG_OPTION_NO_CHARGES = 1,  // costs are not booked, only income
};

// Whether an option is on. Until the debug screen exists every option is off.
bool debug_flag_is_set(int option);
