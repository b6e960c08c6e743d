#pragma once
// Small routines several game modules share: the local clock, the choice list that
// fills dropdown menus, a numeric value range, bit and key helpers, and the
// fatal-check log lines.
#include <cstdint>

#include "engine/EngineLog.h"

// Local day and month (read at start-up) and local hour and minute (read every tick;
// clock scenery shows them).
struct RealTimeClock {
    uint16_t m_Day;     // 1 to 31
    uint16_t m_Month;   // 1 to 12
    uint16_t m_Hour;    // 0 to 23
    uint16_t m_Minute;  // 0 to 59
};
extern RealTimeClock g_RealTimeClock;

void get_local_day_month(uint16_t& day, uint16_t& month);
// Stores the local hour and minute in g_RealTimeClock.
void get_local_hour_minute();
// Seconds since the epoch.
int64_t get_time_now();

constexpr int DROPDOWN_LIST_MAX = 64;
constexpr int DROPDOWN_TEXT_BYTES = 64;
constexpr uint8_t DROPDOWN_NONE = 255;

struct DropdownEntry {
    char m_Text[DROPDOWN_TEXT_BYTES];
    int32_t m_Value;
    uint8_t m_Flag;
};

struct DropdownList {
    uint8_t m_Count;
    uint8_t m_Selected;
    DropdownEntry m_Entries[DROPDOWN_LIST_MAX];
    char m_Title[DROPDOWN_TEXT_BYTES];
};

// Empties the list; the title becomes the text of string 2414.
void dropdown_list_reset(DropdownList& list);
// A full list is left as it is.
void dropdown_list_add_text(DropdownList& list, const char* text, int32_t value);
void dropdown_list_add_string_id(DropdownList& list, uint16_t id, int32_t value);
// Selects the first entry with the value; unchanged when none has it.
void dropdown_list_select_value(DropdownList& list, int32_t value);

struct ValueRange {
    int32_t m_Current;
    int32_t m_Minimum;
    int32_t m_Maximum;
    int32_t m_Step;
    uint8_t m_Flag;
};
void value_range_init(ValueRange& range, int32_t minimum, int32_t maximum, int32_t current, int32_t step);

// 1 with the index (0 to 31) of the lowest set bit; 0 with the index untouched for 0.
int lowest_set_bit(int& index, uint32_t word);
// 1 when the two 8-byte keys are equal byte for byte.
int key8_equal(const uint8_t* a, const uint8_t* b);

// The fatal-check lines of game code: "***FATAL***<file>:<line>", the message, then
// "\n***FATAL***". Diagnostics only: the caller carries on.
void game_fatal_check(const char* file, int line, const char* format, ...) PW_PRINTF(3, 4);
