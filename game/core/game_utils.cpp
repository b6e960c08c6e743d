#include "game/core/game_utils.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "game/core/game_text.h"

RealTimeClock g_RealTimeClock;

namespace {
bool local_time(std::tm& out) {
    const std::time_t now = std::time(nullptr);
    return localtime_r(&now, &out) != nullptr;
}
}  // namespace

void get_local_day_month(uint16_t& day, uint16_t& month) {
    std::tm now{};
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
    if (!local_time(now))
        return;
    g_RealTimeClock.m_Hour = uint16_t(now.tm_hour);
    g_RealTimeClock.m_Minute = uint16_t(now.tm_min);
}

int64_t get_time_now() { return int64_t(std::time(nullptr)); }

void dropdown_list_reset(DropdownList& list) {
    list.m_Count = 0;
    list.m_Selected = 0;
    get_string(2414, list.m_Title, sizeof(list.m_Title));
}

void dropdown_list_add_text(DropdownList& list, const char* text, int32_t value) {
    if (list.m_Count >= DROPDOWN_LIST_MAX)
        return;
    DropdownEntry& entry = list.m_Entries[list.m_Count++];
    string_copy_bounded(entry.m_Text, text ? text : "", sizeof(entry.m_Text));
    entry.m_Value = value;
    entry.m_Flag = 0;
}

void dropdown_list_add_string_id(DropdownList& list, uint16_t id, int32_t value) {
    if (list.m_Count >= DROPDOWN_LIST_MAX)
        return;
    char text[DROPDOWN_TEXT_BYTES];
    get_string(id, text, sizeof(text));
    dropdown_list_add_text(list, text, value);
}

void dropdown_list_select_value(DropdownList& list, int32_t value) {
    const int count = list.m_Count < DROPDOWN_LIST_MAX ? list.m_Count : DROPDOWN_LIST_MAX;
    for (int i = 0; i < count; ++i) {
        if (list.m_Entries[i].m_Value == value) {
            list.m_Selected = uint8_t(i);
            return;
        }
    }
}

void value_range_init(ValueRange& range, int32_t minimum, int32_t maximum, int32_t current, int32_t step) {
    range.m_Current = current;
    range.m_Minimum = minimum;
    range.m_Maximum = maximum;
    range.m_Step = step;
    range.m_Flag = 0;
}

int lowest_set_bit(int& index, uint32_t word) {
    if (word == 0)
        return 0;
    index = __builtin_ctz(word);
    return 1;
}

int key8_equal(const uint8_t* a, const uint8_t* b) {
    if (!a || !b)
        return 0;
    return std::memcmp(a, b, 8) == 0 ? 1 : 0;
}

void game_fatal_check(const char* file, int line, const char* format, ...) {
    char message[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(message, sizeof(message), format, args);
    va_end(args);
    engine_log("***FATAL***%s:%d", file, line);
    engine_log("%s", message);
    engine_log("\n***FATAL***");
}
