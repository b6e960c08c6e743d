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
