#pragma once
// The calendar and the weather.
#include <cstdint>

// The 16-byte date record at the start of the game state. The game's random
// generator keeps its two words here.
struct GameDateRecord {
    uint16_t m_MonthYear;      // months since the park began; 8 months a year
    uint16_t m_MonthProgress;  // +4 per tick
    uint32_t m_TickCounter;    // +1 per unpaused tick
    uint32_t m_RandomS0;
    uint32_t m_RandomS1;
};
static_assert(sizeof(GameDateRecord) == 16);

// The park's climate and weather, kept in the park state. Inner layout is the date
// module's.
struct ClimateState {
    uint8_t m_Raw[32];
};
static_assert(sizeof(ClimateState) == 32);
