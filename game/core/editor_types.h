#pragma once
// The scenario editor's settings, as editor_adjust_value, _bool, _menu_option and _string
// take them: each id is read by one of the four (the comment says which when the name does
// not). Value ids index the editor record's fields.
enum EditorSetting : int {
    EDITOR_SETTING_NO_MONEY = 0,          // switch
    EDITOR_SETTING_FORBID_MARKETING = 1,  // switch
    EDITOR_SETTING_CASH = 2,
    EDITOR_SETTING_LOAN = 3,
    EDITOR_SETTING_MAXIMUM_LOAN = 4,
    EDITOR_SETTING_INTEREST_RATE = 5,
    EDITOR_SETTING_PREFER_LESS_INTENSE = 6,  // switch
    EDITOR_SETTING_PREFER_MORE_INTENSE = 7,  // switch
    EDITOR_SETTING_GUEST_CASH = 8,
    EDITOR_SETTING_GUEST_HAPPINESS = 9,
    EDITOR_SETTING_GUEST_HUNGER = 10,
    EDITOR_SETTING_GUEST_THIRST = 11,
    EDITOR_SETTING_PROTECT_TALL_SCENERY = 12,      // switch
    EDITOR_SETTING_FORBID_LANDSCAPE = 13,          // switch
    EDITOR_SETTING_FORBID_HIGH_CONSTRUCTION = 14,  // switch
    EDITOR_SETTING_HARDER_PARK_RATING = 15,        // switch
    EDITOR_SETTING_HARDER_GUEST_GENERATION = 16,   // switch
    EDITOR_SETTING_ENTRY_TYPE = 17,                // menu: free entry or paid
    EDITOR_SETTING_LAND_PRICE = 18,
    EDITOR_SETTING_RIGHTS_PRICE = 19,
    EDITOR_SETTING_ENTRY_PRICE = 20,
    EDITOR_SETTING_OBJECTIVE = 21,  // menu
    // Switch: the objective window's brand toggle. A park keeps no brand mark of its own (the
    // record never shows the toggle), so the switch is known and changes nothing.
    EDITOR_SETTING_BRAND = 21,
    EDITOR_SETTING_OBJECTIVE_VALUE_1 = 22,
    EDITOR_SETTING_OBJECTIVE_VALUE_2 = 23,
    EDITOR_SETTING_OBJECTIVE_YEARS = 24,
    EDITOR_SETTING_CLIMATE = 25,        // menu
    EDITOR_SETTING_PARK_NAME = 26,      // string
    EDITOR_SETTING_SCENARIO_NAME = 27,  // string
    EDITOR_SETTING_GROUP = 28,          // menu
    EDITOR_SETTING_DESCRIPTION = 29,    // string
};
