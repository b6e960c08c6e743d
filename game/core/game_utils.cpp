/*
 * Wraps the local clock, which a replaceable source can supply, along with bit and key helpers and
 * a fatal check that only logs and returns.
 */
#include "game/core/game_utils.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <utility>

RealTimeClock g_RealTimeClock;

namespace {
std::function<bool(std::tm&)> s_LocalTime;

bool local_time(std::tm& out) {
    if (s_LocalTime)
        return s_LocalTime(out);
    const std::time_t now = std::time(nullptr);
    return localtime_r(&now, &out) != nullptr;
}
}  // namespace

void game_local_time_source_set(std::function<bool(std::tm&)> source) { s_LocalTime = std::move(source); }

void get_local_day_month(uint16_t& day, uint16_t& month) {
    std::tm now{};
    // A failed clock read gives 1 January, so both outputs stay in range.
    if (!local_time(now)) {
        day = 1;
        month = 1;
        return;
    }
    day = uint16_t(now.tm_mday);
    month = uint16_t(now.tm_mon + 1);
}

void get_local_hour_minute() {
    std::tm now{};
    // On failure the previous hour and minute stay in place.
    if (!local_time(now))
        return;
    g_RealTimeClock.m_Hour = uint16_t(now.tm_hour);
    g_RealTimeClock.m_Minute = uint16_t(now.tm_min);
}

int64_t get_time_now() { return int64_t(std::time(nullptr)); }

int lowest_set_bit(int& index, uint32_t word) {
    if (word == 0)
        return 0;
    // __builtin_ctz is undefined for 0, hence the early return. Word 0x28 gives index 3.
    index = __builtin_ctz(word);
    return 1;
}

int key8_equal(const uint8_t* a, const uint8_t* b) {
    if (!a || !b)
        return 0;
    return std::memcmp(a, b, 8) == 0 ? 1 : 0;
}

void game_fatal_check(const char* file, int line, const char* format, ...) {
    // Longer messages are cut to 1023 characters; vsnprintf still terminates them.
    char message[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof(message), format, args);
    va_end(args);
    engine_log("***FATAL***%s:%d", file, line);
    engine_log("%s", message);
    engine_log("\n***FATAL***");
}
