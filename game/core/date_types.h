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

// The park's climate and weather, kept in the park state (saved with the park).
// Weathers are 0 to 5, effects 0 to 2, gloom and rain levels 0 to 2.
struct ClimateState {
    uint8_t m_Type;  // 0 to 3
    uint8_t m_Reserved1;
    uint16_t m_WeatherTimer;  // ticks before the weather starts to move
    uint8_t m_CurrentWeather;
    uint8_t m_NextWeather;
    int8_t m_CurrentTemperature;  // degrees Celsius
    int8_t m_NextTemperature;
    uint8_t m_CurrentEffect;
    uint8_t m_NextEffect;
    uint8_t m_CurrentGloom;
    uint8_t m_NextGloom;
    uint8_t m_CurrentRain;
    uint8_t m_NextRain;
    uint8_t m_Reserved14[18];
};
static_assert(sizeof(ClimateState) == 32);
static_assert(alignof(ClimateState) <= 4);
