#pragma once
// The scenario text object (object type 10): three texts a scenario may carry.
#include <cstdint>

// Fields of its fixed record: the string ids of its three texts.
enum : int {
    SCENARIO_TEXT_FIELD_NAME = 0,    // u16: the scenario name
    SCENARIO_TEXT_FIELD_SECOND = 2,  // u16: the park name
    SCENARIO_TEXT_FIELD_THIRD = 4,   // u16: the scenario details
};

// The data of the loaded scenario text object, null when none is loaded. Until the
// object manager hands its slots over, none is.
const uint8_t* scenario_text_object_get();
