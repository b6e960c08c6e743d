#include "game/core/game_utils.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(GameUtils, BitHelpers) {
    int index = -7;
    EXPECT_EQ(lowest_set_bit(index, 0), 0);
    EXPECT_EQ(index, -7);
    EXPECT_EQ(lowest_set_bit(index, 0x80000000u), 1);
    EXPECT_EQ(index, 31);
    EXPECT_EQ(lowest_set_bit(index, 0x00000A00u), 1);
    EXPECT_EQ(index, 9);

    const uint8_t a[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    uint8_t b[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(key8_equal(a, b), 1);
    b[7] = 9;
    EXPECT_EQ(key8_equal(a, b), 0);
}

TEST(GameUtils, ClockReadersGiveCalendarRanges) {
    uint16_t day = 0, month = 0;
    get_local_day_month(day, month);
    EXPECT_GE(day, 1);
    EXPECT_LE(day, 31);
    EXPECT_GE(month, 1);
    EXPECT_LE(month, 12);
    get_local_hour_minute();
    EXPECT_LE(g_RealTimeClock.m_Hour, 23);
    EXPECT_LE(g_RealTimeClock.m_Minute, 59);
    EXPECT_GT(get_time_now(), 1600000000);
}

// A run's own time source is what the readers give while it is set; a source that fails leaves
// the last reading, and clearing it reads the machine's clock again.
TEST(GameUtils, ClockReadersFollowARunsOwnTimeSource) {
    int calls = 0;
    game_local_time_source_set([&calls](std::tm& out) {
        out = std::tm{};
        out.tm_mday = 9;
        out.tm_mon = 2;
        out.tm_hour = 13;
        out.tm_min = 47;
        return ++calls < 3;
    });
    uint16_t day = 0, month = 0;
    get_local_day_month(day, month);
    EXPECT_EQ(day, 9);
    EXPECT_EQ(month, 3);
    get_local_hour_minute();
    EXPECT_EQ(g_RealTimeClock.m_Hour, 13);
    EXPECT_EQ(g_RealTimeClock.m_Minute, 47);
    g_RealTimeClock.m_Hour = 5;
    get_local_hour_minute();  // the source fails: the reading stays
    EXPECT_EQ(g_RealTimeClock.m_Hour, 5);
    game_local_time_source_set(nullptr);
    get_local_hour_minute();
    EXPECT_LE(g_RealTimeClock.m_Minute, 59);
    EXPECT_EQ(calls, 3);
}
