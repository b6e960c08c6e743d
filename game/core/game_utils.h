#pragma once
// Small routines several game modules share: the local clock, bit and key helpers,
// and the fatal-check log lines.
#include <cstdint>
#include <ctime>
#include <functional>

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

// Where the local date and time come from: the machine's clock, unless a run gives its own
// (an off-screen run that must repeat exactly). An empty source is the machine's clock again.
void game_local_time_source_set(std::function<bool(std::tm&)> source);
void get_local_day_month(uint16_t& day, uint16_t& month);
// Stores the local hour and minute in g_RealTimeClock.
void get_local_hour_minute();
// Seconds since the epoch.
int64_t get_time_now();

// 1 with the index (0 to 31) of the lowest set bit; 0 with the index untouched for 0.
int lowest_set_bit(int& index, uint32_t word);
// 1 when the two 8-byte keys are equal byte for byte.
int key8_equal(const uint8_t* a, const uint8_t* b);

// The fatal-check lines of game code: "***FATAL***<file>:<line>", the message, then
// "\n***FATAL***". Diagnostics only: the caller carries on.
void game_fatal_check(const char* file, int line, const char* format, ...) PW_PRINTF(3, 4);
